/*
 * Serves a log report to a table view one page at a time, so only the rows of the page shown are
 * held. setReport has to come first: it takes the query and connection and reads page 0; showPage
 * then swaps in another page. Both go through readPageAt, which asks startOfPage for a cursor and
 * remembers in m_starts where pages begin, so later jumps start from a known place. Cells are
 * turned into text on demand, with a quick route for stored dates that falls back to the general
 * conversion whenever the local time could differ.
 */
#include "windows/logs/clsLogReportModel.h"
#include "core/helpers/modLocale.h"
#include "texts/modL10.h"
#include "windows/logs/modLogCells.h"

#include <QLocale>
#include <QTimeZone>

#include <algorithm>

using modLogCells::isDateColumn;
using modLogCells::isTranslatedColumn;

bool clsLogReportModel::setReport(const LogReportQuery& query, std::shared_ptr<ado::Connection> connection,
                                  const QStringList& captions)
{
    beginResetModel();
    m_query = query;
    m_connection = std::move(connection);
    m_captions = captions;
    m_rows.clear();
    m_error.clear();
    // Cursors belong to the query that produced them; one kept from the previous report would
    // start a page at the wrong row.
    m_starts.clear();
    m_steadyDays.clear();
    m_page = 0;
    // -1 means not yet counted: the count waits until totalRows is first asked.
    m_total = -1;
    const bool ok = readPageAt(0, m_rows);
    endResetModel();
    return ok;
}

int32_t clsLogReportModel::totalRows()
{
    if (m_query.isEmpty() || !m_connection)
        return 0;
    if (m_total >= 0)
        return m_total;
    const int32_t total = m_query.countRows(m_connection->database(), &m_error);
    // A failed count is not kept, so the next call counts again.
    if (total >= 0)
        m_total = total;
    return total;
}

int32_t clsLogReportModel::pageCount()
{
    const int32_t rows = totalRows();
    // Rounds up: were kPageSize 100, 201 rows would give (201 + 99) / 100 = 3 pages. Without a
    // usable count, rows already on show still make one page.
    return rows <= 0 ? (m_rows.isEmpty() ? 0 : 1) : (rows + kPageSize - 1) / kPageSize;
}

// Finds the cursor from which page is read. True with cursor.atEnd set means there is nothing to
// read there; false means the query failed and m_error was handed to it. With walk set, the pages
// between are read through however many they are.
bool clsLogReportModel::startOfPage(int32_t page, LogReportQuery::Cursor& cursor, bool walk)
{
    if (page <= 0) {
        cursor = LogReportQuery::Cursor();
        cursor.atEnd = m_query.isEmpty() || !m_connection;
        return true;
    }
    if (const auto known = m_starts.constFind(page); known != m_starts.constEnd()) {
        cursor = *known;
        return true;
    }
    // A page a few after one whose start is known is read on from there.
    int32_t from = -1;
    for (auto it = m_starts.constBegin(); it != m_starts.constEnd(); ++it)
        if (it.key() < page && it.key() > from)
            from = it.key();
    // With starts 0 and 1 known, page 4 is 3 away: pages 1 to 3 are read and dropped, leaving
    // starts 2, 3 and 4 known. Page 5 would be 4 away and is looked up by its row offset instead,
    // unless walk is set.
    if (from >= 0 && (walk || page - from <= 3)) {
        cursor = m_starts.value(from);
        for (int32_t p = from; p < page; ++p) {
            QList<QVariantList> skipped;
            if (!m_query.readPage(m_connection->database(), cursor, kPageSize, skipped, &m_error))
                return false;
            m_starts.insert(p + 1, cursor);
        }
        return true;
    }
    // Otherwise the page starts after the last row of the page before.
    if (!m_query.cursorAfter(m_connection->database(), qlonglong(page) * kPageSize, cursor, &m_error))
        return false;
    if (cursor.atEnd)
        return true;
    m_starts.insert(page, cursor);
    return true;
}

bool clsLogReportModel::readPageAt(int32_t page, QList<QVariantList>& rows, bool walk)
{
    rows.clear();
    if (m_query.isEmpty() || !m_connection)
        return true;
    LogReportQuery::Cursor cursor;
    if (!startOfPage(page, cursor, walk))
        return false;
    // startOfPage does not store page 0 itself; recording it here gives later walks a place to
    // begin.
    m_starts.insert(page, cursor);
    if (cursor.atEnd)
        return true;
    if (!m_query.readPage(m_connection->database(), cursor, kPageSize, rows, &m_error))
        return false;
    // readPage has moved the cursor past the rows it read, so it now marks the start of the next
    // page, if there is one.
    if (!cursor.atEnd)
        m_starts.insert(page + 1, cursor);
    return true;
}

bool clsLogReportModel::showPage(int32_t page)
{
    const int32_t pages = pageCount();
    // The inner max keeps the upper bound from falling to -1 on an empty report, since std::clamp
    // needs its bounds in order.
    page = std::clamp(page, 0, std::max(0, pages - 1));
    QList<QVariantList> rows;
    // Read into a local list first, so a failure leaves the page on show untouched.
    if (!readPageAt(page, rows))
        return false;
    // Rows taken out and put in, not a reset: the grid keeps the widths and
    // the order the user gave its columns.
    if (!m_rows.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, static_cast<int>(m_rows.size()) - 1);
        m_rows.clear();
        endRemoveRows();
    }
    if (!rows.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, static_cast<int>(rows.size()) - 1);
        m_rows = std::move(rows);
        endInsertRows();
    }
    m_page = page;
    return true;
}

QVariant clsLogReportModel::value(int row, const QString& name) const
{
    // An unknown name gives -1 and so an invalid value, as does a row outside the page. Rows count
    // from the top of the page, not of the report.
    const int column = static_cast<int>(m_query.names.indexOf(name));
    return row >= 0 && row < m_rows.size() && column >= 0 ? m_rows[row].value(column) : QVariant();
}

int clsLogReportModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int clsLogReportModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_query.names.size());
}

QVariant clsLogReportModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const QVariant v = m_rows[index.row()].value(index.column());
    if (v.isNull())
        return QString();
    const int32_t column = m_query.columns.value(index.column());
    if (isTranslatedColumn(column) || isDateColumn(column))
        return displayText(m_rows[index.row()], index.column());
    return v;
}

QString clsLogReportModel::displayText(const QVariantList& row, int column) const
{
    const QVariant v = row.value(column);
    if (v.isNull())
        return QString();
    if (isTranslatedColumn(m_query.columns.value(column)))
        return modLogCells::shownValue(m_query.columns.value(column), v).toString();
    if (isDateColumn(m_query.columns.value(column))) {
        // An empty result means the quick route declined, not that the cell is blank. The general
        // conversion follows, and text that is no date is shown as stored.
        if (const QString plain = plainDateText(v); !plain.isEmpty())
            return plain;
        const QDateTime d = v.toDateTime();
        if (d.isValid())
            return modLocale::shortDateTime(QLocale(), d);
    }
    return v.toString();
}

namespace {

// The digits of text from `at`, `count` of them; -1 when one is not a digit.
int digitsAt(QStringView text, qsizetype at, qsizetype count)
{
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// Whether a date and time pattern has a time zone field (a "t" outside
// quoted literals).
bool namesTimeZone(const QString& pattern)
{
    // A doubled quote flips the state twice and so leaves it as it was.
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && c == u't')
            return true;
    }
    return false;
}

} // namespace

bool clsLogReportModel::steadyLocalDay(const QDate& day) const
{
    const auto known = m_steadyDays.constFind(day.toJulianDay());
    if (known != m_steadyDays.cend())
        return known.value();
    const QDateTime start(day, QTime(0, 0), Qt::LocalTime);
    const QDateTime next(day.addDays(1), QTime(0, 0), Qt::LocalTime);
    // A midnight skipped by a clock change shows up as an invalid or shifted start. Equal offsets
    // at both ends still do not rule out changes in between, hence the transition check below.
    bool steady = start.isValid() && next.isValid() && start.date() == day && start.time() == QTime(0, 0)
        && start.offsetFromUtc() == next.offsetFromUtc();
    if (steady) {
        // No change of the zone's offset near the day either, whatever the
        // offset (the window is wider than any zone's distance from UTC).
        const QTimeZone zone = QTimeZone::systemTimeZone();
        if (zone.isValid() && zone.hasTransitions()) {
            const QDateTime from(day.addDays(-1), QTime(0, 0), Qt::UTC);
            const QTimeZone::OffsetData change = zone.nextTransition(from);
            // For 10 March the window runs from 9 March 00:00 to 12 March 00:00 UTC; a change
            // inside it makes the day unsteady, which costs only the slower route.
            steady = !change.atUtc.isValid() || change.atUtc >= from.addDays(3);
        }
    }
    m_steadyDays.insert(day.toJulianDay(), steady);
    return steady;
}

// Formats stored date text without a time zone conversion, or returns an empty string to send
// displayText down the general route. The length is tested before any character is looked at,
// which keeps the fixed positions inside the text.
QString clsLogReportModel::plainDateText(const QVariant& value) const
{
    if (value.typeId() != QMetaType::QString)
        return QString();
    const QString text = value.toString();
    const QStringView t(text);
    // yyyy-MM-ddTHH:mm:ss, with or without .zzz: the form the desk writes.
    if ((t.size() != 19 && t.size() != 23) || t[4] != u'-' || t[7] != u'-' || t[10] != u'T' || t[13] != u':'
        || t[16] != u':' || (t.size() == 23 && t[19] != u'.'))
        return QString();
    const int year = digitsAt(t, 0, 4);
    const int month = digitsAt(t, 5, 2);
    const int dayOfMonth = digitsAt(t, 8, 2);
    const int hour = digitsAt(t, 11, 2);
    const int minute = digitsAt(t, 14, 2);
    const int second = digitsAt(t, 17, 2);
    const int ms = t.size() == 23 ? digitsAt(t, 20, 3) : 0;
    if (year < 0 || month < 0 || dayOfMonth < 0 || hour < 0 || minute < 0 || second < 0 || ms < 0)
        return QString();
    // Digits alone are not enough: month 13 or 30 February gets this far and is turned away here.
    const QDate day(year, month, dayOfMonth);
    const QTime time(hour, minute, second, ms);
    if (!day.isValid() || !time.isValid())
        return QString();
    const QLocale locale;
    // The pattern is kept between cells and made again when the default locale changes.
    if (!m_patternMade || locale != m_patternLocale) {
        m_patternLocale = locale;
        m_dateTimePattern = modLocale::shortDateTimeFormat(locale);
        m_patternWithoutZone = !namesTimeZone(m_dateTimePattern);
        m_patternMade = true;
    }
    if (!m_patternWithoutZone || !steadyLocalDay(day))
        return QString();
    // On a day of one offset the local date and time are the stored ones,
    // and a pattern without a zone shows only those.
    return locale.toString(QDateTime(day, time, Qt::UTC), m_dateTimePattern);
}

QVariant clsLogReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    // A section without a caption gets an empty heading.
    return m_captions.value(section);
}
