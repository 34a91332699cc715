// Data Matrix ECC 200: the codewords of the encodation, the sizes chosen,
// the symbols decoded by zxing-cpp and compared with zint's module matrix.
#include "barcode/twod/modBarcode2dDataMatrix.h"
#include "barcode/twod/tests/twodTestSupport.h"

#include <gtest/gtest.h>

using namespace modBarcode2dDataMatrix;

namespace {

// The encoder takes its position by reference; the helper starts it at the first character and
// drops where it ends.
std::vector<int32_t> asciiOf(const QString& data)
{
    size_t p = 0;
    return encodeAscii(getCharacterCodes(data), p);
}

// A pair of digits becomes 130 plus its value, so 12 gives 142 and 34 gives 164; another ASCII
// character becomes its code plus 1, so the lone 5 gives 54. In "1A2" the digits are not
// neighbours and stay single. Codes from 128 up take 235 and then the code less 127: 233 gives
// 106. The FNC1 marker becomes the single codeword 232.
TEST(DataMatrixEncodation, AsciiDigitPairsUpperShiftAndFnc1)
{
    EXPECT_EQ(asciiOf(QStringLiteral("12345")), (std::vector<int32_t>{142, 164, 54}));
    EXPECT_EQ(asciiOf(QStringLiteral("A12")), (std::vector<int32_t>{66, 142}));
    EXPECT_EQ(asciiOf(QStringLiteral("1A2")), (std::vector<int32_t>{50, 66, 51}));
    EXPECT_EQ(asciiOf(QString(QChar(128)) + QChar(233) + QChar(255)),
              (std::vector<int32_t>{235, 1, 235, 106, 235, 128}));
    EXPECT_EQ(asciiOf(QStringLiteral("[[FNC1]]01")), (std::vector<int32_t>{232, 131}));
}

TEST(DataMatrixEncodation, ErrorCorrectionAndPadding)
{
    std::vector<int32_t> cw = asciiOf(QStringLiteral("123456"));
    SymbolSize size;
    // Six digits make three codewords, which fill the smallest symbol exactly. Padding therefore
    // adds nothing here, and the five values after 186 are error correction. Padding has to come
    // first, because the correction is computed over the filled capacity.
    ASSERT_TRUE(selectSymbolSize(3, size));
    padCodewords(cw, size.dataCapacity);
    appendErrorCorrection(cw, size);
    EXPECT_EQ(cw, (std::vector<int32_t>{142, 164, 186, 114, 25, 5, 88, 102}));
    std::vector<int32_t> a = asciiOf(QStringLiteral("A"));
    padCodewords(a, 5);
    EXPECT_EQ(a[1], 129); // the first pad is plain, the later ones randomised
    // For the third codeword, 149 x 3 = 447 leaves 194 after division by 253; 129 + 194 + 1 = 324
    // exceeds 254, so 254 is taken off and 70 remains.
    EXPECT_EQ(a[2], 129 + ((149 * 3) % 253) + 1 - 254);
}

// The smallest sufficient capacity wins, whether square or rectangle: 9 codewords go to 8 x 32,
// which holds 10, and 11 go to 16 x 16, which holds 12. The index does not follow capacity, as the
// rectangles are numbered after the squares, whose last is 23.
TEST(DataMatrixEncodation, SizeChoice)
{
    const struct {
        int32_t n, rows, columns, index;
    } cases[] = {{3, 10, 10, 0},  {4, 12, 12, 1},    {9, 8, 32, 25},   {11, 16, 16, 3},  {13, 12, 26, 26},
                 {31, 16, 36, 28}, {45, 16, 48, 29}, {50, 32, 32, 9}, {1558, 144, 144, 23}};
    for (const auto& c : cases) {
        SymbolSize s;
        ASSERT_TRUE(selectSymbolSize(c.n, s));
        EXPECT_EQ(s.rows, c.rows) << c.n;
        EXPECT_EQ(s.columns, c.columns) << c.n;
        EXPECT_EQ(s.sizeIndex, c.index) << c.n;
    }
    SymbolSize s;
    EXPECT_FALSE(selectSymbolSize(1559, s));
}

TEST(DataMatrixEncodation, RefusesEmptyAndTooLongData)
{
    std::vector<uint8_t> modules;
    SymbolSize size;
    QString message;
    EXPECT_FALSE(encode(QString(), 0, modules, size, message));
    EXPECT_EQ(message, encodingErrorMessage());
    // 3116 digits fill the 1558 codewords of the largest symbol to the last one; the next call has
    // one digit more.
    EXPECT_TRUE(encode(QString(3116, QLatin1Char('7')), 0, modules, size, message));
    EXPECT_EQ(size.rows, 144);
    EXPECT_FALSE(encode(QString(3117, QLatin1Char('7')), 0, modules, size, message));
    EXPECT_EQ(message, tooLongMessage());
    EXPECT_EQ(size.rows, 144); // unchanged by the refusal
}

// Every offered size, reached by digits, read back by zxing-cpp; the
// rectangles included.
TEST(DataMatrixSymbols, EverySizeDecodes)
{
    const int32_t capacities[] = {3,  5,  8,  10, 12,  16,  18,  22,  30,  32,  36,  44,   49,   62,
                                  86, 114, 144, 174, 204, 280, 368, 456, 576, 696, 816, 1050, 1304, 1558};
    for (int32_t capacity : capacities) {
        QString data;
        // Two digits per codeword fill the capacity exactly, so each symbol is reached without
        // padding. The step of 7 runs through the ten digits as 3, 0, 7, 4 and so on, which keeps
        // neighbouring pairs different.
        for (int32_t i = 0; i < capacity * 2; ++i)
            data += QChar(u'0' + (i * 7 + 3) % 10);
        std::vector<uint8_t> modules;
        SymbolSize size;
        QString message;
        ASSERT_TRUE(encode(data, 0, modules, size, message)) << capacity;
        EXPECT_EQ(size.dataCapacity, capacity);
        // Large symbols are drawn with 3 pixels a module instead of 4, which keeps the pictures
        // smaller.
        const TwodDecoded d = decodeImage(moduleImage(modules, size.rows, size.columns, capacity > 500 ? 3 : 4));
        EXPECT_TRUE(d.found) << capacity;
        EXPECT_EQ(d.text, data) << capacity;
    }
}

TEST(DataMatrixSymbols, TextBytesAndPrefixesDecode)
{
    // Markers in double square brackets stand for control characters: CR reads back as a carriage
    // return, and FNC1 inside the data as the separator 0x1d. Prefix 1 adds nothing to the text
    // read. The expected literal is split after \x1d because the hex escape would otherwise
    // swallow the digits and letters that follow.
    const struct {
        QString data;
        int32_t prefix;
        QString expected;
    } cases[] = {
        {QStringLiteral("12345"), 0, QStringLiteral("12345")},
        {QStringLiteral("Hello, World! Quillory 2D"), 0, QStringLiteral("Hello, World! Quillory 2D")},
        {QString::fromLatin1("Caf\xe9 \xfc\xdf\xa9 \x80"), 0, QString::fromLatin1("Caf\xe9 \xfc\xdf\xa9 \x80")},
        {QStringLiteral("A"), 0, QStringLiteral("A")},
        // Beyond Latin-1: UTF-8 behind its ECI, read back as the text itself.
        {QStringLiteral("E0002 Priyanka शर्मा"), 0, QStringLiteral("E0002 Priyanka शर्मा")},
        {QStringLiteral("E0010 Łukasz 12345 Café"), 0, QStringLiteral("E0010 Łukasz 12345 Café")},
        {QStringLiteral("Ελένη[[CR]]😀"), 0, QStringLiteral("Ελένη\r😀")},
        {QStringLiteral("0101234567890128"), 1, QStringLiteral("0101234567890128")},
        {QStringLiteral("0101234567890128[[FNC1]]10ABC"), 1, QStringLiteral("0101234567890128\x1d" "10ABC")},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> modules;
        SymbolSize size;
        QString message;
        ASSERT_TRUE(encode(c.data, c.prefix, modules, size, message));
        const TwodDecoded d = decodeImage(moduleImage(modules, size.rows, size.columns));
        EXPECT_TRUE(d.found) << c.data.toStdString();
        EXPECT_EQ(d.text, c.expected);
    }
}

// The module matrix equals zint's for the same codewords (inputs whose
// ASCII encodation zint also chooses, at the size chosen here).
TEST(DataMatrixSymbols, MatricesEqualTheReference)
{
    const char* inputs[] = {"1",        "123456", "12345", "A",  "1A2", "1234567890123456789",
                            "0123456789012345678901234567890123456789", "12a34"};
    for (const char* input : inputs) {
        std::vector<uint8_t> modules;
        SymbolSize size;
        QString message;
        ASSERT_TRUE(encode(QString::fromLatin1(input), 0, modules, size, message));
        // The size index counts from 0 and the size number passed to zint from 1. Passing it makes
        // zint use the size chosen here, so that the two matrices can be compared at all.
        const std::vector<uint8_t> reference = zintModules(71, size.sizeIndex + 1, input, size.columns);
        EXPECT_EQ(modules, reference) << input;
    }
    // Large ones with several interleaved blocks (2, 4, 6, 8 and 10 of them).
    for (int32_t codewords : {200, 300, 800, 1300, 1558}) {
        // Plain digits leave both encoders the same pairs, so a difference would point at error
        // correction or placement. The counts are codewords, two digits each.
        QByteArray digits;
        for (int32_t i = 0; i < codewords * 2; ++i)
            digits += static_cast<char>('0' + (i * 7 + 3) % 10);
        std::vector<uint8_t> modules;
        SymbolSize size;
        QString message;
        ASSERT_TRUE(encode(QString::fromLatin1(digits), 0, modules, size, message));
        EXPECT_EQ(modules, zintModules(71, size.sizeIndex + 1, digits, size.columns)) << codewords;
    }
}

} // namespace
