#pragma once
// The preference interface of the company database: the rows of table
// prdBlock (one for the company, one per location, one per user) and the
// three records carried between memory and their rows. It keeps nothing
// between calls: every operation runs its own statements on its holder's
// session, so what one workstation stores is what the next read anywhere
// finds (between beginAddingTogether and endAddingTogether it keeps one
// write transaction open for the rows it adds). Without a session every
// operation gives nullptr or false, silently.
//
// Failed statements show the database's text once; unexpected errors are
// reported under "clsAdminDBIPrd.<operation>".
//
// A write of the company's row is refused, the row left as it was, unless
// the logged-in user holds a right that each part of the record it changes
// needs (infAccessRights): the e-mail settings, the log's clean-up limits,
// the watch list's settings and the rest of the company's setup are not
// changed by a command that forgot its own check. The refusal is
// writeError (shown by the writes that show their failures). A row added
// where none was, holding a new record, needs no right.
//
// A location's row is kept the same way for what Local Settings sets there
// (the front desk's options and the weekend days), which needs the right to
// configure local settings; the cardholder group a desk last showed, the
// last login, the language and the other values every desk keeps as it
// goes are written for anybody. A user's own row needs no right.
#include "core/taggedtext/infPersistent.h"
#include "shell/databases/clsAdminDBPart.h"
#include "shell/preferences/clsAdminPrdBlock.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/databases/clsDBSession.h"

#include <cstdint>
#include <memory>

class clsAdminDBIPrd : public clsAdminDBPart {
public:
    // The three kinds of row: the company's (0, 0), a location's (n, 0),
    // a user's (0, n).
    enum class Row { Global, Local, User };
    enum class WriteResult { Written, Changed, Failed };

    clsAdminDBIPrd() : clsAdminDBPart(Preferences) {}

    // Whether writes of the company's row ask the logged-in user's rights
    // (the default). Off only for a store a tool or test opens on a session
    // of its own, where nobody signs in.
    void setRightsChecked(bool checked) { m_rightsChecked = checked; }
    QString className() const override { return QStringLiteral("clsAdminDBIPrd"); }

    // The holder has a session whose connection is open (or opens on one try).
    bool isConnected() const;

    // Records: read from their row (a missing row is added first, holding a
    // new record); nullptr when the row cannot be reached or its block is
    // damaged. An empty block reads as a new record.
    AdminPrdGlobalPtr getPrdGlobal();
    AdminPrdLocalPtr getPrdLocalForLocationID(int32_t locationID);
    // The location's record without adding a missing row: nullptr when the
    // location has none (or it cannot be read).
    AdminPrdLocalPtr findPrdLocalForLocationID(int32_t locationID);
    AdminPrdUserPtr getPrdUserForUserID(int32_t userID);
    // Write the whole record into its row (added first when missing).
    bool updatePrdGlobal(const clsAdminPrdGlobal* record);
    bool updatePrdLocalForLocationID(int32_t locationID, const clsAdminPrdLocal* record);
    bool updatePrdUserForUserID(int32_t userID, const clsAdminPrdUser* record);

    // The same by kind of row; the id is ignored for the company's row and
    // must be 1 or more for the others.
    static PersistentPtr newRecord(Row row);
    // What reading a row found besides the record: a Blob that holds no
    // record of its kind (damaged; the record then has initial values, or
    // is nullptr for a damaged container), or a data-source password left
    // by an older release, which the next save drops.
    // Quiet, a damaged container is not told here: the caller names the
    // preferences it held.
    struct ReadInfo {
        bool damaged = false;
        bool holdsPassword = false;
        bool quiet = false;
    };
    PersistentPtr getPrdRecord(Row row, int32_t id, AdminPrdBlockPtr* block = nullptr, ReadInfo* info = nullptr);
    // The record a block of that kind of row holds, as getPrdRecord reads it.
    PersistentPtr getPrdRecordOfBlock(Row row, const clsAdminPrdBlock& block, ReadInfo* info = nullptr);
    // True when a record's text holds a non-empty "UserPassword" item.
    static bool holdsPassword(const QString& text);

    // A read-merge-write of a row runs between these: beginWrite takes the
    // company file's write lock (waiting up to the busy time-out), so saves
    // from several workstations wait their turn instead of racing. False,
    // with the reason in writeError, when the lock could not be had;
    // endWrite commits (or, with commit false, rolls back) and is false
    // when nothing was committed.
    bool beginWrite();
    bool endWrite(bool commit);
    QString writeError() const { return m_writeError; }
    // The rows the reads between these add (a first start adds the
    // company's and the user's) go into the company file as one write
    // transaction, begun at the first row missing: one wait for the disk
    // instead of one per row. Reads that add nothing take no write lock.
    // endAddingTogether commits; false when a commit failed (its text is
    // shown).
    void beginAddingTogether();
    bool endAddingTogether();
    bool updatePrdRecord(Row row, int32_t id, const infPersistent* record);

    // Blocks. The first three add a missing row (with a new record) and give
    // nullptr for an id below 1; when a pair has several rows the oldest
    // counts.
    AdminPrdBlockPtr getPrdBlockForUserID(int32_t userID);
    AdminPrdBlockPtr getPrdBlockForLocationID(int32_t locationID);
    AdminPrdBlockPtr getPrdBlockForGlobal();
    AdminPrdBlockPtr getPrdBlockFor(Row row, int32_t id);
    // Never add a row. The pair accepts ids of 0 or more, the key 1 or more.
    AdminPrdBlockPtr getPrdBlockForLocationAndUser(int32_t locationID, int32_t userID);
    AdminPrdBlockPtr getPrdBlockForBlockID(int32_t blockID);
    // Replaces every row of the block's pair by the block, in one
    // transaction; the block then holds its new BlockID. False, with the
    // table unchanged, for a block whose BlockID already has a row.
    bool addPrdBlock(const AdminPrdBlockPtr& block);
    // Rewrites LocationID, UserID and Blob of the block's row. False when
    // the row does not exist or the write fails (whose text is shown).
    bool modifyPrdBlock(const clsAdminPrdBlock* block);
    // The same, only while the row still holds what asRead held (its
    // version; its Blob in a company file without versions). Changed when
    // another session rewrote or removed the row meanwhile.
    WriteResult modifyPrdBlockIfUnchanged(const clsAdminPrdBlock* block, const clsAdminPrdBlock& asRead);
    bool deletePrdBlock(int32_t blockID);
    // Whether the company file is open to read and write rows.
    bool isCompanyFileOpen() const;
    bool deletePrdBlockForLocationAndUser(int32_t locationID, int32_t userID);
    bool isPrdBlockPresent(int32_t blockID);

private:
    QString m_writeError;
    bool m_rightsChecked = true;
    // The record of that pair may go from what its row holds (before; an
    // invalid blob: no row) to after (invalid: the row is deleted): the
    // logged-in user may change every value that differs. Else false with
    // the refusal in writeError.
    bool mayChangeRecord(int32_t locationID, int32_t userID, const QVariant& before, const QVariant& after);
    // The same for the row read as stored (nullptr: none) written with that
    // pair and blob.
    bool mayRewriteRow(const clsAdminPrdBlock* stored, int32_t locationID, int32_t userID, const QVariant& after);
    bool mayChangeCompanyRecord(const QVariant& before, const QVariant& after);
    bool mayChangeLocationRecord(const QVariant& before, const QVariant& after);
    // The record of a row of that kind holding the blob; a new record when
    // the blob is invalid or cannot be read.
    PersistentPtr recordOfBlob(Row row, const QVariant& blob);
    // Shows the refusal in writeError; false.
    bool showRefusal() const;
    bool m_addingTogether = false;
    bool m_addingBegun = false;
    // The rows added together go to a file this run made (see findOrAdd),
    // committed with the engine's waits for the disk off.
    bool m_addingUnsynced = false;
    int m_synchronousBefore = 2; // the engine's FULL
    bool turnSynchronousOff(ado::Connection& connection);
    void restoreSynchronous();
    // Writes the file's pages through to the disk, beside the caller.
    static void writeThrough(const QString& path);
    DBSessionPtr session() const;
    bool hasVersionColumn(const DBSessionPtr& s) const;
    // The first row of a query by the given values, or nullptr (a failed
    // query shows its text).
    AdminPrdBlockPtr queryBlock(const QString& sql, const QVariantList& values);
    bool findOrAdd(Row row, int32_t id, AdminPrdBlockPtr& out);
    PersistentPtr recordOfBlock(Row row, const clsAdminPrdBlock& block, ReadInfo* info);
};

using AdminDBIPrdPtr = std::shared_ptr<clsAdminDBIPrd>;
