#include "dialogs/launcher/modDialogs.h"

#include "images/preview/frmImagePreview.h"
#include "shell/startup/frmLogin.h"
#include "texts/modL10.h"
#include "widgets/progress/frmProcessProgress.h"

#include "designer/dialogs/frmGridProperties.h"
#include "designer/dialogs/frmSpacing.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/panels/clsInsertSymbolDialog.h"
#include "designer/panels/frmColors.h"
#include "graphics/modColor.h"
#include "designer/panels/frmSymbols.h"
#include "designer/surface/jDesignSurface.h"
#include "data/session/clsZDOSession.h"
#include "dialogs/data/frmZDOInsertDBField.h"
#include "templates/properties/frmDocumentProperties.h"
#include "dialogs/preferences/frmOptions.h"
#include "dialogs/thermal/frmMagStripe.h"
#include "document/clsIDModules.h"
#include "print/stripe/clsMagStripe.h"
#include "document/clsGridSettings.h"
#include "shell/help/frmAbout.h"
#include "shell/help/frmTooltip.h"
#include "shell/preferences/modDefaults.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/update/frmSoftwareUpdate.h"
#include "designer/surface/clsEditOperation.h"
#include "document/clsCollDesigns.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "images/editor/modImageDialogs.h"
#include "print/printers/clsPrinterSettings.h"
#include "records/source/modDataSourceDialogs.h"
#include "core/files/modBasicFileOperations.h"
#include "core/taggedtext/modTaggedField.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/managers/frmCustomTemplateManager.h"
#include "templates/managers/frmStandardTemplateManager.h"
#include "templates/pagesetup/frmPageSettings.h"
#include "templates/welcome/modWelcomeLauncher.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "texts/modCatalogue.h"
#include "texts/modPropertyDialogsKeys.h"
#include "widgets/kit/modPermission.h"

#include <QApplication>
#include <stdexcept>

namespace modDialogs {

QVariant showImagePreviewDialog(const QVariant& image, QWidget* owner)
{
    // The caller keeps the field's value on an empty answer.
    return quietly(QVariant(QString()), [&] {
        frmImagePreview dialog(owner);
        dialog.setImageBytes(image);
        showModal(dialog);
        return dialog.getExitStatus() ? dialog.getImageBytes() : QVariant(QString());
    });
}

void showProcessProgressDialog(frmProcessProgress& dialog, const QString& title, const QString& message,
                               const QString& progressCaption)
{
    launch("modDialogs.showProcessProgressDialog", false, [&] {
        dialog.initializeUI(title, message, progressCaption);
        showModal(dialog);
        return true;
    });
    // The caller's form is unloaded whatever happened.
    try {
        dialog.unload();
    } catch (const std::exception&) {
        rt::clearError();
    }
}

bool showLoginDialog()
{
    return launch("modDialogs.showLoginDialog", false, [] {
        frmLogin dialog;
        showModal(dialog);
        return dialog.getExitStatus();
    });
}

int32_t showColorsDialog(QWidget* owner, int32_t color, bool* accepted)
{
    // A value that is no colour (below 0, above 0xFFFFFF) starts the dialog
    // at pure blue (0x00BBGGRR); Cancel and a failure give that colour back.
    constexpr int32_t kStartForNoColor = 0xFF0000;
    if (color < 0 || color > 0xFFFFFF)
        color = kStartForNoColor;
    if (accepted)
        *accepted = false;
    const int32_t chosen = quietly(color, [&] {
        frmColors dialog(owner);
        dialog.setColorInRGBLong(color);
        dialog.exec();
        if (!dialog.getExitStatus())
            return color;
        if (accepted)
            *accepted = true;
        return dialog.getColorInRGBLong();
    });
    // Whatever the way out, the caller gets a colour the screen shows as
    // itself, never the reserved mask colour.
    return static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(chosen)));
}

void showInsertSymbolDialog(infRichTextBox& box)
{
    launch("showInsertSymbolDialog", false, [&] {
        frmSymbols dialog(QApplication::activeWindow());
        dialog.exec();
        if (dialog.getExitStatus())
            clsInsertSymbolDialog::insertSymbol(box, dialog.getSelectedFont(), dialog.getSelectedChar());
        return true;
    });
}

QString showInsertDBFieldDialog(const std::shared_ptr<clsDocument>& document, bool pictureFields,
                                bool showDataSourceLink, bool& dataSourceChanged, QWidget* owner)
{
    dataSourceChanged = false;
    if (!document)
        return {};
    return launch("modDialogs.showInsertDBFieldDialog", QString(), [&] {
        frmZDOInsertDBField dialog(owner);
        dialog.setControlData(document, pictureFields, showDataSourceLink);
        dialog.exec();
        dataSourceChanged = dialog.getHasDBSourceChanged();
        return dialog.getExitStatus() ? modTaggedField::getFieldTag(dialog.getSelectedField()) : QString();
    });
}

bool showDatabaseSourceDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner)
{
    return modDataSourceDialogs::showDatabaseSourceDialog(document, owner);
}

std::optional<int32_t> showInterspacingDialog(QWidget* owner, int32_t direction, int32_t displayUnit)
{
    return launch("showInterspacingDialog", std::optional<int32_t>(), [&]() -> std::optional<int32_t> {
        frmSpacing dialog(owner);
        dialog.initializeUI(direction, displayUnit);
        dialog.exec();
        if (!dialog.getExitStatus())
            return std::nullopt;
        return static_cast<int32_t>(rt::roundHalfEven(dialog.getSpacing()));
    });
}

namespace {

// Page Settings over the document's page: the edited settings when they
// were accepted, none on Cancel. The edited layout is checked before
// anything is applied: the designs are rescaled by new size over old,
// which needs a label size on both sides.
std::shared_ptr<clsPageSettings> askPageSettings(const std::shared_ptr<clsDocument>& document,
                                                 const clsPageSettings& page, QString& printerName, QWidget* owner)
{
    frmPageSettings dialog(owner);
    dialog.setDocumentData(document);
    dialog.setPageSetting(&page);
    dialog.exec();
    if (!dialog.getExitStatus())
        return nullptr;
    const auto edited = dialog.getPageSettings();
    if (!(page.getDocumentWidth() > 0 && page.getDocumentHeight() > 0 && edited->getDocumentWidth() > 0 &&
          edited->getDocumentHeight() > 0)) {
        rt::raise(rt::errDivisionByZero);
        throw std::runtime_error("page without a label size");
    }
    printerName = dialog.getPrinterName();
    return edited;
}

// The printer the dialog chose (the continuous-feed wizard may choose the
// one for the strip): true when the document's printer changed.
bool takePrinter(clsDocument& document, const QString& printerName)
{
    const auto printer = clsPrinterSettings::ofDocument(document);
    if (!printer || printerName.isEmpty() || printerName == printer->getPrinterName())
        return false;
    printer->setPrinterName(printerName);
    return true;
}

} // namespace

bool showPageSetupDialogForOperatorEdition(const std::shared_ptr<clsDocument>& document, QWidget* owner)
{
    if (!document)
        return false;
    return launch("showPageSetupDialogForOperatorEdition", false, [&] {
        const auto page = document->getPageSettings();
        const auto designs = clsCollDesigns::ofDocument(*document);
        if (!page || !designs)
            return false;
        QString printerName;
        const auto edited = askPageSettings(document, *page, printerName, owner);
        if (!edited)
            return false;
        takePrinter(*document, printerName);
        const double widthRatio = edited->getDocumentWidth() / page->getDocumentWidth();
        const double heightRatio = edited->getDocumentHeight() / page->getDocumentHeight();
        auto info = std::make_shared<clsTemplateInfo>();
        info->assignObject(*edited->getTemplateInfo());
        page->setTemplateInfo(info);
        // The operator's card follows the new label at once: no undo step,
        // and the card is not marked as changed.
        designs->rescale(widthRatio, heightRatio);
        return true;
    });
}

bool showPageSetupDialog(frmOUDoc* window, QWidget* owner)
{
    if (!window)
        return false;
    if (modProductBuildCommon::isOperatorInterface()) {
        const bool changed = showPageSetupDialogForOperatorEdition(window->getDocumentData(), owner);
        if (changed)
            window->zoomToFit();
        return changed;
    }
    return launch("showPageSetupDialog", false, [&] {
        const auto document = window->getDocumentData();
        const auto page = document ? document->getPageSettings() : nullptr;
        const auto designs = document ? clsCollDesigns::ofDocument(*document) : nullptr;
        if (!page || !designs)
            return false;
        QString printerName;
        const auto edited = askPageSettings(document, *page, printerName, owner);
        if (!edited)
            return false;
        const double oldWidth = page->getDocumentWidth();
        const double oldHeight = page->getDocumentHeight();
        const double newWidth = edited->getDocumentWidth();
        const double newHeight = edited->getDocumentHeight();

        // Like a printer chosen in the Print dialog, a printer chosen here is
        // a change of the design to be saved, though not a step of the edit
        // history.
        const bool printerChanged = takePrinter(*document, printerName);
        if (edited->writeObject() == page->writeObject()) {
            if (printerChanged)
                window->markNeedToSave();
            return printerChanged;
        }

        // The new layout and the designs rescaled to it are one step.
        clsPageSettings oldPage;
        oldPage.assignObject(*page);
        clsCollDesigns oldDesigns;
        oldDesigns.assignObject(*designs);
        auto info = std::make_shared<clsTemplateInfo>();
        info->assignObject(*edited->getTemplateInfo());
        page->setTemplateInfo(info);
        designs->rescale(newWidth / oldWidth, newHeight / oldHeight);
        auto step = std::make_shared<clsEditOperation>();
        step->defineOperationRescaleDocument(oldPage, *page, oldDesigns, *designs);
        window->surface()->recordOperation(step);
        window->markNeedToSave();
        window->zoomToFit();
        return true;
    });
}

void showCustomTemplateManagerDialog(QWidget* owner)
{
    launch("showCustomTemplateManagerDialog", false, [&] {
        frmCustomTemplateManager dialog(clsTemplateDB::getApplicationCatalogue(), owner);
        dialog.initializeValues();
        dialog.exec();
        return true;
    });
}

bool showDocumentPropertiesDialog(frmOUDoc* window, QWidget* owner)
{
    if (!window)
        return false;
    return launch("showDocumentPropertiesDialog", false,
                  [&] { return frmDocumentProperties::showDocumentPropertiesDialog(window, owner); });
}

void showDatabaseSetupDialog(frmOUDoc* window, QWidget* owner)
{
    if (!window)
        return;
    launch("modDialogs.showDatabaseSetupDialog", false, [&] {
        const auto document = window->getDocumentData();
        bool sourceChanged = false;
        bool viewChanged = false;
        modDataSourceDialogs::showDatabaseSetupDialog(document, owner, &sourceChanged, &viewChanged);
        if (sourceChanged || viewChanged)
            window->markNeedToSave();
        // Records that cannot be read are not read again: Database Setup
        // has told why as it showed them, and the design draws none.
        if (const auto session = document->getZDOSession(); session && session->synchronize(true))
            if (infZDORecordset* rows = session->getRecordset(); rows && rows->isRecordsetOpen())
                rows->requeryRecordset();
        window->surface()->refreshDocument();
        return true;
    });
}

bool showAboutDialog(QWidget* owner)
{
    return launch("showAboutDialog", false, [&] {
        frmAbout dialog(owner);
        dialog.exec();
        return true;
    });
}

bool showNewDocumentDialog(frmMain* main)
{
    return launch("showNewDocumentDialog", false,
                  [&] { return modWelcomeLauncher::showNewDocumentDialog(main); });
}

void showWelcomeDialog(frmMain* main, bool offerStartUpOption)
{
    launch("showWelcomeDialog", false,
           [&] { return modWelcomeLauncher::showWelcomeDialog(main, offerStartUpOption); });
}

void showTooltipDialog(QWidget* owner)
{
    launch("showTooltipDialog", false, [&] {
        frmTooltip dialog(owner);
        showModal(dialog);
        return true;
    });
}

void showSoftwareUpdateDialog(QWidget* owner)
{
    launch("modDialogs.showSoftwareUpdateDialog", false, [&] {
        frmSoftwareUpdate dialog(owner);
        dialog.exec();
        return true;
    });
}

void showOptionsDialog(frmOUDoc* window, QWidget* owner)
{
    launch("showOptionsDialog", false, [&] {
        frmOptions dialog(owner);
        dialog.intializeDialog();
        dialog.exec();
        if (!dialog.getExitStatus() || !window)
            return false;
        if (const auto grid = window->getGridSettings()) {
            clsGridSettings options;
            options.setGridSize(modDefaults::getDefaultGridSize());
            options.setGridVisibility(modDefaults::getDefaultGridVisibility());
            options.setGridColor(modDefaults::getDefaultGridColor());
            options.setGridStyle(modDefaults::getDefaultGridStyle());
            grid->assignObject(options);
        }
        window->surface()->refreshDocument();
        return true;
    });
}

void showGridPropertiesDialog(frmOUDoc* window, QWidget* owner)
{
    const auto grid = window ? window->getGridSettings() : nullptr;
    if (!grid)
        return;
    launch("showGridPropertiesDialog", false, [&] {
        const auto take = [window, grid](const clsGridSettings& chosen) {
            grid->assignObject(chosen);
            window->surface()->refreshDocument();
        };
        frmGridProperties dialog(owner);
        dialog.setUIData(grid.get(), window->getDisplayUnit());
        dialog.setApplyHandler(take);
        showModal(dialog);
        if (!dialog.getExitStatus())
            return false;
        take(dialog.getGridSettings());
        return true;
    });
}

bool showMagStripeDialog(frmOUDoc* window, QWidget* owner)
{
    const auto document = window ? window->getDocumentData() : nullptr;
    auto stripe = document ? clsMagStripe::ofDocument(*document) : nullptr;
    if (!stripe)
        return false;
    return launch("modDialogs.showMagStripeDialog", false, [&] {
        frmMagStripe dialog(owner);
        dialog.setDocument(document);
        dialog.setOriginalObject(stripe);
        showModal(dialog);
        if (!dialog.getExitStatus())
            return false;
        window->markNeedToSave();
        stripe->assignObject(*dialog.fetchCurrentObject());
        window->surface()->refreshDocument();
        return true;
    });
}

void showStandardTemplateManagerDialog(QWidget* owner)
{
    // The catalogue's stock serves every design of this workstation: only a
    // user who may design changes it.
    if (!modAdminAccRoles::getAllowDesign()) {
        modPermission::showNotPermitted();
        return;
    }
    launch("showStandardTemplateManagerDialog", false, [&] {
        frmStandardTemplateManager dialog(clsTemplateDB::getApplicationCatalogue(), owner);
        dialog.initializeValues();
        dialog.exec();
        return true;
    });
}

PicturePtr showImageEditorDialog(PicturePtr picture, bool enableCrop, clsImageAttributes* attributes,
                                 QWidget* owner)
{
    return quietly(PicturePtr(), [&] {
        return modImageDialogs::showImageEditorDialog(std::move(picture), enableCrop, attributes, owner);
    });
}

PicturePtr showCaptureImageDialog(const QString& device, bool showDevices, int32_t afterCapture, QWidget* owner)
{
    return quietly(PicturePtr(), [&] {
        return modImageDialogs::showCaptureImageDialog(device, showDevices, afterCapture == 1, owner);
    });
}

QString addImageFileExtension(const QString& path, int32_t format)
{
    static const char* const extensions[] = {".bmp", ".jpg", ".png", ".tif"};
    if (format < 0 || format > 3)
        return path;
    const QString extension = QString::fromLatin1(extensions[format]);
    return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}

QString captureImageToFile(const QString& target, int32_t format, const QString& device, bool showDevices,
                           bool edit, QWidget* owner)
{
    return quietly(QString(), [&] {
        // Without a usable file name the user chooses where the picture goes.
        const QString path = modBasicFileOperations::isValidFileName(target, true)
                                 ? addImageFileExtension(target, format)
                                 : QString();
        return modImageDialogs::captureImageToFile(path, device, showDevices, edit, owner);
    });
}

} // namespace modDialogs
