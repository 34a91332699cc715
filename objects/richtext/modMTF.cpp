/*
 * Measures and draws rich text whose paragraphs may change format within a line: as a plain block,
 * wrapped into a box, or along an ellipse. Paragraphs are classed one by one: a mixed one is
 * handled run by run, a uniform one goes to modSTF with a single font. Layout works in unrotated
 * block coordinates, and each position is turned about the block's corner just before drawing. A
 * mixed line is measured before it is placed, because its baseline depends on the largest ascent
 * in it. No state is kept between calls, so measuring and drawing must be given the same spacing
 * and scaling.
 */
#include "objects/richtext/modMTF.h"

#include "objects/richtext/modSTF.h"
#include "objects/richtext/modTextMeasure.h"
#include "platform/runtime/rtVariant.h"

#include <algorithm>
#include <cmath>

namespace modMTF {

namespace {

constexpr double kPi = 3.14159265358979;

// Rounds half to even, so 2.5 gives 2 and 3.5 gives 4. NaN, infinities and values beyond 32 bits
// become 0, because casting such a double to int32_t is undefined behaviour.
int32_t roundToInt(double v)
{
    const double r = rt::roundHalfEven(v);
    if (!std::isfinite(r) || r > 2147483647.0 || r < -2147483648.0)
        return 0;
    return static_cast<int32_t>(r);
}

// Turns a point of the unrotated block, u along the line and v down across it, into an offset from
// the block's corner. The angle is negated because y grows downward while angles count
// counter-clockwise. At 90 degrees c is about 0 and s is -1: (100, 0) becomes (0, -100), so the
// line runs upward, and (0, 100) becomes (100, 0), so later lines lie to the right.
struct Turn {
    double c;
    double s;
    explicit Turn(double angle) : c(std::cos(-angle * kPi / 180.0)), s(std::sin(-angle * kPi / 180.0)) {}
    int32_t dx(double u, double v) const { return roundToInt(u * c - v * s); }
    int32_t dy(double u, double v) const { return roundToInt(v * c + u * s); }
};

gdi::LogFont fontOf(clsDrawTarget* device, const rtf::CharFormat& format)
{
    return modTextMeasure::logFontOf(format, device->dpiY());
}

// The fields compared here decide whether a paragraph takes the mixed path. A format field that
// starts to affect drawing has to be added, or runs differing only in it would be drawn in the
// first run's format.
bool sameDrawingFormat(const rtf::CharFormat& a, const rtf::CharFormat& b)
{
    return a.fontName == b.fontName && a.charset == b.charset && a.points == b.points && a.bold == b.bold
           && a.italic == b.italic && a.underline == b.underline && a.color == b.color;
}

// A paragraph without runs still needs a font for its line height, and endFormat supplies it. For
// a uniform paragraph the first run speaks for the rest.
rtf::CharFormat paragraphFormat(const rtf::Paragraph& p)
{
    return p.runs.isEmpty() ? p.endFormat : p.runs.first().format;
}

bool isBlankChar(QChar ch)
{
    const char16_t u = ch.unicode();
    return u == ' ' || u == '\t' || u == '\r' || u == '\n';
}

// Keeps four decimals, so that the tiny remainder a cosine leaves at 90 degrees becomes exactly 0.
double round4(double v)
{
    return rt::roundHalfEven(v * 10000.0) / 10000.0;
}

// One character of a paragraph with the run it comes from.
struct Char {
    QChar ch;
    qsizetype run;
};

// Flattens the runs so that the box layout can step by character. The run is held as an index into
// p.runs, so the result is meaningful only together with the same paragraph.
QVector<Char> charsOf(const rtf::Paragraph& p)
{
    QVector<Char> chars;
    chars.reserve(p.length());
    for (qsizetype r = 0; r < p.runs.size(); ++r) {
        for (QChar ch : p.runs[r].text)
            chars.append(Char{ch, r});
    }
    return chars;
}

// Rebuilds the runs of one laid-out line from the characters first up to, but not including, end.
// A new run starts where the run index changes, and the tab split at the end gives pieces ready
// for drawFormatRuns.
QVector<rtf::Run> runsOf(const rtf::Paragraph& p, const QVector<Char>& chars, qsizetype first, qsizetype end)
{
    QVector<rtf::Run> runs;
    for (qsizetype i = first; i < end; ++i) {
        // The empty list is tested first: at i == first it ends the condition before chars[i - 1]
        // is read, which would be index -1 on the paragraph's first line.
        if (runs.isEmpty() || chars[i - 1].run != chars[i].run || i == first)
            runs.append(rtf::Run{QString(), p.runs[chars[i].run].format});
        runs.last().text += chars[i].ch;
    }
    return splitRunsAtTabs(runs);
}

} // namespace

// A tab stays at the end of its piece, so "ab\tcd" gives "ab\t" and "cd". Runs without text
// disappear. Splitting an already split list changes nothing, which is why callers may pass either
// kind.
QVector<rtf::Run> splitRunsAtTabs(const QVector<rtf::Run>& runs)
{
    QVector<rtf::Run> out;
    out.reserve(runs.size());
    for (const rtf::Run& r : runs) {
        qsizetype start = 0;
        for (qsizetype i = 0; i < r.text.size(); ++i) {
            if (r.text[i] == QLatin1Char('\t')) {
                out.append(rtf::Run{r.text.mid(start, i - start + 1), r.format});
                start = i + 1;
            }
        }
        if (start < r.text.size())
            out.append(rtf::Run{r.text.mid(start), r.format});
    }
    return out;
}

// Comparing with the first run is enough, since runs equal to it are equal to one another. Fewer
// than two runs can never be mixed.
bool isParagraphMixed(const rtf::Paragraph& paragraph)
{
    for (qsizetype i = 1; i < paragraph.runs.size(); ++i) {
        if (!sameDrawingFormat(paragraph.runs[i].format, paragraph.runs[0].format))
            return true;
    }
    return false;
}

// Adds up the widths of the runs and takes the largest ascent and the largest line height
// independently, so the two may come from different runs. Without a device, or without text, the
// metrics stay 0.
LineMetrics measureFormatRuns(clsDrawTarget* device, const QVector<rtf::Run>& runs, double spacing,
                              double widthScaling)
{
    LineMetrics m;
    if (!device)
        return m;
    for (const rtf::Run& r : splitRunsAtTabs(runs)) {
        const gdi::LogFont lf = fontOf(device, r.format);
        const modSTF::TextMetricsInUnits tm = modSTF::getTextMetricsInUnits(device, lf);
        // The width so far goes in as the start offset, because a tab's width depends on where it
        // begins. Measured from 0, a tab in a later run would miss the line's tab stops.
        m.width += modSTF::getLineWidth(device, lf, m.width, spacing, widthScaling, r.text);
        m.ascent = std::max(m.ascent, tm.ascent);
        m.height = std::max(m.height, tm.lineHeight());
    }
    return m;
}

// Walks the runs with m as the unrotated distance from the line's left end. Each position is
// computed afresh from x, y and m, so rounding errors of a rotated line do not add up from run to
// run.
bool drawFormatRuns(clsDrawTarget* device, int32_t x, int32_t y, const QVector<rtf::Run>& runs, double angle,
                    double spacing, double widthScaling, int32_t tabOrigin)
{
    if (!device)
        return false;
    const Turn t(angle);
    int64_t m = 0;
    for (const rtf::Run& r : splitRunsAtTabs(runs)) {
        const gdi::LogFont lf = fontOf(device, r.format);
        // Tab widths are counted from the line's own left end, as in measureFormatRuns, so the
        // drawn line is as long as the measured one.
        const int32_t w = modSTF::getLineWidth(device, lf, static_cast<int32_t>(m), spacing, widthScaling, r.text);
        if (!modSTF::drawSingleFormatLine(device, roundToInt(x + m * t.c), roundToInt(y + m * t.s), r.format, r.text,
                                          angle, spacing, widthScaling, tabOrigin))
            return false;
        m += w;
    }
    return true;
}

// Uniform paragraphs are measured as one joined text in one font, mixed ones run by run, the same
// choice drawMultiFormatText makes. The two must choose alike, or aligned lines would be offset
// against a block of the wrong width.
bool measureMultiFormatText(clsDrawTarget* device, const rtf::Document& text, double spacing, double widthScaling,
                            int32_t& width, int32_t& height)
{
    if (!device)
        return false;
    width = 1;
    height = 1;
    for (const rtf::Paragraph& p : text.paragraphs) {
        int32_t lineWidth;
        int32_t lineHeight;
        if (isParagraphMixed(p)) {
            const LineMetrics m = measureFormatRuns(device, p.runs, spacing, widthScaling);
            lineWidth = m.width;
            lineHeight = m.height;
        } else {
            // An empty paragraph adds no width here but does add the line height of its end
            // format, so blank lines keep their space.
            const gdi::LogFont lf = fontOf(device, paragraphFormat(p));
            lineWidth = modSTF::getLineWidth(device, lf, 0, spacing, widthScaling, p.text());
            lineHeight = modSTF::getTextMetricsInUnits(device, lf).lineHeight();
        }
        width = std::max(width, lineWidth);
        height += lineHeight;
    }
    return true;
}

// Draws paragraph after paragraph without wrapping, one line each. The block is measured
// beforehand only if some alignment needs its width; for text that is left-aligned throughout the
// offsets are 0 and that pass is saved.
bool drawMultiFormatText(clsDrawTarget* device, int32_t x, int32_t y, const rtf::Document& text, int32_t angle,
                         double spacing, double widthScaling)
{
    if (!device)
        return false;
    const bool leftAligned = text.isLeftAligned();
    const Turn t(angle);
    int32_t blockWidth = 0;
    int32_t blockHeight = 0;
    if (!leftAligned)
        measureMultiFormatText(device, text, spacing, widthScaling, blockWidth, blockHeight);
    int64_t top = 0;
    for (const rtf::Paragraph& p : text.paragraphs) {
        if (isParagraphMixed(p)) {
            const LineMetrics m = measureFormatRuns(device, p.runs, spacing, widthScaling);
            const int32_t offset = leftAligned ? 0 : modSTF::getAlignmentOffset(blockWidth, m.width, p.alignment);
            // The baseline lies the line's largest ascent below its top. With top 200, ascent 90
            // and offset 50, the point (50, 290) of the block is turned and added to the corner,
            // so smaller runs share the baseline of the largest.
            const double base = double(top + m.ascent);
            drawFormatRuns(device, x + t.dx(offset, base), y + t.dy(offset, base), p.runs, angle, spacing,
                           widthScaling, offset);
            top += m.height;
        } else {
            const rtf::CharFormat format = paragraphFormat(p);
            const gdi::LogFont lf = fontOf(device, format);
            const modSTF::TextMetricsInUnits tm = modSTF::getTextMetricsInUnits(device, lf);
            const QString line = p.text();
            int32_t offset = 0;
            if (!leftAligned)
                offset = modSTF::getAlignmentOffset(
                    blockWidth, modSTF::getLineWidth(device, lf, 0, spacing, widthScaling, line), p.alignment);
            const double base = double(top + tm.ascent);
            modSTF::drawSingleFormatLine(device, x + t.dx(offset, base), y + t.dy(offset, base), format, line, angle,
                                         spacing, widthScaling, offset);
            top += tm.lineHeight();
        }
    }
    return true;
}

// Gives each paragraph the part of the box left below the previous ones. The origin moves down by
// the used height in block coordinates and is then turned, so a rotated box fills along its own
// vertical. The first paragraph that does not fit completely ends the loop, and later ones are not
// tried.
TextDrawResult drawMultiFormatTextInBox(clsDrawTarget* device, int32_t x, int32_t y, int32_t width, int32_t height,
                                        const rtf::Document& text, int32_t angle, double spacing,
                                        double widthScaling, bool wordWrap, NotFitMarker marker)
{
    TextDrawResult result;
    if (!device)
        return result;
    const Turn t(angle);
    int64_t used = 0;
    result.status = TextDrawStatus::Drawn;
    for (qsizetype i = 0; i < text.paragraphs.size(); ++i) {
        const rtf::Paragraph& p = text.paragraphs[i];
        const int32_t ox = x + t.dx(0, double(used));
        const int32_t oy = y + t.dy(0, double(used));
        // Never negative: a line accepted within the tolerance can make used slightly larger than
        // height.
        const int32_t remaining = static_cast<int32_t>(std::max<int64_t>(0, height - used));
        TextDrawResult r;
        if (isParagraphMixed(p)) {
            r = drawMultiFormatParagraphInBox(device, ox, oy, width, remaining, p, angle, spacing, widthScaling,
                                              wordWrap);
            // The paragraph layout takes no marker, so it is drawn here, and only if the first
            // paragraph got no line in. Once something has been used, the text above stays and the
            // status alone tells of the cut.
            if (r.status == TextDrawStatus::Failed) {
                if (i == 0 && marker == NotFitMarker::Draw)
                    modSTF::drawNotFitMarker(device, x, y, angle);
                result.status = TextDrawStatus::DoesNotFit;
                break;
            }
        } else {
            // The single-format renderer works on documents, so the paragraph is wrapped in one of
            // its own. It receives the marker setting and draws the marker itself.
            rtf::Document one;
            one.paragraphs.append(p);
            r = modSTF::drawSingleFormatTextInBox(device, ox, oy, width, remaining, one, angle, spacing, widthScaling,
                                                  wordWrap, marker);
            if (!r.ok())
                return r;
        }
        used += r.usedHeight;
        if (r.status == TextDrawStatus::DoesNotFit) {
            result.status = TextDrawStatus::DoesNotFit;
            break;
        }
    }
    result.usedHeight = static_cast<int32_t>(used);
    return result;
}

// Lays the paragraph out character by character. Each pass of the loop either takes the character
// at pos into the current line or closes the line before it, tests its height, draws it and starts
// the next. The end of the text closes the last line by the same route. A line can be drawn only
// once it is closed, because its ascent and its alignment offset are not known earlier.
TextDrawResult drawMultiFormatParagraphInBox(clsDrawTarget* device, int32_t x, int32_t y, int32_t width,
                                             int32_t height, const rtf::Paragraph& paragraph, int32_t angle,
                                             double spacing, double widthScaling, bool wordWrap)
{
    TextDrawResult result;
    if (!device)
        return result;
    const Turn t(angle);
    const QVector<Char> chars = charsOf(paragraph);
    const qsizetype n = chars.size();
    // At pos == n there is no character left, but the loop still asks for a font before closing
    // the last line; endFormat answers then.
    auto formatAt = [&](qsizetype i) {
        return i < n ? paragraph.runs[chars[i].run].format : paragraph.endFormat;
    };
    // Width of the word from i up to the next blank, as the sum of its characters' widths, each in
    // its own run's font, since a word may cross formats.
    auto wordWidth = [&](qsizetype i) {
        int64_t w = 0;
        for (; i < n && !isBlankChar(chars[i].ch); ++i)
            w += modSTF::getLineWidth(device, fontOf(device, formatAt(i)), 0, spacing, widthScaling,
                                      QString(chars[i].ch));
        return w;
    };

    qsizetype pos = 0;
    qsizetype lineStart = 0;
    int64_t pen = 0;
    int64_t lineWidth = 0;
    int32_t lineHeight = 0;
    int32_t lineAscent = 0;
    int64_t used = 0;
    bool inWord = false;
    bool leftOut = false;
    while (true) {
        const bool atEnd = pos >= n;
        const gdi::LogFont lf = fontOf(device, formatAt(pos));
        const modSTF::TextMetricsInUnits tm = modSTF::getTextMetricsInUnits(device, lf);
        bool fits = false;
        if (!atEnd) {
            const QString ch(chars[pos].ch);
            int64_t tested;
            const bool blank = isBlankChar(chars[pos].ch);
            if (wordWrap && blank)
                inWord = false;
            // The first character of a word is tested with the whole word's width, so a word that
            // does not fit ends the line before it. With a box of 300, 200 already used and a word
            // of 150, 350 is too wide and the word moves down. inWord stays set across the line
            // end, so on the new line its characters are tested singly and an overlong word breaks
            // where the room ends.
            if (wordWrap && !blank && !inWord) {
                int64_t ww = wordWidth(pos);
                // A word wider than the box on a still empty line has nowhere better to go. Its
                // width counts as 0, which lets the first character in; the following ones are
                // then tested one at a time.
                if (width < ww && lineWidth == 0)
                    ww = 0;
                inWord = true;
                tested = lineWidth + ww;
            } else {
                tested = lineWidth
                         + modSTF::getLineWidth(device, lf, static_cast<int32_t>(pen), spacing, widthScaling, ch);
            }
            fits = tested <= int64_t(width) + kBoxTolerance;
            if (fits) {
                // Measured again because the test above may have used the whole word, while the
                // line grows by this character alone. The pen position matters for tabs.
                const int32_t d =
                    modSTF::getLineWidth(device, lf, static_cast<int32_t>(pen), spacing, widthScaling, ch);
                pen += d;
                lineWidth += d;
                lineHeight = std::max(lineHeight, modSTF::getExtentHeight(device, lf, ch) + tm.externalLeading);
                lineAscent = std::max(lineAscent, tm.ascent);
                ++pos;
                continue;
            }
        }
        // The line ends before pos.
        if (pos == lineStart && !atEnd && lineHeight == 0) {
            lineHeight = modSTF::getExtentHeight(device, lf, QStringLiteral("A"));
            leftOut = true;
            if (lineHeight <= 0)
                break;
        }
        // With nothing used yet, not even the first line fits and the caller is told Failed.
        // Otherwise the lines already drawn stay, and the paragraph ends as DoesNotFit.
        if (lineHeight + used > int64_t(height) + kBoxTolerance) {
            if (used == 0) {
                result.status = TextDrawStatus::Failed;
                return result;
            }
            leftOut = true;
            break;
        }
        const int32_t offset =
            modSTF::getAlignmentOffset(width, static_cast<int32_t>(lineWidth), paragraph.alignment);
        // An empty line has no runs to draw but still takes its height below.
        if (pos > lineStart) {
            const double base = double(used + lineAscent);
            if (!drawFormatRuns(device, x + t.dx(offset, base), y + t.dy(offset, base),
                                runsOf(paragraph, chars, lineStart, pos), angle, spacing, widthScaling, offset)) {
                result.status = TextDrawStatus::Failed;
                return result;
            }
        }
        used += lineHeight;
        lineHeight = 0;
        lineAscent = 0;
        lineWidth = 0;
        pen = 0;
        if (atEnd)
            break;
        lineStart = pos;
    }
    result.usedHeight = static_cast<int32_t>(used);
    result.status = leftOut ? TextDrawStatus::DoesNotFit : TextDrawStatus::Drawn;
    return result;
}

// Uses the polar form a * b / sqrt((b cos t)^2 + (a sin t)^2). For a = 200 and b = 100 it gives
// 200 at 0 degrees, 100 at 90 and about 126.5 at 45; for a circle it gives the radius at any
// angle. The zero test keeps a collapsed ellipse from dividing 0 by 0.
double radiusOfCurvature(int32_t a, int32_t b, double angle)
{
    if (a == 0 || b == 0)
        return 0.0;
    const double whole = std::fmod(rt::roundHalfEven(angle), 360.0);
    const double tr = whole * kPi / 180.0;
    const double bc = b * std::cos(tr);
    const double as = a * std::sin(tr);
    return double(a) * double(b) / std::sqrt(bc * bc + as * as);
}

bool getArcLineRadii(int32_t totalHeight, int32_t ascent, int32_t radiusX, int32_t radiusY, int32_t direction,
                     int32_t usedHeight, int32_t offset, int32_t& lineRadiusX, int32_t& lineRadiusY,
                     double& angleOffset)
{
    if (ascent >= radiusX || ascent >= radiusY)
        return false;
    if (direction != 0) {
        // Tops outward: the first line is the outermost and later ones move inward. With radius
        // 500 and ascent 80 the baseline is at 420 for 0 used and at 320 for 100 used. The floor
        // of 1 keeps a line that has run past the centre on a valid ellipse.
        lineRadiusX = std::min(radiusX - ascent, std::max(1, radiusX - usedHeight - ascent));
        lineRadiusY = std::min(radiusY - ascent, std::max(1, radiusY - usedHeight - ascent));
    } else {
        // Tops inward: the first line is the innermost and later ones move outward, so the text
        // still reads from top to bottom. With radius 500, total height 200 and ascent 80 the
        // baseline is at 380 for 0 used and at 480 for 100 used.
        lineRadiusX = std::min(radiusX, std::max(ascent, radiusX - totalHeight + usedHeight + ascent));
        lineRadiusY = std::min(radiusY, std::max(ascent, radiusY - totalHeight + usedHeight + ascent));
    }
    // The radius at 45 degrees stands for the whole ellipse when the offset, a length, becomes an
    // angle: 100 units at radius 400 are 0.25 radians, about 14.3 degrees. The negated comparison
    // also rejects NaN.
    const double r45 = radiusOfCurvature(lineRadiusX, lineRadiusY, 45.0);
    if (!(r45 > 0.0))
        return false;
    angleOffset = offset / r45 * (180.0 / kPi);
    if (direction != 0)
        angleOffset = -angleOffset;
    return true;
}

// Moves theta, the angle where the next character begins, along the ellipse by each character's
// width. At theta 90, clockwise, radius 500 and width 60 the span is about 6.88 degrees; the
// character is centred at 86.56 and turned by -3.44, and the next one begins at 83. The first
// character that cannot be drawn ends the line with False.
bool drawLineOnArc(clsDrawTarget* device, const QVector<rtf::Run>& runs, int32_t centreX, int32_t centreY,
                   int32_t lineRadiusX, int32_t lineRadiusY, double startAngle, int32_t direction, double spacing)
{
    if (!device)
        return false;
    const double dir = direction != 0 ? -1.0 : 1.0;
    double theta = round4(startAngle);
    for (const rtf::Run& run : runs) {
        const gdi::LogFont lf = fontOf(device, run.format);
        for (QChar ch : run.text) {
            const QString c(ch);
            const int32_t w = modSTF::getLineWidth(device, lf, 0, spacing, 1.0, c);
            const double r = radiusOfCurvature(lineRadiusX, lineRadiusY, theta);
            if (!(r > 0.0))
                return false;
            // Arc length to degrees, taking the radius at the character's start as constant over
            // its width.
            const double span = 180.0 * w / (r * kPi);
            const double m = theta + dir * span / 2.0;
            const double cosM = round4(std::cos(m * kPi / 180.0));
            const double sinM = round4(std::sin(m * kPi / 180.0));
            const int32_t x = centreX + roundToInt(lineRadiusX * cosM);
            // Subtracted, because y grows downward while the angle counts counter-clockwise.
            const int32_t y = centreY - roundToInt(lineRadiusY * sinM);
            // A quarter turn from the radius at the character's middle. Clockwise, a character at
            // 90 degrees gets rotation 0 and stands upright at the top; counter-clockwise, one at
            // 270 gets 360 and stands upright at the bottom.
            const double rotation = theta + dir * (span / 2.0 + 90.0);
            // Spacing is 0 here because w already contains it and has moved theta.
            if (!modSTF::drawTextPiece(device, lf, x, y, gdi::taCenter, gdi::taBaseline, run.format.color, c,
                                       rotation, 0.0, 1.0))
                return false;
            // Carried on in whole degrees, the step radiusOfCurvature works in, and kept within
            // one turn.
            theta = std::fmod(rt::roundHalfEven(theta + dir * span), 360.0);
        }
    }
    return true;
}

// Measures the whole text first, since the inward layout needs the total height and aligned lines
// need the total width. Then each paragraph gets an ellipse of its own from getArcLineRadii and is
// drawn run by run, whether mixed or uniform. A drawing failure returns the result as it was
// initialised.
TextDrawResult drawTextOnArc(clsDrawTarget* device, const rtf::Document& text, int32_t centreX, int32_t centreY,
                             int32_t radiusX, int32_t radiusY, int32_t startAngle, int32_t direction, double spacing,
                             NotFitMarker marker)
{
    TextDrawResult result;
    if (!device)
        return result;
    const bool notLeft = !text.isLeftAligned();
    int32_t totalWidth = 0;
    int32_t totalHeight = 0;
    const bool measured = text.hasMixedFormatting()
                              ? measureMultiFormatText(device, text, spacing, 1.0, totalWidth, totalHeight)
                              : modSTF::measureSingleFormatText(device, text, spacing, 1.0, totalWidth, totalHeight);
    if (!measured)
        return result;
    int32_t used = 0;
    bool leftOut = false;
    for (const rtf::Paragraph& p : text.paragraphs) {
        int32_t lineWidth = 0;
        int32_t lineHeight;
        int32_t ascent;
        if (isParagraphMixed(p)) {
            const LineMetrics m = measureFormatRuns(device, p.runs, spacing, 1.0);
            lineWidth = m.width;
            lineHeight = m.height;
            ascent = m.ascent;
        } else {
            const gdi::LogFont lf = fontOf(device, paragraphFormat(p));
            const modSTF::TextMetricsInUnits tm = modSTF::getTextMetricsInUnits(device, lf);
            ascent = tm.ascent;
            lineHeight = tm.lineHeight();
            // The width serves the alignment offset alone, so left-aligned text skips this
            // measurement.
            if (notLeft)
                lineWidth = modSTF::getLineWidth(device, lf, 0, spacing, 1.0, p.text());
        }
        const int32_t offset = notLeft ? modSTF::getAlignmentOffset(totalWidth, lineWidth, p.alignment) : 0;
        int32_t lineRx = 0;
        int32_t lineRy = 0;
        double angleOffset = 0.0;
        if (getArcLineRadii(totalHeight, ascent, radiusX, radiusY, direction, used, offset, lineRx, lineRy,
                            angleOffset)) {
            if (!drawLineOnArc(device, p.runs, centreX, centreY, lineRx, lineRy, startAngle + angleOffset,
                               direction, spacing))
                return result;
        } else {
            leftOut = true;
            if (marker == NotFitMarker::Draw)
                modSTF::drawNotFitMarker(device, centreX - radiusX, centreY - radiusY, 0.0);
        }
        // Also counted for a line that was left out, so the following lines keep their places, and
        // one with a smaller ascent may still be drawn.
        used += lineHeight;
    }
    result.status = leftOut ? TextDrawStatus::DoesNotFit : TextDrawStatus::Drawn;
    return result;
}

} // namespace modMTF
