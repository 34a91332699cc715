#include "core/helpers/modMiscUtilities.h"
#include "platform/runtime/rtDate.h"
#include "platform/runtime/rtVariant.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <memory>

using namespace modMiscUtilities;

TEST(MiscUtilities, FormatMasks)
{
    struct Case {
        const char* format;
        const char* data;
        const char* expected;
    };
    const Case cases[] = {
        {"(?\?) ????", "12345678", "(12) 345678"},
        {"^^??", "ABCD", "CD"},
        {"\\??", "X", "?X"},
        {"", "data", "data"},
        {"?\?-??", "123", "12-3"},
        {"?\?-??", "12345", "12-345"},
        {"^?", "", ""},
        {"^^^?", "AB", ""},
        {"?\\", "AB", "A\\B"},
        {"\\\\?", "AB", "\\AB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getTextForFormat(QString::fromLatin1(c.format), QString::fromLatin1(c.data)),
                  QString::fromLatin1(c.expected))
            << c.format << " / " << c.data;
}

TEST(MiscUtilities, CharacterCodes)
{
    struct Case {
        QString text;
        const char* hex;
        const char* decimal;
    };
    const Case cases[] = {
        {QStringLiteral("AB[[CR]]"), "41 42 0D", "65 66 13"},
        {QStringLiteral("A[[FNC1]]"), "41 FFFF", "65 -1"},
        {QStringLiteral("a b"), "61 20 62", "97 32 98"},
        {QStringLiteral("x[[FOO]]y"), "78 5B 5B 46 4F 4F 5D 5D 79", "120 91 91 70 79 79 93 93 121"},
        {QStringLiteral("[[FNC4]][[200]][[DEL]]"), "FFFC C8 7F", "-4 200 127"},
        {QStringLiteral("\u20AC\u0100"), "20AC 100", "8364 256"},
        {QStringLiteral("\uFFFF"), "FFFF", "-1"},
        // An unclosed tag is plain text; a name that is no mnemonic is no
        // tag (never a NUL), and a tag inside it is still found.
        {QStringLiteral("[[CR"), "5B 5B 43 52", "91 91 67 82"},
        {QStringLiteral("[[XY]]"), "5B 5B 58 59 5D 5D", "91 91 88 89 93 93"},
        {QStringLiteral("[[a[[CR]]b]]"), "5B 5B 61 0D 62 5D 5D", "91 91 97 13 98 93 93"},
        {QStringLiteral("[[a[[CR]]]]"), "5B 5B 61 0D 5D 5D", "91 91 97 13 93 93"},
        {QString(), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(getHexCodes(c.text), QString::fromLatin1(c.hex));
        EXPECT_EQ(getDecimalCodes(c.text), QString::fromLatin1(c.decimal));
    }
}

TEST(MiscUtilities, DecimalCodesBackToText)
{
    const QString samples[] = {QStringLiteral("Hello, \u00E9\u20AC!"), QString(QChar(0)) + QStringLiteral("a\r\n"),
                               QString(QChar(0xFFFC)) + QChar(0xFFFF) + QChar(0x8000) + QChar(0x7FFF)};
    for (const QString& s : samples)
        EXPECT_EQ(getTextFromDecimalCodes(getDecimalCodes(s)), s);
    EXPECT_EQ(getTextFromDecimalCodes(getDecimalCodes(QStringLiteral("A[[FNC1]]"))),
              QStringLiteral("A") + QChar(0xFFFF));
    // Pieces that are no number, or no character, are skipped.
    EXPECT_EQ(getTextFromDecimalCodes(QStringLiteral("65  x 66 70000 -40000 67")), QStringLiteral("ABC"));
    EXPECT_EQ(getTextFromDecimalCodes(QString()), QString());
}

TEST(MiscUtilities, CsvToCollection)
{
    struct Case {
        const char* text;
        QStringList items;
    };
    const Case cases[] = {
        {" a,b,, ", {"a", "b"}}, {"a,,b", {"a", "", "b"}}, {"", {}}, {",,,", {}}, {"a, b", {"a", " b"}},
        {",a", {"", "a"}},
    };
    for (const Case& c : cases) {
        const modCollection::CollectionPtr list = csvToCollection(QString::fromLatin1(c.text));
        ASSERT_TRUE(list) << c.text;
        QStringList got;
        for (const QVariant& v : *list)
            got << v.toString();
        EXPECT_EQ(got, c.items) << c.text;
    }
}

TEST(MiscUtilities, NavigationLimits)
{
    struct Case {
        int32_t position;
        int32_t count;
        bool first;
        bool last;
    };
    const Case cases[] = {
        {5, 3, false, true}, {1, 1, true, true}, {0, 10, true, true}, {3, 0, true, true},
        {1, 10, true, false}, {4, 10, false, false}, {10, 10, false, true}, {-1, 5, true, true},
    };
    for (const Case& c : cases) {
        bool first = false;
        bool last = false;
        getNavigationLimits(c.position, c.count, first, last);
        EXPECT_EQ(first, c.first) << c.position << "/" << c.count;
        EXPECT_EQ(last, c.last) << c.position << "/" << c.count;
    }
}

TEST(MiscUtilities, ScrollValueToShowAControl)
{
    struct Case {
        float top;
        float height;
        float panelTop;
        int16_t current;
        int16_t minimum;
        int16_t maximum;
        int32_t expected;
    };
    const Case cases[] = {
        {900, 300, 0, 0, 0, 500, 250},    // below the view: bottom 50 above its edge
        {100, 300, -400, 0, 0, 500, 50},  // above the view: top 50 below its edge
        {600, 300, -400, 123, 0, 500, 123}, // in view: unchanged
        {1900, 300, 0, 0, 0, 500, 500},   // limited to the maximum
        {20, 300, -400, 0, 10, 500, 10},  // and to the minimum
        {900.5f, 300, 0, 0, 0, 500, 250}, // 250.5 goes to the even 250
        {901.5f, 300, 0, 0, 0, 500, 252},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getScrollValueToShow(c.top, c.height, c.panelTop, 1000, 50, c.current, c.minimum, c.maximum),
                  c.expected)
            << c.top << " " << c.panelTop;
}

TEST(MiscUtilities, DrawPatternList)
{
    const int32_t listIndexOf[] = {1, 2, 3, 4, 5, 0, 1};
    for (int32_t pattern = 0; pattern <= 6; ++pattern)
        EXPECT_EQ(getDrawPatternListIndex(pattern), listIndexOf[pattern]) << pattern;
    // Every list entry comes back as the pattern it shows; inside solid
    // shows as "Solid" and comes back as solid.
    for (int32_t pattern = 0; pattern <= 5; ++pattern)
        EXPECT_EQ(getDrawPatternFromListIndex(getDrawPatternListIndex(pattern)), pattern);
    EXPECT_EQ(getDrawPatternFromListIndex(getDrawPatternListIndex(6)), 0);
    EXPECT_EQ(getDrawPatternFromListIndex(-1), 0);
    EXPECT_EQ(getDrawPatternFromListIndex(6), 0);
}

TEST(MiscUtilities, RectanglesAndHandles)
{
    struct Box {
        int32_t x, y, w, h;
        int32_t getXMin() const { return x; }
        int32_t getYMin() const { return y; }
        int32_t getXMax() const { return x + w - 1; }
        int32_t getYMax() const { return y + h - 1; }
    };
    const Box box{10, 20, 1, 5};
    const Rect r = getBoundingBoxRect(&box);
    EXPECT_EQ(r, (Rect{10, 20, 10, 24}));
    EXPECT_EQ(getRectWidth(r), 1);
    EXPECT_EQ(getRectHeight(r), 5);
    EXPECT_EQ(getBoundingBoxRect<Box>(nullptr), Rect{});
    EXPECT_TRUE(isValidHandle(-1));
    EXPECT_FALSE(isValidHandle(0));
}

TEST(MiscUtilities, VariantToTextUsesTheUsersLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(variantToText(2.5), QStringLiteral("2,5"));
    EXPECT_EQ(variantToText(-1e20), QStringLiteral("-1E+20"));
    EXPECT_EQ(variantToText(42), QStringLiteral("42"));
    EXPECT_EQ(variantToText(QStringLiteral("a.b")), QStringLiteral("a.b"));
    EXPECT_EQ(variantToText(QVariant::fromValue(rt::OleDate::fromDate(QDate(2024, 3, 9)))), QStringLiteral("09.03.24"));
    EXPECT_EQ(variantToText(QVariant::fromValue(rt::OleDate(0.75))), QStringLiteral("18:00:00"));
    EXPECT_EQ(variantToText(QVariant::fromValue(rt::OleDate::fromDateTime(QDateTime(QDate(2024, 3, 9), QTime(6, 30))))),
              QStringLiteral("09.03.24 06:30:00"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(variantToText(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(variantToText(true), QStringLiteral("True"));
    QLocale::setDefault(saved);

    rt::clearError();
    EXPECT_TRUE(variantToText(rt::Null()).isEmpty());
    EXPECT_TRUE(variantToText(QVariant()).isEmpty());
    EXPECT_TRUE(variantToText(QVariant::fromValue(std::make_shared<int>(3))).isEmpty());
    EXPECT_FALSE(rt::hasError());
}

TEST(MiscUtilities, ComputerName)
{
    const QString name = getComputerName();
    EXPECT_LE(name.size(), 255);
    EXPECT_FALSE(name.contains(QChar(0)));
}
