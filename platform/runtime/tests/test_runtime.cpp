/*
 * Checks the runtime's values, current error, dates, code page 1252 and collection against tables
 * of inputs and expected results. The current error is state shared by the tests: a failing call
 * leaves its number behind, so tests that examine it clear it before each group of calls. Flags
 * passed as ok usually start at the opposite of the expected answer, which shows that the call
 * really wrote them. The code page tests compare the block-wise routines with the one-character
 * functions, at block borders and in place.
 */
#include "platform/runtime/clsCollection.h"
#include "platform/runtime/rtCodePage.h"
#include "platform/runtime/rtDate.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"

#include <cstring>
#include <limits>
#include <gtest/gtest.h>

TEST(RuntimeVariant, EmptyAndNullAreDistinct)
{
    EXPECT_TRUE(rt::isEmpty(rt::Empty()));
    EXPECT_FALSE(rt::isNull(rt::Empty()));
    EXPECT_TRUE(rt::isNull(rt::Null()));
    EXPECT_FALSE(rt::isEmpty(rt::Null()));
    // A QVariant holding a null QString is a valid variant, so it is blank through its missing
    // characters and not by being Empty. The number 0 is a value and not blank.
    EXPECT_TRUE(rt::isBlank(QVariant(QString())));
    EXPECT_FALSE(rt::isBlank(QVariant(0)));
}

TEST(RuntimeVariant, RoundsHalfToEven)
{
    struct Case { double in, out; };
    // The ties show both directions: 2.5 goes down and 3.5 up, each to the even neighbour. The
    // values just beside 2.5 show that only an exact tie follows that rule.
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(rt::roundHalfEven(c.in), c.out) << c.in;
}

TEST(RuntimeVariant, TextToNumberUsesPointWhateverTheLocale)
{
    struct Case { const char* text; bool ok; double value; };
    const Case cases[] = {
        {"12.5", true, 12.5}, {"  -3 ", true, -3}, {"+.5", true, 0.5}, {"1E3", true, 1000},
        {"&HFF", true, 255}, {"&HFFFF", true, -1}, {"&O17", true, 15},
        {"12,5", false, 0}, {"", false, 0}, {"abc", false, 0},
    };
    // German writes a comma as decimal separator, so a reading that followed the default locale
    // would accept "12,5" and misread "12.5".
    QLocale::setDefault(QLocale(QLocale::German));
    for (const Case& c : cases) {
        bool ok = false;
        const double v = rt::textToDouble(QString::fromLatin1(c.text), &ok);
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
    // The default locale belongs to the whole process, so later tests would inherit German without
    // this.
    QLocale::setDefault(QLocale::c());
}

TEST(RuntimeVariant, ValTakesTheLeadingNumber)
{
    struct Case { const char* text; double value; };
    // The last text holds an Arabic-Indic digit three, which QChar counts as a digit but val does
    // not, so the number ends at 4. It needs fromUtf8 below to arrive as one character.
    const Case cases[] = {{"12abc", 12}, {" 1 2 3", 123}, {"3.5e2x", 350}, {"x12", 0}, {"&H1F!", 31}, {"-.25", -0.25}, {"", 0}, {"1\r2", 1}, {"1\n2", 12}, {"4\u0663", 4}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(rt::val(QString::fromUtf8(c.text)), c.value) << c.text;
    // Whole numbers of every length give the very double the text names,
    // the sign of a negative zero included.
    for (const char* text : {"0", "-0", "+7", "-2147483648", "999999999999999", "-123456789012345",
                             "9007199254740993", "12345678901234567890123", "5e", "6d", "1.", "00042x"}) {
        // Texts of up to 15 digits are summed by val itself; 9007199254740993, which is 2^53 + 1
        // and has no exact double, and the 23-digit text go through the locale's reading.
        const double v = rt::val(QString::fromLatin1(text));
        QString number = QString::fromLatin1(text);
        // Cuts the tail that val ignores, so "5e", "1." and "00042x" can be read whole by the
        // locale as the reference.
        while (!number.isEmpty() && !number.back().isDigit())
            number.chop(1);
        const double expected = QLocale::c().toDouble(number);
        // The bytes are compared because == holds 0 and -0 to be equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&v, &expected, sizeof v), 0) << text << " " << v << " " << expected;
    }
}

TEST(RuntimeVariant, NumberToText)
{
    struct Case { double v; const char* text; };
    // 0.1 + 0.2 is slightly more than 0.3 as a double and shows the rounding to 15 digits; 1e16
    // needs 17 digits and so takes the exponent form.
    const Case cases[] = {{3, "3"}, {-0.5, "-0.5"}, {0.1 + 0.2, "0.3"}, {1e16, "1E+16"}, {123456.789, "123456.789"}};
    for (const Case& c : cases)
        EXPECT_EQ(rt::numberToText(c.v), QString::fromLatin1(c.text));
}

TEST(RuntimeVariant, WholeNumbersFromNumbersRoundHalfEvenAndOverflowAsFromTheirVariants)
{
    struct Case { double v; int32_t whole; bool ok; };
    const double inf = std::numeric_limits<double>::infinity();
    // At the edges the tie rule decides: 2147483647.5 goes to the even 2147483648 and overflows,
    // while -2147483648.5 goes to the even -2147483648 and still fits. That lowest value is
    // written as a subtraction because 2147483648 is no int literal.
    const Case cases[] = {{2.5, 2, true},           {3.5, 4, true},           {-2.5, -2, true},
                          {-0.5, 0, true},          {7.49, 7, true},          {2147483647.4, 2147483647, true},
                          {2147483647.5, 0, false}, {-2147483648.5, -2147483647 - 1, true},
                          {-2147483649.0, 0, false}, {inf, 0, false},          {-inf, 0, false},
                          {std::numeric_limits<double>::quiet_NaN(), 0, false}};
    for (const Case& c : cases) {
        // Both overloads must agree on result, flag and error, since the variant one hands its
        // double to the other.
        for (const bool asVariant : {false, true}) {
            // Without this the overflow of an earlier case would still be the current error when a
            // fitting number expects 0.
            rt::clearError();
            bool ok = !c.ok;
            EXPECT_EQ(asVariant ? rt::cLng(QVariant(c.v), &ok) : rt::cLng(c.v, &ok), c.whole) << c.v << asVariant;
            EXPECT_EQ(ok, c.ok) << c.v << asVariant;
            EXPECT_EQ(rt::errNumber(), c.ok ? 0 : rt::errOverflow) << c.v << asVariant;
        }
    }
    rt::clearError();
}

TEST(RuntimeVariant, ConversionsSetTheCurrentError)
{
    rt::clearError();
    bool ok = true;
    // The text is read as 2.5 first and then rounded to the even 2, with no error.
    EXPECT_EQ(rt::cLng(QVariant(QStringLiteral("2.5")), &ok), 2);
    EXPECT_TRUE(ok);
    // 3e10 reads well as a double and fails only at the 32-bit range, hence overflow and not type
    // mismatch.
    EXPECT_EQ(rt::cLng(QVariant(3e10), &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(rt::errNumber(), rt::errOverflow);
    rt::clearError();
    rt::cDbl(QVariant(QStringLiteral("x")), &ok);
    EXPECT_EQ(rt::errNumber(), rt::errTypeMismatch);
    rt::clearError();
    rt::cStr(rt::Null(), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(rt::errNumber(), rt::errInvalidNull);
    rt::clearError();
    EXPECT_EQ(rt::cStr(QVariant(true)), QStringLiteral("True"));
    EXPECT_EQ(rt::cStr(rt::Empty()), QString());
    EXPECT_TRUE(rt::cBool(QVariant(QStringLiteral("-1"))));
    // The successful conversions since the last clearError must not have set an error.
    EXPECT_FALSE(rt::hasError());
}

TEST(RuntimeError, RaiseTakesTheStandardDescription)
{
    rt::raise(53);
    EXPECT_EQ(rt::errNumber(), 53);
    EXPECT_EQ(rt::errDescription(), QStringLiteral("File not found"));
    // A text given by the caller takes the place of the standard description.
    rt::raise(1234, QStringLiteral("own text"));
    EXPECT_EQ(rt::errDescription(), QStringLiteral("own text"));
    rt::clearError();
    EXPECT_FALSE(rt::hasError());
    EXPECT_TRUE(rt::errDescription().isEmpty());
}

TEST(RuntimeDate, FixedTextFormRoundTrips)
{
    struct Case { const char* text; double serial; };
    // Serials count days from 12/30/1899, with the time as a fraction: noon on 01/01/1900 is two
    // days and a half, 2.5.
    const Case cases[] = {
        {"12/30/1899 00:00:00", 0.0},
        {"01/01/1900 12:00:00", 2.5},
        {"02/29/2000 06:00:00", 36585.25},
    };
    for (const Case& c : cases) {
        bool ok = false;
        const rt::OleDate d = rt::OleDate::fromText(QString::fromLatin1(c.text), &ok);
        EXPECT_TRUE(ok) << c.text;
        EXPECT_DOUBLE_EQ(d.serial(), c.serial) << c.text;
        EXPECT_EQ(d.toText(), QString::fromLatin1(c.text));
    }
    bool ok = true;
    rt::OleDate::fromText(QStringLiteral("13/45/2000"), &ok);
    EXPECT_FALSE(ok);
    // cStr writes a date held in a variant in the same fixed form as toText.
    EXPECT_EQ(rt::cStr(QVariant::fromValue(rt::OleDate(2.5))), QStringLiteral("01/01/1900 12:00:00"));
}

TEST(RuntimeDate, TextIsADateATimeOrBothWithinSpaces)
{
    // The month comes first: 1/2/2000 is the second of January, one day after serial 36526.
    constexpr double kDay = 36527; // 01/02/2000
    struct Case {
        const char* text;
        bool ok;
        double serial;
    };
    // A time alone falls on day 0, so "12:30" is 0.5 plus 30 of the day's 1440 minutes. Refused
    // are two-digit years, minutes or seconds of one digit, hour 24, days the month does not have
    // and anything left over after the date or time.
    const Case cases[] = {
        {"1/2/2000", true, kDay},
        {"  01/02/2000\t", true, kDay},
        {"1/2/2000 6:00", true, kDay + 0.25},
        {"1/2/2000 18:00:00", true, kDay + 0.75},
        {"12:30", true, 0.5 + 30.0 / 1440},
        {" 6:00:36 ", true, 0.25 + 36.0 / 86400},
        {"", false, 0},
        {"   ", false, 0},
        {"1/2/20", false, 0},
        {"123/4/2000", false, 0},
        {"1/2/2000 x", false, 0},
        {"x 1/2/2000", false, 0},
        {"12:3", false, 0},
        {"12:30:", false, 0},
        {"12:30:5", false, 0},
        {"24:00", false, 0},
        {"1/2/2000 6:00 PM", false, 0},
        {"2/30/2000", false, 0},
    };
    for (const Case& c : cases) {
        bool ok = !c.ok;
        const rt::OleDate d = rt::OleDate::fromText(QString::fromLatin1(c.text), &ok);
        EXPECT_EQ(ok, c.ok) << c.text;
        // Compared with a tolerance, as fractions such as 36/86400 have no exact double.
        EXPECT_NEAR(d.serial(), c.serial, 1e-9) << c.text;
    }
    // Digits of other scripts are no digits of the form.
    bool ok = true;
    // These are Arabic-Indic digits, which a test by QChar's isDigit would let through.
    rt::OleDate::fromText(QStringLiteral(u"\u0661/\u0662/\u0662\u0660\u0660\u0660"), &ok);
    EXPECT_FALSE(ok);
}

TEST(RuntimeDate, BeforeTheEpochTheFractionCountsAway)
{
    const rt::OleDate d = rt::OleDate::fromDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    // The day is -1 and six hours are 0.25, taken away from it: -1 - 0.25 = -1.25. Plain elapsed
    // time would give -0.75, so converting back must undo the same rule.
    EXPECT_DOUBLE_EQ(d.serial(), -1.25);
    EXPECT_EQ(d.toDateTime(), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
}

TEST(RuntimeCodePage, EveryByteRoundTrips)
{
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    const QString text = rt::cp1252::decode(all);
    bool ok = false;
    EXPECT_EQ(rt::cp1252::encode(text, &ok), all);
    EXPECT_TRUE(ok);
    // Byte 0x80 is the euro sign. 0x81 and 0x9D have no character in the page and map to the
    // control code of the same value, which is what lets all 256 bytes survive the round trip.
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x81], QChar(0x0081));
    EXPECT_EQ(text[0x9D], QChar(0x009D));

    // Long inputs go sixteen bytes at a time: every byte value at every
    // place of a block and of the tail decodes as it does alone, also when
    // the bytes lie in the upper half of the characters' own storage (as
    // the container unpacks a document).
    for (const qsizetype n : {16, 47, 256 + 16 + 5}) {
        for (int value = 0; value < 256; ++value) {
            QByteArray bytes(n, '\0');
            for (qsizetype i = 0; i < n; ++i)
                bytes[i] = static_cast<char>((i * 97 + value) % 256);
            QString expected(n, Qt::Uninitialized);
            for (qsizetype i = 0; i < n; ++i)
                expected[i] = rt::cp1252::toUnicode(static_cast<unsigned char>(bytes[i]));
            ASSERT_EQ(rt::cp1252::decode(bytes), expected) << n << " " << value;
            QString inPlace(n, Qt::Uninitialized);
            // The string owns 2n bytes, so the n source bytes fill its upper half. Character i is
            // written to bytes 2i and 2i + 1, which do not pass its source at n + i, so decoding
            // forwards overwrites no byte still to be read.
            char* upper = reinterpret_cast<char*>(inPlace.data()) + n;
            std::memcpy(upper, bytes.constData(), static_cast<size_t>(n));
            rt::cp1252::decodeTo(upper, n, inPlace.data());
            ASSERT_EQ(inPlace, expected) << n << " " << value;
        }
    }
}

TEST(RuntimeCodePage, CharactersOutsideThePageAreFlagged)
{
    bool ok = true;
    // The foreign character becomes one "?", keeping the length, and only the flag tells it from a
    // real question mark.
    EXPECT_EQ(rt::cp1252::encode(QStringLiteral("a\u0915b"), &ok), QByteArray("a?b"));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(rt::cp1252::fits(QStringLiteral("\u0915")));
    // Both lie above 0xFF in Unicode and yet have a byte in the page, so a plain comparison with
    // 0xFF would not do.
    EXPECT_TRUE(rt::cp1252::fits(QStringLiteral("\u20AC\u0178")));

    // Long texts go sixteen characters at a time: a character outside the
    // page, or one of the page's high bytes, anywhere in a block or in the
    // tail is still found and mapped. Encoding in place, over the text's own
    // storage, gives the same bytes.
    for (const QChar odd : {QChar(0x0915), QChar(0x20AC), QChar(0xE9), QChar(0x80)}) {
        // With 41 characters there are two blocks, 0 to 15 and 16 to 31, and a tail of nine. The
        // places cover both ends of each block, the middle of the first and the last of the tail.
        for (int at : {0, 7, 8, 15, 16, 31, 40}) {
            QString text(41, QLatin1Char('x'));
            text[at] = odd;
            QByteArray expected(41, 'x');
            // The one-character mapping is the reference; a negative result means the page has no
            // byte for it.
            const int byte = rt::cp1252::fromUnicode(odd);
            expected[at] = byte < 0 ? '?' : static_cast<char>(byte);
            bool fine = false;
            EXPECT_EQ(rt::cp1252::encode(text, &fine), expected) << at;
            EXPECT_EQ(fine, byte >= 0) << at;
            EXPECT_EQ(rt::cp1252::fits(text), byte >= 0) << at;
            // A copy with its own storage, because encoding in place overwrites the characters and
            // text must stay whole. Byte i lands at or before character i, which begins at byte
            // 2i.
            QString own(text.constData(), text.size());
            char* bytes = reinterpret_cast<char*>(own.data());
            EXPECT_EQ(rt::cp1252::encodeTo(own.constData(), own.size(), bytes), byte >= 0);
            EXPECT_EQ(QByteArray(bytes, 41), expected) << at;
        }
    }
}

TEST(RuntimeCollection, CountsFromOneWithCaseInsensitiveKeys)
{
    rt::clearError();
    rt::clsCollection<QString> c;
    EXPECT_TRUE(c.add(QStringLiteral("b"), QStringLiteral("Key")));
    // The third argument is the place to insert before and the fourth the place to insert after,
    // with 0 for none. "a" goes before "b", then "c" after the second item, giving a, b, c.
    EXPECT_TRUE(c.add(QStringLiteral("a"), QString(), 1));
    EXPECT_TRUE(c.add(QStringLiteral("c"), QString(), 0, 2));
    EXPECT_EQ(c.count(), 3);
    EXPECT_EQ(c.item(1), QStringLiteral("a"));
    EXPECT_EQ(c.item(3), QStringLiteral("c"));
    EXPECT_EQ(c.item(QStringLiteral("KEY")), QStringLiteral("b"));
    // The key differs from "Key" only in case and so counts as a duplicate, which is refused.
    EXPECT_FALSE(c.add(QStringLiteral("d"), QStringLiteral("key")));
    rt::clearError();

    // Places start at 1, so 0 is out of range. A bad place and an unknown key both return an empty
    // value but raise different errors.
    EXPECT_EQ(c.item(0), QString());
    EXPECT_EQ(rt::errNumber(), rt::errSubscript);
    rt::clearError();
    EXPECT_EQ(c.item(QStringLiteral("nope")), QString());
    EXPECT_EQ(rt::errNumber(), rt::errInvalidCall);
    rt::clearError();

    EXPECT_TRUE(c.remove(QStringLiteral("key")));
    QStringList seen;
    for (const QString& s : c)
        seen << s;
    // After the removal by key, iteration gives the remaining items in their order, without a gap.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
}
