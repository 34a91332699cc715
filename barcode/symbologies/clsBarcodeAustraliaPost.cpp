#include "barcode/symbologies/clsBarcodeAustraliaPost.h"

#include "barcode/encoders/modBarcodeAustraliaPost.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "barcode/symbologies/modSymbologyDrawing.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/helpers/modMiscUtilities.h"
#include "platform/runtime/rtVariant.h"

#include <cmath>

void clsBarcodeAustraliaPost::assignObject(const infSymbology& other)
{
    if (const auto* o = dynamic_cast<const clsBarcodeAustraliaPost*>(&other))
        m_format = o->m_format;
}

void clsBarcodeAustraliaPost::readObject(const QString& buffer)
{
    if (buffer.isEmpty()) {
        m_format = 0;
        return;
    }
    const double v = rt::roundHalfEven(modBufferIO::readValue(buffer, u"AustraliaPostFormat"));
    m_format = std::isfinite(v) && v > INT32_MIN && v < INT32_MAX ? static_cast<int32_t>(v) : 0;
}

QString clsBarcodeAustraliaPost::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeValue(u"AustraliaPostFormat", m_format));
}

QString clsBarcodeAustraliaPost::getRefinedData(const QString& raw, const clsBarcodeProperties*) const
{
    return modBarcodeAustraliaPost::getFormatControlCode(m_format) + raw;
}

QString clsBarcodeAustraliaPost::getFormattedData(const QString& raw, const QString&, const clsBarcodeProperties*) const
{
    return raw;
}

int32_t clsBarcodeAustraliaPost::getTotalBarsInOriginalData(const QString&, bool, const clsBarcodeProperties*) const
{
    return modBarcodeAustraliaPost::getTotalBars(m_format);
}

int32_t clsBarcodeAustraliaPost::checkData(const QString& raw, const clsBarcodeProperties*, QString* detail) const
{
    using namespace modBarcodeAustraliaPost;
    if (getTotalBars(m_format) == 0) {
        if (detail)
            *detail = modBarcodeAttributes::getBarcodeIdentifier(modBarcodeAttributes::AustraliaPost);
        return diInvalidData;
    }
    const QString dpid = raw.left(8);
    bool digits = dpid.size() == 8;
    for (QChar c : dpid)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!digits) {
        if (detail)
            *detail = dpid;
        return diDpid;
    }
    const QString refined = getRefinedData(raw, nullptr);
    const QString info = raw.mid(8);
    if (info.isEmpty())
        return diNone;
    // The information must reach the bars whole: the table the encoder
    // chooses must hold every character, within the format's capacity.
    const bool whole = getCustomerInformation(refined, m_format) == info &&
                       refineCustomerInformation(refined, m_format) == info;
    if (whole)
        return diNone;
    if (detail)
        *detail = info + kIssueDetailSeparator + QString::number(getMaxCustomerInformationLength(m_format, 1)) +
                  kIssueDetailSeparator + QString::number(getMaxCustomerInformationLength(m_format, 0));
    return diCustomerInformation;
}

QString clsBarcodeAustraliaPost::getBarStream(const QString& refined) const
{
    return modBarcodeAustraliaPost::getBarStream(modBarcodeAustraliaPost::getBarValues(refined, m_format));
}

QString clsBarcodeAustraliaPost::getHumanReadableText(const QString& refined, bool showParity) const
{
    QString text = modBarcodeAustraliaPost::getReadableText(refined, m_format);
    if (showParity)
        text += QStringLiteral("  ") + modBarcodeAustraliaPost::getParityText(refined, m_format);
    return text;
}

bool clsBarcodeAustraliaPost::renderBarcode(clsDrawTarget* device, int32_t x, int32_t y, const QString& raw,
                                            infBarcodeHost& barcode) const
{
    QString detail;
    if (const int32_t issue = checkData(raw, barcode.getBarcodeProperties(), &detail)) {
        barcode.noteDrawIssue(issue, detail);
        return false;
    }
    const QString refined = getRefinedData(raw, nullptr);
    const QString stream = getBarStream(refined);
    const int32_t bars = getTotalBarsInOriginalData(raw, false, nullptr);
    return modSymbologyDrawing::drawFixedSymbol(
        device, x, y, barcode, stream, 21, 200,
        [&](const modBarcode::BarCanvas& canvas, const modSymbologyDrawing::Layout&) {
            QString text = getHumanReadableText(refined, canvas.text->getShowCheckdigit());
            if (modBarcodeAttributes::getIsTextFormatAvailable(modBarcodeAttributes::AustraliaPost) &&
                canvas.text->getApplyTextFormat())
                text = modMiscUtilities::getTextForFormat(canvas.text->getTextFormat(), text);
            return modSymbologyDrawing::drawBandText(canvas, 42 * bars - 21, text);
        });
}
