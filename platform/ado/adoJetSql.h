#pragma once
// SQL written in the dialect the stored documents and filters use (names in
// brackets, texts in single or double quotes, dates between "#", "*" and
// "?" as LIKE wildcards besides "%" and "_", a character between brackets
// in a LIKE pattern standing for itself, "&" joining texts, True and False)
// turned into the SQL of one engine. A LIKE pattern is rewritten with the
// engine's escape character and an ESCAPE clause, so "[%]" finds a "%". Every literal text and date leaves the SQL text and
// becomes a bound value, so nothing typed into a filter can change what the
// statement does beyond its own condition. Numbers stay in the text.
//
// Exactly one statement is accepted: a ";" followed by more text, and SQL
// comments, are refused. On PostgreSQL only the functions of filters and
// the SELECT model (text, number, date and aggregate functions) may be
// called: a server function (pg_sleep, pg_read_file, dblink, ...) typed
// into a filter is refused before it reaches the server.
#include "platform/ado/adoDialect.h"
#include "platform/runtime/rtMessage.h"

#include <QString>
#include <QVariantList>

namespace ado {

struct EngineStatement {
    QString sql;
    QVariantList values;   // in the order of the "?" placeholders
    QString firstKeyword;  // upper case: SELECT, UPDATE, ...
    // A SELECT that only reads: no INTO clause.
    bool isReadOnlySelect() const { return firstKeyword == QLatin1String("SELECT") && !selectInto; }
    bool selectInto = false;
    // Set when the translation failed on a text between "#" that is no
    // date: that text, so the caller can say so in the user's language.
    QString refusedDate;
    // Set when the translation refused a function call: its name.
    QString refusedFunction;
    // Why the text was refused, as the catalogue holds it.
    rt::Message refusal;
};

// parameters fill the "?" markers that stand outside literals, in order;
// too few is an error. false with *error for text that cannot be read.
bool translateJetSql(const QString& text, const Dialect& dialect, EngineStatement& out, QString* error,
                     const QVariantList& parameters = {});

// A date or time literal between "#" ("2026-12-16", "12/16/2026 14:05:00",
// "14:05"): as a QDate, QTime or QDateTime; invalid when unreadable.
QVariant parseJetDate(const QString& literal);

} // namespace ado
