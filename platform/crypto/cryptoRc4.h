#pragma once
// RC4 (ARCFOUR): the stream cipher that enciphered document items rely on.
// Enciphering and deciphering are the same operation.
#include <QByteArray>

namespace crypto {

// The data XOR the key stream of a fresh key schedule. An empty key has no
// key schedule and gives an empty result.
QByteArray rc4(const QByteArray& key, const QByteArray& data);

} // namespace crypto
