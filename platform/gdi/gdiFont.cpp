#include "platform/gdi/gdiFont.h"

#include "platform/runtime/rtVariant.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace gdi {

namespace {

constexpr int32_t kDefaultEmPixels = 12;
constexpr int32_t kReferenceEm = 1000;
// Below this em every face measures soundly (an ascent of twice the em
// would still fit).
constexpr int32_t kSafeEm = 8192;

struct FaceAlias {
    const char* windowsName;
    const char* localName;
};

constexpr FaceAlias kFaceAliases[] = {
    {"arial", "Liberation Sans"},
    {"times new roman", "Liberation Serif"},
    {"courier new", "Liberation Mono"},
};

int32_t roundToInt(double v)
{
    return static_cast<int32_t>(rt::roundHalfEven(v));
}

// Ascent and descent are each rounded up to whole pixels.
int32_t cellHeightAt(QFont f, int32_t em)
{
    f.setPixelSize(em);
    QFontMetricsF fm(f);
    return static_cast<int32_t>(std::ceil(fm.ascent()) + std::ceil(fm.descent()));
}

// The font engine's metrics hold only while a face's ascent and descent
// stay below 16384 pixels; past that the ascent reads negative and every
// line of text measures and lays out wrongly. The largest em the face can
// take is kept below that, and never above 32767 pixels.
int32_t largestEm(const QFont& f)
{
    constexpr double kLargestExtent = 16383.0;
    QFont ref = f;
    ref.setPixelSize(kReferenceEm);
    QFontMetricsF fm(ref);
    const double extent = std::max(fm.ascent(), fm.descent());
    if (!(extent > 0.0))
        return 0x7FFF;
    return std::clamp<int32_t>(static_cast<int32_t>(std::floor(kLargestExtent * kReferenceEm / extent)), 1, 0x7FFF);
}

QFont baseFont(const LogFont& lf)
{
    QFont f(mapFaceName(lf.faceName));
    int weight = lf.weight <= 0 ? 400 : std::clamp<int>(lf.weight, 100, 900);
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setItalic(lf.italic != 0);
    f.setUnderline(lf.underline != 0);
    f.setStrikeOut(lf.strikeOut != 0);
    // Unhinted outlines keep advances proportional to the size, so a text
    // measures the same on screen, in images and on printers.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

} // namespace

QString mapFaceName(const QString& faceName)
{
    const QString key = faceName.trimmed().toLower();
    if (key.isEmpty())
        return QStringLiteral("Liberation Sans");
    for (const FaceAlias& a : kFaceAliases) {
        if (key == QLatin1String(a.windowsName))
            return QString::fromLatin1(a.localName);
    }
    return faceName.trimmed();
}

FontSpec makeFont(const LogFont& lf)
{
    FontSpec spec;
    QFont f = baseFont(lf);
    int32_t em = kDefaultEmPixels;
    // The face is measured for its limit only for an em that may reach it.
    const auto largestFor = [&f](int64_t size) { return size >= kSafeEm ? largestEm(f) : int32_t(0x7FFF); };
    if (lf.height < 0) {
        em = lf.height == INT32_MIN ? INT32_MAX : -lf.height;
    } else if (lf.height > 0) {
        // A cell height: the em whose cell (as textMetrics counts it) is
        // the largest not above it, so a font rebuilt from its own metrics
        // keeps its size.
        QFont ref = f;
        ref.setPixelSize(kReferenceEm);
        QFontMetricsF fm(ref);
        const double cell = fm.ascent() + fm.descent();
        em = cell > 0.0 ? std::max(1, static_cast<int32_t>(lf.height * kReferenceEm / cell)) : lf.height;
        const int32_t largest = largestFor(std::max<int64_t>(em, lf.height));
        em = std::clamp<int32_t>(em, 1, largest);
        while (em < largest && cellHeightAt(f, em + 1) <= lf.height)
            ++em;
        while (em > 1 && cellHeightAt(f, em) > lf.height)
            --em;
        // Of several ems with that cell, the smallest.
        while (em > 1 && cellHeightAt(f, em - 1) == cellHeightAt(f, em))
            --em;
    }
    em = std::clamp<int32_t>(em, 1, largestFor(em));
    f.setPixelSize(em);
    spec.font = f;
    spec.emPixels = em;
    if (lf.width > 0) {
        QFontMetricsF fm(f);
        // The rounded natural width, so the metric's own average width gives
        // the natural font.
        const double natural = rt::roundHalfEven(fm.averageCharWidth());
        if (natural > 0.0)
            spec.xScale = lf.width / natural;
    }
    spec.angleDegrees = lf.escapement / 10.0;
    return spec;
}

TextMetric textMetrics(const LogFont& lf)
{
    const FontSpec spec = makeFont(lf);
    QFontMetricsF fm(spec.font);
    TextMetric tm;
    tm.ascent = static_cast<int32_t>(std::ceil(fm.ascent()));
    tm.descent = static_cast<int32_t>(std::ceil(fm.descent()));
    tm.height = tm.ascent + tm.descent;
    tm.internalLeading = std::max(0, tm.height - spec.emPixels);
    tm.externalLeading = std::max(0, roundToInt(fm.leading()));
    tm.aveCharWidth = roundToInt(fm.averageCharWidth() * spec.xScale);
    tm.maxCharWidth = roundToInt(fm.maxWidth() * spec.xScale);
    tm.weight = lf.weight <= 0 ? 400 : lf.weight;
    tm.italic = lf.italic;
    tm.underlined = lf.underline;
    tm.struckOut = lf.strikeOut;
    tm.charSet = lf.charSet;
    tm.pitchAndFamily = lf.pitchAndFamily;
    return tm;
}

} // namespace gdi
