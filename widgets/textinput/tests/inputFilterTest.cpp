// The input character sets and the filter that keeps allowed tags whole.
#include "widgets/textinput/modInputFilter.h"

#include <gtest/gtest.h>

TEST(InputFilter, SetsHaveTheirCharacters)
{
    const std::pair<int, int> sizes[] = {{1, 10}, {2, 13}, {3, 12}, {4, 15}, {5, 16}, {6, 26}, {7, 26}, {8, 52},
                                         {9, 62}, {10, 43}, {11, 95}, {12, 82}, {13, 24}, {14, 64}, {15, 36}, {16, 11}};
    for (const auto& [number, size] : sizes)
        EXPECT_EQ(modInputFilter::getCharset(number).size(), size) << number;
    for (const int number : {0, 17, -3, 99})
        EXPECT_TRUE(modInputFilter::getCharset(number).isEmpty()) << number;
}

TEST(InputFilter, FilteringKeepsAllowedTagsWhole)
{
    struct Case {
        int set;
        const char* text;
        bool sc;
        bool vf;
        const char* expected;
    };
    const Case cases[] = {
        {1, "12a3", false, false, "123"},
        {1, "a<<Name>>b", false, true, "<<Name>>"},
        {1, "a<<Name>>b", false, false, ""},
        {1, "<<a<<b>>c>>x", false, true, "<<a<<b>>c>>"},
        {7, "abc", false, false, "ABC"},
        {6, "ABC", false, false, "abc"},
        {8, "aBc", false, false, "aBc"},
        {7, "a\u00e9", false, false, "A"},
        {10, "code39_", false, false, "CODE39"},
        {1, "[[FNC1]]5", true, false, "[[FNC1]]5"},
        {1, "[[FNC1]]5", false, false, "15"},
        {1, "<<N>>[[CR]]", true, true, "<<N>>[[CR]]"},
        {1, "<<a[[b]]>>", true, true, "<<a[[b]]>>"},
        {17, "a\tb\r\nc", false, false, "a\tb\r\nc"},
        {1, "1 2\t3\r\n4", false, false, "1234"},
        {10, "a b", false, false, "A B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(modInputFilter::filterText(QString::fromUtf8(c.text), modInputFilter::getCharset(c.set), c.sc, c.vf),
                  QString::fromUtf8(c.expected));
    }
}
