/*
 * Turns raw text into the bars of an add-on and draws them, with m_digits picking the encoder, the
 * padding and the symbology number. Rendering refines the raw text, encodes it and hands the
 * stream to the shared drawing routine, which calls back for the readable text.
 */
#include "barcode/symbologies/clsBarcodeSupplement.h"

#include "barcode/encoders/modBarcodeSupplement.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "barcode/symbologies/modSymbologyDrawing.h"
#include "core/helpers/modMiscUtilities.h"
#include "core/helpers/modString.h"

int32_t clsBarcodeSupplement::symbology() const
{
    return m_digits == 2 ? modBarcodeAttributes::Supplement2 : modBarcodeAttributes::Supplement5;
}

QString clsBarcodeSupplement::padData(const QString& data) const { return modString::padString(data, 0, m_digits, 0); }

QString clsBarcodeSupplement::getRefinedData(const QString& raw, const clsBarcodeProperties*) const
{
    // With two digits, "7" becomes "07" here, while "1234" goes on to the filter and is cut to
    // "12".
    if (raw.size() < m_digits)
        return padData(raw);
    return modString::filterNumbers(raw).left(m_digits);
}

QString clsBarcodeSupplement::getCheckDigit(const QString& refined) const
{
    return m_digits == 2 ? modBarcodeSupplement2::computeCheckDigit(refined)
                         : modBarcodeSupplement5::computeCheckDigit(refined);
}

QString clsBarcodeSupplement::getBarStream(const QString& data) const
{
    // Filtering can leave fewer digits than the encoder needs: with two digits, "1a" refines to
    // "1" and is encoded as "01".
    const QString padded = padData(data);
    return m_digits == 2 ? modBarcodeSupplement2::getBarStream(padded) : modBarcodeSupplement5::getBarStream(padded);
}

bool clsBarcodeSupplement::renderBarcode(clsDrawTarget* device, int32_t x, int32_t y, const QString& raw,
                                         infBarcodeHost& barcode) const
{
    const QString refined = getRefinedData(raw, barcode.getBarcodeProperties());
    const QString stream = getBarStream(refined);
    return modSymbologyDrawing::drawSymbol(
        device, x, y, barcode, stream, getTotalBarsInOriginalData(QString(), false, nullptr), 0,
        [&](const modBarcode::BarCanvas& canvas, const modSymbologyDrawing::Layout& layout) {
            // The text gets the same padding as the bars, so both show the same digits.
            QString text = padData(refined);
            if (modBarcodeAttributes::getIsTextFormatAvailable(symbology()) && canvas.text->getApplyTextFormat())
                text = modMiscUtilities::getTextForFormat(canvas.text->getTextFormat(), text);
            return modSymbologyDrawing::drawPlainText(canvas, layout, text);
        });
}
