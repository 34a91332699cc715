/*
 * Handles the choices that pair an option with a list of numbers. The location, card source and
 * user choices share one implementation and differ in the keys, column and override flag their
 * constructors hand to the base class. The column choice stands apart: it produces a list of
 * column numbers for a report instead of a condition.
 */
#include "visitor/logs/clsAdminLogChoiceList.h"

#include "core/taggedtext/modBufferIO.h"
#include "visitor/logs/modAdminDBILog.h"
#include "visitor/logs/modLogColumnsTable.h"
#include "visitor/logs/modLogIDList.h"
#include "visitor/store/modStoredBlock.h"

LogCondition clsAdminLogChoiceIDs::getCondition(int32_t currentID) const
{
    // The current ID comes from the caller and is bound at query time, so a stored definition
    // follows whoever or wherever runs it.
    if (m_option == Current)
        return {QStringLiteral("(%1=?)").arg(comparedColumn()), {currentID}};
    if (m_option == Selected)
        return modLogCondition::anyOf(comparedColumn(), m_list);
    return {};
}

QString clsAdminLogChoiceIDs::writeObject() const
{
    using namespace modBufferIO;
    QString c;
    c += writeValue(QString::fromLatin1(m_optionKey), m_option);
    c += modLogIDList::write(QString::fromLatin1(m_listKey), m_list);
    if (m_hasOverride)
        c += writeBoolean(u"AllowOverride", m_allowOverride);
    return writeElement(getSaveTag(), c);
}

bool clsAdminLogChoiceIDs::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_option = modStoredBlock::readInt(buffer, QString::fromLatin1(m_optionKey), All);
    m_list = modLogIDList::read(buffer, QString::fromLatin1(m_listKey));
    // A choice without the flag ends up with false here, even if its block holds an AllowOverride
    // key.
    m_allowOverride = m_hasOverride && modBufferIO::readBoolean(buffer, u"AllowOverride", false);
    return true;
}

bool clsAdminLogChoiceIDs::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsAdminLogChoiceIDs*>(&other);
    // The cast alone would let a location choice be copied into a user choice, since both derive
    // from this class; comparing class names stops IDs of one kind landing under another. The keys
    // and column belong to the class and are not copied.
    if (!o || o->className() != className())
        return false;
    m_option = o->m_option;
    m_list = o->m_list;
    m_allowOverride = o->m_allowOverride;
    return true;
}

bool clsAdminLogChoiceLocation::isLocalLog(int32_t locationID) const
{
    if (getOption() == Current)
        return true;
    return getList().size() == 1 && getList().first() == locationID;
}

QList<int32_t> clsAdminLogChoiceColumn::reportColumns(int32_t logType, const QStringList& reportFieldNames)
{
    // This changes the choice itself, so a later writeObject stores the columns found here and not
    // the earlier list.
    if (m_option == AllColumns)
        m_list = modAdminDBILog::getAllColumnsUsedList(logType, reportFieldNames);
    QList<int32_t> out;
    // Columns without a name and repeats are dropped, the first occurrence keeping its place: {4,
    // 9, 4} with 9 unnamed leaves just 4.
    for (int32_t c : m_list)
        if (!modAdminDBILog::getLogColumnName(c).isEmpty() && !out.contains(c))
            out.append(c);
    // The two required columns are checked separately, so one the list already holds keeps its
    // position and the other goes to the end.
    if (!out.contains(modLogColumnsTable::kCardSourceColumn))
        out.append(modLogColumnsTable::kCardSourceColumn);
    if (!out.contains(modLogColumnsTable::kCardHolderColumn))
        out.append(modLogColumnsTable::kCardHolderColumn);
    return out;
}

QString clsAdminLogChoiceColumn::writeObject() const
{
    using namespace modBufferIO;
    return writeElement(getSaveTag(), writeValue(u"ColumnOption", m_option) + modLogIDList::write(u"ColumnList", m_list));
}

bool clsAdminLogChoiceColumn::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_option = modStoredBlock::readInt(buffer, u"ColumnOption", AllColumns);
    m_list = modLogIDList::read(buffer, u"ColumnList");
    return true;
}

bool clsAdminLogChoiceColumn::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsAdminLogChoiceColumn*>(&other);
    if (!o)
        return false;
    m_option = o->m_option;
    m_list = o->m_list;
    return true;
}
