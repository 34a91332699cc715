#include "objects/richtext/modTextMeasure.h"

#include "platform/gdi/gdiFont.h"
#include "platform/runtime/rtVariant.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QSet>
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

// The Latin-1 characters a font shapes without regard to their
// neighbours but for plain pair adjustments: characters whose glyphs no
// substitution, contextual or chained positioning, cursive or mark
// attachment and no pair adjustment of the second glyph starts at, that are
// neither marks nor ligatures, in a font with no other layout tables than
// those read here. A line made only of them is as wide as its characters
// and their pairs say: nothing it holds can start a lookup that reaches
// further. Anything the reader does not know (a lookup type, a table
// format) leaves every character out.
using PairShaped = std::array<bool, 256>;

class LayoutTables {
public:
    explicit LayoutTables(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    bool ok() const { return m_ok; }
    bool empty() const { return m_bytes.isEmpty(); }
    uint16_t u16(qsizetype at)
    {
        if (at < 0 || at + 2 > m_bytes.size()) {
            m_ok = false;
            return 0;
        }
        const auto* p = reinterpret_cast<const uchar*>(m_bytes.constData()) + at;
        return uint16_t((p[0] << 8) | p[1]);
    }
    uint32_t u32(qsizetype at) { return (uint32_t(u16(at)) << 16) | u16(at + 2); }

    // Every glyph of the coverage table at `at`.
    void coverage(qsizetype at, std::vector<bool>& glyphs)
    {
        const uint16_t format = u16(at), count = u16(at + 2);
        for (uint16_t i = 0; m_ok && i < count; ++i) {
            if (format == 1) {
                glyphs[u16(at + 4 + 2 * i)] = true;
            } else if (format == 2) {
                const uint16_t from = u16(at + 4 + 6 * i), to = u16(at + 6 + 6 * i);
                for (uint32_t g = from; g <= to; ++g)
                    glyphs[g] = true;
            } else {
                m_ok = false;
            }
        }
    }

    // Every glyph the class table at `at` puts in a class `taken` says.
    template <class Taken>
    void classes(qsizetype at, std::vector<bool>& glyphs, Taken taken)
    {
        const uint16_t format = u16(at);
        if (format == 1) {
            const uint16_t first = u16(at + 2), count = u16(at + 4);
            for (uint32_t i = 0; m_ok && i < count && first + i < 65536; ++i)
                if (taken(u16(at + 6 + 2 * i)))
                    glyphs[first + i] = true;
        } else if (format == 2) {
            const uint16_t count = u16(at + 2);
            for (uint16_t i = 0; m_ok && i < count; ++i) {
                const uint16_t from = u16(at + 4 + 6 * i), to = u16(at + 6 + 6 * i);
                if (taken(u16(at + 8 + 6 * i)))
                    for (uint32_t g = from; g <= to; ++g)
                        glyphs[g] = true;
            }
        } else {
            m_ok = false;
        }
    }

    // The glyphs that start a lookup of a substitution (GSUB) or
    // positioning (GPOS) table reaching beyond a glyph and its next one,
    // of the lookups a line's shaping may apply.
    void lookupStarts(bool positioning, std::vector<bool>& glyphs)
    {
        const qsizetype list = u16(8);
        const uint16_t lookups = u16(list);
        const uint16_t extension = positioning ? 9 : 7;
        const std::vector<bool> applied = appliedLookups(lookups);
        for (uint16_t l = 0; m_ok && l < lookups; ++l) {
            if (!applied[l])
                continue;
            const qsizetype lookup = list + u16(list + 2 + 2 * l);
            const uint16_t lookupType = u16(lookup), subtables = u16(lookup + 4);
            for (uint16_t s = 0; m_ok && s < subtables; ++s) {
                qsizetype at = lookup + u16(lookup + 6 + 2 * s);
                uint16_t type = lookupType;
                if (type == extension) {
                    type = u16(at + 2);
                    at += qsizetype(u32(at + 4));
                    if (type == extension)
                        m_ok = false;
                }
                subtableStarts(positioning, type, at, glyphs);
            }
        }
    }

private:
    QByteArray tag(qsizetype at)
    {
        if (at < 0 || at + 4 > m_bytes.size()) {
            m_ok = false;
            return {};
        }
        return m_bytes.mid(at, 4);
    }

    // The lookups of the features shaping turns on unless asked not to,
    // and of every script's required feature: all of them where features
    // vary by the font's axes. A lookup only another lookup calls is
    // reached from a context, which starts at a glyph counted above.
    std::vector<bool> appliedLookups(uint16_t lookups)
    {
        // Features shaping leaves off unless the text's format asks for them
        // (figures, small capitals, alternates, vertical forms...).
        static const QSet<QByteArray> offByDefault = [] {
            QSet<QByteArray> tags;
            for (const char* t :
                 {"aalt", "afrc", "c2pc", "c2sc", "case", "cpsp", "cswh", "dlig", "dnom", "expt", "falt", "frac",
                  "fwid", "halt", "hist", "hkna", "hlig", "hngl", "hojo", "hwid", "ital", "jalt", "jp04", "jp78",
                  "jp83", "jp90", "lnum", "nalt", "nlck", "numr", "onum", "ordn", "ornm", "palt", "pcap", "pkna",
                  "pnum", "pwid", "qwid", "ruby", "salt", "sinf", "size", "smcp", "smpl", "subs", "sups", "swsh",
                  "titl", "tnum", "trad", "twid", "unic", "vert", "vhal", "vkna", "vkrn", "vpal", "vrt2", "zero"})
                tags.insert(QByteArray(t));
            for (int i = 1; i <= 20; ++i)
                tags.insert(QByteArray("ss") + QByteArray::number(i).rightJustified(2, '0'));
            for (int i = 1; i <= 99; ++i)
                tags.insert(QByteArray("cv") + QByteArray::number(i).rightJustified(2, '0'));
            return tags;
        }();
        std::vector<bool> applied(lookups, false);
        if (u16(2) >= 1 && u32(10) != 0) {
            applied.assign(lookups, true);
            return applied;
        }
        const qsizetype features = u16(6);
        const uint16_t featureCount = u16(features);
        std::vector<bool> required(featureCount, false);
        const qsizetype scripts = u16(4);
        const auto requiredOf = [&](qsizetype langSys) {
            const uint16_t index = u16(langSys + 2);
            if (index < featureCount)
                required[index] = true;
        };
        for (uint16_t i = 0; m_ok && i < u16(scripts); ++i) {
            const qsizetype script = scripts + u16(scripts + 6 + 6 * i);
            if (u16(script) != 0)
                requiredOf(script + u16(script));
            for (uint16_t j = 0; m_ok && j < u16(script + 2); ++j)
                requiredOf(script + u16(script + 8 + 6 * j));
        }
        for (uint16_t i = 0; m_ok && i < featureCount; ++i) {
            if (!required[i] && offByDefault.contains(tag(features + 2 + 6 * i)))
                continue;
            const qsizetype feature = features + u16(features + 6 + 6 * i);
            for (uint16_t j = 0; m_ok && j < u16(feature + 2); ++j) {
                const uint16_t l = u16(feature + 4 + 2 * j);
                if (l < lookups)
                    applied[l] = true;
                else
                    m_ok = false;
            }
        }
        return applied;
    }

    void subtableStarts(bool positioning, uint16_t type, qsizetype at, std::vector<bool>& glyphs)
    {
        const uint16_t format = u16(at);
        // Contextual (5 and 7) and chained contextual (6 and 8) lookups: the
        // coverage of their first input glyph.
        const bool contextual = positioning ? type == 7 : type == 5;
        const bool chained = positioning ? type == 8 : type == 6;
        if (contextual || chained) {
            if (format == 1 || format == 2) {
                coverage(at + u16(at + 2), glyphs);
            } else if (format == 3 && contextual) {
                if (u16(at + 2) == 0)
                    m_ok = false;
                coverage(at + u16(at + 6), glyphs);
            } else if (format == 3) {
                const qsizetype input = at + 4 + 2 * qsizetype(u16(at + 2));
                if (u16(input) == 0)
                    m_ok = false;
                coverage(at + u16(input + 2), glyphs);
            } else {
                m_ok = false;
            }
            return;
        }
        if (!positioning) {
            // Every other substitution (single, multiple, alternate,
            // ligature, reverse chained) changes the glyphs it starts at.
            if (type >= 1 && type <= 8)
                coverage(at + u16(at + 2), glyphs);
            else
                m_ok = false;
            return;
        }
        switch (type) {
        case 1: // a glyph's own adjustment, in its width alone
            return;
        case 2: // a pair's; one that moves the second glyph skips it
            if (format != 1 && format != 2)
                m_ok = false;
            else if (u16(at + 6) != 0)
                coverage(at + u16(at + 2), glyphs);
            return;
        case 3: case 4: case 5: case 6: // cursive and mark attachment
            coverage(at + u16(at + 2), glyphs);
            return;
        default:
            m_ok = false;
        }
    }

    QByteArray m_bytes;
    bool m_ok = true;
};

PairShaped pairShapedOf(const QRawFont& raw)
{
    PairShaped shaped{};
    for (const char* other : {"morx", "mort", "kerx"})
        if (!raw.fontTable(other).isEmpty())
            return shaped;
    std::vector<bool> starts(65536, false);
    LayoutTables gsub(raw.fontTable("GSUB")), gpos(raw.fontTable("GPOS")), gdef(raw.fontTable("GDEF")),
        kern(raw.fontTable("kern"));
    if (!gsub.empty())
        gsub.lookupStarts(false, starts);
    if (!gpos.empty())
        gpos.lookupStarts(true, starts);
    // Ligatures, marks and components: lookups may skip them.
    if (!gdef.empty() && gdef.u16(4) != 0)
        gdef.classes(gdef.u16(4), starts, [](uint16_t c) { return c >= 2; });
    if (!kern.empty()) {
        // Only horizontal pairs (formats 0 and 2) along the line.
        const uint16_t tables = kern.u16(0) == 0 ? kern.u16(2) : 0;
        if (kern.u16(0) != 0)
            return shaped;
        qsizetype at = 4;
        for (uint16_t t = 0; kern.ok() && t < tables; ++t) {
            const uint16_t length = kern.u16(at + 2), cover = kern.u16(at + 4);
            if ((cover & 1) == 0 || (cover & 4) != 0 || ((cover >> 8) != 0 && (cover >> 8) != 2) || length < 6)
                return shaped;
            at += length;
        }
    }
    if (!gsub.ok() || !gpos.ok() || !gdef.ok() || !kern.ok())
        return shaped;
    QChar chars[256];
    for (int c = 0; c < 256; ++c)
        chars[c] = QChar(char16_t(c));
    quint32 glyphs[256];
    int count = 256;
    if (!raw.glyphIndexesForChars(chars, 256, glyphs, &count) || count != 256)
        return shaped;
    for (int c = 0; c < 256; ++c)
        shaped[c] = glyphs[c] != 0 && glyphs[c] < 65536 && !starts[glyphs[c]];
    return shaped;
}

// The characters the font file a font is drawn from shapes pair by pair,
// read once for each file (by its names and header): every size of a face
// has the same tables.
std::shared_ptr<const PairShaped> pairShaped(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::Latin);
    const QByteArray head = raw.isValid() ? raw.fontTable("head") : QByteArray();
    if (head.isEmpty())
        return std::make_shared<const PairShaped>();
    thread_local QHash<QString, std::shared_ptr<const PairShaped>> known;
    const QString key = raw.familyName() + QLatin1Char('\n') + raw.styleName() + QLatin1Char('\n')
                        + QString::fromLatin1(head.toHex());
    auto it = known.constFind(key);
    if (it == known.constEnd()) {
        if (known.size() >= kMaxCachedFonts)
            known.clear();
        it = known.insert(key, std::make_shared<const PairShaped>(pairShapedOf(raw)));
    }
    return *it;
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
    // The characters this font shapes pair by pair, read when first asked.
    std::shared_ptr<const PairShaped> pairShaped;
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
    // The whole line shaped once unless every character is one the font
    // shapes pair by pair: a contextual lookup could otherwise change it.
    if (!f.pairShaped)
        f.pairShaped = pairShaped(f.spec.font);
    const PairShaped& shaped = *f.pairShaped;
    const bool byPairs = std::all_of(text.cbegin(), text.cend(), [&shaped](QChar c) { return shaped[c.unicode()]; });
    if (!byPairs && widths.constLast() != f.fm->horizontalAdvance(text))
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

bool shapedByPairs(const gdi::LogFont& font, QChar c)
{
    const std::shared_ptr<MeasureFont> f = measureFont(font, 1.0, keyOf(font, 1.0));
    if (!f->pairShaped)
        f->pairShaped = pairShaped(f->spec.font);
    return c.unicode() < 256 && (*f->pairShaped)[c.unicode()];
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
