// Tagged text values kept in more than one item: dates, collections, text
// arrays and the sized blocks of a document.
#include "core/taggedtext/modBufferIO.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace modBufferIO;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Flattens a collection into a list, so that order, count and texts are checked in one comparison.
QStringList toList(const rt::clsCollection<QString>& c)
{
    QStringList out;
    for (const QString& s : c)
        out << s;
    return out;
}

} // namespace

TEST(TaggedValuesDate, WritesTheFixedFormAndReadsItBack)
{
    // German dates put the day first and use dots, so a writer that followed the default locale
    // would fail here.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const rt::OleDate d = rt::OleDate::fromDateTime(QDateTime(QDate(2026, 3, 5), QTime(9, 4, 3)));
    EXPECT_EQ(writeDate(u"Key", d), u"<Key>03/05/2026 09:04:03</Key>"_qs + kCrLf);
    EXPECT_EQ(writeDate(u"Key", rt::OleDate()), u"<Key>12/30/1899 00:00:00</Key>"_qs + kCrLf);
    EXPECT_EQ(readDate(writeDate(u"Key", d), u"Key"), d);
    QLocale::setDefault(QLocale::c());

    struct Case {
        const char* buffer;
        QDateTime expected;
    };
    // Day zero of an OleDate, which is also what a default-constructed one holds. It is the result
    // for missing, empty and unreadable dates, so a reader cannot tell these from a stored zero
    // date.
    const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    // The month comes first: 12/16 is December 16. A month of 13 rejects the whole text, its valid
    // time included, while a date without a time means midnight.
    const Case cases[] = {
        {"<Other>03/05/2026</Other>", zero},
        {"<Key></Key>", zero},
        {"<Key>abc</Key>", zero},
        {"<Key>13/45/2026 10:00:00</Key>", zero},
        {"<Key>03/05/2026</Key>", QDateTime(QDate(2026, 3, 5), QTime(0, 0))},
        {"<Key> 12/16/2026 14:05:09 </Key>", QDateTime(QDate(2026, 12, 16), QTime(14, 5, 9))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buffer);
        EXPECT_EQ(readDate(QString::fromUtf8(c.buffer), u"Key").toDateTime(), c.expected);
    }
}

TEST(TaggedValuesCollection, WritesCountAndNumberedEntries)
{
    // A null collection is written as one with a count of 0, not left out, so reading it back
    // gives an empty collection.
    EXPECT_EQ(writeCollection(u"Key", nullptr),
              u"<Key><Collection><Count>0</Count>"_qs + kCrLf + u"</Collection>"_qs + kCrLf + u"</Key>"_qs + kCrLf);
    EXPECT_EQ(readCollection(writeCollection(u"Key", nullptr), u"Key").count(), 0);

    rt::clsCollection<QVariant> mixed;
    mixed.add(u"a<b"_qs);
    mixed.add(7);
    mixed.add(1.5);
    mixed.add(u"&lt;"_qs, u"keysAreNotStored"_qs);
    const QString item = writeCollection(u"Key", &mixed);
    // Each entry's tag is its position, counted from 1. Numbers are stored as plain text with no
    // type, so 7 and 1.5 come back as the texts "7" and "1.5".
    EXPECT_EQ(item, u"<Key><Collection><Count>4</Count>\r\n<1>a&LT;b</1>\r\n<2>7</2>\r\n<3>1.5</3>\r\n"
                    u"<4>&AMP;lt;</4>\r\n</Collection>\r\n</Key>\r\n");
    const auto back = readCollection(item, u"Key");
    EXPECT_EQ(toList(back), (QStringList{u"a<b"_qs, u"7"_qs, u"1.5"_qs, u"&lt;"_qs}));
    // The fourth entry was added with a key, but only its value is written.
    EXPECT_TRUE(back.keyAt(4).isEmpty());

    rt::clsCollection<QString> texts;
    texts.add(u"x"_qs);
    EXPECT_EQ(toList(readCollection(writeCollection(u"K", &texts), u"K")), QStringList{u"x"_qs});
}

TEST(TaggedValuesCollection, ReadsMissingAndDamagedItems)
{
    struct Case {
        const char* buffer;
        QStringList expected;
    };
    // The count decides how many entries come back. With a count of 3 and no <2>, an empty text
    // fills the gap so that "c" stays third. Entries outside the <Collection> element are not
    // seen, and a negative count gives none.
    const Case cases[] = {
        {"<Other><Collection><Count>1</Count><1>a</1></Collection></Other>", {}},
        {"<Key><Count>1</Count><1>a</1></Key>", {}},
        {"<Key><Collection><Count>3</Count><1>a</1><3>c</3></Collection></Key>", {u"a"_qs, u""_qs, u"c"_qs}},
        {"<Key><Collection><Count>-2</Count><1>a</1></Collection></Key>", {}},
        // A count no writer could have produced is not taken as data.
        {"<Key><Collection><Count>2000000000</Count><1>a</1></Collection></Key>", {}},
        // The entries are read inside the item only.
        {"<1>outside</1><Key><Collection><Count>1</Count></Collection></Key>", {u""_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buffer);
        EXPECT_EQ(toList(readCollection(QString::fromUtf8(c.buffer), u"Key")), c.expected);
    }
}

TEST(TaggedValuesArray, KeepsBoundsAndElements)
{
    // Only the lower bound and the values are kept; the upper bound follows from them, here 1 + 2
    // - 1 = 2.
    const TextArray oneTwo{1, {u"a<"_qs, u""_qs}};
    const QString item = writeArray(u"Key", oneTwo);
    EXPECT_EQ(item, u"<Key><Array><LBound>1</LBound>\r\n<UBound>2</UBound>\r\n<1>a&LT;</1>\r\n<2></2>\r\n"
                    u"</Array>\r\n</Key>\r\n");
    const TextArray back = readArray(item, u"Key");
    EXPECT_EQ(back.lowerBound, 1);
    EXPECT_EQ(back.upperBound(), 2);
    EXPECT_EQ(back.values, oneTwo.values);

    // A negative lower bound must survive too: three values from -1 reach up to 1.
    const TextArray fromMinusOne{-1, {u"m"_qs, u"z"_qs, u"p"_qs}};
    EXPECT_EQ(readArray(writeArray(u"Key", fromMinusOne), u"Key"), fromMinusOne);

    // An empty array has its upper bound one below the lower, so the number of elements, -1 - 0 +
    // 1, is 0.
    const QString empty = writeArray(u"Key", TextArray{});
    EXPECT_TRUE(empty.contains(u"<LBound>0</LBound>\r\n<UBound>-1</UBound>\r\n</Array>"));
    EXPECT_TRUE(readArray(empty, u"Key").isEmpty());

    // A missing item is not read as an empty array: it gives one empty text at index 0, as if both
    // bounds were 0. Callers that need to know whether the item exists must check that separately.
    const TextArray missing = readArray(u"<Other></Other>", u"Key");
    EXPECT_EQ(missing.lowerBound, 0);
    EXPECT_EQ(missing.values, QStringList{u""_qs});

    // These bounds state two billion elements; the result is an empty array instead of a huge list
    // of blanks.
    EXPECT_TRUE(readArray(u"<Key><Array><LBound>0</LBound><UBound>1999999999</UBound></Array></Key>", u"Key")
                    .isEmpty());
}

TEST(TaggedValuesSizedBlock, WritesNameSizeAndContent)
{
    // The size counts the content alone, without the surrounding tags: 8 characters for "<X>1</X>"
    // plus 2 for the line break.
    EXPECT_EQ(writeSizedBlock(u"PageSettings", u"<X>1</X>\r\n"),
              u"<BlockName>PageSettings</BlockName><BlockSize>10</BlockSize><Block><X>1</X>\r\n</Block>");
}

TEST(TaggedValuesSizedBlock, WalksTheBlocksByTheirSizes)
{
    // The first part holds a nested sized block and a "<Block>" of its own
    // with a name the walk is looking for; only the outer blocks count.
    const QString first = writeSizedBlock(u"Layers", u"<Block>x</Block>") + u"<Layer>1</Layer>\r\n"_qs;
    const QString doc = writeSizedBlock(u"Header", first) + writeSizedBlock(u"Layers", u"<L>2</L>")
        + writeSizedBlock(u"Empty", u"");
    struct Case {
        const char* name;
        QVariant expected;
    };
    // An invalid QVariant means that no block has the name, while empty text means a block without
    // content. Names are compared with case, so "layers" does not find "Layers".
    const Case cases[] = {
        {"Header", first},
        {"Layers", u"<L>2</L>"_qs},
        {"Empty", u""_qs},
        {"layers", QVariant()},
        {"Missing", QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readSizedBlock(doc, QString::fromUtf8(c.name)), c.expected);
    }
    // A block without a stated size must still let the search end when the wanted name is not
    // there.
    EXPECT_FALSE(readSizedBlock(u"<BlockName>A</BlockName><Block>x</Block>", u"B").isValid());
}

TEST(TaggedValuesSizedBlock, WrongSizesMisleadTheWalkButNeverStallIt)
{
    // A size too small lands inside the block and the walk goes on to the
    // next name; a negative size (which could hold the walk in place) or one
    // beyond the text ends it.
    const QString b = writeSizedBlock(u"B", u"content");
    struct Case {
        const char* size;
        bool found;
    };
    const Case cases[] = {{"1", true}, {"abc", true}, {"-1", false}, {"-40", false}, {"-1000", false}, {"999999", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const QString damaged = u"<BlockName>A</BlockName><BlockSize>"_qs + QString::fromUtf8(c.size)
            + u"</BlockSize><Block>12345</Block>"_qs + b;
        EXPECT_EQ(readSizedBlock(damaged, u"B").isValid(), c.found);
    }
    // The same layout with the true size, 5, finds "B", so the misses above come from the size
    // alone.
    const QString good = u"<BlockName>A</BlockName><BlockSize>5</BlockSize><Block>12345</Block>"_qs + b;
    EXPECT_EQ(readSizedBlock(good, u"B").toString(), u"content");
}
