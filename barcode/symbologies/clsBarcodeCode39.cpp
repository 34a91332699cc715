#include "barcode/symbologies/clsBarcodeCode39.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/encoders/modBarcodeCode39.h"
#include "barcode/encoders/modBarcodeCode39FullAscii.h"
#include "barcode/encoders/modBarcodeISBN.h"
#include "barcode/encoders/modBarcodeMSI.h"
#include "barcode/encoders/modBarcodeUpcA.h"
#include "barcode/encoders/modFullAsciiTokens.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/helpers/modString.h"

namespace {

bool allDigits(const QString& raw)
{
    for (QChar c : raw)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// At least the symbology's minimum length, zeros in front.
QString padToMinimum(const QString& text, int32_t code)
{
    const int32_t minimum = modBarcodeAttributes::getMinimumLengthOfCode(code);
    return text.size() < minimum ? modString::padString(text, 0, minimum, 0) : text;
}

QString star() { return modBarcodeAttributes::getStartBitPattern(modBarcodeAttributes::Code39); }

} // namespace

QString clsBarcodeCode39::getNumericCheckDigit(int32_t method, const QString& digits)
{
    using namespace modBarcodeAttributes;
    switch (method) {
    case 1: return modBarcodeISBN::computeMod11CheckDigit(modString::padString(digits, 0, getMaximumLengthOfCode(Isbn), 0));
    case 2: return modBarcodeUpcA::computeCheckDigit(modString::padString(digits, 0, getMaximumLengthOfCode(UpcA), 0));
    case 3: return modBarcodeMSI::computeMod10CheckDigit(digits);
    case 4: return modBarcodeCode39::computeMod10CheckDigit(digits);
    default: return QString();
    }
}

// Code 39.

QString clsBarcodeCode39::getRefinedData(const QString& raw, const clsBarcodeProperties*) const
{
    if (raw.isEmpty())
        return QString();
    return padToMinimum(m_method == 0 ? modBarcodeCode39::refineData(raw) : modString::filterNumbers(raw), m_code);
}

QString clsBarcodeCode39::getCheckDigit(const QString& refined) const
{
    return m_method == 0 ? modBarcodeCode39::computeMod43CheckCharacter(refined) : getNumericCheckDigit(m_method, refined);
}

QString clsBarcodeCode39::getEncodedData(const QString& refined, bool includeCheckDigit) const
{
    return star() + refined + (includeCheckDigit ? getCheckDigit(refined) : QString()) + star();
}

QString clsBarcodeCode39::getBarStreamForData(const QString& refined, bool includeCheckDigit, double ratio) const
{
    // The bar stream of getEncodedData, built in one pass.
    return modBarcodeCode39::getSymbolBarStream(refined, includeCheckDigit ? getCheckDigit(refined) : QString(), ratio);
}

QString clsBarcodeCode39::getReadableText(const QString& refined, bool showCheck, bool showStartStop) const
{
    const QString text = refined + (showCheck ? getCheckDigit(refined) : QString());
    return showStartStop ? star() + text + star() : text;
}

bool clsBarcodeCode39::isEncodable(const QString& raw) const
{
    if (m_method != 0)
        return allDigits(raw);
    return modBarcodeCode39::isEncodable(raw) && !raw.contains(QLatin1Char('*'));
}

// Code 39 Full ASCII.

QString clsBarcodeCode39FullAscii::getRefinedData(const QString& raw, const clsBarcodeProperties*) const
{
    if (raw.isEmpty())
        return QString();
    return padToMinimum(m_method == 0 ? modBarcodeCode39FullAscii::refineData(raw) : modString::filterNumbers(raw),
                        m_code);
}

QString clsBarcodeCode39FullAscii::getCheckDigit(const QString& refined) const
{
    return m_method == 0 ? modBarcodeCode39FullAscii::computeMod43CheckCharacter(refined)
                         : clsBarcodeCode39::getNumericCheckDigit(m_method, refined);
}

QString clsBarcodeCode39FullAscii::getDataWithCheckDigit(const QString& refined, bool includeCheckDigit) const
{
    const QString converted = modBarcodeCode39FullAscii::encodeFullAscii(refined);
    if (!includeCheckDigit)
        return converted;
    return converted + (m_method == 0 ? modBarcodeCode39::computeMod43CheckCharacter(converted)
                                      : clsBarcodeCode39::getNumericCheckDigit(m_method, refined));
}

QString clsBarcodeCode39FullAscii::getBarStreamForData(const QString& refined, bool includeCheckDigit,
                                                       double ratio) const
{
    return modBarcodeCode39FullAscii::getBarStream(
        modBarcodeCode39FullAscii::getPatternString(getDataWithCheckDigit(refined, includeCheckDigit)), ratio);
}

QString clsBarcodeCode39FullAscii::getReadableText(const QString& refined, bool showCheck, bool showStartStop) const
{
    const QString text = refined + (showCheck ? getCheckDigit(refined) : QString());
    return showStartStop ? star() + text + star() : text;
}

bool clsBarcodeCode39FullAscii::isEncodable(const QString& raw) const
{
    return m_method != 0 ? allDigits(raw) : modFullAsciiTokens::isPrintableAscii(raw);
}
