#pragma once
// A cardholder group as the desk works with it: its row of resCardSource,
// the key columns named in its stored block "PGKeyFields", and the data
// session of its badge document, which names the cardholder database and
// table. The badge document is read and its session opened when first
// asked for (a desk that starts on a group shows its window first).
#include "data/session/clsZDOSession.h"
#include "visitor/groups/clsAdminResCardSource.h"
#include "shell/preferences/clsOptionsPGAutoSelect.h"
#include "shell/preferences/clsOptionsPGLog.h"
#include "visitor/company/clsLookupSettings.h"
#include "visitor/company/clsPGKeyFields.h"
#include "shell/preferences/clsReportFields.h"

#include <QByteArray>
#include <array>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class clsDocument;

class clsCardholderGroupBinding {
public:
    // Reads the group of that ID from the open company; nullptr when there
    // is none. A group whose document or database cannot be opened loads
    // with no session (isLinked false) and says why in getError.
    static std::shared_ptr<clsCardholderGroupBinding> load(int32_t cardSourceID);
    // The group's badge design alone, its data session not opened (for a
    // preview); nullptr when the group has none or it cannot be read.
    static std::shared_ptr<clsDocument> loadBadgeDocument(int32_t cardSourceID);
    // The stored form of a badge document with that data session block;
    // empty with the reason in error when it cannot be made.
    static QByteArray makeBadgeDocument(const QString& sessionBlock, QString& error);
    // The stored form of a badge design; empty with the reason in error
    // when it cannot be written.
    static QByteArray writeBadgeDocument(const clsDocument& document, QString& error);
    // The stored forms, for writing a group row.
    static QString writeKeyFields(const QString& idField, const QString& activeField,
                                  const QString& expirationField);
    static QString writeKeyFields(const clsPGKeyFields& keys);
    // The group's block with its key fields, its data lookup, the
    // cardholder column logged as each report field (when given), the rule
    // by which a scanned ID selects it, the activities it logs and its card
    // type (0 internal, 1 external).
    static QString writeContents(const clsPGKeyFields& keys, const clsLookupSettings& lookup,
                                 const clsReportFields* reportFields = nullptr,
                                 const clsOptionsPGAutoSelect& autoSelect = {}, const clsOptionsPGLog& logOptions = {},
                                 int32_t cardType = 0);

    // The group's record, as its row was read (its badge design once read).
    const AdminResCardSourcePtr& getCardSource() const { return m_record; }
    int32_t getID() const { return m_record->getID(); }
    QString getName() const { return m_record->getName(); }
    const clsPGKeyFields& getKeyFields() const { return m_record->getKeyFields(); }
    const clsLookupSettings& getLookupSettings() const { return m_record->getLookupSettings(); }
    // Position k names the cardholder column logged as report field k; an
    // empty position logs nothing.
    const clsReportFields& getReportFields() const { return m_record->getReportFields(); }
    // The values of the report fields for the cardholder, read from the
    // group's table (empty where a field is not mapped or no row is found).
    std::array<QString, 8> readReportFieldValues(const QString& cardHolderID);
    // The group's rule (one that selects nothing when it holds none).
    const clsOptionsPGAutoSelect& getAutoSelect() const;
    const clsOptionsPGLog& getLogOptions() const { return m_record->getLogOptions(); }
    // 0 "Internal", 1 "External": kept with the group, read by nothing else.
    int32_t getCardType() const { return m_record->getCardType(); }
    QString getIDField() const { return getKeyFields().getIDField(); }
    QString getActiveField() const { return getKeyFields().getActiveField(); }
    QString getExpirationField() const { return getKeyFields().getExpirationField(); }
    QString getError() const
    {
        open();
        return m_error;
    }
    // Why the group's cardholders cannot be read, in the user's language,
    // naming the group and its database (the missing file, when that is
    // the reason); empty while the group is linked and its file is there.
    QString describeSourceProblem() const;

    bool isLinked() const;
    clsZDOSession* getZDOSession() const
    {
        open();
        return m_session.get();
    }
    // The group's badge design, which prints its records.
    const std::shared_ptr<clsDocument>& getDocument() const
    {
        open();
        return m_document;
    }
    // The badge document's ID-scanner settings (kept while the group is
    // loaded; documents never store them).
    PersistentPtr getScanner() const;
    // Writes the badge document, with its session's column attributes
    // (the scanner field mapping among them), back to the group's row;
    // false with the reason in getError.
    bool saveDocument();
    infZDORecordset* getRecordset() const;
    // Moves the recordset to the cardholder of that ID; false when there
    // is none.
    bool findCardholder(const QString& cardHolderID);
    // The same, where a record whose ID differs only in letter case also
    // counts (an exact match is preferred).
    bool findCardholderIgnoringCase(const QString& cardHolderID);
    // The current record's value of a column as text ("" off a row or for
    // Null).
    QString getFieldText(const QString& column) const;
    // Writes the auto-update rules of the badge design's record view for
    // the action (0 checked in, 1 checked out) into the cardholder's row of
    // the group's table, found by the ID column, and reads the records
    // again. True when written or when no rule fires; false with the
    // database's reason in error.
    bool applyAutoUpdateFields(int32_t action, const QString& cardHolderID, const QDateTime& now, QString& error);

private:
    // Reads the stored badge document and opens its session, once.
    void open() const;

    AdminResCardSourcePtr m_record = std::make_shared<clsAdminResCardSource>();
    // The stored badge document until it is read.
    mutable QByteArray m_stored;
    mutable bool m_opened = true;
    mutable QString m_error;
    mutable std::shared_ptr<clsDocument> m_document;
    mutable std::shared_ptr<clsZDOSession> m_session;
};

using CardholderGroupPtr = std::shared_ptr<clsCardholderGroupBinding>;
