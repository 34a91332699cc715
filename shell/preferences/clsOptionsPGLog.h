#pragma once
// Which activities of a cardholder group are logged. Block "OptionsPGLog":
// LogAdd, LogModify, LogDelete, LogPrint, LogCheckIn, LogCheckOut; all True
// on a new record and for a missing key.
#include "core/taggedtext/infPersistent.h"

#include <QString>

class clsOptionsPGLog : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsOptionsPGLog"); }
    QString getSaveTag() const override { return QStringLiteral("OptionsPGLog"); }
    QString writeObject() const override;
    // An empty buffer changes nothing and gives false.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given changes nothing.
    void assignObject(const clsOptionsPGLog* other);

    void setLogAdd(bool v) { m_logAdd = v; }
    bool getLogAdd() const { return m_logAdd; }
    void setLogModify(bool v) { m_logModify = v; }
    bool getLogModify() const { return m_logModify; }
    void setLogDelete(bool v) { m_logDelete = v; }
    bool getLogDelete() const { return m_logDelete; }
    void setLogPrint(bool v) { m_logPrint = v; }
    bool getLogPrint() const { return m_logPrint; }
    void setLogCheckIn(bool v) { m_logCheckIn = v; }
    bool getLogCheckIn() const { return m_logCheckIn; }
    void setLogCheckOut(bool v) { m_logCheckOut = v; }
    bool getLogCheckOut() const { return m_logCheckOut; }

private:
    bool m_logAdd = true;
    bool m_logModify = true;
    bool m_logDelete = true;
    bool m_logPrint = true;
    bool m_logCheckIn = true;
    bool m_logCheckOut = true;
};
