// Every objects test runs with the classes and services the programs
// register at start-up, whichever test runs first or alone.
#include "graphics/modGraphicsClasses.h"
#include "objects/modObjectsRegistration.h"

#include <gtest/gtest.h>

namespace {

class ClassesEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        modGraphicsClasses::registerClasses();
        modObjectsRegistration::registerClasses();
    }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ClassesEnvironment);

} // namespace
