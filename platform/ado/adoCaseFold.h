#pragma once
// Comparing texts without regard to case, for every letter (not only A to
// Z) and the same way on every engine: texts are folded as
// QString::toCaseFolded folds them, one character for one (so "_" in a
// LIKE pattern still stands for one character, and accents stay: "é" and
// "É" are one letter, "e" and "é" two).
//
// SQLite's lower() folds only A to Z, and PostgreSQL's follows the
// server's locale (a database made with locale C folds only A to Z, a
// Turkish one folds "I" to a dotless i). So on SQLite the column is folded
// by the function casefold(), which Connection registers on every SQLite
// connection it opens; on PostgreSQL it goes through translate() with the
// letters that fold to the pattern's letters and their folds, bound as
// values, which no locale changes.
#include "platform/ado/adoDialect.h"

#include <QString>
#include <QVariantList>

class QSqlDatabase;

namespace ado {

// The text folded as the comparison folds it.
QString foldCase(const QString& text);

// SQL for the expression folded so that it can be compared with the
// folded text `pattern` (a LIKE pattern or a plain text, already passed
// through foldCase): the values the SQL binds are appended to values, in
// the order of its placeholders, which come before any the caller writes
// after it. Through ODBC, whose engine is not known, lower().
QString caseFoldedExpression(const Dialect& dialect, const QString& expression, const QString& pattern,
                             QVariantList& values);

// Registers casefold(text) on an open SQLite database; false when it is
// not one or the engine refused.
bool sqliteRegisterCaseFold(const QSqlDatabase& db);

} // namespace ado
