/*
 * Turns a cursor name into a QCursor made from its SVG picture and its hotspot in the kCursors
 * table, and keeps each result for the life of the program.
 */
#include "widgets/controls/modNamedCursors.h"

#include "core/files/modFilePathsCommon.h"

#include <QHash>
#include <QPixmap>

namespace modNamedCursors {

QPoint hotspot(const QString& name)
{
    for (const CursorRow& row : kCursors)
        if (name == QLatin1String(row.name))
            return {row.x, row.y};
    return {};
}

QCursor namedCursor(const QString& name)
{
    static QHash<QString, QCursor> loaded;
    const auto found = loaded.constFind(name);
    if (found != loaded.constEnd())
        return *found;
    const QPixmap picture(modFilePathsCommon::getResourcesFolder() + QStringLiteral("/cursors/") + name +
                          QStringLiteral(".svg"));
    const QPoint spot = hotspot(name);
    // An arrow standing in for an unreadable picture is kept below as well, so the file is not
    // tried again.
    const QCursor cursor = picture.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(picture, spot.x(), spot.y());
    loaded.insert(name, cursor);
    return cursor;
}

} // namespace modNamedCursors
