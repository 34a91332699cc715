#pragma once
// Enciphers and deciphers single values under the installation's pass
// phrase. Needs no key store: the key is derived afresh on every call.
#include <QString>

class clsCryptoAPI {
public:
    // The empty text stays empty.
    QString encrypt(const QString& text) const;
    QString decrypt(const QString& text) const;
};
