/*
 * Supplies the MSI steps that the shared linear drawing calls: refining digits, adding the MOD 10
 * check digit and turning the result into bars at the given ratio. Bars and readable text both go
 * through getDataWithCheckDigit, so they show the same check digit.
 */
#include "barcode/symbologies/clsBarcodeMSI.h"

#include "barcode/encoders/modBarcodeMSI.h"

QString clsBarcodeMSI::getRefinedData(const QString& raw, const clsBarcodeProperties*) const
{
    // Empty input returns at once and does not reach the encoder.
    return raw.isEmpty() ? QString() : modBarcodeMSI::refineData(raw);
}

QString clsBarcodeMSI::getCheckDigit(const QString& refined) const
{
    return modBarcodeMSI::computeMod10CheckDigit(refined);
}

QString clsBarcodeMSI::getDataWithCheckDigit(const QString& refined, bool includeCheckDigit) const
{
    return includeCheckDigit ? refined + getCheckDigit(refined) : refined;
}

QString clsBarcodeMSI::getBarStreamForData(const QString& refined, bool includeCheckDigit, double ratio) const
{
    return modBarcodeMSI::getBarStream(modBarcodeMSI::getPatternString(getDataWithCheckDigit(refined, includeCheckDigit)),
                                       ratio);
}

QString clsBarcodeMSI::getReadableText(const QString& refined, bool showCheck, bool showStartStop) const
{
    // The caller passes showCheck as true just when the digit is also in the bars, so the text
    // does not show one the symbol lacks.
    const QString text = getDataWithCheckDigit(refined, showCheck);
    return showStartStop ? QLatin1Char('*') + text + QLatin1Char('*') : text;
}

// Data is accepted when refining removes nothing: "12A4" refines to "124", 3 characters against 4,
// and is refused.
bool clsBarcodeMSI::isEncodable(const QString& raw) const { return modBarcodeMSI::refineData(raw).size() == raw.size(); }
