#pragma once
// A cardholder group as the desk works with it: its row of resCardSource,
// the key columns named in its stored block "PGKeyFields", and the data
// session of its badge document, which names the cardholder database and
// table. The session is opened when the group is loaded.
#include "data/session/clsZDOSession.h"
#include "shell/preferences/clsOptionsPGAutoSelect.h"
#include "shell/preferences/clsOptionsPGLog.h"
#include "visitor/company/clsLookupSettings.h"
#include "visitor/company/clsPGKeyFields.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

class clsDocument;

class clsCardholderGroupBinding {
public:
    // Reads the group of that ID from the open company; nullptr when there
    // is none. A group whose document or database cannot be opened loads
    // with no session (isLinked false) and says why in getError.
    static std::shared_ptr<clsCardholderGroupBinding> load(int32_t cardSourceID);
    // A badge document whose data session reads the table of an SQLite
    // cardholder file; empty with the reason in error when it cannot be made.
    static QByteArray makeBadgeDocument(const QString& databasePath, const QString& table, QString& error);
    // The stored forms, for writing a group row.
    static QString writeKeyFields(const QString& idField, const QString& activeField,
                                  const QString& expirationField);
    static QString writeKeyFields(const clsPGKeyFields& keys);
    // The group's block with its key fields, its data lookup, the rule by
    // which a scanned ID selects it and the activities it logs.
    static QString writeContents(const clsPGKeyFields& keys, const clsLookupSettings& lookup,
                                 const clsOptionsPGAutoSelect& autoSelect = {}, const clsOptionsPGLog& logOptions = {});

    int32_t getID() const { return m_id; }
    QString getName() const { return m_name; }
    const clsPGKeyFields& getKeyFields() const { return m_keys; }
    const clsLookupSettings& getLookupSettings() const { return m_lookup; }
    const clsOptionsPGAutoSelect& getAutoSelect() const { return m_autoSelect; }
    const clsOptionsPGLog& getLogOptions() const { return m_logOptions; }
    QString getIDField() const { return m_keys.getIDField(); }
    QString getActiveField() const { return m_keys.getActiveField(); }
    QString getExpirationField() const { return m_keys.getExpirationField(); }
    QString getError() const { return m_error; }

    bool isLinked() const;
    clsZDOSession* getZDOSession() const { return m_session.get(); }
    infZDORecordset* getRecordset() const;
    // Moves the recordset to the cardholder of that ID; false when there
    // is none.
    bool findCardholder(const QString& cardHolderID);
    // The current record's value of a column as text ("" off a row or for
    // Null).
    QString getFieldText(const QString& column) const;

private:
    int32_t m_id = 0;
    QString m_name;
    clsPGKeyFields m_keys;
    clsLookupSettings m_lookup;
    clsOptionsPGAutoSelect m_autoSelect;
    clsOptionsPGLog m_logOptions;
    QString m_error;
    std::shared_ptr<clsDocument> m_document;
    std::shared_ptr<clsZDOSession> m_session;
};

using CardholderGroupPtr = std::shared_ptr<clsCardholderGroupBinding>;
