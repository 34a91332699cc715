#pragma once
// A point with whole-number coordinates in the caller's unit (mils inside
// documents). Stored as the block "Point" with the items X and Y.
#include "core/taggedtext/infPersistent.h"

#include <cstdint>
#include <memory>

class clsBlockItems;

class clsPoint : public infPersistent {
public:
    clsPoint() = default;
    clsPoint(int32_t x, int32_t y) : m_x(x), m_y(y) {}

    QString className() const override { return QStringLiteral("clsPoint"); }

    void setX(int32_t x) { m_x = x; }
    int32_t getX() const { return m_x; }
    void setY(int32_t y) { m_y = y; }
    int32_t getY() const { return m_y; }
    void setPoint(int32_t x, int32_t y)
    {
        m_x = x;
        m_y = y;
    }

    // Method 2 multiplies both coordinates by ratio, method 1 divides them
    // (whole numbers, toward zero); any other method does nothing. A
    // coordinate whose result leaves 32 bits, or a division by 0, stays.
    void scalePoint(int32_t method, int32_t ratio);

    // Copies source; no source resets the point to (0, 0).
    void assignObject(const clsPoint* source);
    bool assignObject(const infPersistent& other) override;

    QString getSaveTag() const override { return QStringLiteral("Point"); }
    QString writeObject() const override;
    // Reads the first X and Y items of the text, rounded half to even; a
    // missing item gives 0. False when the text holds neither item.
    bool readObject(const QString& buffer) override;
    // The same reading from the items of a walked text.
    bool readFrom(const clsBlockItems& items);

    // The straight-line distance, rounded half to even; 0 without another
    // point or when a coordinate difference leaves 32 bits.
    int32_t distanceFromPoint(const clsPoint* other) const;
    int32_t distanceFromPoint(const clsPoint& other) const { return distanceFromPoint(&other); }

    bool operator==(const clsPoint& o) const { return m_x == o.m_x && m_y == o.m_y; }

private:
    int32_t m_x = 0;
    int32_t m_y = 0;
};

using PointPtr = std::shared_ptr<clsPoint>;
