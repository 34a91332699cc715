#include "graphics/clsPoint.h"

#include "core/taggedtext/clsBlockItems.h"
#include "core/taggedtext/modBufferIO.h"
#include "graphics/geoLong.h"

#include <cmath>

void clsPoint::scalePoint(int32_t method, int32_t ratio)
{
    if (method == 2) {
        if (const auto x = geoLong::mul(m_x, ratio))
            m_x = *x;
        if (const auto y = geoLong::mul(m_y, ratio))
            m_y = *y;
    } else if (method == 1) {
        if (const auto x = geoLong::div(m_x, ratio))
            m_x = *x;
        if (const auto y = geoLong::div(m_y, ratio))
            m_y = *y;
    }
}

void clsPoint::assignObject(const clsPoint* source)
{
    if (!source) {
        setPoint(0, 0);
        return;
    }
    setPoint(source->m_x, source->m_y);
}

bool clsPoint::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsPoint*>(&other);
    if (!source)
        return false;
    assignObject(source);
    return true;
}

QString clsPoint::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeValue(u"X", m_x) + modBufferIO::writeValue(u"Y", m_y));
}

bool clsPoint::readObject(const QString& buffer)
{
    const clsBlockWalk walk(buffer);
    return readFrom(walk.items());
}

bool clsPoint::readFrom(const clsBlockItems& items)
{
    const QStringView x = items.element(u"X");
    const QStringView y = items.element(u"Y");
    if (const auto v = geoLong::round(modBufferIO::readValue(x, u"X")))
        m_x = *v;
    if (const auto v = geoLong::round(modBufferIO::readValue(y, u"Y")))
        m_y = *v;
    return !x.isNull() || !y.isNull();
}

int32_t clsPoint::distanceFromPoint(const clsPoint* other) const
{
    if (!other)
        return 0;
    const auto dx = geoLong::sub(other->m_x, m_x);
    const auto dy = geoLong::sub(other->m_y, m_y);
    if (!dx || !dy)
        return 0;
    const double d = std::sqrt(double(*dx) * *dx + double(*dy) * *dy);
    return geoLong::round(d).value_or(0);
}
