#pragma once
// One condition of a log report: SQL text with "?" placeholders and the
// values bound to them, in order. Choices hand these up; the report query
// joins them with AND. No value is ever written into the text.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <cstdint>

struct LogCondition {
    QString text;
    QVariantList values;

    bool isEmpty() const { return text.trimmed().isEmpty(); }
};

// What the conditions are built for: the desk's current location and
// cardholder group, the logged-in user, the moment of the report, and the
// company's report-field names (positions 1 to 8, empty when unused).
struct LogQueryContext {
    int32_t locationID = -1;
    int32_t cardSourceID = -1;
    int32_t userID = 0;
    QDateTime now = QDateTime::currentDateTime();
    // The ID-card program writes and shows only the record actions.
    bool idCardProgram = false;
    QStringList reportFieldNames;
};

namespace modLogCondition {

// "(column=?) OR (column=?) ..." inside one pair of parentheses; empty for
// no IDs.
LogCondition anyOf(const QString& column, const QList<int32_t>& ids);

} // namespace modLogCondition
