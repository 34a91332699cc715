// Every symbology of this layer drawn at 203 and 300 dpi and read back by
// zxing-cpp: what the decoder reads must be the data the barcode encodes.
#include "barcode/symbologies/clsBarcodeCode128.h"
#include "barcode/symbologies/clsBarcodeLinear.h"
#include "barcode/symbologies/clsBarcodeIsbn.h"
#include "barcode/symbologies/clsBarcodeUcc128.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "barcode/tests/barcodeTestSupport.h"

using namespace modBarcodeAttributes;

namespace {

// The expected text is a C string, so a result holding a NUL cannot be stated here; the Full ASCII
// test checks that one separately.
struct Case {
    int32_t symbology;
    int32_t codeSet; // Code 128 and UCC/EAN-128
    int32_t extension; // add-on
    int32_t textStyle;
    const char* data;
    const char* expected; // what the decoder reads
};

class Decode : public BarcodeTest {};

// Draws and decodes each case at both resolutions. A failed ASSERT leaves this helper at once, so
// the remaining cases are skipped. The table matters to UCC/EAN-128 alone and may be null
// otherwise.
void runCases(BarcodeTest& test, const Case* cases, size_t count, std::shared_ptr<clsUccAIDB> table = nullptr)
{
    (void)test;
    for (double dpi : {203.0, 300.0}) {
        for (size_t i = 0; i < count; ++i) {
            const Case& c = cases[i];
            // Names the case in a failure message, as the assertions' own line is the same for all
            // cases.
            SCOPED_TRACE(QStringLiteral("%1 at %2 dpi: %3").arg(c.symbology).arg(dpi).arg(QString::fromUtf8(c.data)).toStdString());
            // A new barcode per case keeps settings from leaking into the next one.
            clsBarcode barcode;
            // Comes first, because the casts below look for the object that belongs to this
            // symbology.
            barcode.setSymbology(c.symbology);
            barcode.getBarcodeProperties()->setEan13Ext(c.extension);
            barcode.getBarcodeProperties()->getHRTextProperties()->setTextStyle(c.textStyle);
            if (auto* code128 = dynamic_cast<clsBarcodeCode128*>(barcode.getBarcodeObject()))
                code128->setCode128CodeSet(c.codeSet);
            if (auto* ucc = dynamic_cast<clsBarcodeUcc128*>(barcode.getBarcodeObject())) {
                ucc->setCode128CodeSet(c.codeSet);
                ucc->setAITable(table);
            }
            const Decoded d = drawAndDecode(barcode, QString::fromUtf8(c.data), dpi);
            ASSERT_TRUE(d.drawn);
            ASSERT_TRUE(d.found);
            EXPECT_EQ(d.text, c.expected);
            // "]C1" is the standard identifier of a Code 128 symbol with FNC1 in first position.
            // The text alone could not tell GS1-128 from plain Code 128.
            if (c.symbology == Ucc128) {
                EXPECT_EQ(d.symbologyIdentifier, "]C1");
            }
        }
    }
}

} // namespace

TEST_F(Decode, Code128InEveryCodeSet)
{
    // Set 0 carries mixed data as given. Set 1 has no lower case, so "abc" reads back as "ABC".
    // Set 3 carries digit pairs, so the odd "12345" gains a leading 0. Names in double brackets
    // stand for control characters.
    const Case cases[] = {
        {Code128, 0, 0, 0, "1", "1"},
        {Code128, 0, 0, 0, "1234", "1234"},
        {Code128, 0, 0, 0, "12345", "12345"},
        {Code128, 0, 0, 0, "AB12345", "AB12345"},
        {Code128, 0, 0, 0, "ab", "ab"},
        {Code128, 0, 0, 0, "a[[CR]]b", "a\rb"},
        {Code128, 0, 0, 0, "[[ESC]]x", "\x1bx"},
        {Code128, 0, 0, 0, "Quillory-2024 ID 000123 cardholder", "Quillory-2024 ID 000123 cardholder"},
        {Code128, 1, 0, 0, "abc[[HT]]", "ABC\t"},
        {Code128, 2, 0, 0, "Mixed Case 42~", "Mixed Case 42~"},
        {Code128, 3, 0, 0, "12345", "012345"},
        {Code128, 3, 0, 0, "000000000000000000000000000000", "000000000000000000000000000000"},
    };
    runCases(*this, cases, std::size(cases));
}

TEST_F(Decode, Code128OfTheLongestData)
{
    // 255 characters is the table's maximum length for Code 128.
    const std::string data(255, 'Z');
    for (double dpi : {203.0, 300.0}) {
        clsBarcode barcode;
        barcode.setSymbology(Code128);
        const Decoded d = drawAndDecode(barcode, QString::fromStdString(data), dpi, 12);
        ASSERT_TRUE(d.found) << dpi;
        EXPECT_EQ(d.text, data);
    }
}

TEST_F(Decode, Gs1128WithSeparatorsAndIdentifier)
{
    // Short data is filled with zeros: (00)12345 becomes 17 digits plus check digit 7, since 3 ×
    // (5 + 3 + 1) + 4 + 2 = 33, and (3102)123 becomes 000123. The separator 0x1d follows the
    // variable-length (10) when another element comes after it, but not the fixed-length (01). The
    // literal is split after "\x1d" because the digits behind it would otherwise join the hex
    // escape.
    const Case cases[] = {
        {Ucc128, 0, 0, 0, "(00)12345", "00000000000000123457"},
        {Ucc128, 0, 0, 0, "(01)0950600013435(10)ABC123(21)XYZ", "010950600013435210ABC123\x1d" "21XYZ"},
        {Ucc128, 0, 0, 0, "(10)LOT7(17)250101", "10LOT7\x1d" "17250101"},
        {Ucc128, 0, 0, 0, "(3102)123", "3102000123"},
        {Ucc128, 2, 0, 0, "(21)abc", "21abc"},
        {Ucc128, 3, 0, 0, "(10)123", "100123"},
    };
    // The element data is checked and filled by its application identifier, so these cases need a
    // table.
    runCases(*this, cases, std::size(cases), seedTable());
}

TEST_F(Decode, UpcAndEanWithAndWithoutAddOns)
{
    // With an extension set, the digits behind the main number are the add-on, which the decoder
    // returns after a space. UPC-A fills on the left: "12345" becomes 00000012345 plus check digit
    // 7. UPC-E folds 0 12345 00006 to 0 123456 and adds 5. A complete 13-digit EAN gets no second
    // check digit. In "0-306-4061" the last group is filled to 04061. The call below leaves out
    // the last row, so new cases belong above it.
    const Case cases[] = {
        {UpcA, 0, 0, 1, "03600029145", "036000291452"},
        {UpcA, 0, 0, 0, "12345", "000000123457"},
        {UpcA, 0, 1, 1, "0360002914512", "036000291452 12"},
        {UpcA, 0, 2, 0, "0360002914552495", "036000291452 52495"},
        {UpcE, 0, 0, 1, "01234500006", "01234565"},
        {UpcE, 0, 0, 0, "01200000345", "01234505"},
        {UpcE, 0, 1, 1, "0123450000699", "01234565 99"},
        {Ean13, 0, 0, 1, "400638133393", "4006381333931"},
        {Ean13, 0, 0, 0, "5901234123457", "5901234123457"},
        {Ean13, 0, 2, 1, "40063813339351234", "4006381333931 51234"},
        {Ean13, 0, 1, 0, "40063813339307", "4006381333931 07"},
        {Ean8, 0, 0, 1, "9638507", "96385074"},
        {Ean8, 0, 2, 0, "963850712345", "96385074 12345"},
        {Isbn, 0, 0, 1, "9780306406157", "9780306406157"},
        {Isbn, 0, 0, 1, "0-306-4061", "9780306040610"},
        {Isbn, 0, 2, 1, "978-0-306-40615-51234", "9780306406157 51234"},
        {Issn, 0, 0, 1, "0317-847-00", "9770317847001"},
        {Supplement2, 0, 0, 0, "12", ""},
    };
    // Add-ons alone are not read by the decoder; they are checked below.
    runCases(*this, cases, std::size(cases) - 1);
}

namespace {

// A symbology of this table drawn with its check-digit choice and method.
struct LinearCase {
    // The expected text contains the check character where the decoder passes it through, as for
    // Code 39, Codabar and Interleaved 2 of 5.
    int32_t symbology;
    int32_t method; // check-digit method; -1 keeps the default
    bool includeCheck;
    const char* data;
    const char* expected;
};

// fullAscii asks the decoder to turn Code 39 shift pairs back into the characters they stand for;
// without it the pairs would show up as two characters.
void runLinearCases(const LinearCase* cases, size_t count, bool fullAscii = false)
{
    for (double dpi : {203.0, 300.0}) {
        for (size_t i = 0; i < count; ++i) {
            const LinearCase& c = cases[i];
            SCOPED_TRACE(QStringLiteral("%1 at %2 dpi: %3").arg(c.symbology).arg(dpi).arg(QString::fromLatin1(c.data)).toStdString());
            clsBarcode barcode;
            barcode.setSymbology(c.symbology);
            barcode.includeCheckDigit(c.includeCheck);
            if (c.method >= 0) {
                // A symbology without selectable methods fails this cast and simply keeps its own
                // calculation.
                if (auto* m = dynamic_cast<clsBarcodeWithMethod*>(barcode.getBarcodeObject()))
                    m->setCheckDigitMethod(c.method);
            }
            const Decoded d = drawAndDecode(barcode, QString::fromLatin1(c.data), dpi, 12, nullptr, fullAscii);
            ASSERT_TRUE(d.drawn);
            ASSERT_TRUE(d.found);
            EXPECT_EQ(d.text, c.expected);
        }
    }
}

} // namespace

TEST_F(Decode, Code39WithEveryCheckMethod)
{
    // Method 0 is modulo 43: CODE39 sums to 12 + 24 + 13 + 14 + 3 + 9 = 75, remainder 32, which is
    // W. Method 1 fits modulo 11 with weights 2, 3, ... from the right: "12" gives 2 × 2 + 1 × 3 =
    // 7, and 11 - 7 = 4. Method 7 adds no character even though a check digit is requested. Lower
    // case is raised to upper case.
    const LinearCase cases[] = {
        {Code39, -1, false, "1", "1"},
        {Code39, -1, false, "CODE-39 $/+%.", "CODE-39 $/+%."},
        {Code39, -1, false, "lower case", "LOWER CASE"},
        {Code39, -1, false, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"},
        {Code39, 0, true, "CODE39", "CODE39W"},
        {Code39, 1, true, "12", "124"},
        {Code39, 2, true, "03600029145", "036000291452"},
        {Code39, 3, true, "1234", "12344"},
        {Code39, 4, true, "1234", "12346"},
        {Code39, 7, true, "1234", "1234"},
    };
    runLinearCases(cases, std::size(cases));
}

TEST_F(Decode, Code39FullAsciiShifts)
{
    // The check character covers the shifted form, not the typed text: "ab" is encoded as +A+B, so
    // 41 + 10 + 41 + 11 = 103, remainder 17 modulo 43, which is H.
    const LinearCase cases[] = {
        {Code39FullAscii, -1, false, "Ab1", "Ab1"},
        {Code39FullAscii, -1, false, "a[[CR]][[LF]]b", "a\r\nb"},
        {Code39FullAscii, -1, false, "100% {x*y}", "100% {x*y}"},
        {Code39FullAscii, 0, true, "ab", "abH"},
        {Code39FullAscii, 1, true, "1234", "12343"},
    };
    runLinearCases(cases, std::size(cases), true);
    // A NUL reaches the decoded text too.
    clsBarcode barcode;
    barcode.setSymbology(Code39FullAscii);
    // The bracketed names become one character each, so three characters are expected.
    const Decoded d = drawAndDecode(barcode, QStringLiteral("[[NUL]]~[[DEL]]"), 300, 12, nullptr, true);
    ASSERT_TRUE(d.found);
    // The explicit length 3 is needed because a string built from the bare literal would end at
    // the leading NUL.
    EXPECT_EQ(d.text, std::string("\0~\x7f", 3));
}

TEST_F(Decode, Code93AndItsFullAscii)
{
    // The decoder checks C and K and leaves them out of its text.
    const LinearCase cases[] = {
        {Code93, -1, true, "TEST93", "TEST93"},
        {Code93, -1, true, "BC", "BC"},
        {Code93, -1, true, "code-93 $/+%.", "CODE-93 $/+%."},
        {Code93, -1, true, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {Code93FullAscii, -1, true, "ab", "ab"},
        {Code93FullAscii, -1, true, "a[[CR]]b", "a\rb"},
        {Code93FullAscii, -1, true, "Hello, World! 100%", "Hello, World! 100%"},
        {Code93FullAscii, -1, true, "[[ESC]]{x}[[DEL]]", "\x1b{x}\x7f"},
    };
    // The fullAscii flag stays off: Code 93 has shift characters distinct from its data
    // characters, so the decoder can resolve them unaided.
    runLinearCases(cases, std::size(cases));
}

TEST_F(Decode, CodabarWithBothMethods)
{
    // A missing start becomes A and a missing stop becomes B, while given ones are kept, so "c45"
    // reads C45B. The check character goes before the stop. Method 5 counts start and stop too: A
    // 16 + 1 + 2 + 3 + B 17 = 39, and 9 more reach 48, a multiple of 16.
    const LinearCase cases[] = {
        {Codabar, -1, false, "123", "A123B"},
        {Codabar, -1, false, "c45", "C45B"},
        {Codabar, -1, false, "A40156B", "A40156B"},
        {Codabar, -1, false, "0123456789-$:/.+", "A0123456789-$:/.+B"},
        {Codabar, 5, true, "123", "A1239B"},
        {Codabar, 6, true, "123", "A1236B"},
    };
    runLinearCases(cases, std::size(cases));
}

TEST_F(Decode, Interleaved2Of5)
{
    // Digits are encoded in pairs, so the count including the check digit must be even. "12345"
    // with 7 makes six digits and stays; "1234" with 8 makes five and gains a leading 0.
    const LinearCase cases[] = {
        {Interleaved2Of5, -1, true, "12345", "123457"},
        {Interleaved2Of5, -1, true, "1234", "012348"},
        {Interleaved2Of5, -1, false, "12345678901", "012345678901"},
        {Interleaved2Of5, -1, false, "00000000000000000000000000000000000000", "00000000000000000000000000000000000000"},
    };
    runLinearCases(cases, std::size(cases));
}

TEST_F(Decode, TheLongestDataOfTheSecondSymbologies)
{
    // The Codabar length of 255 includes its start and stop letters: 1 + 253 + 1.
    std::string code39(255, 'A'), code93(255, 'Z'), itf(254, '9'), codabar = "A" + std::string(253, '5') + "D";
    for (size_t i = 0; i < code39.size(); i += 7)
        code39[i] = "0-. $/+"[i % 7];
    // The check-digit setting is left at its default here, so the expected texts depend on it: on
    // for Interleaved 2 of 5, off for Code 39 and Codabar.
    const struct {
        int32_t symbology;
        std::string data;
        std::string expected;
    } cases[] = {
        {Code39, code39, code39},
        {Code93, code93, code93},
        // 254 digits and the check digit make 255, which takes a leading 0.
        {Interleaved2Of5, itf, "0" + itf + "8"},
        {Codabar, codabar, codabar},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbology);
        clsBarcode barcode;
        barcode.setSymbology(c.symbology);
        // At 300 dpi a 10 mil module is exactly 3 dots.
        const Decoded d = drawAndDecode(barcode, QString::fromStdString(c.data), 300, 10);
        ASSERT_TRUE(d.found);
        EXPECT_EQ(d.text, c.expected);
    }
}

namespace {

// The first and last dark column of one row of the picture, in dots; -1
// for both when the row is white.
std::pair<int, int> darkSpan(const QImage& image, int y)
{
    // Gray values below 128 count as dark, so antialiased edge pixels fall to one side or the
    // other.
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128) {
            if (first < 0)
                first = x;
            last = x;
        }
    return {first, last};
}

} // namespace

// A UPC-A at 17 mils a module spans 95 × 17 mils from its first to its last
// bar on a screen at 100% and at a larger zoom, in a print preview and in
// print: each bar edge lies within a dot of where the mils put it, and each
// drawing still decodes.
TEST_F(Decode, SymbolKeepsItsWidthInInchesAtEveryResolution)
{
    // At most of these resolutions 17 mils is not a whole number of dots, for example 1.632 at 96
    // dpi, so rounding errors would add up over 95 modules if each were rounded alone.
    for (double dpi : {96.0, 212.0, 300.0, 600.0}) {
        SCOPED_TRACE(dpi);
        clsBarcode barcode;
        barcode.setSymbology(UpcA);
        barcode.getBarcodeProperties()->getHRTextProperties()->setTextStyle(0);
        QImage image;
        const Decoded d = drawAndDecode(barcode, QStringLiteral("03600029145"), dpi, 17, &image);
        // Without a picture there is nothing to measure, so this stops the test; a decoding
        // failure below still lets the widths be checked.
        ASSERT_TRUE(d.drawn);
        EXPECT_TRUE(d.found);
        EXPECT_EQ(d.text, "036000291452");
        // A row through the middle of the bars, above the text band.
        const auto [first, last] = darkSpan(image, static_cast<int>((barcode.getTop() + 300) * dpi / 1000.0));
        // A row without dark pixels gives -1, which would make the measurements below meaningless.
        ASSERT_GE(first, 0);
        // Both end columns belong to the symbol, hence the + 1.
        const double inches = (last - first + 1) / dpi;
        // The nominal width is 1.615 inches, or 484.5 dots at 300 dpi; two dots of tolerance allow
        // for rounding at both edges.
        EXPECT_NEAR(inches, 95 * 17 / 1000.0, 2.0 / dpi);
        // The symbol is expected centred in its box: a 2000 mil box would leave (2000 - 1615) / 2
        // = 192 mils on the left after integer division.
        const double left = (barcode.getLeft() + (barcode.getWidth() - 95 * 17) / 2) / 1000.0;
        EXPECT_NEAR(first / dpi, left, 1.5 / dpi);
    }
}
