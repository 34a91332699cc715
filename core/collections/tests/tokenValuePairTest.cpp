/*
 * Exercises clsTokenValuePair and the list that holds such pairs. The pair tests send values of
 * several types through the stored text and back, which turns them into text. The list tests cover
 * lookup by token without regard to case, 1-based access by index, exchange with collections and
 * arrays, and which calls copy a pair and which share it. Expected blocks are built by the
 * fixture's helpers and compared exactly. Reported problems are counted in the message recorder,
 * which is cleared around each test.
 */
#include "core/collections/clsTokenValuePair.h"
#include "core/collections/clsTokenValuePairList.h"

#include "platform/runtime/rtDate.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/clsRecordingMessageBox.h"

#include "core/tests/qtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct TokenValuePairs : ::testing::Test {
    void SetUp() override
    {
        modMessageBox::recorder().clear();
        rt::clearError();
    }
    void TearDown() override { modMessageBox::recorder().clear(); }

    static const std::vector<clsRecordingMessageBox::Shown>& shown() { return modMessageBox::recorder().shown(); }

    // Both texts go in as given, so a caller must pass them already escaped, as the first test
    // does with its token.
    static QString pairBlock(const QString& token, const QString& value)
    {
        return QStringLiteral("<TokenValuePair><Token>") + token + QStringLiteral("</Token>\r\n<Value>") + value +
               QStringLiteral("</Value>\r\n</TokenValuePair>\r\n");
    }
    // The count is taken from the blocks, so it always agrees with the content. A block ends with
    // a line end of its own, and the one added after it makes the empty line before the closing
    // Item tag.
    static QString listBlock(const QStringList& blocks)
    {
        QString text = QStringLiteral("<TokenValuePairList><ArrayList><NumberOfItems>%1</NumberOfItems>\r\n").arg(blocks.size());
        for (const QString& block : blocks)
            text += QStringLiteral("<Item>\r\n<TypeName>clsTokenValuePair</TypeName>\r\n") + block +
                    QStringLiteral("\r\n</Item>\r\n");
        return text + QStringLiteral("</ArrayList>\r\n</TokenValuePairList>\r\n");
    }
    // Values are shown through toString, so the number 1 and the text "1" look alike here. Tests
    // that care about the type compare the QVariant itself.
    static QString tokens(const clsTokenValuePairList& list)
    {
        QStringList out;
        for (int32_t i = 1; i <= list.getNumberOfTokenValuePairs(); ++i)
            out << list.getTokenAtIndex(i) + QLatin1Char('=') + list.getValueAtIndex(i).toString();
        return out.join(u' ');
    }
};

} // namespace

TEST_F(TokenValuePairs, APairWritesItsValueAsTextAndReadsItBackAsText)
{
    clsTokenValuePair fresh;
    EXPECT_EQ(fresh.getToken(), QString());
    // A new pair holds an empty text, not an invalid QVariant.
    EXPECT_EQ(fresh.getValue().typeId(), QMetaType::QString);
    EXPECT_TRUE(fresh.isValueEmpty());

    struct Case {
        const char* what;
        QVariant value;
        const char* written;
        QVariant readBack;
    };
    // The type is lost in storage: 12 comes back as the text "12" and true as "True". Dates are
    // written with the month first. Null and an invalid value both become an empty text, so they
    // cannot be told apart after reading. An ampersand is escaped only where it would read as an
    // entity: "&LT;" becomes "&AMP;LT;", but the one in "y & z" stays as it is.
    const Case cases[] = {
        {"text", QStringLiteral("Ann"), "Ann", QStringLiteral("Ann")},
        {"whole number", 12, "12", QStringLiteral("12")},
        {"negative", -7, "-7", QStringLiteral("-7")},
        {"fraction", 2.5, "2.5", QStringLiteral("2.5")},
        {"Boolean", true, "True", QStringLiteral("True")},
        {"date", QVariant::fromValue(rt::OleDate::fromDateTime(QDateTime(QDate(2026, 3, 5), QTime(9, 4, 3)))),
         "03/05/2026 09:04:03", QStringLiteral("03/05/2026 09:04:03")},
        {"null", rt::Null(), "", QStringLiteral("")},
        {"no value", QVariant(), "", QStringLiteral("")},
        // A value holding tags is escaped, so it cannot end its element early.
        {"tags", QStringLiteral("a</Value><b>"), "a&LT;/Value&GT;&LT;b&GT;", QStringLiteral("a</Value><b>")},
        {"entity typed", QStringLiteral("x &LT; y & z"), "x &AMP;LT; y & z", QStringLiteral("x &LT; y & z")},
    };
    for (const Case& c : cases) {
        clsTokenValuePair pair;
        pair.setToken(QStringLiteral("Col<1>"));
        pair.setValue(c.value);
        // The token is escaped in the same way as the value, so the brackets in it do not disturb
        // the block.
        const QString text = pair.writeObject();
        EXPECT_EQ(text, pairBlock(QStringLiteral("Col&LT;1&GT;"), QString::fromUtf8(c.written))) << c.what;
        clsTokenValuePair read;
        EXPECT_TRUE(read.readObject(text)) << c.what;
        EXPECT_EQ(read.getToken(), QStringLiteral("Col<1>")) << c.what;
        EXPECT_EQ(read.getValue(), c.readBack) << c.what;
        // The value is a text by now, and writing it again must give the same block, so repeated
        // saving does not pile up escapes.
        EXPECT_EQ(read.writeObject(), text) << c.what;
    }

    // An empty buffer changes nothing; a block without "Value" reads no value.
    clsTokenValuePair pair;
    pair.setToken(QStringLiteral("T"));
    EXPECT_FALSE(pair.readObject(QString()));
    EXPECT_EQ(pair.getToken(), QStringLiteral("T"));
    pair.readObject(QStringLiteral("<TokenValuePair><Token>U</Token>\r\n</TokenValuePair>\r\n"));
    EXPECT_EQ(pair.getToken(), QStringLiteral("U"));
    // A missing element leaves an invalid QVariant, which differs from the empty text that a new
    // pair or an empty element gives.
    EXPECT_FALSE(pair.getValue().isValid());
    EXPECT_FALSE(rt::hasError());
}

TEST_F(TokenValuePairs, AListWritesTheExactBlockAndReadsItBack)
{
    clsTokenValuePairList list;
    list.addTokenValuePair(QStringLiteral("Name"), QStringLiteral("Ann"));
    const QString one = QStringLiteral(
        "<TokenValuePairList><ArrayList><NumberOfItems>1</NumberOfItems>\r\n<Item>\r\n<TypeName>clsTokenValuePair</TypeName>\r\n"
        "<TokenValuePair><Token>Name</Token>\r\n<Value>Ann</Value>\r\n</TokenValuePair>\r\n\r\n</Item>\r\n</ArrayList>\r\n"
        "</TokenValuePairList>\r\n");
    EXPECT_EQ(list.writeObject(), one);

    // Stored duplicates are kept; lookups find the first.
    const QString duplicates = listBlock({pairBlock(QStringLiteral("A"), QStringLiteral("1")),
                                          pairBlock(QStringLiteral("a"), QStringLiteral("2"))});
    // Reading does not apply the uniqueness rule that adding enforces. Both pairs survive and are
    // written back, though only the first can be reached by its token.
    clsTokenValuePairList read;
    EXPECT_TRUE(read.readObject(duplicates));
    EXPECT_EQ(tokens(read), QStringLiteral("A=1 a=2"));
    EXPECT_EQ(read.getValueForToken(QStringLiteral("A")), QVariant(QStringLiteral("1")));
    EXPECT_EQ(read.writeObject(), duplicates);

    // The holder's element around the list does not matter.
    clsTokenValuePairList held;
    held.readObject(QStringLiteral("<ColumnWidths>") + one + QStringLiteral("</ColumnWidths>\r\n"));
    EXPECT_EQ(tokens(held), QStringLiteral("Name=Ann"));

    // An empty text is refused and the two pairs stay, whereas a text without a list in it empties
    // the list.
    EXPECT_FALSE(read.readObject(QString()));
    EXPECT_EQ(read.getNumberOfTokenValuePairs(), 2);
    read.readObject(QStringLiteral("<Other>1</Other>"));
    EXPECT_EQ(read.getNumberOfTokenValuePairs(), 0);
    EXPECT_TRUE(shown().empty());

    // Only pairs may be items of the list.
    QString foreign = one;
    foreign.replace(QStringLiteral("<TypeName>clsTokenValuePair<"), QStringLiteral("<TypeName>clsArrayList<"));
    read.readObject(foreign);
    // The refused entry still counts and its place holds null. Code that walks the list by index
    // must therefore check the pair it gets.
    EXPECT_EQ(read.getNumberOfTokenValuePairs(), 1);
    EXPECT_EQ(read.getTokenValuePairAtIndex(1), nullptr);
    EXPECT_EQ(shown().size(), 1u);
}

TEST_F(TokenValuePairs, TokensAreUniqueAndFoundWithoutRegardToCase)
{
    clsTokenValuePairList list;
    EXPECT_TRUE(list.addTokenValuePair(QStringLiteral("Name"), QStringLiteral("first")));
    // "NAME" matches the "Name" already there, so the add is refused and the first value stays.
    EXPECT_FALSE(list.addTokenValuePair(QStringLiteral("NAME"), QStringLiteral("second")));
    EXPECT_EQ(tokens(list), QStringLiteral("Name=first"));
    EXPECT_EQ(list.getValueForToken(QStringLiteral("name")), QVariant(QStringLiteral("first")));
    // A missing token or index gives an empty text, so the result alone does not show whether the
    // token is absent or its value is empty.
    const QVariant absent = list.getValueForToken(QStringLiteral("none"));
    EXPECT_EQ(absent.typeId(), QMetaType::QString);
    EXPECT_EQ(absent.toString(), QString());
    EXPECT_EQ(list.getValueAtIndex(2).typeId(), QMetaType::QString);
    EXPECT_EQ(list.getTokenAtIndex(0), QString());

    // In memory the value keeps its type, here the number 5; it becomes text only when written.
    EXPECT_TRUE(list.setValueForToken(QStringLiteral("NAME"), 5));
    EXPECT_EQ(list.getValueAtIndex(1), QVariant(5));
    // Setting a value never adds a pair. An unknown token or index gives false and the count stays
    // at 1.
    EXPECT_FALSE(list.setValueForToken(QStringLiteral("none"), 1));
    EXPECT_FALSE(list.setValueAtIndex(2, 1));
    EXPECT_EQ(list.getNumberOfTokenValuePairs(), 1);

    // The pair handed out is the stored one; an added pair is a new one.
    list.getTokenValuePair(QStringLiteral("name"))->setValue(QStringLiteral("changed"));
    EXPECT_EQ(list.getValueAtIndex(1), QVariant(QStringLiteral("changed")));
    clsTokenValuePair given;
    given.setToken(QStringLiteral("Other"));
    // The list makes a pair of its own from the one passed in. The later change to given therefore
    // does not reach it, and the stored value remains the empty text it had at this point.
    EXPECT_TRUE(list.addTokenValuePairObject(&given));
    EXPECT_FALSE(list.addTokenValuePairObject(nullptr));
    given.setValue(QStringLiteral("later"));
    EXPECT_EQ(list.getValueForToken(QStringLiteral("Other")), QVariant(QStringLiteral("")));

    EXPECT_FALSE(list.removeTokenValuePair(QStringLiteral("none")));
    EXPECT_TRUE(list.removeTokenValuePair(QStringLiteral("NAME")));
    EXPECT_EQ(tokens(list), QStringLiteral("Other="));
    // Removing "Name" moved "Other" up to index 1. Once that is removed too the list is empty, so
    // the same call then fails.
    EXPECT_TRUE(list.removeTokenValuePairAtIndex(1));
    EXPECT_FALSE(list.removeTokenValuePairAtIndex(1));
    EXPECT_FALSE(rt::hasError());
}

TEST_F(TokenValuePairs, TokenCollectionsAndArrays)
{
    modCollection::Collection entries;
    for (const char* token : {"A", "B", "a"})
        entries.add(QString::fromLatin1(token));
    clsTokenValuePairList list;
    list.addTokenValuePair(QStringLiteral("old"), 1);
    // The old pair is dropped and each new token starts with an empty text. The final "a" repeats
    // "A" and is skipped, but the call still reports success.
    EXPECT_TRUE(list.initializeListWithTokens(&entries));
    EXPECT_EQ(tokens(list), QStringLiteral("A= B="));
    // Null is refused before the list is emptied, so both pairs remain.
    EXPECT_FALSE(list.initializeListWithTokens(nullptr));
    EXPECT_EQ(list.getNumberOfTokenValuePairs(), 2);

    const auto collected = list.getTokens();
    ASSERT_EQ(collected->count(), 2);
    EXPECT_EQ(collected->item(2), QVariant(QStringLiteral("B")));

    list.addTokenValuePair(QStringLiteral("C"), 3);
    const clsBoundedArray<QString> tokenArray = list.getTokenArray();
    // The array runs from 1 to the number of pairs, so an index into it is also the index of the
    // pair in the list.
    EXPECT_EQ(tokenArray.lBound(), 1);
    EXPECT_EQ(tokenArray.uBound(), 3);
    EXPECT_EQ(tokenArray.value(3), QStringLiteral("C"));
    EXPECT_EQ(list.getValueArray().value(3), QVariant(3));
    EXPECT_TRUE(clsTokenValuePairList().getTokenArray().isEmpty());
    EXPECT_TRUE(clsTokenValuePairList().getTokens()->isEmpty());

    // The list counts as holding the tokens when each entry is found, again without regard to
    // case. An empty collection therefore passes, while null does not.
    EXPECT_TRUE(list.doesTokenListExist(&entries));
    modCollection::Collection none;
    EXPECT_TRUE(list.doesTokenListExist(&none));
    EXPECT_FALSE(list.doesTokenListExist(nullptr));
    modCollection::Collection missing;
    // "c" is found as "C" but "Z" is not, and one missing token is enough for false.
    missing.add(QStringLiteral("c"));
    missing.add(QStringLiteral("Z"));
    EXPECT_FALSE(list.doesTokenListExist(&missing));
    EXPECT_TRUE(shown().empty());

    // An entry without a text is reported.
    modCollection::Collection withNull;
    // Null cannot serve as a token. The call returns false and shows a message that names the
    // method, and no error stays set in rt.
    withNull.add(rt::Null());
    EXPECT_FALSE(list.doesTokenListExist(&withNull));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("clsTokenValuePairList.doesTokenListExist")));
    EXPECT_FALSE(rt::hasError());
}

TEST_F(TokenValuePairs, AppendKeepsOwnValuesAndAssignMakesNewPairs)
{
    clsTokenValuePairList list;
    list.addTokenValuePair(QStringLiteral("T"), QStringLiteral("mine"));
    clsTokenValuePairList other;
    other.addTokenValuePair(QStringLiteral("X"), 1);
    other.addTokenValuePair(QStringLiteral("t"), QStringLiteral("theirs"));
    other.addTokenValuePair(QStringLiteral("Y"), 2);
    // "t" matches the list's own "T", so "mine" stays and that pair is passed over. X and Y follow
    // in their order, and the skipped pair does not make the call fail.
    EXPECT_TRUE(list.appendTokenValuePairList(&other));
    EXPECT_FALSE(list.appendTokenValuePairList(nullptr));
    EXPECT_EQ(tokens(list), QStringLiteral("T=mine X=1 Y=2"));

    clsTokenValuePairList copy;
    // This pair must vanish, because assigning replaces the content instead of adding to it.
    copy.addTokenValuePair(QStringLiteral("gone"), 0);
    EXPECT_TRUE(copy.assignObject(list));
    EXPECT_EQ(tokens(copy), QStringLiteral("T=mine X=1 Y=2"));
    // Changing the copy must not show in the source, which proves that the two lists share no pair
    // at index 1.
    copy.setValueAtIndex(1, QStringLiteral("changed"));
    EXPECT_EQ(list.getValueAtIndex(1), QVariant(QStringLiteral("mine")));

    // Self-assignment must not empty the list before its pairs have been copied.
    EXPECT_TRUE(list.assignObject(list));
    EXPECT_EQ(tokens(list), QStringLiteral("T=mine X=1 Y=2"));

    clsTokenValuePair pair;
    EXPECT_TRUE(pair.assignObject(*list.getTokenValuePairAtIndex(2)));
    EXPECT_EQ(pair.getToken(), QStringLiteral("X"));
    // A list is not a pair, so assigning one is refused with false.
    EXPECT_FALSE(pair.assignObject(list));
}
