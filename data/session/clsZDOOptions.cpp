/*
 * Copies option records by value into the three records the holder owns, so a pointer from a
 * getter stays valid through the setters and assignObject, and later edits to the caller's record
 * do not reach the held one.
 */
#include "data/session/clsZDOOptions.h"

namespace {

template <class T>
void copyIn(T& held, std::shared_ptr<T>& given)
{
    if (!given)
        given = std::make_shared<T>();
    held.assignObject(given.get());
}

} // namespace

void clsZDOOptions::setCommandOptions(std::shared_ptr<clsZDOCommandOptions>& v) { copyIn(*m_command, v); }
void clsZDOOptions::setConnectionOptions(std::shared_ptr<clsZDOConnectionOptions>& v) { copyIn(*m_connection, v); }
void clsZDOOptions::setRecordsetOptions(std::shared_ptr<clsZDORecordsetOptions>& v) { copyIn(*m_recordset, v); }

void clsZDOOptions::assignObject(const clsZDOOptions* other)
{
    if (!other || other == this)
        return;
    m_command->assignObject(other->m_command.get());
    m_connection->assignObject(other->m_connection.get());
    m_recordset->assignObject(other->m_recordset.get());
}
