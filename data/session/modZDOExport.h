#pragma once
// Writes records to a CSV or tab-delimited text file: a header of the
// column captions, then one line per record, lines joined by CR LF with no
// break after the last. The file is UTF-8 (with a byte-order mark so
// spreadsheets read it as such) and replaces an older file atomically.
//
// CSV fields are quoted as RFC 4180 asks (text columns always, others
// when they hold the separator, a quote or a line break), quotes doubled.
// Tab-delimited fields have no quotes: a tab or line break inside a value
// becomes a blank so the columns stay in place. A text cell that a
// spreadsheet would run as a formula (starting with "=", "+", "-", "@",
// a tab or a carriage return) is written with a leading apostrophe.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>
#include <memory>

class QSaveFile;

namespace ado {
class Recordset;
}

namespace modZDOExport {

struct Column {
    QString name;      // the field of the record
    QString caption;   // the header
    int32_t type = 202;
};

// The separator and quote by the file's extension: "," and '"' for .csv,
// a tab and no quote for any other.
void choosePunctuation(const QString& path, QString& separator, QString& quote);

// A date/time column's value as the date, time or date and time it holds,
// read also from the text an engine keeps dates as (SQLite: "yyyy-MM-dd",
// "HH:mm:ss", "yyyy-MM-dd HH:mm:ss[.zzz]", with "T" or a blank); an
// invalid value when it holds none.
QVariant dateValue(const QVariant& value);
// The text a value that is not blank is written as: a date/time column's
// value in the regional forms of the program's language (the short date
// with the year whole, then the long time unless it is midnight; a time
// alone in the long time; a date-time given with an offset as this desk's
// clock reads it), numbers in the C locale, texts as they are.
QString valueText(const QVariant& value, int32_t type);

// The text of one cell, appended to out.
void appendCell(QString& out, const QVariant& value, int32_t type, const QString& separator, const QString& quote);
// The text of one cell.
QString cellText(const QVariant& value, int32_t type, const QString& separator, const QString& quote);

// Writes an export a batch of rows at a time, so a long export can show its
// progress and be stopped between batches. The file appears only when
// commit succeeds; cancel (or destroying the writer uncommitted) leaves no
// file behind and an older file as it was.
class Writer {
public:
    Writer();
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool open(const QString& path, const QList<Column>& columns, const QString& separator, const QString& quote,
              bool header, QString* error);
    // Rows hold their values in the order of the columns.
    void writeRows(const QList<QVariantList>& rows);
    void writeRow(const QVariantList& row);
    bool commit(QString* error);
    void cancel();

private:
    void flush();

    std::unique_ptr<QSaveFile> m_file;
    QList<Column> m_columns;
    QString m_separator;
    QString m_quote;
    QString m_buffer;
    bool m_first = true;
};

bool exportRows(const QString& path, const QList<Column>& columns, const QList<QVariantList>& rows,
                const QString& separator, const QString& quote, bool header, QString* error);
// Every record of the recordset, the columns found by name.
bool exportRecordset(const QString& path, const QList<Column>& columns, const ado::Recordset& recordset,
                     const QString& separator, const QString& quote, bool header, QString* error);

} // namespace modZDOExport
