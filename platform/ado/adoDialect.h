#pragma once
// What differs between the databases we reach in the SQL we write: how
// identifiers are quoted and how a new row's key is read back. Values never
// go into SQL text here: statements carry "?" placeholders and the values
// are bound.
#include <QString>
#include <QStringList>

namespace ado {

enum class Driver { None, SQLite, ODBC, PostgreSQL };

class Dialect {
public:
    Dialect() = default;
    explicit Dialect(Driver driver);

    Driver driver() const { return m_driver; }

    // The identifier in quotes, the closing quote doubled inside it, so any
    // name (blanks, quotes, keywords) stays one identifier.
    QString quote(const QString& identifier) const;
    // Each part quoted and joined by "." (schema.table, table.column).
    QString quoteQualified(const QStringList& parts) const;

    // The quote characters: double quotes for SQLite and PostgreSQL; for an
    // ODBC source whatever its driver uses, changeable here.
    void setQuotes(const QString& open, const QString& close);
    QString openQuote() const { return m_open; }
    QString closeQuote() const { return m_close; }

    // "col = ?" for a value (the caller binds it), "col IS NULL" for a
    // null, since "= NULL" never matches.
    QString equalsCondition(const QString& column, bool valueIsNull) const;
    // The character a LIKE pattern escapes its wildcards with, named in
    // the ESCAPE clause: a backslash where the engine's texts take it as it
    // stands; "!" through ODBC, whose engine may read a backslash inside a
    // text as an escape of its own.
    QChar likeEscape() const { return m_driver == Driver::ODBC ? QChar(u'!') : QChar(u'\\'); }
    // The longest identifier the engine keeps whole, in UTF-8 bytes; 0 when
    // it has no limit of its own. PostgreSQL cuts a longer one with no more
    // than a notice, so a table made under a long name would get another.
    int maxIdentifierBytes() const { return m_driver == Driver::PostgreSQL ? 63 : 0; }
    // Whether INSERT ... RETURNING reads a new row's columns back.
    bool supportsReturning() const { return m_driver == Driver::PostgreSQL; }

private:
    Driver m_driver = Driver::None;
    QString m_open = QStringLiteral("\"");
    QString m_close = QStringLiteral("\"");
};

} // namespace ado
