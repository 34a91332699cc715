#pragma once
// Enciphered text items of the tagged text: the document password and
// server key, the data-source user and password. The value is enciphered
// (modMiscUtilities::encryptText) and written as an escaped text item, so it
// is never stored in the clear.
#include <QString>
#include <QStringView>

namespace modBufferIO {

QString writeEncryptedText(QStringView name, const QString& text);
// Deciphers whatever the item holds; "" when it is missing or empty.
QString readEncryptedText(QStringView buffer, QStringView name);

} // namespace modBufferIO
