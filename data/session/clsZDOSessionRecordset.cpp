#include "data/session/clsZDOSessionRecordset.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/ado/adoConnection.h"

clsZDOSessionRecordset::clsZDOSessionRecordset() = default;

clsZDOSessionRecordset::~clsZDOSessionRecordset()
{
    setActiveCommand(nullptr);
}

void clsZDOSessionRecordset::setActiveCommand(clsZDOCommand* command)
{
    if (m_command)
        m_command->removeListener(this);
    m_command = command;
    if (m_command)
        m_command->addListener(this);
}

QString clsZDOSessionRecordset::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(),
                                     m_options.writeObject() + m_selection->writeObject() + m_quantity.writeObject());
}

bool clsZDOSessionRecordset::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_options.readObject(modBufferIO::readElement(buffer, m_options.getSaveTag()).toString());
    const QString selection = modBufferIO::readElement(buffer, m_selection->getSaveTag()).toString();
    if (!selection.isEmpty())
        m_selection->readObject(selection);
    const QString quantity = modBufferIO::readElement(buffer, m_quantity.getSaveTag()).toString();
    if (!quantity.isEmpty())
        m_quantity.readObject(quantity);
    return true;
}

bool clsZDOSessionRecordset::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDOSessionRecordset*>(&other);
    if (!o)
        return false;
    m_autoUpdate = o->m_autoUpdate;
    m_options.assignObject(&o->m_options);
    m_selection->assignObject(*o->m_selection);
    m_quantity.assignObject(o->m_quantity);
    return true;
}

void clsZDOSessionRecordset::setRecordsetOptions(const clsZDORecordsetOptions* options)
{
    const clsZDORecordsetOptions fresh;
    m_options.assignObject(options ? options : &fresh);
}

void clsZDOSessionRecordset::setSelectionList(const clsSelectionList* list)
{
    if (list)
        m_selection->assignObject(*list);
    else
        m_selection->clear();
}

bool clsZDOSessionRecordset::fail(const QString& message)
{
    m_error = message;
    if (m_sink)
        m_sink->recordsetError(message);
    return false;
}

QString clsZDOSessionRecordset::readErrorMessage()
{
    const QString m = m_error;
    m_error.clear();
    return m;
}

bool clsZDOSessionRecordset::synchronize()
{
    if (!m_command)
        return fail(QStringLiteral("The recordset has no command."));
    if (m_rows.isOpen() && m_openedOn && m_openedOn->isSimilarAs(m_command))
        return true;
    ado::EngineStatement st;
    if (!m_command->getEngineStatement(st))
        return fail(m_command->peekErrorMessage());
    if (!m_rows.open(m_command->getActiveConnection()->getAdoConnection(), st.sql, st.values))
        return fail(m_rows.lastError());
    if (!m_openedOn)
        m_openedOn = std::make_unique<clsZDOCommand>();
    m_openedOn->assignObject(m_command);
    m_selection->synchronize(1, m_rows.recordCount());
    if (m_sink)
        m_sink->recordsetModified();
    return true;
}

bool clsZDOSessionRecordset::closeRecordset()
{
    m_rows.close();
    m_openedOn.reset();
    return true;
}

QVariant clsZDOSessionRecordset::getFieldValue(const QString& column) const
{
    if (!isPointingToValidRecord() || m_rows.fieldIndex(column) < 0)
        return QVariant();
    return m_rows.value(column);
}

ZDOXColumnListPtr clsZDOSessionRecordset::getZDOXColumnList()
{
    auto out = std::make_shared<clsZDOXColumnList>();
    for (int i = 0; i < m_rows.fieldCount(); ++i) {
        clsZDOXColumn c;
        c.setFromADOField(m_rows.field(i));
        out->addColumn(&c);
    }
    return out;
}

bool clsZDOSessionRecordset::readColumnValues(const QString& column, QList<QVariant>& values)
{
    values.clear();
    const int index = m_rows.fieldIndex(column);
    if (!m_rows.isOpen() || index < 0)
        return false;
    for (int32_t i = 1; i <= m_selection->getNumberOfItems(); ++i)
        if (m_rows.setAbsolutePosition(m_selection->getItem(i)))
            values << m_rows.value(index);
    return true;
}

void clsZDOSessionRecordset::commandModified()
{
    if (m_autoUpdate)
        synchronize();
}
