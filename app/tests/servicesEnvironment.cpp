// The tests of the assembled programs start from what the programs start
// with: every class registered and every service installed by the root.
#include "app/modAppRoot.h"
#include "app/modMainCommon.h"

#include <gtest/gtest.h>

namespace {

class AssembledEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        modAppRoot::assemble(modMainCommon::mainWindow);
        modAppRoot::useHeadlessChoices();
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new AssembledEnvironment);

} // namespace
