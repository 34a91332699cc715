/*
 * Looks a mnemonic up in the table first, and tries it as a number only when no entry matches.
 */
#include "core/modSpecialChars.h"

#include "core/modSpecialCharsTable.h"
#include "platform/runtime/rtVariant.h"

namespace modSpecialChars {

QVariant getSpecialCharCode(const QString& mnemonic)
{
    for (const SpecialCharEntry& e : kSpecialChars)
        if (mnemonic == QLatin1String(e.mnemonic))
            return QVariant::fromValue<int16_t>(e.code);
    bool ok = false;
    const double v = rt::textToDouble(mnemonic, &ok);
    // The value is not rounded: 200.5 comes back as 200.5.
    if (ok && v > 127.0 && v < 256.0)
        return v;
    return QVariant::fromValue<int16_t>(0);
}

} // namespace modSpecialChars
