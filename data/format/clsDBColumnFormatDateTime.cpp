/*
 * Turns the text of a date/time value into the user's locale form, showing the date, the time or
 * both. getFormattedData and getDateTimePreview both go through formatForOption, which has
 * readDateTime parse the text and report whether it held a date at all. That flag matters because
 * a time alone is stored on a placeholder day that must not be displayed.
 */
#include "data/format/clsDBColumnFormatDateTime.h"
#include "core/helpers/modLocale.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtDate.h"
#include "platform/runtime/rtVariant.h"

#include <QDateTime>
#include <QLocale>

namespace {

// Tries one notation after another and stops at the first that fits, so their order decides how an
// ambiguous text is read. A time alone is placed on OLE day zero with hasDate false. When the
// result is false, out holds nothing usable.
bool readDateTime(const QString& text, QDateTime& out, bool& hasDate)
{
    const QString t = text.trimmed();
    hasDate = true;
    bool ok = false;
    const rt::OleDate ole = rt::OleDate::fromText(t, &ok);
    if (ok) {
        out = ole.toDateTime();
        // The whole part of an OLE serial counts days and the fraction is the time. A serial of
        // 0.75 is therefore just 18:00, while 2.75 is 18:00 on a real day; negative serials are
        // days before day zero.
        hasDate = ole.serial() >= 1.0 || ole.serial() < 0;
        return true;
    }
    out = QDateTime::fromString(t, Qt::ISODate);
    if (out.isValid())
        return true;
    const QDate d = QDate::fromString(t, Qt::ISODate);
    if (d.isValid()) {
        out = QDateTime(d, QTime(0, 0));
        return true;
    }
    const QLocale locale;
    // A date as this program shows it, its year in four digits.
    if (const QDate shown = locale.toDate(t, modLocale::shortDateFormat(locale)); shown.isValid()) {
        out = QDateTime(shown, QTime(0, 0));
        return true;
    }
    // A date and a time, or a time, as this program shows them.
    const QString longTime = modLocale::longTimeFormat(locale);
    if (const QDateTime shown = locale.toDateTime(t, modLocale::shortDateFormat(locale) + u' ' + longTime);
        shown.isValid()) {
        out = shown;
        return true;
    }
    if (const QTime shown = locale.toTime(t, longTime); shown.isValid()) {
        out = QDateTime(QDate(1899, 12, 30), shown);
        hasDate = false;
        return true;
    }
    // The locale's own formats come after the program's four-digit form, since a short format may
    // have a two-digit year that leaves the century open.
    for (QLocale::FormatType f : {QLocale::ShortFormat, QLocale::LongFormat}) {
        out = locale.toDateTime(t, f);
        if (out.isValid())
            return true;
        const QDate ld = locale.toDate(t, f);
        if (ld.isValid()) {
            out = QDateTime(ld, QTime(0, 0));
            return true;
        }
        const QTime lt = locale.toTime(t, f);
        if (lt.isValid()) {
            out = QDateTime(QDate(1899, 12, 30), lt);
            hasDate = false;
            return true;
        }
    }
    const QTime it = QTime::fromString(t, Qt::ISODate);
    if (it.isValid()) {
        out = QDateTime(QDate(1899, 12, 30), it);
        hasDate = false;
        return true;
    }
    return false;
}

} // namespace

QString clsDBColumnFormatDateTime::writeObject() const
{
    QString c;
    c += modBufferIO::writeBoolean(u"FormattingEnabled", m_enabled);
    c += modBufferIO::writeValue(u"DateTimeOption", m_option);
    return modBufferIO::writeElement(getSaveTag(), c) + QStringLiteral("\r\n");
}

bool clsDBColumnFormatDateTime::readObject(const QString& buffer)
{
    m_enabled = modBufferIO::readBoolean(buffer, u"FormattingEnabled", false);
    m_option = rt::roundToInt32(modBufferIO::readValue(buffer, u"DateTimeOption"));
    return true;
}

bool clsDBColumnFormatDateTime::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsDBColumnFormatDateTime*>(&other);
    if (!o)
        return false;
    *this = *o;
    return true;
}

bool clsDBColumnFormatDateTime::isSameAs(const clsDBColumnFormatDateTime* o) const
{
    return o && m_enabled == o->m_enabled && m_option == o->m_option;
}

// Option 1 gives nothing for a time alone, and option 2 nothing for a date at midnight, because
// midnight cannot be told from a missing time. A time-only midnight is still shown. Other options
// show whatever parts are there, so a date at midnight appears without a time.
QString clsDBColumnFormatDateTime::formatForOption(const QString& value, int32_t option)
{
    QDateTime dt;
    bool hasDate = true;
    if (value.trimmed().isEmpty() || !readDateTime(value, dt, hasDate))
        return QString();
    const QLocale locale;
    switch (option) {
    case 1: return hasDate ? modLocale::shortDate(locale, dt.date()) : QString();
    case 2: return !hasDate || dt.time() != QTime(0, 0) ? modLocale::longTime(locale, dt.time()) : QString();
    default: break;
    }
    if (!hasDate)
        return modLocale::longTime(locale, dt.time());
    if (dt.time() == QTime(0, 0))
        return modLocale::shortDate(locale, dt.date());
    return modLocale::shortDate(locale, dt.date()) + u' ' + modLocale::longTime(locale, dt.time());
}

QString clsDBColumnFormatDateTime::getFormattedData(const QString& value) const
{
    // Checked before any parsing, so text that is no date survives while formatting is off; once
    // it is on, such text becomes empty.
    if (!m_enabled)
        return value;
    return formatForOption(value, m_option);
}

QString clsDBColumnFormatDateTime::getDateTimePreview() const
{
    // Works even when formatting is disabled, and the afternoon hour ensures that options showing
    // a time have one to show.
    return formatForOption(QDate::currentDate().toString(Qt::ISODate) + QStringLiteral("T14:00:00"), m_option);
}
