/*
 * Turns element patterns into bar streams and draws a stream and its readable text into a box
 * turned by quarter turns. A drawing starts with beginCanvas, which fills the BarCanvas the later
 * calls share; layoutModules then settles the module width, the left edge and the unit of
 * positions along the row, which drawBarStream and drawHumanReadableText rely on. drawBarStream
 * first tries to write image pixels directly, together with a pending background or as plain rows,
 * and otherwise fills rectangles through the painter. The symbology notes live in one process-wide
 * list, the whole-dot switch in a flag per thread.
 */
#include "barcode/encoders/modBarcode.h"

#include "barcode/encoders/modBarcode2Of5.h"
#include "barcode/encoders/modBarcodeAustraliaPost.h"
#include "barcode/encoders/modBarcodeCodabar.h"
#include "barcode/encoders/modBarcodeCode128.h"
#include "barcode/encoders/modBarcodeCode39.h"
#include "barcode/encoders/modBarcodeCode39FullAscii.h"
#include "barcode/encoders/modBarcodeCode93.h"
#include "barcode/encoders/modBarcodeCode93FullAscii.h"
#include "barcode/encoders/modBarcodeMSI.h"
#include "barcode/encoders/modBarcodePostnet.h"
#include "barcode/encoders/modBarcodeRoyalMail.h"
#include "barcode/encoders/modBarcodeEan13.h"
#include "barcode/encoders/modBarcodeISBN.h"
#include "barcode/encoders/modBarcodeText.h"
#include "barcode/encoders/modBarcodeUpcE.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/helpers/modMeasurements.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/modColor.h"
#include "graphics/modGraphics.h"
#include "platform/gdi/gdiColor.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modBarcodeTextsKeys.h"
#include "texts/modL10.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

namespace modBarcode {
namespace {

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The value must fit an int32_t,
// as the cast does not check it.
int32_t roundWhole(double v) { return static_cast<int32_t>(rt::roundHalfEven(v)); }

// The English notes by symbology code, the keys of their translations.
constexpr QStringView kSymbologyNoteKeys[] = {
    modBarcodeTexts::key::noteUpcA,          modBarcodeTexts::key::notePostnet,
    modBarcodeTexts::key::noteEan13,         modBarcodeTexts::key::noteIsbn,
    modBarcodeTexts::key::noteIssn,          modBarcodeTexts::key::noteCode39,
    modBarcodeTexts::key::noteSupplement5,   modBarcodeTexts::key::noteSupplement2,
    modBarcodeTexts::key::noteCode128,       modBarcodeTexts::key::noteIndustrial2Of5,
    modBarcodeTexts::key::noteInterleaved2Of5, modBarcodeTexts::key::noteCodabar,
    modBarcodeTexts::key::noteUcc128,        modBarcodeTexts::key::noteUpcE,
    modBarcodeTexts::key::noteCode39FullAscii, modBarcodeTexts::key::noteCode93,
    modBarcodeTexts::key::noteMsi,           modBarcodeTexts::key::noteEan8,
    modBarcodeTexts::key::noteCode93FullAscii, modBarcodeTexts::key::noteAustraliaPost,
    modBarcodeTexts::key::noteRoyalMail,
};

// The localised notes once filled; empty until then.
QStringList& symbologyNotes()
{
    // Built on the first call and shared by filling, clearing and reading, with no lock around
    // those uses.
    static QStringList notes;
    return notes;
}

// The unturned rectangle [x0, x1) x [y0, y1) (dots from the box's corner)
// on the device, turned by the canvas's quadrant; false when it is empty.
bool barRect(const BarCanvas& c, int32_t x0, int32_t x1, int32_t y0, int32_t y1, QRect& r)
{
    // An empty or inverted range leaves r as it was, so a caller may use r only after true.
    if (x1 <= x0 || y1 <= y0)
        return false;
    // QRect takes its two corners as inclusive, hence the -1 on each far edge. In quadrant 1 with
    // a box 100 dots wide, x [10, 12) and y [0, 50) become columns 0 to 49 and rows 88 to 89 from
    // the box's corner: the row of bars then runs upwards.
    switch (c.quadrant) {
    case 0: r = QRect(QPoint(c.boxX + x0, c.boxY + y0), QPoint(c.boxX + x1 - 1, c.boxY + y1 - 1)); break;
    case 1:
        r = QRect(QPoint(c.boxX + y0, c.boxY + c.width - x1), QPoint(c.boxX + y1 - 1, c.boxY + c.width - x0 - 1));
        break;
    case 2:
        r = QRect(QPoint(c.boxX + c.width - x1, c.boxY + c.height - y1),
                  QPoint(c.boxX + c.width - x0 - 1, c.boxY + c.height - y0 - 1));
        break;
    default:
        r = QRect(QPoint(c.boxX + c.height - y1, c.boxY + x0), QPoint(c.boxX + c.height - y0 - 1, c.boxY + x1 - 1));
        break;
    }
    return true;
}

// Fills the bars in the canvas's colour, each on its own as before, with
// the colour set once: a vector device (a PDF) takes the colour and its
// graphics state once rather than for every bar. Each bar stays a fill of
// its own: a viewer fills a path of many rectangles by another rule than a
// rectangle alone (at print resolution a pixel wider for every bar).
void fillBars(QPainter& p, const BarCanvas& c, const std::vector<QRect>& bars)
{
    // The painter belongs to the target and outlives this call, so its pen and brush are put back
    // afterwards. Without NoPen an outline would be drawn around each bar and widen it.
    const QPen pen = p.pen();
    const QBrush brush = p.brush();
    p.setPen(Qt::NoPen);
    p.setBrush(gdi::toQColor(c.fore));
    for (const QRect& bar : bars)
        p.drawRects(&bar, 1);
    p.setBrush(brush);
    p.setPen(pen);
}

bool drawTextAt(const BarCanvas& c, int32_t x, int32_t y, const QString& text)
{
    // Turns a single point, not a half-open range, so the far edges need no -1 as in barRect. The
    // text itself is turned by the same quadrant, in degrees.
    int32_t px = 0, py = 0;
    switch (c.quadrant) {
    case 0: px = c.boxX + x; py = c.boxY + y; break;
    case 1: px = c.boxX + y; py = c.boxY + c.width - x; break;
    case 2: px = c.boxX + c.width - x; py = c.boxY + c.height - y; break;
    default: px = c.boxX + c.height - y; py = c.boxY + x; break;
    }
    return modBarcodeText::drawTextPixels(c.target, px, py, text, c.text->getFontName(), c.text->getFontSize(),
                                          c.fore, c.quadrant * 90);
}

int32_t textWidth(const BarCanvas& c, const QString& text)
{
    return modBarcodeText::textWidthPixels(c.target, c.text->getFontName(), c.text->getFontSize(), text);
}

// A stream of plain bars and spaces on an unturned symbol whose box has an
// opaque back colour: the spaces may take the back colour, so the symbol's
// row is built once and copied to every line of the bars, instead of
// filling each bar line by line. False when the case does not apply.
bool drawPlainStreamRows(const BarCanvas& c, const QString& stream, int32_t start, int32_t moduleWidth,
                         int32_t bottom, int32_t top)
{
    // Writing pixels directly bypasses the painter, so a clip or a transform rules it out. A
    // shared image is refused because bits() would first make a deep copy of it, and the two
    // accepted formats hold one quint32 a pixel. A bar reduction from 1 mil up needs the rectangle
    // path; drawBarStream drops smaller ones.
    QImage* image = c.target->image();
    gdi::Surface* dc = c.target->hdc();
    if (c.quadrant != 0 || !image || !image->isDetached() || dc->clipRegion() || !dc->painter() ||
        !dc->painter()->transform().isIdentity() || c.reductionMils >= 1.0 ||
        (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied) ||
        static_cast<gdi::ColorRef>(c.properties->getBackColor()) == modColor::reservedColor)
        return false;
    // The other digits stand for bars with heights of their own, which one row copied to all lines
    // cannot show.
    for (QChar ch : stream)
        if (ch != QLatin1Char('0') && ch != QLatin1Char('1'))
            return false;
    const quint32 bar = gdi::toQColor(c.fore).rgba();
    const quint32 space = gdi::toQColor(static_cast<gdi::ColorRef>(c.properties->getBackColor())).rgba();
    // Each module's edges are its edges in mils rounded to dots, so the
    // row is as wide as the symbol in mils within a dot.
    const int32_t first = c.rowDots(start);
    // The difference of two rounded edges, not a rounded length, so the last module ends exactly
    // at the end of the row buffer.
    const int32_t width = c.rowDots(start + static_cast<double>(stream.size()) * moduleWidth) - first;
    // Nothing to draw counts as handled, so the caller does not try again with rectangles.
    if (width <= 0)
        return true;
    QVector<quint32> row(width);
    for (qsizetype i = 0; i < stream.size(); ++i) {
        // Neighbouring modules share a rounded edge, so no gap or overlap arises and errors do not
        // add up. At 0.096 dots a mil, 13-mil modules from 0 have edges at 0, 1.248, 2.496 and
        // 3.744, rounded to 0, 1, 2 and 4: widths of 1, 1 and 2 dots.
        const int32_t from = c.rowDots(start + static_cast<double>(i) * moduleWidth) - first;
        const int32_t to = c.rowDots(start + static_cast<double>(i + 1) * moduleWidth) - first;
        std::fill(row.begin() + from, row.begin() + to, stream.at(i) == QLatin1Char('1') ? bar : space);
    }
    // Clip the symbol's rectangle to the picture.
    int32_t x0 = c.boxX + first, y0 = c.boxY + top, y1 = c.boxY + bottom;
    // skip counts the row's pixels lost left of the picture. A row of 100 dots starting at -3
    // gives skip 3, count 97 and x0 0; a row wholly to the left ends with a count of 0 or less and
    // writes nothing.
    int32_t skip = 0, count = width;
    if (x0 < 0) {
        skip = -x0;
        count -= skip;
        x0 = 0;
    }
    count = std::min(count, image->width() - x0);
    y0 = std::max(y0, 0);
    y1 = std::min(y1, image->height());
    if (count <= 0 || y1 <= y0)
        return true;
    uchar* bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    // Lines are addressed by the stride in bytes, since a scan line's length is not taken to be
    // the picture's width times four.
    for (int32_t y = y0; y < y1; ++y)
        std::memcpy(reinterpret_cast<quint32*>(bits + y * stride) + x0, row.constData() + skip,
                    static_cast<size_t>(count) * sizeof(quint32));
    return true;
}

// The bars of a stream of plain bars ("1"), guard bars ("2") and shortened
// bars ("5") on an unturned symbol, written with the box's pending
// background in one pass: every row of the background rectangle is the
// back colour with the bars that cross that row, copied from one of at
// most eight prepared rows (which of the three kinds of bars reach the
// row). The result is what painting the background and then filling each
// bar gives. False when the case does not apply (a turned symbol, another
// device, a clip, bars reaching outside the background...).
bool drawBarsOnBackground(const BarCanvas& c, const QString& stream, int32_t start, int32_t moduleWidth,
                          int32_t bottom, int32_t top)
{
    // Each refusal below comes before the first pixel is written, so after false the caller can
    // still paint the background and the bars the ordinary way. The raster operation must be a
    // plain copy, because memcpy replaces pixels and cannot combine them. The pending flag is left
    // for the caller to clear.
    const BoxBackground* back = c.background;
    QImage* image = c.target->image();
    gdi::Surface* dc = c.target->hdc();
    if (!back || !back->pending || c.quadrant != 0 || !image || !image->isDetached() || dc->clipRegion() ||
        !dc->painter() || !dc->painter()->transform().isIdentity() || dc->rasterOp() != gdi::r2CopyPen ||
        c.reductionMils >= 1.0 || back->colour == modColor::reservedColor ||
        (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    // The rows each kind of bar covers, as drawBarStream gives them.
    const int32_t h = c.textHeight;
    const bool below = c.text->getTextPlacement() == 1;
    struct Span {
        int32_t y0, y1;
    };
    // Indexed by kind: plain, guard, shortened. These must agree with cases 1, 2 and 5 in
    // drawBarStream, or the two ways of drawing would differ. With top 0, bottom 180, text height
    // 20 and placement 1 they are [0, 180), [0, 190) and [20, 180).
    const Span spans[3] = {{top, bottom},
                           below ? Span{top, bottom + h / 2} : Span{top - h / 2, bottom},
                           {c.text->getTextPlacement() != 0 ? top + h : top,
                            c.text->getTextPlacement() != 1 ? bottom - h : bottom}};
    // Kinds missing from the stream are neither checked against the box nor drawn; any other digit
    // sends the whole stream to the rectangle path.
    bool present[3] = {false, false, false};
    for (QChar ch : stream) {
        switch (ch.unicode()) {
        case u'0': break;
        case u'1': present[0] = true; break;
        case u'2': present[1] = true; break;
        case u'5': present[2] = true; break;
        default: return false;
        }
    }
    // A rectangle with negative width or height is turned into the usual form first, since the
    // edges below are taken as left plus width and top plus height.
    const QRect box = back->pixels.normalized();
    if (box.isEmpty())
        return false;
    const int32_t boxLeft = box.left(), boxRight = box.left() + box.width();
    const int32_t boxTop = box.top(), boxBottom = box.top() + box.height();
    const int32_t x0 = c.boxX + c.rowDots(start);
    const int32_t x1 = c.boxX + c.rowDots(start + static_cast<double>(stream.size()) * moduleWidth);
    // Only pixels inside the background rectangle are written below, so a symbol overhanging it
    // would lose its outer bars here.
    if (x0 < boxLeft || x1 > boxRight)
        return false;
    for (int k = 0; k < 3; ++k)
        if (present[k] && spans[k].y0 < spans[k].y1 &&
            (c.boxY + spans[k].y0 < boxTop || c.boxY + spans[k].y1 > boxBottom))
            return false;
    // The background rectangle on the picture.
    const int32_t left = std::max(boxLeft, 0), right = std::min(boxRight, image->width());
    // When the background lies wholly off the picture the loop is skipped and the answer is still
    // true, as there is nothing to paint.
    const int32_t firstRow = std::max(boxTop, 0), endRow = std::min(boxBottom, image->height());
    if (right > left && endRow > firstRow) {
        const quint32 bar = gdi::toQColor(c.fore).rgba();
        const quint32 space = gdi::toQColor(back->colour).rgba();
        const int32_t width = right - left;
        // The prepared rows are kept from drawing to drawing, so a drawing
        // allocates nothing.
        thread_local std::vector<quint32> rows[8];
        // The row buffers outlive the call but these flags do not, so each row is rebuilt on its
        // first use and never shows the colours or bars of an earlier drawing.
        bool ready[8] = {false, false, false, false, false, false, false, false};
        uchar* bits = image->bits();
        const qsizetype stride = image->bytesPerLine();
        for (int32_t y = firstRow; y < endRow; ++y) {
            // One bit for each kind that reaches this row. With the spans [0, 180), [0, 190) and
            // [20, 180) and all kinds present, row 10 of the box gives 3, row 100 gives 7, row 185
            // gives 2 (guards only) and row 195 gives 0, a row of plain background.
            int mask = 0;
            for (int k = 0; k < 3; ++k)
                if (present[k] && y >= c.boxY + spans[k].y0 && y < c.boxY + spans[k].y1)
                    mask |= 1 << k;
            std::vector<quint32>& row = rows[mask];
            if (!ready[mask]) {
                ready[mask] = true;
                row.assign(static_cast<size_t>(width), space);
                if (mask) {
                    for (qsizetype i = 0; i < stream.size(); ++i) {
                        const QChar ch = stream.at(i);
                        const int kind = ch == QLatin1Char('1') ? 0 : ch == QLatin1Char('2') ? 1 : ch == QLatin1Char('5') ? 2 : -1;
                        if (kind >= 0 && (mask & (1 << kind))) {
                            const int32_t x = c.boxX + c.rowDots(start + static_cast<double>(i) * moduleWidth);
                            const int32_t next = c.boxX + c.rowDots(start + static_cast<double>(i + 1) * moduleWidth);
                            // Cut to the visible columns: the row buffer starts at left, so an
                            // edge beyond the picture would index outside it.
                            const int32_t from = std::max(x, left), to = std::min(next, right);
                            if (to > from)
                                std::fill(row.begin() + (from - left), row.begin() + (to - left), bar);
                        }
                    }
                }
            }
            // Copies the full visible width of the background, not just the symbol, so the margins
            // beside the bars get the back colour too.
            std::memcpy(reinterpret_cast<quint32*>(bits + y * stride) + left, row.data(),
                        static_cast<size_t>(width) * sizeof(quint32));
        }
    }
    return true;
}

} // namespace

int32_t BarCanvas::dots(double mils) const { return roundWhole(mils * dotsPerMil); }

// When rowInDots is set the units are dots already and must not be scaled again.
int32_t BarCanvas::rowDots(double units) const { return rowInDots ? roundWhole(units) : dots(units); }

void BoxBackground::paintNow()
{
    if (!pending)
        return;
    // Cleared before the callback runs, so a call that comes back here during painting does not
    // paint twice. Without a callback the background just stops being pending.
    pending = false;
    if (paint)
        paint();
}

bool initializeBarcodeTables()
{
    bool ok = modBarcodeAttributes::initializeBarcodeAttributesTable();
    // The call stands before && ok so that it runs even after an earlier failure; the other way
    // round, the first failed table would keep the later ones from being built.
    ok = modBarcodeEan13::initializeEan13EncodingTable() && ok;
    ok = modBarcodePostnet::initializePostNetEncodingTable() && ok;
    ok = modBarcodeISBN::initializeIsbnEncodingTable() && ok;
    ok = modBarcodeCode39::initializeCode39EncodingTable() && ok;
    ok = modBarcodeCode39FullAscii::initializeCode39FullAsciiEncodingTable() && ok;
    ok = modBarcodeCode128::initializeCode128EncodingTable() && ok;
    ok = modBarcodeStandard2Of5::initializeStd2Of5EncodingTable() && ok;
    ok = modBarcodeInterleaved2Of5::initializeInt2Of5EncodingTable() && ok;
    ok = modBarcodeCodabar::initializeCodabarEncodingTable() && ok;
    ok = modBarcodeUpcE::initializeUpcEEncodingTable() && ok;
    ok = modBarcodeCode93::initializeCode93EncodingTable() && ok;
    ok = modBarcodeMSI::initializeMSIEncodingTable() && ok;
    ok = modBarcodeCode93FullAscii::initializeCode93FullAsciiEncodingTable() && ok;
    ok = modBarcodeAustraliaPost::initializeAustraliaPostEncodingTable() && ok;
    ok = modBarcodeRoyalMail::initializeRoyalMailEncodingTable() && ok;
    return ok;
}

bool fillSymbologyNotes()
{
    // The list is built aside and moved in only when complete, so an exception leaves the former
    // notes in place. A note's position is its symbology code, so the order of the keys must not
    // change.
    try {
        QStringList notes;
        notes.reserve(std::size(kSymbologyNoteKeys));
        for (QStringView key : kSymbologyNoteKeys)
            notes << modL10::getLocalizedString(key.toString());
        symbologyNotes() = std::move(notes);
        return true;
    } catch (...) {
        return false;
    }
}

void clearSymbologyNotes() { symbologyNotes().clear(); }

QString getSymbologyNote(int32_t code)
{
    const QStringList& notes = symbologyNotes();
    return code >= 0 && code < notes.size() ? notes.at(code) : QString();
}

// Finds the smallest of the narrow counts 1, 2, 5 and 10 that makes the ratio, taken to one
// decimal, whole. Ratio 3 gives 3:1, 2.5 gives 5:2, 2.2 gives 11:5 and 2.3 gives 23:10.
bool getBarRatioUnits(double ratio, int32_t& wide, int32_t& narrow)
{
    const double tenths = rt::roundHalfEven(ratio * 10.0);
    // For a ratio that is not finite, or a negative remainder, narrow keeps the value it came in
    // with, and wide is computed from that. Callers must therefore initialise it, as those here do
    // with 0.
    if (std::isfinite(tenths)) {
        const int64_t d = static_cast<int64_t>(std::fmod(tenths, 10.0));
        switch (d) {
        case 1: case 3: case 7: case 9: narrow = 10; break;
        case 2: case 4: case 6: case 8: narrow = 5; break;
        case 5: narrow = 2; break;
        case 0: narrow = 1; break;
        default: break;
        }
    }
    const double w = rt::roundHalfEven(ratio * narrow);
    // The bound keeps the cast within int32_t; a larger or non-finite width becomes 0, which
    // yields no modules.
    wide = std::isfinite(w) && std::fabs(w) < 1e9 ? static_cast<int32_t>(w) : 0;
    return true;
}

// For example, "NWN" at ratio 3 starting from "1" gives "1", "000" and "1", so "10001".
QString getBarStreamFromPattern(const QString& pattern, double ratio, const QString& first)
{
    int32_t wide = 0, narrow = 0;
    getBarRatioUnits(ratio, wide, narrow);
    QString out;
    out.reserve(pattern.size() * std::max(wide, narrow));
    QString current = first;
    for (QChar ch : pattern) {
        if (ch == QLatin1Char('N'))
            out += current.repeated(narrow);
        else if (ch == QLatin1Char('W'))
            out += current.repeated(wide);
        // The colour changes after every character, even one that is neither N nor W and so adds
        // no modules.
        current = current == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    }
    return out;
}

QString getNarrowSpace(double ratio)
{
    int32_t wide = 0, narrow = 0;
    getBarRatioUnits(ratio, wide, narrow);
    // As long as one narrow element: "00" at ratio 2.5, "0" at ratio 3. A negative count is raised
    // to 0.
    return QString(std::max(0, narrow), QLatin1Char('0'));
}

// Adds to what out already holds, so an encoder can build a symbol piece by piece. With wide 5 and
// narrow 2, "NW" from a bar appends "1100000". An unknown character adds nothing but still changes
// the colour.
void appendPattern(QString& out, QLatin1StringView pattern, int32_t wide, int32_t narrow, bool barFirst)
{
    QChar current = barFirst ? QLatin1Char('1') : QLatin1Char('0');
    for (char element : pattern) {
        const int32_t n = element == 'N' ? narrow : element == 'W' ? wide : 0;
        for (int32_t i = 0; i < n; ++i)
            out += current;
        current = current == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
    }
}

QString getCheckDigitText(int32_t value) { return value == -1 ? QString() : QString::number(value); }

QString getDelimitedPart(const QString& text, const QString& separator, int32_t n)
{
    // With an empty separator the whole text is its own part 1. Empty parts between separators
    // count, so part 3 of "A,,C" at "," is "C".
    if (n < 1 || separator.isEmpty())
        return n == 1 ? text : QString();
    const QStringList parts = text.split(separator);
    return n <= parts.size() ? parts.at(n - 1) : QString();
}

QString digitsOf(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
    return out;
}

int32_t getFontTextHeight(const QString& fontName, int32_t fontSize)
{
    return modBarcodeText::sampleTextHeightMils(fontName, fontSize);
}

bool beginCanvas(BarCanvas& c, clsDrawTarget* target, int32_t x, int32_t y, int32_t width, int32_t height,
                 const clsBarcodeProperties* properties)
{
    // Checked before anything is assigned, so a refused canvas stays unchanged. The drawing code
    // later uses the text settings without a null check of its own.
    if (!target || !properties || !properties->getHRTextProperties())
        return false;
    c.target = target;
    c.properties = properties;
    c.text = properties->getHRTextProperties();
    bool ok = true;
    const double perUnit = target->scaleX(1000.0, target->scaleMode(), clsScaleSurface::smPixels, &ok) / 1000.0;
    // When the scale gives no usable answer, the resolution does: an inch is 1000 mils, so 300
    // dots an inch make 0.3 dots a mil. This must be set before the calls to dots() below; a width
    // of 2000 mils then becomes 600 dots.
    c.dotsPerMil = ok && perUnit > 0 ? perUnit : target->dpiX() / 1000.0;
    c.boxX = modMeasurements::getPixelX(target, x);
    c.boxY = modMeasurements::getPixelY(target, y);
    c.widthMils = width;
    c.width = c.dots(width);
    c.height = c.dots(height);
    // Neither rowInDots nor background is set in this function: layoutModules decides the first,
    // and a caller with a background to paint attaches the second.
    c.quadrant = modGraphics::getTokenQuadrant(properties->getAngle());
    c.fore = static_cast<gdi::ColorRef>(properties->getForeColor());
    c.reductionMils = properties->getBarReduction();
    c.textHeight = c.dots(c.text->computeTextHeight());
    c.printer = target->isPrinter();
    return true;
}

namespace {
// One flag per thread, so a scope on one thread does not alter the layout of symbols drawn on
// another.
thread_local bool wholeDotModules = false;
}

// The former value is read before the flag is set and restored by the destructor, so scopes can
// nest: the end of an inner one leaves the outer one in force.
WholeDotModules::WholeDotModules() : m_was(wholeDotModules) { wholeDotModules = true; }

WholeDotModules::~WholeDotModules() { wholeDotModules = m_was; }

// moduleWidth and left come back in the unit that rowInDots names, so they belong with this same
// canvas in the drawing calls. On false both are left unset.
bool layoutModules(BarCanvas& c, int32_t modules, int32_t& moduleWidth, int32_t& left)
{
    if (modules <= 0)
        return false;
    if (c.printer && c.width < modules)
        return false;
    // A box of 1000 mils with 95 modules gives 10 mils a module and a left edge of 25. If the box
    // has fewer mils than modules the width stays 1, and left is zero or negative, so the symbol
    // overhangs.
    moduleWidth = std::max(1, c.widthMils / modules);
    left = (c.widthMils - moduleWidth * modules) / 2;
    c.rowInDots = false;
    // Decided after the printer check, which holds for this layout too. The same 1000 mils at 0.3
    // dots a mil are 300 dots, so 95 modules get 3 dots each and start at dot 7.
    if (wholeDotModules) {
        c.rowInDots = true;
        moduleWidth = std::max(1, c.width / modules);
        left = (c.width - moduleWidth * modules) / 2;
        return true;
    }
    // A screen shows a symbol too small for its dots with one dot a module,
    // laid out in dots.
    if (!c.printer && moduleWidth * c.dotsPerMil < 1.0) {
        c.rowInDots = true;
        moduleWidth = 1;
        left = (c.width - modules) / 2;
    }
    return true;
}

void getBarsExtent(const BarCanvas& c, int32_t& top, int32_t& bottom)
{
    top = 0;
    bottom = c.height;
    // Hidden text takes no band and the bars use the full height. With a height of 200 and a text
    // height of 20, the bars run from 0 to 180 at placement 1 and from 20 to 200 at any other
    // placement.
    if (!c.text->isTextDisplayed())
        return;
    if (c.text->getTextPlacement() == 1)
        bottom = c.height - c.textHeight;
    else
        top = c.textHeight;
}

bool drawBarStream(const BarCanvas& c, const QString& stream, int32_t start, int32_t moduleWidth, int32_t bottom,
                   int32_t top)
{
    if (!c.target)
        return false;
    // The background has to go first, as painting it after the bars would cover them. When both
    // were written in one pass it is marked as done, so a later paintNow does not wipe the bars.
    if (c.background && c.background->pending) {
        if (drawBarsOnBackground(c, stream, start, moduleWidth, bottom, top)) {
            c.background->pending = false;
            return true;
        }
        c.background->paintNow();
    }
    if (drawPlainStreamRows(c, stream, start, moduleWidth, bottom, top))
        return true;
    const int32_t h = c.textHeight;
    const bool below = c.text->getTextPlacement() == 1;
    // Row units: mils, or dots for a symbol shown one dot a module.
    const double unitsPerMil = c.rowInDots ? c.dotsPerMil : 1.0;
    // At most half a module is taken away, and less than 1 mil counts as none. The limit is worked
    // out in mils and the result then turned into row units. With 10-mil modules and a reduction
    // of 4, a two-module bar is 16 mils wide and starts 2 mils further in.
    double reduction = std::min(c.reductionMils, moduleWidth / unitsPerMil / 2.0);
    if (reduction < 1.0)
        reduction = 0.0;
    reduction *= unitsPerMil;
    // Postal and four-state bars bring their own gap, 25 or 21 mils added to the module width, so
    // their streams need no "0" between bars.
    const int32_t postalGap = c.rowInDots ? c.dots(25) : 25, fourStateGap = c.rowInDots ? c.dots(21) : 21;
    // Kept from drawing to drawing, so a drawing allocates nothing.
    thread_local std::vector<QRect> bars;
    bars.clear();
    int32_t x = start;
    const qsizetype n = stream.size();
    for (qsizetype i = 0; i < n;) {
        const QChar ch = stream.at(i);
        const int digit = ch.isDigit() ? ch.digitValue() : 0;
        qsizetype run = 1;
        // Equal neighbours become one rectangle, which avoids seams between modules and applies
        // the reduction once to the whole bar. Postal and four-state digits stay single because a
        // gap follows each of them.
        if (digit == 1 || digit == 2 || digit == 5)
            while (i + run < n && stream.at(i + run) == ch)
                ++run;
        // The bar in mils, its two edges then rounded to dots each: the bars
        // stay solid dots and the symbol keeps its width in inches.
        const int32_t width = std::max<int32_t>(1, roundWhole(run * moduleWidth - reduction));
        const int32_t left = roundWhole(x + reduction / 2.0);
        const int32_t x1 = c.rowDots(left);
        // Keeps at least one dot, so a thin bar cannot vanish when both its edges round to the
        // same dot.
        const int32_t x2 = std::max(x1 + 1, c.rowDots(static_cast<double>(left) + width));
        int32_t y0 = 0, y1 = 0, advance = moduleWidth * static_cast<int32_t>(run);
        switch (digit) {
        case 1: y0 = top; y1 = bottom; break;
        // A guard bar reaches half the text height into the band, downwards for text at placement
        // 1 and upwards otherwise.
        case 2:
            if (below) {
                y0 = top;
                y1 = bottom + h / 2;
            } else {
                y0 = top - h / 2;
                y1 = bottom;
            }
            break;
        // Digits 3, 4 and 6 to 9 have fixed heights in mils measured up from bottom, so top plays
        // no part for them.
        case 3: y0 = bottom - c.dots(50); y1 = bottom; advance = moduleWidth + postalGap; break;
        case 4: y0 = bottom - c.dots(125); y1 = bottom; advance = moduleWidth + postalGap; break;
        case 5:
            // Shortened at the top for placement 1, at the bottom for placement 0, and at both
            // ends for any other value.
            y0 = c.text->getTextPlacement() != 0 ? top + h : top;
            y1 = c.text->getTextPlacement() != 1 ? bottom - h : bottom;
            break;
        // All four states share the band from 80 to 120 mils above bottom. Digit 6 extends it up
        // to 200, digit 7 down to bottom, digit 9 both ways, and digit 8 is the band alone.
        case 6: y0 = bottom - c.dots(200); y1 = bottom - c.dots(80); advance = moduleWidth + fourStateGap; break;
        case 7: y0 = bottom - c.dots(120); y1 = bottom; advance = moduleWidth + fourStateGap; break;
        case 8: y0 = bottom - c.dots(120); y1 = bottom - c.dots(80); advance = moduleWidth + fourStateGap; break;
        case 9: y0 = bottom - c.dots(200); y1 = bottom; advance = moduleWidth + fourStateGap; break;
        default: break;
        }
        if (QRect bar; digit != 0 && barRect(c, x1, x2, y0, y1, bar))
            bars.push_back(bar);
        // Moves by the unreduced width, so a bar reduction does not shift the bars that follow.
        x += advance;
        i += run;
    }
    // A stream without visible bars succeeds even when the device has no painter.
    if (bars.empty())
        return true;
    QPainter* painter = c.target->hdc()->painter();
    if (!painter)
        return false;
    fillBars(*painter, c, bars);
    return true;
}

bool drawHumanReadableText(const BarCanvas& c, int32_t alignment, int32_t placement, int32_t start, int32_t width,
                           const QString& text)
{
    if (!c.target)
        return false;
    const int32_t y = placement == 1 ? c.height - c.textHeight : 0;
    // The band in mils along the row, to dots.
    const int32_t end = c.rowDots(static_cast<double>(start) + width);
    start = c.rowDots(start);
    width = end - start;
    switch (alignment) {
    case 0:
        return drawTextAt(c, start, y, text);
    case 1:
        // Text wider than the band gives a negative offset and overhangs on both sides; it is
        // neither cut nor shrunk.
        return drawTextAt(c, start + (width - textWidth(c, text)) / 2, y, text);
    case 2:
        return drawTextAt(c, start + width - textWidth(c, text), y, text);
    case 3: {
        // Without this an empty text would divide by zero in the cell width.
        if (text.isEmpty())
            return false;
        // Whole dots, so the remainder stays free at the end: 100 dots for 7 characters give cells
        // of 14 and leave 2 over.
        const int32_t cell = width / static_cast<int32_t>(text.size());
        int32_t cellStart = start;
        for (QChar ch : text) {
            const QString one(ch);
            // A failure stops here, but the characters before it are already drawn.
            if (!drawTextAt(c, cellStart + (cell - textWidth(c, one)) / 2, y, one))
                return false;
            cellStart += cell;
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace modBarcode
