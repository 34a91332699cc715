#include "barcode/symbologies/clsBarcode2Of5.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/encoders/modBarcode2Of5.h"
#include "barcode/symbologies/modBarcodeAttributes.h"

#include <algorithm>

namespace {

bool interleaved(int32_t code) { return code == modBarcodeAttributes::Interleaved2Of5; }

QString evenCount(const QString& text) { return text.size() % 2 ? QLatin1Char('0') + text : text; }

} // namespace

QString clsBarcode2Of5::getRefinedData(const QString& raw, const clsBarcodeProperties*) const
{
    // Data of digits alone (as record numbers are) is its own refined text.
    if (std::all_of(raw.cbegin(), raw.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return raw;
    return modBarcode::digitsOf(raw);
}

QString clsBarcode2Of5::getCheckDigit(const QString& refined) const
{
    return interleaved(m_code) ? modBarcodeInterleaved2Of5::computeCheckDigit(refined)
                               : modBarcodeStandard2Of5::computeCheckDigit(refined);
}

QString clsBarcode2Of5::getDataWithCheckDigit(const QString& refined, bool includeCheckDigit) const
{
    return includeCheckDigit ? refined + getCheckDigit(refined) : refined;
}

QString clsBarcodeInterleaved2Of5::getDataWithCheckDigit(const QString& refined, bool includeCheckDigit) const
{
    // The digits, the check digit and the leading "0" of an odd count put
    // together in one text.
    const qsizetype count = refined.size() + (includeCheckDigit ? 1 : 0);
    if (!includeCheckDigit && count % 2 == 0)
        return refined;
    QString out;
    out.reserve(count + 1);
    if (count % 2)
        out += QLatin1Char('0');
    out += refined;
    if (includeCheckDigit)
        out += modBarcodeInterleaved2Of5::checkDigitOf(refined);
    return out;
}

QString clsBarcodeInterleaved2Of5::getShownText(const QString& refined, bool included, bool showCheck, bool) const
{
    const QString digits = getDataWithCheckDigit(refined, included);
    return included && !showCheck ? digits.left(digits.size() - 1) : digits;
}

QString clsBarcode2Of5::getBarStreamForData(const QString& refined, bool includeCheckDigit, double ratio) const
{
    const QString digits = getDataWithCheckDigit(refined, includeCheckDigit);
    if (interleaved(m_code))
        return modBarcodeInterleaved2Of5::getDigitsBarStream(digits, ratio);
    return modBarcodeStandard2Of5::getBarStream(modBarcodeStandard2Of5::getPatternString(digits), ratio);
}

QString clsBarcode2Of5::getReadableText(const QString& refined, bool showCheck, bool) const
{
    const QString text = clsBarcode2Of5::getDataWithCheckDigit(refined, showCheck);
    return interleaved(m_code) ? evenCount(text) : text;
}

bool clsBarcode2Of5::isEncodable(const QString& raw) const { return modBarcode::digitsOf(raw).size() == raw.size(); }
