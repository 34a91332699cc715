/*
 * Turns two stored choices into condition fragments, each a text with question-mark placeholders
 * plus a list of values, and saves, loads and copies those choices as tagged blocks. Values are
 * bound by position, so each branch adds its values in the order in which its placeholders stand
 * in the text. An empty fragment means no restriction. Writing and reading must use the same keys.
 */
#include "visitor/logs/clsAdminLogChoiceAction.h"

#include "core/taggedtext/modBufferIO.h"
#include "visitor/logs/modLogIDList.h"
#include "visitor/store/modStoredBlock.h"

#include <QStringList>

namespace {

const QList<int32_t> kRecordActions{0, 1, 2, 3, 11};

} // namespace

LogCondition clsAdminLogChoiceAction::getCondition(const LogQueryContext& context) const
{
    QList<int32_t> actions;
    // In the ID-card program the list starts with the record actions, so it restricts the log even
    // when m_choice is 0. With m_choice 1 and m_list {5} it becomes 0, 1, 2, 3, 11, 5.
    if (context.idCardProgram)
        actions = kRecordActions;
    if (m_choice == 1)
        actions += m_list;
    LogCondition out;
    QStringList parts;
    if (!actions.isEmpty()) {
        const LogCondition any = modLogCondition::anyOf(QStringLiteral("logPerson.ActionID"), actions);
        parts.append(any.text);
        out.values += any.values;
    }
    // Any result code other than 1 or 2 adds no part, so 0 lets both results through.
    if (m_result == 1 || m_result == 2) {
        parts.append(QStringLiteral("(logPerson.ResultID=?)"));
        out.values.append(m_result);
    }
    // The outer parentheses keep the AND together when a caller joins this text with others; with
    // no parts the text stays empty.
    if (!parts.isEmpty())
        out.text = u'(' + parts.join(QStringLiteral(" AND ")) + u')';
    return out;
}

QString clsAdminLogChoiceAction::writeObject() const
{
    using namespace modBufferIO;
    QString c;
    c += writeValue(u"ActionChoice", m_choice);
    c += modLogIDList::write(u"ActionList", m_list);
    c += writeValue(u"ActionResult", m_result);
    return writeElement(getSaveTag(), c);
}

bool clsAdminLogChoiceAction::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_choice = modStoredBlock::readInt(buffer, u"ActionChoice", 0);
    m_list = modLogIDList::read(buffer, u"ActionList");
    m_result = modStoredBlock::readInt(buffer, u"ActionResult", 0);
    return true;
}

bool clsAdminLogChoiceAction::assignObject(const infPersistent& other)
{
    // An object of another type is refused before any field changes.
    const auto* o = dynamic_cast<const clsAdminLogChoiceAction*>(&other);
    if (!o)
        return false;
    m_choice = o->m_choice;
    m_list = o->m_list;
    m_result = o->m_result;
    return true;
}

LogCondition clsAdminLogChoiceFlag::getCondition(const LogQueryContext& context) const
{
    const bool equipment = m_logType == 1;
    const QString column = equipment ? QStringLiteral("logEquipment.FlagID") : QStringLiteral("logPerson.FlagID");
    switch (m_option) {
    case NotFlagged: return {QStringLiteral("(%1=?)").arg(column), {0}};
    case CheckedIn: return {QStringLiteral("(%1=?)").arg(column), {1}};
    // The option is not the stored flag value: options 1 and 2 compare with 0 and 1, and both loan
    // options compare with 2. Outside the equipment log the loan options give no restriction.
    case CompanyEquipmentOut:
        if (equipment)
            return {QStringLiteral("(%1=?)").arg(column), {2}};
        return {};
    case CompanyEquipmentOverdue:
        // The limit is midnight at the start of the context's day: with now at 10 May 14:30, an
        // item due on 10 May is not yet overdue, one due on 9 May is.
        if (equipment)
            return {QStringLiteral("((%1=?) AND (logEquipment.DueDate<?))").arg(column),
                    {2, QDateTime(context.now.date(), QTime(0, 0))}};
        return {};
    default: return {};
    }
}

QString clsAdminLogChoiceFlag::writeObject() const
{
    using namespace modBufferIO;
    return writeElement(getSaveTag(), writeValue(u"FlagOption", m_option) + writeValue(u"LogType", m_logType));
}

bool clsAdminLogChoiceFlag::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_option = modStoredBlock::readInt(buffer, u"FlagOption", 0);
    m_logType = modStoredBlock::readInt(buffer, u"LogType", 0);
    return true;
}

bool clsAdminLogChoiceFlag::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsAdminLogChoiceFlag*>(&other);
    if (!o)
        return false;
    m_option = o->m_option;
    m_logType = o->m_logType;
    return true;
}
