/*
 * Enciphers and deciphers text with RC4 under a key cut from the MD5 of a pass phrase. Enciphering
 * turns text into bytes, runs RC4 and decodes the result as Windows-1252, so it is a QString
 * again; deciphering runs the steps backwards. Both directions share deriveKey and the mark rule,
 * so a change to either makes stored values unreadable. The last two functions hand their work to
 * a clsCryptoAPI object made for the call.
 */
#include "core/helpers/modMiscUtilities.h"

#include "core/container/clsCryptoAPI.h"
#include "platform/crypto/cryptoRc4.h"
#include "platform/runtime/rtCodePage.h"

#include <QCryptographicHash>
#include <QStringDecoder>

namespace modMiscUtilities {
namespace {

constexpr qsizetype kKeyBytes = 5;

// A value that Windows-1252 cannot hold is enciphered as this mark followed
// by its UTF-8 bytes instead of degrading to '?'. Values of existing files
// all fit Windows-1252 and keep their bytes; none starts with these three
// characters in practice.
const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

QByteArray textBytes(const QString& text)
{
    if (rt::cp1252::fits(text))
        return rt::cp1252::encode(text);
    return kUtf8Mark + text.toUtf8();
}

QString bytesText(const QByteArray& bytes)
{
    // Marked bytes that are not valid UTF-8 fall through and are read as Windows-1252, mark
    // included.
    if (bytes.startsWith(kUtf8Mark)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes.mid(kUtf8Mark.size()));
        if (!utf8.hasError())
            return text;
    }
    return rt::cp1252::decode(bytes);
}

QByteArray deriveKey(const QString& passPhrase)
{
    const QByteArray phrase = rt::cp1252::fits(passPhrase) ? rt::cp1252::encode(passPhrase)
                                                           : passPhrase.toUtf8();
    return QCryptographicHash::hash(phrase, QCryptographicHash::Md5).left(kKeyBytes);
}

} // namespace

QString cryptWithPassPhrase(const QString& text, const QString& passPhrase, bool encipher)
{
    try {
        const QByteArray key = deriveKey(passPhrase);
        if (encipher)
            return rt::cp1252::decode(crypto::rc4(key, textBytes(text)));
        // RC4 is its own inverse, so the same call with the same key restores the bytes.
        return bytesText(crypto::rc4(key, rt::cp1252::encode(text)));
    } catch (...) {
        // An exception gives the same null string as the empty arguments refused by the two
        // callers below.
        return QString();
    }
}

QString encryptWithPassPhrase(const QString& text, const QString& passPhrase)
{
    if (text.isEmpty() || passPhrase.isEmpty())
        return QString();
    return cryptWithPassPhrase(text, passPhrase, true);
}

QString decryptWithPassPhrase(const QString& text, const QString& passPhrase)
{
    if (text.isEmpty() || passPhrase.isEmpty())
        return QString();
    return cryptWithPassPhrase(text, passPhrase, false);
}

QString encryptText(const QString& text) { return clsCryptoAPI().encrypt(text); }

QString decryptText(const QString& text) { return clsCryptoAPI().decrypt(text); }

} // namespace modMiscUtilities
