/*
 * Pins the text cipher's output to fixed hex values and checks that deciphering undoes it, for
 * values inside and outside Windows-1252, for empty input and under a changed pass phrase. Every
 * call reads one pass phrase setting unless a phrase is passed in, so a test that changes the
 * setting affects whatever runs after it until it is reset. Cipher text travels as a QString whose
 * characters each stand for one Windows-1252 byte.
 */
#include "core/container/clsCryptoAPI.h"
#include "core/container/modCipherSettings.h"
#include "core/helpers/modMiscUtilities.h"
#include "platform/runtime/rtCodePage.h"

#include <gtest/gtest.h>

namespace {

class Cipher : public ::testing::Test {
protected:
    // The setting outlives the test object. A phrase left behind would change the hex the other
    // tests expect.
    void TearDown() override { modCipherSettings::resetPassPhrase(); }
    static QByteArray hexOf(const QString& text) { return rt::cp1252::encode(text).toHex(); }
};

// Values enciphered under the default pass phrase: RC4 keyed with the first
// 5 bytes of MD5("Zq8wE") (87 8e 25 5a 78) over the Windows-1252 bytes.
TEST_F(Cipher, EnciphersAsExistingFilesExpect)
{
    struct Case {
        QString value;
        const char* cipherHex;
    };
    // All three rows start with the same key stream, ea 32 64. So 61 62 63 becomes 8b 50 07, and
    // the euro sign, byte 80, becomes 6a.
    const Case cases[] = {
        {QStringLiteral("abc"), "8b5007"},
        {QStringLiteral("secret password"), "99aac5f9b40566913498b9363f65e2"},
        {QStringLiteral("\u20ACuro"), "6a47164e"},
    };
    for (const Case& c : cases) {
        const QString cipher = modMiscUtilities::encryptText(c.value);
        EXPECT_EQ(cipher.size(), c.value.size());
        EXPECT_EQ(hexOf(cipher), QByteArray(c.cipherHex));
        EXPECT_EQ(modMiscUtilities::decryptText(cipher), c.value);
        EXPECT_EQ(hexOf(clsCryptoAPI().encrypt(c.value)), QByteArray(c.cipherHex));
    }
}

TEST_F(Cipher, RoundTripsAnyValue)
{
    const QString values[] = {
        QStringLiteral("a"),
        QStringLiteral("line\r\nbreak <tag> & \"quote\""),
        QString(QChar(0)) + QStringLiteral("nul"),
        QString(300, QLatin1Char('z')),
        // Outside Windows-1252: kept rather than turned into '?'.
        QStringLiteral("\u043F\u0430\u0440\u043E\u043B\u044C"),
        QStringLiteral("\U0001F511 key"),
    };
    for (const QString& v : values) {
        const QString cipher = modMiscUtilities::encryptText(v);
        EXPECT_NE(cipher, v);
        // Holds for the Cyrillic and emoji values too, so cipher text can always be stored as
        // single bytes.
        EXPECT_TRUE(rt::cp1252::fits(cipher));
        EXPECT_EQ(modMiscUtilities::decryptText(cipher), v);
    }
    // Enciphering is its own inverse for Windows-1252 values.
    const QString twice = modMiscUtilities::encryptText(modMiscUtilities::encryptText(QStringLiteral("abc")));
    EXPECT_EQ(twice, QStringLiteral("abc"));
}

TEST_F(Cipher, EmptyTextOrPassPhraseGivesEmpty)
{
    EXPECT_EQ(modMiscUtilities::encryptText(QString()), QString());
    EXPECT_EQ(modMiscUtilities::decryptText(QString()), QString());
    // An empty pass phrase yields empty text, not the value in clear.
    EXPECT_EQ(modMiscUtilities::encryptWithPassPhrase(QStringLiteral("abc"), QString()), QString());
    EXPECT_EQ(modMiscUtilities::decryptWithPassPhrase(QStringLiteral("abc"), QString()), QString());
}

TEST_F(Cipher, PassPhraseIsASetting)
{
    EXPECT_EQ(modCipherSettings::passPhrase(), QStringLiteral("Zq8wE"));
    const QString before = modMiscUtilities::encryptText(QStringLiteral("abc"));

    modCipherSettings::setPassPhrase(QStringLiteral("Other"));
    EXPECT_EQ(hexOf(modMiscUtilities::encryptText(QStringLiteral("abc"))), QByteArray("b97f73"));
    const QString underOther = modMiscUtilities::decryptText(before);
    // A wrong pass phrase is not detected: it gives other text of the same length.
    EXPECT_EQ(underOther.size(), 3);
    EXPECT_NE(underOther, QStringLiteral("abc"));

    // An empty setting would encipher every value to nothing.
    modCipherSettings::setPassPhrase(QString());
    EXPECT_EQ(modCipherSettings::passPhrase(), modCipherSettings::defaultPassPhrase());
    EXPECT_EQ(modMiscUtilities::decryptText(before), QStringLiteral("abc"));
}

} // namespace
