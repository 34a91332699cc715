// Every test of this program starts with explicit fakes of the services
// the layers below ask for, and the classes of the objects and field
// layers registered as the programs register them.
#include "fields/modFieldsRegistration.h"
#include "objects/modObjectsRegistration.h"
#include "testsupport/fakeDocumentServices.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

class ServicesEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        testfakes::installDocumentFakes();
        modServices::Service<infTokenText>::install(std::make_shared<clsRichTokenText>());
        modServices::Service<infFillInFieldMaker>::install(std::make_shared<clsFillInFieldMaker>());
        modObjectsRegistration::registerClasses();
        modFieldsRegistration::registerClasses();
        // Month and day names, separators and designators of the tables.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ServicesEnvironment);

} // namespace
