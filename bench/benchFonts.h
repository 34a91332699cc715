#pragma once
// The installed font list of a machine with many fonts, as the font boxes
// read it: a distinct list per variant, so no round reuses another's.
#include <QString>
#include <QStringList>

namespace benchFonts {

inline QStringList fontNames(int count, int variant)
{
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Family %1 Variant %2").arg(i, 4, 10, QLatin1Char('0')).arg(variant);
    return names;
}

} // namespace benchFonts
