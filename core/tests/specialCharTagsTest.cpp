/*
 * Runs tables of sample texts through the tag search, the tag name reader and the mnemonic lookup,
 * and attaches the row's text to a failure so that the row can be found.
 */
#include "core/modSpecialChars.h"
#include "core/modTaggedField.h"

#include <gtest/gtest.h>

TEST(SpecialCharTags, FindingTags)
{
    // Positions count from 1 and the last one is inclusive: in "ab[[CR]]" the tag opens at 3 and
    // its final bracket is at 8.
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
        // A wrong result here ends the test, since the positions mean nothing without a tag.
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
    // Names are case-sensitive, and function codes are negative. Plain numbers count only from 128
    // up to below 256, so "127" and "256" give 0 while "255.5" passes unrounded.
    const Case cases[] = {
        {"NUL", 0}, {"CR", 13}, {"US", 31}, {"DEL", 127}, {"FNC1", -1}, {"FNC3", -3}, {"FNC4", -4},
        {"fnc1", 0}, {"ABC", 0}, {"", 0}, {"127", 0}, {"128", 128}, {"255", 255}, {"256", 0},
        {"255.5", 255.5}, {"65", 0},
    };
    for (const Case& c : cases) {
        // An invalid QVariant also converts to 0, so the zero rows accept either result.
        const QVariant v = modSpecialChars::getSpecialCharCode(QString::fromLatin1(c.name));
        EXPECT_DOUBLE_EQ(v.toDouble(), c.code) << c.name;
    }
}
