/*
 * Checks, refines and draws a Royal Mail code as bars of fixed size with an optional text band.
 * Drawing refuses unsuitable data first, then refines it, adds the check character when the host
 * includes it, and turns the characters into bar values and a stream. The limits used for checking
 * and for refining come from the same attribute functions, so data that passes the check is within
 * the range that refining cuts or pads to.
 */
#include "barcode/symbologies/clsBarcodeRoyalMail.h"

#include "barcode/encoders/modBarcodeRoyalMail.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "barcode/symbologies/modSymbologyDrawing.h"
#include "core/helpers/modMiscUtilities.h"
#include "core/helpers/modString.h"

using namespace modBarcodeAttributes;

QString clsBarcodeRoyalMail::getRefinedData(const QString& raw, const clsBarcodeProperties*) const
{
    // Cuts to the maximum first, then pads what is shorter than the minimum. Drawing has already
    // refused such lengths, but getTotalBarsInOriginalData comes here unchecked and relies on
    // this.
    QString s = modBarcodeRoyalMail::refineData(raw).left(getMaximumLengthOfCode(RoyalMail));
    const int32_t minimum = getMinimumLengthOfCode(RoyalMail);
    return s.size() < minimum ? modString::padString(s, 0, minimum, 0) : s;
}

QString clsBarcodeRoyalMail::getCheckDigit(const QString& refined) const
{
    return modBarcodeRoyalMail::computeCheckCharacter(refined);
}

QString clsBarcodeRoyalMail::getFinalData(const QString& refined, bool includeCheckDigit) const
{
    return includeCheckDigit ? refined + getCheckDigit(refined) : refined;
}

QString clsBarcodeRoyalMail::getBarStream(const QString& refined, bool includeCheckDigit) const
{
    return modBarcodeRoyalMail::getBarStream(modBarcodeRoyalMail::getBarValues(getFinalData(refined, includeCheckDigit)));
}

int32_t clsBarcodeRoyalMail::getTotalBarsInOriginalData(const QString& raw, bool includeCheckDigit,
                                                        const clsBarcodeProperties* properties) const
{
    return static_cast<int32_t>(getBarStream(getRefinedData(raw, properties), includeCheckDigit).size());
}

int32_t clsBarcodeRoyalMail::checkData(const QString& raw, const clsBarcodeProperties*, QString* detail) const
{
    qsizetype count = 0;
    for (QChar c : raw) {
        // Blanks are skipped and not counted, so they neither invalidate a code nor make it too
        // long.
        if (c == QLatin1Char(' '))
            continue;
        if (modBarcodeRoyalMail::getCharacterIndex(c.toUpper()) < 0 || c.unicode() > 127) {
            if (detail)
                *detail = getBarcodeIdentifier(RoyalMail);
            return diInvalidData;
        }
        ++count;
    }
    // Both limits are inclusive. Empty or all-blank data gives a count of 0 to compare.
    if (count >= getMinimumLengthOfCode(RoyalMail) && count <= getMaximumLengthOfCode(RoyalMail))
        return diNone;
    // The detail holds the typed text, blanks included, then the separator and the count without
    // blanks.
    if (detail)
        *detail = raw + kIssueDetailSeparator + QString::number(count);
    return diPostalLength;
}

bool clsBarcodeRoyalMail::renderBarcode(clsDrawTarget* device, int32_t x, int32_t y, const QString& raw,
                                        infBarcodeHost& barcode) const
{
    QString detail;
    if (const int32_t issue = checkData(raw, barcode.getBarcodeProperties(), &detail)) {
        barcode.noteDrawIssue(issue, detail);
        return false;
    }
    // Null is fine here because getRefinedData does not use its properties argument.
    const QString refined = getRefinedData(raw, nullptr);
    const bool included = barcode.isCheckDigitIncluded();
    const QString stream = getBarStream(refined, included);
    return modSymbologyDrawing::drawFixedSymbol(
        device, x, y, barcode, stream, 21, 200,
        [&](const modBarcode::BarCanvas& canvas, const modSymbologyDrawing::Layout&) {
            // The bars follow the host's flag alone, while the text also needs the show setting;
            // the check character can therefore be in the bars and absent from the text.
            QString text = getFinalData(refined, included && canvas.text->getShowCheckdigit());
            if (canvas.text->getShowStartStopBit())
                text = getStartBitPattern(RoyalMail) + text + getStopBitPattern(RoyalMail);
            // The mask comes after the start and stop characters, so they take part in the
            // formatting.
            if (getIsTextFormatAvailable(RoyalMail) && canvas.text->getApplyTextFormat())
                text = modMiscUtilities::getTextForFormat(canvas.text->getTextFormat(), text);
            // Bars are 21 wide with gaps of 21, less the gap after the last one: 38 bars give 42 *
            // 38 - 21 = 1575.
            return modSymbologyDrawing::drawBandText(canvas, 42 * static_cast<int32_t>(stream.size()) - 21, text);
        });
}
