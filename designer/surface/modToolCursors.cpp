#include "designer/surface/modToolCursors.h"

#include "core/files/modFilePathsCommon.h"

#include <QHash>
#include <QPixmap>

namespace modToolCursors {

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
    const QCursor cursor = picture.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(picture, spot.x(), spot.y());
    loaded.insert(name, cursor);
    return cursor;
}

QString cursorName(DesignTool tool, bool usable)
{
    if (!usable)
        return QStringLiteral("PROHIBIT");
    switch (tool) {
    case DesignTool::Line:
        return QStringLiteral("LINE");
    case DesignTool::Rectangle:
        return QStringLiteral("RECTANGLE");
    case DesignTool::Ellipse:
        return QStringLiteral("ELLIPSE");
    case DesignTool::Zoom:
        return QStringLiteral("ZOOMP");
    case DesignTool::ColorPicker:
        return QStringLiteral("COLORPICKER");
    case DesignTool::Image:
        return QStringLiteral("IMAGE");
    case DesignTool::Text:
        return QStringLiteral("TEXT");
    case DesignTool::Barcode:
        return QStringLiteral("BARCODE");
    case DesignTool::Barcode2D:
        return QStringLiteral("BARCODE2D");
    default:
        return {};
    }
}

} // namespace modToolCursors
