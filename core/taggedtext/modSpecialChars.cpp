#include "core/taggedtext/modSpecialChars.h"

#include "core/taggedtext/modSpecialCharsTable.h"
#include "platform/runtime/rtVariant.h"

#include <QVector>

namespace modSpecialChars {

namespace {

const SpecialCharEntry* entryOfCodeText(const QString& codeText)
{
    for (const SpecialCharEntry& e : kSpecialChars)
        if (codeText == QString::number(e.code))
            return &e;
    return nullptr;
}

bool isExtendedCodeText(const QString& text)
{
    bool ok = false;
    const double v = rt::textToDouble(text, &ok);
    return ok && v > 127.0 && v < 256.0;
}

} // namespace

QVariant getSpecialCharCode(const QString& mnemonic)
{
    for (const SpecialCharEntry& e : kSpecialChars)
        if (mnemonic == QLatin1String(e.mnemonic))
            return QVariant::fromValue<int16_t>(e.code);
    bool ok = false;
    const double v = rt::textToDouble(mnemonic, &ok);
    if (ok && v > 127.0 && v < 256.0)
        return v;
    return QVariant::fromValue<int16_t>(0);
}

bool isSpecialCharMnemonic(const QString& mnemonic)
{
    for (const SpecialCharEntry& e : kSpecialChars)
        if (mnemonic == QLatin1String(e.mnemonic))
            return true;
    // Only whole decimal codes: "200.5" names no character.
    bool ok = false;
    const int v = mnemonic.toInt(&ok);
    return ok && v > 127 && v < 256 && mnemonic == QString::number(v);
}

QString getSpecialCharName(const QString& codeText)
{
    if (const SpecialCharEntry* e = entryOfCodeText(codeText))
        return QString::fromLatin1(e->mnemonic);
    if (isExtendedCodeText(codeText))
        return codeText;
    return QString();
}

QString getSpecialCharDescription(const QString& codeText)
{
    if (const SpecialCharEntry* e = entryOfCodeText(codeText))
        return QString::fromLatin1(e->description);
    if (isExtendedCodeText(codeText))
        return QStringLiteral("Extended Code ") + codeText;
    return QString();
}

bool isSpecialCharCode(int32_t code)
{
    if (code >= 128 && code <= 255)
        return true;
    for (const SpecialCharEntry& e : kSpecialChars)
        if (e.code == code)
            return true;
    return false;
}

QVector<SpecialCharRow> getSpecialCharRows()
{
    QVector<SpecialCharRow> rows;
    const auto addCode = [&rows](int32_t code) {
        if (!isSpecialCharCode(code))
            return;
        const QString text = QString::number(code);
        rows.push_back({getSpecialCharName(text), getSpecialCharDescription(text)});
    };
    for (int32_t code = 0; code <= 127; ++code)
        addCode(code);
    for (int32_t code = -1; code >= -4; --code)
        addCode(code);
    for (int32_t code = 128; code <= 255; ++code)
        addCode(code);
    return rows;
}

} // namespace modSpecialChars
