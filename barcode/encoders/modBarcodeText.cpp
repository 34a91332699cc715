#include "barcode/encoders/modBarcodeText.h"

#include "graphics/clsDrawTarget.h"
#include "platform/gdi/gdiColor.h"
#include "platform/gdi/gdiFont.h"
#include "platform/gdi/gdiPdfPages.h"
#include "platform/runtime/rtVariant.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QVarLengthArray>
#include <QVector>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace modBarcodeText {
namespace {

gdi::LogFont makeFont(const QString& fontName, double points, double dpi, int32_t angle)
{
    gdi::LogFont lf;
    lf.faceName = fontName;
    // A size too large for a font (a damaged file) gives the default one.
    lf.height = -rt::roundToInt32(points * dpi / 72.0);
    lf.escapement = angle * 10;
    lf.orientation = lf.escapement;
    return lf;
}

// The shape of one Latin-1 character alone in a font: its glyph, advance
// and glyph box. Unknown until first asked for; unusable when the layout
// gives the character anything but one glyph of the font's own.
struct CharShape {
    quint32 glyph = 0;
    double advance = 0.0;
    QRectF box; // the glyph's box, baseline at y = 0
    int8_t state = 0; // 0 unknown, 1 usable, -1 unusable
};

// One glyph of one text drawn over one plain colour: the pixels its ink
// changes, kept as a block relative to the glyph's whole-pixel origin (the
// text's corner moved by the glyph's whole pixels).
struct GlyphKey {
    quint32 glyph;
    int32_t fraction; // the glyph's position past whole pixels, in 64ths
    quint32 under;
    quint32 colour;
    int32_t format;
    int32_t hints;
    bool operator==(const GlyphKey&) const = default;
};

size_t qHash(const GlyphKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.glyph, k.fraction, k.under, k.colour, k.format, k.hints);
}

struct GlyphBlock {
    QImage pixels; // empty when the glyph has no ink
    QRect rect; // where the pixels go, relative to the glyph's whole-pixel origin
    QByteArray mask; // per pixel of rect, row by row: 1 where the ink reaches
    bool inked = false; // pixels is not empty
    bool usable = true; // false when the ink may reach past the rendered block
};

// A barcode draws the same few characters in one font again and again: the
// font, its metrics, its characters' shapes and drawn glyphs are made once
// per face and pixel size.
struct CachedFont {
    gdi::FontSpec spec;
    QFontMetricsF metrics{QFont()};
    QString key; // the face and pixel height
    QRawFont raw; // the font every usable character's glyph comes from
    std::array<CharShape, 256> chars;
    QHash<quint16, double> pairs; // the gap the layout adds between two characters
    bool pairwise = true; // no layout seen placing a pair by more than its two characters
    QHash<GlyphKey, GlyphBlock> blocks;
    QHash<int32_t, std::array<int8_t, 64>> steps; // see fractionSteps
};

QHash<QString, CachedFont> fontCache;
qsizetype blockBytes = 0; // of every font's glyph blocks

CachedFont& cachedFont(const QString& fontName, double points, double dpi)
{
    QHash<QString, CachedFont>& cache = fontCache;
    // Successive drawings nearly always ask for the font asked for last.
    static QString lastName;
    static int32_t lastHeight = 0;
    static CachedFont* last = nullptr;
    const gdi::LogFont lf = makeFont(fontName, points, dpi, 0);
    if (last && lastHeight == lf.height && lastName == fontName)
        return *last;
    const QString key = fontName + QLatin1Char('/') + QString::number(lf.height);
    auto found = cache.find(key);
    if (found == cache.end()) {
        if (cache.size() > 64) {
            cache.clear();
            blockBytes = 0;
        }
        CachedFont made;
        made.spec = gdi::makeFont(lf);
        made.metrics = QFontMetricsF(made.spec.font);
        made.key = key;
        found = cache.insert(key, made);
    }
    last = &found.value();
    lastName = fontName;
    lastHeight = lf.height;
    return *last;
}

// The per-character layout and the copied glyph blocks may be turned off,
// leaving every text to the painter's own layout and drawing.
bool shortcutsOn = true;

// The shaped glyphs of one text in one font, with the baseline at y = 0,
// and its width in pixels before the font's horizontal scale.
struct ShapedText {
    QList<QGlyphRun> runs;
    double advance = 0.0;
};

// The painter lays out a one-line text the same way: no wrapping, the
// baseline at the line's ascent.
ShapedText layoutText(const CachedFont& f, const QString& text)
{
    ShapedText shaped;
    QTextLayout layout(text, f.spec.font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setNumColumns(static_cast<int>(text.size()));
    layout.endLayout();
    const double baseline = line.isValid() ? line.ascent() : 0.0;
    shaped.runs = layout.glyphRuns();
    for (QGlyphRun& run : shaped.runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& at : positions)
            at.ry() -= baseline;
        run.setPositions(positions);
    }
    shaped.advance = line.isValid() ? line.horizontalAdvance() : 0.0;
    return shaped;
}

// Texts that repeat (the same data on every label) are laid out once.
const ShapedText& shapedText(const CachedFont& f, const QString& text)
{
    static QHash<QString, ShapedText> cache;
    QString key;
    key.reserve(f.key.size() + 1 + text.size());
    key += f.key;
    key += QChar(0x1F);
    key += text;
    auto found = cache.find(key);
    if (found != cache.end())
        return found.value();
    if (cache.size() > 1024)
        cache.clear();
    return cache.insert(key, layoutText(f, text)).value();
}

const CharShape& charShape(CachedFont& f, char16_t u)
{
    CharShape& c = f.chars[u];
    if (c.state != 0)
        return c;
    c.state = -1;
    const ShapedText one = layoutText(f, QString(QChar(u)));
    if (one.runs.size() != 1)
        return c;
    const QGlyphRun& run = one.runs.front();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> at = run.positions();
    if (glyphs.size() != 1 || at.size() != 1 || at.front() != QPointF(0, 0))
        return c;
    if (!f.raw.isValid())
        f.raw = run.rawFont();
    if (run.rawFont() != f.raw)
        return c;
    c.glyph = glyphs.front();
    c.advance = one.advance;
    c.box = f.raw.boundingRect(c.glyph);
    c.state = 1;
    return c;
}

// A plain Latin-1 text laid out from its characters' shapes and the gaps
// between neighbours, as the font's layout places it when no more than two
// characters at a time interact (kerning pairs): a text is laid out whole
// only when it holds a pair not seen before, and its layout teaches the
// gaps of its pairs. False for a text the shapes do not cover.
struct QuickText {
    QVarLengthArray<quint32, 64> glyphs;
    QVarLengthArray<double, 64> xs;
    QVarLengthArray<const CharShape*, 64> shapes;
    double advance = 0.0;
};

quint16 pairKey(QChar a, QChar b) { return static_cast<quint16>(a.unicode() << 8 | b.unicode()); }

// The text's own layout as a quick text, when it gives each character its
// own glyph on one baseline; the gaps between its pairs are learnt from it.
bool learnFromLayout(CachedFont& f, const QString& text, QuickText& out)
{
    // Not kept: once its pairs are learnt, the text is laid out from them.
    const ShapedText shaped = layoutText(f, text);
    const qsizetype n = text.size();
    if (shaped.runs.size() != 1 || shaped.runs.front().rawFont() != f.raw)
        return false;
    const QList<quint32> glyphs = shaped.runs.front().glyphIndexes();
    const QList<QPointF> at = shaped.runs.front().positions();
    if (glyphs.size() != n || at.size() != n)
        return false;
    for (qsizetype i = 0; i < n; ++i)
        if (glyphs[i] != out.glyphs[i] || at[i].y() != 0.0)
            return false;
    for (qsizetype i = 0; i < n; ++i)
        out.xs[i] = at[i].x();
    out.advance = shaped.advance;
    if (at[0].x() != 0.0 || shaped.advance != at[n - 1].x() + out.shapes[n - 1]->advance)
        return true;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const double kern = at[i + 1].x() - at[i].x() - out.shapes[i]->advance;
        const auto known = f.pairs.constFind(pairKey(text.at(i), text.at(i + 1)));
        if (known == f.pairs.constEnd()) {
            f.pairs.insert(pairKey(text.at(i), text.at(i + 1)), kern);
        } else if (known.value() != kern) {
            // The font places a pair by more than its two characters: its
            // texts are laid out whole from now on.
            f.pairwise = false;
            return true;
        }
    }
    return true;
}

bool quickLayout(CachedFont& f, const QString& text, QuickText& out)
{
    if (!shortcutsOn || !f.pairwise || text.isEmpty())
        return false;
    const qsizetype n = text.size();
    out.glyphs.resize(n);
    out.xs.resize(n);
    out.shapes.resize(n);
    for (qsizetype i = 0; i < n; ++i) {
        if (text.at(i).unicode() > 0xFF)
            return false;
        const CharShape& c = charShape(f, text.at(i).unicode());
        if (c.state != 1)
            return false;
        out.glyphs[i] = c.glyph;
        out.shapes[i] = &c;
    }
    double x = 0.0;
    for (qsizetype i = 0; i < n; ++i) {
        out.xs[i] = x;
        x += out.shapes[i]->advance;
        if (i + 1 < n) {
            const auto kern = f.pairs.constFind(pairKey(text.at(i), text.at(i + 1)));
            if (kern == f.pairs.constEnd())
                return learnFromLayout(f, text, out);
            x += kern.value();
        }
    }
    out.advance = x;
    return true;
}

// Texts of printable Latin-1 characters are shaped the same way by a
// layout as by the painter; others (controls, other scripts) are left to
// the painter.
bool isPlainLatin(const QString& text)
{
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u > 0xFF)
            return false;
    }
    return true;
}

// Draws the glyph runs with the text's top-left corner at the painter's
// origin.
void paintRuns(QPainter& painter, const CachedFont& f, const QList<QGlyphRun>& runs, const QColor& ink)
{
    painter.translate(0, f.metrics.ascent());
    painter.scale(f.spec.xScale, 1.0);
    painter.setPen(ink);
    gdi::PdfPages* pages = gdi::PdfPages::of(&painter);
    for (const QGlyphRun& run : runs) {
        if (pages)
            pages->drawGlyphRun(painter, QPointF(0, 0), run);
        else
            painter.drawGlyphRun(QPointF(0, 0), run);
    }
}

QGlyphRun runOf(const CachedFont& f, const quint32* glyphs, const double* xs, qsizetype n)
{
    QList<QPointF> positions(n);
    for (qsizetype i = 0; i < n; ++i)
        positions[i] = QPointF(xs[i], 0.0);
    QGlyphRun run;
    run.setRawFont(f.raw);
    run.setGlyphIndexes(QList<quint32>(glyphs, glyphs + n));
    run.setPositions(positions);
    return run;
}

// One glyph drawn alone over one colour at a position past whole pixels
// (fraction 64ths), on a picture covering area (pixels relative to the
// glyph's whole-pixel origin): the way the painter paints it within its
// text, where each glyph of a run is blended on its own.
QImage renderGlyph(const CachedFont& f, quint32 glyph, int32_t fraction, const QRect& area, const QColor& ink,
                   quint32 back, QImage::Format format, QPainter::RenderHints hints)
{
    QImage drawn(area.size(), format);
    drawn.fill(back);
    QPainter painter(&drawn);
    painter.setRenderHints(hints);
    painter.translate(-area.left(), -area.top());
    const double x = fraction / 64.0;
    paintRuns(painter, f, {runOf(f, &glyph, &x, 1)}, ink);
    return drawn;
}

// The painter places glyphs at a few steps within a pixel, not at every
// 64th: the positions that draw alike are found once per font by drawing a
// few glyphs of different outlines at every 64th. Each position is kept as
// the first 64th that draws like it, so a glyph has a block per step only.
const std::array<int8_t, 64>& fractionSteps(CachedFont& f, QImage::Format format, QPainter::RenderHints hints)
{
    const int32_t key = int32_t(format) << 16 | int32_t(hints);
    if (auto found = f.steps.constFind(key); found != f.steps.constEnd())
        return found.value();
    std::vector<std::array<QImage, 64>> drawn;
    for (char16_t probe : {u'O', u'l', u'W', u'1', u'e', u'/'}) {
        const CharShape& c = charShape(f, probe);
        if (c.state != 1)
            continue;
        const QRect area = c.box.translated(0, f.metrics.ascent()).toAlignedRect().adjusted(-2, -2, 3, 2);
        std::array<QImage, 64>& images = drawn.emplace_back();
        for (int32_t k = 0; k < 64; ++k)
            images[k] = renderGlyph(f, c.glyph, k, area, QColor(Qt::black), 0xFFFFFFFFu, format, hints);
    }
    std::array<int8_t, 64> steps;
    for (int32_t k = 0; k < 64; ++k) {
        steps[k] = static_cast<int8_t>(k);
        for (int32_t j = 0; j < k; ++j) {
            if (steps[j] != j)
                continue;
            bool alike = !drawn.empty();
            for (const auto& images : drawn)
                alike = alike && images[j] == images[k];
            if (alike) {
                steps[k] = static_cast<int8_t>(j);
                break;
            }
        }
    }
    return f.steps.insert(key, steps).value();
}

// Makes the block of one glyph drawn over a plain colour at one step past
// whole pixels: the glyph drawn alone on a picture of that colour reaching
// two pixels past the glyph's box, cut to the pixels its ink reaches.
void makeGlyphBlock(CachedFont& f, const CharShape& c, const GlyphKey& key, const QColor& colour)
{
    // A few megabytes: every character a run of labels shows, at each
    // step and in a few colours.
    constexpr qsizetype kBudget = 8 * 1024 * 1024;
    if (blockBytes > kBudget) {
        for (CachedFont& any : fontCache)
            any.blocks.clear();
        blockBytes = 0;
    }
    const int32_t fraction = key.fraction;
    const quint32 under = key.under;
    const auto format = static_cast<QImage::Format>(key.format);
    const auto hints = QPainter::RenderHints(key.hints);
    const QRect area = c.box.translated(fraction / 64.0, f.metrics.ascent()).toAlignedRect().adjusted(-2, -2, 2, 2);
    const auto render = [&](const QColor& ink, quint32 back) {
        return renderGlyph(f, c.glyph, fraction, area, ink, back, format, hints);
    };
    // The pixels the glyph's ink reaches: a faint edge may leave one colour
    // as it was and change another, so the glyph is also drawn black on
    // white and white on black.
    const QImage drawn = render(colour, under);
    const QImage dark = render(QColor(Qt::black), 0xFFFFFFFFu), light = render(QColor(Qt::white), 0xFF000000u);
    const auto reached = [&](int x, int y) {
        return reinterpret_cast<const quint32*>(drawn.constScanLine(y))[x] != under ||
               (reinterpret_cast<const quint32*>(dark.constScanLine(y))[x] | 0xFF000000u) != 0xFFFFFFFFu ||
               (reinterpret_cast<const quint32*>(light.constScanLine(y))[x] | 0xFF000000u) != 0xFF000000u;
    };
    int left = drawn.width(), right = -1, top = drawn.height(), bottom = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (reached(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    GlyphBlock made;
    if (right >= 0) {
        made.usable = left > 0 && top > 0 && right < drawn.width() - 1 && bottom < drawn.height() - 1;
        const QRect ink(QPoint(left, top), QPoint(right, bottom));
        made.pixels = drawn.copy(ink);
        made.rect = ink.translated(area.topLeft());
        made.inked = true;
        made.mask.resize(ink.width() * ink.height());
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x)
                made.mask[y * ink.width() + x] = reached(ink.left() + x, ink.top() + y) ? 1 : 0;
        blockBytes += made.pixels.sizeInBytes() + made.mask.size();
    }
    f.blocks.insert(key, made);
}

// Copies the text's glyph blocks to an image whose pixels under the
// glyphs' ink are of one colour; false (nothing drawn) when the case does
// not apply: another device or painter state, inks of two glyphs sharing a
// column, or something else under the text.
bool copyGlyphBlocks(clsDrawTarget* target, QPainter* painter, int32_t x, int32_t y, CachedFont& f,
                     const QuickText& text, const QColor& colour)
{
    QImage* image = target->image();
    gdi::Surface* dc = target->hdc();
    // The painter draws glyphs of 64 pixels and more as outlines, whole
    // runs at once, rather than blending each glyph's kept coverage.
    constexpr int kLargestBlendedGlyph = 63;
    if (!image || !image->isDetached() || f.spec.xScale != 1.0 || f.spec.font.pixelSize() > kLargestBlendedGlyph ||
        dc->clipRegion() || painter->hasClipping() ||
        !painter->transform().isIdentity() || painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter->opacity() != 1.0 ||
        (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    const qsizetype n = text.glyphs.size();
    const QRect picture = image->rect();
    const qsizetype stride = image->bytesPerLine();
    const uchar* const constBits = image->constBits();
    const auto pixelAt = [&](int px, int py) {
        return reinterpret_cast<const quint32*>(constBits + py * stride) + px;
    };
    // The colour under the text, taken where its first glyph lies.
    const QRect firstBox = text.shapes[0]->box.translated(0, f.metrics.ascent()).toAlignedRect();
    const QPoint probe = QPoint(x + static_cast<int32_t>(std::floor(text.xs[0])), y) + firstBox.center();
    if (!picture.contains(probe))
        return false;
    const quint32 under = *pixelAt(probe.x(), probe.y());
    const QPainter::RenderHints hints = painter->renderHints();
    const std::array<int8_t, 64>& steps = fractionSteps(f, image->format(), hints);
    // Each glyph's block and where it goes on the image. A missing block is
    // made, and the blocks looked up again after: making one may move the
    // others.
    QVarLengthArray<GlyphKey, 64> keys(n);
    QVarLengthArray<QPoint, 64> origins(n);
    QVarLengthArray<const GlyphBlock*, 64> blocks(n);
    bool madeAny = false;
    for (qsizetype i = 0; i < n; ++i) {
        const double whole = std::floor(text.xs[i]);
        const auto fraction = static_cast<int32_t>(std::lround((text.xs[i] - whole) * 64.0));
        origins[i] = QPoint(x + static_cast<int32_t>(whole), y);
        keys[i] = GlyphKey{text.glyphs[i], steps[fraction & 63], under, colour.rgba(), int32_t(image->format()),
                           int32_t(hints)};
        const auto found = f.blocks.constFind(keys[i]);
        if (found != f.blocks.constEnd()) {
            blocks[i] = &found.value();
        } else {
            makeGlyphBlock(f, *text.shapes[i], keys[i], colour);
            madeAny = true;
        }
    }
    for (qsizetype i = 0; i < n && madeAny; ++i) {
        const auto found = f.blocks.constFind(keys[i]);
        if (found == f.blocks.constEnd())
            return false;
        blocks[i] = &found.value();
    }
    QVarLengthArray<QRect, 64> places(n);
    // A glyph whose block overlaps another's is copied only where its ink
    // reaches; two glyphs' inks reaching one pixel are left to the painter,
    // which blends the second over the first.
    QVarLengthArray<bool, 64> masked(n);
    const auto reaches = [&](qsizetype i, const QPoint& at) {
        const QRect& r = places[i];
        return blocks[i]->mask.at((at.y() - r.top()) * r.width() + (at.x() - r.left())) != 0;
    };
    // rightMost[i]: the rightmost column of the inked blocks up to glyph i,
    // so the search for blocks a glyph's overlaps stops early.
    QVarLengthArray<int32_t, 64> rightMost(n);
    QRect all;
    for (qsizetype i = 0; i < n; ++i) {
        if (!blocks[i]->usable)
            return false;
        places[i] = blocks[i]->rect.translated(origins[i]);
        masked[i] = false;
        rightMost[i] = i > 0 ? rightMost[i - 1] : INT32_MIN;
        if (!blocks[i]->inked)
            continue;
        all |= places[i];
        for (qsizetype j = i - 1; j >= 0 && rightMost[j] >= places[i].left(); --j) {
            if (!blocks[j]->inked || !places[i].intersects(places[j]))
                continue;
            const QRect both = places[i].intersected(places[j]);
            masked[i] = masked[j] = true;
            for (int py = both.top(); py <= both.bottom(); ++py)
                for (int px = both.left(); px <= both.right(); ++px)
                    if (reaches(i, {px, py}) && reaches(j, {px, py}))
                        return false;
        }
        rightMost[i] = std::max(rightMost[i], places[i].right());
    }
    // Each glyph is blended over what lies under it, so its block gives
    // what drawing it there gives only over the block's plain colour: the
    // rectangle around all the glyphs is checked first, in whole lines,
    // then (when something lies between the glyphs) each glyph's own.
    const auto plain = [&](const QRect& area) {
        const QRect visible = area & picture;
        for (int row = visible.top(); row <= visible.bottom(); ++row) {
            const quint32* line = pixelAt(visible.left(), row);
            quint32 differs = 0; // a whole line at a time, which vectorises
            for (int k = 0; k < visible.width(); ++k)
                differs |= line[k] ^ under;
            if (differs)
                return false;
        }
        return true;
    };
    if (!plain(all))
        for (qsizetype i = 0; i < n; ++i)
            if (blocks[i]->inked && !plain(places[i]))
                return false;
    uchar* bits = image->bits();
    for (qsizetype i = 0; i < n; ++i) {
        const QRect visible = places[i] & picture;
        if (!blocks[i]->inked || visible.isEmpty())
            continue;
        const QImage& block = blocks[i]->pixels;
        const int skipX = visible.left() - places[i].left(), skipY = visible.top() - places[i].top();
        const qsizetype blockStride = block.bytesPerLine();
        const uchar* blockBits = block.constBits() + skipY * blockStride + skipX * qsizetype(sizeof(quint32));
        uchar* to = bits + visible.top() * stride + visible.left() * qsizetype(sizeof(quint32));
        if (masked[i]) {
            const int width = places[i].width();
            const char* reached = blocks[i]->mask.constData() + skipY * width + skipX;
            for (int row = 0; row < visible.height(); ++row, to += stride, blockBits += blockStride, reached += width) {
                auto* line = reinterpret_cast<quint32*>(to);
                const auto* from = reinterpret_cast<const quint32*>(blockBits);
                for (int k = 0; k < visible.width(); ++k)
                    if (reached[k])
                        line[k] = from[k];
            }
            continue;
        }
        for (int row = 0; row < visible.height(); ++row, to += stride, blockBits += blockStride)
            std::memcpy(to, blockBits, static_cast<size_t>(visible.width()) * sizeof(quint32));
    }
    return true;
}

} // namespace

int32_t sampleTextHeightMils(const QString& fontName, double points)
{
    if (!(points > 0.0))
        return 0;
    // Every drawing asks the text band's height; finding the font's size
    // from its cell height takes several metrics, so each face and size is
    // measured once. At 1000 dots per inch one dot is one mil.
    struct Measured {
        QString fontName;
        double points = 0.0;
        int32_t height = 0;
    };
    static QVector<Measured> measured;
    for (const Measured& m : measured)
        if (m.points == points && m.fontName == fontName)
            return m.height;
    if (measured.size() > 64)
        measured.clear();
    const int32_t height = gdi::textMetrics(makeFont(fontName, points, 1000.0, 0)).height;
    measured.append({fontName, points, height});
    return height;
}

int32_t textWidthPixels(clsDrawTarget* target, const QString& fontName, double points, const QString& text)
{
    if (!target || text.isEmpty())
        return 0;
    CachedFont& f = cachedFont(fontName, points, target->hdc()->dpiY());
    double advance = 0.0;
    if (!isPlainLatin(text)) {
        advance = f.metrics.horizontalAdvance(text);
    } else {
        QuickText quick;
        advance = quickLayout(f, text, quick) ? quick.advance : shapedText(f, text).advance;
    }
    return rt::roundToInt32(advance * f.spec.xScale);
}

bool drawTextPixels(clsDrawTarget* target, int32_t x, int32_t y, const QString& text, const QString& fontName,
                    double points, gdi::ColorRef colour, int32_t angle)
{
    QPainter* painter = target ? target->hdc()->painter() : nullptr;
    if (!painter || !painter->isActive())
        return false;
    CachedFont& f = cachedFont(fontName, points, target->hdc()->dpiY());
    const QColor ink = gdi::toQColor(colour);
    const bool plain = isPlainLatin(text);
    QuickText quick;
    const bool quickly = plain && quickLayout(f, text, quick);
    if (quickly && angle == 0 && copyGlyphBlocks(target, painter, x, y, f, quick, ink))
        return true;
    painter->save();
    painter->translate(x, y);
    painter->rotate(-angle);
    if (quickly) {
        paintRuns(*painter, f, {runOf(f, quick.glyphs.constData(), quick.xs.constData(), quick.glyphs.size())}, ink);
    } else if (plain) {
        paintRuns(*painter, f, shapedText(f, text).runs, ink);
    } else {
        painter->translate(0, f.metrics.ascent());
        painter->scale(f.spec.xScale, 1.0);
        painter->setPen(ink);
        painter->setFont(f.spec.font);
        painter->drawText(QPointF(0, 0), text);
    }
    painter->restore();
    return true;
}

void setShortcuts(bool on) { shortcutsOn = on; }

} // namespace modBarcodeText
