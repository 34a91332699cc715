#include "app/clsPendingLayers.h"

#include <QPageSize>
#include <QSizeF>

bool clsStandardPaperSizes::paperSize(int32_t paperNumber, double& width, double& height) const
{
    const QPageSize::PageSizeId id = QPageSize::id(paperNumber);
    if (id == QPageSize::Custom)
        return false;
    const QSizeF inches = QPageSize::size(id, QPageSize::Inch);
    if (!inches.isValid() || inches.isEmpty())
        return false;
    width = inches.width() * 1000.0;
    height = inches.height() * 1000.0;
    return true;
}
