/*
 * Turns the rules that fire for an action into one parameterised UPDATE and runs it for each key.
 * The statement is built once per call, so all records of a call get the same bound values and the
 * same time.
 */
#include "data/attributes/modZDOAutoUpdateField.h"

#include <QSet>

namespace modZDOAutoUpdateField {

Statement buildUpdate(const clsKeyedTable& table, const std::vector<ColumnRule>& rules, int32_t action,
                      const PrintPosition* print, const QDateTime& now)
{
    Statement out;
    QStringList sets;
    QSet<QString> done;
    for (const ColumnRule& r : rules) {
        const clsZDOAutoFieldUpdate& rule = r.rule;
        if (rule.getFormula() == clsZDOAutoFieldUpdate::None || rule.getUpdateOnAction() != action)
            continue;
        if (action == clsZDOAutoFieldUpdate::Printed &&
            (!print || !rule.isPrintUpdateDue(print->record, print->label, print->copy, print->copiesOfRecord)))
            continue;
        if (!table.columns().contains(r.column) || done.contains(r.column.toLower()))
            continue;
        const QString column = table.quoted(r.column);
        if (rule.getFormula() == clsZDOAutoFieldUpdate::AddNumber) {
            // A value that is no number gives no increment, and the rule is skipped.
            const auto add = rule.increment();
            if (!add)
                continue;
            // A NULL stays NULL, as the sum with an empty value does.
            sets << QStringLiteral("%1 = %1 + ?").arg(column);
            out.binds << *add;
        } else if (rule.getFormula() == clsZDOAutoFieldUpdate::AppendText) {
            // Joining text to NULL gives NULL in SQL, so an empty column is first turned into ''.
            sets << QStringLiteral("%1 = COALESCE(CAST(%1 AS TEXT), '') || ?").arg(column);
            out.binds << rule.getValue();
        } else {
            const QVariant value = rule.getUpdatedValue(QVariant(), now);
            // An invalid value means write nothing, whereas a valid null passes and clears the
            // column.
            if (!value.isValid())
                continue;
            sets << QStringLiteral("%1 = ?").arg(column);
            out.binds << value;
        }
        // Marked only once a rule has added its part, so a skipped rule leaves the column to a
        // later one. Each part adds one placeholder and one bind together, which keeps their order
        // the same.
        done.insert(r.column.toLower());
    }
    if (!sets.isEmpty())
        out.sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                      .arg(table.quoted(table.tableName()), sets.join(QStringLiteral(", ")), table.quoted(table.keyColumn()));
    return out;
}

bool updateAutoUpdateFields(clsKeyedTable& table, const QList<QVariant>& keys, const std::vector<ColumnRule>& rules,
                            int32_t action, const PrintPosition* print, const QDateTime& now)
{
    if (!table.isOpen())
        return false;
    const Statement s = buildUpdate(table, rules, action, print, now);
    // No rule or no key counts as success, but the table must be open even then.
    if (s.sql.isEmpty() || keys.isEmpty())
        return true;
    return table.runForKeys(s.sql, s.binds, keys) >= 0;
}

} // namespace modZDOAutoUpdateField
