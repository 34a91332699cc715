// Every test of this program starts with explicit fakes of the services
// the layers below ask for.
#include "objects/modObjectsRegistration.h"
#include "testsupport/fakeDocumentServices.h"

#include <gtest/gtest.h>

namespace {

class ServicesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { testfakes::installDocumentFakes(); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ServicesEnvironment);

} // namespace
