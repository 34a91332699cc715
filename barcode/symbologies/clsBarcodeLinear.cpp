/*
 * Carries the common path of the one-row symbologies from typed data to drawn bars, and the
 * storage of a selectable check-digit method. Drawing checks the raw data, refines it, asks the
 * subclass for the bar stream and hands that to the drawing module with a callback for the text.
 * The bar count is taken from the same stream builder with the same ratio rule, so measuring and
 * drawing agree when the check-digit flag is the same.
 */
#include "barcode/symbologies/clsBarcodeLinear.h"

#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "barcode/symbologies/modSymbologyDrawing.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/helpers/modMiscUtilities.h"
#include "platform/runtime/rtVariant.h"
#include "shell/preferences/modDefaults.h"

#include <cmath>

double clsBarcodeLinear::ratioOf(const clsBarcodeProperties* properties)
{
    // A ratio no design can mean (read from a damaged block) would make
    // symbols of billions of modules: the default ratio stands in for it.
    const double ratio = properties ? properties->getBarRatio() : modDefaults::getDefaultBarRatio();
    // Zero, negative values, infinities, not-a-number and 100.5 all give the default, while
    // exactly 100 is kept.
    return std::isfinite(ratio) && ratio > 0.0 && ratio <= 100.0 ? ratio : modDefaults::getDefaultBarRatio();
}

int32_t clsBarcodeLinear::getTotalBarsInOriginalData(const QString& raw, bool includeCheckDigit,
                                                     const clsBarcodeProperties* properties) const
{
    return static_cast<int32_t>(
        getBarStreamForData(getRefinedData(raw, properties), includeCheckDigit, ratioOf(properties)).size());
}

int32_t clsBarcodeLinear::checkData(const QString& raw, const clsBarcodeProperties*, QString* detail) const
{
    if (isEncodable(raw))
        return diNone;
    if (detail)
        *detail = modBarcodeAttributes::getBarcodeIdentifier(m_code);
    return diInvalidData;
}

bool clsBarcodeLinear::renderBarcode(clsDrawTarget* device, int32_t x, int32_t y, const QString& raw,
                                     infBarcodeHost& barcode) const
{
    const clsBarcodeProperties* properties = barcode.getBarcodeProperties();
    QString detail;
    // The check looks at the data as typed and must come before refining, which may drop
    // characters and so hide what the symbol cannot carry. The host is told the reason before the
    // failure is returned.
    if (const int32_t issue = checkData(raw, properties, &detail)) {
        barcode.noteDrawIssue(issue, detail);
        return false;
    }
    const QString refined = getRefinedData(raw, properties);
    const bool included = barcode.isCheckDigitIncluded();
    const QString stream = getBarStreamForData(refined, included, ratioOf(properties));
    return modSymbologyDrawing::drawSymbol(
        device, x, y, barcode, stream, static_cast<int32_t>(stream.size()), 0,
        [&](const modBarcode::BarCanvas& canvas, const modSymbologyDrawing::Layout& layout) {
            if (!canvas.text->isTextDisplayed())
                return true;
            // The check character is shown when it is both in the bars and switched on, unless a
            // subclass overrides getShownText.
            QString text = getShownText(refined, included, canvas.text->getShowCheckdigit(),
                                        canvas.text->getShowStartStopBit());
            // The mask is applied last, so it also formats the check, start and stop characters
            // added above.
            if (modBarcodeAttributes::getIsTextFormatAvailable(m_code) && canvas.text->getApplyTextFormat())
                text = modMiscUtilities::getTextForFormat(canvas.text->getTextFormat(), text);
            return modSymbologyDrawing::drawPlainText(canvas, layout, text);
        });
}

void clsBarcodeWithMethod::assignObject(const infSymbology& other)
{
    // Different symbologies share this class and number their methods differently, so a method is
    // copied between objects of the same code and ignored otherwise.
    if (const auto* o = dynamic_cast<const clsBarcodeWithMethod*>(&other); o && o->m_code == m_code)
        m_method = o->m_method;
}

void clsBarcodeWithMethod::readObject(const QString& buffer)
{
    // A block without the element resets to the class default instead of keeping the method set
    // before.
    if (!modBufferIO::isElementPresent(buffer, u"CheckDigitMethod")) {
        m_method = m_defaultMethod;
        return;
    }
    // Halves round to the even number, so 2.5 reads as 2. The range test precedes the cast because
    // converting a double that does not fit an int32_t is undefined; such values give the default.
    const double v = rt::roundHalfEven(modBufferIO::readValue(buffer, u"CheckDigitMethod"));
    m_method = std::isfinite(v) && v > INT32_MIN && v < INT32_MAX ? static_cast<int32_t>(v) : m_defaultMethod;
}

QString clsBarcodeWithMethod::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeValue(u"CheckDigitMethod", m_method));
}
