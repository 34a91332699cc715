#include "barcode/encoders/modBarcodeText.h"

#include "graphics/clsDrawTarget.h"
#include "platform/gdi/gdiColor.h"
#include "platform/gdi/gdiFont.h"
#include "platform/runtime/rtVariant.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <QVector>
#include <cstring>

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

// A barcode draws the same few digits in one font again and again: the
// font and its metrics are made once per face and pixel size.
struct CachedFont {
    gdi::FontSpec spec;
    QFontMetricsF metrics{QFont()};
    QString key; // the face and pixel height
};

const CachedFont& cachedFont(const QString& fontName, double points, double dpi)
{
    static QHash<QString, CachedFont> cache;
    const gdi::LogFont lf = makeFont(fontName, points, dpi, 0);
    const QString key = fontName + QLatin1Char('/') + QString::number(lf.height);
    auto found = cache.find(key);
    if (found == cache.end()) {
        if (cache.size() > 64)
            cache.clear();
        CachedFont made;
        made.spec = gdi::makeFont(lf);
        made.metrics = QFontMetricsF(made.spec.font);
        made.key = key;
        found = cache.insert(key, made);
    }
    return found.value();
}

// The shaped glyphs of one text in one font, with the baseline at y = 0,
// and its width in pixels before the font's horizontal scale. Readable
// texts repeat (the same data drawn on every label, the same digits), so a
// text is shaped once per font and then drawn from its glyphs.
struct ShapedText {
    QList<QGlyphRun> runs;
    double advance = 0.0;
    QRectF glyphBoxes; // the font's boxes of the glyphs, baseline at y = 0
};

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
    ShapedText shaped;
    // The painter lays out a one-line text the same way: no wrapping, the
    // baseline at the line's ascent.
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
        const QList<quint32> glyphs = run.glyphIndexes();
        const QRawFont font = run.rawFont();
        for (qsizetype i = 0; i < positions.size(); ++i) {
            positions[i].ry() -= baseline;
            if (i < glyphs.size())
                shaped.glyphBoxes |= font.boundingRect(glyphs[i]).translated(positions[i]);
        }
        run.setPositions(positions);
    }
    shaped.advance = line.isValid() ? line.horizontalAdvance() : 0.0;
    return cache.insert(key, shaped).value();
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

// Draws the shaped text with its top-left corner at the painter's origin.
void paintShaped(QPainter& painter, const CachedFont& f, const ShapedText& shaped, const QColor& ink)
{
    painter.translate(0, f.metrics.ascent());
    painter.scale(f.spec.xScale, 1.0);
    painter.setPen(ink);
    for (const QGlyphRun& run : shaped.runs)
        painter.drawGlyphRun(QPointF(0, 0), run);
}

// Where the text's glyphs may touch pixels, relative to its top-left
// corner, from the font's glyph boxes: each box widened by two pixels for
// the edges that antialiasing and hinting blur. An empty rectangle when the
// text has no glyphs with ink.
QRect inkRect(const CachedFont& f, const ShapedText& shaped)
{
    const QRectF& glyphs = shaped.glyphBoxes;
    if (glyphs.isEmpty())
        return QRect();
    const QRectF bounds(glyphs.left() * f.spec.xScale, glyphs.top() + f.metrics.ascent(),
                        glyphs.width() * f.spec.xScale, glyphs.height());
    return bounds.toAlignedRect().adjusted(-2, -2, 2, 2);
}

// The pixels of the text's ink rectangle drawn over one colour. Glyphs are
// blended into what lies under them, so over a plain area the outcome
// depends only on that colour, the text colour, the font and the text: it
// is made the second time it is asked for and then copied. The first time
// (most texts of a job with distinct data are drawn once) answers none and
// the text is drawn the ordinary way, which gives the same pixels.
const QImage* textBlock(const CachedFont& f, const QString& text, const ShapedText& shaped, const QRect& ink,
                        quint32 under, const QColor& colour, QImage::Format format, QPainter::RenderHints hints)
{
    static QHash<QString, QImage> cache;
    static QSet<QString> askedOnce;
    static qsizetype keptBytes = 0;
    const QString key = f.key + QChar(0x1F) + text + QChar(0x1F) + QString::number(int(format)) + QLatin1Char('/') +
                        QString::number(int(hints)) + QChar(0x1F) + QString::number(under, 16) + QLatin1Char('/') +
                        QString::number(colour.rgba(), 16);
    auto found = cache.find(key);
    if (found != cache.end())
        return &found.value();
    // A text counts as repeating when it comes back among the last few
    // hundred texts, as many as the blocks kept: texts further apart would
    // find their block gone.
    constexpr qsizetype kBlocks = 256;
    if (!askedOnce.contains(key)) {
        if (askedOnce.size() > kBlocks)
            askedOnce.clear();
        askedOnce.insert(key);
        return nullptr;
    }
    // A few megabytes of blocks: the texts a run of labels repeats.
    constexpr qsizetype kBudget = 8 * 1024 * 1024;
    if (keptBytes > kBudget || cache.size() > kBlocks) {
        cache.clear();
        keptBytes = 0;
    }
    QImage block(ink.size(), format);
    keptBytes += block.sizeInBytes();
    block.fill(under);
    {
        QPainter painter(&block);
        painter.setRenderHints(hints);
        painter.translate(-ink.left(), -ink.top());
        paintShaped(painter, f, shaped, colour);
    }
    return &cache.insert(key, block).value();
}

// Copies the text's block to an image whose pixels under the text's ink
// are of one colour; false (nothing drawn) when the case does not apply.
bool copyTextBlock(clsDrawTarget* target, QPainter* painter, int32_t x, int32_t y, const CachedFont& f,
                   const QString& text, const QColor& colour)
{
    QImage* image = target->image();
    gdi::Surface* dc = target->hdc();
    if (!image || !image->isDetached() || f.spec.xScale != 1.0 || dc->clipRegion() || painter->hasClipping() ||
        !painter->transform().isIdentity() || painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter->opacity() != 1.0 ||
        (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    const ShapedText& shaped = shapedText(f, text);
    const QRect ink = inkRect(f, shaped);
    if (ink.isEmpty())
        return true;
    // Glyphs are blended pixel by pixel, so the part of the block on the
    // picture gives what drawing there gives; the rest would be cut off.
    const QRect area = ink.translated(x, y);
    const QRect visible = area & image->rect();
    if (visible.isEmpty())
        return true;
    const quint32 under = reinterpret_cast<const quint32*>(image->constScanLine(visible.top()))[visible.left()];
    for (int row = visible.top(); row <= visible.bottom(); ++row) {
        const auto* line = reinterpret_cast<const quint32*>(image->constScanLine(row)) + visible.left();
        quint32 differs = 0; // a whole line at a time, which vectorises
        for (int i = 0; i < visible.width(); ++i)
            differs |= line[i] ^ under;
        if (differs)
            return false;
    }
    const QImage* kept = textBlock(f, text, shaped, ink, under, colour, image->format(), painter->renderHints());
    if (!kept || kept->size() != area.size())
        return false;
    const QImage& block = *kept;
    uchar* bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    const int skipX = visible.left() - area.left(), skipY = visible.top() - area.top();
    for (int row = 0; row < visible.height(); ++row)
        std::memcpy(reinterpret_cast<quint32*>(bits + (visible.top() + row) * stride) + visible.left(),
                    reinterpret_cast<const quint32*>(block.constScanLine(skipY + row)) + skipX,
                    static_cast<size_t>(visible.width()) * sizeof(quint32));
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
    const CachedFont& f = cachedFont(fontName, points, target->hdc()->dpiY());
    const double advance = isPlainLatin(text) ? shapedText(f, text).advance : f.metrics.horizontalAdvance(text);
    return rt::roundToInt32(advance * f.spec.xScale);
}

bool drawTextPixels(clsDrawTarget* target, int32_t x, int32_t y, const QString& text, const QString& fontName,
                    double points, gdi::ColorRef colour, int32_t angle)
{
    QPainter* painter = target ? target->hdc()->painter() : nullptr;
    if (!painter || !painter->isActive())
        return false;
    const CachedFont& f = cachedFont(fontName, points, target->hdc()->dpiY());
    const QColor ink = gdi::toQColor(colour);
    const bool plain = isPlainLatin(text);
    if (plain && angle == 0 && copyTextBlock(target, painter, x, y, f, text, ink))
        return true;
    painter->save();
    painter->translate(x, y);
    painter->rotate(-angle);
    if (plain) {
        paintShaped(*painter, f, shapedText(f, text), ink);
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

} // namespace modBarcodeText
