#include "platform/ado/adoCommand.h"

#include "platform/ado/adoConnection.h"
#include "platform/ado/adoSQLiteQuery.h"
#include "platform/ado/adoSchema.h"
#include "platform/ado/adoValue.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace ado {

namespace {

// Reads words of a statement or a declared type, as the engine does: case
// does not matter, blanks between them do not count. (A hand-written scan:
// these run for every statement, where a regular expression costs far more
// than the statement's own preparation the first time.)
struct Words {
    QStringView text;
    qsizetype at = 0;
    bool atEnd() const { return at >= text.size(); }
    // Skips blanks; true when there were some.
    bool blanks()
    {
        const qsizetype from = at;
        while (!atEnd() && text[at].isSpace())
            ++at;
        return at > from;
    }
    bool word(QLatin1StringView w)
    {
        if (text.size() - at < w.size() || text.mid(at, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        at += w.size();
        return true;
    }
    bool character(QChar c)
    {
        if (atEnd() || text[at] != c)
            return false;
        ++at;
        return true;
    }
    bool digits()
    {
        const qsizetype from = at;
        while (!atEnd() && text[at].isDigit())
            ++at;
        return at > from;
    }
    // No letter, digit or underscore follows (the end of a word).
    bool wordEnds() const
    {
        return atEnd() || !(text[at].isLetterOrNumber() || text[at].isMark() || text[at] == u'_');
    }
};

// Whether a result column is a fixed-length text that the engine pads with
// blanks, from the type each driver gives for it.
bool isFixedLengthText(Driver driver, const QSqlField& field, const QString& declared)
{
    switch (driver) {
    case Driver::PostgreSQL: return field.typeID() == 1042;                        // bpchar
    case Driver::ODBC: return field.typeID() == 1 || field.typeID() == -8;        // SQL_CHAR, SQL_WCHAR
    case Driver::SQLite: {
        // CHAR(n), CHARACTER(n), NCHAR(n), NATIONAL CHARACTER(n) and
        // NATIONAL NCHAR(n); not VARCHAR.
        Words w{declared};
        w.blanks();
        if (w.word(QLatin1StringView("national")) && !w.blanks())
            return false;
        if (!w.word(QLatin1StringView("character")) && !w.word(QLatin1StringView("nchar"))
            && !w.word(QLatin1StringView("char")))
            return false;
        w.blanks();
        if (!w.character(u'('))
            return false;
        w.blanks();
        if (!w.digits())
            return false;
        w.blanks();
        if (!w.character(u')'))
            return false;
        w.blanks();
        return w.atEnd();
    }
    case Driver::None: break;
    }
    return false;
}

// Whether a statement adds rows, so that asking for the new row's id makes
// sense.
bool isInsert(const QString& sql)
{
    Words w{sql};
    w.blanks();
    return (w.word(QLatin1StringView("insert")) || w.word(QLatin1StringView("replace"))) && w.wordEnds();
}

} // namespace

bool isSelect(const QString& sql)
{
    Words w{sql};
    w.blanks();
    return w.word(QLatin1StringView("select")) && w.wordEnds();
}

Command::Command(std::shared_ptr<Connection> connection, const QString& text)
    : m_connection(std::move(connection)), m_text(text)
{
}

void Command::addParameter(const QVariant& value) { m_positional.append(value); }

void Command::setParameter(const QString& name, const QVariant& value)
{
    const QString key = name.startsWith(u':') ? name : u':' + name;
    for (auto& p : m_named) {
        if (p.first == key) {
            p.second = value;
            return;
        }
    }
    m_named.append({key, value});
}

void Command::setParameters(const QVariantList& values) { m_positional = values; }

void Command::clearParameters()
{
    m_positional.clear();
    m_named.clear();
}

bool Command::execute() { return run(false, nullptr); }

bool Command::executeQuery(QueryResult& out)
{
    out = QueryResult();
    return run(true, &out);
}

bool Command::executeFlat(QList<FieldInfo>& fields, QList<QVariant>& values)
{
    values.clear();
    QueryResult head;
    const bool ok = run(true, &head, &values);
    fields = head.fields;
    return ok;
}

bool Command::probe() { return run(true, nullptr); }

bool Command::failOn(const QSqlError& error)
{
    return m_error.fail(errProvider, sqlErrorText(error, m_connection->database()),
                        sqlStateOf(error, m_connection->driver()));
}

bool Command::run(bool forRows, QueryResult* out, QList<QVariant>* flat)
{
    m_error.clear();
    m_rowsAffected = -1;
    m_lastInsertId = QVariant();
    if (!m_connection || !m_connection->isOpen())
        return m_error.fail(errNotOpen, QStringLiteral("Operation is not allowed when the object is closed."));
    // A statement run for no rows may create or change a table.
    if (!forRows)
        schemaMayHaveChanged(*m_connection);
    if (std::all_of(m_text.cbegin(), m_text.cend(), [](QChar c) { return c.isSpace(); }))
        return m_error.fail(errArguments, QStringLiteral("The command has no text."));
    if (!m_positional.isEmpty() && !m_named.isEmpty())
        return m_error.fail(errArguments, QStringLiteral("The command mixes positional and named parameters."));

    const bool withParameters = !m_positional.isEmpty() || !m_named.isEmpty();
    // A read with parameters on SQLite is kept prepared for the next run of
    // the same text (the settings store and the preference rows are read
    // by one statement each, many times a run): once all its rows are read
    // the engine resets it, and it holds no lock while kept. An SQLite
    // statement whose tables changed meanwhile is compiled again by the
    // engine itself.
    const bool keep = forRows && out && withParameters && m_connection->driver() == Driver::SQLite;
    const bool select = forRows && isSelect(m_text);
    if (select && !out && m_named.isEmpty()) {
        // A probe of a SELECT needs the engine's answer alone: asked through
        // the engine's own interface, without the driver's result. It reads
        // no column, so the schema needs no look first: the engine compiles
        // a statement again by itself where another connection changed it.
        QString why;
        if (const std::optional<bool> answered = sqliteProbe(*m_connection, m_text, m_positional, &why)) {
            if (*answered)
                return true;
            return m_error.fail(errProvider, sqlErrorText(QSqlError(QString(), why), m_connection->database()));
        }
    }
    // A SELECT runs inside the read that looked at the schema: one lock of
    // the file for both, and no change by another connection between them.
    // Other statements begin a read of their own, as they would alone (a
    // write, or a change of the journal, is refused inside another read).
    if (m_connection->driver() == Driver::SQLite)
        m_connection->readSchemaIfChanged(select);
    struct LetReadGo {
        Connection& connection;
        ~LetReadGo() { connection.letReadGo(); }
    } letReadGo{*m_connection};
    std::unique_ptr<QSqlQuery> kept = keep ? m_connection->takePrepared(m_text) : nullptr;
    const bool prepared = kept != nullptr;
    if (!kept) {
        kept = std::make_unique<QSqlQuery>(m_connection->database());
        kept->setForwardOnly(true);
    }
    QSqlQuery& query = *kept;
    if (!withParameters) {
        // A statement without parameters runs as it is: PostgreSQL cannot
        // prepare statements that change the structure (CREATE, ALTER).
        if (!query.exec(m_text))
            return failOn(query.lastError());
    } else {
        if (!prepared && !query.prepare(m_text))
            return failOn(query.lastError());
        for (const QVariant& v : m_positional)
            query.addBindValue(toBindValue(v));
        for (const auto& p : m_named)
            query.bindValue(p.first, toBindValue(p.second));
        if (!query.exec())
            return failOn(query.lastError());
    }

    if (forRows && !out) {
        // A probe: the engine's answer to the first fetch is all it needs.
        query.next();
        if (query.lastError().isValid())
            return failOn(query.lastError());
    } else if (forRows) {
        const QSqlRecord rec = query.record();
        const Driver driver = m_connection->driver();
        const QStringList declared = driver == Driver::SQLite ? sqliteDeclaredTypes(query) : QStringList();
        const QStringList names = driver == Driver::SQLite ? sqliteColumnNames(query) : QStringList();
        for (int i = 0; i < rec.count(); ++i) {
            FieldInfo f = fieldInfoOf(rec.field(i));
            if (names.size() == rec.count())
                f.name = names.at(i);
            f.fixedLength = isFixedLengthText(driver, rec.field(i), declared.value(i));
            out->fields.append(f);
        }
        const int n = rec.count();
        while (flat && query.next())
            for (int i = 0; i < n; ++i)
                flat->append(fromSqlValue(query.value(i)));
        while (!flat && query.next()) {
            QList<QVariant> row;
            row.reserve(rec.count());
            for (int i = 0; i < rec.count(); ++i)
                row.append(fromSqlValue(query.value(i)));
            out->rows.append(std::move(row));
        }
        if (query.lastError().isValid())
            return failOn(query.lastError());
        if (keep) {
            query.finish();
            m_connection->keepPrepared(m_text, std::move(kept));
        }
    } else {
        m_rowsAffected = query.numRowsAffected();
        // The PostgreSQL driver answers with lastval(), which fails until
        // the session has used a sequence and so aborts the caller's
        // transaction, or gives the value of another table's sequence.
        if (m_connection->driver() != Driver::PostgreSQL && isInsert(m_text))
            m_lastInsertId = query.lastInsertId();
    }
    return true;
}

} // namespace ado
