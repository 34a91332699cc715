#include "core/container/clsCryptoAPI.h"

#include "core/container/modCipherSettings.h"
#include "core/helpers/modMiscUtilities.h"

QString clsCryptoAPI::encrypt(const QString& text) const
{
    return modMiscUtilities::encryptWithPassPhrase(text, modCipherSettings::passPhrase());
}

QString clsCryptoAPI::decrypt(const QString& text) const
{
    return modMiscUtilities::decryptWithPassPhrase(text, modCipherSettings::passPhrase());
}
