/*
 * Writing enciphers the value before it becomes a text item and reading takes the steps in
 * reverse, so both must change together.
 */
#include "core/taggedtext/modBufferIOSecret.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/helpers/modMiscUtilities.h"

namespace modBufferIO {

QString writeEncryptedText(QStringView name, const QString& text)
{
    return writeText(name, modMiscUtilities::encryptText(text));
}

QString readEncryptedText(QStringView buffer, QStringView name)
{
    return modMiscUtilities::decryptText(readText(buffer, name));
}

} // namespace modBufferIO
