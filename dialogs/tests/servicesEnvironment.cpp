// Every test of this program starts with explicit fakes of the services
// the layers below ask for, the print layer's own answers to the draw and
// paper services, and the classes of the objects, field and print layers
// registered as the programs register them.
#include "fields/modFieldsRegistration.h"
#include "print/tests/printTestSupport.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

class ServicesEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        printTest::installServices();
        modServices::Service<infFillInFieldMaker>::install(std::make_shared<clsFillInFieldMaker>());
        modFieldsRegistration::registerClasses();
        // Month and day names, separators and designators of the field tables.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ServicesEnvironment);

} // namespace
