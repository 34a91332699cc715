#pragma once
// A draw context standing on a label of a print job, with the document's
// database link, its record index and copies as a print job sets them.
#include "document/clsDocument.h"
#include "graphics/clsDrawContext.h"
#include "testsupport/fakeGraphicsServices.h"

#include <memory>

namespace fieldtests {

class JobServices : public testfakes::DrawServices {
public:
    bool linked = false;
    int32_t record = 0;
    bool isLinkedWithDB(const clsDocument&) const override { return linked; }
    int32_t printSelectionIndex(const clsDocument&, int32_t) const override { return record; }
};

struct Job {
    std::shared_ptr<JobServices> services = std::make_shared<JobServices>();
    clsDrawContext context;

    explicit Job(bool linked = false, int32_t copies = 1)
    {
        services->linked = linked;
        services->copyCount = copies;
        modServices::Service<infDrawServices>::install(services);
        context.setDocument(std::make_shared<clsDocument>());
        context.setDrawMode(clsDrawContext::dmLiveData);
    }
    ~Job() { modServices::Service<infDrawServices>::install(testfakes::drawServicesSlot()); }
    // The label now printing; with a link, the record it belongs to.
    clsDrawContext& at(int32_t label, int32_t record = 0)
    {
        context.getPrintContext().getLabelCounter().setNowPrinting(label);
        services->record = record;
        return context;
    }
};

} // namespace fieldtests
