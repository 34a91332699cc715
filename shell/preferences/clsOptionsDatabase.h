#pragma once
// A user's database settings: the data source and table last chosen for a
// document, the table category shown, the last find settings, the record
// editor's view and its records per page. Block "OptionsDatabase":
// DatabaseName, TableTypeCategory, LinkedTable, PrintNewRecord,
// MatchCriteria, MatchLookIn, MatchCase, RecordView, RecordsPerPage,
// IsThumbnailVisible, then the address's own block "Address".
//
// The address is written without its password: the program asks for it
// when it connects. The held address keeps its password in memory.
#include "core/taggedtext/infPersistent.h"
#include "shell/preferences/infDataSourceAddress.h"

#include <QString>
#include <cstdint>

class clsOptionsDatabase : public infPersistent {
public:
    clsOptionsDatabase();

    QString className() const override { return QStringLiteral("clsOptionsDatabase"); }
    QString getSaveTag() const override { return QStringLiteral("OptionsDatabase"); }
    QString writeObject() const override;
    // An empty buffer changes nothing and gives false; a block without an
    // "Address" element keeps the current address.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Copies every field and the address's values into this record's own
    // address (no sharing). Nothing given resets to the initial values.
    void assignObject(const clsOptionsDatabase* other);

    void setDatabaseName(const QString& v) { m_databaseName = v; }
    QString getDatabaseName() const { return m_databaseName; }
    // Keeps the given address itself, shared with the caller; nothing
    // given puts a new address (type 0) in place.
    void setZDOAddress(DataSourceAddressPtr address);
    // The held address itself, never nullptr.
    DataSourceAddressPtr getZDOAddress() const { return m_address; }
    // -1 all, 0 tables, 1 views, 3 custom joins.
    void setTableTypeCategory(int32_t v) { m_tableTypeCategory = v; }
    int32_t getTableTypeCategory() const { return m_tableTypeCategory; }
    void setLinkedTable(const QString& v) { m_linkedTable = v; }
    QString getLinkedTable() const { return m_linkedTable; }
    void setPrintNewRecord(bool v) { m_printNewRecord = v; }
    bool getPrintNewRecord() const { return m_printNewRecord; }
    // 0 any part, 1 whole field, 2 start, 3 end.
    void setMatchCriteria(int32_t v) { m_matchCriteria = v; }
    int32_t getMatchCriteria() const { return m_matchCriteria; }
    void setMatchLookIn(const QString& v) { m_matchLookIn = v; }
    QString getMatchLookIn() const { return m_matchLookIn; }
    void setMatchCase(bool v) { m_matchCase = v; }
    bool getMatchCase() const { return m_matchCase; }
    // 0 single record, 1 spreadsheet.
    void setRecordView(int32_t v) { m_recordView = v; }
    int32_t getRecordView() const { return m_recordView; }
    // Clamped into 25 to 1000.
    void setRecordsPerPage(int32_t v);
    int32_t getRecordsPerPage() const { return m_recordsPerPage; }
    void setIsThumbnailVisible(bool v) { m_isThumbnailVisible = v; }
    bool getIsThumbnailVisible() const { return m_isThumbnailVisible; }

private:
    QString m_databaseName;
    int32_t m_tableTypeCategory = 0;
    QString m_linkedTable;
    bool m_printNewRecord = true;
    int32_t m_matchCriteria = 0;
    QString m_matchLookIn;
    bool m_matchCase = false;
    int32_t m_recordView = 0;
    int32_t m_recordsPerPage = 100;
    bool m_isThumbnailVisible = false;
    DataSourceAddressPtr m_address;
};
