#pragma once
// Fonts and measurements of rich text on a device, cached per font, size,
// style and width scaling: a text's width is read from the cached font's
// metrics instead of building the font again for every piece, and the
// metrics of a font are taken once. The widths are those the device
// context's text output draws with (the same font built from the same
// logical font), so what is measured is what is drawn.
#include "graphics/clsDrawTarget.h"
#include "platform/gdi/gdiTypes.h"
#include "platform/rtf/rtfDocument.h"

#include <QString>
#include <QVector>

#include <memory>

namespace modTextMeasure {

// The logical font of a character format on a device of the given
// vertical resolution: height -round(max(1, S x dpi / 72)) with S the size
// rounded to whole points, weight 700 bold / 400, italic and underline,
// the format's character set, output precision 4, clip precision 16.
gdi::LogFont logFontOf(const rtf::CharFormat& format, double dpiY);

// Metrics of the logical font in device pixels (cached).
gdi::TextMetric metrics(const gdi::LogFont& font);
// The extent in pixels of a text in the font rebuilt from its metrics with
// the width scaling, as the device's text extent gives it; an empty text
// measures 0 wide and as high as "gM".
gdi::Size extent(const gdi::LogFont& font, double widthScaling, const QString& text);

// The widths in pixels of a text's beginnings in the font with the width
// scaling, each as extent() gives it for text.left(k): measured as they are
// asked for, the first ones first. keep() holds the widths measured of the
// beginnings of text.left(length) for beginningWidths() and extent() of
// that text: a line measured as it is wrapped is not measured again as its
// characters are placed.
class Beginnings {
public:
    Beginnings(const gdi::LogFont& font, double widthScaling, QString text);
    ~Beginnings();
    Beginnings(const Beginnings&) = delete;
    Beginnings& operator=(const Beginnings&) = delete;

    // The width of text.left(length), 1 <= length <= the text's size.
    int32_t width(qsizetype length);
    void keep(qsizetype length);

private:
    struct Data;
    std::unique_ptr<Data> d;
};

// The widths in pixels of text.left(1) ... text.left(text.size()), each as
// extent() gives it.
QVector<int32_t> beginningWidths(const gdi::LogFont& font, double widthScaling, const QString& text);

// Whether the font shapes a character with no regard to its neighbours but
// for plain pair adjustments, as its font file's layout tables say: a line
// of such characters is measured from them and their pairs, without being
// shaped whole.
bool shapedByPairs(const gdi::LogFont& font, QChar c);

// The logical font to draw a text with: the font extent() measures with,
// turned by the angle (degrees), given by its em height so the device
// builds it without searching for a cell height.
gdi::LogFont drawingFont(const gdi::LogFont& font, double widthScaling, double angle);

} // namespace modTextMeasure
