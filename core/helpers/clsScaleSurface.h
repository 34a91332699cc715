#pragma once
// The coordinate systems of a drawing surface (a picture, a window, a
// printer page): its scale mode, the user scale's origin and extents, and
// conversion of lengths between the systems at the device's resolution.
// Choosing a fixed mode (1 to 7) puts the origin at 0 and sets the extents
// to the surface's size in that unit; choosing the user scale (0) keeps the
// current origin and extents, and setting any of them switches to it.
#include <cstdint>

class clsScaleSurface {
public:
    enum ScaleMode : int32_t {
        smUser = 0,
        smTwips = 1,
        smPoints = 2,
        smPixels = 3,
        smCharacters = 4,
        smInches = 5,
        smMillimeters = 6,
        smCentimeters = 7,
    };

    // The surface's size in device pixels and its resolution in dots per
    // inch; a resolution of 0 or below is taken as 96.
    clsScaleSurface(int32_t widthPixels, int32_t heightPixels, double dpiX, double dpiY);
    virtual ~clsScaleSurface() = default;

    int32_t widthPixels() const { return m_widthPx; }
    int32_t heightPixels() const { return m_heightPx; }
    double dpiX() const { return m_dpiX; }
    double dpiY() const { return m_dpiY; }

    int32_t scaleMode() const { return m_mode; }
    // False, changing nothing, for a mode outside 0 to 7.
    bool setScaleMode(int32_t mode);

    double scaleLeft() const { return m_left; }
    double scaleTop() const { return m_top; }
    double scaleWidth() const { return m_width; }
    double scaleHeight() const { return m_height; }
    void setScaleLeft(double v);
    void setScaleTop(double v);
    // False, changing nothing, for an extent of 0.
    bool setScaleWidth(double v);
    bool setScaleHeight(double v);

    // A horizontal or vertical length converted between two modes. A mode
    // outside 0 to 7, or the user scale of a surface without extent, gives
    // 0 and clears *ok.
    double scaleX(double value, int32_t fromMode, int32_t toMode, bool* ok = nullptr) const;
    double scaleY(double value, int32_t fromMode, int32_t toMode, bool* ok = nullptr) const;

private:
    // Units of a mode per inch along one axis; 0 when unknown.
    double unitsPerInch(int32_t mode, bool horizontal) const;
    double convert(double value, int32_t fromMode, int32_t toMode, bool horizontal, bool* ok) const;
    void resetToMode();

    int32_t m_widthPx;
    int32_t m_heightPx;
    double m_dpiX;
    double m_dpiY;
    int32_t m_mode = smTwips;
    double m_left = 0.0;
    double m_top = 0.0;
    double m_width = 0.0;
    double m_height = 0.0;
};
