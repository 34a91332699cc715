// The symbology classes of Code 39, Code 93, MSI, Codabar, the 2 of 5 codes,
// POSTNET and the 4-state codes: refinement, check characters by method,
// bar counts, the readable text and their stored settings.
#include "barcode/symbologies/clsBarcode2Of5.h"
#include "barcode/symbologies/clsBarcodeAustraliaPost.h"
#include "barcode/symbologies/clsBarcodeCodabar.h"
#include "barcode/symbologies/clsBarcodeCode128.h"
#include "barcode/symbologies/clsBarcodeCode39.h"
#include "barcode/symbologies/clsBarcodeCode93.h"
#include "barcode/symbologies/clsBarcodeMSI.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/clsBarcodePostnet.h"
#include "barcode/symbologies/clsBarcodeRoyalMail.h"
#include "barcode/symbologies/clsBarcodeUcc128.h"
#include "barcode/tests/barcodeTestSupport.h"

// Expected values are worked out by hand and compared with what the symbology classes return for
// refined data, check characters, bar streams, shown text and stored blocks. The fixture builds
// the symbology tables before a test body runs, so the objects can be created and used straight
// away. The check digit method or postal format set on an object stays in force for the calls
// after it, so the order of lines inside a test matters. Bar stream sizes count modules, which
// makes them depend on the wide-to-narrow ratio passed in.
class LinearSymbology : public BarcodeTest {};

namespace {
QString q(const char* s) { return QString::fromLatin1(s); }
} // namespace

TEST_F(LinearSymbology, Code39MethodsAndText)
{
    clsBarcodeCode39 c;
    EXPECT_EQ(c.getRefinedData(q("code-39*"), nullptr), q("CODE-39*"));
    // The "*" survives refinement but must not count towards the check character.
    EXPECT_EQ(c.getCheckDigit(q("CODE-39*")), c.getCheckDigit(q("CODE-39")));
    // When no character is left after refinement, "0" stands in, so there is still something to
    // draw.
    EXPECT_EQ(c.getRefinedData(q("##"), nullptr), q("0"));
    // The values of C, O, D, E, 3 and 9 are 12 + 24 + 13 + 14 + 3 + 9 = 75, and 75 mod 43 = 32,
    // which is W.
    EXPECT_EQ(c.getEncodedData(q("CODE39"), true), q("*CODE39W*"));
    // At ratio 3 a character takes 6 narrow and 3 wide elements, 15 modules, plus a one-module
    // gap. Nine characters with the stars and the W give 9 * 16 - 1 = 143, as no gap follows the
    // last; without the W it is 8 * 16 - 1 = 127.
    EXPECT_EQ(c.getBarStreamForData(q("CODE39"), true, 3.0).size(), 143);
    EXPECT_EQ(c.getBarStreamForData(q("CODE39"), false, 3.0).size(), 127);
    EXPECT_EQ(c.getReadableText(q("CODE39"), true, true), q("*CODE39W*"));
    EXPECT_EQ(c.getReadableText(q("CODE39"), false, false), q("CODE39"));
    // Method 1 weighs digits from the right by 2, 3 and so on, modulo 11: "12" gives 2*2 + 1*3 = 7
    // and 11 - 7 = 4, with X for ten. Method 2 takes every second digit three times: 14*3 + 16 =
    // 58, so 2. Method 3 doubles every second digit from the right: 8 + 3 + 4 + 1 = 16, so 4.
    struct Case {
        int32_t method;
        const char* refined;
        const char* check;
    } cases[] = {{1, "1234567890", "X"}, {1, "12", "4"}, {2, "03600029145", "2"}, {3, "1234", "4"},
                 {4, "1234", "6"},       {7, "1234", ""}};
    for (const auto& k : cases) {
        c.setCheckDigitMethod(k.method);
        EXPECT_EQ(c.getCheckDigit(q(k.refined)), q(k.check)) << k.method << " " << k.refined;
    }
    // Method 2 works on digits only, so refinement drops the letters and falls back to "0".
    c.setCheckDigitMethod(2);
    EXPECT_EQ(c.getRefinedData(q("AB"), nullptr), q("0"));
    // A ratio no design can mean (a damaged block) draws at the default one.
    clsBarcodeProperties wild;
    wild.setBarRatio(9e8);
    clsBarcodeProperties plain;
    plain.setBarRatio(3.0);
    // Back to method 0 first, because a numeric method would refine the letters of "ABC" away.
    c.setCheckDigitMethod(0);
    EXPECT_EQ(c.getTotalBarsInOriginalData(q("ABC"), false, &wild), c.getTotalBarsInOriginalData(q("ABC"), false, &plain));
    c.setCheckDigitMethod(7);
    EXPECT_EQ(c.getEncodedData(q("1234"), true), q("*1234*")) << "method 7 gives no check character";
}

TEST_F(LinearSymbology, FullAsciiTextsNeverShowShiftPairs)
{
    clsBarcodeCode39FullAscii c39;
    // The check character is taken over the expanded pairs, not the typed text: + A + B is 41 + 10
    // + 41 + 11 = 103, and 103 mod 43 = 17, which is H.
    EXPECT_EQ(c39.getDataWithCheckDigit(q("ab"), true), q("+A+BH"));
    EXPECT_EQ(c39.getReadableText(q("ab"), true, true), q("*abH*"));
    // Control characters are entered as bracketed names; a raw tab, as below, is dropped in
    // refinement.
    EXPECT_EQ(c39.getDataWithCheckDigit(q("[[CR]]"), false), q("$M"));
    EXPECT_EQ(c39.getReadableText(q("a[[CR]]b"), false, false), q("a[[CR]]b"));
    EXPECT_EQ(c39.getRefinedData(q("\t"), nullptr), q("0"));
    // Star, "+", "A", check character and star are five characters: 5 * 16 - 1 = 79.
    EXPECT_EQ(c39.getBarStreamForData(q("a"), true, 3.0).size(), 79);
    c39.setCheckDigitMethod(1);
    EXPECT_EQ(c39.getRefinedData(q("AB-12x34"), nullptr), q("1234"));
    EXPECT_EQ(c39.getDataWithCheckDigit(q("1234"), true), q("12343"));

    clsBarcodeCode93 c93;
    EXPECT_EQ(c93.getRefinedData(q("Test-93"), nullptr), q("TEST-93"));
    // Seven characters, two check characters, start and stop at 9 modules each, plus the closing
    // bar: 11 * 9 + 1 = 100.
    EXPECT_EQ(c93.getBarStreamForData(q("TEST-93"), true, 3.0).size(), 100);
    // The first check is C*1 + B*2 = 12 + 22 = 34, which is Y. The second includes it: 34*1 + 12*2
    // + 11*3 = 91, and 91 mod 47 = 44, the shift character written (%).
    EXPECT_EQ(c93.getCheckDigit(q("BC")), q("Y(%)"));
    EXPECT_EQ(c93.getReadableText(q("BC"), true, true), q("*BCY*")) << "a shift check character is not printed";
    // Without data the start, two check characters and stop remain: 4 * 9 + 1 = 37.
    EXPECT_EQ(c93.getTotalBarsInOriginalData(QString(), true, nullptr), 37);

    clsBarcodeCode93FullAscii fa;
    EXPECT_EQ(fa.getDataWithCheckDigit(q("ab"), false), q("(+)A(+)B"));
    // A bracketed shift such as (+) is one symbol, so "ab" makes four; with two checks, start and
    // stop that is 8 * 9 + 1 = 73.
    EXPECT_EQ(fa.getBarStreamForData(q("ab"), true, 3.0).size(), 73);
    const QString text = fa.getReadableText(q("ab"), true, false);
    EXPECT_TRUE(text.startsWith(q("ab")));
    EXPECT_FALSE(text.contains(QLatin1Char('(')) || text.contains(QLatin1Char(')')));
}

TEST_F(LinearSymbology, MsiCodabarAndTwoOfFive)
{
    clsBarcodeMSI msi;
    EXPECT_EQ(msi.getRefinedData(q("12-34 5"), nullptr), q("12345"));
    // Doubling every second digit from the right gives 1 + 4 + 6 + 2 + 2 = 15, so the check digit
    // is 5.
    EXPECT_EQ(msi.getReadableText(q("12345"), true, false), q("123455"));
    EXPECT_EQ(msi.getReadableText(q("12345"), true, true), q("*123455*"));
    // Six digits of four bits take 3 modules a bit at ratio 2, 72 in all, plus 3 for the start and
    // 4 for the stop. At ratio 3 a bit takes 4 modules: 96 + 4 + 5 = 105.
    EXPECT_EQ(msi.getBarStreamForData(q("12345"), true, 2.0).size(), 79);
    EXPECT_EQ(msi.getBarStreamForData(q("12345"), true, 3.0).size(), 105);

    clsBarcodeCodabar codabar;
    EXPECT_EQ(codabar.getCheckDigitMethod(), 5);
    // Start and stop count in the modulo 16 sum: 16 + 1 + 2 + 3 + 17 = 39, and 9 more reach 48.
    // The digit goes in before the stop character, not at the end.
    EXPECT_EQ(codabar.getDataWithCheckDigit(q("A123B"), true), q("A1239B"));
    EXPECT_EQ(codabar.getReadableText(q("A123B"), true, false), q("1239"));
    EXPECT_EQ(codabar.getReadableText(q("A123B"), false, true), q("A123B"));
    codabar.setCheckDigitMethod(6);
    EXPECT_EQ(codabar.getDataWithCheckDigit(q("A123B"), true), q("A1236B"));
    // A missing stop character is supplied as B, and the start letter is raised to upper case.
    EXPECT_EQ(codabar.getRefinedData(q("c45"), nullptr), q("C45B"));
    codabar.setCheckDigitMethod(0);
    EXPECT_EQ(codabar.getCheckDigit(q("A123B")), QString());

    clsBarcodeInterleaved2Of5 itf;
    // The check digit is 8, as 4*3 + 3 + 2*3 + 1 = 22. Digits are drawn in pairs, so the five
    // digits of "12348" get a leading zero; "12345" with its check digit is already even and gets
    // none.
    EXPECT_EQ(itf.getDataWithCheckDigit(q("1234"), true), q("012348"));
    // Three pairs of 18 modules, 4 for the start and 5 for the stop make 63.
    EXPECT_EQ(itf.getBarStreamForData(q("1234"), true, 3.0).size(), 63);
    EXPECT_EQ(itf.getReadableText(q("123"), false, false), q("0123"));
    EXPECT_EQ(itf.getDataWithCheckDigit(q("12345"), true).size(), 6);
    // The text shows the digits of the bars: a "0" only when they carry it.
    EXPECT_EQ(itf.getShownText(q("12345"), true, false, false), q("12345"));
    EXPECT_EQ(itf.getShownText(q("1234"), true, false, false), q("01234"));
    EXPECT_EQ(itf.getShownText(q("1234"), true, true, false), q("012348"));
    EXPECT_EQ(itf.getShownText(q("123"), false, true, false), q("0123"));
    EXPECT_EQ(itf.getDataWithCheckDigit(QString(), true), q("00"));
    clsBarcodeStandard2Of5 standard;
    // A digit is 9 modules of bars and 5 of spaces, so three take 42; start and stop add 16.
    EXPECT_EQ(standard.getBarStreamForData(q("123"), false, 3.0).size(), 58);
}

TEST_F(LinearSymbology, PostalCodes)
{
    clsBarcodePostnet postnet;
    // Nine digits and the check digit at five bars each, plus two frame bars, make 52; five digits
    // give 6 * 5 + 2 = 32.
    EXPECT_EQ(postnet.getTotalBarsInOriginalData(q("12345-6789"), true, nullptr), 52);
    EXPECT_EQ(postnet.getTotalBarsInOriginalData(q("12345"), true, nullptr), 32);
    EXPECT_EQ(postnet.getRefinedData(QString(), nullptr), q("00000"));

    clsBarcodeRoyalMail mail;
    // Short data is filled with zeros on the left to seven characters; data over twelve, as below,
    // is cut at the end.
    EXPECT_EQ(mail.getRefinedData(q("ab-12"), nullptr), q("000AB12"));
    EXPECT_EQ(mail.getRefinedData(q("ABCDEFGHIJKLMNOP"), nullptr), q("ABCDEFGHIJKL"));
    // Eight characters of four bars with the check character, plus start and stop bar, give 34.
    EXPECT_EQ(mail.getTotalBarsInOriginalData(q("0000000"), true, nullptr), 34);
    EXPECT_EQ(mail.getTotalBarsInOriginalData(q("0000000"), false, nullptr), 30);
    EXPECT_EQ(mail.getFormattedData(q("x"), q("-"), nullptr), mail.getRefinedData(q("x"), nullptr));

    clsBarcodeAustraliaPost post;
    // Refinement puts the format's two-digit prefix in front: 11 for format 0 and 59 for format 1.
    EXPECT_EQ(post.getRefinedData(q("12345678"), nullptr), q("1112345678"));
    EXPECT_EQ(post.getCheckDigit(q("1112345678")), QString());
    EXPECT_EQ(post.getFormattedData(q("1234 5678"), q("-"), nullptr), q("1234 5678"));
    post.setAustraliaPostFormat(1);
    EXPECT_EQ(post.getRefinedData(QString(), nullptr), q("59"));
    // The bar count comes from the format, so it is 52 even with nothing after the prefix.
    EXPECT_EQ(post.getTotalBarsInOriginalData(QString(), false, nullptr), 52);
    post.setAustraliaPostFormat(0);
    const QString text = post.getHumanReadableText(q("1112345678"), true);
    EXPECT_TRUE(text.startsWith(q("1112345678  ")));
    // Splitting at the double spaces gives the data and four more parts, which appear only when
    // the check is asked for.
    EXPECT_EQ(text.split(q("  ")).size(), 5) << text.toStdString();
    EXPECT_EQ(post.getHumanReadableText(q("1112345678"), false), q("1112345678"));
}

TEST_F(LinearSymbology, MethodsAndFormatsAreStored)
{
    clsBarcodeCode39 c39;
    c39.setCheckDigitMethod(3);
    EXPECT_EQ(c39.writeObject(), q("<Code 39><CheckDigitMethod>3</CheckDigitMethod>\r\n</Code 39>\r\n"));
    clsBarcodeCode39 read39;
    read39.readObject(q("<CheckDigitMethod>4</CheckDigitMethod>\r\n"));
    EXPECT_EQ(read39.getCheckDigitMethod(), 4);
    // Reading an empty block resets the method to 0 instead of keeping the 4 read before.
    read39.readObject(QString());
    EXPECT_EQ(read39.getCheckDigitMethod(), 0);

    clsBarcodeCodabar codabar;
    codabar.readObject(q("<Other>1</Other>"));
    EXPECT_EQ(codabar.getCheckDigitMethod(), 5) << "a block without the item reads the default";
    clsBarcodeCode39FullAscii fa;
    fa.setCheckDigitMethod(2);
    EXPECT_EQ(fa.writeObject(), q("<Code 39 Full Ascii><CheckDigitMethod>2</CheckDigitMethod>\r\n</Code 39 Full Ascii>\r\n"));

    // Code sets as stored, by Code 128 and UCC/EAN-128 alike: rounded half
    // to even; a block without the item, an empty one or a number no 32-bit
    // value holds gives automatic (0).
    struct CodeSetCase {
        const char* block;
        int32_t codeSet;
    } codeSets[] = {{"<Code128CodeSet>2</Code128CodeSet>", 2}, {"<Code128CodeSet>2.5</Code128CodeSet>", 2},
                    {"<Other>3</Other>", 0},                  {"", 0},
                    {"<Code128CodeSet>1e300</Code128CodeSet>", 0}, {"<Code128CodeSet>-1e19</Code128CodeSet>", 0}};
    for (const CodeSetCase& c : codeSets) {
        clsBarcodeCode128 code128;
        // Starting from 3 shows that a block without a usable number overwrites the old code set.
        code128.setCode128CodeSet(3);
        code128.readObject(q(c.block));
        EXPECT_EQ(code128.getCode128CodeSet(), c.codeSet) << c.block;
        clsBarcodeUcc128 ucc128;
        ucc128.setCode128CodeSet(3);
        ucc128.readObject(q(c.block));
        EXPECT_EQ(ucc128.getCode128CodeSet(), c.codeSet) << "UCC/EAN-128: " << c.block;
    }

    clsBarcodeAustraliaPost post;
    post.readObject(q("<AustraliaPostFormat>2</AustraliaPostFormat>\r\n"));
    EXPECT_EQ(post.getAustraliaPostFormat(), 2);
    EXPECT_EQ(post.writeObject(), q("<Australia Post><AustraliaPostFormat>2</AustraliaPostFormat>\r\n</Australia Post>\r\n"));
    post.readObject(QString());
    EXPECT_EQ(post.getAustraliaPostFormat(), 0);
    clsBarcodeAustraliaPost copy;
    post.setAustraliaPostFormat(3);
    copy.assignObject(post);
    EXPECT_EQ(copy.getAustraliaPostFormat(), 3);
}
