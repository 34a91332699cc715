#pragma once
// The geometry of the box-shaped design objects, written once: a box (left,
// top, width and height in mils) moved, changed by its edges, reshaped,
// resized and rescaled the same way for every kind that derives from it. A
// move or an edge change whose result would leave the 32-bit range is not
// made.
#include "document/infDesignObject.h"
#include "graphics/clsBoundingBox.h"

class clsBoxObject : public infDesignObject {
public:
    void setLeft(int32_t v) { m_box.setX(v); }
    int32_t getLeft() const { return m_box.getX(); }
    void setTop(int32_t v) { m_box.setY(v); }
    int32_t getTop() const { return m_box.getY(); }
    void setWidth(int32_t v) { m_box.setWidth(v); }
    int32_t getWidth() const { return m_box.getWidth(); }
    void setHeight(int32_t v) { m_box.setHeight(v); }
    int32_t getHeight() const { return m_box.getHeight(); }

    BoundingBoxPtr getBoundingBox() const override { return std::make_shared<clsBoundingBox>(m_box); }
    ControlPointsPtr getControlPoints() const override { return m_box.getControlPoints(); }
    void move(int32_t dx, int32_t dy) override;
    // The edges move by their deltas; edges that cross swap over.
    void modify(int32_t dxMin, int32_t dyMin, int32_t dxMax, int32_t dyMax) override;
    void reshape(int32_t x, int32_t y, int32_t width, int32_t height) override;
    void resize(int32_t width, int32_t height) override;
    // Left, top, width and height each scaled and rounded to whole mils.
    void rescale(double xScale, double yScale) override;

protected:
    clsBoundingBox m_box;
};
