#pragma once
// The geometry of the box-shaped design objects (rectangle, ellipse, image,
// text field, barcode and 2D barcode), written once: the box an object
// shows on the page is moved, changed by its edges, reshaped, resized and
// rescaled the same way for every kind. A kind tells how its box on the
// page is read (by default the stored box, width and height exchanged when
// it is drawn a quarter turned) and how a wanted box is placed (a barcode
// fits its symbol into it, an image keeps its picture's proportions, a text
// lays itself out). A change whose result would leave the 32-bit range is
// not made.
#include "document/infDesignObject.h"
#include "graphics/clsBoundingBox.h"

class clsBoxObject : public infDesignObject {
public:
    // The stored box, as the kind keeps it (unturned).
    void setLeft(int32_t v) { m_box.setX(v); }
    int32_t getLeft() const { return m_box.getX(); }
    void setTop(int32_t v) { m_box.setY(v); }
    int32_t getTop() const { return m_box.getY(); }
    void setWidth(int32_t v) { m_box.setWidth(v); }
    int32_t getWidth() const { return m_box.getWidth(); }
    void setHeight(int32_t v) { m_box.setHeight(v); }
    int32_t getHeight() const { return m_box.getHeight(); }
    BoundingBoxPtr getPhysicalBoundingBox() const { return std::make_shared<clsBoundingBox>(m_box); }

    BoundingBoxPtr getBoundingBox() const override { return std::make_shared<clsBoundingBox>(shownBox()); }
    ControlPointsPtr getControlPoints() const override { return shownBox().getControlPoints(); }
    void move(int32_t dx, int32_t dy) override;
    // The edges move by their deltas; edges that cross swap over.
    void modify(int32_t dxMin, int32_t dyMin, int32_t dxMax, int32_t dyMax) override;
    void reshape(int32_t x, int32_t y, int32_t width, int32_t height) override;
    void resize(int32_t width, int32_t height) override;
    // Left, top, width and height each scaled and rounded half to even.
    void rescale(double xScale, double yScale) override;

protected:
    // The box on the page.
    virtual clsBoundingBox shownBox() const;
    // Drawn a quarter turned: the stored box's width is the page's height.
    virtual bool turnedSideways() const { return false; }
    // Takes the box wanted on the page (stored unturned); a new size is
    // then told to boxResized.
    virtual void placeBox(int32_t x, int32_t y, int32_t width, int32_t height);
    // The width (height) after an edge move, from the moved edges, the
    // size before and the two offsets: the edges' distance, both counted.
    virtual int64_t editedSpan(int32_t low, int32_t high, int32_t size, int32_t dLow, int32_t dHigh) const;
    // The box was given a new size: a kind that fits itself to its box (a
    // barcode its symbol) does so here.
    virtual void boxResized() {}

    clsBoundingBox m_box;
};
