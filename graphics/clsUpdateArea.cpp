#include "graphics/clsUpdateArea.h"

#include "core/helpers/clsScaleSurface.h"
#include "platform/runtime/rtError.h"

#include <cmath>

clsUpdateArea::clsUpdateArea() { initializeObject(); }

void clsUpdateArea::initializeObject() { m_tiles.clear(); }

void clsUpdateArea::addTile(std::shared_ptr<clsBoundingBox>& box)
{
    if (!box)
        return;
    int32_t i = 1;
    while (i <= m_tiles.getNumberOfItems()) {
        const auto tile = m_tiles.getItemAs<clsBoundingBox>(i);
        if (tile && box->intersectsWith(tile.get())) {
            box->unionWith(tile.get());
            m_tiles.remove(i);
        } else {
            ++i;
        }
    }
    m_tiles.add(box);
}

int32_t clsUpdateArea::getNumberOfTiles() const { return m_tiles.getNumberOfItems(); }

std::shared_ptr<clsBoundingBox> clsUpdateArea::getTile(int32_t index) const
{
    if (index < 1 || index > m_tiles.getNumberOfItems())
        return nullptr;
    return m_tiles.getItemAs<clsBoundingBox>(index);
}

bool clsUpdateArea::removeTile(int32_t index)
{
    const bool ok = m_tiles.remove(index);
    rt::clearError();
    return ok;
}

void clsUpdateArea::assignObject(const clsUpdateArea& other)
{
    if (&other == this)
        return;
    m_tiles.clear();
    for (int32_t i = 1; i <= other.getNumberOfTiles(); ++i) {
        const auto tile = other.getTile(i);
        if (!tile)
            continue;
        auto copy = std::make_shared<clsBoundingBox>();
        copy->assignObject(*tile);
        m_tiles.add(copy);
    }
}

void clsUpdateArea::clipArea(const clsBoundingBox& clip)
{
    for (int32_t i = 1; i <= getNumberOfTiles(); ++i) {
        const auto tile = getTile(i);
        if (!tile)
            continue;
        tile->setCornerPoints(std::max(tile->getXMin(), clip.getXMin()), std::max(tile->getYMin(), clip.getYMin()),
                              std::min(tile->getXMax(), clip.getXMax()), std::min(tile->getYMax(), clip.getYMax()));
    }
    rt::clearError();
}

namespace {

template <class MakeRegion>
clsRegion unionOfTiles(const clsUpdateArea& area, MakeRegion make)
{
    clsRegion result;
    for (int32_t i = 1; i <= area.getNumberOfTiles(); ++i) {
        const auto tile = area.getTile(i);
        // A tile emptied by clipping covers nothing.
        if (!tile || tile->getWidth() <= 0 || tile->getHeight() <= 0)
            continue;
        const clsRegion r = make(*tile);
        if (!r.isValid())
            continue;
        result = result.isValid() ? clsRegion::combine(result, r, clsRegion::rgnOr) : r;
    }
    if (!result.isValid() && area.getNumberOfTiles() > 0)
        result = clsRegion(QPainterPath());
    return result;
}

} // namespace

clsRegion clsUpdateArea::getClipWin32RegionInPixels(const clsScaleSurface* surface) const
{
    return unionOfTiles(*this, [surface](const clsBoundingBox& b) { return b.getWin32RegionInPixels(surface); });
}

clsRegion clsUpdateArea::getClipWin32Region() const
{
    return unionOfTiles(*this, [](const clsBoundingBox& b) { return b.getWin32Region(); });
}

QRect clsUpdateArea::coveredPixels(const clsScaleSurface& s, const clsBoundingBox& tile)
{
    const double kx = s.widthPixels() / s.scaleWidth();
    const double ky = s.heightPixels() / s.scaleHeight();
    const auto l = static_cast<int>(std::floor((tile.getXMin() - s.scaleLeft()) * kx));
    const auto t = static_cast<int>(std::floor((tile.getYMin() - s.scaleTop()) * ky));
    const auto r = static_cast<int>(std::ceil((tile.getXMax() + 1.0 - s.scaleLeft()) * kx));
    const auto b = static_cast<int>(std::ceil((tile.getYMax() + 1.0 - s.scaleTop()) * ky));
    const QRect all(0, 0, s.widthPixels(), s.heightPixels());
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1)).intersected(all);
}
