#pragma once
// The events of a data connection to the parts that follow it (the
// command, the session). Every handler has an empty default.
#include <QString>

class infZDOConnectionEvents {
public:
    virtual ~infZDOConnectionEvents() = default;
    virtual void connectionModified() {}
    virtual void connectionOptionsChanged() {}
    virtual void connectionError(const QString& message) { (void)message; }
    virtual void connectionOpened() {}
    // About to close: release what is bound to the connection.
    virtual void connectionFree() {}
    virtual void connectionClosed() {}
    virtual void connectionTableRenamed(const QString& oldName, const QString& newName) { (void)oldName, (void)newName; }
    virtual void connectionColumnRenamed(const QString& table, const QString& oldName, const QString& newName)
    {
        (void)table, (void)oldName, (void)newName;
    }
};
