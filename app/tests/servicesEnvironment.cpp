// The tests of the assembled programs start from what the programs start
// with: every class registered and every service installed by the root.
#include "app/modAppRoot.h"
#include "app/modMainCommon.h"
#include "data/tests/odbcEnvironment.h"

#include <gtest/gtest.h>

namespace {

class AssembledEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        modAppRoot::assemble(modMainCommon::mainWindow);
        modAppRoot::useHeadlessChoices();
        // The ODBC driver manager reads its lists once per process: the
        // test data sources are in place before any window lists them.
        dataTests::odbcEnvironment();
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new AssembledEnvironment);

} // namespace
