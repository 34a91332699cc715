/*
 * Keeps exactly four points in a list owned by each object: construction fills it, copying goes
 * point by point, and reading replaces the whole list.
 */
#include "objects/richtext/clsRTFCtrlPts.h"

#include "core/taggedtext/clsBlockItems.h"
#include "core/taggedtext/modBufferIO.h"

clsRTFCtrlPts::clsRTFCtrlPts() : m_points(makeFourPoints()) {}

std::shared_ptr<clsControlPoints> clsRTFCtrlPts::makeFourPoints()
{
    auto points = std::make_shared<clsControlPoints>();
    for (int i = 0; i < 4; ++i)
        points->add(std::make_shared<clsPoint>());
    return points;
}

void clsRTFCtrlPts::assignObject(const clsRTFCtrlPts& other)
{
    // Point indices start at 1, and the existing point objects are updated, so a pointer obtained
    // earlier from getP1 still belongs to this object.
    for (int32_t i = 1; i <= 4; ++i)
        m_points->getPoint(i)->assignObject(other.m_points->getPoint(i).get());
}

bool clsRTFCtrlPts::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsRTFCtrlPts*>(&other);
    if (!o)
        return false;
    assignObject(*o);
    return true;
}

QString clsRTFCtrlPts::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), m_points->writeObject() + QStringLiteral("\r\n"));
}

bool clsRTFCtrlPts::readObject(const QString& buffer)
{
    const clsBlockWalk walk(buffer);
    return readFrom(walk.items());
}

bool clsRTFCtrlPts::readFrom(const clsBlockItems& items)
{
    auto points = std::make_shared<clsControlPoints>();
    const bool read = points->readFrom(items);
    // A list of, say, three points is dropped whole, so getP1 to getP4 still have points to
    // return.
    m_points = points->getNumberOfPoints() == 4 ? points : makeFourPoints();
    return read;
}
