#pragma once
// Stored colours (0x00BBGGRR) to Qt colours and back. The high byte of a
// stored colour is ignored here: system colours are translated before a
// colour reaches a surface.
#include "platform/gdi/gdiTypes.h"

#include <QColor>

namespace gdi {

inline QColor toQColor(ColorRef c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

inline ColorRef fromQColor(const QColor& c)
{
    return rgb(c.red(), c.green(), c.blue());
}

inline ColorRef fromQRgb(unsigned int argb)
{
    return rgb(static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
               static_cast<int>(argb & 0xFF));
}

} // namespace gdi
