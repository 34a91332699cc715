#pragma once
// Error numbers of the data-access layer and the error state each of its
// objects keeps. The numbers are the ones the original data-access library
// published, so callers that test for them keep working.
#include "platform/runtime/rtMessage.h"

#include <QString>
#include <cstdint>

namespace ado {

enum ErrorNumber : int32_t {
    errProvider = -2147467259,       // the database or its driver refused the call
    errRowChanged = -2147217864,     // optimistic update found the row changed or gone
    errArguments = 3001,             // arguments of the wrong type or out of range
    errNoCurrentRecord = 3021,       // BOF or EOF is true, or no record is current
    errNotUpdatable = 3251,          // the recordset or field cannot be changed
    errItemNotFound = 3265,          // no field of that name or index
    errNotOpen = 3704,               // the object is closed
    errProviderNotFound = 3706,      // no driver for the connection string
    errConnectionString = 3709,      // the connection string cannot be used
};

// Last error of one object. fail() stores it, sets the runtime's current
// error and returns false so callers can write `return m_error.fail(...)`.
class ErrorState {
public:
    // A failure that repeats the message of the last one raised on this
    // thread (a recordset passing on its command's) keeps its SQLSTATE.
    bool fail(int32_t number, const QString& message);
    // state: the SQLSTATE the server gave with the failure ("42P01"), where
    // the driver gives one.
    bool fail(int32_t number, const QString& message, const QString& state);
    // A message as the catalogue holds it: its template and arguments go
    // with the runtime's current error, message() is it filled in English.
    bool fail(int32_t number, const rt::Message& message);
    void clear();
    int32_t number() const { return m_number; }
    const QString& message() const { return m_message; }
    const QString& state() const { return m_state; }

private:
    int32_t m_number = 0;
    QString m_message;
    QString m_state;
};

// The SQLSTATE of the last failure raised on this thread, when its message
// is this one; else empty. An object that keeps only the text of a failure
// it passed on tells its kind by it.
QString stateOfFailure(const QString& message);

} // namespace ado
