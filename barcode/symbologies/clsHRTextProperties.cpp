/*
 * Holds the settings of a barcode's readable text and moves them to and from a tagged text block.
 * Reading accepts two generations of keys by first renaming the older ones, then running one set
 * of reads. The font setters ignore unusable values, so reading or copying a damaged size or an
 * empty name leaves the present font in place.
 */
#include "barcode/symbologies/clsHRTextProperties.h"

#include "barcode/encoders/modBarcodeText.h"
#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtVariant.h"
#include "shell/preferences/modDefaults.h"

#include <cmath>

namespace {

struct OldKey {
    const char* oldName;
    const char* newName;
};

// Keys missing from this list, such as those of the format mask, have no older name and are read
// under their present one.
constexpr OldKey kOldKeys[] = {
    {"FONTSIZE", "FontSize"},         {"FONTTYPE", "FontName"},       {"SHOWTEXT", "IsTextDisplayed"},
    {"BRCDSCD", "ShowCheckDigit"},    {"BRCDSSB", "ShowStartStopBit"}, {"BRCDTXTSTL", "TextStyle"},
    {"BRCDTXTALG", "TextAlignment"},  {"BRCDTXTPLC", "TextPlacement"},
};

} // namespace

clsHRTextProperties::clsHRTextProperties()
    : m_fontSize(modDefaults::getDefaultBarcodeFontSize()), m_fontName(modDefaults::getDefaultBarcodeFontName())
{
}

void clsHRTextProperties::setFontName(const QString& name)
{
    if (!name.isEmpty())
        m_fontName = name;
}

void clsHRTextProperties::setFontSize(float size)
{
    // A size beyond the 32-bit range (a damaged file) keeps the one set.
    const std::optional<int32_t> whole = rt::toInt32(static_cast<double>(size));
    // Written as a negated comparison so that NaN is refused too; a test for 0 or less would let
    // it through.
    if (!(size > 0.0f) || !whole)
        return;
    m_fontSize = *whole;
}

int32_t clsHRTextProperties::computeTextHeight() const
{
    return modBarcodeText::sampleTextHeightMils(m_fontName, getFontSize());
}

QString clsHRTextProperties::writeObject() const
{
    using namespace modBufferIO;
    // These keys must match the ones in readObject, or a saved setting is lost on loading.
    const QString items = writeValue(u"FontSize", m_fontSize) + writeText(u"FontName", m_fontName)
        + writeBoolean(u"IsTextDisplayed", m_displayed) + writeBoolean(u"ShowCheckDigit", m_showCheckDigit)
        + writeBoolean(u"ShowStartStopBit", m_showStartStop) + writeValue(u"TextStyle", m_style)
        + writeValue(u"TextAlignment", m_alignment) + writeValue(u"TextPlacement", m_placement)
        + writeBoolean(u"ApplyTextFormat", m_applyFormat) + writeText(u"TextFormat", m_format);
    return writeElement(getSaveTag(), items);
}

void clsHRTextProperties::readObject(const QString& source)
{
    using namespace modBufferIO;
    QString buffer = source;
    // The missing element tag marks an older block. The renaming works on a copy, so the caller's
    // text is unchanged.
    if (!isElementPresent(buffer, getSaveTag()))
        for (const OldKey& k : kOldKeys)
            buffer = renameElementTags(buffer, QString::fromLatin1(k.oldName), QString::fromLatin1(k.newName));
    setFontSize(static_cast<float>(readValue(buffer, u"FontSize")));
    setFontName(readText(buffer, u"FontName"));
    // A missing flag takes the default given here, not the value this object had before.
    m_displayed = readBoolean(buffer, u"IsTextDisplayed", true);
    m_showCheckDigit = readBoolean(buffer, u"ShowCheckDigit", true);
    m_showStartStop = readBoolean(buffer, u"ShowStartStopBit", true);
    m_style = rt::roundToInt32(readValue(buffer, u"TextStyle"));
    m_alignment = rt::roundToInt32(readValue(buffer, u"TextAlignment"));
    m_placement = rt::roundToInt32(readValue(buffer, u"TextPlacement"));
    m_applyFormat = readBoolean(buffer, u"ApplyTextFormat", false);
    // A block without this key keeps the present mask, so reading without the test could clear it.
    if (isElementPresent(buffer, u"TextFormat"))
        m_format = readText(buffer, u"TextFormat");
}

void clsHRTextProperties::assignObject(const clsHRTextProperties& o)
{
    setFontSize(o.getFontSize());
    setFontName(o.getFontName());
    setTextDisplayed(o.isTextDisplayed());
    setShowCheckdigit(o.getShowCheckdigit());
    setShowStartStopBit(o.getShowStartStopBit());
    setTextStyle(o.getTextStyle());
    setTextAlignment(o.getTextAlignment());
    setTextPlacement(o.getTextPlacement());
    setApplyTextFormat(o.getApplyTextFormat());
    setTextFormat(o.getTextFormat());
}
