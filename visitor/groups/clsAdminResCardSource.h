#pragma once
// One cardholder group ("card source") of the company file, as its row of
// resCardSource holds it: ID and Name in their columns, the group's block
// "CardSource" packed into Contents and its badge design packed into
// Document. The block holds "CardSourceID", "Name", "Description",
// "CardType" and "FunctionalGroupOption", then the blocks of the log
// options, the auto-select rule, the key fields, the report fields and the
// data lookup.
//
// The getters of the parts hand out the held objects themselves. The
// auto-select rule is held by reference: a record copied by assignObject
// shares its source's rule, every other part is copied.
#include "core/taggedtext/infPersistent.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

class QSqlQuery;
class clsDocument;
class clsLookupSettings;
class clsOptionsPGAutoSelect;
class clsOptionsPGLog;
class clsPGKeyFields;
class clsReportFields;
class clsTokenValuePairList;

class clsAdminResCardSource : public infPersistent {
public:
    clsAdminResCardSource();
    // A copy as assignObject makes it (the auto-select rule shared).
    clsAdminResCardSource(const clsAdminResCardSource& other);
    clsAdminResCardSource& operator=(const clsAdminResCardSource& other);
    ~clsAdminResCardSource() override;

    QString className() const override { return QStringLiteral("clsAdminResCardSource"); }
    QString getSaveTag() const override { return QStringLiteral("CardSource"); }
    // The badge document is not part of the block: it has its own column.
    QString writeObject() const override;
    // An empty text changes nothing. Plain items missing from the block
    // take their defaults (a missing or non-numeric ID keeps the ID); a
    // missing part's block leaves that part as it is.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given changes nothing.
    void assignObject(const clsAdminResCardSource* other);

    void setID(int32_t id) { m_id = id; }
    int32_t getID() const { return m_id; }
    void setName(const QString& name) { m_name = name; }
    QString getName() const { return m_name; }
    void setDescription(const QString& description) { m_description = description; }
    QString getDescription() const { return m_description; }
    // 0 "Internal", 1 "External": shown and edited only.
    void setCardType(int32_t type) { m_cardType = type; }
    int32_t getCardType() const { return m_cardType; }
    // 0: every user group may use the group; otherwise only those with a
    // permission row.
    void setFunctionalGroupOption(int32_t option) { m_functionalGroupOption = option; }
    int32_t getFunctionalGroupOption() const { return m_functionalGroupOption; }

    // Copies the given document; nothing given empties the held one.
    void setDocument(const clsDocument* document);
    const std::shared_ptr<clsDocument>& getDocument() const { return m_document; }
    // The held document is replaced by this one itself (the stored design
    // read for the record).
    void replaceDocument(std::shared_ptr<clsDocument> document);
    // Copy the given part; nothing given changes nothing.
    void setKeyFields(const clsPGKeyFields* keys);
    clsPGKeyFields& getKeyFields() { return *m_keys; }
    const clsPGKeyFields& getKeyFields() const { return *m_keys; }
    void setLogOptions(const clsOptionsPGLog* options);
    clsOptionsPGLog& getLogOptions() { return *m_logOptions; }
    const clsOptionsPGLog& getLogOptions() const { return *m_logOptions; }
    void setReportFields(const clsReportFields* fields);
    clsReportFields& getReportFields() { return *m_reportFields; }
    const clsReportFields& getReportFields() const { return *m_reportFields; }
    // Holds the given rule itself; nothing given holds no rule.
    void setAutoSelectOptions(std::shared_ptr<clsOptionsPGAutoSelect> rule) { m_autoSelect = std::move(rule); }
    const std::shared_ptr<clsOptionsPGAutoSelect>& getAutoSelectOptions() const { return m_autoSelect; }
    // Copies the given settings; nothing given resets the held ones.
    void setLookupSettings(const clsLookupSettings* settings);
    clsLookupSettings& getLookupSettings() { return *m_lookup; }
    const clsLookupSettings& getLookupSettings() const { return *m_lookup; }

    // Brings the badge design's and the lookup's data sessions up to date
    // (with their records when refreshRecords), then the lookup's field
    // mappings. A session that cannot be brought up to date does not stop
    // the next step.
    void synchronizeDatabases(bool refreshRecords);
    // The lookup's mappings follow the columns of the badge design's
    // records; without records they stay as they are.
    void synchronizeLookupSettings();
    // The group's auto-select rule accepts the scanned ID (no rule: no).
    bool doesIDBelongToThisCardSource(const QString& cardHolderID) const;

    // Name, Contents (the packed block) and Document (the badge design as a
    // design file holds it), for writing the row; the store sets ID. A
    // design that cannot be written leaves Document out, its reason (one
    // sentence in the user's language) in *error, or shown when no error
    // is asked for.
    std::shared_ptr<clsTokenValuePairList> infTable_getColumnValuePairs(QString* error = nullptr) const;
    // Fills the record from the row the query stands on: Contents read as
    // the block, then the ID and Name columns over it, and the Document
    // column only when loadDocument (a NULL or empty one, or one that holds
    // no design, leaves the record's design). False, nothing changed,
    // without a query or off a row; false (reported) for a Contents or
    // Document that holds a value that is no bytes, what was read before it
    // kept. A NULL Contents reads as an empty block.
    bool infTable_loadFromRS(const QSqlQuery* recordset, bool loadDocument);

    // The text of a Contents value: its container unpacked, or the plain
    // UTF-8 tagged text that older company files hold. false in *ok for a
    // damaged container.
    static QString contentsText(const QByteArray& bytes, bool* ok = nullptr);
    // A Contents value of this block: its container.
    static QByteArray packContents(const QString& block);
    // The badge design of a Document value, named by the group; nullptr
    // with the reason in error when there is none or it cannot be read.
    static std::shared_ptr<clsDocument> readDocumentFromBytes(const QByteArray& stored, const QString& groupName,
                                                              QString& error);
    // A Document value of that design: the bytes its design file holds;
    // empty when it cannot be written, with the reason in error, quietly:
    // one sentence naming the group's badge design and the cause, in the
    // user's language.
    static QByteArray writeDocumentToBytes(const clsDocument& document, QString& error);

private:
    int32_t m_id = 0;
    QString m_name;
    QString m_description;
    int32_t m_cardType = 0;
    int32_t m_functionalGroupOption = 0;
    std::unique_ptr<clsOptionsPGLog> m_logOptions;
    std::shared_ptr<clsOptionsPGAutoSelect> m_autoSelect;
    std::unique_ptr<clsPGKeyFields> m_keys;
    std::unique_ptr<clsReportFields> m_reportFields;
    std::shared_ptr<clsDocument> m_document;
    std::unique_ptr<clsLookupSettings> m_lookup;
};

using AdminResCardSourcePtr = std::shared_ptr<clsAdminResCardSource>;
