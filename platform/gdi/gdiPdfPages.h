#pragma once
// A PDF file of pages written as they are drawn, for pages of what cards
// and labels draw: paths and rectangles filled and stroked in solid colours
// (an alpha as a graphics state), pictures (a JPEG file put in as it is,
// other pictures deflated, an alpha as a soft mask), text as the glyphs of
// its runs in embedded TrueType fonts (the font file whole, once a file,
// with the glyphs' widths and the characters they show), clips and any
// affine transform. Content is compact (coordinates in points, a text
// object a run of glyphs, colours and line state set only when they change) and
// deflated at the fastest level. Brushes other than solid, and what a
// font file cannot give, are drawn as pixels at the page's resolution, so
// nothing is lost; the print engine chooses this writer only for designs
// that draw none of that (see modPlainPdfDesigns).
//
// The painter's glyph runs reach the file as runs only through
// drawGlyphRun below (a paint engine is not told a run's glyphs);
// QPainter::drawText is laid out again here from the item's text and font.
#include <QByteArray>
#include <QPaintDevice>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <unordered_map>

class QGlyphRun;
class QRawFont;
class QPainter;
class QPaintEngine;

namespace gdi {

class PdfPagesEngine;

class PdfPages : public QPaintDevice {
public:
    // The paint engine type of the writer's engine.
    static constexpr int kEngineType = 50 + 41;

    // A new file at `path` (made or cut to nothing) of pages `pagePoints`
    // large, drawn in pixels of `dpi`. `keptOnDisk` starts the disk write
    // of what is written as the pages go (for a file that is made safe on
    // the disk when it is done).
    PdfPages(const QString& path, QSizeF pagePoints, int dpi, const QString& title, bool keptOnDisk);
    ~PdfPages() override;
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;

    // False once the file could not be made or a write failed; errno of
    // the failure in lastErrno().
    bool isOpen() const;
    int lastErrno() const;
    // Ends the page drawn and starts another; false when the file failed.
    bool newPage();
    // Ends the last page and writes the fonts, the page tree and the
    // table of objects; false when the file is not whole.
    bool finish();

    // The writer the painter paints; nullptr for other devices.
    static PdfPages* of(const QPainter* painter);
    // Whether the painter paints a PDF, by Qt's writer or this one.
    static bool paintsPdf(const QPainter* painter);
    // Whether the writer embeds the font as it is (TrueType outlines, or
    // CFF outlines keyed by glyph names); the text of other fonts would be
    // drawn as outlines, which no reader takes as text.
    static bool embeds(const QRawFont& font);

    // The run drawn by the painter as placed glyphs.
    void drawGlyphRun(QPainter& painter, const QPointF& origin, const QGlyphRun& run);
    // A JPEG file of these pixels and components (1 grey, 3 colour) as an
    // image object of the file, written at once; 0 when the write failed.
    // The object is kept as the one of `owner` (a picture drawn again).
    int addJpeg(const QByteArray& jpeg, QSize pixels, int components, const void* owner);
    // The object of `owner`'s JPEG; 0 when it has none in this file.
    int jpegObjectOf(const void* owner) const;
    // The image object drawn by the painter into `dest`.
    void drawImageObject(QPainter& painter, int object, const QRectF& dest);
    // A number for this file, never used by another writer of the process.
    uint64_t serial() const;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<PdfPagesEngine> m_engine;
    QSizeF m_points;
    int m_dpi;
    std::unordered_map<const void*, int> m_jpegs;
};

} // namespace gdi
