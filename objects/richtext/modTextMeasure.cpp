#include "objects/richtext/modTextMeasure.h"

#include "platform/gdi/gdiFont.h"
#include "platform/runtime/rtVariant.h"

#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace modTextMeasure {

namespace {

constexpr int32_t kMaxCachedFonts = 512;
// The pairs of characters a font keeps what they measure together.
constexpr qsizetype kMaxCachedPairs = 8192;

struct FontKey {
    QString face;
    int32_t height = 0;
    int32_t weight = 0;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    double widthScaling = 0.0; // NaN never: callers pass finite values

    bool operator==(const FontKey&) const = default;
};

size_t qHash(const FontKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.face, k.height, k.weight, k.italic, k.underline, k.strikeOut, k.charSet,
                      k.widthScaling);
}

struct MeasureFont {
    gdi::FontSpec spec;
    std::unique_ptr<QFontMetricsF> fm;
    int32_t cellHeight = 0;
    // What the font measures of a character alone, and what a pair of
    // characters measures more (or less) together than apart (a kerned
    // pair, two letters drawn as one): the beginnings of a text made of
    // such characters measure as the sums of these.
    QHash<char16_t, double> alone;
    QHash<uint32_t, double> together;
    // Whether three characters measure together as their two pairs say: a
    // ligature of three ("ffi") does not, and its difference can cancel
    // out against another's over a whole line.
    QHash<uint64_t, bool> asPairs;
};

// Whether a character is one whose shaping in a Latin font depends on its
// neighbours at most pair by pair: printable Latin-1, no soft hyphen, no
// marks that join the character before them, no tab.
bool pairwiseShaped(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x20 && u < 0x7F) || (u >= 0xA1 && u <= 0xFF && u != 0xAD);
}

double aloneWidth(MeasureFont& f, QChar c)
{
    const auto found = f.alone.constFind(c.unicode());
    if (found != f.alone.constEnd())
        return *found;
    const double w = f.fm->inFont(c) ? f.fm->horizontalAdvance(QString(c)) : std::nan("");
    f.alone.insert(c.unicode(), w);
    return w;
}

double togetherWidth(MeasureFont& f, QChar a, QChar b)
{
    const uint32_t key = (uint32_t(a.unicode()) << 16) | b.unicode();
    const auto found = f.together.constFind(key);
    if (found != f.together.constEnd())
        return *found;
    const QChar pair[2] = {a, b};
    const double w = f.fm->horizontalAdvance(QString(pair, 2)) - aloneWidth(f, a) - aloneWidth(f, b);
    if (f.together.size() >= kMaxCachedPairs)
        f.together.clear();
    f.together.insert(key, w);
    return w;
}

bool threeAsPairs(MeasureFont& f, QChar a, QChar b, QChar c)
{
    const uint64_t key = (uint64_t(a.unicode()) << 32) | (uint64_t(b.unicode()) << 16) | c.unicode();
    const auto found = f.asPairs.constFind(key);
    if (found != f.asPairs.constEnd())
        return *found;
    const QChar three[3] = {a, b, c};
    const double summed = aloneWidth(f, a) + aloneWidth(f, b) + aloneWidth(f, c) + togetherWidth(f, a, b)
                          + togetherWidth(f, b, c);
    const bool same = summed == f.fm->horizontalAdvance(QString(three, 3));
    if (f.asPairs.size() >= kMaxCachedPairs)
        f.asPairs.clear();
    f.asPairs.insert(key, same);
    return same;
}

// The widths (before the width scaling) of text.left(1) ... text.left(n),
// each as the font measures that beginning alone, from what its characters
// and their pairs measure: a beginning is its characters' widths alone,
// the pairs within it adding what they add. Empty when the text has a
// character this does not hold for, three characters in a row that do not
// measure as their pairs (a ligature of three letters), or its whole width
// is not that sum (a pair kerned otherwise inside a longer run): the
// beginnings are then measured one by one. The font's widths are whole
// sixty-fourths of a pixel, so the sums are exact.
QVector<double> summedBeginnings(MeasureFont& f, const QString& text)
{
    const qsizetype n = text.size();
    if (n < 2 || n > 4096 || !std::all_of(text.cbegin(), text.cend(), pairwiseShaped))
        return {};
    QVector<double> widths;
    widths.reserve(n);
    double before = 0.0;
    for (qsizetype k = 0; k < n; ++k) {
        const double alone = aloneWidth(f, text[k]);
        if (!std::isfinite(alone))
            return {};
        widths.append(before + alone);
        if (k + 1 < n)
            before += alone + togetherWidth(f, text[k], text[k + 1]);
        if (k + 2 < n && !threeAsPairs(f, text[k], text[k + 1], text[k + 2]))
            return {};
    }
    if (widths.constLast() != f.fm->horizontalAdvance(text))
        return {};
    return widths;
}

FontKey keyOf(const gdi::LogFont& lf, double widthScaling)
{
    // A face's key is made again only for another face than the last one
    // (every piece of a line is measured in the same face).
    thread_local QString lastFace;
    thread_local QString lastKey;
    if (lf.faceName != lastFace) {
        lastFace = lf.faceName;
        lastKey = lf.faceName.trimmed().toLower();
    }
    return FontKey{lastKey, lf.height, lf.weight, lf.italic, lf.underline, lf.strikeOut, lf.charSet, widthScaling};
}

QHash<FontKey, gdi::TextMetric>& metricCache()
{
    thread_local QHash<FontKey, gdi::TextMetric> cache;
    return cache;
}

// The widths measured of recent texts: a line is measured as it is
// wrapped (each of its beginnings) and again as its characters are placed,
// by the same font when the device has the layout's resolution.
struct WidthKey {
    FontKey font;
    QString text;
    bool operator==(const WidthKey&) const = default;
};

size_t qHash(const WidthKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.font, k.text);
}

constexpr qsizetype kMaxCachedWidths = 4096;

QHash<WidthKey, int32_t>& widthCache()
{
    thread_local QHash<WidthKey, int32_t> cache;
    return cache;
}

// The widths of the beginnings of recent texts (a line wrapped, then
// placed character by character), by the text they begin.
constexpr qsizetype kMaxCachedBeginnings = 1024;

QHash<WidthKey, QVector<int32_t>>& beginningsCache()
{
    thread_local QHash<WidthKey, QVector<int32_t>> cache;
    return cache;
}

// The texts whose beginnings were measured last, with their widths.
struct Recent {
    FontKey font;
    QString text;
    QVector<int32_t> widths;
};

std::array<Recent, 8>& recentTexts()
{
    thread_local std::array<Recent, 8> recent;
    return recent;
}

QHash<FontKey, std::shared_ptr<MeasureFont>>& fontCache()
{
    thread_local QHash<FontKey, std::shared_ptr<MeasureFont>> cache;
    return cache;
}

int32_t roundToInt(double v)
{
    const double r = rt::roundHalfEven(v);
    if (!std::isfinite(r) || r > 2147483647.0 || r < -2147483648.0)
        return 0;
    return static_cast<int32_t>(r);
}

// The font the device context's text calls build from a logical font: cell
// height from its metrics and the average width times the scaling.
std::shared_ptr<MeasureFont> measureFont(const gdi::LogFont& lf, double widthScaling, const FontKey& key)
{
    auto& cache = fontCache();
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() >= kMaxCachedFonts)
        cache.clear();
    const gdi::TextMetric tm = metrics(lf);
    gdi::LogFont built;
    built.height = tm.height;
    built.width = roundToInt(tm.aveCharWidth * widthScaling);
    built.weight = tm.weight;
    built.italic = tm.italic;
    built.underline = tm.underlined;
    built.strikeOut = tm.struckOut;
    built.charSet = tm.charSet;
    built.outPrecision = 4;
    built.clipPrecision = 16;
    built.pitchAndFamily = tm.pitchAndFamily;
    built.faceName = lf.faceName;
    auto f = std::make_shared<MeasureFont>();
    f->spec = gdi::makeFont(built);
    f->fm = std::make_unique<QFontMetricsF>(f->spec.font);
    f->cellHeight = static_cast<int32_t>(std::ceil(f->fm->ascent()) + std::ceil(f->fm->descent()));
    cache.insert(key, f);
    return f;
}

} // namespace

gdi::LogFont logFontOf(const rtf::CharFormat& format, double dpiY)
{
    gdi::LogFont lf;
    const double points = rt::roundHalfEven(format.points);
    lf.height = -roundToInt(std::max(1.0, points * dpiY / 72.0));
    lf.weight = format.bold ? 700 : 400;
    lf.italic = format.italic ? 1 : 0;
    lf.underline = format.underline ? 1 : 0;
    lf.strikeOut = 0;
    lf.charSet = format.charset;
    lf.outPrecision = 4;
    lf.clipPrecision = 16;
    lf.faceName = format.fontName;
    return lf;
}

gdi::TextMetric metrics(const gdi::LogFont& font)
{
    auto& cache = metricCache();
    const FontKey key = keyOf(font, 0.0);
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    if (cache.size() >= kMaxCachedFonts)
        cache.clear();
    const gdi::TextMetric tm = gdi::textMetrics(font);
    cache.insert(key, tm);
    return tm;
}

gdi::Size extent(const gdi::LogFont& font, double widthScaling, const QString& text)
{
    WidthKey key{keyOf(font, widthScaling), text};
    const std::shared_ptr<MeasureFont> f = measureFont(font, widthScaling, key.font);
    gdi::Size s;
    s.cy = f->cellHeight;
    if (text.isEmpty())
        return s;
    auto& widths = widthCache();
    const auto found = widths.constFind(key);
    if (found != widths.constEnd()) {
        s.cx = *found;
        return s;
    }
    const auto& beginnings = beginningsCache();
    const auto begun = beginnings.constFind(key);
    if (begun != beginnings.constEnd() && begun->size() == text.size()) {
        s.cx = begun->constLast();
        return s;
    }
    if (widths.size() >= kMaxCachedWidths)
        widths.clear();
    s.cx = roundToInt(f->fm->horizontalAdvance(text) * f->spec.xScale);
    widths.insert(std::move(key), s.cx);
    return s;
}

struct Beginnings::Data {
    WidthKey key;
    std::shared_ptr<MeasureFont> font;
    QVector<int32_t> widths;
    // The beginnings summed from the font's pairs, tried once; empty when
    // they are measured one by one.
    QVector<double> summed;
    bool summedTried = false;
};

Beginnings::Beginnings(const gdi::LogFont& font, double widthScaling, QString text) : d(std::make_unique<Data>())
{
    d->key = WidthKey{keyOf(font, widthScaling), std::move(text)};
    d->font = measureFont(font, widthScaling, d->key.font);
    const auto& beginnings = beginningsCache();
    const auto found = beginnings.constFind(d->key);
    if (found != beginnings.constEnd()) {
        d->widths = *found;
        return;
    }
    // The beginnings this text shares with a text measured lately in the
    // font measure as they did there (a card's texts differ from the last
    // card's after a first few characters).
    const Recent* shared = nullptr;
    qsizetype common = 0;
    for (const Recent& r : recentTexts()) {
        if (r.widths.isEmpty() || !(r.font == d->key.font))
            continue;
        const QString& t = d->key.text;
        const qsizetype most = std::min(t.size(), r.widths.size());
        qsizetype k = 0;
        while (k < most && t[k] == r.text[k])
            ++k;
        if (k > common) {
            common = k;
            shared = &r;
        }
    }
    if (shared)
        d->widths = shared->widths.first(common);
}

Beginnings::~Beginnings()
{
    if (d->widths.isEmpty())
        return;
    auto& recent = recentTexts();
    static thread_local size_t next = 0;
    Recent& r = recent[next++ % recent.size()];
    r.font = d->key.font;
    r.text = d->key.text.left(d->widths.size());
    r.widths = std::move(d->widths);
}

int32_t Beginnings::width(qsizetype length)
{
    const QString& text = d->key.text;
    length = std::clamp<qsizetype>(length, 0, text.size());
    if (length == 0)
        return 0;
    if (d->widths.size() < length) {
        // Room for every beginning at once: a line is measured a character
        // further at a time.
        d->widths.reserve(text.size());
        if (!d->summedTried) {
            d->summedTried = true;
            d->summed = summedBeginnings(*d->font, text);
        }
    }
    // Each beginning as extent() measures it, shaped on its own: summed
    // from the font's pairs where that gives the same, else shaped.
    for (qsizetype k = d->widths.size() + 1; k <= length; ++k)
        d->widths.append(roundToInt(
            (d->summed.isEmpty() ? d->font->fm->horizontalAdvance(text.left(k)) : d->summed[k - 1])
            * d->font->spec.xScale));
    return d->widths[length - 1];
}

void Beginnings::keep(qsizetype length)
{
    length = std::clamp<qsizetype>(length, 0, d->widths.size());
    if (length == 0)
        return;
    auto& beginnings = beginningsCache();
    if (beginnings.size() >= kMaxCachedBeginnings)
        beginnings.clear();
    WidthKey key{d->key.font, d->key.text.left(length)};
    beginnings.insert(std::move(key), d->widths.first(length));
}

QVector<int32_t> beginningWidths(const gdi::LogFont& font, double widthScaling, const QString& text)
{
    Beginnings b(font, widthScaling, text);
    QVector<int32_t> widths;
    widths.reserve(text.size());
    for (qsizetype k = 1; k <= text.size(); ++k)
        widths.append(b.width(k));
    b.keep(text.size());
    return widths;
}

gdi::LogFont drawingFont(const gdi::LogFont& font, double widthScaling, double angle)
{
    const std::shared_ptr<MeasureFont> f = measureFont(font, widthScaling, keyOf(font, widthScaling));
    const gdi::TextMetric tm = metrics(font);
    gdi::LogFont lf;
    lf.height = -f->spec.emPixels;
    lf.width = roundToInt(tm.aveCharWidth * widthScaling);
    lf.escapement = roundToInt(angle * 10.0);
    lf.orientation = lf.escapement;
    lf.weight = tm.weight;
    lf.italic = tm.italic;
    lf.underline = tm.underlined;
    lf.strikeOut = tm.struckOut;
    lf.charSet = tm.charSet;
    lf.outPrecision = 4;
    lf.clipPrecision = 16;
    lf.pitchAndFamily = tm.pitchAndFamily;
    lf.faceName = font.faceName;
    return lf;
}

} // namespace modTextMeasure
