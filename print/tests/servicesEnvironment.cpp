// Every test of this program starts with explicit fakes of the services
// the layers below ask for, the print layer's own answers to the draw and
// paper services, and a data layer that offers no records.
#include "graphics/modColor.h"
#include "objects/modObjectsRegistration.h"
#include "print/modPrintRegistration.h"
#include "print/tests/printTestSupport.h"
#include "testsupport/fakeDocumentServices.h"

#include <gtest/gtest.h>

namespace {

class ServicesEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        printTest::installServices();
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ServicesEnvironment);

} // namespace
