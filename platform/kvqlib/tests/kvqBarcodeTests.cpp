// The helper library's barcode check digits, against published examples.
#include "platform/kvqlib/kvqBarcode.h"

#include <gtest/gtest.h>
#include <vector>

// One table can drive these functions because they share a signature. The x in 036000291x5 lies
// within the first 11 bytes, so that text is refused for the byte and not for its length.
TEST(KvqBarcode, CheckDigitsOfPublishedNumbers)
{
    struct Case {
        int32_t (*fn)(const QByteArray&);
        const char* text;
        int32_t expected;
    } cases[] = {
        {kvqlib::getUpcACheckDigit, "03600029145", 2},
        {kvqlib::getUpcACheckDigit, "0360002914512", 2}, // add-on digits take no part
        {kvqlib::getUpcACheckDigit, "0360002914", -1},
        {kvqlib::getUpcACheckDigit, "036000291x5", -1},
        {kvqlib::getEan13CheckDigit, "400638133393", 1},
        {kvqlib::getEan13CheckDigit, "40063813339351234", 1},
        {kvqlib::getEan13CheckDigit, "978030640615", 7},
        {kvqlib::getEan8CheckDigit, "9638507", 4},
        {kvqlib::getEan8CheckDigit, "963850712", 4},
        {kvqlib::getSupp2CheckDigit, "12", 0},
        {kvqlib::getSupp2CheckDigit, "123", -1},
        {kvqlib::getSupp5CheckDigit, "52495", 1},
        {kvqlib::getSupp5CheckDigit, "5249", -1},
        {kvqlib::getPostnetCheckDigit, "55555", 5},
        {kvqlib::getStd2Of5CheckDigit, "1234567", 0},
        {kvqlib::getUcc128DataCheckChar, "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.fn(QByteArray(c.text)), c.expected);
    }
    // A GS1 data check digit over 17 digits.
    EXPECT_EQ(kvqlib::getUcc128DataCheckChar("10614141000000001"), 9);
}

TEST(KvqBarcode, Code128RefinementKeepsEverythingUpToNul)
{
    // The length 13 takes in the literal's own closing NUL after 12 bytes of data, and that NUL is
    // what gets cut; the control byte, the brackets and 0xE9 stay.
    EXPECT_EQ(kvqlib::getCode128RefinedData(QByteArray("ab\x01[[FNC1]]\xe9", 13)), QByteArray("ab\x01[[FNC1]]\xe9"));
    // The length must be given here: without it the array would end at the inner NUL and there
    // would be nothing to cut.
    EXPECT_EQ(kvqlib::getCode128RefinedData(QByteArray("ab\0cd", 5)), QByteArray("ab"));
}

TEST(KvqBarcode, AustraliaPostReedSolomonParity)
{
    // The standard customer barcode of FCC 11 and DPID 12345678.
    const int32_t info[7] = {4, 17, 9, 5, 26, 9, 43};
    int32_t parity[4] = {-1, -1, -1, -1};
    kvqlib::reedSolomonEncode(7, info, parity);
    EXPECT_EQ(std::vector<int32_t>(parity, parity + 4), (std::vector<int32_t>{26, 44, 19, 15}));
    // Counts other than 7, 12 and 17, and symbols outside 0-63, give zeros.
    kvqlib::reedSolomonEncode(6, info, parity);
    // The array still held the parity of the first call, so the zeros show that a refused count
    // clears it.
    EXPECT_EQ(std::vector<int32_t>(parity, parity + 4), (std::vector<int32_t>{0, 0, 0, 0}));
    // The 64 comes fifth, after four symbols have gone into the remainder, so this also shows that
    // no partial parity is handed out.
    const int32_t wrong[7] = {4, 17, 9, 5, 64, 9, 43};
    kvqlib::reedSolomonEncode(7, wrong, parity);
    EXPECT_EQ(std::vector<int32_t>(parity, parity + 4), (std::vector<int32_t>{0, 0, 0, 0}));
}
