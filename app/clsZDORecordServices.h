#pragma once
// What the lower layers ask of a document's records, answered over the
// recordset of its data session (clsZDORecordset): the current record's
// columns and values for database objects, fields and print conditions, the
// record questions of drawing and printing, and the column names a
// database field may show.
#include "document/infDocumentServices.h"
#include "fields/infFieldColumns.h"
#include "graphics/modDrawServices.h"
#include "objects/infRecordColumns.h"
#include "objects/text/infRecordValues.h"
#include "print/engine/infPrintRecords.h"

#include <memory>

class clsDocument;
class clsKeyedTable;
class clsZDOSession;

namespace modZDORecordServices {
// The document's data session, when it has one of this layer's class.
clsZDOSession* sessionOf(const clsDocument& document);
// A value as a database field shows it.
QString displayText(const QVariant& value);
} // namespace modZDORecordServices

class clsZDORecordReader : public infRecordReader {
public:
    std::optional<clsCurrentRecord> currentRecord(const clsZDORecordset& records) const override;
};

class clsZDORecordColumns : public infRecordColumns {
public:
    bool hasRecord(const clsDrawContext& context) const override;
    std::optional<Column> currentColumn(const clsDrawContext& context, const QString& name) const override;
    bool hasColumn(const clsZDOSession* session, const QString& name) const override;
};

class clsZDORecordValues : public infRecordValues {
public:
    std::optional<QString> columnText(const clsDrawContext& context, const QString& columnName) const override;
    bool hasColumn(const clsZDOSession* session, const QString& columnName) const override;
};

// The record questions of drawing; the print layer answers the printer ones.
class clsZDORecordDrawServices : public infDrawServices {
public:
    int32_t printerType(const clsDocument&) const override { return 0; }
    bool isLinkedWithDB(const clsDocument& document) const override;
    int32_t copies(const clsDocument&) const override { return 1; }
    std::shared_ptr<clsZDORecordset> sessionRecordset(const clsDocument& document) const override;
    int32_t printSelectionIndex(const clsDocument& document, int32_t recordPosition) const override;
    int32_t printSelectionCount(const clsDocument& document) const override;
    bool quantityAppliesToPrinting(const clsDocument& document) const override;
    int32_t quantity(const clsDocument& document, int32_t index) const override;
    int32_t quantityUpto(const clsDocument& document, int32_t n) const override;
    int32_t absolutePosition(const clsZDORecordset& records) const override;
    std::shared_ptr<clsDrawTarget> currentPrinter() const override { return nullptr; }
};

// After a printed label the auto-update rules of the session's record view
// are written into that record by its key (see modZDOAutoUpdateField).
class clsZDOPrintRecords : public infPrintRecords {
public:
    int32_t recordCount(const clsZDORecordset& records) const override;
    bool setAbsolutePosition(clsZDORecordset& records, int32_t position) const override;
    int32_t selectionItem(const clsDocument& document, int32_t index) const override;
    int32_t totalQuantity(const clsDocument& document) const override;
    int32_t quantityRecordIndex(const clsDocument& document, int32_t labelNumber) const override;
    QString takeReadFailure(clsZDORecordset& records) const override;
    bool updateAutoUpdateFields(const clsDocument& document, clsZDORecordset& records, int32_t recordPosition,
                                int32_t action, clsDrawContext& context) const override;

private:
    // The engine calls once per printed label, in order, after the printer
    // took the page: the label's number in the run and its copy number are
    // counted here, since the job's context then stands at its last label.
    struct LabelCount {
        const void* context = nullptr;
        long long lastLabelSeen = 0;
        int32_t position = 0;
        int32_t label = 0;
        int32_t copy = 0;
    };
    mutable LabelCount m_count;
};

// The data-source dialog and the user's roles come with the dialogs layer:
// until then the source is not changed from a field.
class clsZDOFieldColumns : public infFieldColumns {
public:
    QStringList columnNames(const clsDocument& document, bool equipmentLabelMode) const override;
    bool maySetUpDataSource() const override { return false; }
    bool showDataSourceDialog(clsDocument&, QWidget*) const override { return false; }
    bool isEquipmentLabelMode() const override { return false; }
};
