#include "print/thermal/modThermalSettingsIO.h"

#include "core/taggedtext/modBufferIO.h"

#include <cmath>

namespace modThermalSettingsIO {

clsEPL2 readEPL2(const QString& block)
{
    clsEPL2 s;
    if (!block.isEmpty())
        s.readObject(block);
    return s;
}

clsZPL2 readZPL2(const QString& block)
{
    clsZPL2 s;
    if (!block.isEmpty())
        s.readObject(block);
    return s;
}

QString blockAsRead(const QString& buffer, QStringView tag)
{
    const QString open = modBufferIO::getOpenTag(tag);
    const QString close = modBufferIO::getCloseTag(tag);
    int32_t openPos = 0;
    int32_t closePos = 0;
    if (!modBufferIO::findElementBounds(buffer, 1, open, close, openPos, closePos) || openPos == 0 || closePos == 0)
        return QString();
    qsizetype end = closePos - 1 + close.size();
    if (buffer.mid(end, 2) == QStringLiteral("\r\n"))
        end += 2;
    return buffer.mid(openPos - 1, end - (openPos - 1));
}

int32_t readWhole(const QString& buffer, QStringView key, int32_t fallback, int32_t current)
{
    const double v = modBufferIO::readValue(buffer, key, QVariant(fallback));
    if (!std::isfinite(v) || v > 2147483647.0 || v < -2147483648.0)
        return current;
    const double r = std::nearbyint(v);
    if (r > 2147483647.0 || r < -2147483648.0)
        return current;
    return static_cast<int32_t>(r);
}

} // namespace modThermalSettingsIO
