#pragma once
// Tests a print condition against the current record in-process: the
// condition is never handed to a database. A condition is either a list of
// criteria (column, compare method, value, parentheses, AND/OR) or a
// condition text in the filter syntax of the record views:
//   [Column] = 5 AND ([Name] LIKE 'Sm%' OR [Visit] > #01/31/2024#)
// with the operators = <> < <= > >= LIKE, NOT LIKE, IN (...), IS [NOT]
// NULL and NOT. Text compares without regard to case; a comparison with a
// Null field is false. A condition that cannot be read or that names a
// column the record lacks gives no answer (std::nullopt).
#include "document/clsCurrentRecord.h"

#include <QString>
#include <QVector>
#include <cstdint>
#include <optional>

namespace modConditionMatch {

// One criterion as the filter stores it. Compare methods: 0 <, 1 <=, 2 =,
// 3 <>, 4 >, 5 >= (plain values); 6 like, 7 not like, 8 in (plain); 12
// starts with, 13 contains, 14 ends with, 15 matches, 19 to 22 their
// negations (text); 16 before, 17 on, 18 after, 23 not before, 24 not on,
// 25 not after (dates); 26 is, 27 is not (Null). Value type 0 is a typed
// value, 1 another column's name. Logical operation 2 AND, 3 OR.
struct Criterion {
    QString begParenthesis = QStringLiteral("(");
    QString columnName;
    int32_t compareMethod = -1;
    int32_t valueType = 0;
    QString value;
    QString endParenthesis = QStringLiteral(")");
    int32_t logicalOperation = 0;
};

// An empty list matches.
std::optional<bool> matchCriteria(const QVector<Criterion>& criteria, const clsCurrentRecord& record);
// An empty or blank text matches.
std::optional<bool> matchText(const QString& condition, const clsCurrentRecord& record);

} // namespace modConditionMatch
