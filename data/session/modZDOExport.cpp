#include "data/session/modZDOExport.h"

#include "core/helpers/modLocale.h"

#include "data/types/modADODataTypes.h"
#include "platform/ado/adoRecordset.h"
#include "platform/runtime/rtVariant.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSaveFile>
#include <QTime>

namespace modZDOExport {

namespace {

bool needsQuotes(const QString& t, const QString& separator, const QString& quote)
{
    return t.contains(separator) || t.contains(quote) || t.contains(u'\n') || t.contains(u'\r');
}

bool looksLikeFormula(const QString& t)
{
    if (t.isEmpty())
        return false;
    const QChar c = t.front();
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

// The locale's forms, looked up once per export rather than per cell: the
// short date with the year whole and the long time without a time zone, as
// the regional settings write a date as text.
struct Forms {
    QLocale locale;
    QString shortDate = modLocale::shortDateFormat(locale);
    QString longTime = modLocale::longTimeFormat(locale);
};

// Remade when the program's language (and so its default locale) changed
// since the last export.
const Forms& forms()
{
    static thread_local Forms f;
    if (const QLocale now; now != f.locale)
        f = Forms{now};
    return f;
}

// A date/time column's value kept as text as the date, time or date and
// time it holds; an invalid value when it holds none.
QVariant storedDate(const QString& t)
{
    QString iso = t.trimmed();
    if (iso.size() > 10 && iso.at(10) == u' ')
        iso[10] = u'T';
    if (iso.size() == 10) {
        const QDate d = QDate::fromString(iso, Qt::ISODate);
        if (d.isValid())
            return d;
    }
    const QDateTime dt = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (dt.isValid())
        return dt;
    const QTime time = QTime::fromString(iso, Qt::ISODateWithMs);
    if (time.isValid())
        return time;
    return {};
}

QString plainText(const QVariant& v)
{
    const Forms& f = forms();
    switch (v.typeId()) {
    case QMetaType::QDate: return f.locale.toString(v.toDate(), f.shortDate);
    case QMetaType::QTime: return f.locale.toString(v.toTime(), f.longTime);
    case QMetaType::QDateTime: {
        QDateTime dt = v.toDateTime();
        // A time given with its offset is written as this desk's clock
        // reads it.
        if (dt.timeSpec() != Qt::LocalTime)
            dt = dt.toLocalTime();
        if (dt.time() == QTime(0, 0))
            return f.locale.toString(dt.date(), f.shortDate);
        return f.locale.toString(dt.date(), f.shortDate) + u' ' + f.locale.toString(dt.time(), f.longTime);
    }
    case QMetaType::Int: return QString::number(v.toInt());
    case QMetaType::LongLong: return QString::number(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return rt::numberToText(v.toDouble());
    case QMetaType::QString: return v.toString();
    default: break;
    }
    return rt::cStr(v);
}

} // namespace

QVariant dateValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime: return value;
    case QMetaType::QString: return storedDate(*static_cast<const QString*>(value.constData()));
    default: return {};
    }
}

QString valueText(const QVariant& value, int32_t type)
{
    if (modADODataTypes::isDateTimeDataType(type))
        if (const QVariant d = dateValue(value); d.isValid())
            return plainText(d);
    return plainText(value);
}

void choosePunctuation(const QString& path, QString& separator, QString& quote)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    const QString ext = dot > slash ? path.mid(dot + 1).toLower() : QString();
    if (ext == QLatin1String("csv")) {
        separator = QStringLiteral(",");
        quote = QStringLiteral("\"");
    } else {
        separator = QStringLiteral("\t");
        quote.clear();
    }
}

namespace {

// t appended with every quote in it doubled.
void appendDoubled(QString& out, QStringView t, QChar quote)
{
    qsizetype from = 0;
    for (qsizetype at = t.indexOf(quote); at >= 0; at = t.indexOf(quote, from)) {
        out.append(t.mid(from, at + 1 - from));
        out.append(quote);
        from = at + 1;
    }
    out.append(t.mid(from));
}

} // namespace

void appendCell(QString& out, const QVariant& value, int32_t type, const QString& separator, const QString& quote)
{
    // A text is read where its variant holds it, not copied out of it.
    const QString* given =
        value.typeId() == QMetaType::QString ? static_cast<const QString*>(value.constData()) : nullptr;
    const bool blank = given ? given->isEmpty() : rt::isEmpty(value) || rt::isNull(value);
    if (!blank && modADODataTypes::isBinaryDataType(type)) {
        out += quote;
        out += QStringLiteral("Binary Data");
        out += quote;
        return;
    }
    const bool text = modADODataTypes::isTextDataType(type);
    QString made;
    if (!blank && !given)
        made = plainText(value);
    // A date column whose engine hands its values over as text is written
    // in the regional forms as any other date; a text that holds no date is
    // written as it is.
    if (!blank && given && modADODataTypes::isDateTimeDataType(type)) {
        if (const QVariant d = storedDate(*given); d.isValid()) {
            made = plainText(d);
            given = nullptr;
        }
    }
    const QString& shown = blank ? made : given ? *given : made;
    const bool guarded = text && looksLikeFormula(shown);
    if (quote.size() == 1) {
        // The usual case, a quote of one character: the cell is appended as
        // it is made, without a copy of its text.
        if (text || needsQuotes(shown, separator, quote)) {
            const QChar q = quote.front();
            out += q;
            if (guarded)
                appendDoubled(out, u"'", q);
            appendDoubled(out, shown, q);
            out += q;
            return;
        }
        out += shown;
        return;
    }
    QString t = shown;
    if (guarded)
        t.prepend(u'\'');
    if (quote.isEmpty()) {
        t.replace(separator, QStringLiteral(" "));
        t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        t.replace(u'\n', u' ');
        t.replace(u'\r', u' ');
        out += t;
        return;
    }
    if (text || needsQuotes(t, separator, quote)) {
        out += quote;
        if (t.contains(quote))
            t.replace(quote, quote + quote);
        out += t;
        out += quote;
        return;
    }
    out += t;
}

QString cellText(const QVariant& value, int32_t type, const QString& separator, const QString& quote)
{
    QString t;
    appendCell(t, value, type, separator, quote);
    return t;
}

Writer::Writer() = default;

Writer::~Writer() { cancel(); }

bool Writer::open(const QString& path, const QList<Column>& columns, const QString& separator, const QString& quote,
                  bool header, QString* error)
{
    m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        if (error)
            *error = m_file->errorString();
        m_file.reset();
        return false;
    }
    m_columns = columns;
    m_separator = separator;
    m_quote = quote;
    m_buffer.clear();
    m_buffer.reserve(4096);
    m_first = true;
    m_file->write("\xEF\xBB\xBF");
    if (header) {
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (i)
                m_buffer += separator;
            m_buffer += cellText(columns[i].caption, 202, separator, quote);
        }
        m_first = false;
    }
    return true;
}

void Writer::flush()
{
    if (m_file && !m_buffer.isEmpty())
        m_file->write(m_buffer.toUtf8());
    // Keeps the buffer's memory for the next rows.
    m_buffer.truncate(0);
}

void Writer::writeRows(const QList<QVariantList>& rows)
{
    if (!m_file)
        return;
    for (const QVariantList& row : rows)
        writeRow(row);
}

void Writer::writeRow(const QVariantList& row)
{
    if (!m_file)
        return;
    if (!m_first)
        m_buffer += QStringLiteral("\r\n");
    m_first = false;
    // Each value read in place; a row shorter than the columns ends in
    // empty cells.
    static const QVariant kNone;
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        if (i)
            m_buffer += m_separator;
        appendCell(m_buffer, i < row.size() ? row.at(i) : kNone, m_columns[i].type, m_separator, m_quote);
    }
    if (m_buffer.size() > 60000)
        flush();
}

bool Writer::commit(QString* error)
{
    if (!m_file)
        return false;
    flush();
    const bool ok = m_file->commit();
    if (!ok && error)
        *error = m_file->errorString();
    m_file.reset();
    return ok;
}

void Writer::cancel()
{
    if (!m_file)
        return;
    m_file->cancelWriting();
    m_file.reset();
    m_buffer.clear();
}

bool exportRows(const QString& path, const QList<Column>& columns, const QList<QVariantList>& rows,
                const QString& separator, const QString& quote, bool header, QString* error)
{
    Writer writer;
    if (!writer.open(path, columns, separator, quote, header, error))
        return false;
    writer.writeRows(rows);
    return writer.commit(error);
}

bool exportRecordset(const QString& path, const QList<Column>& columns, const ado::Recordset& recordset,
                     const QString& separator, const QString& quote, bool header, QString* error)
{
    QList<int> fields;
    for (const Column& c : columns)
        fields << recordset.fieldIndex(c.name);
    ado::Recordset& rs = const_cast<ado::Recordset&>(recordset);
    QList<QVariantList> rows;
    rows.reserve(rs.recordCount());
    const int keep = rs.absolutePosition();
    for (bool more = rs.moveFirst(); more && !rs.isEOF(); more = rs.moveNext()) {
        QVariantList row;
        row.reserve(fields.size());
        for (int f : fields)
            row << (f >= 0 ? rs.value(f) : QVariant());
        rows << row;
    }
    if (keep > 0)
        rs.setAbsolutePosition(keep);
    return exportRows(path, columns, rows, separator, quote, header, error);
}

} // namespace modZDOExport
