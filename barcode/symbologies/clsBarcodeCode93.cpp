#include "barcode/symbologies/clsBarcodeCode93.h"

#include "barcode/encoders/modBarcodeCode93.h"
#include "barcode/encoders/modBarcodeCode93FullAscii.h"
#include "barcode/encoders/modFullAsciiTokens.h"
#include "barcode/symbologies/modBarcodeAttributes.h"

namespace {

QString framed(const QString& text, bool showStartStop)
{
    // Both classes frame the text with the start character of Code 93.
    const QString star = modBarcodeAttributes::getStartBitPattern(modBarcodeAttributes::Code93);
    return showStartStop ? star + text + star : text;
}

} // namespace

QString clsBarcodeCode93::printableCheckCharacters(const QString& checks)
{
    QString out;
    for (qsizetype i = 0; i < checks.size(); ++i) {
        if (checks.at(i) == QLatin1Char('(')) {
            i += 2;
            continue;
        }
        out += checks.at(i);
    }
    return out;
}

// Code 93.

QString clsBarcodeCode93::getRefinedData(const QString& raw, const clsBarcodeProperties*) const
{
    return raw.isEmpty() ? QString() : modBarcodeCode93::refineData(raw);
}

QString clsBarcodeCode93::getCheckDigit(const QString& refined) const
{
    return modBarcodeCode93::computeCheckCharacters(refined);
}

QString clsBarcodeCode93::getDataWithCheckDigit(const QString& refined, bool includeCheckDigit) const
{
    return includeCheckDigit ? refined + getCheckDigit(refined) : refined;
}

QString clsBarcodeCode93::getBarStreamForData(const QString& refined, bool includeCheckDigit, double) const
{
    return modBarcodeCode93::getBarStream(getDataWithCheckDigit(refined, includeCheckDigit));
}

QString clsBarcodeCode93::getReadableText(const QString& refined, bool showCheck, bool showStartStop) const
{
    return framed(refined + (showCheck ? printableCheckCharacters(getCheckDigit(refined)) : QString()), showStartStop);
}

bool clsBarcodeCode93::isEncodable(const QString& raw) const { return modBarcodeCode93::isEncodable(raw); }

// Code 93 Full ASCII.

QString clsBarcodeCode93FullAscii::getRefinedData(const QString& raw, const clsBarcodeProperties*) const
{
    return raw.isEmpty() ? QString() : modBarcodeCode93FullAscii::refineData(raw);
}

QString clsBarcodeCode93FullAscii::getCheckDigit(const QString& refined) const
{
    return modBarcodeCode93FullAscii::computeCheckCharacters(refined);
}

QString clsBarcodeCode93FullAscii::getDataWithCheckDigit(const QString& refined, bool includeCheckDigit) const
{
    const QString converted = modBarcodeCode93FullAscii::encodeFullAscii(refined);
    return includeCheckDigit ? converted + modBarcodeCode93::computeCheckCharacters(converted) : converted;
}

QString clsBarcodeCode93FullAscii::getBarStreamForData(const QString& refined, bool includeCheckDigit, double) const
{
    return modBarcodeCode93FullAscii::getBarStream(getDataWithCheckDigit(refined, includeCheckDigit));
}

QString clsBarcodeCode93FullAscii::getReadableText(const QString& refined, bool showCheck, bool showStartStop) const
{
    return framed(refined + (showCheck ? clsBarcodeCode93::printableCheckCharacters(getCheckDigit(refined)) : QString()),
                  showStartStop);
}

bool clsBarcodeCode93FullAscii::isEncodable(const QString& raw) const
{
    return modFullAsciiTokens::isPrintableAscii(raw);
}
