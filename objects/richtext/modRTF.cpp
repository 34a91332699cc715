/*
 * Treats RTF strings as values: each operation parses its input into a run document, reads or
 * changes that, and writes a new string if needed. Parsing goes through readRtf, whose empty
 * result stands both for text that is not RTF and for RTF that fails to parse; callers choose
 * their own fallback.
 */
#include "objects/richtext/modRTF.h"

#include "graphics/modColor.h"
#include "platform/rtf/rtfReader.h"
#include "platform/rtf/rtfWriter.h"
#include "shell/preferences/modDefaults.h"

#include <cmath>

namespace modRTF {

namespace {

std::optional<rtf::Document> readRtf(const QString& text)
{
    if (!isRTF(text))
        return std::nullopt;
    rtf::ReadResult r = rtf::read(text);
    if (!r.ok())
        return std::nullopt;
    return std::move(r.document);
}

} // namespace

bool isRTF(const QString& text)
{
    // The brace first: a text without one (most field values and plain
    // texts) is known at once, without the slower search that ignores case.
    return text.contains(u'{') && text.contains(QLatin1String("{\\rtf1\\ansi\\"), Qt::CaseInsensitive);
}

// An empty font name in the preferences leaves the name CharFormat starts with.
rtf::CharFormat defaultFormat()
{
    rtf::CharFormat f;
    const QString name = modDefaults::getDefaultFontName();
    if (!name.isEmpty())
        f.fontName = name;
    f.points = modDefaults::getDefaultFontSize();
    f.color = static_cast<rtf::Color>(modDefaults::getDefaultTextColor());
    return f;
}

rtf::Document loadRichText(const QString& text)
{
    if (auto d = readRtf(text))
        return *d;
    return rtf::Document::fromPlainText(text, defaultFormat());
}

// RTF that is recognised but cannot be read gives an empty string, so markup is not passed off as
// text; loadRichText keeps such a string as plain text instead.
QString getPlainText(const QString& text)
{
    if (!isRTF(text))
        return text;
    const auto d = readRtf(text);
    return d ? d->plainText() : QString();
}

// The result is RTF in any case: without a readable source the new text takes the default format
// and left alignment.
QString replaceRTFText(const QString& rtfText, const QString& newText)
{
    const auto d = readRtf(rtfText);
    const rtf::Document old = d ? *d : rtf::Document{};
    const rtf::CharFormat format = d ? old.formatAt(0) : defaultFormat();
    const int32_t alignment = old.paragraphs.isEmpty() ? rtf::alignLeft : old.paragraphs.first().alignment;
    return rtf::write(rtf::Document::fromPlainText(newText, format, alignment));
}

int32_t getRTFAlignment(const QString& rtfText)
{
    const auto d = readRtf(rtfText);
    return d ? alignmentOf(*d) : 0;
}

int32_t alignmentOf(const rtf::Document& document)
{
    const auto a = document.wholeFormat().alignment;
    if (a == rtf::alignRight)
        return 2;
    if (a == rtf::alignCenter)
        return 1;
    return 0;
}

bool correctRTFColors(QString& rtfText)
{
    auto d = readRtf(rtfText);
    if (!d)
        return false;
    // Colours are changed in the run model and the string is replaced only after that, so a failed
    // read leaves it untouched.
    d->forEachFormat([](rtf::CharFormat& f) { f.color = modColor::getUnreservedColor(f.color); });
    rtfText = rtf::write(*d);
    return true;
}

bool scaleRTFFontSize(QString& rtfText, double factor)
{
    if (!std::isfinite(factor) || factor <= 0.0)
        return false;
    auto d = readRtf(rtfText);
    if (!d)
        return false;
    // Sizes stop at half a point: 8 points times 0.05 would be 0.4 and becomes 0.5.
    d->forEachFormat([factor](rtf::CharFormat& f) { f.points = std::max(0.5, f.points * factor); });
    rtfText = rtf::write(*d);
    return true;
}

} // namespace modRTF
