#include "platform/crypto/cryptoRc4.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    QByteArray key;
    QByteArray plain;
    const char* cipherHex;
};

// Published RC4 test vectors; the last is the first 16 bytes of the key
// stream of the 40-bit key 01 02 03 04 05 (RFC 6229), the key length the
// document items use.
const Case kCases[] = {
    {"Key", "Plaintext", "bbf316e8d940af0ad3"},
    {"Wiki", "pedia", "1021bf0420"},
    {"Secret", "Attack at dawn", "45a01f645fc35b383552544b9bf5"},
    {QByteArray::fromHex("0102030405"), QByteArray(16, '\0'), "b2396305f03dc027ccc3524a0a1118a8"},
};

TEST(Rc4, KnownVectorsAndInverse)
{
    for (const Case& c : kCases) {
        const QByteArray cipher = crypto::rc4(c.key, c.plain);
        EXPECT_EQ(cipher.toHex(), QByteArray(c.cipherHex)) << c.key.toHex().constData();
        EXPECT_EQ(crypto::rc4(c.key, cipher), c.plain);
    }
}

TEST(Rc4, EmptyInputs)
{
    EXPECT_TRUE(crypto::rc4("Key", QByteArray()).isEmpty());
    EXPECT_TRUE(crypto::rc4(QByteArray(), "Plaintext").isEmpty());
}

} // namespace
