// Every test of this program starts with explicit fakes of the services
// the layers below ask for; a test that needs other answers sets them.
#include "testsupport/fakeShellServices.h"

#include <gtest/gtest.h>

namespace {

class ServicesEnvironment : public ::testing::Environment {
public:
    void SetUp() override { testfakes::installShellFakes(); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ServicesEnvironment);

} // namespace
