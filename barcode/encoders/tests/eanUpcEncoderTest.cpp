// EAN/UPC bar streams, UPC-E zero suppression, the add-ons and the ISBN and
// ISSN number preparation.
#include "barcode/encoders/modBarcodeEan13.h"
#include "barcode/encoders/modBarcodeEan8.h"
#include "barcode/encoders/modBarcodeISBN.h"
#include "barcode/encoders/modBarcodeSupplement.h"
#include "barcode/encoders/modBarcodeUpcA.h"
#include "barcode/encoders/modBarcodeUpcE.h"
#include "barcode/symbologies/clsHRTextProperties.h"
#include "barcode/tests/barcodeTestSupport.h"

class EanUpcEncoder : public BarcodeTest {};

TEST_F(EanUpcEncoder, Ean13AndUpcStreamsMarkGuardsOnlyInTheExtendedStyle)
{
    clsHRTextProperties extended, plain;
    plain.setTextStyle(0);
    // The extended style writes guard bars as 2 instead of 1. The 95 modules are 3 + 6*7 + 5 + 6*7
    // + 3, so the centre guard starts at 3 + 42 = 45. The leading 4 has no modules of its own; the
    // first seven after the guard, 0001101, are the second digit, 0.
    const QString e = modBarcodeEan13::getBarStream(QStringLiteral("4006381333931"), &extended);
    ASSERT_EQ(e.size(), 95);
    EXPECT_TRUE(e.startsWith(QStringLiteral("2020001101")));
    EXPECT_EQ(e.mid(45, 5), QStringLiteral("02020"));
    EXPECT_TRUE(e.endsWith(QStringLiteral("1100110202")));
    const QString p = modBarcodeEan13::getBarStream(QStringLiteral("4006381333931"), &plain);
    EXPECT_TRUE(p.startsWith(QStringLiteral("101")));
    EXPECT_EQ(p.mid(45, 5), QStringLiteral("01010"));
    // The leading digit is carried by the A and B choice of the six left digits, and 7 selects
    // ABABAB.
    EXPECT_EQ(modBarcodeEan13::getEncoding(QStringLiteral("7"), 3), QStringLiteral("ABABAB"));
    EXPECT_EQ(modBarcodeEan13::getEncoding(QStringLiteral("7"), 4), QString());
    // Eight digits of 7 modules with guards of 3, 5 and 3 make 67.
    EXPECT_EQ(modBarcodeEan8::getBarStream(QStringLiteral("96385074"), &plain).size(), 67);
    const QString u = modBarcodeUpcA::getBarStream(QStringLiteral("036000291452"), &extended);
    ASSERT_EQ(u.size(), 95);
    EXPECT_TRUE(u.startsWith(QStringLiteral("202")));
    EXPECT_EQ(modBarcodeUpcE::getBarStream(QStringLiteral("01234500006"), &extended).right(6), QStringLiteral("020202"));
}

TEST_F(EanUpcEncoder, UpcEZeroSuppression)
{
    // The split is number system, five manufacturer digits and five product digits. 12000 and
    // 00345 keep 12, 345 and a final 0; 12300 and 00045 keep 123, 45 and a final 3; 12340 and
    // 00005 keep 1234, 5 and a final 4; 12345 and 00006 keep 12345 and the 6 itself. 12000 with
    // 34567 fails because the product has more than three significant digits.
    struct Case {
        const char* data;
        const char* compressed;
    } cases[] = {
        {"01234500006", "0123456"}, {"01200000345", "0123450"}, {"01230000045", "0123453"},
        {"01234000005", "0123454"}, {"12300000005", "0123003"}, {"01200034567", ""},
        {"01234567890", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(modBarcodeUpcE::compressToUpcE(QString::fromLatin1(c.data)), QString::fromLatin1(c.compressed));
    }
    // The odd places add to 12 and the even ones to 9, so 3 * 12 + 9 = 45 and 5 is missing to 50.
    EXPECT_EQ(modBarcodeUpcE::computeCheckDigit(QStringLiteral("01234500006")), QStringLiteral("5"));
    EXPECT_EQ(modBarcodeUpcE::computeCheckDigit(QStringLiteral("01234567890")), QString());
    EXPECT_EQ(modBarcodeUpcA::computeCheckDigit(QStringLiteral("0360002914512")), QStringLiteral("2"))
        << "the add-on digits take no part in the check digit";
}

TEST_F(EanUpcEncoder, AddOns)
{
    // The number modulo 4 picks the digit sets, and 12 mod 4 = 0 gives two set A digits: 1011,
    // 0011001, the separator 01, then 0010011.
    EXPECT_EQ(modBarcodeSupplement2::getBarStream(QStringLiteral("12")), QStringLiteral("10110011001010010011"));
    const QString five = modBarcodeSupplement5::getBarStream(QStringLiteral("52495"));
    // Start 4, five digits of 7 and four separators of 2 make 47 modules, which leaves no room for
    // the check digit. It shows only in the choice of digit sets: 3 * (5 + 4 + 5) + 9 * (2 + 9) =
    // 141 gives 1, which puts the first digit, 5, in set B as 0111001.
    EXPECT_EQ(five.size(), 47);
    EXPECT_TRUE(five.startsWith(QStringLiteral("10110111001")));
    EXPECT_EQ(modBarcodeSupplement5::computeCheckDigit(QStringLiteral("52495")), QStringLiteral("1"));
}

TEST_F(EanUpcEncoder, IsbnAndIssnNumbers)
{
    // The formatted number carries no check digit. Hyphens in the input fix the groups, a short
    // last group is filled with zeros on its left (4061 to 04061), and groups too long are cut so
    // that the last one keeps at least one digit. An add-on of 2 appends a group of two digits,
    // zeros when none are given.
    struct Case {
        const char* data;
        bool isbn13;
        int32_t addOn;
        const char* formatted;
    } isbn[] = {
        {"9780306406157", true, 0, "978-0-30-640615"},
        {"9780306406157", false, 0, "0-30-640615"},
        {"0-306-4061", false, 0, "0-306-04061"},
        {"12-3456789", false, 0, "12-345678-0"},
        {"123-4567-890", false, 0, "123-4567-89"},
        {"979-10-90636-07", true, 0, "979-10-90636-07"},
        {"", true, 2, "000-0-00-000000-00"},
    };
    for (const auto& c : isbn) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(modBarcodeISBN::formatIsbn(QString::fromLatin1(c.data), QStringLiteral("-"), c.isbn13, c.addOn),
                  QString::fromLatin1(c.formatted));
    }
    // The ten-digit form gains the 978 prefix, while a short thirteen-digit form is only filled
    // with zeros on the left to 12 digits.
    EXPECT_EQ(modBarcodeISBN::refineIsbn(QStringLiteral("0-30-640615"), false, 0), QStringLiteral("978030640615"));
    EXPECT_EQ(modBarcodeISBN::refineIsbn(QStringLiteral("0306406152"), true, 0), QStringLiteral("000306406152"));
    // Weights run from 10 down to 2: the sum 130 leaves 9 modulo 11, and 11 - 9 = 2. For the next
    // number 199 leaves 1, and the resulting 10 is written as X.
    EXPECT_EQ(modBarcodeISBN::computeMod11CheckDigit(QStringLiteral("030640615")), QStringLiteral("2"));
    EXPECT_EQ(modBarcodeISBN::computeMod11CheckDigit(QStringLiteral("080442957")), QStringLiteral("X"));
    EXPECT_EQ(modBarcodeISBN::getReadableLine(QStringLiteral("978-0-30-640615"), true),
              QStringLiteral("ISBN 978-0-30-640615-7"));
    EXPECT_EQ(modBarcodeISBN::getReadableLine(QStringLiteral("0-30-640615"), false), QStringLiteral("ISBN 0-30-640615-2"));

    // Without hyphens the digits are padded on the left to nine and then grouped 4-3-2, so 0317847
    // becomes 000317847. In the 4-4 form the eighth digit is the check digit and is dropped, with
    // 00 filling the last group.
    struct IssnCase {
        const char* data;
        const char* formatted;
    } issn[] = {{"0317-847-00", "0317-847-00"}, {"0317847", "0003-178-47"}, {"0317-8471", "0317-847-00"}, {"", "0000-000-00"}};
    for (const auto& c : issn) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(modBarcodeIssn::formatIssn(QString::fromLatin1(c.data), QStringLiteral("-"), 0),
                  QString::fromLatin1(c.formatted));
    }
    // Weights 8 down to 2 give 120, which leaves 10 modulo 11, so the digit is 11 - 10 = 1.
    EXPECT_EQ(modBarcodeIssn::computeIssnCheckDigit(QStringLiteral("0317847")), QStringLiteral("1"));
    EXPECT_EQ(modBarcodeIssn::computeIssnCheckDigit(QStringLiteral("1234567")), QStringLiteral("9"));
    EXPECT_EQ(modBarcodeIssn::getReadableLine(QStringLiteral("0317-847-00")), QStringLiteral("ISSN 0317-8471"));
}

TEST_F(EanUpcEncoder, BarRatioUnitsAndPatterns)
{
    // The units are whole modules in lowest terms: 2.4 is 24 to 10, reduced to 12 to 5. The ratio
    // counts to one decimal, so 2.25 gives 11 to 5, which is 2.2.
    struct Case {
        double ratio;
        int32_t wide, narrow;
    } cases[] = {{3.0, 3, 1}, {2.0, 2, 1}, {2.5, 5, 2}, {2.4, 12, 5}, {2.25, 11, 5}, {2.7, 27, 10}};
    for (const auto& c : cases) {
        int32_t wide = 0, narrow = 0;
        modBarcode::getBarRatioUnits(c.ratio, wide, narrow);
        EXPECT_EQ(wide, c.wide) << c.ratio;
        EXPECT_EQ(narrow, c.narrow) << c.ratio;
    }
    // At 2.5 a narrow element is 2 modules and a wide one 5, giving 11, 00000 and 11.
    EXPECT_EQ(modBarcode::getBarStreamFromPattern(QStringLiteral("NWN"), 2.5, QStringLiteral("1")),
              QStringLiteral("110000011"));
    // Parts are counted from 1, and one past the end is empty.
    EXPECT_EQ(modBarcode::getDelimitedPart(QStringLiteral("978-0-12"), QStringLiteral("-"), 2), QStringLiteral("0"));
    EXPECT_EQ(modBarcode::getDelimitedPart(QStringLiteral("978-0-12"), QStringLiteral("-"), 4), QString());
    EXPECT_EQ(modBarcode::getCheckDigitText(-1), QString());
}
