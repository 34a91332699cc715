#pragma once
// Services the document layer asks of the layers above it, each installed
// by the composition root:
// - infPaperSizes: the printer layer's paper sizes and paper choice;
// - infTemplateCatalogue: the label-stock catalogue of the templates layer;
// - infRecordReader: the current record of a recordset (the data layer),
//   for print conditions;
// - infSessionView: a document's stored data-session member seen as the
//   data layer's session (nullptr while it is kept as its block).
#include "core/taggedtext/infPersistent.h"
#include "document/clsCurrentRecord.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class clsTemplateInfo;
class clsZDOSession;
class clsZDORecordset;

class infPaperSizes {
public:
    static constexpr const char* serviceName = "infPaperSizes";
    virtual ~infPaperSizes() = default;
    // The size in mils of a printer paper number; false when it is unknown.
    virtual bool paperSize(int32_t paperNumber, double& width, double& height) const = 0;
    // Chooses the printer paper that fits a page of width by height mils in
    // the orientation; false when none fits.
    virtual bool autoSelectPaper(infPersistent& printerSettings, double width, double height,
                                 int32_t orientation) const = 0;
};

class infTemplateCatalogue {
public:
    static constexpr const char* serviceName = "infTemplateCatalogue";
    virtual ~infTemplateCatalogue() = default;
    virtual bool isProductPresent(const QString& productName) const = 0;
    // The product's template; nullptr when the catalogue has none.
    virtual std::shared_ptr<clsTemplateInfo> getLabelData(const QString& productName) const = 0;
};

class infRecordReader {
public:
    static constexpr const char* serviceName = "infRecordReader";
    virtual ~infRecordReader() = default;
    // The current record of the recordset; none when it is on no record.
    virtual std::optional<clsCurrentRecord> currentRecord(const clsZDORecordset& records) const = 0;
};

class infSessionView {
public:
    static constexpr const char* serviceName = "infSessionView";
    virtual ~infSessionView() = default;
    virtual const clsZDOSession* sessionOf(const infPersistent& sessionMember) const = 0;
};
