#include "graphics/clsPreciseRect.h"

#include "graphics/clsBoundingBox.h"
#include "graphics/geoLong.h"

std::shared_ptr<clsBoundingBox> clsPreciseRect::getBoundingBox() const
{
    auto box = std::make_shared<clsBoundingBox>();
    const auto x = geoLong::round(m_left);
    const auto y = geoLong::round(m_top);
    const auto w = geoLong::round(m_width);
    const auto h = geoLong::round(m_height);
    if (x && y && w && h)
        box->setBounds(*x, *y, *w, *h);
    return box;
}

void clsPreciseRect::setBounds(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
}

void clsPreciseRect::assignObject(const clsPreciseRect* source)
{
    if (source)
        setBounds(source->m_left, source->m_top, source->m_width, source->m_height);
}
