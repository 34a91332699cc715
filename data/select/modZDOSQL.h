#pragma once
// Table and column names in the SQL text the data layer writes: a name may
// be qualified ("Persons.Name"); each part is wrapped in the identifier
// quotes the schema reports, a closing quote inside a part written twice,
// so any name stays one identifier. Stored names follow renames.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace modZDOSQL {

QString getQuotedNamePart(const QString& part, const QString& prefix, const QString& suffix);
QString getQuotedName(const QString& name, const QString& prefix, const QString& suffix);
// The quoted names joined by ", "; empty names add nothing.
QString getQuotedNameList(const QStringList& names, const QString& prefix, const QString& suffix);
QString renameTableInName(const QString& name, const QString& oldTable, const QString& newTable);
QString renameColumnInName(const QString& name, const QString& table, const QString& oldColumn,
                           const QString& newColumn);
QString getUnqualifiedName(const QString& name);

// A column whose own name holds a dot ("E.Mail", "Tel. No.") comes out of
// getQuotedName cut in parts, as if qualified ([E].[Mail]). Given the
// columns of the source (each its table, empty for a single table, and
// its name), the text written by getQuotedName has each such name put
// back as one identifier ([E.Mail], [Cards].[E.Mail]); texts between
// single quotes and names that are part of a longer name stay as they are.
struct SourceColumn {
    QString table;
    QString column;
};
QString joinDottedColumnNames(const QString& text, const QList<SourceColumn>& columns, const QString& prefix,
                              const QString& suffix);
// Whether the text holds a quoted name of several parts, which alone
// joinDottedColumnNames may change: most texts hold none, and the source's
// columns need not be read for them.
bool mayHoldDottedColumnNames(const QString& text, const QString& prefix, const QString& suffix);
// Cut at every "."; no list for an empty name.
std::optional<QStringList> splitQualifiedName(const QString& name);
QString joinQualifiedName(const QStringList& parts);

// A list of names stored as one text joined by ",". A name holding "," or
// "\" is stored with that character behind a "\", so the list reads back
// as it was; lists written by older versions hold neither and read as they
// always did.
QString joinNameList(const QStringList& names);
QStringList splitNameList(const QString& text);

} // namespace modZDOSQL
