#pragma once
// A device context: one painter over an image, a widget's back-buffer (an
// image the widget shows), a printer or a PDF writer, in device pixels,
// with the device's resolution. Like a Windows device context it holds a
// selected pen, brush and font, text colour and alignment, background mode
// and colour, character extra, justification, mix mode and clip region;
// shapes draw with the selected pen and brush. Coordinates are whole
// device pixels: a shape over (left, top)-(right, bottom) covers columns
// left to right - 1 and rows top to bottom - 1 (the outline centred on the
// outermost pixels), as Windows draws it. Antialiasing is off so sample
// pixels are exact. Regions to paint are QPainterPath in pixel-edge
// coordinates (a path rectangle (l, t, w, h) covers the pixels l..l+w-1);
// the clip is a QRegion.
#include "platform/gdi/gdiTypes.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QString>
#include <QVector>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;
class QPaintDevice;

namespace gdi {

class PdfPages;

class Surface {
public:
    // Draws into the image (kept by the caller; it must outlive the
    // surface). The resolution is the image's dots per metre, 96 when unset.
    explicit Surface(QImage* image);
    // Starts painting the printer's current page (a PDF printer included);
    // the resolution is the printer's.
    explicit Surface(QPrinter* printer);
    // Starts painting the first page of the PDF writer (which must outlive
    // the surface); the resolution is the writer's.
    explicit Surface(PdfPages* pages);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // False when the device could not be painted on (no drawing happens).
    bool isActive() const;
    bool isPrinter() const { return m_printer != nullptr || m_pages != nullptr; }
    // The image of an image surface; nullptr for other devices.
    QImage* image() const { return m_image; }
    QPainter* painter() { return m_painter.get(); }
    // Ends painting (a printer finishes its job); later calls draw nothing.
    // False when the painter could not finish its device (a PDF that was
    // not fully written).
    bool end();
    // A printer surface moves to a new page; False for other devices.
    bool newPage();

    int32_t widthPixels() const { return m_width; }
    int32_t heightPixels() const { return m_height; }
    double dpiX() const { return m_dpiX; }
    double dpiY() const { return m_dpiY; }
    // 32 for images with alpha and printers, the image's depth otherwise.
    int32_t bitsPerPixel() const;

    // Selected objects and text state; each setter returns the previous value.
    Pen pen() const { return m_pen; }
    Pen selectPen(const Pen& pen);
    Brush brush() const { return m_brush; }
    Brush selectBrush(const Brush& brush);
    LogFont font() const { return m_font; }
    LogFont selectFont(const LogFont& font);
    ColorRef textColor() const { return m_textColor; }
    ColorRef setTextColor(ColorRef c);
    ColorRef backgroundColor() const { return m_bkColor; }
    ColorRef setBackgroundColor(ColorRef c);
    int32_t backgroundMode() const { return m_bkMode; }
    int32_t setBackgroundMode(int32_t mode);
    int32_t textAlign() const { return m_textAlign; }
    int32_t setTextAlign(int32_t align);
    int32_t textCharacterExtra() const { return m_charExtra; }
    int32_t setTextCharacterExtra(int32_t extra);
    // Extra pixels spread over the blanks of the next text drawn; (0, 1)
    // resets.
    void setTextJustification(int32_t extra, int32_t breakCount);
    int32_t rasterOp() const { return m_rop; }
    int32_t setRasterOp(int32_t rop);

    // The whole device in one colour (clip ignored).
    void clear(ColorRef color);
    // Shapes with the selected pen and brush; False when nothing can draw.
    bool rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
    bool roundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t cornerWidth,
                   int32_t cornerHeight);
    bool ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom);
    // The curve of the ellipse from the ray through the start point
    // counter-clockwise (as seen on screen) to the ray through the end
    // point; equal rays draw the whole outline. Never filled.
    bool arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
             int32_t xEnd, int32_t yEnd);
    // A line stroked with the selected pen as one path, so its end caps
    // and width apply; a null pen draws nothing and still succeeds.
    bool strokeLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Paths in pixel-edge coordinates.
    bool fillPath(const QPainterPath& path, const Brush& brush);
    // The rectangles filled as fillPath fills the path of them all, each
    // added as a rectangle, by the winding rule; on a PDF they go in as
    // they are, without the path made and read back.
    bool fillRects(const std::vector<QRect>& rects, const Brush& brush);
    // A border inside the path's area, frameWidth pixels wide at the left
    // and right and frameHeight high at the top and bottom.
    bool framePath(const QPainterPath& path, const Brush& brush, int32_t frameWidth, int32_t frameHeight);
    bool strokePath(const QPainterPath& path);
    void drawImage(int32_t x, int32_t y, const QImage& image);

    // Text with the selected font, text colour, background, alignment,
    // character extra and justification. The font's escapement turns the
    // text around the reference point.
    TextMetric textMetrics() const;
    Size textExtent(const QString& text) const;
    bool textOut(int32_t x, int32_t y, const QString& text);
    // One advance in pixels per character; missing advances are 0.
    bool extTextOut(int32_t x, int32_t y, const QString& text, const QVector<int32_t>& advances);

    // Gradient meshes rendered by our rasteriser. False for empty meshes.
    bool gradientFillTriangles(const TriVertex* vertices, size_t vertexCount,
                               const GradientTriangle* triangles, size_t triangleCount);
    bool gradientFillRects(const TriVertex* vertices, size_t vertexCount, const GradientRect* rects,
                           size_t rectCount, bool vertical);

    // The clip in device pixels; none means the whole device.
    std::optional<QRegion> clipRegion() const { return m_clip; }
    void selectClipRegion(const std::optional<QRegion>& region);
    // Moves the clip in force; nothing without a clip.
    void offsetClipRegion(int32_t dx, int32_t dy);

private:
    void begin(QPaintDevice* device);
    void applyPen(int32_t insideWidthOut = 0);
    void applyBrush(const Brush& brush);
    void applyBackground();
    // The clip (device pixels) within which a gradient mesh may be written
    // straight into the image; none when it must be painted.
    std::optional<QRegion> directFillClip() const;
    QPen makePen() const;
    bool drawShape(const QPainterPath& fill, const QPainterPath& outline);
    QRectF outlineRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
    // Saves the painter and turns it about the text's reference point; an
    // opaque background paints the text cell (in the turned coordinates).
    void beginText(int32_t x, int32_t y, double angleDegrees, const QRectF& cell, bool paintBackground);

    QImage* m_image = nullptr;
    QPrinter* m_printer = nullptr;
    PdfPages* m_pages = nullptr;
    QPaintDevice* m_device = nullptr;
    std::unique_ptr<QPainter> m_painter;
    int32_t m_width = 0;
    int32_t m_height = 0;
    double m_dpiX = 96.0;
    double m_dpiY = 96.0;

    Pen m_pen;
    Brush m_brush;
    LogFont m_font;
    ColorRef m_textColor = 0;
    ColorRef m_bkColor = rgb(255, 255, 255);
    int32_t m_bkMode = bkOpaque;
    int32_t m_textAlign = taLeft | taTop;
    int32_t m_charExtra = 0;
    int32_t m_justifyExtra = 0;
    int32_t m_justifyBreaks = 0;
    int32_t m_rop = r2CopyPen;
    std::optional<QRegion> m_clip;
};

} // namespace gdi
