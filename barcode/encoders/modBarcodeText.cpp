#include "barcode/encoders/modBarcodeText.h"

#include "graphics/clsDrawTarget.h"
#include "platform/gdi/gdiColor.h"
#include "platform/gdi/gdiFont.h"
#include "platform/runtime/rtVariant.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QVector>

namespace modBarcodeText {
namespace {

gdi::LogFont makeFont(const QString& fontName, double points, double dpi, int32_t angle)
{
    gdi::LogFont lf;
    lf.faceName = fontName;
    lf.height = -static_cast<int32_t>(rt::roundHalfEven(points * dpi / 72.0));
    lf.escapement = angle * 10;
    lf.orientation = lf.escapement;
    return lf;
}

// A barcode draws the same few digits in one font again and again: the
// font and its metrics are made once per face and pixel size.
struct CachedFont {
    gdi::FontSpec spec;
    QFontMetricsF metrics{QFont()};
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
        found = cache.insert(key, made);
    }
    return found.value();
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
    return static_cast<int32_t>(rt::roundHalfEven(f.metrics.horizontalAdvance(text) * f.spec.xScale));
}

bool drawTextPixels(clsDrawTarget* target, int32_t x, int32_t y, const QString& text, const QString& fontName,
                    double points, gdi::ColorRef colour, int32_t angle)
{
    QPainter* painter = target ? target->hdc()->painter() : nullptr;
    if (!painter || !painter->isActive())
        return false;
    const CachedFont& f = cachedFont(fontName, points, target->hdc()->dpiY());
    painter->save();
    painter->translate(x, y);
    painter->rotate(-angle);
    painter->translate(0, f.metrics.ascent());
    painter->scale(f.spec.xScale, 1.0);
    painter->setFont(f.spec.font);
    painter->setPen(gdi::toQColor(colour));
    painter->drawText(QPointF(0, 0), text);
    painter->restore();
    return true;
}

} // namespace modBarcodeText
