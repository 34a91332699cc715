// Every test of this program starts with explicit fakes of the services
// the layers below ask for and the print layer's own answers to the draw
// and paper services; numbers are typed as in the United States.
#include "print/tests/printTestSupport.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

class ServicesEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        printTest::installServices();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ServicesEnvironment);

} // namespace
