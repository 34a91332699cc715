// Every document test runs with the classes the programs register at
// start-up, whichever test runs first or alone.
#include "document/modDocumentClasses.h"
#include "document/modDocumentRootClasses.h"
#include "graphics/modGraphicsClasses.h"

#include <gtest/gtest.h>

namespace {

class ClassesEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        modGraphicsClasses::registerClasses();
        modDocumentRootClasses::registerClasses();
        modDocumentClasses::registerClasses();
    }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ClassesEnvironment);

} // namespace
