// Each program started as it starts: every service the layers ask for is
// installed, every class it stores is known, and what the start-up wires
// reaches the layers that use it.
#include "document/modObjectKinds.h"
#include "app/modAppRoot.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "app/modMainCommon.h"
#include "app/modMainHalvern.h"
#include "app/modMainTessarySuite.h"
#include "core/modCipherSettings.h"
#include "core/modClasses.h"
#include "shell/clsRegistryDB.h"
#include "document/clsDocument.h"
#include "document/clsDrawProperties.h"
#include "document/clsPageSettings.h"
#include "document/modSnapshot.h"
#include "shell/clsAdminPrdGlobal.h"
#include "shell/clsSecurityPolicy.h"
#include "document/clsKVQHeader.h"
#include "document/modObjectKinds.h"
#include "graphics/modColor.h"
#include "shell/clsAdminPrdLocal.h"
#include "shell/clsAdminPrdUser.h"
#include "shell/clsAppPrds.h"
#include "shell/modApp.h"
#include "shell/modProductBuildCommon.h"
#include "shell/modShellUiHost.h"
#include "shell/tests/shellTestSupport.h"
#include "texts/modServices.h"
#include "texts/modTextsHost.h"
#include "texts/modTextsProduct.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class ProgramWiring : public FreshAppData {
protected:
    void TearDown() override
    {
        modMainCommon::shutdown(QString());
        modMainCommon::setBuildHooks({});
        modProductBuildCommon::resetBuild();
        FreshAppData::TearDown();
    }

    // Starts the program headless, as its --check run does.
    void start(void (*registerProgram)())
    {
        registerProgram();
        modMainCommon::ShellServices services;
        services.showLoginDialog = [] { return false; };
        services.showSplashScreen = [] {};
        modMainCommon::setShellServices(std::move(services));
        modServices::clearMissingReported();
        ASSERT_TRUE(modMainCommon::startup());
    }
};

struct ProgramCase {
    const char* name;
    void (*registerProgram)();
    int32_t buildKind;
};

const ProgramCase kPrograms[] = {
    {"Tessary", modMainTessarySuite::registerProgram, 0},
    {"Halvern", modMainHalvern::registerProgram, 2},
};

} // namespace

TEST_F(ProgramWiring, EveryServiceIsInstalledAndEveryStoredClassKnown)
{
    for (const ProgramCase& c : kPrograms) {
        SCOPED_TRACE(c.name);
        QDir(appData()).removeRecursively();
        start(c.registerProgram);
        for (const auto& service : modAppRoot::serviceChecks())
            EXPECT_TRUE(service.installed) << service.name.toStdString();
        for (const QString& name : modAppRoot::storedClassNames())
            EXPECT_TRUE(modClasses::isClassKnown(name)) << name.toStdString();
        EXPECT_TRUE(modServices::missingReported().isEmpty())
            << modServices::missingReported().join(QStringLiteral(", ")).toStdString();
        // The texts layer knows which program runs.
        EXPECT_EQ(modTextsHost::programName(), QString::fromLatin1(c.name));
        EXPECT_EQ(modTextsProduct::buildKind(), c.buildKind);
        modMainCommon::shutdown(QString());
    }
}

// Documents read shapes and images as real objects, not as opaque blocks.
TEST_F(ProgramWiring, ShapeAndImageKindsAreRealObjects)
{
    start(modMainTessarySuite::registerProgram);
    const std::pair<int32_t, const char*> kinds[] = {
        {0, "clsLine"}, {1, "clsRectangle"}, {2, "clsEllipse"}, {3, "clsRectangle"},
        {4, "clsImage"}, {9, "clsDBImage"}, {15, "clsUserImage"},
    };
    for (const auto& [type, name] : kinds) {
        const DesignObjectPtr made = modObjectKinds::createObject(type);
        ASSERT_TRUE(made) << type;
        EXPECT_EQ(made->className(), QString::fromLatin1(name));
        EXPECT_TRUE(made->getBoundingBox()) << name;
    }
    modMainCommon::shutdown(QString());
}

TEST_F(ProgramWiring, StartupChoosesTheReservedColourAndNewDocumentsRecordIt)
{
    start(modMainTessarySuite::registerProgram);
    const int32_t depth = modColor::getScreenBitsPerPixel();
    EXPECT_GT(depth, 0);
    EXPECT_EQ(modColor::reservedColor, modColor::getReservedColorForDepth(depth));
    EXPECT_NE(modColor::reservedColor, 0u);
    // Black is an ordinary colour again: it is not taken for the reserved one.
    EXPECT_EQ(modColor::getUnreservedColor(0), 0u);

    const clsKVQHeader header;
    EXPECT_EQ(header.getBitsPerPixel(), depth);
    EXPECT_EQ(static_cast<uint32_t>(header.getMaskColor()), modColor::reservedColor);
}

TEST_F(ProgramWiring, TheUsersAndTheWorkstationsPreferencesReachTheLayers)
{
    start(modMainTessarySuite::registerProgram);
    const auto prds = std::dynamic_pointer_cast<clsAppPrds>(modApp::getAppPrds());
    ASSERT_TRUE(prds);

    // A new outline takes the pen colour and width of the user's drawing options.
    const auto user = prds->getAdminPrdUser();
    ASSERT_TRUE(user);
    const auto drawing = user->getOptionsDrawing();
    ASSERT_TRUE(drawing);
    drawing->setPenColor(0x3366CC);
    drawing->setDrawWidth(4.5);
    const clsDrawProperties outline;
    EXPECT_EQ(outline.getDrawColor(), 0x3366CC);
    EXPECT_EQ(outline.getDrawWidth(), 4.5);

    // The working folder and the tips switch are the workstation's own.
    const auto local = prds->getAdminPrdLocal();
    ASSERT_TRUE(local);
    local->setWorkingDirectory(appData());
    EXPECT_EQ(QDir(modShellUiHost::getWorkingDirectory()), QDir(appData()));
    modShellUiHost::setShowTipsDialog(false);
    EXPECT_FALSE(local->getOptionsShowDialogs()->getShowTipsDialog());
    modShellUiHost::setShowTipsDialog(true);
    EXPECT_TRUE(local->getOptionsShowDialogs()->getShowTipsDialog());
}

TEST_F(ProgramWiring, ThePassPhraseComesFromTheSettingsStore)
{
    start(modMainHalvern::registerProgram);
    EXPECT_EQ(modCipherSettings::passPhrase(), modCipherSettings::defaultPassPhrase());
    ASSERT_TRUE(modApp::getRegistryDB());
    ASSERT_TRUE(modApp::getRegistryDB()->setValue(QStringLiteral("CipherPassPhrase"), QStringLiteral("site phrase")));
    modMainCommon::shutdown(QString());

    start(modMainHalvern::registerProgram);
    EXPECT_EQ(modCipherSettings::passPhrase(), QStringLiteral("site phrase"));
    modCipherSettings::resetPassPhrase();
}

TEST_F(ProgramWiring, TheCompanysServerMarkIsDrawnOnASnapshot)
{
    start(modMainTessarySuite::registerProgram);
    const auto global = std::dynamic_pointer_cast<clsAdminPrdGlobal>(modApp::getPrdGlobal());
    ASSERT_TRUE(global);
    const auto policy = global->getSecurityPolicy();
    ASSERT_TRUE(policy);
    auto mark = std::make_shared<QImage>(2, 2, QImage::Format_RGB32);
    mark->fill(qRgb(200, 0, 0));
    policy->setOverlayServerMark(true);
    policy->setServerMark(mark);
    policy->setServerMarkOpacity(100);

    clsDocument document;
    document.getPageSettings()->setDocumentDimensions(1000, 600);
    const auto snapshot = modSnapshot::getSnapshotFromDocument(document);
    ASSERT_TRUE(snapshot);
    const QColor middle = snapshot->pixelColor(snapshot->width() / 2, snapshot->height() / 2);
    EXPECT_GT(middle.red(), 150);
    EXPECT_LT(middle.green(), 60);

    policy->setOverlayServerMark(false);
    const auto plain = modSnapshot::getSnapshotFromDocument(document);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->pixelColor(plain->width() / 2, plain->height() / 2), QColor(Qt::white));
}

TEST_F(ProgramWiring, TextObjectsLoadAsRealTextFields)
{
    start(modMainTessarySuite::registerProgram);
    // A stored text field is read by the text object, not kept opaque.
    const DesignObjectPtr object = modObjectKinds::createObject(25);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->className(), QStringLiteral("clsTextField"));
    EXPECT_EQ(object->getObjectIdentifier(), QStringLiteral("text field"));
    EXPECT_TRUE(modClasses::isClassKnown(QStringLiteral("clsVFDatabase")));
}

// Every symbology code of a barcode read from a document is a real
// symbology: its default data is accepted and has bars to draw.
TEST_F(ProgramWiring, BarcodesOfEverySymbologyEncode)
{
    start(modMainHalvern::registerProgram);
    const DesignObjectPtr object = modObjectKinds::createObject(infDesignObject::otBarcode);
    auto barcode = std::dynamic_pointer_cast<clsBarcode>(object);
    ASSERT_TRUE(barcode);
    for (int32_t code = 0; code < modBarcodeAttributes::kSymbologyCount; ++code) {
        SCOPED_TRACE(code);
        barcode->setSymbology(code);
        ASSERT_NE(barcode->getBarcodeObject(), nullptr);
        const QString data = barcode->getStaticData();
        EXPECT_FALSE(barcode->getRefinedData(data).isEmpty());
        EXPECT_EQ(barcode->validateData(data, false), diNone);
        EXPECT_GT(barcode->getMinimumWidth(data), 0);
    }
    modMainCommon::shutdown(QString());
}
