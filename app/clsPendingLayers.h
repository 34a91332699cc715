#pragma once
// What the root answers for the layers that are not built yet, so that
// every service a built layer asks for is installed and the answer is the
// true one for this build: a document has no print options, printer
// settings or data session of its own yet (they are kept as the blocks
// they were read from), there is no design surface, label-stock catalogue
// or recordset. Each class gives way to the real layer when that is built.
#include "document/infDocumentServices.h"
#include "data/format/infZDOImageProcessor.h"
#include "fields/infFieldColumns.h"
#include "graphics/modDrawServices.h"
#include "objects/infRecordColumns.h"
#include "objects/infThermalOutput.h"
#include "objects/text/infRecordValues.h"
#include "objects/text/infVFDialog.h"
#include "objects/textinput/infInsertSymbolDialog.h"
#include "print/engine/infPrintRecords.h"

// The record questions of drawing: no data session is bound to a design
// yet, so no pass stands on a record. The print layer answers the others.
class clsPendingRecordDrawServices : public infDrawServices {
public:
    int32_t printerType(const clsDocument&) const override { return 0; }
    bool isLinkedWithDB(const clsDocument&) const override { return false; }
    int32_t copies(const clsDocument&) const override { return 1; }
    std::shared_ptr<clsZDORecordset> sessionRecordset(const clsDocument&) const override { return nullptr; }
    int32_t printSelectionIndex(const clsDocument&, int32_t) const override { return 0; }
    int32_t printSelectionCount(const clsDocument&) const override { return 0; }
    bool quantityAppliesToPrinting(const clsDocument&) const override { return false; }
    int32_t quantity(const clsDocument&, int32_t) const override { return 0; }
    int32_t quantityUpto(const clsDocument&, int32_t) const override { return 0; }
    int32_t absolutePosition(const clsZDORecordset&) const override { return 0; }
    std::shared_ptr<clsDrawTarget> currentPrinter() const override { return nullptr; }
};

// No recordset is printed from yet: the print engine's record questions.
class clsPendingPrintRecords : public infPrintRecords {
public:
    int32_t recordCount(const clsZDORecordset&) const override { return 0; }
    bool setAbsolutePosition(clsZDORecordset&, int32_t) const override { return false; }
    int32_t selectionItem(const clsDocument&, int32_t) const override { return 0; }
    int32_t totalQuantity(const clsDocument&) const override { return 0; }
    int32_t quantityRecordIndex(const clsDocument&, int32_t) const override { return 0; }
    bool updateAutoUpdateFields(const clsDocument&, clsZDORecordset&, int32_t, int32_t,
                                clsDrawContext&) const override
    {
        return false;
    }
};

class clsPendingTemplateCatalogue : public infTemplateCatalogue {
public:
    bool isProductPresent(const QString&) const override { return false; }
    std::shared_ptr<clsTemplateInfo> getLabelData(const QString&) const override { return nullptr; }
};

class clsPendingRecordReader : public infRecordReader {
public:
    std::optional<clsCurrentRecord> currentRecord(const clsZDORecordset&) const override { return std::nullopt; }
};

class clsPendingDesignSurface : public infDesignSurface {
public:
    std::unique_ptr<infSelectionHandles> createSelectionHandles() const override { return nullptr; }
    std::shared_ptr<infPropertyEditor> groupPropertyEditor() const override { return nullptr; }
};

// No data session is bound to a design yet: no pass stands on a record.
class clsPendingRecordColumns : public infRecordColumns {
public:
    bool hasRecord(const clsDrawContext&) const override { return false; }
    std::optional<Column> currentColumn(const clsDrawContext&, const QString&) const override { return std::nullopt; }
    bool hasColumn(const clsZDOSession*, const QString&) const override { return false; }
};

class clsPendingRecordValues : public infRecordValues {
public:
    std::optional<QString> columnText(const clsDrawContext&, const QString&) const override { return std::nullopt; }
    bool hasColumn(const clsZDOSession*, const QString&) const override { return false; }
};

// Pictures of database columns processed by their stored image attributes
// (crop, adjustments, flip, rotation), as the image objects process them.
class clsColumnImageProcessor : public infZDOImageProcessor {
public:
    modPictureFile::Picture getProcessedImage(const modPictureFile::Picture& picture,
                                              const QString& imageAttributesBlock) override;
};

// No data session is bound to a design yet: the database field dialog
// offers no column and no data-source dialog.
class clsPendingFieldColumns : public infFieldColumns {
public:
    QStringList columnNames(const clsDocument&, bool) const override { return {}; }
    bool maySetUpDataSource() const override { return false; }
    bool showDataSourceDialog(clsDocument&, QWidget*) const override { return false; }
    bool isEquipmentLabelMode() const override { return false; }
};

// The Insert Symbol dialog comes with the designer's object panels: until
// they are built no symbol is chosen and the text stays as it is.
class clsPendingInsertSymbolDialog : public infInsertSymbolDialog {
public:
    void showInsertSymbolDialog(infRichTextBox&) override {}
};
