#pragma once
// What every part of the visitor store does on the company database: the
// holder's session (nothing cached), statements with bound values, one
// transaction around a change of several rows, and the ID of a new row
// (RETURNING on PostgreSQL, the connection's last insert id on SQLite). A
// failure keeps its text for the caller (lastError) and never counts as
// success. A change made for the user is refused, the file left as it was,
// unless the signed-in user holds the right it needs (mayWrite): a command
// that forgot its own check changes nothing.
#include "shell/databases/clsAdminDB.h"
#include "shell/databases/clsAdminDBPart.h"
#include "platform/ado/adoDialect.h"
#include "visitor/company/modCompanyRights.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <optional>

class QSqlQuery;
namespace ado {
class Connection;
}

class clsCompanyStore : public clsAdminDBPart {
public:
    using Rows = QList<QList<QVariant>>;

    explicit clsCompanyStore(Kind kind) : clsAdminDBPart(kind) {}

    // The holder's session exists and is open.
    bool isConnected() const;
    DBSessionPtr session() const;
    // The engine of the open session (None when not connected).
    ado::Driver driver() const;

    // The text of the failure of the store's last statement, or of its last
    // transaction; empty once one succeeds (also a read), so an error shown
    // after a read that found nothing is never one met before.
    QString lastError() const { return m_lastError; }
    // The last failure was the server's commit that stopped answering: the
    // change may have been kept.
    bool lastFailureMayHaveBeenStored() const { return m_commitUnsure; }
    // The last failure was a company file busy with another connection's
    // write past the busy time-out (other desks writing): nothing was
    // written, and trying again will do.
    bool lastFailureWasBusy() const { return m_busy; }

    // Runs work in one transaction (a write transaction on SQLite, which
    // holds the write lock from its start): committed when work returns
    // true, rolled back otherwise. Nested calls join the outer transaction.
    bool inTransaction(const std::function<bool()>& work) const;

    // Whose rights the store's changes need. SignedInUser (every store the
    // programs make): the user signed in to the open company, asked at each
    // change; with nobody signed in nothing changes. Unchecked is only for a
    // store a tool or test opens on a session of its own, where nobody
    // signs in.
    enum class WriteCheck { SignedInUser, Unchecked };
    void setWriteCheck(WriteCheck check) { m_writeCheck = check; }

protected:
    // The signed-in user holds one of the rights, or the store is Unchecked.
    bool holdsRight(const QList<modCompanyRights::Right>& anyOf) const;
    // holdsRight, else false with the refusal the commands show, in the
    // user's language (that the server does not answer, when it does not):
    // OfTheRight names the company setup or the user accounts when that is
    // the one right asked; NotPermitted is the plain "not permitted".
    enum class Refusal { OfTheRight, NotPermitted };
    bool mayWrite(const QList<modCompanyRights::Right>& anyOf, Refusal refusal = Refusal::OfTheRight) const;

    // A statement that returns rows; false (with lastError) on failure.
    bool query(const QString& sql, const QVariantList& values, Rows& rows) const;
    // A statement that returns rows, each handed to row as it is read (no
    // copy of the whole result); false (with lastError) on failure.
    bool forEachRow(const QString& sql, const QVariantList& values,
                    const std::function<void(const QSqlQuery&)>& row) const;
    // A statement without rows; *rowsAffected when asked.
    bool exec(const QString& sql, const QVariantList& values, int* rowsAffected = nullptr) const;
    // INSERT of one row into table; newID is the row's ID. A row whose ID
    // cannot be read back is a failure (and the insert is undone when the
    // caller runs it inside inTransaction).
    bool insert(const QString& table, const QStringList& columns, const QVariantList& values,
                int32_t& newID) const;

    // The ID of the row of table whose column holds name as written, else
    // of the first (lowest ID) that holds it without regard to case; 0 when
    // there is none, nullopt when the table cannot be read. The letters are compared here, folded by Qt: SQLite's
    // lower() folds only A to Z, so there "Élodie" and "ÉLODIE" would be two
    // names (and its unique indexes on lower(Name) would let both in).
    std::optional<int32_t> findByName(const QString& table, const QString& column, const QString& name) const;
    // Whether a row of table other than ownID (0 for a row still to be
    // added) holds name in column, compared as findByName compares; nullopt
    // when the table cannot be read.
    std::optional<bool> nameIsTaken(const QString& table, const QString& column, const QString& name,
                                    int32_t ownID = 0) const;

    // Records a failure; always returns false.
    bool fail(const QString& text) const;
    // Records the engine's failure: one the user can act on (the file is
    // locked, read-only, or could not be written) is told in the user's
    // language naming the database; others keep the engine's words.
    bool failEngine(const QString& engineText) const;
    void clearError() const;
    // The holder's session is not open: records why.
    bool failNotConnected() const;
    // The engine's refusal was a unique index (a name that exists already,
    // a second open check-in).
    bool lastFailureWasDuplicate() const { return m_duplicate; }

private:
    // A statement ran: outside a transaction the store's last failure is
    // behind it.
    void succeeded(const ado::Connection& connection) const;
    bool run(const QString& sql, const QVariantList& values, const std::function<void(const QSqlQuery&)>* row,
             int* rowsAffected) const;
    // The statement's failure is one to try once more at once.
    bool mayTryAgain(const QString& engineText) const;
    // One try of inTransaction's; *again: it failed in a way worth one more.
    bool runTransaction(const std::function<bool()>& work, bool* again) const;

    mutable QString m_lastError;
    mutable bool m_duplicate = false;
    mutable bool m_busy = false;
    // The last failure was a read or write of the file the system failed.
    mutable bool m_ioFailed = false;
    mutable bool m_commitUnsure = false;
    WriteCheck m_writeCheck = WriteCheck::SignedInUser;
};
