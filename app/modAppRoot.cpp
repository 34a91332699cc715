/*
 * Joins the layers into one program by registering persistent classes under their names and
 * installing an implementation for the service interfaces. assemble runs both steps, and
 * useHeadlessChoices may then replace the one service that would ask a person for a company file.
 * The state they change is shared by the whole process: the class registry, the slot behind each
 * Service<I>, and handlers set on the application object. serviceChecks and storedClassNames
 * change nothing; they list what a complete set-up has to offer, so they need to be kept in step
 * with the two installing functions.
 */
#include "app/modAppRoot.h"

#include "windows/desk/clsCompanyDialogs.h"

#include "app/clsAccessRights.h"
#include "app/clsPendingLayers.h"
#include "app/frmDatabasePassword.h"
#include "platform/ado/adoServerWait.h"
#include "widgets/progress/frmServerWait.h"
#include "app/clsZDOConnectPrompt.h"
#include "core/taggedtext/modOldDocumentHooks.h"
#include "app/clsDesignerHost.h"
#include "document/clsObjectWithDataMaker.h"
#include "document/clsOldDocumentUpgrade.h"

#include "document/modDocumentClasses.h"
#include "document/modDocumentRootClasses.h"
#include "document/modSnapshot.h"
#include "barcode/modBarcodeRegistration.h"
#include "data/modDataRegistration.h"
#include "designer/panels/infDataFieldDialogs.h"
#include "designer/panels/clsFavoriteSymbols.h"
#include "widgets/controls/clsCursorControl.h"
#include "designer/surface/clsEditOperation.h"
#include "windows/launcher/clsDialogLauncher.h"
#include "templates/managers/clsReplaceFilesDialog.h"
#include "templates/chooser/modTemplatePreview.h"
#include "templates/catalogue/clsApplicationCatalogue.h"
#include "templates/catalogue/clsCategoryInfo.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "widgets/controls/infColorDialog.h"
#include "data/session/clsZDOSession.h"
#include "fields/modFieldsRegistration.h"
#include "data/session/infZDOConnectPrompt.h"
#include "graphics/modColor.h"
#include "graphics/modGraphicsClasses.h"
#include "objects/modObjectsRegistration.h"
#include "objects/text/modTextRegistration.h"
#include "shell/startup/infCompanyFileChooser.h"
#include "print/modPrintRegistration.h"
#include "records/query/clsConditionFilterDialog.h"
#include "windows/operator/clsOptionsHistory.h"
#include "shell/databases/infCompanyStore.h"
#include "shell/databases/infLoginAccounts.h"
#include "visitor/company/modCompanyClasses.h"
#include "images/idscan/modScanner.h"
#include "visitor/accounts/clsStoreLoginAccounts.h"
#include "visitor/store/clsVisitorStore.h"
#include "shell/startup/infShellHost.h"
#include "shell/startup/infShellServices.h"
#include "shell/startup/modShellClasses.h"
#include "shell/startup/modShellServices.h"
#include "shell/startup/modShellUiHost.h"
#include "objects/text/infVFDialog.h"
#include "print/thermal/clsThermalOutput.h"
#include "texts/infProgramIdentity.h"
#include "texts/infTextsSession.h"
#include "texts/modTitleRoom.h"
#include "texts/infDialogLauncher.h"
#include "texts/infMessageBox.h"
#include "texts/modServices.h"
#include "core/taggedtext/modClasses.h"
#include "records/lists/clsDropDownLists.h"
#include "widgets/controls/clsEntryBoxKeys.h"
#include "widgets/kit/modWindowKit.h"

#include <QCoreApplication>

#include <memory>

using modServices::Service;

namespace {

// The pictures the Open dialog previews: a design document's snapshot, and
// a label template's page with its labels.
class clsDocumentPreview : public infDocumentPreview {
public:
    QImage documentSnapshot(const QString& path) const override { return snapshot(path); }
    QImage templatePreview(const QString& path) const override
    {
        // The preview is asked for at 240 by 240 pixels, whatever the size of the template's page.
        return modTemplatePreview::previewOfTemplateFile(path, QSize(240, 240));
    }

private:
    // A file that yields no snapshot gives a null QImage, not an error, so a caller tells the two
    // apart with isNull().
    static QImage snapshot(const QString& path)
    {
        const auto picture = modSnapshot::getSnapshotFromFile(path);
        return picture ? *picture : QImage();
    }
};

// The drawing layer's reserved transparency colour rule.
class clsReservedColorRules : public infColorRules {
public:
    int32_t unreservedColor(int32_t color) const override
    {
        // The interface carries colours as signed 32-bit numbers while the drawing layer takes a
        // ColorRef, hence the cast on the way in and again on the way out.
        return static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(color)));
    }
};

// Nobody is there to pick another company file.
class clsNobodyChoosesCompanyFile : public infCompanyFileChooser {
public:
    // The empty path means that no file was chosen. canAsk answers false beside it, so a caller
    // can find out beforehand that asking is pointless.
    QString chooseCompanyFile(const QString&) override { return QString(); }
    bool canAsk() const override { return false; }
};

// Pairs a service's name with whether it is installed at the moment of the call. The service is
// picked by its type at compile time, so there is no loop over all services: each interface needs
// its own check<I>() line in serviceChecks.
template <class I>
modAppRoot::ServiceCheck check()
{
    return {QString::fromLatin1(I::serviceName), Service<I>::isInstalled()};
}

} // namespace

namespace modAppRoot {

// Classes are registered by explicit calls, not by static objects that register themselves, so a
// class becomes known only when its module is called from here. A new module with stored classes
// needs its line in this list.
void registerClasses()
{
    modClasses::registerCoreClasses();
    modGraphicsClasses::registerClasses();
    modShellClasses::registerClasses();
    modDocumentRootClasses::registerClasses();
    modDocumentClasses::registerClasses();
    modObjectsRegistration::registerClasses();
    modFieldsRegistration::registerClasses();
    modBarcodeRegistration::registerClasses();
    modPrintRegistration::registerClasses();
    clsDropDownLists::registerClasses();
    modDataRegistration::registerClasses();
    // Single classes are registered directly, each under a name spelled out as text. The text, not
    // the C++ type, is the key, so it has to match the spelling used in storedClassNames, where
    // clsFavoriteSymbols and clsOptionsHistory appear again. The compiler does not notice when the
    // two differ.
    modClasses::registerClass<clsFavoriteSymbols>(QStringLiteral("clsFavoriteSymbols"));
    modCompanyClasses::registerClasses();
    modClasses::registerClass<clsTemplateDB>(QStringLiteral("clsTemplateDB"));
    modClasses::registerClass<clsCategoryInfo>(QStringLiteral("clsCategoryInfo"));
    modClasses::registerClass<clsEditOperation>(QStringLiteral("clsEditOperation"));
    modClasses::registerClass<clsOptionsHistory>(QStringLiteral("clsOptionsHistory"));
    modScanner::registerClasses();
}

// The application object must exist before this is called: the last three steps pass
// QCoreApplication::instance(), which is null until then. The main window need not exist yet,
// since mainWindow is a function that can look it up later and not the window itself.
void installServices(std::function<QWidget*()> mainWindow)
{
    // Before the error reporter shows a message, the mouse is let go and
    // the pointer freed: no message box under a confined pointer.
    modShellServices::install(std::move(mainWindow), [] { clsCursorControl::releaseAll(); });
    // Each implementation is handed over as a shared pointer and no other reference is kept here,
    // so from now on the service slot decides how long it lives.
    Service<infAccessRights>::install(std::make_shared<clsAccessRights>());
    Service<infCompanyStore>::install(std::make_shared<clsVisitorStore>());
    Service<infLoginAccounts>::install(std::make_shared<clsStoreLoginAccounts>());
    Service<infDocumentPreview>::install(std::make_shared<clsDocumentPreview>());
    Service<infColorRules>::install(std::make_shared<clsReservedColorRules>());
    Service<infOldDocumentUpgrade>::install(std::make_shared<clsTextOldDocumentUpgrade>());
    Service<infObjectWithDataMaker>::install(std::make_shared<clsObjectWithDataMaker>());
    Service<infTokenText>::install(std::make_shared<clsRichTokenText>());
    Service<infPaperSizes>::install(std::make_shared<clsPrintPaperSizes>());
    Service<infTemplateCatalogue>::install(std::make_shared<clsApplicationCatalogue>());
    Service<infThermalOutput>::install(std::make_shared<clsThermalOutput>());
    Service<infZDOImageProcessor>::install(std::make_shared<clsColumnImageProcessor>());
    Service<infDatabasePasswordPrompt>::install(std::make_shared<clsDatabasePasswordPrompt>());
    // This chooser opens a dialog. Runs without a user put another one in its place through
    // useHeadlessChoices.
    Service<infCompanyFileChooser>::install(std::make_shared<clsDialogCompanyFileChooser>());
    Service<infFillInFieldMaker>::install(std::make_shared<clsFillInFieldMaker>());
    Service<infZDOConnectPrompt>::install(std::make_shared<clsZDOConnectPrompt>());
    // One launcher object is installed under seven interfaces, so whatever state it holds is
    // common to all of them. Separate objects would each have their own. A new dialog interface
    // that the launcher implements needs one more install line with this same pointer.
    const auto launcher = std::make_shared<clsDialogLauncher>();
    Service<infVFDialog>::install(launcher);
    Service<infInsertSymbolDialog>::install(launcher);
    Service<infColorDialog>::install(launcher);
    Service<infDataFieldDialogs>::install(launcher);
    Service<infZDOFindDialogs>::install(launcher);
    Service<infDesignerHost>::install(std::make_shared<clsDesignerHost>());
    Service<infPrintDialogs>::install(launcher);
    Service<infDialogLauncher>::install(launcher);
    Service<infConditionFilterDialog>::install(std::make_shared<clsConditionFilterDialog>());
    Service<infCompanyDialogs>::install(std::make_shared<clsCompanyDialogs>());
    Service<infReplaceFilesDialog>::install(std::make_shared<clsReplaceFilesDialog>());
    // A database server's call that waits keeps the windows painted and
    // offers to give up waiting.
    ado::serverWait::setHost(&frmServerWait::waitFor);
    // Number, date and time boxes take typed values in every window.
    clsEntryBoxKeys::install(QCoreApplication::instance());
    // Every button's access key acts at once, in every window.
    modWindowKit::clickOnAccessKeysAtOnce(QCoreApplication::instance());
    // Every dialog is as wide as its title in the user's language.
    modTitleRoom::fitEveryDialog(QCoreApplication::instance());
}

// Call this once the application object exists, and before useHeadlessChoices. In the other order
// the installing step would put the dialog chooser back, and a run with nobody at the screen could
// stop at a dialog.
void assemble(std::function<QWidget*()> mainWindow)
{
    registerClasses();
    // The function is moved on, so mainWindow must not be used in this body after this call.
    installServices(std::move(mainWindow));
}

void useHeadlessChoices()
{
    // Only the company file chooser is exchanged; the other dialog services stay installed as they
    // are.
    Service<infCompanyFileChooser>::install(std::make_shared<clsNobodyChoosesCompanyFile>());
}

// Reports without failing: a missing service comes back with installed set to false, and the
// caller decides what that means. The list is kept by hand, so a service added to installServices
// shows up here only when it gets its own line.
std::vector<ServiceCheck> serviceChecks()
{
    // The first three have no install line of their own in installServices, so their answer
    // depends on what other start-up code has done. The other 27 match the install lines there one
    // for one. The server-wait host and the handlers on the application object are not services
    // and are not covered.
    return {
        check<infProgramIdentity>(),
        check<infTextsSession>(),
        check<infShellHost>(),
        check<infDocumentPreview>(),
        check<infColorRules>(),
        check<infAccessRights>(),
        check<infOldDocumentUpgrade>(),
        check<infObjectWithDataMaker>(),
        check<infTokenText>(),
        check<infPaperSizes>(),
        check<infTemplateCatalogue>(),
        check<infThermalOutput>(),
        check<infZDOImageProcessor>(),
        check<infDatabasePasswordPrompt>(),
        check<infCompanyFileChooser>(),
        check<infFillInFieldMaker>(),
        check<infZDOConnectPrompt>(),
        check<infVFDialog>(),
        check<infInsertSymbolDialog>(),
        check<infColorDialog>(),
        check<infDataFieldDialogs>(),
        check<infZDOFindDialogs>(),
        check<infDialogLauncher>(),
        check<infConditionFilterDialog>(),
        check<infDesignerHost>(),
        check<infPrintDialogs>(),
        check<infCompanyDialogs>(),
        check<infReplaceFilesDialog>(),
        check<infCompanyStore>(),
        check<infLoginAccounts>(),
    };
}

// The names are the ones stored in documents and records, kept as plain text. When a C++ class is
// renamed, its string here and in its registration has to stay, or data already stored would name
// a class that can no longer be created. The list is written out by hand and not read from the
// registry, so comparing the two can reveal a forgotten registration.
QStringList storedClassNames()
{
    QStringList names = {
        // Geometry kept in documents.
        QStringLiteral("clsPoint"), QStringLiteral("clsBoundingBox"), QStringLiteral("clsControlPoints"),
        QStringLiteral("clsUpdateArea"),
        // The document and its settings.
        QStringLiteral("clsDocument"), QStringLiteral("clsKVQHeader"), QStringLiteral("clsPageSettings"),
        QStringLiteral("clsTemplateInfo"), QStringLiteral("clsDocumentSettings"), QStringLiteral("clsRulerSettings"),
        QStringLiteral("clsGridSettings"), QStringLiteral("clsIDModules"),
        // Designs, sides, layers and objects.
        QStringLiteral("clsCollDesigns"), QStringLiteral("clsDesign"), QStringLiteral("clsCollLayers"),
        QStringLiteral("clsLayer"), QStringLiteral("clsCollObj"), QStringLiteral("clsObject"),
        QStringLiteral("clsObjectGroup"), QStringLiteral("clsPrintability"), QStringLiteral("clsDrawProperties"),
        QStringLiteral("clsFillProperties"), QStringLiteral("clsGradientProperties"),
        // Preference records and the start-up record.
        QStringLiteral("clsAdminPrdGlobal"), QStringLiteral("clsAdminPrdLocal"), QStringLiteral("clsAdminPrdUser"),
        QStringLiteral("clsAppStartup"), QStringLiteral("clsDataSourceAddress"), QStringLiteral("clsOptionsDesign"),
        QStringLiteral("clsFavoriteSymbols"), QStringLiteral("clsOptionsHistory"),
        QStringLiteral("clsOptionsBarcode"), QStringLiteral("clsOptionsDatabase"), QStringLiteral("clsMaskProperties"),
        // Text layouts of rich text.
        QStringLiteral("clsStraightTextProperties"), QStringLiteral("clsCircularTextProperties"),
        QStringLiteral("clsTextBoxProperties"), QStringLiteral("clsRTFCtrlPts"),
        // Barcodes and the identifier database.
        QStringLiteral("clsBarcode"), QStringLiteral("clsBarcode2d"), QStringLiteral("clsUccAIDB"),
        // The data layer's addresses, parameters, schema, quantities and column formats.
        QStringLiteral("clsZDOAddress"), QStringLiteral("clsZDOParameter"), QStringLiteral("clsZDOParameterList"),
        QStringLiteral("clsZDOQuantity"), QStringLiteral("clsZDOSchema"), QStringLiteral("clsDBColumnFormatText"),
        QStringLiteral("clsDBColumnFormatNumeric"), QStringLiteral("clsDBColumnFormatDateTime"),
        QStringLiteral("clsDBColumnFormatBinary"), QStringLiteral("clsField"),
        // Data sessions, custom joins and the session's parts.
        QStringLiteral("clsZDOSession"), QStringLiteral("clsZDOSchemaJoin"), QStringLiteral("clsZDOSchemaJoinList"),
        QStringLiteral("clsZDOFilter"), QStringLiteral("clsZDOFilterCriteria"), QStringLiteral("clsZDOSort"),
        QStringLiteral("clsZDOSortCriteria"), QStringLiteral("clsZDORecordset"),
        QStringLiteral("clsZDORecordView"), QStringLiteral("clsZDOColumnAttributes"),
        QStringLiteral("clsZDOColumnAttributesList"),
        // Shapes and images on a card.
        QStringLiteral("clsLine"), QStringLiteral("clsRectangle"), QStringLiteral("clsEllipse"),
        QStringLiteral("clsImage"), QStringLiteral("clsDBImage"), QStringLiteral("clsDBPicture"),
        QStringLiteral("clsUserImage"), QStringLiteral("clsPromptedImage"), QStringLiteral("clsImageAttributes"),
        QStringLiteral("clsFieldValue"),
        // The company configuration: the watch list and key columns.
        QStringLiteral("clsWatchListSettings"), QStringLiteral("clsPGKeyFields"),
        // The company's e-mail settings.
        QStringLiteral("clsSmtpMail"),
        // The company's report fields and log definitions.
        QStringLiteral("clsReportFields"), QStringLiteral("clsAdminLogDefinition"), QStringLiteral("clsAdminLogPerson"),
        // A document's ID-scanner settings.
        QStringLiteral("clsScannerScanShell"),
    };
    // Text objects and their variable fields.
    names += modTextRegistration::storedClassNames();
    // Print options and printer settings of documents.
    names += modPrintRegistration::storedClassNames();
    // The two modules' names are appended as they come: nothing is sorted, and a name given twice
    // would appear twice.
    return names;
}

} // namespace modAppRoot
