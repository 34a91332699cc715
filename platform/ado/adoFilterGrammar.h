#pragma once
// What a filter's condition and a sort's ORDER BY list may hold, whoever
// wrote them (the filter editor, a user typing SQL, a stored document):
// column names (bare, in brackets or in the engine's quotes, qualified by
// a table with "."), texts, "#" dates, numbers, "?" markers, True, False
// and Null; the operators = <> != < <= > >= + - * / % ^ & ||, Mod, And,
// Or, Not, Like (with Escape), In with a list, Between, Is; Case ... End;
// Cast to a plain type; and calls of the text, number and date functions
// below. Nothing else: no subquery (SELECT, EXISTS), no other function,
// no comment, no second statement. A sort is a list, split by ",", of such
// expressions, each with Asc or Desc and Nulls First or Last.
//
// Nor may a piece build a text longer than 100,000 characters for a
// record (a column's value counted as 4,000): Replace, concatenation and
// Lpad or Rpad nested so that they would are refused, as the engine would
// build that text for every record it looks at.
//
// The SQL around a filter or a sort is the program's own; this is checked
// on the piece a filter or a sort adds, before it is put in its statement.
#include "platform/ado/adoDialect.h"

#include <QString>
#include <QStringView>

namespace ado {

enum class ConditionPart { Filter, Sort };

// The longest text, in characters, a filter or a sort may build for a
// record; a column's value counts as kUnknownTextLength.
constexpr qint64 kMaxBuiltTextLength = 100000;
constexpr qint64 kUnknownTextLength = 4000;

struct GrammarCheck {
    bool ok = true;
    // The first word or sign the grammar does not name, as written.
    QString refused;
    // refused is the name of a function called (a name before "(").
    bool call = false;
    // refused names the function or the sign that would build a text longer
    // than any filter or sort may (Replace, a concatenation, Lpad or Rpad
    // nested): its engine would build it for every record.
    bool builtTooLong = false;
};

// The text in the stored dialect; its names quoted as the dialect's engine
// quotes them (as the translation reads them).
GrammarCheck checkCondition(const QString& text, const Dialect& dialect, ConditionPart part);

// A function a filter, a sort or the SELECT model may call: text, number
// and date functions (the name in any case).
bool isFilterFunction(QStringView name);

} // namespace ado
