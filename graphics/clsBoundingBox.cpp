#include "graphics/clsBoundingBox.h"

#include "core/taggedtext/clsBlockItems.h"
#include "core/taggedtext/modBufferIO.h"
#include "graphics/geoLong.h"
#include "graphics/modGeometryErrors.h"
#include "platform/runtime/rtError.h"

#include <algorithm>
#include <cstdlib>

namespace {

void reportFailure(const char* location, int32_t number)
{
    modGeometryErrors::report(QString::fromLatin1(location), number);
}

} // namespace

int32_t clsBoundingBox::getXMax() const
{
    return geoLong::lastCell(m_x, m_width).value_or(0);
}

int32_t clsBoundingBox::getYMax() const
{
    return geoLong::lastCell(m_y, m_height).value_or(0);
}

void clsBoundingBox::setBounds(int32_t x, int32_t y, int32_t width, int32_t height)
{
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
}

void clsBoundingBox::setCornerPoints(int32_t xmin, int32_t ymin, int32_t xmax, int32_t ymax)
{
    m_x = xmin;
    m_y = ymin;
    if (const auto w = geoLong::fit(int64_t(xmax) - xmin + 1))
        m_width = *w;
    if (const auto h = geoLong::fit(int64_t(ymax) - ymin + 1))
        m_height = *h;
}

void clsBoundingBox::moveTo(int32_t x, int32_t y)
{
    m_x = x;
    m_y = y;
}

void clsBoundingBox::resize(int32_t width, int32_t height)
{
    m_width = width;
    m_height = height;
}

void clsBoundingBox::resizeProportionally(int32_t width, int32_t height)
{
    const auto dw = geoLong::sub(width, m_width);
    const auto dh = geoLong::sub(height, m_height);
    if (dw && dh)
        expandProportionally(*dw, *dh);
}

void clsBoundingBox::scaleBox(int32_t method, int32_t ratio)
{
    if (method != 1 && method != 2)
        return;
    for (int32_t* field : {&m_x, &m_y, &m_width, &m_height}) {
        const auto v = method == 2 ? geoLong::mul(*field, ratio) : geoLong::div(*field, ratio);
        if (v)
            *field = *v;
    }
}

void clsBoundingBox::placeAround(double cx, double cy, int32_t width, int32_t height)
{
    const auto x = geoLong::round(cx - width / 2.0);
    const auto y = geoLong::round(cy - height / 2.0);
    if (x && y)
        setBounds(*x, *y, width, height);
}

void clsBoundingBox::scaleCentered(int32_t method, int32_t ratio)
{
    if (method != 1 && method != 2)
        return;
    const double cx = m_width / 2.0 + m_x;
    const double cy = m_height / 2.0 + m_y;
    const auto w = method == 2 ? geoLong::mul(m_width, ratio) : geoLong::div(m_width, ratio);
    const auto h = method == 2 ? geoLong::mul(m_height, ratio) : geoLong::div(m_height, ratio);
    if (w && h)
        placeAround(cx, cy, *w, *h);
}

void clsBoundingBox::expandCentered(int32_t widthChange, int32_t heightChange)
{
    const double cx = m_width / 2.0 + m_x;
    const double cy = m_height / 2.0 + m_y;
    const auto w = geoLong::abs(int64_t(m_width) + widthChange);
    const auto h = geoLong::abs(int64_t(m_height) + heightChange);
    if (w && h)
        placeAround(cx, cy, *w, *h);
}

void clsBoundingBox::shrinkCenteredBy(double percent)
{
    percent = std::clamp(percent, 0.0, 100.0);
    const auto dw = geoLong::round(m_width * percent / 100.0);
    const auto dh = geoLong::round(percent * m_height / 100.0);
    if (dw && dh)
        expandCentered(-*dw, -*dh);
}

void clsBoundingBox::modifyCentered(int32_t dxmin, int32_t dymin, int32_t dxmax, int32_t dymax)
{
    const double cx = m_width / 2.0 + m_x;
    const double cy = m_height / 2.0 + m_y;
    const auto w = geoLong::abs(int64_t(m_width) + 2 * (int64_t(dxmax) - dxmin));
    const auto h = geoLong::abs(int64_t(m_height) + 2 * (int64_t(dymax) - dymin));
    if (w && h)
        placeAround(cx, cy, *w, *h);
}

void clsBoundingBox::expandCenteredProprtionally(int32_t widthChange, int32_t heightChange)
{
    const double cx = m_width / 2.0 + m_x;
    const double cy = m_height / 2.0 + m_y;
    expandProportionally(widthChange, heightChange);
    placeAround(cx, cy, m_width, m_height);
}

void clsBoundingBox::modifyCenteredProprtionally(int32_t dxmin, int32_t dymin, int32_t dxmax, int32_t dymax)
{
    const double cx = m_width / 2.0 + m_x;
    const double cy = m_height / 2.0 + m_y;
    modifyProportionally(dxmin, dymin, dxmax, dymax, true, true);
    placeAround(cx, cy, m_width, m_height);
}

void clsBoundingBox::modifyBox(int32_t dxmin, int32_t dymin, int32_t dxmax, int32_t dymax)
{
    // Each axis: the moved edges, exchanged when they have crossed. An axis
    // whose edges leave 32 bits stays as it was.
    const auto axis = [](int32_t start, int32_t size, int32_t dlo, int32_t dhi, int32_t& newStart, int32_t& newSize) {
        const auto end = geoLong::lastCell(start, size);
        if (!end)
            return;
        const int64_t a = int64_t(start) + dlo;
        const int64_t b = int64_t(*end) + dhi;
        const auto lo = geoLong::fit(std::min(a, b));
        const auto extent = geoLong::fit(std::max(a, b) - std::min(a, b) + 1);
        if (lo && extent && geoLong::fit(std::max(a, b))) {
            newStart = *lo;
            newSize = *extent;
        }
    };
    axis(m_x, m_width, dxmin, dxmax, m_x, m_width);
    axis(m_y, m_height, dymin, dymax, m_y, m_height);
}

void clsBoundingBox::expandProportionally(int32_t widthChange, int32_t heightChange)
{
    std::optional<int32_t> dw = widthChange;
    std::optional<int32_t> dh = heightChange;
    if (std::llabs(heightChange) >= std::llabs(widthChange))
        dw = geoLong::round(double(heightChange) * m_width / std::max(m_height, 1));
    else
        dh = geoLong::round(double(widthChange) * m_height / std::max(m_width, 1));
    if (dw && dh)
        modifyBox(0, 0, *dw, *dh);
}

void clsBoundingBox::modifyProportionally(int32_t dxmin, int32_t dymin, int32_t dxmax, int32_t dymax, bool keepLeft,
                                          bool keepTop)
{
    const int64_t dX = int64_t(dxmax) - dxmin;
    const int64_t dY = int64_t(dymax) - dymin;
    const double heightBased = double(dY) * m_width / std::max(m_height, 1);
    const bool heightLeads = (heightBased >= double(dX) || dX == 0) && dY != 0;
    std::optional<int32_t> wc, hc;
    if (heightLeads) {
        hc = geoLong::fit(dY);
        wc = geoLong::round(heightBased);
    } else {
        wc = geoLong::fit(dX);
        hc = geoLong::round(double(dX) * m_height / std::max(m_width, 1));
    }
    if (!wc || !hc)
        return;
    std::optional<int32_t> left = dxmin, right = dxmax, top = dymin, bottom = dymax;
    if (keepLeft)
        right = geoLong::add(dxmin, *wc);
    else
        left = geoLong::sub(dxmax, *wc);
    if (keepTop)
        bottom = geoLong::add(dymin, *hc);
    else
        top = geoLong::sub(dymax, *hc);
    if (left && right && top && bottom)
        modifyBox(*left, *top, *right, *bottom);
}

void clsBoundingBox::modifyConsideringShiftMask(int16_t shiftMask, int32_t dxmin, int32_t dymin, int32_t dxmax,
                                                int32_t dymax, bool keepLeft, bool keepTop)
{
    switch (shiftMask) {
    case 3:
        modifyCenteredProprtionally(dxmin, dymin, dxmax, dymax);
        break;
    case 2:
        modifyCentered(dxmin, dymin, dxmax, dymax);
        break;
    case 1:
        modifyProportionally(dxmin, dymin, dxmax, dymax, keepLeft, keepTop);
        break;
    default:
        modifyBox(dxmin, dymin, dxmax, dymax);
        break;
    }
}

void clsBoundingBox::unionWith(const clsBoundingBox* other)
{
    if (!other)
        return;
    setCornerPoints(std::min(getXMin(), other->getXMin()), std::min(getYMin(), other->getYMin()),
                    std::max(getXMax(), other->getXMax()), std::max(getYMax(), other->getYMax()));
}

bool clsBoundingBox::isSameAs(const clsBoundingBox* other) const
{
    return other && getXMin() == other->getXMin() && getXMax() == other->getXMax() && getYMin() == other->getYMin()
           && getYMax() == other->getYMax();
}

bool clsBoundingBox::intersectsWith(const clsBoundingBox* other) const
{
    if (!other) {
        rt::raise(rt::errObjectNotSet);
        reportFailure("intersectsWith", rt::errObjectNotSet);
        return false;
    }
    return getXMax() >= other->getXMin() && other->getXMax() >= getXMin() && other->getYMax() >= getYMin()
           && getYMax() >= other->getYMin();
}

bool clsBoundingBox::liesWithin(const clsBoundingBox* enclosing) const
{
    return enclosing && getXMin() >= enclosing->getXMin() && getYMin() >= enclosing->getYMin()
           && getXMax() <= enclosing->getXMax() && getYMax() <= enclosing->getYMax();
}

void clsBoundingBox::normalizeBox()
{
    const int32_t xmax = getXMax();
    const int32_t ymax = getYMax();
    setCornerPoints(std::min(m_x, xmax), std::min(m_y, ymax), std::max(m_x, xmax), std::max(m_y, ymax));
}

void clsBoundingBox::constrainToBoundingBox(const clsBoundingBox* limit)
{
    if (!limit)
        return;
    if (limit->m_width < m_width)
        m_width = limit->m_width;
    if (limit->m_height < m_height)
        m_height = limit->m_height;
    // The far edge of the limit less the size; reported when it overflows.
    const auto placed = [](int32_t start, int32_t size, int32_t limitStart, int32_t limitSize, int32_t& pos) {
        const auto end = geoLong::lastCell(start, size);
        const auto limitEnd = geoLong::lastCell(limitStart, limitSize);
        if (!end || !limitEnd)
            return false;
        if (start < limitStart) {
            pos = limitStart;
        } else if (*limitEnd < *end) {
            const auto p = geoLong::fit(int64_t(*limitEnd) - size + 1);
            if (!p)
                return false;
            pos = *p;
        }
        return true;
    };
    if (!placed(m_x, m_width, limit->m_x, limit->m_width, m_x) || !placed(m_y, m_height, limit->m_y, limit->m_height, m_y)) {
        rt::raise(rt::errOverflow);
        reportFailure("constrainToBoundingBox", rt::errOverflow);
    }
}

void clsBoundingBox::cropToBox(const clsBoundingBox* limit)
{
    if (!limit)
        return;
    if (!geoLong::lastCell(m_x, m_width) || !geoLong::lastCell(m_y, m_height)
        || !geoLong::lastCell(limit->m_x, limit->m_width) || !geoLong::lastCell(limit->m_y, limit->m_height)) {
        rt::raise(rt::errOverflow);
        reportFailure("cropToBox", rt::errOverflow);
        return;
    }
    const int32_t left = std::min(std::max(getXMin(), limit->getXMin()), limit->getXMax());
    const int32_t top = std::min(std::max(getYMin(), limit->getYMin()), limit->getYMax());
    const int32_t right = std::max(std::min(getXMax(), limit->getXMax()), limit->getXMin());
    const int32_t bottom = std::max(std::min(getYMax(), limit->getYMax()), limit->getYMin());
    setCornerPoints(left, top, right, bottom);
}

namespace {

// Applies the limited copy's position, then its size through the
// proportional expansion, so the aspect ratio survives.
void followPreservingAspect(clsBoundingBox& box, const clsBoundingBox& copy, const char* location)
{
    box.moveTo(copy.getX(), copy.getY());
    const auto dw = geoLong::sub(copy.getWidth(), box.getWidth());
    const auto dh = geoLong::sub(copy.getHeight(), box.getHeight());
    if (!dw || !dh) {
        rt::raise(rt::errOverflow);
        reportFailure(location, rt::errOverflow);
        return;
    }
    box.expandProportionally(*dw, *dh);
}

} // namespace

void clsBoundingBox::constrainToBoxPreservingAspect(const clsBoundingBox* limit)
{
    if (!limit)
        return;
    clsBoundingBox copy(*this);
    copy.constrainToBoundingBox(limit);
    followPreservingAspect(*this, copy, "constrainToBoxPreservingAspect");
}

void clsBoundingBox::cropToBoxPreservingAspect(const clsBoundingBox* limit)
{
    if (!limit)
        return;
    clsBoundingBox copy(*this);
    copy.cropToBox(limit);
    followPreservingAspect(*this, copy, "cropToBoxPreservingAspect");
}

std::shared_ptr<clsBoundingBox> clsBoundingBox::getBoundsConstrainedToBox(const clsBoundingBox* limit,
                                                                          bool keepAspect) const
{
    auto box = std::make_shared<clsBoundingBox>(*this);
    if (keepAspect)
        box->constrainToBoxPreservingAspect(limit);
    else
        box->constrainToBoundingBox(limit);
    return box;
}

namespace {

int32_t edgeOffset(const char* location, const clsBoundingBox* target, int32_t alignment, int32_t min, int32_t max,
                   int32_t targetMin, int32_t targetMax)
{
    if (!target) {
        rt::raise(rt::errObjectNotSet);
        reportFailure(location, rt::errObjectNotSet);
        return 0;
    }
    std::optional<int32_t> offset = 0;
    if (alignment == 1)
        offset = geoLong::sub(min, targetMin);
    else if (alignment == 2)
        offset = geoLong::round((double(min) + max) / 2.0 - (double(targetMin) + targetMax) / 2.0);
    else if (alignment == 3)
        offset = geoLong::sub(max, targetMax);
    if (!offset) {
        rt::raise(rt::errOverflow);
        reportFailure(location, rt::errOverflow);
        return 0;
    }
    return *offset;
}

} // namespace

int32_t clsBoundingBox::getHorizontalOffset(const clsBoundingBox* target, int32_t alignment) const
{
    return edgeOffset("getHorizontalOffset", target, alignment, getXMin(), getXMax(),
                      target ? target->getXMin() : 0, target ? target->getXMax() : 0);
}

int32_t clsBoundingBox::getVerticalOffset(const clsBoundingBox* target, int32_t alignment) const
{
    return edgeOffset("getVerticalOffset", target, alignment, getYMin(), getYMax(),
                      target ? target->getYMin() : 0, target ? target->getYMax() : 0);
}

void clsBoundingBox::alignWith(const clsBoundingBox* reference, bool left, bool top)
{
    if (!reference)
        return;
    if (left)
        m_x = reference->m_x;
    else if (const auto x = geoLong::fit(int64_t(reference->getXMax()) - m_width + 1))
        m_x = *x;
    if (top)
        m_y = reference->m_y;
    else if (const auto y = geoLong::fit(int64_t(reference->getYMax()) - m_height + 1))
        m_y = *y;
}

void clsBoundingBox::assignObject(const clsBoundingBox* source)
{
    if (source)
        setBounds(source->m_x, source->m_y, source->m_width, source->m_height);
}

bool clsBoundingBox::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsBoundingBox*>(&other);
    if (!source)
        return false;
    assignObject(source);
    return true;
}

QString clsBoundingBox::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeValue(u"X", m_x) + modBufferIO::writeValue(u"Y", m_y)
                                                       + modBufferIO::writeValue(u"Width", m_width)
                                                       + modBufferIO::writeValue(u"Height", m_height));
}

bool clsBoundingBox::readObject(const QString& buffer)
{
    const clsBlockWalk walk(buffer);
    return readFrom(walk.items());
}

bool clsBoundingBox::readFrom(const clsBlockItems& items)
{
    bool any = false;
    const std::pair<const char16_t*, int32_t*> keys[] = {
        {u"X", &m_x}, {u"Y", &m_y}, {u"Width", &m_width}, {u"Height", &m_height}};
    for (const auto& [key, field] : keys) {
        const QStringView element = items.element(key);
        if (const auto v = geoLong::round(modBufferIO::readValue(element, key)))
            *field = *v;
        any = any || !element.isNull();
    }
    return any;
}
