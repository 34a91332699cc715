#pragma once
// An off-screen picture box: a persistent drawing (an image at the
// screen's resolution) with a background picture, a background colour and
// a drawing target in a user scale. Its Width and Height are in mils (the
// units of the scratch boxes); the drawing scale starts as mils from 0 to
// Width and 0 to Height. Resizing makes a new bitmap and keeps the drawing
// properties (pen, fill, font, colours) set on the target.
//
// Sizes are checked before a bitmap is made: a side above maxSidePixels or
// an area above maxPixels is refused (the box keeps its size). The bitmap
// is never smaller than 1 x 1 pixel, so the box always has a device context.
#include "graphics/clsDrawTarget.h"
#include "graphics/clsStdPicture.h"
#include "platform/gdi/gdiTypes.h"

#include <QImage>
#include <cstdint>
#include <memory>

class ctlPictureBox {
public:
    static constexpr int32_t maxSidePixels = 30000;
    static constexpr int64_t maxPixels = 100'000'000;

    // 1 x 1 mil on white, in the default drawing state.
    ctlPictureBox();
    ctlPictureBox(const ctlPictureBox&) = delete;
    ctlPictureBox& operator=(const ctlPictureBox&) = delete;

    // The drawing target (scale, pen, brush, font); valid until the next
    // resize.
    clsDrawTarget* target() { return m_target.get(); }
    gdi::Surface* hDC() { return m_target->hdc(); }

    double width() const { return m_width; }
    double height() const { return m_height; }
    // False when the size is negative or its bitmap would be too large.
    bool setSize(double widthMils, double heightMils);
    bool setWidth(double widthMils) { return setSize(widthMils, m_height); }
    bool setHeight(double heightMils) { return setSize(m_width, heightMils); }
    int32_t widthPixels() const { return m_canvas.width(); }
    int32_t heightPixels() const { return m_canvas.height(); }

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool autoRedraw() const { return m_autoRedraw; }
    void setAutoRedraw(bool on) { m_autoRedraw = on; }

    PicturePtr picture() const { return m_picture; }
    // The picture becomes the background of the drawing (drawn at its own
    // size from the top-left corner over the background colour, its
    // transparent areas showing that colour); earlier drawing is lost.
    // With AutoSize on the box first takes the picture's size.
    void setPicture(const PicturePtr& picture);
    // A new picture of the current drawing.
    PicturePtr image() const;
    const QImage& canvas() const { return m_canvas; }

    gdi::ColorRef backColor() const { return m_target->backColor(); }
    // Clears the drawing to the colour (the picture stays as background).
    void setBackColor(gdi::ColorRef color);
    // The drawing becomes the background colour and the picture again.
    void cls();
    void refresh() {}

    // The drawing properties of a new scratch box: pen 1 pixel solid, no
    // fill, black made unreserved, the default font, transparent text.
    void resetDrawingProperties();

private:
    bool rebuild(int32_t widthPx, int32_t heightPx);
    void paintBackground();

    QImage m_canvas;
    std::unique_ptr<clsDrawTarget> m_target;
    PicturePtr m_picture;
    double m_width = 0.0;
    double m_height = 0.0;
    bool m_autoSize = false;
    bool m_autoRedraw = true;
};

using PictureBoxPtr = std::shared_ptr<ctlPictureBox>;
