// Code 128 symbol values, check values, refinement and the code-set check,
// from the standard's worked examples.
#include "barcode/encoders/modBarcodeCode128.h"
#include "barcode/tests/barcodeTestSupport.h"

namespace mc = modBarcodeCode128;

class Code128Encoder : public BarcodeTest {};

TEST_F(Code128Encoder, SymbolValuesAndCheckValues)
{
    // A check of -1 means that the check value is not compared for that row. Code set 0 lets the
    // encoder choose: "12345" starts in set C (105), pairs 12 and 34, then 100 switches to set B
    // for the odd digit, 5 being 53 - 32 = 21. Its check value is (105 + 1*12 + 2*34 + 3*100 +
    // 4*21) mod 103 = 569 mod 103 = 54.
    struct Case {
        const char* data;
        int32_t codeSet;
        const char* values;
        int32_t check;
    } cases[] = {
        {"1234", 0, "105 12 34", 82},
        {"12345", 0, "105 12 34 100 21", 54},
        {"AB12345", 0, "104 33 34 17 99 23 45", 7},
        {"ab", 0, "104 65 66", 95},
        {"[[FNC1]]0112345678901231", 0, "105 102 1 12 34 56 78 90 12 31", 74},
        {"123", 0, "104 17 18 19", -1},
        {"AB[[NUL]]", 1, "103 33 34 64", 87},
        {"012345", 3, "105 1 23 45", -1},
        {"AB[[FNC1]]12", 2, "104 33 34 102 17 18", -1},
        // A first character only code set B carries starts code set B.
        {"a[[NUL]]", 0, "104 65 101 64", -1},
        {"", 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const QString values = mc::getSymbolValues(QString::fromLatin1(c.data), c.codeSet);
        EXPECT_EQ(values, QString::fromLatin1(c.values));
        if (c.check >= 0) {
            EXPECT_EQ(mc::computeCheckValue(values), c.check);
        }
    }
    // Each symbol takes 11 modules and the stop symbol 13, so four symbols and the stop give 4 *
    // 11 + 13 = 57, and eight give 101.
    EXPECT_EQ(mc::getBarStream(QStringLiteral("105 12 34 82 106")).size(), 57);
    EXPECT_EQ(mc::getBarStream(QStringLiteral("104 33 34 17 99 23 45 7 106")).size(), 101);
}

TEST_F(Code128Encoder, RefinementPerCodeSet)
{
    // Set 1 turns lower case into capitals, and set 3 keeps digits and, with pad, puts a zero
    // before an odd count. Dropping comes before padding: "12a3" becomes "123" and then "0123". An
    // unclosed tag stays as plain text, and an unknown code set gives an empty result.
    struct Case {
        const char* data;
        int32_t codeSet;
        bool pad;
        const char* refined;
    } cases[] = {
        {"ab[[NUL]]", 1, true, "AB[[NUL]]"},
        {"[[NUL]]", 2, true, "[[NUL]]"},
        {"12345", 3, true, "012345"},
        {"12a3", 3, true, "0123"},
        {"12a3", 3, false, "123"},
        {"[[fnc1]]", 1, true, "[[FNC1]]"},
        {"[[FNC1", 2, true, "[[FNC1"},
        {"", 2, true, ""},
        {"x", 7, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(mc::getRefinedData(QString::fromLatin1(c.data), c.codeSet, c.pad), QString::fromLatin1(c.refined));
    }
    // Value 82 maps to 82 + 32 = 114, while 0 and 95 lie outside that simple shift and have
    // characters of their own.
    EXPECT_EQ(mc::getPrintableCharacter(0), QChar(194));
    EXPECT_EQ(mc::getPrintableCharacter(82), QChar(114));
    EXPECT_EQ(mc::getPrintableCharacter(95), QChar(195));
    EXPECT_EQ(mc::getCodeSetName(2), QStringLiteral("Code Set B"));
}

TEST_F(Code128Encoder, DataACodeSetCannotCarryIsRefused)
{
    // Acceptance allows for what refinement can mend: "abc" passes in set 1 because it is
    // capitalised, and "12345" in set 3 because it is padded. A raw control character is refused
    // where its tag is accepted.
    struct Case {
        const char* data;
        int32_t codeSet;
        bool ok;
    } cases[] = {
        {"ABC", 1, true},       {"abc", 1, true},     {"a{b", 1, false},   {"AB[[CR]]", 2, true}, {"AB\x7f", 2, false},
        {"12345", 3, true},     {"12a3", 3, false},   {"Hello 1234", 0, true}, {"caf\xe9", 0, false},
        {"a\x01", 0, false},    {"a[[CR]]", 0, true}, {"[[FNC1]]12", 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const QString data = QString::fromLatin1(c.data);
        EXPECT_EQ(mc::canEncode(data, c.codeSet), c.ok);
        if (c.ok) {
            // Starting at -1 makes the test fail if the call never writes the count.
            int32_t dropped = -1;
            mc::getSymbolValueList(mc::getRefinedData(data, c.codeSet, true), c.codeSet, &dropped);
            EXPECT_EQ(dropped, 0) << "nothing of accepted data is left out of the bars";
        }
    }
}
