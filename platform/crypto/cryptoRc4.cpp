/*
 * Shuffles a 256-byte table by the key, then keeps swapping its entries to draw one key stream
 * byte per data byte.
 */
#include "platform/crypto/cryptoRc4.h"

#include <array>
#include <cstdint>
#include <utility>

namespace crypto {

QByteArray rc4(const QByteArray& key, const QByteArray& data)
{
    // The modulo by the key's length below needs it non-zero.
    if (key.isEmpty())
        return QByteArray();

    std::array<uint8_t, 256> s{};
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<uint8_t>(i);
    const auto keyLength = static_cast<size_t>(key.size());
    uint8_t j = 0;
    for (size_t i = 0; i < 256; ++i) {
        // Sums wrap at 256, so j stays an index; a 5-byte key starts over at i = 5.
        j = static_cast<uint8_t>(j + s[i] + static_cast<uint8_t>(key[i % keyLength]));
        std::swap(s[i], s[j]);
    }

    QByteArray out(data.size(), Qt::Uninitialized);
    uint8_t a = 0;
    uint8_t b = 0;
    for (qsizetype n = 0; n < data.size(); ++n) {
        // Raised before use: the first byte starts from s[1], not s[0].
        a = static_cast<uint8_t>(a + 1);
        b = static_cast<uint8_t>(b + s[a]);
        std::swap(s[a], s[b]);
        const uint8_t k = s[static_cast<uint8_t>(s[a] + s[b])];
        out[n] = static_cast<char>(static_cast<uint8_t>(data[n]) ^ k);
    }
    return out;
}

} // namespace crypto
