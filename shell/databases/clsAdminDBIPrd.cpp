/*
 * Reads, adds, changes and deletes the rows of prdBlock, where a row holds one packed preference
 * record under a location and user pair: (0, 0) company, (location, 0) location, (0, user) user.
 * Reading runs from getPrdRecord through getPrdBlockFor, which adds a missing row with defaults,
 * to recordOfBlock, which unpacks the blob. Writing compares the old and new content for the
 * rights check before the statement runs. m_writeError carries the text of a refusal or a failed
 * transaction between methods. Several steps share one transaction between beginWrite and
 * endWrite, or between beginAddingTogether and endAddingTogether for missing rows.
 */
#include "shell/databases/clsAdminDBIPrd.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/container/clsCompressedString.h"
#include "core/container/modCompressedString.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoSchema.h"
#include "platform/runtime/rtError.h"
#include "shell/databases/clsAdminDB.h"
#include "shell/databases/modAdminQueriesPrd.h"
#include "shell/databases/modDatabaseErrors.h"
#include "shell/databases/modSeedDatabase.h"
#include "shell/preferences/modDataSourceAddress.h"
#include "shell/startup/infShellServices.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCLShare.h"
#include "texts/modCatalogue.h"
#include "texts/modMessages.h"
#include "texts/modMSGReliabilityKeys.h"
#include "texts/modServices.h"

#include <QFile>
#include <QSqlQuery>

#include <fcntl.h>
#include <unistd.h>

#include <thread>
#include <utility>

namespace q = modAdminQueriesPrd;

namespace {

// Does nothing without a session or a waiting message, so it can follow a failed statement without
// further checks.
void showPendingError(const DBSessionPtr& s)
{
    if (s && !s->peekErrorMessage().isEmpty())
        modCaptionsCommon::showDataErrorText(s->readErrorMessage());
}

QString location(const char* operation)
{
    return QStringLiteral("clsAdminDBIPrd.") + QString::fromLatin1(operation);
}

// A blob column can come back as text instead of bytes; that text is taken as UTF-8. An invalid
// variant gives an empty array.
QByteArray blobBytes(const QVariant& blob)
{
    return blob.typeId() == QMetaType::QByteArray ? blob.toByteArray() : blob.toString().toUtf8();
}

// Runs a write inside a transaction where the connection has them; a
// failed write rolls back and shows the database's text.
template <class F>
bool inTransaction(const DBSessionPtr& s, F&& writes)
{
    const auto connection = s->connection();
    // Inside a caller's write transaction the writes simply join it.
    const bool started = connection && !connection->inTransaction() && connection->beginTransaction();
    // In a joined transaction a failure is shown and returned but not rolled back: whoever opened
    // the transaction has to end it.
    if (!writes()) {
        if (started)
            connection->rollbackTransaction();
        showPendingError(s);
        return false;
    }
    if (started && !connection->commitTransaction()) {
        // The text is fetched before the rollback, which runs on the same connection and could
        // replace its last error.
        const QString text = modDatabaseErrors::describeOn(connection.get(), connection->lastError());
        rt::clearError();
        connection->rollbackTransaction();
        modCaptionsCommon::showDataErrorText(
            text.isEmpty() ? modCatalogue::text(modMSGReliability::key::reasonChangesNotSaved) : text);
        return false;
    }
    return true;
}

} // namespace

// Asked anew by each operation, because loadDB and unloadDB replace or drop the holder's session.
// Null when there is no holder or no session.
DBSessionPtr clsAdminDBIPrd::session() const
{
    const clsAdminDB* db = getActiveAdminDB();
    return db ? db->getZDOSession() : nullptr;
}

// The gate of the public row methods: the helpers behind them use session() without a null check,
// so a new entry point has to ask here first. An exception counts as not connected.
bool clsAdminDBIPrd::isConnected() const
{
    try {
        const DBSessionPtr s = session();
        return s && s->isLinked();
    } catch (...) {
        rt::clearError();
        return false;
    }
}

namespace {

// What Local Settings sets at a location: how the front desk behaves and
// the weekend days. The cardholder group a desk last showed is kept by
// every desk as it goes, and is left out.
QString localSettingsOf(const clsAdminPrdLocal& record)
{
    QString text;
    if (const auto desk = record.getOptionsHVLocal()) {
        // The settings are copied so that clearing the group leaves the caller's record alone. Two
        // records that differ just in group 4 and group 7 both give 0 here, hence equal texts, and
        // a desk may save its last group without any right.
        clsOptionsHVLocal settings;
        settings.assignObject(desk.get());
        settings.setCurrentCardsourceID(0);
        text = settings.writeObject();
    }
    if (const PersistentPtr calendar = record.getOptionsCalendar())
        text += calendar->writeObject();
    return modBufferIO::comparableText(text);
}

} // namespace

// Shows the text a rights check left in m_writeError and returns false, so that a refused write
// can return the call itself.
bool clsAdminDBIPrd::showRefusal() const
{
    modCaptionsCommon::showDataErrorText(m_writeError);
    return false;
}

// Gives the rights checks something to compare in every case: no blob, or one that cannot be
// unpacked, stands for a record with default values. Deleting a row is therefore judged as a
// change back to the defaults.
PersistentPtr clsAdminDBIPrd::recordOfBlob(Row row, const QVariant& blob)
{
    PersistentPtr record;
    if (blob.isValid()) {
        clsAdminPrdBlock block;
        block.setBlob(blob);
        record = recordOfBlock(row, block, nullptr);
    }
    return record ? record : newRecord(row);
}

// An invalid before means that no row is stored, an invalid after that the row is to go. On
// refusal the reason is in m_writeError; nothing is shown here, since a caller inside a write
// transaction tells the user itself.
bool clsAdminDBIPrd::mayChangeRecord(int32_t locationID, int32_t userID, const QVariant& before, const QVariant& after)
{
    // A user's own row is the user's to change.
    if (!m_rightsChecked || userID != 0 || (!before.isValid() && !after.isValid()))
        return true;
    return locationID == 0 ? mayChangeCompanyRecord(before, after) : mayChangeLocationRecord(before, after);
}

// Moving a row from (3, 0) to (5, 0) asks twice: whether location 3 may lose its record and
// whether location 5 may get this one. The first refusal ends the check and leaves its text.
bool clsAdminDBIPrd::mayRewriteRow(const clsAdminPrdBlock* stored, int32_t locationID, int32_t userID,
                                   const QVariant& after)
{
    if (stored && stored->getLocationID() == locationID && stored->getUserID() == userID)
        return mayChangeRecord(locationID, userID, stored->getBlob(), after);
    // A row given to another pair: the record of its own pair goes, the
    // other pair's comes.
    return (!stored || mayChangeRecord(stored->getLocationID(), stored->getUserID(), stored->getBlob(), QVariant()))
           && mayChangeRecord(locationID, userID, QVariant(), after);
}

// The settings are compared before the right is asked for, so a write that changes none of them
// passes for everybody. With no rights service present, a real change is refused.
bool clsAdminDBIPrd::mayChangeLocationRecord(const QVariant& before, const QVariant& after)
{
    const auto was = std::dynamic_pointer_cast<clsAdminPrdLocal>(recordOfBlob(Row::Local, before));
    const auto becomes = std::dynamic_pointer_cast<clsAdminPrdLocal>(recordOfBlob(Row::Local, after));
    if (was && becomes && localSettingsOf(*was) == localSettingsOf(*becomes))
        return true;
    const auto* rights = modServices::Service<infAccessRights>::get("clsAdminDBIPrd.mayChangeLocationRecord");
    if (rights && rights->mayConfigureLocalSettings())
        return true;
    m_writeError = modMessages::getMessageNotPermitted();
    return false;
}

bool clsAdminDBIPrd::mayChangeCompanyRecord(const QVariant& before, const QVariant& after)
{
    // What a row holds that cannot be read counts as a new record.
    const auto was = std::dynamic_pointer_cast<clsAdminPrdGlobal>(recordOfBlob(Row::Global, before));
    const auto becomes = std::dynamic_pointer_cast<clsAdminPrdGlobal>(recordOfBlob(Row::Global, after));
    // A member that the record does not hold gives an empty text, so gaining or losing a member
    // shows up as a change like any other.
    const auto textOf = [](const AdminPrdGlobalPtr& record, clsAdminPrdGlobal::Member member) {
        const PersistentPtr held = record ? record->getMember(member) : nullptr;
        return held ? modBufferIO::comparableText(held->writeObject()) : QString();
    };
    // The loop casts each number from 0 up to MemberCount to a member, so the enumeration has to
    // stay without gaps and MemberCount has to stay last. A member left out of that range would
    // change without any right being asked.
    QList<clsAdminPrdGlobal::Member> changed;
    for (int m = 0; m < clsAdminPrdGlobal::MemberCount; ++m) {
        const auto member = static_cast<clsAdminPrdGlobal::Member>(m);
        if (textOf(was, member) != textOf(becomes, member))
            changed.append(member);
    }
    if (changed.isEmpty())
        return true;
    // The service gets the changed members and both records and answers with a text: empty allows
    // the write, anything else is the reason shown to the user.
    const auto* rights = modServices::Service<infAccessRights>::get("clsAdminDBIPrd.mayChangeCompanyRecord");
    // Without anybody to ask, nothing changes.
    const QString refusal = rights && was && becomes ? rights->companyPreferenceRefusal(changed, *was, *becomes)
                                                     : modMessages::getMessageNotPermitted();
    if (refusal.isEmpty())
        return true;
    m_writeError = refusal;
    return false;
}

// Chooses between the statements with and without the Version column. If the columns cannot be
// read the answer is false, which leads to the statements that do without it. The name is compared
// without case, as SQL does.
bool clsAdminDBIPrd::hasVersionColumn(const DBSessionPtr& s) const
{
    QList<ado::ColumnInfo> columns;
    if (!s->connection() || !ado::columns(*s->connection(), QStringLiteral("prdBlock"), columns)) {
        rt::clearError();
        return false;
    }
    for (const ado::ColumnInfo& c : columns)
        if (c.name.compare(QLatin1String("Version"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The record's default values are what findOrAdd stores for a new row and what recordOfBlock
// starts from, so changing a default affects both.
PersistentPtr clsAdminDBIPrd::newRecord(Row row)
{
    switch (row) {
    case Row::Global:
        return std::make_shared<clsAdminPrdGlobal>();
    case Row::Local:
        return std::make_shared<clsAdminPrdLocal>();
    case Row::User:
        return std::make_shared<clsAdminPrdUser>();
    }
    return nullptr;
}

// Returns the first row, or null when there is none, when the query failed (already shown) or when
// the row could not be loaded. The session must exist; the callers have asked isConnected.
AdminPrdBlockPtr clsAdminDBIPrd::queryBlock(const QString& sql, const QVariantList& values)
{
    const DBSessionPtr s = session();
    ado::QueryResult result;
    if (!s->executeQuery(sql, values, result)) {
        showPendingError(s);
        return nullptr;
    }
    if (result.rows.isEmpty())
        return nullptr;
    auto block = std::make_shared<clsAdminPrdBlock>();
    return block->loadFromRow(result, 0) ? block : nullptr;
}

bool clsAdminDBIPrd::findOrAdd(Row row, int32_t id, AdminPrdBlockPtr& out)
{
    // Turns the kind and ID into the key pair: Local with 3 gives (3, 0), User with 7 gives (0,
    // 7), and Global gives (0, 0) whatever the ID.
    const int32_t locationID = row == Row::Local ? id : 0;
    const int32_t userID = row == Row::User ? id : 0;
    const QVariantList pair{locationID, userID};
    out = queryBlock(q::getAdmPrdQueryBlockForLocationAndUserCommandString(), pair);
    if (out)
        return true;
    const DBSessionPtr s = session();
    if (!s->peekErrorMessage().isEmpty())
        return false;
    // Rows added together share one write transaction.
    if (m_addingTogether && !m_addingBegun && s->connection() && !s->connection()->inTransaction()) {
        // A company file this run made from its seed is not yet on the disk
        // at all: its first rows are committed without waiting for the disk
        // each time, and the whole file is written through after the
        // commit, beside the start-up (endAddingTogether).
        m_addingUnsynced = s->connection()->driver() == ado::Driver::SQLite
            && modSeedDatabase::madeInThisRun(s->filePath()) && turnSynchronousOff(*s->connection());
        // Comes after the synchronous setting because SQLite does not change that setting inside a
        // transaction. If the transaction cannot begin, the flag stays false and endAddingTogether
        // has nothing to commit.
        m_addingBegun = beginWrite();
    }
    // Added only while the pair has no row, so a row another workstation
    // added meanwhile is kept and found below.
    const QVariant packed = modCompressedString::writeObjectToBytes(newRecord(row));
    // The pair is bound twice: once as the values of the new row and once for the condition that
    // the pair has no row yet.
    if (!s->execute(q::getAdmPrdInsertMissingBlockCommandString(),
                    QVariantList{locationID, userID, packed, locationID, userID})) {
        showPendingError(s);
        return false;
    }
    // Read back rather than built here, because the database gives the block its ID and the row
    // may be one that another workstation added.
    out = queryBlock(q::getAdmPrdQueryBlockForLocationAndUserCommandString(), pair);
    return out != nullptr;
}

// Looking up a block can write: a pair without a row gets one with default values. Use
// getPrdBlockForLocationAndUser or findPrdLocalForLocationID where a missing row has to stay
// missing.
AdminPrdBlockPtr clsAdminDBIPrd::getPrdBlockFor(Row row, int32_t id)
{
    try {
        // An ID of 0 for a location or user would become the pair (0, 0) in findOrAdd and hand out
        // the company's row, so it is turned away here.
        if (!isConnected() || (row != Row::Global && id < 1))
            return nullptr;
        AdminPrdBlockPtr block;
        return findOrAdd(row, id, block) ? block : nullptr;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(location(row == Row::Global  ? "getPrdBlockForGlobal"
                                          : row == Row::Local ? "getPrdBlockForLocationID"
                                                              : "getPrdBlockForUserID"),
                                 &e);
        return nullptr;
    }
}

AdminPrdBlockPtr clsAdminDBIPrd::getPrdBlockForUserID(int32_t userID) { return getPrdBlockFor(Row::User, userID); }
AdminPrdBlockPtr clsAdminDBIPrd::getPrdBlockForLocationID(int32_t locationID)
{
    return getPrdBlockFor(Row::Local, locationID);
}
AdminPrdBlockPtr clsAdminDBIPrd::getPrdBlockForGlobal() { return getPrdBlockFor(Row::Global, 0); }

// Looks without adding, so null can simply mean that the pair has no row. Zero is allowed in both
// places, since (0, 0) is the company's row.
AdminPrdBlockPtr clsAdminDBIPrd::getPrdBlockForLocationAndUser(int32_t locationID, int32_t userID)
{
    try {
        if (!isConnected() || locationID < 0 || userID < 0)
            return nullptr;
        return queryBlock(q::getAdmPrdQueryBlockForLocationAndUserCommandString(), {locationID, userID});
    } catch (const std::exception& e) {
        modCLShare::reportCaught(location("getPrdBlockForLocationAndUser"), &e);
        return nullptr;
    }
}

AdminPrdBlockPtr clsAdminDBIPrd::getPrdBlockForBlockID(int32_t blockID)
{
    try {
        // An ID below 1 ends without a query, so addPrdBlock takes a block with such an ID as not
        // stored yet.
        if (!isConnected() || blockID < 1)
            return nullptr;
        return queryBlock(q::getAdmPrdQueryBlockForBlockIDCommandString(), {blockID});
    } catch (const std::exception& e) {
        modCLShare::reportCaught(location("getPrdBlockForBlockID"), &e);
        return nullptr;
    }
}

// Also false when the file is closed or the query failed, so false alone does not prove that the
// row is gone.
bool clsAdminDBIPrd::isPrdBlockPresent(int32_t blockID)
{
    return getPrdBlockForBlockID(blockID) != nullptr;
}

// Replaces whatever row the pair has: the old one is deleted and the new one inserted in the same
// transaction. A block whose ID is already stored is turned away; modifyPrdBlock is for those.
bool clsAdminDBIPrd::addPrdBlock(const AdminPrdBlockPtr& block)
{
    try {
        if (!isConnected() || !block || isPrdBlockPresent(block->getBlockID()))
            return false;
        const DBSessionPtr s = session();
        const QVariantList pair{block->getLocationID(), block->getUserID()};
        // A user's row passes mayChangeRecord in any case, so the stored row is read only for
        // company and location rows.
        if (block->getUserID() == 0) {
            const AdminPrdBlockPtr stored = getPrdBlockForLocationAndUser(block->getLocationID(), 0);
            if (!mayChangeRecord(block->getLocationID(), 0, stored ? stored->getBlob() : QVariant(), block->getBlob()))
                return showRefusal();
        }
        AdminPrdBlockPtr added;
        const bool ok = inTransaction(s, [&] {
            if (!s->execute(q::getAdmPrdDeleteBlockForLocationAndUserCommandString(), pair))
                return false;
            if (!s->execute(q::getAdmPrdInsertBlockCommandString(),
                            QVariantList{block->getLocationID(), block->getUserID(), block->getBlob()}))
                return false;
            // Read inside the transaction, so that the ID and version are those of the row just
            // inserted and not of a later one.
            ado::QueryResult result;
            if (!s->executeQuery(q::getAdmPrdQueryBlockForLocationAndUserCommandString(), pair, result))
                return false;
            added = std::make_shared<clsAdminPrdBlock>();
            return added->loadFromRow(result, 0);
        });
        if (!ok)
            return false;
        // The caller's block is touched only after the commit, so a failed add leaves its ID and
        // version as they were.
        block->setBlockID(added->getBlockID());
        block->setVersion(added->getVersion());
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(location("addPrdBlock"), &e);
        return false;
    }
}

// Writes over the row whatever has happened to it since the caller read it. Where another
// workstation's change must not be lost, modifyPrdBlockIfUnchanged is the one to call.
bool clsAdminDBIPrd::modifyPrdBlock(const clsAdminPrdBlock* block)
{
    try {
        if (!isConnected() || !block)
            return false;
        // Read for the rights check alone: the stored pair and blob show what the write would
        // change, and the values written come from the caller's block.
        const AdminPrdBlockPtr stored = getPrdBlockForBlockID(block->getBlockID());
        if (!mayRewriteRow(stored.get(), block->getLocationID(), block->getUserID(), block->getBlob()))
            return showRefusal();
        const DBSessionPtr s = session();
        const QString sql = hasVersionColumn(s) ? q::getAdmPrdUpdateBlockCommandString()
                                                : q::getAdmPrdUpdateBlockWithoutVersionCommandString();
        if (!s->execute(sql, QVariantList{block->getLocationID(), block->getUserID(), block->getBlob(),
                                          block->getBlockID()})) {
            showPendingError(s);
            return false;
        }
        // A row that is gone was not written.
        return s->lastRowsAffected() != 0;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(location("modifyPrdBlock"), &e);
        return false;
    }
}

// The test for changes is part of the UPDATE itself, so no other write can slip in between testing
// and writing. asRead has to be the row as the caller read it, with its ID, version and blob
// untouched. A rights refusal gives Failed with the reason in m_writeError.
clsAdminDBIPrd::WriteResult clsAdminDBIPrd::modifyPrdBlockIfUnchanged(const clsAdminPrdBlock* block,
                                                                       const clsAdminPrdBlock& asRead)
{
    try {
        if (!isConnected() || !block)
            return WriteResult::Failed;
        // Told by the caller, who holds the write lock.
        if (!mayRewriteRow(&asRead, block->getLocationID(), block->getUserID(), block->getBlob()))
            return WriteResult::Failed;
        const DBSessionPtr s = session();
        QVariantList values{block->getLocationID(), block->getUserID(), block->getBlob(), asRead.getBlockID()};
        QString sql;
        if (hasVersionColumn(s)) {
            sql = q::getAdmPrdUpdateBlockIfVersionCommandString();
            // The condition uses the version the caller saw. If that was 4 and the stored row now
            // has 5, no row matches and nothing is written.
            values << QVariant::fromValue<qlonglong>(asRead.getVersion());
        } else {
            // Without a version the blob's bytes are compared. The flag after them is 1 for an
            // empty blob, because in SQL a NULL column does not equal any value and bytes alone
            // could not match it.
            sql = q::getAdmPrdUpdateBlockIfBlobCommandString();
            const QByteArray read = blobBytes(asRead.getBlob());
            values << read << (read.isEmpty() ? 1 : 0);
        }
        if (!s->execute(sql, values)) {
            showPendingError(s);
            return WriteResult::Failed;
        }
        // No row matched means that the row was changed or deleted since it was read; the two are
        // not told apart.
        return s->lastRowsAffected() == 0 ? WriteResult::Changed : WriteResult::Written;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(location("modifyPrdBlock"), &e);
        return WriteResult::Failed;
    }
}

// Deleting an ID that has no row succeeds: the number of rows affected is not looked at, since the
// row is gone either way.
bool clsAdminDBIPrd::deletePrdBlock(int32_t blockID)
{
    try {
        if (!isConnected() || blockID < 1)
            return false;
        const AdminPrdBlockPtr stored = getPrdBlockForBlockID(blockID);
        // The invalid variant stands for the record after the deletion, so a row that already
        // holds the defaults can go without a right.
        if (stored && !mayChangeRecord(stored->getLocationID(), stored->getUserID(), stored->getBlob(), QVariant()))
            return showRefusal();
        const DBSessionPtr s = session();
        if (!s->execute(q::getAdmPrdDeleteBlockCommandString(), QVariantList{blockID})) {
            showPendingError(s);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(location("deletePrdBlock"), &e);
        return false;
    }
}

// For (0, 0) this removes the company's record; the next getPrdBlockForGlobal adds it again with
// default values.
bool clsAdminDBIPrd::deletePrdBlockForLocationAndUser(int32_t locationID, int32_t userID)
{
    try {
        if (!isConnected() || locationID < 0 || userID < 0)
            return false;
        if (userID == 0) {
            const AdminPrdBlockPtr stored = getPrdBlockForLocationAndUser(locationID, 0);
            if (stored && !mayChangeRecord(locationID, 0, stored->getBlob(), QVariant()))
                return showRefusal();
        }
        const DBSessionPtr s = session();
        if (!s->execute(q::getAdmPrdDeleteBlockForLocationAndUserCommandString(), QVariantList{locationID, userID})) {
            showPendingError(s);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(location("deletePrdBlockForLocationAndUser"), &e);
        return false;
    }
}

// blockOut is set even when null, which lets the caller tell two failures apart: no block means
// that the row could not be had, a block without a record means that its blob could not be read.
PersistentPtr clsAdminDBIPrd::getPrdRecord(Row row, int32_t id, AdminPrdBlockPtr* blockOut, ReadInfo* info)
{
    const AdminPrdBlockPtr block = getPrdBlockFor(row, id);
    if (blockOut)
        *blockOut = block;
    return block ? getPrdRecordOfBlock(row, *block, info) : nullptr;
}

// Puts the exception handling around recordOfBlock, and reports under the name of the getter that
// belongs to the kind of row.
PersistentPtr clsAdminDBIPrd::getPrdRecordOfBlock(Row row, const clsAdminPrdBlock& block, ReadInfo* info)
{
    try {
        return recordOfBlock(row, block, info);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(location(row == Row::Global  ? "getPrdGlobal"
                                          : row == Row::Local ? "getPrdLocalForLocationID"
                                                              : "getPrdUserForUserID"),
                                 &e);
        return nullptr;
    }
}

// Reads a location's record without adding a row, unlike getPrdLocalForLocationID. Null stands
// both for no row and for one that cannot be read.
AdminPrdLocalPtr clsAdminDBIPrd::findPrdLocalForLocationID(int32_t locationID)
{
    try {
        if (!isConnected() || locationID < 1)
            return nullptr;
        const AdminPrdBlockPtr block = getPrdBlockForLocationAndUser(locationID, 0);
        return block ? std::dynamic_pointer_cast<clsAdminPrdLocal>(recordOfBlock(Row::Local, *block, nullptr))
                     : nullptr;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(location("findPrdLocalForLocationID"), &e);
        return nullptr;
    }
}

// Starts from a record with default values and reads the unpacked text into it, so an empty text
// gives the defaults. Returns null when the container cannot be unpacked. Exceptions pass through
// to the caller.
PersistentPtr clsAdminDBIPrd::recordOfBlock(Row row, const clsAdminPrdBlock& block, ReadInfo* info)
{
    PersistentPtr record = newRecord(row);
    const QByteArray bytes = blobBytes(block.getBlob());
    bool read = false;
    QString text;
    if (info && info->quiet) {
        // The caller tells the user, naming the preferences the row holds.
        clsCompressedString packed;
        read = packed.readFromBuffer(bytes, true);
        text = read ? packed.getUncompressedString() : QString();
    } else {
        // A damaged container reports itself.
        text = modCompressedString::readStringFromBytes(bytes, &read);
    }
    if (info) {
        // Damaged means that there are bytes but they do not unpack, or that they unpack to a text
        // without the record's own tag. An empty blob is not damaged. In the second case a record
        // is still returned, so a caller that cares has to look at this flag.
        info->damaged = !bytes.isEmpty()
            && (!read || (!text.isEmpty() && !modBufferIO::isElementPresent(text, record->getSaveTag())));
        info->holdsPassword = holdsPassword(text);
    }
    // Left until info is filled, so that the caller learns of the damage even though it gets no
    // record.
    if (!read)
        return nullptr;
    if (!text.isEmpty())
        record->readObject(text);
    return record;
}

bool clsAdminDBIPrd::holdsPassword(const QString& text)
{
    // A connection string with its password in it, as older releases wrote.
    const QString settingsOpen = QStringLiteral("<ConnectionSettings>");
    const QString settingsClose = QStringLiteral("</ConnectionSettings>");
    for (qsizetype at = text.indexOf(settingsOpen); at >= 0; at = text.indexOf(settingsOpen, at + 1)) {
        const qsizetype from = at + settingsOpen.size();
        const qsizetype end = text.indexOf(settingsClose, from);
        // Cuts out the element with both its tags, as readText looks it up by name. With the
        // opening tag at 100 and the closing one at 150, the length is 150 + 21 - 100 = 71
        // characters. Without a closing tag, end is -1 and the test below passes the element over.
        const QString element = text.mid(at, end + settingsClose.size() - at);
        if (end > from && modDataSourceAddress::holdsPassword(modBufferIO::readText(element, u"ConnectionSettings")))
            return true;
    }
    const QString open = QStringLiteral("<UserPassword>");
    const QString close = QStringLiteral("</UserPassword>");
    // Any content between the tags counts as a password. An empty element has its closing tag
    // right at from, for example both at 54 when the opening tag is at 40, and is skipped.
    for (qsizetype at = text.indexOf(open); at >= 0; at = text.indexOf(open, at + 1)) {
        const qsizetype from = at + open.size();
        const qsizetype end = text.indexOf(close, from);
        if (end > from)
            return true;
    }
    return false;
}

// Asks for the connection as well as the link, which isConnected does not, and lets exceptions
// through.
bool clsAdminDBIPrd::isCompanyFileOpen() const
{
    const DBSessionPtr s = session();
    return s && s->isLinked() && s->connection();
}

// Opens the transaction that endWrite closes; the writes in between join it through inTransaction.
// Failures are not shown but left in m_writeError for the caller.
bool clsAdminDBIPrd::beginWrite()
{
    // A text left from an earlier write would keep endWrite from storing the reason of this one.
    m_writeError.clear();
    const DBSessionPtr s = session();
    const auto connection = s && s->isLinked() ? s->connection() : nullptr;
    if (!connection) {
        m_writeError = modCatalogue::text(modMSGReliability::key::reasonCompanyFileNotOpen);
        return false;
    }
    if (!connection->beginWriteTransaction()) {
        m_writeError = modDatabaseErrors::describeOn(connection.get(), connection->lastError());
        rt::clearError();
        return false;
    }
    return true;
}

// Sets a mark and no more: the transaction begins in findOrAdd at the first missing row, so a
// start that finds all its rows takes no write lock. The mark is a plain flag, so such stretches
// cannot be nested.
void clsAdminDBIPrd::beginAddingTogether() { m_addingTogether = true; }

// Commits the rows added since beginAddingTogether, and succeeds at once when none was missing. If
// the commit fails they are rolled back together, and blocks handed out meanwhile refer to rows
// that the file does not have.
bool clsAdminDBIPrd::endAddingTogether()
{
    m_addingTogether = false;
    const bool unsynced = std::exchange(m_addingUnsynced, false);
    if (!m_addingBegun) {
        // Reached when the setting was turned off but the transaction then did not begin.
        if (unsynced)
            restoreSynchronous();
        return true;
    }
    m_addingBegun = false;
    const bool committed = endWrite(true);
    if (unsynced) {
        // After the commit or rollback, because SQLite leaves this setting alone while a
        // transaction is open.
        restoreSynchronous();
        if (const DBSessionPtr s = session(); committed && s)
            writeThrough(s->filePath());
    }
    if (committed)
        return true;
    // beginAddingTogether has no caller waiting to show the reason, so it is shown here and then
    // cleared.
    modCaptionsCommon::showDataErrorText(
        m_writeError.isEmpty() ? modCatalogue::text(modMSGReliability::key::reasonChangesNotSaved) : m_writeError);
    m_writeError.clear();
    return false;
}

// Keeps the old level for restoreSynchronous, for example 2 for SQLite's FULL. If the level cannot
// be read, nothing is changed and false keeps the caller from restoring a value that was not
// stored.
bool clsAdminDBIPrd::turnSynchronousOff(ado::Connection& connection)
{
    QSqlQuery pragma(connection.database());
    if (!pragma.exec(QStringLiteral("PRAGMA synchronous")) || !pragma.next())
        return false;
    m_synchronousBefore = pragma.value(0).toInt();
    return pragma.exec(QStringLiteral("PRAGMA synchronous = OFF"));
}

// The setting belongs to the connection and not to the file, so without a connection there is
// nothing to put back.
void clsAdminDBIPrd::restoreSynchronous()
{
    const DBSessionPtr s = session();
    const auto connection = s ? s->connection() : nullptr;
    if (!connection)
        return;
    QSqlQuery pragma(connection->database());
    pragma.exec(QStringLiteral("PRAGMA synchronous = %1").arg(m_synchronousBefore));
}

void clsAdminDBIPrd::writeThrough(const QString& path)
{
    // The file's pages go to the disk on a thread of their own. Its
    // descriptor stays open to the end of the run: closing any descriptor
    // of a file lets go of every lock this process holds on it, the
    // engine's among them.
    const QByteArray name = QFile::encodeName(path);
    // Reading rights are enough, as fdatasync writes out the file's changed pages whichever
    // descriptor they were written through. O_CLOEXEC keeps the descriptor out of programs started
    // later.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0)
        std::thread([fd] { ::fdatasync(fd); }).detach();
}

// True only for a commit that went through. A requested rollback also returns false, so with
// commit false the result says nothing about an error.
bool clsAdminDBIPrd::endWrite(bool commit)
{
    const DBSessionPtr s = session();
    const auto connection = s ? s->connection() : nullptr;
    if (!connection || !connection->inTransaction())
        return false;
    if (commit && connection->commitTransaction())
        return true;
    // The engine's words are English and name no file; the user is told
    // in the user's language what failed on which file.
    if (commit && m_writeError.isEmpty())
        m_writeError = modDatabaseErrors::describeOn(connection.get(), connection->lastError());
    // A failed commit can leave the transaction open, as SQLite does when the file is busy;
    // without the rollback the lock would stay and later writes would join the dead transaction.
    connection->rollbackTransaction();
    rt::clearError();
    return false;
}

// Fetches the row, adding it when missing, and replaces its blob, so the first save for a pair is
// an insert of defaults followed by an update. The rights check and the error messages come from
// modifyPrdBlock, and the last writer wins.
bool clsAdminDBIPrd::updatePrdRecord(Row row, int32_t id, const infPersistent* record)
{
    try {
        if (!record)
            return false;
        const AdminPrdBlockPtr block = getPrdBlockFor(row, id);
        if (!block)
            return false;
        const QByteArray packed = modCompressedString::writeStringToBytes(record->writeObject());
        // An empty result is refused, since storing it would replace the saved record with one
        // that reads as defaults.
        if (packed.isEmpty())
            return false;
        block->setBlob(packed);
        return modifyPrdBlock(block.get());
    } catch (const std::exception& e) {
        modCLShare::reportCaught(location(row == Row::Global  ? "updatePrdGlobal"
                                          : row == Row::Local ? "updatePrdLocalForLocationID"
                                                              : "updatePrdUserForUserID"),
                                 &e);
        return false;
    }
}

// Null when the row could not be had or its blob not unpacked. Like the two getters below, it adds
// the row on the first read.
AdminPrdGlobalPtr clsAdminDBIPrd::getPrdGlobal()
{
    return std::dynamic_pointer_cast<clsAdminPrdGlobal>(getPrdRecord(Row::Global, 0));
}

AdminPrdLocalPtr clsAdminDBIPrd::getPrdLocalForLocationID(int32_t locationID)
{
    return std::dynamic_pointer_cast<clsAdminPrdLocal>(getPrdRecord(Row::Local, locationID));
}

AdminPrdUserPtr clsAdminDBIPrd::getPrdUserForUserID(int32_t userID)
{
    return std::dynamic_pointer_cast<clsAdminPrdUser>(getPrdRecord(Row::User, userID));
}

bool clsAdminDBIPrd::updatePrdGlobal(const clsAdminPrdGlobal* record)
{
    return updatePrdRecord(Row::Global, 0, record);
}

bool clsAdminDBIPrd::updatePrdLocalForLocationID(int32_t locationID, const clsAdminPrdLocal* record)
{
    return updatePrdRecord(Row::Local, locationID, record);
}

// A user ID below 1 is stopped in getPrdBlockFor and gives false, so it cannot reach the company's
// row.
bool clsAdminDBIPrd::updatePrdUserForUserID(int32_t userID, const clsAdminPrdUser* record)
{
    return updatePrdRecord(Row::User, userID, record);
}
