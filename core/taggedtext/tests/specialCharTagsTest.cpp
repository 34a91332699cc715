/*
 * Tags are located in text by their delimiters, and the names inside them are mapped to character
 * codes, names and descriptions. modTaggedField does the first and knows nothing of valid names,
 * while modSpecialChars does the second and decides which names count. Most tests are tables of
 * cases run through one loop, with the failing case named in the message.
 */
#include "core/taggedtext/modSpecialChars.h"
#include "core/taggedtext/modTaggedField.h"

#include <gtest/gtest.h>

TEST(SpecialCharTags, FindingTags)
{
    // Positions count from 1 and include the delimiters: in "ab[[CR]]" the tag runs from 3 to 8. A
    // search from 4 starts on the second bracket and finds no opening pair.
    struct Case {
        const char* text;
        int32_t start;
        bool found;
        int32_t first;
        int32_t last;
    };
    const Case cases[] = {
        {"ab[[CR]]", 1, true, 3, 8},
        {"ab[[CR]]", 4, false, 0, 0},
        {"[[a[[b]]c]]", 1, true, 1, 11},
        {"[[[a]]", 1, false, 0, 0}, // the second "[[" takes the only "]]"
        {"[[[a]]", 2, true, 2, 6},
        {"[[a [[b]]", 1, false, 0, 0}, // an unclosed tag swallows the next
        {"[[a [[b]]", 2, true, 5, 9},
        {"<<a>> [[b]]", 1, true, 7, 11},
        {"[[]]", 1, true, 1, 4},
        {"", 1, false, 0, 0},
        {"[[x]]", 9, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " from " << c.start);
        int32_t first = 0;
        int32_t last = 0;
        // A wrong result here ends the test, so first and last are compared only after a search
        // that did as expected.
        ASSERT_EQ(modTaggedField::findNextSCTag(QString::fromLatin1(c.text), c.start, first, last), c.found);
        if (c.found) {
            EXPECT_EQ(first, c.first);
            EXPECT_EQ(last, c.last);
        }
    }
}

TEST(SpecialCharTags, TagNames)
{
    struct Case {
        const char* text;
        const char* name;
    };
    // An empty name does not prove that there is no tag: "[[]]" is found as a tag, yet its name is
    // empty, just as for plain text.
    const Case cases[] = {
        {"[[FNC1]]", "FNC1"}, {"x [[a]] [[b]]", "a"}, {"[[a[[b]]c]]", "a[[b]]c"}, {"[[open", ""}, {"plain", ""},
        {"[[]]", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modTaggedField::getSCTagName(QString::fromLatin1(c.text)), QString::fromLatin1(c.name)) << c.text;
}

TEST(SpecialCharTags, CodesOfMnemonics)
{
    struct Case {
        const char* name;
        double code;
    };
    // Zero is both the code of NUL and the answer for an unknown name, so it cannot tell the two
    // apart. Names are case-sensitive, and FNC codes are negative to stay clear of characters.
    // Numbers count from 128 up to below 256 and keep their fraction, hence 255.5 but 0 for 256.
    const Case cases[] = {
        {"NUL", 0}, {"CR", 13}, {"US", 31}, {"DEL", 127}, {"FNC1", -1}, {"FNC3", -3}, {"FNC4", -4},
        {"fnc1", 0}, {"ABC", 0}, {"", 0}, {"127", 0}, {"128", 128}, {"255", 255}, {"256", 0},
        {"255.5", 255.5}, {"65", 0},
    };
    for (const Case& c : cases) {
        const QVariant v = modSpecialChars::getSpecialCharCode(QString::fromLatin1(c.name));
        EXPECT_DOUBLE_EQ(v.toDouble(), c.code) << c.name;
    }
}

TEST(SpecialCharTags, NamesAndDescriptionsOfCodes)
{
    struct Case {
        const char* codeText;
        const char* name; // nullptr: no value
        const char* description;
    };
    const Case cases[] = {
        {"13", "CR", "Carriage Return"},
        {"-2", "FNC2", "Function 2"},
        {"127", "DEL", "Delete"},
        {"10", "LF", "Line Feed, NL New Line"},
        {"15", "SI", "Shift in"},
        {"200", "200", "Extended Code 200"},
        {"32", nullptr, nullptr},
        {"256", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codeText);
        const QString name = modSpecialChars::getSpecialCharName(QString::fromLatin1(c.codeText));
        const QString description = modSpecialChars::getSpecialCharDescription(QString::fromLatin1(c.codeText));
        // Null is tested by itself because comparing with == would let an empty string pass for no
        // value.
        EXPECT_EQ(name.isNull(), c.name == nullptr);
        EXPECT_EQ(description.isNull(), c.description == nullptr);
        if (c.name) {
            EXPECT_EQ(name, QString::fromLatin1(c.name));
            EXPECT_EQ(description, QString::fromLatin1(c.description));
        }
    }
}

TEST(SpecialCharTags, TheListHoldsEveryCodeInItsOrder)
{
    const auto rows = modSpecialChars::getSpecialCharRows();
    // 32 control codes, DEL, four function codes and 128 extended codes make 165. An extended code
    // stands in row code - 90, so 128 is in row 38 and 255 in row 165. The lookups below index
    // without a check and rely on this size.
    ASSERT_EQ(rows.size(), 165);
    // Rows counted from 1 below the header, as the dialog shows them.
    const std::pair<int, const char*> expected[] = {{1, "NUL"}, {32, "US"},  {33, "DEL"},
                                                    {34, "FNC1"}, {37, "FNC4"}, {38, "128"}, {165, "255"}};
    for (const auto& [row, name] : expected)
        EXPECT_EQ(rows[row - 1].mnemonic, QString::fromLatin1(name)) << row;
    EXPECT_EQ(rows[164].description, QStringLiteral("Extended Code 255"));
}

TEST(SpecialCharTags, OnlyMnemonicsMakeTags)
{
    for (const char* name : {"CR", "FNC1", "128", "255", "DEL"})
        EXPECT_TRUE(modSpecialChars::isSpecialCharMnemonic(QString::fromLatin1(name))) << name;
    // Stricter than the code lookup: "200.5" lies in the extended range but is no mnemonic, and
    // 127 goes only by DEL. Hexadecimal and padded numbers are refused too.
    for (const char* name : {"cr", "", "XYZ", "127", "256", "200.5", "0x80", " 13"})
        EXPECT_FALSE(modSpecialChars::isSpecialCharMnemonic(QString::fromLatin1(name))) << name;
}

TEST(SpecialCharTags, FieldTags)
{
    EXPECT_EQ(modTaggedField::getFieldTag(QString()), QStringLiteral("<<>>"));
    EXPECT_EQ(modTaggedField::getSCTag(QStringLiteral("FNC1")), QStringLiteral("[[FNC1]]"));
    EXPECT_EQ(modTaggedField::getFieldTagName(QStringLiteral("Name: <<First>> <<Last>>")), QStringLiteral("First"));
    EXPECT_EQ(modTaggedField::getFieldTagName(QStringLiteral("<<a<<b>>c>>")), QStringLiteral("a<<b>>c"));
    EXPECT_EQ(modTaggedField::getFieldTagName(QStringLiteral("<<open")), QString());
    int32_t first = 0;
    int32_t last = 0;
    // From 1, the pairs at 1 and 2 overlap and both count as opening, so the single ">>" closes
    // the inner one and the outer stays open. From 2 only one pair is left, closed at 6.
    EXPECT_FALSE(modTaggedField::findNextFieldTag(QStringLiteral("<<<a>>"), 1, first, last));
    ASSERT_TRUE(modTaggedField::findNextFieldTag(QStringLiteral("<<<a>>"), 2, first, last));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 6);
    // Each kind looks only at its own delimiters.
    ASSERT_TRUE(modTaggedField::findNextFieldTag(QStringLiteral("[[<<a>>]]"), 1, first, last));
    EXPECT_EQ(first, 3);
    ASSERT_TRUE(modTaggedField::findNextSCTag(QStringLiteral("[[<<a>>]]"), 1, first, last));
    EXPECT_EQ(last, 9);
}
