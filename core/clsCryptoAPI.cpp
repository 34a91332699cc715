/*
 * Encrypts and decrypts text with the pass phrase modCipherSettings gives at each call, so text
 * decrypts only under the phrase that encrypted it.
 */
#include "core/clsCryptoAPI.h"

#include "core/modCipherSettings.h"
#include "core/modMiscUtilities.h"

QString clsCryptoAPI::encrypt(const QString& text) const
{
    return modMiscUtilities::encryptWithPassPhrase(text, modCipherSettings::passPhrase());
}

QString clsCryptoAPI::decrypt(const QString& text) const
{
    return modMiscUtilities::decryptWithPassPhrase(text, modCipherSettings::passPhrase());
}
