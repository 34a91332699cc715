#pragma once
// Services the document layer asks of the layers above it, each installed
// by the composition root:
// - infPaperSizes: the printer layer's paper sizes and paper choice;
// - infTemplateCatalogue: the label-stock catalogue of the templates layer.
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsTemplateInfo;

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
