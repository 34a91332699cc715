/*
 * Measures, wraps and draws text in one font, and supplies the primitives that mixed text is built
 * from. Widths pass from getLineWidth, which resolves tabs, to measureTextExtent, which measures
 * either at the fixed layout resolution or at the device's own, as useWysiwyg decides. Drawing
 * runs from a block or box to drawSingleFormatLine, which places the pieces between tabs, and on
 * to drawTextPiece, which alone touches the surface. The WYSIWYG choice is asked anew at each
 * step, so it must not change between measuring a text and drawing it.
 */
#include "objects/richtext/modSTF.h"

#include "core/helpers/modMeasurements.h"
#include "objects/richtext/modTextMeasure.h"
#include "platform/runtime/rtVariant.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace modSTF {

namespace {

constexpr double kPi = 3.14159265358979;

// Held per thread, so an override set on one thread leaves drawing on the others alone. While
// empty, the user's preference decides.
thread_local std::optional<bool> t_wysiwygOverride;

// Results that do not fit 32 bits, NaN included, become 0 instead of reaching the cast, which
// would be undefined for them.
int32_t roundToInt(double v)
{
    const double r = rt::roundHalfEven(v);
    if (!std::isfinite(r) || r > 2147483647.0 || r < -2147483648.0)
        return 0;
    return static_cast<int32_t>(r);
}

// Empty text counts as blank too, so drawTextPiece has nothing to do for the empty pieces around
// tabs.
bool isBlank(const QString& text)
{
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u != ' ' && u != '\t' && u != '\r' && u != '\n')
            return false;
    }
    return true;
}

// Rotation about the block's origin with y growing downward, hence the negated angle. At 90
// degrees a point 100 along the line lands 100 above the origin.
struct Turn {
    double c;
    double s;
    explicit Turn(double angle) : c(std::cos(-angle * kPi / 180.0)), s(std::sin(-angle * kPi / 180.0)) {}
    // A point of the block (u along the line, v down across it) about the
    // block's origin.
    int32_t dx(double u, double v) const { return roundToInt(u * c - v * s); }
    int32_t dy(double u, double v) const { return roundToInt(v * c + u * s); }
};

// Without a device, 96 dots per inch stand in for its resolution.
gdi::LogFont fontOf(clsDrawTarget* device, const rtf::CharFormat& format)
{
    return modTextMeasure::logFontOf(format, device ? device->dpiY() : 96.0);
}

// With WYSIWYG on, text is laid out at one resolution wherever it is
// drawn, that of the card printers: the designer places every character
// where a 300-dot printer puts it with its own font, and a printer of
// another resolution is made to reproduce those places.
constexpr double kLayoutDpi = 300.0;

// The logical font made for a device of one resolution made again for
// another: from its whole points, as the device of that resolution makes
// it (rescaling the rounded pixel height would round twice).
gdi::LogFont atResolution(const gdi::LogFont& font, double fromDpi, double toDpi)
{
    gdi::LogFont f = font;
    if (font.height < 0 && fromDpi > 0.0) {
        const double points = rt::roundHalfEven(-font.height * 72.0 / fromDpi);
        f.height = -roundToInt(std::max(1.0, points * toDpi / 72.0));
    } else if (fromDpi > 0.0) {
        f.height = roundToInt(font.height * toDpi / fromDpi);
    }
    return f;
}

} // namespace

// The thread's override goes before the preference; with no user known the answer is false.
bool useWysiwyg()
{
    if (t_wysiwygOverride)
        return *t_wysiwygOverride;
    const auto user = modApp::getPrdUser();
    return user && user->getUseWYSIWYG();
}

void setWysiwygOverride(std::optional<bool> on)
{
    t_wysiwygOverride = on;
}

// Text with k tabs gives k + 1 pieces, some perhaps empty, but an empty text gives none at all, so
// loops over the pieces do not run for it.
QStringList splitAtTabs(const QString& text)
{
    if (text.isEmpty())
        return {};
    // Most lines have no tab: the line itself, shared, without a search
    // that copies its pieces.
    if (!text.contains(QLatin1Char('\t')))
        return {text};
    return text.split(QLatin1Char('\t'));
}

// Measures at the device's resolution times z and divides the result by z again. The size comes
// back in user units, with the pixel rounding of the scale at which the text is really drawn.
gdi::Size measureTextExtentOnDevice(clsDrawTarget* device, const gdi::LogFont& font, double spacing,
                                    double widthScaling, const QString& text)
{
    if (!device)
        return {};
    const double z = modMeasurements::getInchesPerThousandUnits(device);
    if (!(z > 0.0))
        return {};
    const gdi::LogFont scaled = atResolution(font, device->dpiY(), device->dpiY() * z);
    const gdi::Size px = modTextMeasure::extent(scaled, widthScaling, text);
    gdi::Size s;
    // Spacing is counted once per character, the last one included, so the widths of neighbouring
    // pieces can simply be added.
    s.cx = roundToInt(spacing * text.size() + modMeasurements::convertPixelsXToMils(device, px.cx) / z);
    s.cy = roundToInt(modMeasurements::convertPixelsYToMils(device, px.cy) / z);
    return s;
}

gdi::Size measureTextExtent(clsDrawTarget* device, const gdi::LogFont& font, double spacing, double widthScaling,
                            const QString& text)
{
    if (!device)
        return {};
    if (!useWysiwyg())
        return measureTextExtentOnDevice(device, font, spacing, widthScaling, text);
    // The size as the layout resolution gives it, whatever the device.
    const gdi::Size px = modTextMeasure::extent(atResolution(font, device->dpiY(), kLayoutDpi), widthScaling, text);
    gdi::Size s;
    // Pixels of the layout resolution to mils: 90 pixels are 300 mils, and five characters with a
    // spacing of 2 make it 310.
    s.cx = roundToInt(spacing * text.size() + px.cx * 1000.0 / kLayoutDpi);
    s.cy = roundToInt(px.cy * 1000.0 / kLayoutDpi);
    return s;
}

// Adds up the pieces between tabs, each tab moving on to the next multiple of kTabStep. Stops are
// counted from startOffset before the text, so a caller measuring part of a line must pass the
// distance already covered. A piece that is nothing but a line end has no width.
int32_t getLineWidth(clsDrawTarget* device, const gdi::LogFont& font, int32_t startOffset, double spacing,
                     double widthScaling, const QString& text)
{
    // Without a tab the line is one piece (as splitting would give it).
    if (!text.contains(QLatin1Char('\t'))) {
        if (text.isEmpty() || text == QLatin1String("\r\n") || text == QLatin1String("\n")
            || text == QLatin1String("\r"))
            return 0;
        return measureTextExtent(device, font, spacing, widthScaling, text).cx;
    }
    const QStringList pieces = splitAtTabs(text);
    int64_t w = 0;
    for (qsizetype k = 0; k < pieces.size(); ++k) {
        const QString& piece = pieces[k];
        if (!piece.isEmpty() && piece != QLatin1String("\r\n") && piece != QLatin1String("\n")
            && piece != QLatin1String("\r"))
            w += measureTextExtent(device, font, spacing, widthScaling, piece).cx;
        if (k + 1 < pieces.size()) {
            // Were the step 500, a start of 200 and a piece of 400 would put the pen at 600: r is
            // 100, w becomes 800 and the pen stands at 1000. A pen exactly on a stop moves a full
            // step, so a tab is never without width.
            int64_t r = (startOffset + w) % kTabStep;
            w = w - r + kTabStep;
        }
    }
    // Summed in 64 bits and clamped, so an extremely long line saturates rather than wrapping
    // round to a negative width.
    return static_cast<int32_t>(std::clamp<int64_t>(w, INT32_MIN, INT32_MAX));
}

int32_t getExtentHeight(clsDrawTarget* device, const gdi::LogFont& font, const QString& text)
{
    return measureTextExtent(device, font, 0.0, 1.0, text).cy;
}

// Reads the font's metrics at the same resolution that measureTextExtent uses for widths, so line
// heights and widths belong to one layout.
TextMetricsInUnits getTextMetricsInUnits(clsDrawTarget* device, const gdi::LogFont& font)
{
    TextMetricsInUnits m;
    if (!device)
        return m;
    // Lines are as high as the layout resolution makes them, as wide
    // pieces are long.
    const bool layout = useWysiwyg();
    const gdi::TextMetric tm =
        modTextMeasure::metrics(layout ? atResolution(font, device->dpiY(), kLayoutDpi) : font);
    auto v = [&](int32_t px) {
        return roundToInt(layout ? px * 1000.0 / kLayoutDpi : modMeasurements::convertPixelsYToMils(device, px));
    };
    auto h = [&](int32_t px) {
        return roundToInt(layout ? px * 1000.0 / kLayoutDpi : modMeasurements::convertPixelsXToMils(device, px));
    };
    // Each value is rounded on its own, so ascent and descent need not add up to the height: at
    // 300 dpi, 31 and 7 pixels give 103 and 23, while their 38 give 127.
    m.height = v(tm.height);
    m.ascent = v(tm.ascent);
    m.descent = v(tm.descent);
    m.internalLeading = v(tm.internalLeading);
    m.externalLeading = v(tm.externalLeading);
    m.aveCharWidth = h(tm.aveCharWidth);
    m.maxCharWidth = h(tm.maxCharWidth);
    m.overhang = 0;
    return m;
}

// The free space goes wholly to the left for right alignment and half to the left for centring: a
// line of 100 in a block of 300 starts at 200 or at 100. A line wider than its block gets a
// negative offset and sticks out. The subtraction is done in 64 bits so that it cannot overflow.
int32_t getAlignmentOffset(int32_t blockWidth, int32_t lineWidth, int32_t alignment)
{
    const int64_t d = int64_t(blockWidth) - lineWidth;
    if (alignment == kAlignRight)
        return static_cast<int32_t>(d);
    if (alignment == kAlignCenter)
        return static_cast<int32_t>(d / 2);
    return 0;
}

// Gives the pixel step after each character so that the device's own font fills the width the
// layout asks for. The difference between the two widths is shared equally: for 310 wanted, 300 of
// its own and 5 characters, each one gets 2 units more.
QVector<int32_t> getCharacterAdvances(clsDrawTarget* device, const gdi::LogFont& font, const QString& text,
                                      double spacing, double widthScaling)
{
    QVector<int32_t> advances;
    if (!device || text.isEmpty())
        return advances;
    const qsizetype n = text.size();
    const double wanted = measureTextExtent(device, font, spacing, widthScaling, text).cx;
    const double own = measureTextExtentOnDevice(device, font, spacing, widthScaling, text).cx;
    const double d = (wanted - own) / double(n);
    advances.reserve(n);
    // The device's extents of the text's beginnings, as
    // measureTextExtentOnDevice() gives each of them.
    const double z = modMeasurements::getInchesPerThousandUnits(device);
    const QVector<int32_t> beginnings =
        z > 0.0 ? modTextMeasure::beginningWidths(atResolution(font, device->dpiY(), device->dpiY() * z),
                                                  widthScaling, text)
                : QVector<int32_t>();
    int32_t previous = 0;
    for (qsizetype i = 1; i <= n; ++i) {
        const double wi = z > 0.0 ? double(roundToInt(spacing * double(i)
                                                      + modMeasurements::convertPixelsXToMils(device, beginnings[i - 1])
                                                          / z))
                                  : 0.0;
        // Positions are converted from the start of the text and the advance is their difference.
        // Positions of 10, 21 and 31 pixels give 10, 11 and 10; converting each advance by itself
        // would let the rounding errors add up along the line.
        const int32_t pi = modMeasurements::convertWidthToPixels(device, wi + double(i) * d);
        advances.append(pi - previous);
        previous = pi;
    }
    return advances;
}

// Draws one piece without tabs at (x, y) in one of three ways: at the layout resolution and scaled
// down, with the device's font and adjusted advances, or, without WYSIWYG, with the device's own
// spacing. Blank text succeeds before the device is even looked at; otherwise a missing or
// inactive surface gives False.
bool drawTextPiece(clsDrawTarget* device, const gdi::LogFont& font, int32_t x, int32_t y, int32_t horizontalAlign,
                   int32_t verticalAlign, gdi::ColorRef color, const QString& text, double angle, double spacing,
                   double widthScaling)
{
    if (isBlank(text))
        return true;
    if (!device)
        return false;
    gdi::Surface* dc = device->hdc();
    if (!dc || !dc->isActive())
        return false;
    const double z = modMeasurements::getInchesPerThousandUnits(device);
    gdi::LogFont scaled = atResolution(font, device->dpiY(), device->dpiY() * z);
    // In GDI a height of 0 asks for a default size, so a font that rounds down to nothing is held
    // at one pixel.
    scaled.height = std::min(-1, scaled.height);
    const int32_t px = modMeasurements::getPixelX(device, x);
    const int32_t py = modMeasurements::getPixelY(device, y);
    const int32_t mode = device->fontTransparent() ? gdi::bkTransparent : gdi::bkOpaque;
    const bool wysiwyg = useWysiwyg();
    // A device coarser than the layout (a screen, a preview's page) draws its
    // own font in whole pixels of its em (10 for 8 points at 96 dpi, where
    // the layout's 33 at 300 dpi are 10.56 of its pixels), its letters then
    // smaller than the places the layout gives them, the difference between
    // them ("Du pré"). There the text is drawn as the layout has it, its
    // font and places at the layout's resolution, scaled down to the device.
    const double deviceDpiX = device->dpiX() * z;
    const double deviceDpiY = device->dpiY() * z;
    QPainter* painter = dc->painter();
    // Needs a painter, because the scaling is done by its transformation; a surface without one
    // takes the branch with adjusted advances.
    const bool asLaid = wysiwyg && painter && deviceDpiX > 0.0 && deviceDpiY > 0.0
                        && std::max(deviceDpiX, deviceDpiY) < kLayoutDpi;
    gdi::LogFont laid;
    if (asLaid) {
        laid = atResolution(font, device->dpiY(), kLayoutDpi);
        laid.height = std::min(-1, laid.height);
    }
    const gdi::LogFont drawn = modTextMeasure::drawingFont(asLaid ? laid : scaled, widthScaling, angle);

    // Font, background mode and alignment are remembered here and put back after drawing, so the
    // surface's next user finds them as they were. The text colour stays as set.
    const gdi::LogFont keptFont = dc->selectFont(drawn);
    const int32_t keptMode = dc->setBackgroundMode(mode);
    const int32_t keptAlign = dc->setTextAlign(horizontalAlign + verticalAlign);
    dc->setTextColor(color);
    bool ok;
    if (asLaid) {
        // The places of the characters in the layout's pixels, each rounded
        // from the beginning of the text, as measureTextExtent() gives them.
        const QVector<int32_t> beginnings = modTextMeasure::beginningWidths(laid, widthScaling, text);
        QVector<int32_t> advances;
        advances.reserve(text.size());
        int32_t previous = 0;
        for (qsizetype i = 1; i <= text.size() && i <= beginnings.size(); ++i) {
            // The spacing is turned from mils into layout pixels and added to the position before
            // rounding, so small spacings are not lost character by character: 2 mils are 0.6
            // pixels, and after five characters they make 3.
            const int32_t at = roundToInt(spacing * double(i) * kLayoutDpi / 1000.0 + beginnings[i - 1]);
            advances.append(at - previous);
            previous = at;
        }
        painter->save();
        // Moved first and scaled second, so that px and py remain device pixels. In the other
        // order the place itself would shrink, to 0.32 of its distance at 96 dpi.
        painter->translate(px, py);
        painter->scale(deviceDpiX / kLayoutDpi, deviceDpiY / kLayoutDpi);
        ok = dc->extTextOut(0, 0, text, advances);
        painter->restore();
    } else if (wysiwyg) {
        const QVector<int32_t> advances = getCharacterAdvances(device, font, text, spacing, widthScaling);
        ok = dc->extTextOut(px, py, text, advances);
    } else {
        // Here the spacing is one whole number of pixels for the entire piece, left to the surface
        // to add after each character.
        const int32_t keptExtra = dc->setTextCharacterExtra(modMeasurements::convertWidthToPixels(device, spacing));
        ok = dc->textOut(px, py, text);
        dc->setTextCharacterExtra(keptExtra);
    }
    dc->setTextAlign(keptAlign);
    dc->setBackgroundMode(keptMode);
    dc->selectFont(keptFont);
    return ok;
}

// Draws the pieces between tabs, with o as the unrotated distance from the line's start. tabOrigin
// is the distance of that start from the block's left edge, so the stops stand below one another
// even in lines moved by their alignment. True means that there was a device; the result of the
// individual pieces is not passed on.
bool drawSingleFormatLine(clsDrawTarget* device, int32_t x, int32_t y, const rtf::CharFormat& format,
                          const QString& text, double angle, double spacing, double widthScaling, int32_t tabOrigin)
{
    if (!device)
        return false;
    const gdi::LogFont lf = fontOf(device, format);
    const Turn t(angle);
    int64_t o = 0;
    for (const QString& piece : splitAtTabs(text)) {
        drawTextPiece(device, lf, roundToInt(x + o * t.c), roundToInt(y + o * t.s), gdi::taLeft, gdi::taBaseline,
                      format.color, piece, angle, spacing, widthScaling);
        // The appended tab makes getLineWidth carry on to the stop where the next piece begins.
        // After the last piece o is not used again.
        o += getLineWidth(device, lf, static_cast<int32_t>(tabOrigin + o), spacing, widthScaling,
                          piece + QLatin1Char('\t'));
    }
    return true;
}

// The format at the start of the text supplies the font for the whole block, so the height is the
// number of paragraphs times one line height. One further spacing is added to the widest line.
bool measureSingleFormatText(clsDrawTarget* device, const rtf::Document& text, double spacing, double widthScaling,
                             int32_t& width, int32_t& height)
{
    if (!device)
        return false;
    const gdi::LogFont lf = fontOf(device, text.formatAt(0));
    const TextMetricsInUnits tm = getTextMetricsInUnits(device, lf);
    int32_t widest = 0;
    for (const rtf::Paragraph& p : text.paragraphs)
        widest = std::max(widest, getLineWidth(device, lf, 0, spacing, widthScaling, p.text()));
    width = roundToInt(spacing + widest + tm.overhang);
    height = static_cast<int32_t>(text.paragraphs.size()) * tm.lineHeight();
    return true;
}

// One line per paragraph, without wrapping. The block's width is needed only to align lines
// against it, so left-aligned text is not measured first.
bool drawSingleFormatText(clsDrawTarget* device, int32_t x, int32_t y, const rtf::Document& text, int32_t angle,
                          double spacing, double widthScaling)
{
    if (!device)
        return false;
    const bool leftAligned = text.isLeftAligned();
    int32_t blockWidth = 0;
    int32_t blockHeight = 0;
    if (!leftAligned)
        measureSingleFormatText(device, text, spacing, widthScaling, blockWidth, blockHeight);
    const rtf::CharFormat format = text.formatAt(0);
    const gdi::LogFont lf = fontOf(device, format);
    const TextMetricsInUnits tm = getTextMetricsInUnits(device, lf);
    const Turn t(angle);
    int64_t top = 0;
    for (const rtf::Paragraph& p : text.paragraphs) {
        const QString line = p.text();
        int32_t offset = 0;
        if (!leftAligned)
            offset = getAlignmentOffset(blockWidth, getLineWidth(device, lf, 0, spacing, widthScaling, line),
                                        p.alignment);
        // Text is placed by its baseline, which lies one ascent below the line's top.
        const double base = double(top + tm.ascent);
        drawSingleFormatLine(device, x + t.dx(offset, base), y + t.dy(offset, base), format, line, angle, spacing,
                             widthScaling, offset);
        top += tm.lineHeight();
    }
    return true;
}

// Takes the longest beginning of the rest that fits, then cuts at the last blank inside it or,
// without wrapping or without a blank, right where the room ends. With room for 9 characters "one
// two three" becomes "one two" and "three", the blank between them dropped; without word wrap it
// becomes "one two t" and "hree".
QStringList getWrappedLines(clsDrawTarget* device, const gdi::LogFont& font, const QString& paragraph,
                            int32_t width, bool wordWrap)
{
    QStringList lines;
    // An empty paragraph yields one empty line, so it takes up a line's height in the box.
    if (paragraph.isEmpty()) {
        lines.append(QString());
        return lines;
    }
    const qsizetype n = paragraph.size();
    // A paragraph of one piece (no tab, no line end) measures each of a
    // line's beginnings as measureTextExtent() does, each shaped once and
    // kept for the line's drawing.
    const bool onePiece = std::none_of(paragraph.cbegin(), paragraph.cend(), [](QChar c) {
        return c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    });
    const bool layout = useWysiwyg();
    const double z = device ? modMeasurements::getInchesPerThousandUnits(device) : 0.0;
    const bool byBeginnings = onePiece && device && (layout || z > 0.0);
    gdi::LogFont measured;
    if (byBeginnings)
        measured = layout ? atResolution(font, device->dpiY(), kLayoutDpi)
                          : atResolution(font, device->dpiY(), device->dpiY() * z);
    const auto inUnits = [&](int32_t px) {
        return layout ? roundToInt(px * 1000.0 / kLayoutDpi)
                      : roundToInt(modMeasurements::convertPixelsXToMils(device, px) / z);
    };
    // The beginnings measured for the wrap are those that place the
    // characters when the layout's resolution is the device's: they are
    // kept for that even where the whole rest fits.
    const bool placedByBeginnings = byBeginnings && layout && device->dpiY() * z == kLayoutDpi;
    qsizetype start = 0;
    while (start < n) {
        // A beginning is never wider than the text it begins, so a rest
        // that fits whole is the last line without measuring each of its
        // beginnings.
        if (!placedByBeginnings) {
            const QString rest = paragraph.mid(start);
            const int32_t w = byBeginnings ? inUnits(modTextMeasure::extent(measured, 1.0, rest).cx)
                                           : getLineWidth(device, font, 0, 0.0, 1.0, rest);
            if (w <= int64_t(width) + kBoxTolerance) {
                lines.append(rest);
                break;
            }
        }
        qsizetype lastBlank = -1;
        qsizetype i = start;
        std::optional<modTextMeasure::Beginnings> beginnings;
        if (byBeginnings)
            beginnings.emplace(measured, 1.0, paragraph.mid(start));
        const auto keep = [&](qsizetype length) {
            if (beginnings)
                beginnings->keep(length);
        };
        while (i < n) {
            const int32_t w = beginnings ? inUnits(beginnings->width(i - start + 1))
                                         : getLineWidth(device, font, 0, 0.0, 1.0, paragraph.mid(start, i - start + 1));
            // Widened to 64 bits before the tolerance is added, so a box near the largest int32_t
            // does not overflow.
            if (w > int64_t(width) + kBoxTolerance)
                break;
            const char16_t u = paragraph[i].unicode();
            if (u == ' ' || u == '\t')
                lastBlank = i;
            ++i;
        }
        if (i >= n) {
            keep(n - start);
            lines.append(paragraph.mid(start));
            break;
        }
        // keep is told the length of the line without its blank, the same text that is appended
        // and later drawn.
        if (wordWrap && lastBlank >= start) {
            keep(lastBlank - start);
            lines.append(paragraph.mid(start, lastBlank - start));
            start = lastBlank + 1;
        } else {
            // At least one character goes into the line even if it is wider than the box. Without
            // that, start would not advance and the loop would not end.
            const qsizetype end = std::max(i, start + 1);
            keep(end - start);
            lines.append(paragraph.mid(start, end - start));
            start = end;
        }
    }
    return lines;
}

// Wraps all paragraphs first, each line remembering its paragraph's alignment, then draws from the
// top until a line would pass the bottom of the box. With lines of 120 in a box of 300 and a
// tolerance below 60, two are drawn, usedHeight is 240 and a third makes the status DoesNotFit.
TextDrawResult drawSingleFormatTextInBox(clsDrawTarget* device, int32_t x, int32_t y, int32_t width, int32_t height,
                                         const rtf::Document& text, int32_t angle, double spacing,
                                         double widthScaling, bool wordWrap, NotFitMarker marker)
{
    TextDrawResult result;
    if (!device)
        return result;
    const bool leftAligned = text.isLeftAligned();
    const rtf::CharFormat format = text.formatAt(0);
    const gdi::LogFont lf = fontOf(device, format);
    const TextMetricsInUnits tm = getTextMetricsInUnits(device, lf);
    const Turn t(angle);

    struct Line {
        QString text;
        int32_t alignment;
    };
    QVector<Line> lines;
    // A document without paragraphs still counts as one empty line, so its height is tested and
    // used like that of any other line.
    if (text.paragraphs.isEmpty())
        lines.append(Line{QString(), kAlignLeft});
    for (const rtf::Paragraph& p : text.paragraphs) {
        for (const QString& l : getWrappedLines(device, lf, p.text(), width, wordWrap))
            lines.append(Line{l, p.alignment});
    }

    int64_t top = 0;
    qsizetype drawnLines = 0;
    for (const Line& line : lines) {
        if (top + tm.lineHeight() > int64_t(height) + kBoxTolerance)
            break;
        int32_t offset = 0;
        // Aligned against the box's width, not against the widest line as in drawSingleFormatText.
        if (!leftAligned)
            offset = getAlignmentOffset(width, getLineWidth(device, lf, 0, spacing, widthScaling, line.text),
                                        line.alignment);
        const double base = double(top + tm.ascent);
        drawSingleFormatLine(device, x + t.dx(offset, base), y + t.dy(offset, base), format, line.text, angle,
                             spacing, widthScaling, offset);
        top += tm.lineHeight();
        ++drawnLines;
    }
    result.usedHeight = static_cast<int32_t>(top);
    result.status = drawnLines == lines.size() ? TextDrawStatus::Drawn : TextDrawStatus::DoesNotFit;
    // The marker appears only where no line was drawn, so it does not cover text that is partly
    // shown.
    if (drawnLines == 0 && marker == NotFitMarker::Draw)
        drawNotFitMarker(device, x, y, angle);
    return result;
}

// Draws the message as a free block at the box's corner, turned like the text. It is not fitted
// into the box, so it may reach beyond it, and a marker can never call for another marker.
void drawNotFitMarker(clsDrawTarget* device, int32_t x, int32_t y, double angle)
{
    rtf::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.points = 8.0;
    f.color = kMarkerColor;
    const rtf::Document marker = rtf::Document::fromPlainText(modCaptionsCommon::getMessageTextDoesNotFit(), f);
    const auto whole = roundToInt(angle);
    drawSingleFormatText(device, x, y, marker, whole, 0.0, 1.0);
}

} // namespace modSTF
