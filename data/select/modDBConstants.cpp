/*
 * Swaps $NOW, $DATE and $TIME in a text for the ISO form of a single moment. The scan finds a
 * dollar sign, asks whether a known name follows it, writes the value and goes on behind it. The
 * overload without a moment reads the clock once for the whole text, so its constants agree with
 * each other.
 */
#include "data/select/modDBConstants.h"

namespace modDBConstants {

QString getDBConstantPrefix() { return QStringLiteral("$"); }

QString getDCFieldPresentAtPosition(const QString& text, int32_t position)
{
    for (const char* name : {"NOW", "DATE", "TIME"}) {
        const QString n = QString::fromLatin1(name);
        if (position >= 1 && QStringView(text).mid(position - 1, n.size()).compare(n, Qt::CaseInsensitive) == 0)
            return n;
    }
    return QString();
}

namespace {

QString valueOf(const QString& name, const QDateTime& now)
{
    if (name == QLatin1String("DATE"))
        return now.date().toString(QStringLiteral("yyyy-MM-dd"));
    if (name == QLatin1String("TIME"))
        return now.time().toString(QStringLiteral("HH:mm:ss"));
    // At exactly midnight NOW is written as a plain date, without "00:00:00".
    if (now.time() == QTime(0, 0))
        return now.date().toString(QStringLiteral("yyyy-MM-dd"));
    return now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

QString getReplacedDBConstantsText(const QString& text, const QDateTime& now)
{
    QString result = text;
    qsizetype scan = 0;
    while (scan < result.size()) {
        const qsizetype at = result.indexOf(u'$', scan);
        if (at < 0)
            break;
        // The position is 1-based: in "x = $DATE" the sign is at index 4, so the name starts at
        // position 6.
        const QString name = getDCFieldPresentAtPosition(result, int32_t(at + 2));
        if (name.isEmpty()) {
            scan = at + 1;
            continue;
        }
        const QString value = valueOf(name, now);
        result.replace(at, 1 + name.size(), value);
        scan = at + value.size();
    }
    return result;
}

QString getReplacedDBConstantsText(const QString& text)
{
    // Reading the clock reads the time zone; a text without a constant
    // needs neither.
    if (!text.contains(u'$'))
        return text;
    return getReplacedDBConstantsText(text, QDateTime::currentDateTime());
}

} // namespace modDBConstants
