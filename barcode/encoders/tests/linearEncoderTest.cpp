// The encoders of Code 39, Code 93, their Full ASCII conversions, MSI,
// Codabar, POSTNET, the 2 of 5 codes and the two 4-state postal codes:
// refinement, check characters and bar streams from worked examples.
#include "barcode/encoders/modBarcode2Of5.h"
#include "barcode/encoders/modBarcodeAustraliaPost.h"
#include "barcode/encoders/modBarcodeCodabar.h"
#include "barcode/encoders/modBarcodeCode39.h"
#include "barcode/encoders/modBarcodeCode39FullAscii.h"
#include "barcode/encoders/modBarcodeCode93.h"
#include "barcode/encoders/modBarcodeCode93FullAscii.h"
#include "barcode/encoders/modBarcodeMSI.h"
#include "barcode/encoders/modBarcodePostnet.h"
#include "barcode/encoders/modBarcodeRoyalMail.h"
#include "barcode/tests/barcodeTestSupport.h"
#include "platform/kvqlib/kvqBarcode.h"

class LinearEncoder : public BarcodeTest {};

namespace {
QString q(const char* s) { return QString::fromLatin1(s); }
} // namespace

TEST_F(LinearEncoder, Code39)
{
    namespace c39 = modBarcodeCode39;
    EXPECT_EQ(c39::refineData(q("ab-12*x")), q("AB-12*X"));
    EXPECT_EQ(c39::refineData(q("a_b")), q("AB"));
    // The values 12, 24, 13, 14, 3 and 9 add to 75, and 75 mod 43 = 32 is W.
    EXPECT_EQ(c39::computeMod43CheckCharacter(q("CODE39")), q("W"));
    EXPECT_EQ(c39::computeMod43CheckCharacter(q("CODE*39")), q("W")) << "an asterisk counts nothing";
    // Doubling starts at the leftmost digit, not the rightmost: 2 + 2 + 6 + 4 = 14 gives 6. A
    // doubled digit above 9 counts as its digit sum, so the 5 of 12345 adds 1 and the total 15
    // gives 5.
    EXPECT_EQ(c39::computeMod10CheckDigit(q("1234")), q("6"));
    EXPECT_EQ(c39::computeMod10CheckDigit(q("12345")), q("5"));
    EXPECT_EQ(c39::computeMod10CheckDigit(QString()), q("0"));
    // The pattern holds nine elements per character and no gaps; the gaps appear only in the bar
    // stream.
    EXPECT_EQ(c39::getPatternString(q("*A*")), q("NWNNWNWNNWNNNNWNNWNWNNWNWNN"));
    const QString one = c39::getBarStream(c39::getPatternString(q("A")), 3.0);
    // Three wide and six narrow elements make 3 * 3 + 6 = 15 modules, and no gap follows the last
    // character. Three characters with two gaps give 3 * 15 + 2 = 47. At 2.5 the units are 5 and
    // 2, so a character takes 27 and a gap 2.
    EXPECT_EQ(one.size(), 15);
    EXPECT_TRUE(one.endsWith(QLatin1Char('1')));
    EXPECT_EQ(c39::getBarStream(c39::getPatternString(q("*A*")), 3.0).size(), 47);
    EXPECT_EQ(c39::getBarStream(c39::getPatternString(q("A")), 2.5).size(), 27);
    EXPECT_EQ(c39::getBarStream(c39::getPatternString(q("AB")), 2.5).size(), 27 * 2 + 2);
}

TEST_F(LinearEncoder, Code39FullAsciiConversion)
{
    namespace fa = modBarcodeCode39FullAscii;
    // Tag names are matched exactly, so "[[cr]]" is encoded character by character. In "[[[CR]]"
    // the first bracket stands alone and the tag after it still resolves. Characters that Code 39
    // uses as shift signs are themselves shifted, as $ to /D, so that they cannot be read as the
    // start of a pair.
    const std::pair<const char*, const char*> cases[] = {
        {"Ab1", "A+B1"},           {"a", "+A"},           {"a[[CR]][[LF]]b", "+A$M$J+B"}, {"100%", "100/E"},
        {"A-B.C D", "A-B.C D"},    {"a*b", "+A/J+B"},     {"[[[CR]]", "%K$M"},             {"[[CR]", "%K%KCR%M"},
        {"[[cr]]", "%K%K+C+R%M%M"}, {"[[HT]]", "$I"},     {"[[NUL]][[US]][[DEL]]", "%U%E%T"}, {"[[A]][[ ]]", "A "},
        {"$/+", "/D/O/K"},         {"", ""},
    };
    for (const auto& [data, converted] : cases) {
        SCOPED_TRACE(data);
        EXPECT_EQ(fa::encodeFullAscii(q(data)), q(converted));
    }
    // Raw control characters are dropped, but a tag consists of printable characters and passes
    // unchanged.
    EXPECT_EQ(fa::refineData(q("a\tb\x7f" "c")), q("abc"));
    EXPECT_EQ(fa::refineData(q("a[[CR]]b")), q("a[[CR]]b"));
    // The check character is taken over the converted text: +A is 41 + 10 = 51, and 51 mod 43 = 8.
    EXPECT_EQ(fa::computeMod43CheckCharacter(q("a")), q("8"));
    EXPECT_EQ(fa::computeMod43CheckCharacter(QString()), q("0"));
    // The pattern includes the start and stop asterisks, so empty data still gives two of them.
    EXPECT_EQ(fa::getPatternString(QString()), q("NWNNWNWNNNWNNWNWNN"));
    // Positions count from 1 here, and the call leaves p on the tag's last bracket, the seventh
    // character.
    int32_t p = 2;
    EXPECT_EQ(fa::getNextToken(q("x[[CR]]y"), p), q("CR"));
    EXPECT_EQ(p, 7);
    // Every entry holds Code 39 data characters only, never "*".
    for (int code = 0; code < 128; ++code) {
        const QString entry = fa::getEncoding(code);
        EXPECT_TRUE(modBarcodeCode39::isEncodable(entry) && !entry.contains(QLatin1Char('*'))) << code;
    }
}

TEST_F(LinearEncoder, Code93AndItsFullAscii)
{
    namespace c93 = modBarcodeCode93;
    // Two check characters are made, the second also covering the first. For BC the first is 12 +
    // 2 * 11 = 34, Y; the second is 34 + 2 * 12 + 3 * 11 = 91, and 91 mod 47 = 44 is the shift
    // (%).
    EXPECT_EQ(c93::computeCheckCharacters(q("TEST93")), q("+6"));
    EXPECT_EQ(c93::computeCheckCharacters(q("BC")), q("Y(%)"));
    EXPECT_EQ(c93::computeCheckCharacters(QString()), q("00"));
    EXPECT_EQ(c93::refineData(q("ab-12*c")), q("AB-12C"));
    EXPECT_EQ(c93::refineData(q("($)")), q("$"));
    // Start and stop take 9 modules each and the closing bar 1.
    EXPECT_EQ(c93::getBarStream(QString()).size(), 19);
    // A shift in brackets is one symbol of 9 modules; without its closing bracket it adds nothing
    // to the stream.
    EXPECT_EQ(c93::getBarStream(q("A(%)")), q("101011110" "110101000" "111011010" "101011110" "1"));
    EXPECT_EQ(c93::getBarStream(q("A(%")), q("101011110" "110101000" "101011110" "1"));
    // Weights restart at 1 on the 21st character from the right for C.
    const QString longData(21, QLatin1Char('1'));
    // The right twenty ones add 1 to 20, which is 210, and the 21st adds 1 again: 211 mod 47 = 23.
    const int32_t c = (20 * 21 / 2 + 1) % 47;
    EXPECT_EQ(c93::computeCheckCharacter(longData, 20), QString(c93::getCharacter(c)));

    namespace fa = modBarcodeCode93FullAscii;
    EXPECT_EQ(fa::encodeFullAscii(q("Ab1")), q("A(+)B1"));
    EXPECT_EQ(fa::encodeFullAscii(q("a[[CR]][[LF]]b")), q("(+)A($)M($)J(+)B"));
    EXPECT_EQ(fa::encodeFullAscii(q("[[[CR]]")), q("(%)K($)M"));
    // Code 93 has its own symbol for the percent sign, so no shift is needed, unlike in Code 39
    // Full ASCII.
    EXPECT_EQ(fa::encodeFullAscii(q("100%")), q("100%"));
    EXPECT_EQ(fa::encodeFullAscii(q("[[HT]]")), q("($)I"));
    EXPECT_EQ(fa::computeCheckCharacters(QString()), q("00"));
}

TEST_F(LinearEncoder, Msi)
{
    namespace msi = modBarcodeMSI;
    // Doubling starts at the rightmost digit and takes digit sums: 5 + 6 + 1 + 4 + 6 + 2 + 2 = 26
    // gives 4. The 23-digit number shows that the length is not bound by the range of a 64-bit
    // integer: its sum is 96, which gives 4.
    EXPECT_EQ(msi::computeMod10CheckDigit(q("1234567")), q("4"));
    EXPECT_EQ(msi::computeMod10CheckDigit(q("1")), q("8"));
    EXPECT_EQ(msi::computeMod10CheckDigit(q("0")), q("0"));
    EXPECT_EQ(msi::computeMod10CheckDigit(q("12345678901234567890123")), q("4"));
    EXPECT_EQ(msi::computeMod10CheckDigit(QString()), QString());
    EXPECT_EQ(msi::refineData(q("12-34 A")), q("1234"));
    // Each digit is four bits, a 0 written 100 and a 1 written 110, between the start 110 and the
    // stop 1001.
    EXPECT_EQ(msi::getBarStream(msi::getPatternString(q("18")), 2.0),
              q("110" "100100100110" "110100100100" "1001"));
    // At 2.5 a bit is 5 + 2 = 7 modules: 7 for the start, 8 * 7 for the digits and 2 + 5 + 2 for
    // the stop make 72.
    EXPECT_EQ(msi::getBarStream(msi::getPatternString(q("18")), 2.5).size(), 72);
}

TEST_F(LinearEncoder, Codabar)
{
    namespace cb = modBarcodeCodabar;
    // Missing start and stop letters become A and B, letters between them are removed, and data
    // without digits becomes 00.
    const std::pair<const char*, const char*> refined[] = {
        {"123", "A123B"}, {"a123d", "A123D"}, {"C12D", "C12D"}, {"A1B2C", "A12C"}, {"", "A00B"},
        {"xyz", "A00B"},  {"7", "A07B"},     {"A5", "A50B"},   {"AB", "A00B"},
    };
    for (const auto& [raw, symbol] : refined)
        EXPECT_EQ(cb::refineData(q(raw)), q(symbol)) << raw;
    // The modulo 16 sum includes the start and stop letters: 16 + 1 + 2 + 3 + 17 = 39, and 9 is
    // missing to 48. The modulo 10 digit uses the digits only: 3 * 1 + 2 + 3 * 3 = 14 gives 6.
    EXPECT_EQ(cb::computeMod16CheckCharacter(q("A123B")), q("9"));
    EXPECT_EQ(cb::computeMod10CheckDigit(q("A123B")), q("6"));
    EXPECT_EQ(cb::computeMod16CheckCharacter(q("A96B")), q("0"));
    const QString stream = cb::getBarStream(cb::getPatternString(q("A1B")), 3.0);
    // A and B have three wide elements of seven, 13 modules each, the 1 has two, 11 modules, and
    // two gaps add 2.
    EXPECT_EQ(stream.size(), 39);
    EXPECT_TRUE(stream.startsWith(QLatin1Char('1')) && stream.endsWith(QLatin1Char('1')));
}

TEST_F(LinearEncoder, Postnet)
{
    namespace pn = modBarcodePostnet;
    // Only 5, 9 and 11 digits come out: shorter data is filled with zeros on the left to the next
    // of these lengths, and longer data is cut to 11.
    const std::pair<const char*, const char*> refined[] = {
        {"12345", "12345"},           {"12345-6789", "123456789"}, {"1234567", "001234567"},
        {"1234567890", "01234567890"}, {"123456789012", "12345678901"}, {"", "00000"}, {"ABC", "00000"},
    };
    for (const auto& [raw, digits] : refined)
        EXPECT_EQ(pn::refineData(q(raw)), q(digits)) << raw;
    EXPECT_EQ(pn::getPatternString(q("12345")), q("0001100101001100100101010"));
    // A tall bar is 4 and a short one 3; the stream adds a tall frame bar at each end.
    EXPECT_EQ(pn::getBarStream(pn::getPatternString(q("12345"))), q("4" "33344" "33434" "33443" "34334" "34343" "4"));
    EXPECT_EQ(pn::computeCheckDigit(q("12345")), q("5"));
}

TEST_F(LinearEncoder, TwoOfFive)
{
    namespace itf = modBarcodeInterleaved2Of5;
    namespace s25 = modBarcodeStandard2Of5;
    // The pattern lists the digits one after the other; interleaving happens in the bar stream.
    // There the elements of 1 become bars and those of 2 the spaces between them, framed by 1010
    // and 11101.
    EXPECT_EQ(itf::getPatternString(q("12")), q("WNNNWNWNNW"));
    EXPECT_EQ(itf::getBarStream(q("WNNNWNWNNW"), 3.0), q("101011101000101011100011101"));
    // Weight 3 starts at the rightmost digit: 12 + 3 + 6 + 1 = 22 gives 8.
    EXPECT_EQ(itf::computeCheckDigit(q("1234")), q("8"));
    EXPECT_EQ(itf::computeCheckDigit(q("0")), q("0"));
    EXPECT_EQ(itf::computeCheckDigit(q("5")), q("5"));
    EXPECT_EQ(itf::computeCheckDigit(QString()), q("0"));
    EXPECT_EQ(s25::getBarStream(s25::getPatternString(q("0")), 3.0), q("11011010" "10101110111010" "11010110"));
    const QString wide = s25::getBarStream(s25::getPatternString(q("0")), 2.5);
    EXPECT_TRUE(wide.startsWith(q("11011010")) && wide.endsWith(q("11010110")));
    // The start and stop keep their 8 modules at every ratio tested here. The digit has three
    // narrow bars and five narrow spaces of 2 modules, and two wide bars of 5.
    EXPECT_EQ(wide.size(), 8 + 8 * 2 + 2 * 5 + 8);
    EXPECT_EQ(s25::computeCheckDigit(QString()), QString()) << "the library gives none";

    // The one-pass stream of every digit pair equals the stream of its
    // pattern, at ratios whose pairs are kept made (3.0, 2.5, 2.0) and at
    // ratios of long elements written one by one (2.1, 2.7: narrow is 10
    // modules), in turns, so the kept modules of one ratio never serve
    // another; a pair with a character that is no digit is left out.
    QString allPairs;
    for (int pair = 0; pair < 100; ++pair)
        allPairs += QString::asprintf("%02d", pair);
    // Ratio 3.0 comes back last to show that its stream is still right after the other ratios were
    // used.
    for (double ratio : {3.0, 2.1, 2.5, 2.7, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        EXPECT_EQ(itf::getDigitsBarStream(allPairs, ratio), itf::getBarStream(itf::getPatternString(allPairs), ratio));
        // Pairs are formed before the check for digits, so the 4 is lost together with the x
        // beside it.
        EXPECT_EQ(itf::getDigitsBarStream(q("12x45678"), ratio), itf::getBarStream(itf::getPatternString(q("125678")), ratio));
    }
}

TEST_F(LinearEncoder, AustraliaPost)
{
    namespace ap = modBarcodeAustraliaPost;
    // Each digit gives two bars, ten digits give 20, and one filler bar 3 makes 21, a multiple of
    // three as the parity symbols need.
    EXPECT_EQ(ap::getDataBarValues(q("1112345678"), 0), q("01010102101112202122" "3"));
    const QString stream = ap::getBarStream(ap::getBarValues(q("1112345678"), 0));
    // The 37 bars are 2 start, 21 data, 12 parity and 2 stop bars. Bar values 0, 1, 2 and 3 are
    // written 9, 6, 7 and 8.
    EXPECT_EQ(stream.size(), 37);
    EXPECT_TRUE(stream.startsWith(q("68969696976966677976778")));
    EXPECT_TRUE(stream.endsWith(q("68")));
    EXPECT_EQ(ap::getReadableText(q("1112345678"), 0), q("1112345678"));
    EXPECT_EQ(ap::getReadableText(q("1112345678999"), 0), q("1112345678"));
    int32_t parity[4] = {};
    // The 21 bars read in threes as base 4 numbers: 010 is 4, 101 is 17, and the last, 223, is 2 *
    // 16 + 2 * 4 + 3 = 43.
    const int32_t info[7] = {4, 17, 9, 5, 26, 9, 43};
    kvqlib::reedSolomonEncode(7, info, parity);
    ap::computeParitySymbols(ap::getDataBarValues(q("1112345678"), 0), parity);
    EXPECT_EQ(ap::getParityText(q("1112345678"), 0),
              QStringLiteral("%1  %2  %3  %4").arg(parity[0]).arg(parity[1]).arg(parity[2]).arg(parity[3]));

    // After ten leading digits, format 1 leaves 16 bars and format 2 leaves 31 for customer
    // information. Encoding 1 takes digits at two bars each and encoding 0 takes characters at
    // three, so AB1 uses 9 bars and 7 fillers. Information that does not fit is cut: ABCDEFG keeps
    // five characters, 15 bars and 1 filler.
    struct Case {
        const char* data;
        int32_t format;
        int32_t encoding;
        const char* info;
        int32_t filler;
    } cases[] = {
        {"591234567812345678", 1, 1, "12345678", 0},  {"59123456781234567890", 1, 1, "12345678", 0},
        {"5912345678AB1", 1, 0, "AB1", 7},            {"5912345678Ab c#", 1, 0, "Ab c#", 1},
        {"5912345678ABCDEFG", 1, 0, "ABCDE", 1},      {"6212345678-125", 2, 1, "125", 25},
        {"6212345678123ABC", 2, 0, "123ABC", 13},     {"5912345678", 1, 0, "", 16},
        {"6212345678", 2, 0, "", 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const QString data = q(c.data);
        EXPECT_EQ(ap::getCustomerInformationEncoding(data, c.format), c.encoding);
        EXPECT_EQ(ap::refineCustomerInformation(data, c.format), q(c.info));
        const QString bars = ap::getDataBarValues(data, c.format);
        // The 16 bars left out are 2 start, 2 stop and 12 parity bars.
        EXPECT_EQ(bars.size(), ap::getTotalBars(c.format) - 16);
        EXPECT_TRUE(bars.endsWith(QString(c.filler, QLatin1Char('3'))));
        EXPECT_EQ(ap::getBarStream(ap::getBarValues(data, c.format)).size(), ap::getTotalBars(c.format));
    }
    EXPECT_EQ(ap::encodeWithCTable(q("Ab")), q("000030"));
    // The letter gives no bars, and filler takes the place of its two, so the data still ends at
    // 21 bars, now with three fillers.
    EXPECT_TRUE(ap::getDataBarValues(q("11123A5678"), 0).endsWith(q("333")));
    EXPECT_EQ(ap::getReadableText(q("11123A5678"), 0), q("111235678"));
    EXPECT_EQ(ap::symbolToBarValues(27), q("123"));
    EXPECT_EQ(ap::barValuesToSymbol(q("123")), 27);
}

TEST_F(LinearEncoder, RoyalMail)
{
    namespace rm = modBarcodeRoyalMail;
    EXPECT_EQ(rm::getBarValues(q("AB12")), q("2121203132103201"));
    // Characters sit in a 6 by 6 grid, 0 to 9 and then A to Z. The rows 2, 2, 1, 1 add to 6, which
    // is 0 modulo 6 and means row 6; the columns 5, 6, 2, 3 add to 16, which is 4. Row 6, column 4
    // is X.
    EXPECT_EQ(rm::computeCheckCharacter(q("AB12")), q("X"));
    // The stream puts a start bar 6 before the characters and a stop bar 9 after them, with bar
    // values 0 to 3 written as 9, 6, 7 and 8.
    EXPECT_EQ(rm::getBarStream(rm::getBarValues(q("AB12X"))), q("6767679868769879696879"));
    EXPECT_EQ(rm::computeCheckCharacter(q("0000000")), q("0"));
    const QString zeros = rm::getBarStream(rm::getBarValues(q("00000000")));
    EXPECT_EQ(zeros.size(), 34);
    EXPECT_TRUE(zeros.startsWith(q("6889988998")));
    EXPECT_EQ(rm::refineData(q("ab-12")), q("AB12"));
    // With no characters both sums are 0, which stands for row 6 and column 6, the place of Z.
    EXPECT_EQ(rm::computeCheckCharacter(QString()), q("Z"));
    EXPECT_EQ(rm::getBarStream(rm::getBarValues(q("Z"))), q("699889"));
    const std::pair<const char*, const char*> table[] = {
        {"0", "3300"}, {"1", "3210"}, {"6", "3120"}, {"A", "2121"}, {"L", "0330"}, {"Z", "0033"}};
    for (const auto& [c, bars] : table)
        EXPECT_EQ(rm::getBarValues(q(c)), q(bars)) << c;
}
