#pragma once
// The three option records of a data session travelling together while
// they are edited: the session fills a holder with copies, the database
// options dialog edits it, and the session takes its records back.
#include "data/session/clsZDOOptionRecords.h"

#include <memory>

class clsZDOOptions {
public:
    // Copy the given record in; no record resets to the defaults and hands
    // the new default record back.
    void setCommandOptions(std::shared_ptr<clsZDOCommandOptions>& v);
    void setConnectionOptions(std::shared_ptr<clsZDOConnectionOptions>& v);
    void setRecordsetOptions(std::shared_ptr<clsZDORecordsetOptions>& v);
    // The held records themselves.
    clsZDOCommandOptions* getCommandOptions() const { return m_command.get(); }
    clsZDOConnectionOptions* getConnectionOptions() const { return m_connection.get(); }
    clsZDORecordsetOptions* getRecordsetOptions() const { return m_recordset.get(); }
    void assignObject(const clsZDOOptions* other);

private:
    std::shared_ptr<clsZDOCommandOptions> m_command = std::make_shared<clsZDOCommandOptions>();
    std::shared_ptr<clsZDOConnectionOptions> m_connection = std::make_shared<clsZDOConnectionOptions>();
    std::shared_ptr<clsZDORecordsetOptions> m_recordset = std::make_shared<clsZDORecordsetOptions>();
};
