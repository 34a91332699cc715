// Every test of this program starts with explicit fakes of the services
// the layers below ask for, and the graphics and objects classes
// registered as the programs register them; a test that needs other
// answers sets them.
#include "graphics/modGraphicsClasses.h"
#include "objects/images/clsPromptedField.h"
#include "objects/modObjectsRegistration.h"
#include "testsupport/fakeDocumentServices.h"

#include <gtest/gtest.h>

namespace {

// The objects layer's own plain fill-in field stands in for the variable
// field layer's.
class PlainFillInMaker : public infFillInFieldMaker {
public:
    FillInFieldPtr makeFillInField() const override { return std::make_shared<clsPromptedField>(); }
};

class ServicesEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        testfakes::installDocumentFakes();
        modServices::Service<infFillInFieldMaker>::install(std::make_shared<PlainFillInMaker>());
        modServices::Service<infTokenText>::install(std::make_shared<clsRichTokenText>());
        modGraphicsClasses::registerClasses();
        modObjectsRegistration::registerClasses();
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ServicesEnvironment);

} // namespace
