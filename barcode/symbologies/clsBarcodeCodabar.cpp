#include "barcode/symbologies/clsBarcodeCodabar.h"

#include "barcode/encoders/modBarcodeCodabar.h"

QString clsBarcodeCodabar::getRefinedData(const QString& raw, const clsBarcodeProperties*) const
{
    return raw.isEmpty() ? QString() : modBarcodeCodabar::refineData(raw);
}

QString clsBarcodeCodabar::getCheckDigit(const QString& refined) const
{
    switch (m_method) {
    case 5: return modBarcodeCodabar::computeMod16CheckCharacter(refined);
    case 6: return modBarcodeCodabar::computeMod10CheckDigit(refined);
    default: return QString();
    }
}

QString clsBarcodeCodabar::getDataWithCheckDigit(const QString& refined, bool includeCheckDigit) const
{
    if (!includeCheckDigit || refined.isEmpty())
        return refined;
    return refined.left(refined.size() - 1) + getCheckDigit(refined) + refined.back();
}

QString clsBarcodeCodabar::getBarStreamForData(const QString& refined, bool includeCheckDigit, double ratio) const
{
    return modBarcodeCodabar::getBarStream(
        modBarcodeCodabar::getPatternString(getDataWithCheckDigit(refined, includeCheckDigit)), ratio);
}

QString clsBarcodeCodabar::getReadableText(const QString& refined, bool showCheck, bool showStartStop) const
{
    const QString text = getDataWithCheckDigit(refined, showCheck);
    return showStartStop || text.size() < 2 ? text : text.mid(1, text.size() - 2);
}

bool clsBarcodeCodabar::isEncodable(const QString& raw) const
{
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar u = raw.at(i).toUpper();
        if (modBarcodeCodabar::getCharacterValue(u) < 0)
            return false;
        if (modBarcodeCodabar::isStartStop(u) && i != 0 && i != raw.size() - 1)
            return false;
    }
    return true;
}
