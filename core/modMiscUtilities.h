#pragma once
// Enciphering of the secret items of the tagged text (document password,
// server key, data-source user and password): RC4 keyed with the first 5
// bytes (40 bits) of the MD5 digest of the pass phrase, over the value's
// Windows-1252 bytes; the result carries one byte per character, so it has
// as many characters as the value.
#include <QString>

namespace modMiscUtilities {

// Under the pass phrase of modCipherSettings.
QString encryptText(const QString& text);
QString decryptText(const QString& text);

// Empty when the text or the pass phrase is empty.
QString encryptWithPassPhrase(const QString& text, const QString& passPhrase);
QString decryptWithPassPhrase(const QString& text, const QString& passPhrase);
QString cryptWithPassPhrase(const QString& text, const QString& passPhrase, bool encipher);

} // namespace modMiscUtilities
