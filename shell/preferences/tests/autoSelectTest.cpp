#include "shell/tests/optionsTestSupport.h"

#include "shell/preferences/clsOptionsPGAutoSelect.h"
#include "shell/preferences/modLikePattern.h"
#include "texts/clsRecordingMessageBox.h"

#include <gtest/gtest.h>

namespace {

clsOptionsPGAutoSelect rule(int32_t method, const QString& value)
{
    clsOptionsPGAutoSelect r;
    r.setAutoSelect(true);
    EXPECT_TRUE(r.setCompareMethod(method));
    EXPECT_TRUE(r.setCompareValue(value));
    return r;
}

} // namespace

TEST(AutoSelect, ScannedIdsAgainstEachCompareMethod)
{
    struct Case {
        int32_t method;
        const char* value;
        const char* id;
        bool selects;
    };
    const Case cases[] = {
        {12, "VIS", "vis-0042", true},  {12, "VIS", "Visitor", true},   {12, "VIS", "avis", false},
        {13, "12#4", "a1234b", true},   {13, "12#4", "a12x4b", false},  {14, "-0042", "VIS-0042", true},
        {14, "-0042", "VIS-0043", false}, {12, " a", " ab", true},      {12, " a", "ab", false},
        {20, "x", "abc", true},         {20, "x", "AXE", false},        {15, "ABC", "abc", true},
        {15, "ABC", "abcd", false},     {22, "ABC", "abcd", true},      {22, "ABC", "AbC", false},
        {19, "a", "ba", true},          {21, "z", "az", false},         {13, "[A-C]?9", "xb-9", true},
        {13, "[!a-c]9", "b9", false},   {13, "[!a-c]9", "d9", true},    {12, "a*c", "abbbc-1", true},
        {16, "a", "a", false},          {0, "a", "a", false},           {13, "a", "   ", false},
        {13, "   ", "a   ", false},
    };
    for (const Case& c : cases) {
        const clsOptionsPGAutoSelect r = rule(c.method, QString::fromUtf8(c.value));
        EXPECT_EQ(r.meetsAutoSelection(QString::fromUtf8(c.id)), c.selects)
            << c.method << " '" << c.value << "' '" << c.id << "'";
    }
    clsOptionsPGAutoSelect off = rule(13, QStringLiteral("a"));
    off.setAutoSelect(false);
    EXPECT_FALSE(off.meetsAutoSelection(QStringLiteral("a")));
}

TEST(AutoSelect, AnInvalidPatternIsRefusedWhenEnteredNotAtEachScan)
{
    modMessageBox::recorder().clear();
    clsOptionsPGAutoSelect r = rule(13, QStringLiteral("vis"));
    EXPECT_FALSE(r.setCompareValue(QStringLiteral("a[b")));
    EXPECT_EQ(r.getCompareValue(), "vis");
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);

    // Equality methods take any text; switching such a value to a pattern
    // method is refused in turn.
    ASSERT_TRUE(r.setCompareMethod(15));
    EXPECT_TRUE(r.setCompareValue(QStringLiteral("a[b")));
    EXPECT_TRUE(r.meetsAutoSelection(QStringLiteral("A[B")));
    EXPECT_FALSE(r.setCompareMethod(13));
    EXPECT_EQ(r.getCompareMethod(), 15);
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 2u);

    // A rule stored before the check never selects and is told once.
    modMessageBox::recorder().clear();
    clsOptionsPGAutoSelect stored;
    stored.readObject(block("OptionsPGAutoSelect",
                            {{"AutoSelect", "True"}, {"CompareMethod", "13"}, {"CompareValue", "a[b"}}));
    for (int scan = 0; scan < 3; ++scan)
        EXPECT_FALSE(stored.meetsAutoSelection(QStringLiteral("xa[by")));
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
}

TEST(AutoSelect, StoredBlockWithoutMethodKeepsARuleThatCanMatch)
{
    clsOptionsPGAutoSelect r;
    ASSERT_TRUE(r.readObject(block("OptionsPGAutoSelect", {{"AutoSelect", "True"}, {"CompareValue", "vis"}})));
    EXPECT_EQ(r.getCompareMethod(), clsOptionsPGAutoSelect::Contains);
    EXPECT_TRUE(r.meetsAutoSelection(QStringLiteral("a-VIS-1")));

    ASSERT_TRUE(r.readObject(block("OptionsPGAutoSelect", {{"AutoSelect", "True"}})));
    EXPECT_TRUE(r.getCompareValue().isEmpty());
    EXPECT_FALSE(r.meetsAutoSelection(QStringLiteral("x")));
}

TEST(AutoSelect, PatternValidity)
{
    struct Case {
        const char* pattern;
        bool valid;
    };
    for (const Case c : {Case{"a[b", false}, Case{"[z-a]", false}, Case{"[a-z]", true}, Case{"]", true},
                         Case{"[!]x", true}, Case{"*?#", true}})
        EXPECT_EQ(modLikePattern::isValidPattern(QString::fromLatin1(c.pattern)), c.valid) << c.pattern;
}
