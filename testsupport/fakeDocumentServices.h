/*
 * Answers paper and template questions from functions a test sets, on top of the graphics fakes.
 * documentFakes() holds the current pair but does not register it; installDocumentFakes() makes a
 * new pair and registers that, so a test installs first and sets its functions afterwards.
 */
#pragma once
// Explicit fakes of the document layer's services for tests.
#include "document/clsOldDocumentUpgrade.h"
#include "document/infDocumentServices.h"
#include "testsupport/fakeGraphicsServices.h"

#include <functional>
#include <memory>

namespace testfakes {

class PaperSizes : public infPaperSizes {
public:
    std::function<bool(int32_t, double&, double&)> size;
    std::function<bool(infPersistent&, double, double, int32_t)> select;
    // With no function set the answer is false, and w and h keep the caller's values.
    bool paperSize(int32_t paper, double& w, double& h) const override { return size && size(paper, w, h); }
    bool autoSelectPaper(infPersistent& settings, double w, double h, int32_t orientation) const override
    {
        return select && select(settings, w, h, orientation);
    }
};

class TemplateCatalogue : public infTemplateCatalogue {
public:
    std::function<bool(const QString&)> present;
    std::function<std::shared_ptr<clsTemplateInfo>(const QString&)> labelData;
    bool isProductPresent(const QString& product) const override { return present && present(product); }
    std::shared_ptr<clsTemplateInfo> getLabelData(const QString& product) const override
    {
        return labelData ? labelData(product) : nullptr;
    }
};

struct DocumentFakes {
    std::shared_ptr<PaperSizes> papers = std::make_shared<PaperSizes>();
    std::shared_ptr<TemplateCatalogue> catalogue = std::make_shared<TemplateCatalogue>();
};

inline DocumentFakes& documentFakes()
{
    static DocumentFakes f;
    return f;
}

inline void installDocumentFakes()
{
    // Has to come first: through the shell fakes it installs the plain upgrade fake, which would
    // otherwise take the place of the clsOldDocumentUpgrade installed next.
    installGraphicsFakes();
    // The document layer's own part of the old-release upgrade.
    modServices::Service<infOldDocumentUpgrade>::install(std::make_shared<clsOldDocumentUpgrade>());
    documentFakes() = DocumentFakes();
    modServices::Service<infPaperSizes>::install(documentFakes().papers);
    modServices::Service<infTemplateCatalogue>::install(documentFakes().catalogue);
}

} // namespace testfakes
