// PDF417: compaction, error correction, sizes and row indicators, and
// symbols of every error-correction level decoded by zxing-cpp.
#include "barcode/twod/modBarcode2dPdf417.h"
#include "barcode/twod/tests/twodTestSupport.h"

#include <gtest/gtest.h>

using namespace modBarcode2dPdf417;

namespace {

// Reading the text as Latin-1 turns each byte into one character, so "\xe9" stands for the single
// code 233.
std::vector<int32_t> codesOf(const char* text)
{
    return getCharacterCodes(QString::fromLatin1(text));
}

// Text values are joined in pairs as first x 30 + second, with 29 filling an odd end. "PDF417"
// gives 15 x 30 + 3 = 453, then 5 x 30 + 28 = 178, where 28 switches to the digits, then 121 and 7
// x 30 + 29 = 239.
TEST(Pdf417Compaction, TextNumericAndByte)
{
    EXPECT_EQ(chooseDataCompactionFormat(codesOf("PDF417")), cfText);
    EXPECT_EQ(chooseDataCompactionFormat(codesOf("12345")), cfNumeric);
    EXPECT_EQ(chooseDataCompactionFormat(codesOf("a\xe9")), cfByte);
    EXPECT_EQ(getTextCompactionValues(codesOf("PDF417")), (std::vector<int32_t>{15, 3, 5, 28, 4, 1, 7}));
    EXPECT_EQ(encodeTextCompaction(codesOf("PDF417")), (std::vector<int32_t>{453, 178, 121, 239}));
    EXPECT_EQ(encodeTextCompaction(codesOf("ABC")), (std::vector<int32_t>{1, 89}));
    EXPECT_EQ(encodeTextCompaction(codesOf("ab")), (std::vector<int32_t>{810, 59}));
    // The space is written in upper case: from lower case the values 28, 28 lead there, 26 is the
    // space and 27 goes back. This gives 28 x 30 + 28 = 868 and 26 x 30 + 27 = 807.
    EXPECT_EQ(encodeTextCompaction(codesOf("a b")), (std::vector<int32_t>{810, 868, 807, 59}));
    EXPECT_EQ(encodeTextCompaction(codesOf("1a")), (std::vector<int32_t>{841, 810}));
    EXPECT_EQ(encodeTextCompaction(codesOf(";")), (std::vector<int32_t>{865, 29}));
    // After the 902 the digits get a leading 1 and are written in base 900: 112345 = 124 x 900 +
    // 745. The 1 keeps leading zeros from being lost.
    EXPECT_EQ(encodeNumericCompaction(codesOf("12345")), (std::vector<int32_t>{902, 124, 745}));
    // A group holds up to 44 digits and takes 15 codewords, 16 with the 902. The 45th digit below
    // opens a new group: its 7 with the leading 1 is 17, one codeword.
    EXPECT_EQ(encodeNumericCompaction(codesOf(std::string(44, '9').c_str())).size(), 16u);
    const auto two = encodeNumericCompaction(codesOf((std::string(44, '9') + "7").c_str()));
    ASSERT_EQ(two.size(), 17u);
    EXPECT_EQ(two.back(), 17);
    // Six bytes become five codewords. 924 opens data whose length is a multiple of six, 901 other
    // lengths, where each byte left over is a codeword of its own.
    EXPECT_EQ(encodeByteCompaction({1, 2, 3, 4, 5, 6}), (std::vector<int32_t>{924, 1, 620, 89, 74, 846}));
    EXPECT_EQ(encodeByteCompaction({1, 2, 3, 4, 5, 6, 7}), (std::vector<int32_t>{901, 1, 620, 89, 74, 846, 7}));
}

TEST(Pdf417ErrorCorrection, TablesAndCodewords)
{
    // A level has 2 to the power of level + 1 coefficients: 2 for level 0, 4 for level 1, 512 for
    // level 8.
    EXPECT_EQ(eccCoefficients(0), (std::vector<int32_t>{27, 917}));
    EXPECT_EQ(eccCoefficients(1), (std::vector<int32_t>{522, 568, 723, 809}));
    ASSERT_EQ(eccCoefficients(8).size(), 512u);
    // The iterators come from separate calls, so eccCoefficients() must return a reference to the
    // same table each time; ranges over temporary copies would be invalid.
    EXPECT_EQ(std::vector<int32_t>(eccCoefficients(8).begin(), eccCoefficients(8).begin() + 4),
              (std::vector<int32_t>{352, 77, 373, 504}));
    EXPECT_EQ(std::vector<int32_t>(eccCoefficients(8).end() - 4, eccCoefficients(8).end()),
              (std::vector<int32_t>{31, 121, 303, 263}));
    // The first codeword is the count of the data codewords, itself included. The checks skip that
    // many and look at the 4 values that level 1 appends, and at 8 for level 2.
    std::vector<int32_t> a{5, 453, 178, 121, 239};
    appendEccCodewords(a, 1);
    EXPECT_EQ(std::vector<int32_t>(a.begin() + 5, a.end()), (std::vector<int32_t>{452, 327, 657, 619}));
    std::vector<int32_t> b{4, 902, 1, 224};
    appendEccCodewords(b, 2);
    EXPECT_EQ(std::vector<int32_t>(b.begin() + 4, b.end()), (std::vector<int32_t>{598, 536, 0, 838, 334, 147, 925, 638}));
}

TEST(Pdf417Patterns, EveryPatternIsACodewordOfItsCluster)
{
    for (int32_t cluster = 0; cluster < 3; ++cluster) {
        for (int32_t cw = 0; cw < 929; ++cw) {
            const QString w = getWidthString(cluster, cw);
            // An assertion and not an expectation, as the loop below indexes eight widths.
            ASSERT_EQ(w.size(), 8) << cluster << " " << cw;
            int32_t sum = 0;
            int32_t k = 0;
            for (int32_t i = 0; i < 8; ++i) {
                const int32_t v = w[i].digitValue();
                EXPECT_TRUE(v >= 1 && v <= 6);
                sum += v;
            }
            // The bars are the widths at even positions. With a sum of 17 and no width below 1
            // their alternating sum cannot fall below -9, so adding 9 keeps the remainder from
            // going negative. The three clusters give 0, 3 and 6.
            k = (w[0].digitValue() - w[2].digitValue() + w[4].digitValue() - w[6].digitValue() + 9) % 9;
            EXPECT_EQ(sum, 17);
            EXPECT_EQ(k, cluster * 3);
        }
    }
}

TEST(Pdf417Sizes, LevelsColumnsAndMessages)
{
    Symbol s;
    QString message;
    // The length, 902 and two numeric codewords are 4; level 2 adds 8, and the 12 stand one to a
    // row. The 36 stored codewords include a left and a right indicator for each row.
    ASSERT_TRUE(encode(QStringLiteral("12345"), Request{}, s, message));
    EXPECT_EQ(s.compaction, cfNumeric);
    EXPECT_EQ(s.eccLevel, 2);
    EXPECT_EQ(s.columns, 1);
    EXPECT_EQ(s.rows, 12);
    EXPECT_EQ(s.codewords.size(), 36u);
    EXPECT_TRUE(message.isEmpty());
    // The highest level that fits replaces a fixed level that is too high.
    Request high;
    high.eccLevelOption = 1;
    high.eccLevel = 8;
    QByteArray bytes;
    // 600 bytes make 500 codewords, plus the length and the 901 or 924. With the 512 of level 8
    // this passes 928, with the 256 of level 7 it fits. The call still succeeds, so a message
    // alone does not mean a refusal.
    for (int32_t i = 0; i < 500 * 6 / 5; ++i)
        bytes += static_cast<char>(0x80 + i % 100);
    ASSERT_TRUE(encode(QString::fromLatin1(bytes), high, s, message));
    EXPECT_EQ(s.eccLevel, 7);
    EXPECT_EQ(message, levelTooHighMessage());
    // Too many rows for the columns; too much data.
    Request narrow;
    narrow.columnsOption = 1;
    narrow.columns = 1;
    message.clear();
    // 300 letters take 150 codewords, and a single column would need more than the 90 rows that
    // PDF417 allows.
    EXPECT_FALSE(encode(QString(300, QLatin1Char('A')), narrow, s, message));
    EXPECT_EQ(message, columnsTooSmallMessage());
    EXPECT_FALSE(encode(QString(3000, QLatin1Char('\xe9')), Request{}, s, message));
    EXPECT_EQ(message, tooLongMessage());
    EXPECT_FALSE(encode(QString(), Request{}, s, message));
    EXPECT_EQ(message, encodingErrorMessage());
}

// The symbol as modules: start, the rows' codewords, stop; `truncated`
// leaves out the right row indicator and ends each row with a one-module bar.
QImage symbolImage(const Symbol& s, bool truncated, int rowHeight = 3, int scale = 2)
{
    const int perRow = s.columns + (truncated ? 1 : 2);
    // The width must equal the modules pushed for each row below: 17 for the start, 17 per
    // codeword, then 1 or 18 for the stop.
    const int width = 17 + perRow * 17 + (truncated ? 1 : 18);
    std::vector<uint8_t> modules;
    for (int r = 0; r < s.rows; ++r) {
        std::vector<uint8_t> row;
        auto put = [&](uint32_t pattern, int bits) {
            // Bits go out from the highest to the lowest, so the leftmost bar is the top bit of
            // the pattern.
            for (int b = bits - 1; b >= 0; --b)
                row.push_back(static_cast<uint8_t>((pattern >> b) & 1));
        };
        put(0x1fea8, 17);
        // The stored rows keep both indicators in either layout, so the step is columns + 2 even
        // when the truncated loop stops before the last. The cluster changes with the row, r % 3.
        for (int c = 0; c < perRow; ++c)
            put(getPattern(r % 3, s.codewords[static_cast<size_t>(r) * (s.columns + 2) + c]), 17);
        if (truncated)
            put(1, 1);
        else
            put(0x3fa29, 18);
        // The finished row is repeated to give it its height, which is why the picture has rows x
        // rowHeight module lines.
        for (int h = 0; h < rowHeight; ++h)
            modules.insert(modules.end(), row.begin(), row.end());
    }
    return moduleImage(modules, s.rows * rowHeight, width, scale);
}

TEST(Pdf417Symbols, DecodeAtEveryLevelColumnCountAndLayout)
{
    const struct {
        QString data;
        int32_t level; // -1 automatic
        int32_t columns; // 0 automatic
    } cases[] = {
        {QStringLiteral("12345"), -1, 0},
        {QStringLiteral("PDF417 Quillory, text: a/b-c.d $5 @home [x] {y}"), -1, 0},
        {QString::fromLatin1("Bytes \xe9\xfc\xdf\x80\xff and more"), -1, 0},
        // Beyond Latin-1: UTF-8 behind its ECI, read back as the text itself.
        {QStringLiteral("E0002 Priyanka शर्मा"), -1, 0},
        {QStringLiteral("E0010 Łukasz de Vries Ελένη"), 2, 4},
        {QStringLiteral("Ю"), -1, 0},
        {QString(200, QLatin1Char('7')), -1, 4},
        {QStringLiteral("A"), 0, 1},
        {QStringLiteral("Level one"), 1, 2},
        {QStringLiteral("Level two 12"), 2, 3},
        {QStringLiteral("Level three 1234567"), 3, 5},
        {QStringLiteral("Level four mixed 01234"), 4, 6},
        {QStringLiteral("Level five"), 5, 8},
        {QStringLiteral("Level six"), 6, 10},
        {QStringLiteral("Level seven"), 7, 12},
        {QStringLiteral("Level eight"), 8, 20},
        {QString(900, QLatin1Char('Z')), -1, 0},
    };
    for (bool truncated : {false, true}) {
        for (const auto& c : cases) {
            Request request;
            request.eccLevelOption = c.level >= 0 ? 1 : 0;
            request.eccLevel = std::max(0, c.level);
            request.columnsOption = c.columns > 0 ? 1 : 0;
            request.columns = c.columns;
            Symbol s;
            QString message;
            ASSERT_TRUE(encode(c.data, request, s, message)) << c.data.toStdString();
            // A fixed level must come out as asked; the data in these cases is short enough that
            // it is not lowered.
            if (c.level >= 0) {
                EXPECT_EQ(s.eccLevel, c.level);
            }
            const TwodDecoded d = decodeImage(symbolImage(s, truncated));
            EXPECT_TRUE(d.found) << c.data.toStdString() << " truncated " << truncated;
            EXPECT_EQ(d.text, c.data);
            if (d.found) {
                // Compared with the level the encoder reports, so the automatically chosen levels
                // are checked too.
                EXPECT_EQ(d.ecLevel, std::to_string(s.eccLevel));
            }
        }
    }
}

} // namespace
