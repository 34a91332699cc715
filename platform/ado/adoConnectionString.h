#pragma once
// A connection string: "key=value;key=value" pairs. Keys are compared
// without case and trimmed. A value may be enclosed in double or single
// quotes (the quote doubled inside stands for itself) or in braces ("}}"
// inside stands for "}"), which lets it hold ";" and leading blanks. When a
// key appears twice the first one counts, so text appended to a string
// cannot override what came before it.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace ado {

class ConnectionString {
public:
    ConnectionString() = default;

    // Parses text; on a syntax fault returns false, leaves out empty and
    // says what is wrong in *error.
    static bool parse(const QString& text, ConnectionString& out, QString* error = nullptr);

    bool contains(const QString& key) const;
    QString value(const QString& key) const;
    // The value of the first of several alias keys present; *found tells
    // whether any was.
    QString value(std::initializer_list<const char*> aliases, bool* found = nullptr) const;
    // Replaces the value of an existing key in place, else appends the pair.
    void set(const QString& key, const QString& value);
    // Removes every pair of the key (any case).
    void remove(const QString& key);
    void remove(std::initializer_list<const char*> aliases);
    QStringList keys() const;
    // The server the string names, as its host and, when it gives one, its
    // port ("db.example:5433"); empty when it names no host.
    QString serverAddress() const;
    bool isEmpty() const { return m_pairs.isEmpty(); }

    // key=value pairs joined by ";", values quoted with '"' where needed.
    QString toString() const;
    // The same for ODBC drivers, which take braces as their quoting.
    QString toOdbcString() const;

    // A value as ODBC wants it: unchanged when plain, else in braces.
    static QString odbcQuote(const QString& value);

private:
    int indexOf(const QString& key) const;
    QList<QPair<QString, QString>> m_pairs;
};

} // namespace ado
