#pragma once
// Explicit fakes of the graphics layer's services for tests: token texts in
// the plain form.
#include "graphics/modColor.h"
#include "graphics/modGraphics.h"
#include "testsupport/fakeShellServices.h"

#include <memory>

namespace testfakes {

inline void installGraphicsFakes()
{
    installShellFakes();
    // Option records keep colours off the drawing layer's reserved colour.
    shellFakes().colors->rule = [](int32_t c) {
        return static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(c)));
    };
    modServices::Service<infTokenText>::install(std::make_shared<clsPlainTokenText>());
}

} // namespace testfakes
