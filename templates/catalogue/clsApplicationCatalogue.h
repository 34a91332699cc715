#pragma once
// The label-stock catalogue as the document layer asks for it: the
// application's catalogue, opened with the program's databases at
// start-up. Without an open catalogue no product is present.
#include "document/infDocumentServices.h"

class clsApplicationCatalogue : public infTemplateCatalogue {
public:
    bool isProductPresent(const QString& productName) const override;
    std::shared_ptr<clsTemplateInfo> getLabelData(const QString& productName) const override;
};
