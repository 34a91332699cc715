#include "objects/shapes/clsBoxObject.h"

#include "core/helpers/modNumericHandler.h"
#include "graphics/geoLong.h"

#include <algorithm>

void clsBoxObject::move(int32_t dx, int32_t dy)
{
    if (const auto x = geoLong::add(m_box.getX(), dx))
        m_box.setX(*x);
    if (const auto y = geoLong::add(m_box.getY(), dy))
        m_box.setY(*y);
}

void clsBoxObject::modify(int32_t dxMin, int32_t dyMin, int32_t dxMax, int32_t dyMax)
{
    const auto l = geoLong::add(m_box.getXMin(), dxMin);
    const auto r = geoLong::add(m_box.getXMax(), dxMax);
    const auto t = geoLong::add(m_box.getYMin(), dyMin);
    const auto b = geoLong::add(m_box.getYMax(), dyMax);
    if (!l || !r || !t || !b)
        return;
    m_box.setCornerPoints(std::min(*l, *r), std::min(*t, *b), std::max(*l, *r), std::max(*t, *b));
}

void clsBoxObject::reshape(int32_t x, int32_t y, int32_t width, int32_t height)
{
    setLeft(x);
    setTop(y);
    resize(width, height);
}

void clsBoxObject::resize(int32_t width, int32_t height)
{
    setWidth(width);
    setHeight(height);
}

void clsBoxObject::rescale(double xScale, double yScale)
{
    m_box.setX(modNumericHandler::getLongFromDouble(m_box.getX() * xScale));
    m_box.setY(modNumericHandler::getLongFromDouble(m_box.getY() * yScale));
    m_box.setWidth(modNumericHandler::getLongFromDouble(m_box.getWidth() * xScale));
    m_box.setHeight(modNumericHandler::getLongFromDouble(m_box.getHeight() * yScale));
}
