#pragma once
// Reads the file sources into a database, so one SQL engine serves their
// filters, sorts and joins: a text file as its schema.ini describes it, a
// dBASE/FoxPro table (shapelib), the sheets of an Excel workbook (FreeXL
// for .xls, libzip and Qt's XML reader for .xlsx)
// and the tables of an Access file (mdbtools). The sources are read only;
// nothing is written back to the files.
//
// Names and values go into the database as quoted identifiers and bound
// values. A file that cannot be read, or holds no table, gives false and a
// message naming the file.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <utility>
#include <QVariantList>

namespace ado {
class Connection;
}
class clsTextSchema;
class clsZDOXColumnList;

namespace modZDOFileImport {

// Creates the table with the columns' types and fills it in one
// transaction.
bool loadTable(ado::Connection& target, const QString& table, const clsZDOXColumnList& columns,
               const QList<QVariantList>& rows, QString* error);
// The same with the rows made one at a time by rowAt (0 to count - 1) as
// they are written, so that no copy of all of them is held at once.
bool loadTable(ado::Connection& target, const QString& table, const clsZDOXColumnList& columns, qsizetype count,
               const std::function<QVariantList(qsizetype)>& rowAt, QString* error);

// The columns a text file's import makes: those its schema.ini section
// names, then one per further field, named by the header line (or F1, F2,
// ...) and typed from the rows.
// Like the import, the types come from the first MaxScanRows records only,
// and only those are read (every record when MaxScanRows is 0).
bool scanTextFileColumns(const QString& path, clsZDOXColumnList& columns, QString* error);
// The character set the text file is read in under the schema, as the
// schema numbers it: the schema's own, unless the file's bytes tell the
// reader otherwise (a byte-order mark; well-formed UTF-8 under ANSI or
// OEM), which gives 3 with "65001" for UTF-8 and 2 for UTF-16. A file
// that cannot be read gives the schema's own.
std::pair<int32_t, QString> characterSetReadAs(const QString& path, const clsTextSchema& schema);
// The table is named after the file with its extension ("people.csv").
bool importTextFile(const QString& path, ado::Connection& target, QString* error);
// The same, with notice (when given) set to what the user is to be told
// of a file read: the first cell of a date column that reads as no date
// (stored empty), with its record, column and text and the file's date
// pattern; left as it is when every date read.
bool importTextFileWithNotice(const QString& path, ado::Connection& target, QString* error, QString* notice);
// The table is named after the file without its extension.
bool importDbfFile(const QString& path, ado::Connection& target, QString* error);
// One table per sheet, named after the sheet with "$" appended; an .xls
// or an .xlsx workbook, told by its content.
bool importXlsFile(const QString& path, ado::Connection& target, QString* error);
// The same from the decoder child's answer for the workbook at path (see
// programs/decoder): a damaged answer is a file that cannot be read.
bool importDecodedSheets(const QByteArray& answer, const QString& path, ado::Connection& target, QString* error);
// Every user table of the file.
bool importMdbFile(const QString& path, ado::Connection& target, QString* error);

// Splits delimited text into records of fields: fields between qualifiers
// may hold the delimiter, line breaks and the qualifier doubled. With
// maxRecords >= 0 it stops after that many records.
QList<QStringList> splitDelimited(QStringView text, QChar delimiter, QChar qualifier, bool hasQualifier,
                                  qsizetype maxRecords = -1);

} // namespace modZDOFileImport
