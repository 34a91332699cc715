// Each program started as it starts: every service the layers ask for is
// installed, every class it stores is known, and what the start-up wires
// reaches the layers that use it.
#include "testsupport/waitFor.h"
#include "texts/clsRecordingMessageBox.h"
#include "designer/panels/infDataFieldDialogs.h"
#include "windows/launcher/clsDialogLauncher.h"
#include "designer/docwindow/frmOUDoc.h"
#include "dialogs/launcher/modDialogs.h"
#include "texts/modCatalogue.h"
#include "texts/modPropertyDialogsKeys.h"
#include "windows/launcher/modWindowDialogs.h"
#include "app/tests/headlessProgram.h"
#include "document/modObjectKinds.h"
#include "app/modAppRoot.h"
#include <QApplication>
#include <QSqlQuery>
#include "core/taggedtext/modBufferIO.h"
#include "fields/kinds/clsVFFillIn.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "objects/images/clsUserImage.h"
#include "objects/text/clsOpaqueVariableField.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/infVFDialog.h"
#include "widgets/textinput/jCompositeText.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/twod/clsBarcode2d.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "app/modMainCommon.h"
#include "app/modMainHalvern.h"
#include "app/modMainTessarySuite.h"
#include "templates/managers/frmReplaceFiles.h"
#include "texts/modTextsDialogs.h"
#include "data/catalog/clsField.h"
#include "data/filter/clsZDOFilter.h"
#include "data/filter/clsZDOSort.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDOConnectPrompt.h"
#include "designer/layers/frmPrintability.h"
#include "windows/operator/frmOperator.h"
#include "windows/logs/frmAdminLogView.h"
#include "windows/scan/jIDScanPanel.h"
#include "widgets/printability/jPrintability.h"
#include "records/clsRecordsWindow.h"
#include <QPlainTextEdit>
#include "widgets/lists/jItemDescList.h"
#include <QToolButton>
#include "records/format/frmZDOColumnFormat.h"
#include "records/clsRecordsWindow.h"
#include "records/frmRecords.h"
#include "records/tests/recordTestSupport.h"
#include <QTableView>
#include <QToolButton>
#include <QMenu>
#include <QContextMenuEvent>
#include "data/format/clsDBColumnFormatBinary.h"
#include "records/forms/jDBView.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "records/editor/jPictureEntry.h"
#include "images/acquire/modCaptureImage.h"
#include "records/find/frmZDOFind.h"
#include "dialogs/find/frmZDOFindCriteria.h"
#include "records/editor/jDBFind.h"
#include "records/query/dOZFilter.h"
#include "records/query/dOZSort.h"
#include "records/query/dOZFilterChoiceSelection.h"
#include "records/query/dOZFilterList.h"
#include "records/query/dOZFilterSelection.h"
#include "records/query/frmZDOFilter.h"
#include "records/query/frmZDOFilterList.h"
#include "records/query/frmZDOSelectFilterChoice.h"
#include "records/query/frmZDOSort.h"
#include "records/query/modFilterDialogs.h"
#include "records/query/modRecordsQuery.h"
#include "records/textfile/frmZDODefineTextFormat.h"
#include "records/tests/criteriaGridDriver.h"
#include "records/tests/recordTestSupport.h"
#include "records/list/clsRecordPageModel.h"
#include "core/container/modCipherSettings.h"
#include "core/taggedtext/modClasses.h"
#include "shell/databases/clsRegistryDB.h"
#include "document/clsDocument.h"
#include "document/clsDrawProperties.h"
#include "document/clsPageSettings.h"
#include "document/modSnapshot.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsSecurityPolicy.h"
#include "document/clsKVQHeader.h"
#include "document/clsTemplateInfo.h"
#include "document/modObjectKinds.h"
#include "graphics/modColor.h"
#include "app/clsDesignerHost.h"
#include "app/clsPendingLayers.h"
#include "windows/desk/frmCompanyLocalSettings.h"
#include "windows/desk/frmCompanySetup.h"
#include "widgets/controls/jMessage.h"
#include "records/source/frmDBSource.h"
#include "designer/files/modDesignerFiles.h"
#include "designer/main/frmMain.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "objects/text/clsTextField.h"
#include "dialogs/print/frmPrintProgress.h"
#include "designer/main/infPrintDialogs.h"
#include "dialogs/print/jUserForm.h"
#include "print/engine/clsPrintEngine.h"
#include "print/engine/clsPrintOptions.h"
#include "print/printers/clsPrinterSettings.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/startup/modShellUiHost.h"
#include "print/printers/modKVH.h"
#include "print/stripe/clsMagStripe.h"
#include "visitor/store/modVisitorStores.h"
#include "dialogs/thermal/clsThermalDialogs.h"
#include "dialogs/thermal/frmMagStripe.h"
#include "dialogs/thermal/frmZPL2.h"
#include "dialogs/thermal/jLengthBox.h"
#include "dialogs/thermal/jTrackData.h"
#include <QCheckBox>
#include "widgets/controls/jTextbox.h"
#include <QRadioButton>
#include "objects/infThermalOutput.h"
#include "graphics/clsDrawContext.h"
#include "document/clsIDModules.h"
#include <QFile>
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/startup/modShellUiHost.h"
#include "shell/tests/modalDriver.h"
#include "shell/tests/shellTestSupport.h"
#include "texts/modServices.h"
#include "texts/modTextsHost.h"
#include "texts/modTextsProduct.h"
#include "widgets/grid/jFlexGrid.h"
#include "widgets/grid/modFlexGrid.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "visitor/logs/clsAdminDBILog.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QApplication>
#include <QTest>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include "templates/catalogue/clsApplicationCatalogue.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "document/clsTemplateInfo.h"
#include "core/files/modFilePathsCommon.h"
#include <QFileInfo>

namespace {

// Fixture of all the tests here. A test body calls start() with a program's register function,
// after which the module-level services and stores are the ones that program installed. Some
// bodies end with modMainCommon::shutdown and others do not, so the stop in TearDown has to work
// after both.
class ProgramWiring : public FreshAppData {
protected:
    void TearDown() override
    {
        // The program is stopped before the base fixture cleans up, the reverse of the order in
        // which the two were set up. Turned round, the base would tear down its part under a
        // program that is still running.
        headlessProgram::stop();
        FreshAppData::TearDown();
    }

    // An SQLite file made by the statements, and the session linked to its
    // table "people".
    static void bindPeople(clsZDOSession& session, const QString& path, const QStringList& statements)
    {
        // The callee takes the path first and the session second, the other way round from this
        // helper. The linked table is named "people", so the statements have to create a table of
        // that name.
        recordTests::linkPeopleSession(path, session, statements);
    }

    // Ann 3 visits, Raj 1, Bea 5, Cy 3 and Dee 0.
    static void bindVisitors(clsZDOSession& session, const QTemporaryDir& dir)
    {
        // The database file lies in the caller's temporary folder, so callers declare the folder
        // before the session: locals are destroyed in reverse order and the session goes first.
        // SQLite numbers the rows 1 to 5 in the order inserted. Three of them, Ann, Bea and Cy,
        // have three visits or more, which the filter tests count on.
        bindPeople(session, dir.filePath(QStringLiteral("people.db")),
                   {QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT, visits INTEGER)"),
                    QStringLiteral("INSERT INTO people (name, visits) VALUES ('Ann', 3), ('Raj', 1), ('Bea', 5), "
                                   "('Cy', 3), ('Dee', 0)")});
    }

    // showRecords creates its window itself and returns only once that window is closed, so a test
    // has no pointer to it. This looks the window up from a timer callback that runs while it is
    // open.
    static frmRecords* shownRecordsWindow()
    {
        // Hidden windows are passed over, so a records window that exists but is not on screen is
        // not taken for the open one.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<frmRecords*>(w); r && r->isVisible())
                return r;
        // Null means that no records window is open; callers assert on it before they use the
        // result.
        return nullptr;
    }

    // Starts the program headless, as its --check run does.
    void start(void (*registerProgram)())
    {
        // Emptied first, so that a later check of missingReported speaks only of this start and
        // not of an earlier test or program in the same process.
        modServices::clearMissingReported();
        // ASSERT macros return from the function they stand in without a value, which is why this
        // helper has to return void.
        ASSERT_TRUE(headlessProgram::start(registerProgram));
    }
};

// One program to start, with what the texts layer must answer once it runs. The name serves twice:
// as the trace label in failures and as the exact text expected from modTextsHost::programName.
struct ProgramCase {
    const char* name;
    void (*registerProgram)();
    int32_t buildKind;
};

// A program added to this table goes through every check of the first test. The numbers are
// compared with modTextsProduct::buildKind as they stand.
const ProgramCase kPrograms[] = {
    {"Tessary", modMainTessarySuite::registerProgram, 0},
    {"Halvern", modMainHalvern::registerProgram, 2},
};

} // namespace

TEST_F(ProgramWiring, EveryServiceIsInstalledAndEveryStoredClassKnown)
{
    // Both programs run one after the other in one process, so each round has to clean the folder,
    // start, check and shut down for itself.
    for (const ProgramCase& c : kPrograms) {
        SCOPED_TRACE(c.name);
        // The second program must start on an empty data folder too; otherwise it would find the
        // databases and settings that the first one left there, and a first start would not be
        // tested.
        QDir(appData()).removeRecursively();
        start(c.registerProgram);
        // Expectations rather than assertions, so that one run names every service and class that
        // is absent instead of stopping at the first.
        for (const auto& service : modAppRoot::serviceChecks())
            EXPECT_TRUE(service.installed) << service.name.toStdString();
        for (const QString& name : modAppRoot::storedClassNames())
            EXPECT_TRUE(modClasses::isClassKnown(name)) << name.toStdString();
        // This complements the list of service checks: it catches a service that was asked for
        // during the start and not found, even if serviceChecks does not mention it.
        EXPECT_TRUE(modServices::missingReported().isEmpty())
            << modServices::missingReported().join(QStringLiteral(", ")).toStdString();
        // The texts layer knows which program runs.
        EXPECT_EQ(modTextsHost::programName(), QString::fromLatin1(c.name));
        EXPECT_EQ(modTextsProduct::buildKind(), c.buildKind);
        // Shut down inside the loop, because the next round registers another program over the
        // same module-level state. After the last round TearDown calls stop as well.
        modMainCommon::shutdown(QString());
    }
}

// Documents read shapes and images as real objects, not as opaque blocks.
TEST_F(ProgramWiring, TheCompanyFilesAccountAndLogStoresServeTheLogin)
{
    start(modMainHalvern::registerProgram);
    // The holder gives direct access to the session under the account store, which is needed
    // further down to change a row behind the store's back.
    const AdminDBPtr holder = modApp::getAdminDB();
    ASSERT_TRUE(holder);
    const auto acc = modVisitorStores::accounts();
    ASSERT_TRUE(acc);
    EXPECT_TRUE(modVisitorStores::logs());
    // Accounts are not set up: the built-in administrator, read with its
    // group, may do everything.
    const AdminAccAccountPtr user = modAdminAccRoles::loggedInAccount();
    // Asserted and not just expected, since the user's name and ID are read through this pointer
    // in the lines that follow.
    ASSERT_TRUE(user);
    EXPECT_EQ(user->getUserName(), QStringLiteral("Administrator"));
    EXPECT_TRUE(modAdminAccRoles::getAllowCompanySetup());
    // The store keeps the built-in administrator in its group; once the
    // group is gone all the same (a file changed by hand), a reload leaves
    // no rights.
    EXPECT_FALSE(acc->modifyMembershipsForUser(user->getUserID(), {}));
    // Plain SQL goes round the store, which has just refused to empty the user's memberships. The
    // ID is bound as a parameter instead of being pasted into the statement.
    ASSERT_TRUE(holder->getZDOSession()->execute(
        QStringLiteral("DELETE FROM accFunctionalGroupMembership WHERE UserID = ?"), QVariantList{user->getUserID()}));
    // The reload itself succeeds although it finds no group: the account still exists and only its
    // rights are gone. Company setup, allowed a few lines above, is therefore refused afterwards,
    // and printing with it.
    EXPECT_TRUE(modAdminAccRoles::reloadLoggedInUser());
    EXPECT_FALSE(modAdminAccRoles::getAllowCompanySetup());
    EXPECT_FALSE(modAdminAccRoles::getAllowPrint());
}

TEST_F(ProgramWiring, ShapeAndImageKindsAreRealObjects)
{
    start(modMainTessarySuite::registerProgram);
    // The type codes select the class that createObject makes. Two codes may share one class: 1
    // and 3 both give clsRectangle, so the class name alone does not lead back to the code.
    const std::pair<int32_t, const char*> kinds[] = {
        {0, "clsLine"}, {1, "clsRectangle"}, {2, "clsEllipse"}, {3, "clsRectangle"},
        {4, "clsImage"}, {9, "clsDBImage"}, {15, "clsUserImage"}, {7, "clsBarcode"}, {16, "clsBarcode2d"},
    };
    for (const auto& [type, name] : kinds) {
        const DesignObjectPtr made = modObjectKinds::createObject(type);
        // A null object ends the test here, because the next lines call methods on it.
        ASSERT_TRUE(made) << type;
        EXPECT_EQ(made->className(), QString::fromLatin1(name));
        EXPECT_TRUE(made->getBoundingBox()) << name;
    }
    // A new document's label outline is a real rectangle: it has a region
    // and follows the document's size.
    clsPageSettings page;
    EXPECT_EQ(page.getTemplateInfo()->getOutlineObject()->getObjectData()->className(), QStringLiteral("clsRectangle"));
    // The region is tested at 3300, 2100, which is 75 units from the right edge and 25 from the
    // bottom edge of the new size. An outline left at a smaller size would not contain that point,
    // so the check shows that the region followed the change.
    page.setDocumentDimensions(3375, 2125);
    EXPECT_EQ(page.getDocumentWidth(), 3375);
    EXPECT_TRUE(page.getClipWin32Region().containsPixel(3300, 2100));
    modMainCommon::shutdown(QString());
}

TEST_F(ProgramWiring, StartupChoosesTheReservedColourAndNewDocumentsRecordIt)
{
    start(modMainTessarySuite::registerProgram);
    // The depth depends on the screen the test runs on, so the reserved colour is worked out from
    // it below instead of being compared with a constant.
    const int32_t depth = modColor::getScreenBitsPerPixel();
    EXPECT_GT(depth, 0);
    EXPECT_EQ(modColor::reservedColor, modColor::getReservedColorForDepth(depth));
    // Zero is black. Were the reserved colour zero, ordinary black could not be told from it, and
    // the black check below would lose its meaning.
    EXPECT_NE(modColor::reservedColor, 0u);
    // Black is an ordinary colour again: it is not taken for the reserved one.
    EXPECT_EQ(modColor::getUnreservedColor(0), 0u);

    // Constructed only after the start, because the header takes its bit depth and mask colour
    // from what the start-up chose at the moment it is built.
    const clsKVQHeader header;
    EXPECT_EQ(header.getBitsPerPixel(), depth);
    EXPECT_EQ(static_cast<uint32_t>(header.getMaskColor()), modColor::reservedColor);
}

TEST_F(ProgramWiring, TheUsersAndTheWorkstationsPreferencesReachTheLayers)
{
    start(modMainTessarySuite::registerProgram);
    // These are the running program's own preference objects, not copies: values set on them here
    // are seen by the layers in the checks below.
    const auto prds = modApp::getStoredPrds();
    ASSERT_TRUE(prds);

    // A new outline takes the pen colour and width of the user's drawing options.
    const auto user = prds->getAdminPrdUser();
    ASSERT_TRUE(user);
    const auto drawing = user->getOptionsDrawing();
    ASSERT_TRUE(drawing);
    drawing->setPenColor(0x3366CC);
    drawing->setDrawWidth(4.5);
    // The outline is built after the options are changed and is handed neither document nor
    // preferences. The colour and width it reports can only have come through what the start-up
    // wired.
    const clsDrawProperties outline;
    EXPECT_EQ(outline.getDrawColor(), 0x3366CC);
    EXPECT_EQ(outline.getDrawWidth(), 4.5);

    // The working folder and the tips switch are the workstation's own.
    const auto local = prds->getAdminPrdLocal();
    ASSERT_TRUE(local);
    local->setWorkingDirectory(appData());
    // Compared as QDir and not as text, so that a trailing slash or another spelling of the same
    // folder makes no difference.
    EXPECT_EQ(QDir(modShellUiHost::getWorkingDirectory()), QDir(appData()));
    // Before a folder is chosen (or once it is gone) the dialogs start in the
    // user's documents folder or home, not where the program was started.
    for (const QString& unusable : {QString(), appData() + QStringLiteral("/gone")}) {
        local->setWorkingDirectory(unusable);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The documents folder counts only if it is really there; a bare test account may have
        // none, and then the home folder is expected.
        const QDir expected(QFileInfo(documents).isDir() ? documents : QDir::homePath());
        EXPECT_EQ(QDir(modShellUiHost::getWorkingDirectory()), expected) << unusable.toStdString();
    }
    // Switched off and then on again, so that whichever value is the default, at least one of the
    // two checks sees a real change.
    modShellUiHost::setShowTipsDialog(false);
    EXPECT_FALSE(local->getOptionsShowDialogs()->getShowTipsDialog());
    modShellUiHost::setShowTipsDialog(true);
    EXPECT_TRUE(local->getOptionsShowDialogs()->getShowTipsDialog());
}

TEST_F(ProgramWiring, ThePassPhraseComesFromTheSettingsStore)
{
    start(modMainHalvern::registerProgram);
    // On a fresh data folder nothing is stored, so the default phrase applies. This also shows
    // that no earlier test left its own phrase behind.
    EXPECT_EQ(modCipherSettings::passPhrase(), modCipherSettings::defaultPassPhrase());
    ASSERT_TRUE(modApp::getRegistryDB());
    // The value is only stored here. It is picked up by the start-up, hence the stop and the
    // second start; the data folder is not cleared between them, so the stored value survives.
    ASSERT_TRUE(modApp::getRegistryDB()->setValue(QStringLiteral("CipherPassPhrase"), QStringLiteral("site phrase")));
    headlessProgram::stop();

    start(modMainHalvern::registerProgram);
    EXPECT_EQ(modCipherSettings::passPhrase(), QStringLiteral("site phrase"));
    // The phrase is reached through module-level functions and not through an object of this test,
    // so it is put back before another test in the same process reads it.
    modCipherSettings::resetPassPhrase();
}

TEST_F(ProgramWiring, TheCompanysServerMarkIsDrawnOnASnapshot)
{
    start(modMainTessarySuite::registerProgram);
    const auto global = modApp::getPrdGlobal();
    ASSERT_TRUE(global);
    const auto policy = global->getSecurityPolicy();
    ASSERT_TRUE(policy);
    // A new QImage has undefined pixels, so the fill below is needed before the mark can be
    // recognised by its colour.
    auto mark = std::make_shared<QImage>(2, 2, QImage::Format_RGB32);
    mark->fill(qRgb(200, 0, 0));
    policy->setOverlayServerMark(true);
    policy->setServerMark(mark);
    policy->setServerMarkOpacity(100);

    clsDocument document;
    document.getPageSettings()->setDocumentDimensions(1000, 600);
    const auto snapshot = modSnapshot::getSnapshotFromDocument(document);
    ASSERT_TRUE(snapshot);
    // The mark is looked for in the middle of the snapshot. The limits leave room for scaling and
    // blending of the pure 200, 0, 0, while a white page, with green at 255, fails the second one.
    const QColor middle = snapshot->pixelColor(snapshot->width() / 2, snapshot->height() / 2);
    EXPECT_GT(middle.red(), 150);
    EXPECT_LT(middle.green(), 60);

    // Only the switch changes; the mark and its opacity stay in the policy. The white pixel below
    // therefore shows that the switch alone decides whether the mark is drawn.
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

// The grids of the running program size their columns with the program's
// own text measuring: a long text gets a column wider than the minimum.
TEST_F(ProgramWiring, GridColumnsFitTheirTexts)
{
    start(modMainTessarySuite::registerProgram);
    jFlexGrid grid;
    grid.setRows(3);
    grid.setCols(3);
    // Just one cell gets a text. Column 2 stays empty and serves as the comparison: it ends at the
    // minimum of about 300, with 15 either way allowed, while column 1 has to grow past 1500.
    modFlexGrid::setGridCellText(&grid, 1, 1, QStringLiteral("Visitor badge expiry date and time"));
    modFlexGrid::fitGridColumnWidthsToContents(&grid);
    EXPECT_GT(grid.getColWidth(1), 1500);
    EXPECT_NEAR(grid.getColWidth(2), 300, 15);
    // A grid that asked for a service the program did not install would leave its name here, even
    // if the widths happened to come out right.
    EXPECT_TRUE(modServices::missingReported().isEmpty())
        << modServices::missingReported().join(QStringLiteral(", ")).toStdString();
}

TEST_F(ProgramWiring, VariableFieldsAreTheFieldLayersClasses)
{
    start(modMainTessarySuite::registerProgram);
    // Stored fields are read by the field classes, not kept as opaque text,
    // and the prompted image's fill-in field is the field layer's.
    const auto serial = modClasses::kvqCreateObject(QStringLiteral("clsVFSerialNumber"));
    ASSERT_NE(serial, nullptr);
    EXPECT_NE(dynamic_cast<clsVFSerialNumber*>(serial.get()), nullptr);
    for (const char* name : {"clsVFDate", "clsVFTime", "clsVFFillIn"}) {
        const auto field = modClasses::kvqCreateObject(QString::fromLatin1(name));
        // This has to come before the cast: a dynamic_cast of a null pointer gives null, and the
        // check below, which wants null, would then pass for a field that was never created.
        ASSERT_NE(field, nullptr) << name;
        // The check is a negative one: any class but the opaque stand-by field will do, so it
        // holds for all three names without naming their classes.
        EXPECT_EQ(dynamic_cast<clsOpaqueVariableField*>(field.get()), nullptr) << name;
    }
    clsUserImage prompted;
    // The address is taken because a dynamic_cast of a pointer gives null on a mismatch, whereas a
    // cast of the reference would throw.
    EXPECT_NE(dynamic_cast<clsVFFillIn*>(&prompted.getVFFillIn()), nullptr);
    EXPECT_TRUE(modServices::Service<infVFDialog>::isInstalled());
}

// A document's data session is a real session: it reads the stored block,
// writes it back unchanged, and refuses to run anything but one SELECT.
TEST_F(ProgramWiring, DocumentsHoldRealDataSessions)
{
    start(modMainTessarySuite::registerProgram);
    const clsDocument document;
    const auto session = document.getZDOSession();
    ASSERT_TRUE(session);
    // Tag order and line ends matter here, since the block is compared character by character with
    // what writeObject gives back. The command is a delete on purpose: reading and writing must
    // keep it as text, and no records are asked for in this test.
    const QString block = QStringLiteral(
        "<ZDOSession><Address><DBType>10</DBType>\r\n<ConnectionSettings>Provider=SQLite;Data Source=:memory:"
        "</ConnectionSettings>\r\n</Address>\r\n<Command><CommandType>3</CommandType>\r\n"
        "<CommandString>delete from x</CommandString>\r\n</Command>\r\n</ZDOSession>\r\n");
    ASSERT_TRUE(session->readObject(block));
    EXPECT_EQ(session->writeObject(), block);
    // The session remembers that its settings were read from a stored block and not set by hand.
    EXPECT_TRUE(session->isStoredOrigin());
    EXPECT_TRUE(modServices::Service<infZDOConnectPrompt>::isInstalled());
    modMainCommon::shutdown(QString());
}

TEST_F(ProgramWiring, RecordsComeFromTheDataSessionsRecordset)
{
    start(modMainTessarySuite::registerProgram);
    const clsDocument document;
    const auto session = document.getZDOSession();
    ASSERT_TRUE(session);
    // getRecordset hands out a base type, so the cast is what shows that the data layer's own
    // recordset stands behind it.
    EXPECT_NE(dynamic_cast<clsZDORecordset*>(session->getRecordset()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<clsZDOFilter>(modClasses::kvqCreateObject(QStringLiteral("clsZDOFilter"))), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<clsZDOSort>(modClasses::kvqCreateObject(QStringLiteral("clsZDOSort"))), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<clsField>(modClasses::kvqCreateObject(QStringLiteral("clsField"))), nullptr);
    // A print job prints from that recordset once the session is linked to
    // a table, and hands it down to what it draws.
    EXPECT_EQ(document.getSessionRecordset(), nullptr);
    // Linking the table is what makes the difference: before it the document offers no recordset
    // to print from, afterwards it does.
    session->getCommand()->setLinkedTable(QStringLiteral("Cardholders"));
    const auto records = document.getSessionRecordset();
    // The same object is required and not an equal one, so that a job and its document work on one
    // and the same recordset.
    EXPECT_EQ(records.get(), session->getRecordset());
    clsDrawContext job;
    // The job gets a second, new document, which has no linked table. The records found in the
    // context can thus only be the ones passed in, not ones fetched from that document.
    clsPrintEngine().prepareDrawContext(job, std::make_shared<clsDocument>(), records, nullptr,
                                        clsDrawContext::dmLiveData, clsDrawDevice::dtPrinter);
    EXPECT_EQ(job.getDataSet().getRecords(), records);
    modMainCommon::shutdown(QString());
}

// The find box's match options are the program's "Specify Criteria"
// dialog: the column and the match mode chosen there decide what the next
// find matches.
TEST_F(ProgramWiring, TheFindBoxsOptionsOpenSpecifyCriteria)
{
    start(modMainTessarySuite::registerProgram);
    QTemporaryDir dir;
    clsZDOSession session;
    bindVisitors(session, dir);
    QString dialogTitle;
    QString foundWhole, foundPart;
    QString notFound;
    // showRecords blocks until its window closes, so the whole dialogue with the window is queued
    // beforehand and runs in the window's own event loop. What it finds is kept in locals and
    // checked after the call returns.
    QTimer::singleShot(0, [&] {
        frmRecords* f = shownRecordsWindow();
        ASSERT_NE(f, nullptr);
        jDBFind* find = f->editor()->jDBFind1;
        // Queued before the options button is clicked, since that click does not return until the
        // criteria dialog is closed. The same pattern holds for each modal dialog opened in these
        // tests.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmZDOFindCriteria*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            dialogTitle = d->windowTitle();
            d->cboLookIn->setCurrentIndex(d->cboLookIn->findText(QStringLiteral("name")));
            // Entry 1 is the whole-value match, as the searches below show: "bea" finds Bea in
            // spite of the case, while "be" finds nothing.
            d->cboMatchCriteria->setCurrentIndex(1);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(find->cmdOptions, Qt::LeftButton);
        EXPECT_EQ(find->lookIn(), "name");
        EXPECT_EQ(find->matchCriteria(), 1);
        // Read from the table by the editor's current key rather than from a widget, so the answer
        // does not depend on what the window happens to display.
        const auto nameOfCurrent = [&] {
            return f->editor()->table()->readValue(f->editor()->currentKey(), QStringLiteral("name")).toString();
        };
        QTest::keyClicks(find->txtFindWhat, QStringLiteral("bea"));
        QTest::keyClick(find->txtFindWhat, Qt::Key_Return);
        foundWhole = nameOfCurrent();
        // "be" is not a whole name.
        modMessageBox::recorder().clear();
        // The box still holds "bea"; without clearing it the keys would be added to that text.
        find->txtFindWhat->clear();
        QTest::keyClicks(find->txtFindWhat, QStringLiteral("be"));
        QTest::keyClick(find->txtFindWhat, Qt::Key_Return);
        // last() is read only if something was shown. If not, notFound stays empty and the
        // comparison at the end of the test reports it.
        if (!modMessageBox::recorder().shown().empty())
            notFound = modMessageBox::recorder().last().text;
        // The Find dialog opens on what the find box searches with.
        QTest::mouseClick(f->cmdFindDialog, Qt::LeftButton);
        // This dialog is not modal: the click returns with it open, so it is used directly and
        // needs no queued callback.
        if (frmZDOFind* dialog = f->findDialog()) {
            EXPECT_EQ(dialog->txtFindWhat->text(), "be");
            EXPECT_EQ(dialog->cboLookIn->currentText(), "name");
            EXPECT_EQ(dialog->cboMatchCriteria->currentIndex(), 1);
            EXPECT_FALSE(dialog->chkMatchCase->isChecked());
            QTest::mouseClick(dialog->cmdClose, Qt::LeftButton);
        } else {
            // A recorded failure and not an assertion, because an assertion would leave the
            // callback before the records window is closed, and showRecords would then not return.
            ADD_FAILURE() << "Find did not open";
        }
        QTest::mouseClick(f->cmdClose, Qt::LeftButton);
    });
    bool viewChanged = false;
    // Everything queued above runs inside this call. The session must stay alive for its whole
    // length, as the window works on it.
    clsRecordsWindow().showRecords(&session, nullptr, &viewChanged);
    EXPECT_EQ(dialogTitle, "Specify Criteria");
    EXPECT_EQ(foundWhole, "Bea");
    EXPECT_EQ(notFound, "Search text 'be' was not found.");
    modMainCommon::shutdown(QString());
}

// The Records window's filter and sort act on its list through the
// session's command.
TEST_F(ProgramWiring, TheRecordsWindowFiltersAndSortsItsListThroughTheSessionsCommand)
{
    start(modMainTessarySuite::registerProgram);
    // The view is chosen before the window opens, so that the list model whose rows are counted
    // below belongs to the view on screen.
    headlessProgram::chooseRecordView(1);
    QTemporaryDir dir;
    clsZDOSession session;
    bindVisitors(session, dir);
    using criteriaGridDriver::choose;
    // Minus one cannot be a row count, so a callback that never ran is not mistaken for an empty
    // list.
    int32_t filteredRows = -1;
    QString firstName;
    QString foundName;
    QTimer::singleShot(0, [&] {
        frmRecords* f = shownRecordsWindow();
        ASSERT_NE(f, nullptr);
        // Filter: the people with three visits or more.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmZDOSelectFilterChoice*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            d->optFilterObject->click();
            d->dOZFilter1->chkApplyMatchCondition->click();
            jCriteriaGrid* grid = d->dOZFilter1->msgFilterCriteria;
            // In the filter grid column 1 is the field, 2 the comparison and 3 the value; column 0
            // is left at its default. The condition comes out as visits >= 3.
            choose(grid, 0, 1, QStringLiteral("visits"));
            choose(grid, 0, 2, QStringLiteral(">="));
            choose(grid, 0, 3, QStringLiteral("3"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(f->editor()->dOZFilterChoiceSelection1->cmdFilterSelection, Qt::LeftButton);
        // The click above returned only after the dialog closed, so the list is already filtered
        // here and holds Ann, Bea and Cy.
        filteredRows = f->editor()->listModel()->rowCount();
        // Sort: by name, last first.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmZDOSort*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            d->dOZSort1->chkSortFields->click();
            // The sort grid is laid out differently from the filter grid: the field is in column 0
            // and the direction in column 1.
            choose(d->dOZSort1->msgSortCriteria, 0, 0, QStringLiteral("name"));
            choose(d->dOZSort1->msgSortCriteria, 0, 1, QStringLiteral("Descending"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(f->cmdSort, Qt::LeftButton);
        const int nameColumn = f->editor()->listModel()->columnOfName(QStringLiteral("name"));
        // The first record of the list's order (the page is shown from its last).
        clsRecordPageModel* model = f->editor()->listModel();
        // Positions count from 1 in the order of the list, while model rows follow the way the
        // page is laid out. rowOfPosition translates between them; going straight to row 0 could
        // read another record.
        firstName = model->index(model->rowOfPosition(1), nameColumn).data().toString();
        // Find opens beside the list; Find Next goes to the next match in
        // the list's order.
        QTest::mouseClick(f->cmdFindDialog, Qt::LeftButton);
        frmZDOFind* find = f->findDialog();
        // The window is closed before returning early, since showRecords waits for that.
        if (!find || !find->isVisible()) {
            ADD_FAILURE() << "Find did not open";
            QTest::mouseClick(f->cmdClose, Qt::LeftButton);
            return;
        }
        // With nothing typed there is nothing to look for, so the button has to be disabled.
        EXPECT_FALSE(find->cmdFindNext->isEnabled());
        // The search goes on from the current record, so a known starting point is set: Cy, the
        // first in descending order. The next name that ends in "a" is then Bea.
        f->editor()->setCurrentKey(model->firstKeyOfPage());
        QTest::keyClicks(find->txtFindWhat, QStringLiteral("a"));
        find->cboMatchCriteria->setCurrentIndex(3);
        QTest::mouseClick(find->cmdFindNext, Qt::LeftButton);
        // The key is first looked up again, so that a record no longer in the table gives an empty
        // name. positionOfKey counts from 0 and rowOfPosition from 1, hence the added one: Bea is
        // at 1 in the list Cy, Bea, Ann and is asked for as position 2.
        foundName = f->editor()->table()->findEqual(QStringLiteral("id"), f->editor()->currentKey()).isValid()
            ? model->index(model->rowOfPosition(f->editor()->table()->positionOfKey(f->editor()->currentKey()) + 1), nameColumn)
                  .data()
                  .toString()
            : QString();
        QTest::mouseClick(f->cmdClose, Qt::LeftButton);
    });
    bool viewChanged = false;
    EXPECT_TRUE(clsRecordsWindow().showRecords(&session, nullptr, &viewChanged));
    EXPECT_EQ(filteredRows, 3);
    EXPECT_EQ(firstName, "Cy");
    // Names ending in "a", among Cy, Bea, Ann.
    EXPECT_EQ(foundName, "Bea");
    EXPECT_TRUE(viewChanged);
    // The command keeps both, so the next opening shows the same list.
    const clsZDOSelectStatement* st = session.getCommand()->getSelectStatement();
    // Choice 1 is the filter made in the dialog, as opposed to 0 for none and 2 for a saved one,
    // the values seen in the test of saved filters.
    EXPECT_EQ(st->getSelectFilterChoice()->getFilterChoice(), 1);
    EXPECT_EQ(st->getSelectSortChoice()->getSortChoice(), 1);
    // A new table, separate from the one the closed window used. It knows nothing of the filter
    // until applyCommandView applies the command's choices to it, so the three rows below come
    // from the command alone.
    auto table = clsRecordsWindow::sessionTable(&session);
    ASSERT_NE(table, nullptr);
    // The result is an error text, and an empty one means that the view was applied.
    EXPECT_TRUE(modRecordsQuery::applyCommandView(session.getCommand(), table.get()).isEmpty());
    EXPECT_EQ(table->rowCount(), 3);
    // "No rows" survives Select Filter opened and confirmed unchanged.
    clsZDOSelectFilterChoice* choice = session.getCommand()->getSelectStatement()->getSelectFilterChoice();
    // Choice 3 lets no row through. The dialog is then opened and confirmed untouched, to show
    // that its OK writes this choice back and does not replace it with one of its visible options.
    choice->setFilterChoice(3);
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<frmZDOSelectFilterChoice*>(QApplication::activeModalWidget()))
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    EXPECT_TRUE(modFilterDialogs::showZDOSelectFilterChoiceDialog(session.getCommand(), choice));
    EXPECT_EQ(choice->getFilterChoice(), 3);
    EXPECT_TRUE(modRecordsQuery::applyCommandView(session.getCommand(), table.get()).isEmpty());
    EXPECT_EQ(table->rowCount(), 0);
    modMainCommon::shutdown(QString());
}

namespace {

template <class W>
W* modalOf()
{
    // Null if no modal dialog is open or if the open one is of another class; each caller
    // therefore asserts before using it.
    return qobject_cast<W*>(QApplication::activeModalWidget());
}

// In Filter Setup: a saved filter named name for the people with three
// visits or more, then Ok.
void saveFrequentFilter(const QString& name)
{
    // Runs while Filter Setup is open, called from the timer that addSavedFilter queued. The OK
    // click at the end closes the dialog and lets the click on Add return.
    auto* setup = modalOf<frmZDOFilter>();
    ASSERT_NE(setup, nullptr);
    setup->txtDescName->setText(name);
    setup->dOZFilter1->chkApplyMatchCondition->click();
    jCriteriaGrid* grid = setup->dOZFilter1->msgFilterCriteria;
    criteriaGridDriver::choose(grid, 0, 1, QStringLiteral("visits"));
    criteriaGridDriver::choose(grid, 0, 2, QStringLiteral(">="));
    criteriaGridDriver::choose(grid, 0, 3, QStringLiteral("3"));
    QTest::mouseClick(setup->cmdOK, Qt::LeftButton);
}

// In Filter List: Add, the filter saved in Filter Setup, then the button
// that closes the list.
void addSavedFilter(const QString& name, bool closeWithOk)
{
    auto* filters = modalOf<frmZDOFilterList>();
    ASSERT_NE(filters, nullptr);
    // The name is copied into the callback, so it does not depend on the caller's reference.
    // Queued ahead of the click on Add, which blocks while Filter Setup is open.
    QTimer::singleShot(0, [name] { saveFrequentFilter(name); });
    QTest::mouseClick(filters->dOZFilterList1->jidlFilterList->cmdAdd, Qt::LeftButton);
    // The row's criterion keeps its default parentheses.
    EXPECT_EQ(filters->dOZFilterList1->txtFilterDescription->toPlainText().trimmed(), "(\"visits\" >= 3)");
    // Both buttons leave the new filter selected in Select Filter, as the caller checks for
    // either. What finally happens to it is decided by the button pressed there.
    QTest::mouseClick(closeWithOk ? filters->cmdOK : filters->cmdCancel, Qt::LeftButton);
}

} // namespace

// Saved filters are made in the Filter List that Select Filter opens from
// the Records window's filter button. Cancel in Select Filter drops them
// and leaves the command's filter as it was; Ok with the saved filter
// chosen makes it the list's filter.
TEST_F(ProgramWiring, SavedFiltersAreMadeFromTheFilterButtonAndOnlyOkAppliesThem)
{
    start(modMainTessarySuite::registerProgram);
    headlessProgram::chooseRecordView(1);
    // A precondition of the test: the button that opens the Filter List is expected to be visible
    // below, and that goes with the right to edit filters.
    ASSERT_TRUE(modFilterDialogs::mayEditFilters());
    QTemporaryDir dir;
    clsZDOSession session;
    bindVisitors(session, dir);
    // Fetched once and read after each round, so it shows what the dialogs did to the command's
    // own object and not to a copy they worked on.
    const clsZDOSelectFilterChoice* choice = session.getCommand()->getSelectStatement()->getSelectFilterChoice();
    int32_t rowsAfterCancel = -1, rowsAfterOk = -1;
    QString tipAfterCancel, tipAfterOk;
    QTimer::singleShot(0, [&] {
        frmRecords* f = shownRecordsWindow();
        ASSERT_NE(f, nullptr);
        dOZFilterChoiceSelection* button = f->editor()->dOZFilterChoiceSelection1;
        // Cancel has to come first. Its checks expect no filter choice, an empty list and an
        // unchanged query, none of which would hold after the round that confirms.
        for (bool ok : {false, true}) {
            SCOPED_TRACE(ok);
            QTimer::singleShot(0, [ok] {
                auto* d = modalOf<frmZDOSelectFilterChoice>();
                ASSERT_NE(d, nullptr);
                dOZFilterSelection* saved = d->dOZFilterSelection1;
                // isVisibleTo asks whether the button would show whenever the dialog does, so the
                // answer does not depend on whether the dialog is already fully on screen.
                EXPECT_TRUE(saved->cmdShowFilterList->isVisibleTo(d));
                QTest::mouseClick(d->optFilterStored, Qt::LeftButton);
                // The blanks around the name are deliberate: the selected name below is expected
                // without them, so saving has to trim it.
                QTimer::singleShot(0, [ok] { addSavedFilter(QStringLiteral(" Frequent "), ok); });
                QTest::mouseClick(saved->cmdShowFilterList, Qt::LeftButton);
                EXPECT_EQ(saved->getSelectedFilterName(), "Frequent");
                QTest::mouseClick(ok ? d->cmdOK : d->cmdCancel, Qt::LeftButton);
            });
            // Returns when Select Filter has closed, so the row count and the tool tip read next
            // are those of the finished round: five rows after Cancel, three after Ok.
            QTest::mouseClick(button->cmdFilterSelection, Qt::LeftButton);
            (ok ? rowsAfterOk : rowsAfterCancel) = f->editor()->listModel()->rowCount();
            (ok ? tipAfterOk : tipAfterCancel) = button->cmdFilterSelection->toolTip();
            if (!ok) {
                EXPECT_EQ(choice->getFilterChoice(), 0);
                EXPECT_EQ(choice->getFilterList()->getNumberOfItemDescs(), 0);
                EXPECT_FALSE(f->isQueryChanged());
            }
        }
        QTest::mouseClick(f->cmdClose, Qt::LeftButton);
    });
    bool viewChanged = false;
    EXPECT_TRUE(clsRecordsWindow().showRecords(&session, nullptr, &viewChanged));
    EXPECT_EQ(rowsAfterCancel, 5);
    EXPECT_EQ(tipAfterCancel, "Filter Off...");
    EXPECT_EQ(rowsAfterOk, 3);
    EXPECT_EQ(tipAfterOk, "Filter On...: Frequent");
    EXPECT_TRUE(viewChanged);
    // Choice 2 means a saved filter, which is then found by its name; the condition itself lives
    // in the filter list.
    EXPECT_EQ(choice->getFilterChoice(), 2);
    EXPECT_EQ(choice->getStoredFilter(), "Frequent");
    ASSERT_NE(choice->getFilterList(), nullptr);
    // Asked for in lower case on purpose: names in the filter list are found without regard to
    // case.
    EXPECT_TRUE(choice->getFilterList()->doesItemDescExist(QStringLiteral("frequent")));
    modMainCommon::shutdown(QString());
}

// The print condition of an object or layer is edited in Filter Setup over
// the document's table: Ok replaces it, Cancel keeps it.
TEST_F(ProgramWiring, ThePrintConditionIsEditedInFilterSetup)
{
    start(modMainTessarySuite::registerProgram);
    QTemporaryDir dir;
    clsZDOSession session;
    bindPeople(session, dir.filePath(QStringLiteral("people.db")),
               {QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT, visits INTEGER)")});
    clsPrintability printability;
    // With this criterion the condition button is enabled, as checked below; the option not to
    // print at all disables it again at the end of the test.
    printability.setPrintCriteria(2);
    frmPrintability dialog;
    dialog.initializePrintability(QString(), QString(), &session, &printability);
    dialog.show();
    jPrintability* editor = dialog.jPrintability1;
    EXPECT_TRUE(editor->cmdPrintCondition->isEnabled());
    // Cancel first again: the editor keeps its state from one round to the next, and after an Ok
    // it would already hold the one criterion that the Cancel round must not find.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        QTimer::singleShot(0, [ok] {
            auto* setup = modalOf<frmZDOFilter>();
            ASSERT_NE(setup, nullptr);
            // A print condition has no name of its own, so the frame for name and description,
            // which saved filters use, must be hidden.
            EXPECT_FALSE(setup->fraDesc->isVisible());
            EXPECT_EQ(setup->windowTitle(), "Print Condition");
            // Set rather than clicked, so that the box ends up checked whatever state the dialog
            // opened with; a click would turn an already checked box off.
            setup->dOZFilter1->chkApplyMatchCondition->setChecked(true);
            jCriteriaGrid* grid = setup->dOZFilter1->msgFilterCriteria;
            criteriaGridDriver::choose(grid, 0, 1, QStringLiteral("name"));
            criteriaGridDriver::choose(grid, 0, 2, QStringLiteral("Contains"));
            criteriaGridDriver::choose(grid, 0, 3, QStringLiteral("A"));
            QTest::mouseClick(ok ? setup->cmdOK : setup->cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(editor->cmdPrintCondition, Qt::LeftButton);
        const clsPrintCondition& condition = editor->getPrintability()->getPrintCondition();
        EXPECT_EQ(condition.getCriteria().size(), ok ? 1 : 0);
        // front() on an empty list is undefined, so the column is read only when the size is
        // right; a wrong size has been reported by the line above.
        if (ok && condition.getCriteria().size() == 1) {
            EXPECT_EQ(condition.getCriteria().front().columnName, "name");
        }
    }
    editor->optDoNotPrint->click();
    EXPECT_FALSE(editor->cmdPrintCondition->isEnabled());
    modMainCommon::shutdown(QString());
}

TEST_F(ProgramWiring, TheRecordsWindowOfATextFileSetsItsFormatAndReadsItAgain)
{
    start(modMainTessarySuite::registerProgram);
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("people.csv"));
    {
        // The inner block matters: the file is flushed and closed when f goes out of scope, before
        // the session opens it.
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Name;Visits\r\nAnn;3\r\nRaj;12\r\n");
    }
    clsZDOSession session;
    session.getAddress()->setDBType(3);
    // For a text file the connection setting is simply its path, and the file's own name serves as
    // the table linked below.
    session.getAddress()->setConnectionSettings(csv);
    session.synchronize(false);
    session.getCommand()->setLinkedTable(QStringLiteral("people.csv"));
    QStringList before, after;
    QTimer::singleShot(0, [&] {
        frmRecords* f = shownRecordsWindow();
        ASSERT_NE(f, nullptr);
        // The columns as read before any format is set. They are kept to show that the new format
        // really led to another reading of the same file.
        before = f->editor()->table()->columns();
        EXPECT_TRUE(f->cmdTextFormat->isVisible());
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmZDODefineTextFormat*>(QApplication::activeModalWidget());
            if (!d)
                return;
            d->chkColumnHeaderPresent->setChecked(true);
            // Entry 2 goes together with the delimiter typed below. With the header switched on as
            // well, the first line splits at the semicolon into Name and Visits.
            d->cboTextFormat->setCurrentIndex(2);
            d->txtDelimiterCharacter->setText(QStringLiteral(";"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(f->cmdTextFormat, Qt::LeftButton);
        // The table is fetched again, because setting the format reads the file anew. If there is
        // none, the empty list makes the check for "Visits" fail instead of crashing here.
        after = f->editor()->table() ? f->editor()->table()->columns() : QStringList();
        QTest::mouseClick(f->cmdClose, Qt::LeftButton);
    });
    // The last argument may be null when the caller does not want to know whether the view
    // changed.
    EXPECT_TRUE(clsRecordsWindow().showRecords(&session, nullptr, nullptr));
    EXPECT_NE(before, after);
    EXPECT_TRUE(after.contains(QStringLiteral("Visits"))) << after.join(u',').toStdString();
    modMainCommon::shutdown(QString());
}

// The Records window opens over the table a data session is linked to, and
// a column's format changed there reaches the session's record view.
TEST_F(ProgramWiring, TheRecordsWindowOpensOverASessionsTable)
{
    start(modMainTessarySuite::registerProgram);
    headlessProgram::chooseRecordView(1);
    QTemporaryDir dir;
    clsZDOSession session;
    bindPeople(session, dir.filePath(QStringLiteral("people.db")),
               {QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT)"),
                QStringLiteral("INSERT INTO people (name) VALUES ('Ann'), ('Raj')")});
    // The statements above only make the table; the window opens over whatever the command is
    // linked to, so that link is confirmed first.
    ASSERT_EQ(session.getCommand()->getLinkedTable(), "people");
    int32_t rowsShown = -1;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmRecords*>(w); f && f->isVisible()) {
                rowsShown = f->editor()->listModel()->rowCount();
                // The id column's format: a caption typed and confirmed.
                QTimer::singleShot(0, [] {
                    auto* d = qobject_cast<frmZDOColumnFormat*>(QApplication::activeModalWidget());
                    ASSERT_NE(d, nullptr);
                    d->txtCaption->setText(QStringLiteral("Badge number"));
                    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
                });
                // True only if the dialog was confirmed. The call blocks while the dialog is open,
                // which is why the typing was queued just before it.
                EXPECT_TRUE(f->editor()->showColumnFormat(QStringLiteral("id")));
                QTest::mouseClick(f->cmdClose, Qt::LeftButton);
            }
    });
    bool viewChanged = false;
    EXPECT_TRUE(clsRecordsWindow().showRecords(&session, nullptr, &viewChanged));
    EXPECT_EQ(rowsShown, 2);
    EXPECT_TRUE(viewChanged);
    // The session hands out a base type; the column attributes are reached through the data
    // layer's own class. This is read after the window has closed, so the caption must have been
    // written to the session and not just to the window.
    auto* view = dynamic_cast<clsZDORecordView*>(session.getRecordView());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getColumnAttributes(QStringLiteral("id")), nullptr);
    EXPECT_EQ(view->getColumnAttributes(QStringLiteral("id"))->getCaption(), "Badge number");
    modMainCommon::shutdown(QString());
}

// A record with a photo added through the Records window's form, changed,
// and seen in both views: the photo is captured from the column's device
// through the picture's menu, as the user opens it with the menu key.
TEST_F(ProgramWiring, TheRecordsWindowsFormAddsARecordWithAPhotoEditsItAndSwitchesViews)
{
    start(modMainTessarySuite::registerProgram);
    QTemporaryDir dir;
    clsZDOSession session;
    bindPeople(session, dir.filePath(QStringLiteral("people.db")),
               {QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT, photo BLOB)"),
                QStringLiteral("INSERT INTO people (name) VALUES ('Ann'), ('Raj')")});
    auto* view = dynamic_cast<clsZDORecordView*>(session.getRecordView());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getColumnAttributes(QStringLiteral("photo")), nullptr);
    // Capture needs a device, so the test support supplies one; without a name the capture step
    // below could not run.
    const QString device = recordTests::testCaptureDevice();
    ASSERT_FALSE(device.isEmpty());
    auto* format = dynamic_cast<clsDBColumnFormatBinary*>(
        view->getColumnAttributes(QStringLiteral("photo"))->getColumnFormatObject());
    ASSERT_NE(format, nullptr);
    // The column's format is prepared before the window opens. With the device named and its
    // selection turned off, the test needs to answer no further dialog once the menu entry is
    // chosen.
    format->setDeviceName(device);
    format->setShowDeviceSelection(false);
    format->setActionAfterCapture(0);
    // The data source stores its pictures as bitmaps.
    session.getRecordset()->getRecordsetOptions()->setImageFormat(0);

    bool gridHiddenInSingleView = false;
    QString formNameInSingleView;
    QTimer::singleShot(0, [&] {
        frmRecords* f = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<frmRecords*>(w); r && r->isVisible())
                f = r;
        ASSERT_NE(f, nullptr);
        jDBEditor* editor = f->editor();
        QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
        QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name")), QStringLiteral("Grace"));
        jPictureEntry* photo = editor->jRecordData1->jrmRecordsControl->pictureEntry(QStringLiteral("photo"));
        ASSERT_NE(photo, nullptr);
        // The menu runs its own loop inside sendEvent, so the answer to it is queued first.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            QAction* capture = menu->findChild<QAction*>(QStringLiteral("mnuCaptureImage"));
            ASSERT_NE(capture, nullptr);
            EXPECT_TRUE(capture->isEnabled());
            // The entry is made current and confirmed with Return, the way a user at the keyboard
            // does it, so a disabled entry would not fire.
            menu->setActiveAction(capture);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // The event is marked as coming from the keyboard and carries both the position in the
        // button and the matching one on the screen, where the menu opens. It is sent by hand, so
        // the test does not rely on which key the platform uses for menus.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(4, 4), photo->cmdBrowse->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(photo->cmdBrowse, &menuKey);
        EXPECT_FALSE(photo->bytes().isEmpty());
        QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
        // A save that went through returns the editor to viewing; if the record had been refused,
        // the editor would still be adding.
        EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);

        // The new record is current: a new name for it.
        QTest::mouseClick(editor->cmdModify, Qt::LeftButton);
        QLineEdit* name = editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name"));
        // Selected first so that typing replaces the old name; otherwise the two would be joined.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Grace Hopper"));
        QTest::mouseClick(editor->cmdSave, Qt::LeftButton);

        QTest::mouseClick(editor->jDBView1->cmdSingleView, Qt::LeftButton);
        // Taken down while the single view is on; the value is checked after the window has
        // closed, when the state of its widgets no longer tells anything.
        gridHiddenInSingleView = editor->jRecordList1->isHidden();
        formNameInSingleView = editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name"))->text();
        QTest::mouseClick(editor->jDBView1->cmdSpreadsheetView, Qt::LeftButton);
        EXPECT_FALSE(editor->jRecordList1->isHidden());
        QTest::mouseClick(f->cmdClose, Qt::LeftButton);
    });
    EXPECT_TRUE(clsRecordsWindow().showRecords(&session, nullptr, nullptr));
    EXPECT_TRUE(gridHiddenInSingleView);
    EXPECT_EQ(formNameInSingleView, "Grace Hopper");
    // Opened afresh after the window is gone, so the record is read from the database and not from
    // anything the form still held.
    auto table = clsRecordsWindow::sessionTable(&session);
    ASSERT_NE(table, nullptr);
    const QVariant key = table->findEqual(QStringLiteral("name"), QStringLiteral("Grace Hopper"));
    ASSERT_TRUE(key.isValid());
    clsKeyedTable::Row row;
    ASSERT_TRUE(table->readRow(key, row));
    // A column that is not found gives the index -1, for which value() returns an empty entry; the
    // check of the first bytes then fails cleanly.
    const QByteArray photo = row.values.value(int(table->columns().indexOf(QStringLiteral("photo")))).toByteArray();
    EXPECT_TRUE(photo.startsWith("BM"));
    // The first two letters alone could stand before damaged data, so the picture is also decoded.
    QImage stored;
    EXPECT_TRUE(stored.loadFromData(photo));
    EXPECT_FALSE(stored.isNull());
    modMainCommon::shutdown(QString());
}

TEST_F(ProgramWiring, TheCompositeTextControlAsksTheInstalledFieldDialogs)
{
    start(modMainTessarySuite::registerProgram);
    // Inserting a date field opens the variable-field layer's date dialog:
    // Cancel leaves the text and the list as they were, OK adds the field.
    jCompositeText control;
    // No document and no session are needed for a date field, so both are left out.
    control.initializeValues(nullptr, nullptr);
    control.writeCompositeText(QStringLiteral("ab"));
    QString dialogName;
    // Armed before the action is triggered, since the trigger blocks until the dialog closes. The
    // handler is set up again for the second opening below.
    whenModalShows([&](QWidget* dialog) {
        dialogName = dialog->objectName();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    });
    control.mnuInsertDate->trigger();
    // The name stays empty if no dialog came up, and then the unchanged text after it would prove
    // nothing.
    EXPECT_FALSE(dialogName.isEmpty());
    EXPECT_EQ(control.readCompositeText(), QStringLiteral("ab"));
    EXPECT_EQ(control.compositeField()->getVFList()->getNumberOfVariableFields(), 0);

    whenModalShows([](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdInsert")), Qt::LeftButton);
    });
    control.mnuInsertDate->trigger();
    EXPECT_EQ(control.compositeField()->getVFList()->getNumberOfVariableFields(), 1);
    // In the text a field stands as a tag in double angle brackets, so their presence shows that
    // the field went into the text as well as into the list.
    EXPECT_TRUE(control.readCompositeText().contains(QStringLiteral("<<")));
    EXPECT_TRUE(modServices::missingReported().isEmpty());
}

// Documents hold the print layer's options and printer settings, a job's
// context answers from them, and a document prints through the engine to
// the PDF printer.
TEST_F(ProgramWiring, DocumentsPrintThroughThePrintLayer)
{
    start(modMainTessarySuite::registerProgram);
    frmOUDoc window;
    const auto document = window.getDocumentData();
    // Both calls return the objects the document itself holds. Changes made on them below show up
    // in the next job without being written back.
    const auto settings = clsPrinterSettings::ofDocument(*document);
    const auto options = clsPrintOptions::ofDocument(*document);
    ASSERT_TRUE(settings);
    ASSERT_TRUE(options);
    // A new context is prepared on each call, because a context answers from the settings as they
    // were when it was prepared. One kept from before would not show the later changes.
    const auto jobOf = [&document] {
        clsDrawContext job;
        clsPrintEngine().prepareDrawContext(job, document, nullptr, nullptr, clsDrawContext::dmLiveData,
                                            clsDrawDevice::dtPrinter);
        return job;
    };
    settings->setPrinterType(6);
    EXPECT_EQ(jobOf().getPrintContext().getPrinterType(), 6);
    EXPECT_TRUE(jobOf().isThermalPrinter());
    // The same document moves from a thermal to a non-thermal type, so the answer must follow the
    // current setting and not the first one seen.
    settings->setPrinterType(9);
    options->setCopies(3);
    EXPECT_EQ(jobOf().getPrintContext().getCopies(), 3);
    EXPECT_FALSE(jobOf().isThermalPrinter());

    QTemporaryDir dir;
    auto pdf = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    // With the file named beforehand the PDF printer has no need to ask for one, and the run goes
    // through without a dialog.
    pdf->setOutputFileName(dir.filePath(QStringLiteral("job.pdf")));
    settings->setPrinterObject(pdf);
    clsPrintEngine engine;
    EXPECT_TRUE(engine.printPages(document, 1, 3, PrintSide::front, false, 300, false, false));
    EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::printed);
    EXPECT_EQ(engine.getPagesPrinted(), 3);
    // The engine's own report is not enough; the file must also exist with something in it. For a
    // file that does not exist the size is 0.
    EXPECT_GT(QFileInfo(pdf->outputFileName()).size(), 0);
}

// A print run of a document with a fill-in field asks for it in the
// progress window's prompt, the answer goes into the document's field for
// the run.
TEST_F(ProgramWiring, PrintTimePromptsAskThroughTheProgressWindow)
{
    start(modMainTessarySuite::registerProgram);
    auto document = std::make_shared<clsDocument>();
    // Made by class name, as a stored document would make it, and used through the interface, so
    // the test does not depend on the concrete class.
    const auto field = std::dynamic_pointer_cast<infFillInField>(
        modClasses::kvqCreateObject(QStringLiteral("clsVFFillIn")));
    ASSERT_TRUE(field);
    field->setFieldName(QStringLiteral("Visitor"));
    clsTextField text;
    text.getCompositeField().getVFList()->addVariableField(QStringLiteral("Visitor"), field);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otTextField, &text);
    const auto designs = clsCollDesigns::ofDocument(*document);
    const CollLayersPtr layers = designs->getCurrentDesign()->getLayers(DesignSide::front);
    // Layers are counted from 1 here, as are the items of the list of prompted fields at the end
    // of the test.
    layers->getLayerItem(1)->getObjects()->addObject(object);
    // Without this the run would ask nothing, and the test would pass over the prompt it is about.
    ASSERT_TRUE(document->requiresPrompting());

    QTemporaryDir dir;
    auto pdf = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    pdf->setOutputFileName(dir.filePath(QStringLiteral("job.pdf")));
    const auto settings = clsPrinterSettings::ofDocument(*document);
    settings->setPrinterName(pdf->deviceName());
    settings->setPrinterObject(pdf);
    frmPrintProgress window;
    QTimer answer;
    // The window waits for the user inside spawnPrintTask, at a moment that cannot be foreseen.
    // The timer therefore repeats every 5 ms and does nothing until the window says it is waiting;
    // a single shot could come too early.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (!window.isWaitingForUser())
            return;
        window.userForm()->textBox(0)->setText(QStringLiteral("Ada"));
        window.findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
    });
    answer.start(5);
    EXPECT_TRUE(
        window.spawnPrintTask(frmPrintProgress::taskPrint, document, nullptr, nullptr, 1, 1, PrintSide::front, true));
    EXPECT_TRUE(window.isPromptLayout());
    EXPECT_EQ(window.getOutcome(), clsPrintEngine::Outcome::printed);
    // The answer is looked up through the document's layers and not in the local field pointer,
    // because the run has to reach the field the document holds.
    const ArrayListPtr fields = layers->getObjectsOfType(infDesignObject::otPromptedFields);
    ASSERT_EQ(fields->getNumberOfItems(), 1);
    EXPECT_EQ(fields->getItemAs<infFillInField>(1)->getFilledInValue().toString(), QStringLiteral("Ada"));
    EXPECT_GT(QFileInfo(pdf->outputFileName()).size(), 0);
}

// Every symbology code of a barcode read from a document is a real
// symbology: its default data is accepted and has bars to draw.
TEST_F(ProgramWiring, BarcodesOfEverySymbologyEncode)
{
    start(modMainHalvern::registerProgram);
    const DesignObjectPtr object = modObjectKinds::createObject(infDesignObject::otBarcode);
    auto barcode = std::dynamic_pointer_cast<clsBarcode>(object);
    ASSERT_TRUE(barcode);
    // The codes run without gaps from 0 to the count, so a symbology added to the table is covered
    // here without a change to the test.
    for (int32_t code = 0; code < modBarcodeAttributes::kSymbologyCount; ++code) {
        SCOPED_TRACE(code);
        barcode->setSymbology(code);
        ASSERT_NE(barcode->getBarcodeObject(), nullptr);
        // Read after the symbology is set, since each one brings its own default data; data that
        // suits one kind may be invalid for another.
        const QString data = barcode->getStaticData();
        EXPECT_FALSE(barcode->getRefinedData(data).isEmpty());
        EXPECT_EQ(barcode->validateData(data, false), diNone);
        EXPECT_GT(barcode->getMinimumWidth(data), 0);
    }
    modMainCommon::shutdown(QString());
}

// Label printers get their own command language as a raw job (a line
// through the installed thermal output), and documents hold the print
// layer's magnetic stripe.
TEST_F(ProgramWiring, LabelPrintersAndStripesUseThePrintLayer)
{
    start(modMainTessarySuite::registerProgram);
    auto document = std::make_shared<clsDocument>();
    EXPECT_NE(clsMagStripe::ofDocument(*document), nullptr);

    const auto settings = clsPrinterSettings::ofDocument(*document);
    ASSERT_TRUE(settings);
    QTemporaryDir dir;
    auto printer = std::make_shared<clsPrinter>(QStringLiteral("Label_Queue"));
    // The raw job goes to this file instead of a queue, so its exact bytes can be read back.
    printer->setOutputFileName(dir.filePath(QStringLiteral("job.zpl")));
    settings->setPrinterObject(printer);
    settings->setPrinterType(7);
    clsDrawContext context;
    clsPrintEngine().prepareDrawContext(context, document, nullptr, nullptr, clsDrawContext::dmLiveData,
                                        clsDrawDevice::dtPrinter);
    // The calls have to keep this order: document, page, drawing, end of page, end of document.
    // The file is read only after the last of them, when the whole job has been written.
    ASSERT_TRUE(modKVH::kvhStartDoc(context));
    ASSERT_TRUE(modKVH::kvhStartPage(context));
    // The argument names who is asking. The line goes through the installed service, while the
    // barcode below finds its own way from the same context.
    auto* thermal = modServices::Service<infThermalOutput>::get("ProgramWiring");
    ASSERT_NE(thermal, nullptr);
    EXPECT_TRUE(thermal->printLine(context, 500, 1000, 3500, 1000, 20));
    // A barcode object hands itself to the printer's own barcode command.
    clsBarcode barcode;
    barcode.setSymbology(modBarcodeAttributes::Code128);
    // The greater-than sign is there on purpose: in a ZPL Code 128 field it introduces control
    // codes, so it has to be written as "><". With the start code ">:" in front, "Ab>" is expected
    // as ">:Ab><".
    barcode.setStaticData(QStringLiteral("Ab>"));
    barcode.draw(context);
    ASSERT_TRUE(modKVH::kvhEndPage(context));
    ASSERT_TRUE(modKVH::kvhEndDoc(context));
    QFile file(printer->outputFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray job = file.readAll();
    // In ZPL ^FO sets the origin and ^GB draws a box by width, height and thickness. A line is a
    // box as thick as it is high, here 4 dots, so it comes out solid.
    EXPECT_TRUE(job.contains("^XA\r\n^DFR:QL2_FMT.ZPL\r\n^FO100,201^GB613,4,4^FS\r\n"));
    EXPECT_TRUE(job.contains("^FH\\^FD>:Ab><^FS\r\n^XZ\r\n")) << job.constData();
    modMainCommon::shutdown(QString());
}

// A barcode printed with live data carries its fields' values, not the
// tags typed in its data.
TEST_F(ProgramWiring, BarcodesCarryTheirFieldsValuesWhenPrinted)
{
    start(modMainTessarySuite::registerProgram);
    clsCompositeField field;
    field.setCompositeText(QStringLiteral("<<Badge>>"));
    auto serial = std::make_shared<clsVFSerialNumber>();
    serial->setStart(QStringLiteral("4711"));
    // The name has to be the one between the brackets, or the tag would not find its field when it
    // is replaced.
    ASSERT_TRUE(field.getVFList()->addVariableField(QStringLiteral("Badge"), serial));

    const auto linear = std::dynamic_pointer_cast<clsBarcode>(modObjectKinds::createObject(infDesignObject::otBarcode));
    const auto twoD =
        std::dynamic_pointer_cast<clsBarcode2d>(modObjectKinds::createObject(infDesignObject::otBarcode2d));
    ASSERT_TRUE(linear);
    ASSERT_TRUE(twoD);
    linear->setCompositeField(&field);
    twoD->setCompositeField(&field);
    // The two barcode classes are reached through one signature, so the same checks run on both;
    // the lambdas only refer to the local objects, which outlive the loop.
    for (const std::function<QString(clsDrawContext&)>& data :
         {std::function<QString(clsDrawContext&)>([&](clsDrawContext& c) { return linear->getDataForDrawing(c); }),
          std::function<QString(clsDrawContext&)>([&](clsDrawContext& c) { return twoD->getDataForDrawing(c); })}) {
        clsDrawContext context;
        // The same barcode answers differently by draw mode: in design the tag is returned as
        // typed, with live data the number 4711 takes its place.
        context.setDrawMode(clsDrawContext::dmDesign);
        EXPECT_EQ(data(context), QStringLiteral("<<Badge>>"));
        context.setDrawMode(clsDrawContext::dmLiveData);
        const QString printed = data(context);
        EXPECT_TRUE(printed.contains(QStringLiteral("4711"))) << printed.toStdString();
        EXPECT_FALSE(printed.contains(QStringLiteral("<<")));
    }
    // Their serial number makes them serialised objects of the document.
    EXPECT_TRUE(linear->isSerialized());
    EXPECT_TRUE(twoD->isSerialized());
}

// The label-printer settings dialog and the stripe dialog (through its
// launcher) store what reaches the document's
// printer settings and the card printer's stripe encoder.
TEST_F(ProgramWiring, ThermalSettingsAndStripeDialogsReachTheDocument)
{
    start(modMainTessarySuite::registerProgram);
    frmOUDoc window;
    const auto document = window.getDocumentData();
    const auto settings = clsPrinterSettings::ofDocument(*document);
    ASSERT_TRUE(settings);
    settings->setPrinterType(7);
    clsThermalDialogs dialogs;
    auto* editor = &dialogs;
    whenModalShows([](QWidget* w) {
        auto* form = qobject_cast<frmZPL2*>(w);
        ASSERT_NE(form, nullptr);
        // A negative value is used so that the sign, too, has to survive the way from the dialog
        // into the stored text.
        form->jtfTopAdjustment->setValue(-40);
        form->cmdOK->click();
    });
    ASSERT_TRUE(editor->editAdvancedSettings(*settings, nullptr));
    // Checked in the text the settings write for saving, so the value has reached the document's
    // stored form and not just a member.
    EXPECT_TRUE(document->getPrinterSettings()->writeObject().contains(
        QStringLiteral("<ZPL2TopAdjustment>-40</ZPL2TopAdjustment>")));

    whenModalShows([](QWidget* w) {
        auto* form = qobject_cast<frmMagStripe*>(w);
        ASSERT_NE(form, nullptr);
        // Entry 2 is the track that is sent out as "~2" at the end of this test. It has to be
        // enabled before its data is typed.
        form->chkEnableTrack[2]->click();
        form->trackEditors[2]->jCompositeText1->insertText(QStringLiteral("4711"));
        form->cmdOK->click();
    });
    // The dialog gets the window and not the document, which is how the window comes to be marked
    // as modified by the change.
    ASSERT_TRUE(modDialogs::showMagStripeDialog(&window, nullptr));
    EXPECT_TRUE(window.isModified()) << "a changed stripe is saved with the design";

    QTemporaryDir dir;
    auto printer = std::make_shared<clsPrinter>(QStringLiteral("Card_Queue"));
    printer->setOutputFileName(dir.filePath(QStringLiteral("card.pdf")));
    settings->setPrinterObject(printer);
    // The type is changed from label to card printer only now, since the dialog for the label
    // printer above was opened for type 7.
    settings->setPrinterType(1);
    clsDrawContext context;
    clsPrintEngine().prepareDrawContext(context, document, nullptr, nullptr, clsDrawContext::dmLiveData,
                                        clsDrawDevice::dtPrinter);
    EXPECT_TRUE(document->getIDModules()->draw(context));
    // The stripe data goes to a file of its own beside the print output, with ".stripe" added to
    // the full name: card.pdf.stripe.
    QFile sent(printer->outputFileName() + QStringLiteral(".stripe"));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    // The semicolon and the question mark are the start and end marks of track 2 in the usual
    // magnetic card format; the data typed in the dialog stands between them.
    EXPECT_EQ(sent.readAll(), QByteArray("~2;4711?"));
    modMainCommon::shutdown(QString());
}

// The designer main window reaches the windows above it through the host the
// program installs; the commands whose windows are not built yet are shown
// disabled and say so. This list is what remains to be wired.
TEST_F(ProgramWiring, TheDesignerRunsItsHostsCommandsAndListsThePendingOnes)
{
    start(modMainTessarySuite::registerProgram);
    ASSERT_NE(dynamic_cast<clsDesignerHost*>(modServices::Service<infDesignerHost>::get("test")), nullptr);
    // While this list is empty the comparison below demands that no command is pending, and the
    // loop has nothing to visit. A name put here must match the window's state and belong to a
    // disabled action with a tool tip.
    const QStringList pending = {
    };
    frmMain window;
    const DesignerUIState state = window.currentState();
    // Compared as sets, so the order in which the window reports its commands does not matter.
    EXPECT_EQ(QSet<QString>(pending.begin(), pending.end()), state.pending);
    for (const QString& name : pending) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(window.action(name)->isEnabled());
        EXPECT_FALSE(window.action(name)->toolTip().isEmpty());
    }
    for (const char* ready : {"mnuOptions", "HelpContents", "HelpShortcutKeys", "HelpUpdates", "HelpAbout"})
        EXPECT_TRUE(window.action(QString::fromLatin1(ready))->isEnabled()) << ready;
    // The sample company has no location yet: the banner asks for one, and
    // its button opens the program's Company Setup.
    EXPECT_TRUE(window.isBannerShown());
    // Asserted because the button below does whatever this code says; with another code the click
    // could open a dialog that the callback does not close.
    ASSERT_EQ(window.getMessageX()->getActionCode(), 1);
    bool setupShown = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmCompanySetup*>(QApplication::activeModalWidget());
        setupShown = d != nullptr;
        // Only the expected dialog is closed, and a missing one leaves the flag false for the
        // check after the click.
        if (d)
            d->cmdClose->click();
    });
    window.getMessageX()->cmdButton->click();
    EXPECT_TRUE(setupShown);
    // Admin > Local Settings: in the ID-card program only the location.
    bool locationOnly = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmCompanyLocalSettings*>(QApplication::activeModalWidget());
        // All three conditions are read while the dialog is open, because isVisible is false for
        // every child once it has closed.
        locationOnly = d && d->cboCurrentLocation->isVisible() && !d->fraCategories->isVisible();
        if (d)
            d->cmdCancel->click();
    });
    window.action(QStringLiteral("mnuAdminLocalSettings"))->trigger();
    EXPECT_TRUE(locationOnly);
    EXPECT_TRUE(modServices::missingReported().isEmpty())
        << modServices::missingReported().join(QStringLiteral(", ")).toStdString();
}

// The operator window opens the visitor desk's Logs window and holds its
// scanner frame.
TEST_F(ProgramWiring, TheOperatorWindowOpensTheDesksLogsAndScannerFrame)
{
    start(modMainTessarySuite::registerProgram);
    frmOperator window;
    // The frame is declared as a more general widget; the cast shows that the scanner panel really
    // sits in it.
    EXPECT_NE(dynamic_cast<jIDScanPanel*>(window.fraScanner), nullptr);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* logs = qobject_cast<frmAdminLogView*>(QApplication::activeModalWidget());
        shown = logs != nullptr;
        if (logs)
            logs->cmdClose->click();
    });
    bool recordAsked = false;
    // The callback runs only when a person is picked in the logs. The window is closed straight
    // away, so the flag must still be false afterwards.
    modDialogs::showLogViewDialog(0, 0, [&](int32_t, const QString&) { recordAsked = true; }, &window);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(recordAsked) << "closed without choosing a person";
    EXPECT_TRUE(modServices::missingReported().isEmpty())
        << modServices::missingReported().join(QStringLiteral(", ")).toStdString();
    modMainCommon::shutdown(QString());
}

// The label-stock catalogue is opened with the program's databases, from
// its seed on first run, and is what the document layer asks for stock.
TEST_F(ProgramWiring, TheCatalogueOfLabelStockIsOpenedAndServesTheDocuments)
{
    start(modMainTessarySuite::registerProgram);
    // The data folder is new for each test, so a file found here was made by this very start.
    EXPECT_TRUE(QFileInfo::exists(modFilePathsCommon::getLabelTemplatesDBPath()));
    const auto catalogue = clsTemplateDB::getApplicationCatalogue();
    ASSERT_TRUE(catalogue);
    EXPECT_TRUE(catalogue->isLinked());
    auto* service = modServices::Service<infTemplateCatalogue>::get("test");
    // The documents ask through the interface; the cast confirms that the answer comes from the
    // program's own catalogue and not from another implementation.
    ASSERT_NE(dynamic_cast<clsApplicationCatalogue*>(service), nullptr);
    const auto card = service->getLabelData(QStringLiteral("CR80 - Credit Card Size"));
    ASSERT_TRUE(card);
    // The card's width is the 3375 used elsewhere in these tests as document width, so sizes from
    // the catalogue need no conversion.
    EXPECT_DOUBLE_EQ(card->getPageWidth(), 3375);
    EXPECT_TRUE(service->isProductPresent(QStringLiteral("cr79 - adhesive back card")));
}

// Saving signs a design with the company's server key when the policy asks;
// the design then opens only while the company keeps that key, and a
// company that signs refuses unsigned designs.
TEST_F(ProgramWiring, DesignsAreSignedWithTheCompanysServerKey)
{
    start(modMainTessarySuite::registerProgram);
    const auto global = modApp::getPrdGlobal();
    ASSERT_TRUE(global && global->getSecurityPolicy());
    const auto policy = global->getSecurityPolicy();
    // Both parts of the policy are set before saving, because the signature is made while the
    // design is written. A file already saved is not touched by later changes of the policy.
    policy->setSignWithServerKey(true);
    policy->setServerKey(QStringLiteral("Front Desk Key"));

    clsDocument document;
    ASSERT_TRUE(modDesignerFiles::makeBlankCard(document));
    const QString path = appData() + QStringLiteral("/signed.kvq");
    ASSERT_TRUE(modDesignerFiles::saveDesign(document, path));
    // The file holds no copy of the key.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("Front Desk Key"));

    // Each attempt opens into a document of its own, so that a refused file cannot look opened
    // through what an earlier attempt loaded.
    clsDocument reopened;
    EXPECT_TRUE(modDesignerFiles::openDesign(reopened, path));
    policy->setServerKey(QStringLiteral("Other Key"));
    // Cleared right before the attempt, so that the count of one means exactly one message for
    // this refusal.
    modMessageBox::recorder().clear();
    clsDocument refused;
    EXPECT_FALSE(modDesignerFiles::openDesign(refused, path));
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);

    // A design saved while the company did not sign opens only as long as
    // the company does not ask for signed designs.
    policy->setSignWithServerKey(false);
    const QString plainPath = appData() + QStringLiteral("/plain.kvq");
    ASSERT_TRUE(modDesignerFiles::saveDesign(document, plainPath));
    clsDocument plain;
    EXPECT_TRUE(modDesignerFiles::openDesign(plain, plainPath));
    policy->setSignWithServerKey(true);
    modMessageBox::recorder().clear();
    clsDocument unsignedRefused;
    EXPECT_FALSE(modDesignerFiles::openDesign(unsignedRefused, plainPath));
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
}

// The root's print dialogs: copies typed and not yet committed still count
// when Print is pressed; the flags tell what really happened: no job runs
// when the user names no file for the PDF printer, and closing the window
// keeps the changes already written into the document marked.
TEST_F(ProgramWiring, ThePrintDialogReportsWhatTheJobCameTo)
{
    start(modMainTessarySuite::registerProgram);
    enum class End { print, closeBox };
    // The file and the way to end are what a case does; printed and pages are what it must lead
    // to. Copies and the modified flag are not listed, as they are the same in all cases: 3 and
    // true.
    struct Case {
        const char* name;
        bool withFile;
        End end;
        bool printed;
        int pages;
    };
    const Case cases[] = {
        {"printed to a file", true, End::print, true, 3},
        {"no file chosen for the PDF printer", false, End::print, false, 0},
        {"closed by the close box", true, End::closeBox, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so that a PDF from the case before cannot be counted as this
        // one's output.
        QTemporaryDir dir;
        auto document = std::make_shared<clsDocument>();
        auto pdf = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
        const QString path = dir.filePath(QStringLiteral("job.pdf"));
        if (c.withFile)
            pdf->setOutputFileName(path);
        const auto settings = clsPrinterSettings::ofDocument(*document);
        settings->setPrinterName(pdf->deviceName());
        settings->setPrinterObject(pdf);
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_TRUE(window);
            window->activateWindow();
            // Typed keys and the focus only work reliably in an active window, so the test waits
            // for that before it touches the spin box.
            ASSERT_TRUE(QTest::qWaitForWindowActive(window, kWaitForDefaultMs));
            auto* copies = window->findChild<QSpinBox*>(QStringLiteral("jSpinText_Copies"));
            ASSERT_TRUE(copies);
            copies->setFocus();
            copies->selectAll();
            QTest::keyClicks(copies, QStringLiteral("3"));
            if (c.end == End::print) {
                if (!c.withFile) {
                    // The PDF printer asks for its file: the user cancels,
                    // then closes the Print dialog.
                    QTimer::singleShot(0, [window] {
                        // Three levels are open here: the Print dialog, its handler still inside
                        // the key press below, and the file dialog. This callback runs in the
                        // innermost loop.
                        QWidget* save = QApplication::activeModalWidget();
                        EXPECT_NE(save, window);
                        if (save && save != window)
                            save->close();
                        // Queued and not done at once, so that the file dialog can finish and the
                        // interrupted print command return before the Print dialog is closed.
                        QTimer::singleShot(0, [window] { window->close(); });
                    });
                }
                // Enter goes to the window while the spin box still has the focus, so the 3 has
                // not been committed by leaving the box. The dialog must pick it up itself.
                QTest::keyClick(window, Qt::Key_Enter);
            } else {
                // Here Tab commits the number first, as a user who moves on would. The close box
                // must then keep what is already in the document, which is why 3 copies are
                // expected in this case as well.
                QTest::keyClick(copies, Qt::Key_Tab);
                window->close();
            }
        });
        const auto result =
            modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
        EXPECT_EQ(result.printed, c.printed);
        const int32_t copies = clsPrintOptions::ofDocument(*document)->getCopies();
        EXPECT_EQ(copies, 3);
        EXPECT_TRUE(result.modified);
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // The line end in the pattern keeps the page tree's "/Type /Pages" entry out of the count.
        // Three copies give three page objects, and a file that was never written gives empty
        // bytes and so 0.
        EXPECT_EQ(bytes.count("/Type /Page\n"), c.pages);
    }
}

// A document whose printer is not installed here: the user is told, the
// dialog and the document still name that printer, and Cancel changes
// nothing.
TEST_F(ProgramWiring, APrintersAbsenceIsToldAndItsNameKept)
{
    start(modMainTessarySuite::registerProgram);
    const QString gone = QStringLiteral("Front Desk Card Printer (gone)");
    auto document = std::make_shared<clsDocument>();
    const auto settings = clsPrinterSettings::ofDocument(*document);
    // Only the name is set and no printer object, as in a document that comes from another
    // computer.
    settings->setPrinterName(gone);
    settings->setPrinterType(1);
    QString shownName;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_TRUE(window);
        shownName = window->findChild<QComboBox*>(QStringLiteral("cboPrinter"))->currentText();
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    });
    const auto result = modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
    EXPECT_FALSE(result.printed);
    EXPECT_FALSE(result.modified);
    EXPECT_EQ(shownName, gone);
    EXPECT_EQ(settings->getPrinterName(), gone);
    EXPECT_EQ(settings->getPrinterType(), 1);
    // The last message is the one that counts; others may have been shown before it. It has to
    // name the printer, so that the user knows which one is meant.
    const auto boxes = shown();
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(boxes.back().text.contains(gone)) << boxes.back().text.toStdString();

    // The user then picks the PDF printer: the document takes it at once.
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_TRUE(window);
        auto* printers = window->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
        printers->setCurrentIndex(printers->findText(clsPrinter::pdfPrinterName()));
        // Qt emits activated only when the user picks an entry, not when the index is set from
        // code, so the signal is sent by hand.
        emit printers->activated(printers->currentIndex());
        // Cancel is pressed here too, yet the result is modified: the choice of printer was
        // written when it was made and is not taken back.
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    });
    const auto chosen = modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
    EXPECT_TRUE(chosen.modified);
    EXPECT_EQ(settings->getPrinterName(), clsPrinter::pdfPrinterName());
    EXPECT_FALSE(settings->isPrinterMissing());
    ASSERT_TRUE(settings->getPrinterObject());
    EXPECT_TRUE(settings->getPrinterObject()->isPdf());
}

namespace {

// Opens the Print dialog on the document and presses `opener` there; in the
// Print Options dialog `step` acts and names the button that ends it; back
// in the Print dialog `back` looks, then the Print dialog is cancelled.
infPrintDialogs::Result throughPrintOptions(const std::shared_ptr<clsDocument>& document, const char* opener,
                                            const std::function<const char*(QWidget*)>& step,
                                            const std::function<void(QWidget*)>& back = {})
{
    // The callbacks refer to this function's parameters. That holds because showPrintDialog,
    // called at the end, returns only when all of them have run and the dialog is closed.
    QTimer::singleShot(0, [&] {
        QWidget* print = QApplication::activeModalWidget();
        ASSERT_TRUE(print);
        // The Print dialog's pointer is copied, as it is a local of the outer callback, while the
        // parameters can be taken by reference.
        QTimer::singleShot(0, [&, print] {
            QWidget* options = QApplication::activeModalWidget();
            ASSERT_TRUE(options && options->objectName() == QStringLiteral("frmPrintOptions"));
            const char* button = step(options);
            // Runs once the options have closed.
            QTimer::singleShot(0, [&, print] {
                // The last argument may be left out, which gives an empty function; calling that
                // would throw, hence the test.
                if (back)
                    back(print);
                QTest::mouseClick(print->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
            });
            QTest::mouseClick(options->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
        });
        QTest::mouseClick(print->findChild<QPushButton*>(QLatin1String(opener)), Qt::LeftButton);
    });
    // The Print dialog is always cancelled, so a modified flag in the result can only stem from
    // what the options dialog wrote.
    return modServices::Service<infPrintDialogs>::get("test")->showPrintDialog(document, nullptr);
}

} // namespace

// Options... from the Print dialog: dragging over the sheet's picture from
// cell 3 to cell 6 picks start cell 3 and four copies; OK writes them into
// the document and the Print dialog shows them, Cancel leaves the document
// as it was.
TEST_F(ProgramWiring, PrintOptionsPickTheStartCellOnThePictureOfTheSheet)
{
    start(modMainTessarySuite::registerProgram);
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        auto document = std::make_shared<clsDocument>();
        auto tpl = std::make_shared<clsTemplateInfo>();
        // The sheet has two columns and four rows of cards. Column 1 runs from 750 to 4125 and
        // column 2 from 4375 to 7750; row 2 runs from 2875 to 5000 and row 3 from 5250 to 7375.
        tpl->setPageWidth(8500);
        tpl->setPageHeight(11000);
        tpl->setRows(4);
        tpl->setColumns(2);
        tpl->setLeftMargin(750);
        tpl->setTopMargin(500);
        tpl->setColumnSeparation(250);
        tpl->setRowSeparation(250);
        tpl->getOutlineObject()->setLabelWidth(3375);
        tpl->getOutlineObject()->setLabelHeight(2125);
        document->getPageSettings()->setTemplateInfo(tpl);
        int shownStart = 0;
        int shownCopies = 0;
        const auto pick = [ok](QWidget* options) {
            auto* picture = options->findChild<QLabel*>(QStringLiteral("imgPagePreview"));
            // Not an assertion, since this lambda returns a value and ASSERT macros need a
            // function that returns nothing.
            EXPECT_TRUE(picture && picture->width() > 0);
            // Mils of the sheet (plus its 200-mil shadow) to pixels.
            const auto at = [picture](double x, double y) {
                // 8500 plus 200 gives 8700 and 11000 plus 200 gives 11200. The picture shows the
                // sheet with its shadow, so scaling by the bare sheet would shift every point.
                return QPoint(int(x * picture->width() / 8700), int(y * picture->height() / 11200));
            };
            // The middle of row 2, column 1. Cells count along the rows, so this is cell 3; the
            // release point is the middle of row 3, column 2, which is cell 6. From 3 to 6
            // inclusive makes four copies.
            QTest::mousePress(picture, Qt::LeftButton, {}, at(2437, 3937));
            // The pointer is moved before the release so that the picture sees a drag and not two
            // unrelated places.
            QTest::mouseMove(picture, at(6062, 6312));
            QTest::mouseRelease(picture, Qt::LeftButton, {}, at(6062, 6312));
            return ok ? "cmdOK" : "cmdCancel";
        };
        const auto look = [&](QWidget* print) {
            shownStart = print->findChild<QSpinBox*>(QStringLiteral("jSpinText_StartPrintingAt"))->value();
            shownCopies = print->findChild<QSpinBox*>(QStringLiteral("jSpinText_Copies"))->value();
        };
        const auto result = throughPrintOptions(document, "cmdNumberOfCopies", pick, look);
        const auto options = clsPrintOptions::ofDocument(*document);
        EXPECT_EQ(options->getStartPrintingAt(), ok ? 3 : 1);
        EXPECT_EQ(options->getCopies(), ok ? 4 : 1);
        // Compared with the document and not with fixed numbers, so that after Cancel, too, the
        // Print dialog must show what the document holds.
        EXPECT_EQ(shownStart, options->getStartPrintingAt());
        EXPECT_EQ(shownCopies, options->getCopies());
        EXPECT_EQ(result.modified, ok);
    }
}

// Setup... from the Print dialog edits the document's printer settings on a
// copy: crop marks, print method, printer type and the calibration offsets
// (typed in inches) reach the document only with OK.
TEST_F(ProgramWiring, PrintSetupWritesThePrinterSettingsOnOk)
{
    start(modMainTessarySuite::registerProgram);
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        auto document = std::make_shared<clsDocument>();
        const auto settings = clsPrinterSettings::ofDocument(*document);
        settings->setPrinterName(clsPrinter::pdfPrinterName());
        QStringList printers;
        const auto edit = [&](QWidget* options) {
            auto* names = options->findChild<QComboBox*>(QStringLiteral("cboPrinterNames"));
            // The names are only collected here and checked after the dialogs have closed.
            for (int i = 0; i < names->count(); ++i)
                printers << names->itemText(i);
            options->findChild<QComboBox*>(QStringLiteral("cboCropMarks"))->setCurrentIndex(2);
            options->findChild<QComboBox*>(QStringLiteral("cboPrintMethod"))->setCurrentIndex(1);
            auto* types = options->findChild<QComboBox*>(QStringLiteral("cboPrinterTypes"));
            // The entry is found by the type code attached to it, so the test does not depend on
            // the order of the list.
            types->setCurrentIndex(types->findData(7));
            auto* calibrate = options->findChild<QCheckBox*>(QStringLiteral("chkCalibrate"));
            // The click lands near the left edge, on the box itself. The middle of a wide check
            // box can lie outside the area that reacts to the mouse.
            QTest::mouseClick(calibrate, Qt::LeftButton, {}, QPoint(6, calibrate->height() / 2));
            for (const auto& [box, typed] : {std::pair{"jTextbox_XCalibration", "0.12"},
                                             std::pair{"jTextbox_YCalibration", "-0.04"}}) {
                auto* number = options->findChild<jTextbox*>(QLatin1String(box))->txtNumber;
                // The number boxes appear only once calibration is switched on, so the click above
                // has to come before the typing.
                EXPECT_TRUE(number->isVisible());
                number->selectAll();
                QTest::keyClicks(number, QLatin1String(typed));
            }
            return ok ? "cmdOK" : "cmdCancel";
        };
        const auto result = throughPrintOptions(document, "cmdPrintSetup", edit);
        EXPECT_TRUE(printers.contains(clsPrinter::pdfPrinterName()));
        EXPECT_EQ(settings->getCropMarks(), ok ? 2 : 0);
        EXPECT_EQ(settings->getPrintAsGraphics(), ok);
        EXPECT_EQ(settings->getPrinterType(), ok ? 7 : 9);
        // Typed in inches and stored in thousandths: 0.12 becomes 120 and -0.04 becomes -40. After
        // Cancel both stay at 0.
        EXPECT_DOUBLE_EQ(settings->getXCalibration(), ok ? 120 : 0);
        EXPECT_DOUBLE_EQ(settings->getYCalibration(), ok ? -40 : 0);
        EXPECT_EQ(settings->getPrinterName(), clsPrinter::pdfPrinterName());
        EXPECT_EQ(result.modified, ok);
    }
}

// The dialogs the lower layers ask for open through the one launcher; the
// Database Source dialog among them, which Cancel closes without a change.
TEST_F(ProgramWiring, TheLowerLayersDialogsOpenThroughTheLauncher)
{
    start(modMainTessarySuite::registerProgram);
    using modServices::Service;
    // The interfaces are all served by one object. It is brought down to its own class here,
    // because pointers to different base interfaces of one object may hold different addresses and
    // could not be compared directly.
    const auto* launcher = dynamic_cast<clsDialogLauncher*>(Service<infColorDialog>::get("test"));
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(dynamic_cast<clsDialogLauncher*>(Service<infInsertSymbolDialog>::get("test")), launcher);
    EXPECT_EQ(dynamic_cast<clsDialogLauncher*>(Service<infDataFieldDialogs>::get("test")), launcher);
    EXPECT_EQ(dynamic_cast<clsDialogLauncher*>(Service<infZDOFindDialogs>::get("test")), launcher);
    modMessageBox::recorder().clear();
    bool shown = false;
    whenDialogShows<frmDBSource>([&shown](frmDBSource* d) {
        shown = true;
        d->cmdCancel->click();
    });
    // False stands for closed without a change, and Cancel must give exactly that. The message
    // recorder was emptied before, so no message may have come up on the way either.
    EXPECT_FALSE(Service<infDataFieldDialogs>::get("test")->showDatabaseSourceDialog(
        std::make_shared<clsDocument>(), nullptr));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    // The template transfer's "to all" question is the launcher's dialog.
    int32_t answer = -1;
    // Button 1 is the answer "yes to all". The handler must be in place before the question is
    // asked, since the call waits for the answer.
    whenDialogShows<frmReplaceFiles>([](frmReplaceFiles* d) { d->cmdMsgButtons[1]->click(); });
    answer = modTextsDialogs::showReplaceFilesDialog(QStringLiteral("m"), QStringLiteral("q"), QStringLiteral("t"));
    EXPECT_EQ(answer, modTextsDialogs::YesToAll);
    // A question of nothing but a blank is answered at once with 5: no handler is armed here, so a
    // dialog would have nobody to close it.
    EXPECT_EQ(modTextsDialogs::showReplaceFilesDialog(QStringLiteral("m"), QStringLiteral(" "), QStringLiteral("t")), 5);
    modMainCommon::shutdown(QString());
}
