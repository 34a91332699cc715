#pragma once
// Explicit fakes of the graphics layer's services for tests: draw services
// that answer as a document without print options, printer or data
// session does, and token texts in the plain form.
#include "graphics/modDrawServices.h"
#include "graphics/modColor.h"
#include "graphics/modGraphics.h"
#include "testsupport/fakeShellServices.h"

#include <memory>

namespace testfakes {

class DrawServices : public infDrawServices {
public:
    int32_t printerTypeCode = 0;
    int32_t copyCount = 1;
    std::shared_ptr<clsDrawTarget> printer;

    int32_t printerType(const clsDocument&) const override { return printerTypeCode; }
    bool isLinkedWithDB(const clsDocument&) const override { return false; }
    int32_t copies(const clsDocument&) const override { return copyCount; }
    std::shared_ptr<clsZDORecordset> sessionRecordset(const clsDocument&) const override { return nullptr; }
    int32_t printSelectionIndex(const clsDocument&, int32_t) const override { return 0; }
    int32_t printSelectionCount(const clsDocument&) const override { return 0; }
    bool quantityAppliesToPrinting(const clsDocument&) const override { return false; }
    int32_t quantity(const clsDocument&, int32_t) const override { return 0; }
    int32_t quantityUpto(const clsDocument&, int32_t) const override { return 0; }
    int32_t absolutePosition(const clsZDORecordset&) const override { return 0; }
    std::shared_ptr<clsDrawTarget> currentPrinter() const override { return printer; }
};

inline std::shared_ptr<DrawServices>& drawServicesSlot()
{
    static std::shared_ptr<DrawServices> p;
    return p;
}

inline void installGraphicsFakes()
{
    installShellFakes();
    // Option records keep colours off the drawing layer's reserved colour.
    shellFakes().colors->rule = [](int32_t c) {
        return static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(c)));
    };
    drawServicesSlot() = std::make_shared<DrawServices>();
    modServices::Service<infDrawServices>::install(drawServicesSlot());
    modServices::Service<infTokenText>::install(std::make_shared<clsPlainTokenText>());
}

inline DrawServices& drawServices()
{
    if (!drawServicesSlot() || modServices::Service<infDrawServices>::find() != drawServicesSlot().get())
        installGraphicsFakes();
    return *drawServicesSlot();
}

} // namespace testfakes
