#include "core/helpers/modMiscUtilities.h"

#include "core/helpers/modLocale.h"
#include "core/taggedtext/modSpecialChars.h"
#include "core/taggedtext/modTaggedField.h"
#include "platform/runtime/rtDate.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtMessage.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <QLocale>
#include <QStringList>
#include <QSysInfo>
#include <algorithm>
#include <cmath>
#include <new>

namespace modMiscUtilities {

namespace {

// Reports an allocation failure at a location, as every reporting procedure
// of the program does.
void reportOutOfMemory(const QString& location)
{
    if (!rt::hasError())
        rt::raise(rt::errOutOfMemory);
    modCLShare::reportError(location, rt::errNumber());
}

// The character of a code: its UTF-16 unit, negative codes taken as their
// 16-bit form (so FNC1's -1 is U+FFFF). False outside -32768 to 65535.
bool charOfCode(double code, QChar& out)
{
    const double r = rt::roundHalfEven(code);
    if (!std::isfinite(r) || r < -32768.0 || r > 65535.0)
        return false;
    out = QChar(static_cast<char16_t>(static_cast<int32_t>(r) & 0xFFFF));
    return true;
}

int16_t codeOfChar(QChar c) { return static_cast<int16_t>(c.unicode()); }

// Every special-character tag, from the first on, replaced by its
// character. A name that is no mnemonic is no tag: it stays as literal text
// and the search goes on after its "[[".
QString replaceSpecialCharTags(QString text)
{
    int32_t first = 0;
    int32_t last = 0;
    int32_t from = 1;
    while (modTaggedField::findNextSCTag(text, from, first, last)) {
        const QString tag = text.mid(first - 1, last - first + 1);
        const QString name = modTaggedField::getSCTagName(tag);
        QChar c(0);
        if (!modSpecialChars::isSpecialCharMnemonic(name)
            || !charOfCode(modSpecialChars::getSpecialCharCode(name).toDouble(), c)) {
            from = first + 1;
            continue;
        }
        text.replace(first - 1, last - first + 1, QString(c));
        from = first + 1;
    }
    return text;
}

QString localNumber(double v, const QLocale& locale)
{
    QString s = rt::numberToText(v);
    return s.replace(QLatin1Char('.'), locale.decimalPoint());
}

QString localDate(const rt::OleDate& d, const QLocale& locale)
{
    const double serial = d.serial();
    const bool hasDate = std::trunc(serial) != 0.0;
    const bool hasTime = serial != std::trunc(serial);
    // The long time without the zone a stored time does not have.
    const QString date = locale.toString(d.date(), QLocale::ShortFormat);
    const QString time = modLocale::longTime(locale, d.time());
    if (!hasTime)
        return date;
    if (!hasDate)
        return time;
    return date + QLatin1Char(' ') + time;
}

} // namespace

QString getTextForFormat(const QString& format, const QString& data)
{
    try {
        if (data.isEmpty())
            return QString();
        QString out;
        qsizetype d = 0;
        for (qsizetype f = 0; f < format.size(); ++f) {
            const QChar c = format[f];
            if (c == QLatin1Char('?')) {
                if (d < data.size())
                    out += data[d++];
            } else if (c == QLatin1Char('^')) {
                if (d < data.size())
                    ++d;
            } else if (c == QLatin1Char('\\') && f + 1 < format.size()) {
                out += format[++f];
            } else {
                out += c;
            }
        }
        out += data.mid(d);
        return out;
    } catch (const std::bad_alloc&) {
        reportOutOfMemory(QStringLiteral("getTextForFormat"));
        return QString();
    }
}

QString getHexCodes(const QString& text)
{
    const QString chars = replaceSpecialCharTags(text);
    QStringList codes;
    codes.reserve(chars.size());
    for (QChar c : chars)
        codes << QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    return codes.join(QLatin1Char(' '));
}

QString getDecimalCodes(const QString& text)
{
    const QString chars = replaceSpecialCharTags(text);
    QStringList codes;
    codes.reserve(chars.size());
    for (QChar c : chars)
        codes << QString::number(codeOfChar(c));
    return codes.join(QLatin1Char(' '));
}

QString getTextFromDecimalCodes(const QString& codes)
{
    QString out;
    for (const QString& piece : codes.split(QLatin1Char(' '))) {
        bool ok = false;
        const double v = rt::textToDouble(piece, &ok);
        QChar c;
        if (ok && charOfCode(v, c))
            out += c;
    }
    return out;
}

modCollection::CollectionPtr csvToCollection(const QString& text)
{
    try {
        QString t = rt::trimBlanks(text);
        while (t.endsWith(QLatin1Char(',')))
            t.chop(1);
        return modCollection::commaListToCollection(t);
    } catch (const std::bad_alloc&) {
        reportOutOfMemory(QStringLiteral("csvToCollection"));
        return nullptr;
    }
}

void getNavigationLimits(int32_t position, int32_t count, bool& isFirst, bool& isLast)
{
    if (position > count)
        position = count;
    if (position <= 0 || count <= 0) {
        isFirst = true;
        isLast = true;
        return;
    }
    isFirst = position == 1;
    isLast = position == count;
}

int32_t getScrollValueToShow(float controlTop, float controlHeight, float panelTop, float viewHeight,
                             int32_t margin, int16_t current, int16_t minimum, int16_t maximum)
{
    float value = 0.0f;
    if (controlTop + controlHeight + panelTop > viewHeight)
        value = controlTop + controlHeight - viewHeight + static_cast<float>(margin);
    else if (controlTop + panelTop > 0.0f)
        return current;
    else
        value = controlTop - static_cast<float>(margin);
    const double limited = rt::roundHalfEven(std::min<double>(maximum, value));
    return static_cast<int32_t>(std::max<double>(minimum, limited));
}

int32_t getDrawPatternListIndex(int32_t pattern)
{
    switch (pattern) {
    case 5:
        return 0;
    case 6:
        return 1;
    default:
        return pattern + 1;
    }
}

int32_t getDrawPatternFromListIndex(int32_t position)
{
    if (position == 0)
        return 5;
    // A position outside the list (no selection) gives a solid line rather
    // than a pattern that does not exist.
    if (position < 1 || position > 5)
        return 0;
    return position - 1;
}

int32_t getRectWidth(const Rect& rect) { return rect.right - rect.left + 1; }

int32_t getRectHeight(const Rect& rect) { return rect.bottom - rect.top + 1; }

bool isValidHandle(intptr_t handle) { return handle != 0; }

QString variantToText(const QVariant& value)
{
    if (rt::isEmpty(value) || rt::isNull(value))
        return QString();
    const QLocale locale;
    if (value.metaType() == QMetaType::fromType<rt::OleDate>())
        return localDate(value.value<rt::OleDate>(), locale);
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return localNumber(value.toDouble(), locale);
    case QMetaType::QDateTime:
        return localDate(rt::OleDate::fromDateTime(value.toDateTime()), locale);
    case QMetaType::QDate:
        return localDate(rt::OleDate::fromDate(value.toDate()), locale);
    default:
        break;
    }
    const bool pending = rt::hasError();
    const int32_t number = rt::errNumber();
    const rt::Message description = rt::errMessage();
    bool ok = false;
    const QString text = rt::cStr(value, &ok);
    rt::clearError();
    if (pending)
        rt::raise(number, description);
    return ok ? text : QString();
}

QString getComputerName()
{
    QString name = QSysInfo::machineHostName();
    const qsizetype nul = name.indexOf(QChar(0));
    if (nul >= 0)
        name.truncate(nul);
    return name.left(255);
}

} // namespace modMiscUtilities
