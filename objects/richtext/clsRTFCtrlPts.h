#pragma once
// The four corner points of a rotated text rectangle, in this order: P1
// where the top-left corner of the unrotated text went, P2 the top-right,
// P3 the bottom-right, P4 the bottom-left. Stored as the block
// "RTFCtrlPts" around the "ControlPoints" list.
#include "core/taggedtext/infPersistent.h"
#include "graphics/clsControlPoints.h"
#include "graphics/clsPoint.h"

#include <memory>

class clsRTFCtrlPts : public infPersistent {
public:
    clsRTFCtrlPts();
    QString className() const override { return QStringLiteral("clsRTFCtrlPts"); }

    // The stored points themselves.
    std::shared_ptr<clsPoint> getP1() const { return m_points->getPoint(1); }
    std::shared_ptr<clsPoint> getP2() const { return m_points->getPoint(2); }
    std::shared_ptr<clsPoint> getP3() const { return m_points->getPoint(3); }
    std::shared_ptr<clsPoint> getP4() const { return m_points->getPoint(4); }
    void setP1(int32_t x, int32_t y) { getP1()->setPoint(x, y); }
    void setP2(int32_t x, int32_t y) { getP2()->setPoint(x, y); }
    void setP3(int32_t x, int32_t y) { getP3()->setPoint(x, y); }
    void setP4(int32_t x, int32_t y) { getP4()->setPoint(x, y); }
    // The point list itself.
    std::shared_ptr<clsControlPoints> getPts() const { return m_points; }

    // Copies the four points one by one.
    void assignObject(const clsRTFCtrlPts& other);
    bool assignObject(const infPersistent& other) override;
    QString getSaveTag() const override { return QStringLiteral("RTFCtrlPts"); }
    QString writeObject() const override;
    // Reads the "ControlPoints" list from anywhere in the buffer; a list of
    // any other number of points than four becomes four new points.
    bool readObject(const QString& buffer) override;
    // The same reading from the items of a walked text.
    bool readFrom(const clsBlockItems& items);

private:
    static std::shared_ptr<clsControlPoints> makeFourPoints();
    std::shared_ptr<clsControlPoints> m_points;
};
