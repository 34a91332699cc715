/*
 * Checks a postal code as typed and draws it as bars of fixed size, with its digits below.
 * renderBarcode refuses bad data through checkData first, then refines it, adds the check digit
 * when the host includes it, and builds the stream. The bar count uses the same stream builder but
 * does not run the check, so it also gives a number for data that drawing refuses.
 */
#include "barcode/symbologies/clsBarcodePostnet.h"

#include "barcode/encoders/modBarcodePostnet.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "barcode/symbologies/modSymbologyDrawing.h"
#include "core/helpers/modMiscUtilities.h"
#include "core/helpers/modString.h"

QString clsBarcodePostnet::getRefinedData(const QString& raw, const clsBarcodeProperties*) const
{
    return modBarcodePostnet::refineData(raw);
}

QString clsBarcodePostnet::getCheckDigit(const QString& refined) const
{
    return modBarcodePostnet::computeCheckDigit(refined);
}

QString clsBarcodePostnet::getDataWithCheckDigit(const QString& refined, bool includeCheckDigit) const
{
    return includeCheckDigit ? refined + getCheckDigit(refined) : refined;
}

QString clsBarcodePostnet::getBarStreamForData(const QString& refined, bool includeCheckDigit) const
{
    // The check digit must be appended before the pattern is made, since the pattern covers every
    // digit that is to be drawn.
    return modBarcodePostnet::getBarStream(
        modBarcodePostnet::getPatternString(getDataWithCheckDigit(refined, includeCheckDigit)));
}

int32_t clsBarcodePostnet::getTotalBarsInOriginalData(const QString& raw, bool includeCheckDigit,
                                                      const clsBarcodeProperties* properties) const
{
    return static_cast<int32_t>(getBarStreamForData(getRefinedData(raw, properties), includeCheckDigit).size());
}

int32_t clsBarcodePostnet::checkData(const QString& raw, const clsBarcodeProperties*, QString* detail) const
{
    // Characters are tested before the length, so a code with a letter reports invalid data even
    // when its digit count is also wrong.
    for (QChar c : raw)
        if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && c != QLatin1Char('-') && c != QLatin1Char(' ')) {
            if (detail)
                *detail = modBarcodeAttributes::getBarcodeIdentifier(modBarcodeAttributes::Postnet);
            return diInvalidData;
        }
    // Only digits count towards the length: "12345-6789" has ten characters but nine digits and
    // passes. Empty data has none and is refused as a wrong length.
    const qsizetype digits = modString::filterNumbers(raw).size();
    if (digits == 5 || digits == 9 || digits == 11)
        return diNone;
    // The detail carries the typed text and the digit count around the separator, so "1234" gives
    // "1234", the separator and "4". Whoever splits it relies on that order.
    if (detail)
        *detail = raw + kIssueDetailSeparator + QString::number(digits);
    return diPostalLength;
}

bool clsBarcodePostnet::renderBarcode(clsDrawTarget* device, int32_t x, int32_t y, const QString& raw,
                                      infBarcodeHost& barcode) const
{
    QString detail;
    // Refusing here keeps getRefinedData from turning a code of the wrong length into one that
    // looks valid.
    if (const int32_t issue = checkData(raw, barcode.getBarcodeProperties(), &detail)) {
        barcode.noteDrawIssue(issue, detail);
        return false;
    }
    const QString refined = getRefinedData(raw, barcode.getBarcodeProperties());
    const bool included = barcode.isCheckDigitIncluded();
    const QString stream = getBarStreamForData(refined, included);
    return modSymbologyDrawing::drawFixedSymbol(
        device, x, y, barcode, stream, 20, 125,
        [&](const modBarcode::BarCanvas& canvas, const modSymbologyDrawing::Layout&) {
            // The text follows the same flag as the bars; the show-check-digit setting is not
            // consulted here.
            QString text = getDataWithCheckDigit(refined, included);
            if (modBarcodeAttributes::getIsTextFormatAvailable(modBarcodeAttributes::Postnet) &&
                canvas.text->getApplyTextFormat())
                text = modMiscUtilities::getTextForFormat(canvas.text->getTextFormat(), text);
            // Each bar takes 20 units plus a gap of 25, and the last gap is taken off: 32 bars
            // give 45 * 32 - 25 = 1415. This must change together with the bar width passed above.
            return modSymbologyDrawing::drawBandText(canvas, 45 * static_cast<int32_t>(stream.size()) - 25, text);
        });
}
