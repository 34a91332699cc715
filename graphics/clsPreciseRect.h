#pragma once
// A rectangle with fractional position and size, in the caller's unit. Its
// right and bottom edges are inclusive like a bounding box's: right = left +
// width - 1. Not stored.
#include <memory>

class clsBoundingBox;

class clsPreciseRect {
public:
    clsPreciseRect() = default;
    clsPreciseRect(double left, double top, double width, double height)
        : m_left(left), m_top(top), m_width(width), m_height(height)
    {
    }

    // A new box of the four fields rounded half to even; the box stays
    // (0, 0, 1, 1) when one of them does not fit 32 bits.
    std::shared_ptr<clsBoundingBox> getBoundingBox() const;

    double getLeft() const { return m_left; }
    double getTop() const { return m_top; }
    double getWidth() const { return m_width; }
    double getHeight() const { return m_height; }
    double getRight() const { return m_left + m_width - 1.0; }
    double getBottom() const { return m_top + m_height - 1.0; }

    // Stores the four values as given; nothing is normalised.
    void setBounds(double left, double top, double width, double height);
    // Copies source; no source leaves the rectangle unchanged.
    void assignObject(const clsPreciseRect* source);

private:
    double m_left = 0.0;
    double m_top = 0.0;
    double m_width = 1.0;
    double m_height = 1.0;
};
