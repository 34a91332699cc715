/*
 * Keeps an ADO connection, its in-memory flag and the schema's catalog in step: both open() and
 * setAddress() close first, so nothing from the previous source remains.
 */
#include "data/sources/clsZDOSourceConnection.h"

#include "data/sources/modZDOSourceOpen.h"
#include "platform/ado/adoConnection.h"

clsZDOSourceConnection::clsZDOSourceConnection() : m_schema(std::make_unique<clsZDOSchema>())
{
    m_schema->setEventSink(this);
}

clsZDOSourceConnection::~clsZDOSourceConnection()
{
    // The sink is removed first, because close() resets the catalog and the schema must not call
    // back into an object being destroyed.
    m_schema->setEventSink(nullptr);
    close();
}

void clsZDOSourceConnection::setAddress(const clsZDOAddress& address)
{
    close();
    m_address->assignObject(address);
}

bool clsZDOSourceConnection::open(const QString& password)
{
    close();
    m_error.clear();
    modZDOSourceOpen::OpenedSource s = modZDOSourceOpen::open(*m_address, password, &m_error);
    if (!s.connection)
        return false;
    m_connection = s.connection;
    m_inMemory = s.inMemory;
    // Comes after m_connection is set, since the schema reaches the connection through this
    // object.
    m_schema->synchronize();
    return true;
}

void clsZDOSourceConnection::close()
{
    if (m_connection)
        m_connection->close();
    m_connection.reset();
    m_inMemory = false;
    if (m_schema)
        m_schema->resetCatalog();
}

bool clsZDOSourceConnection::isConnectionOpen() const { return m_connection && m_connection->isOpen(); }
