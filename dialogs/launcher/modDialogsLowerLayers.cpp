// The launchers of the dialogs that the layers below the launcher open
// through infDialogLauncher.
#include "dialogs/launcher/modDialogs.h"

#include "dialogs/barcode/frmUccAIList.h"
#include "core/helpers/clsMousePointer.h"
#include "core/taggedtext/modTaggedField.h"
#include "designer/files/frmSaveDPI.h"
#include "designer/surface/frmAddImageOptions.h"
#include "dialogs/fields/frmSerialNumberOptions.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "images/signature/frmSignaturePadSettings.h"
#include "widgets/textinput/frmInsertSpecialChar.h"
#include "platform/runtime/rtError.h"
#include "records/lists/frmDropDownListProperties.h"
#include "records/lists/frmDropDownListsSetup.h"
#include "shell/startup/frmLaunchProcess.h"
#include "shell/startup/frmVerifyPassword.h"
#include "templates/viewer/frmViewContents.h"
#include "texts/infProgramIdentity.h"
#include "texts/modL10.h"
#include "texts/modServices.h"
#include "widgets/datetime/frmDateSelector.h"

#include <QApplication>
#include <QFileInfo>

namespace modDialogs {

QVariant showDateSelector(const QVariant& date, QWidget* owner)
{
    // The date given is never the answer: Cancel gives an empty value.
    QVariant result;
    launch("modDialogs.showDateSelector", false, [&] {
        frmDateSelector dialog(owner);
        modL10::localizeForm(&dialog);
        dialog.initializeDateSelector(date);
        showModal(dialog);
        if (dialog.getExitStatus())
            result = dialog.getDate();
        return true;
    });
    return result;
}

bool showLaunchProcess(const QString& program, const QStringList& arguments)
{
    if (program.isEmpty())
        return false;
    bool result = false;
    launch("modDialogs.showLaunchProcess", false, [&] {
        const auto* identity = modServices::Service<infProgramIdentity>::get("modDialogs.showLaunchProcess");
        const QString cardProgram = identity ? identity->cardProgramName() : QString();
        const QString thisProgram = identity ? identity->programName() : QString();
        frmLaunchProcess dialog;
        dialog.initialize(program, arguments, modL10::getLocalizedString(QStringLiteral("Editing Design...")),
                          modL10::getLocalizedString(
                              QStringLiteral("Close {%s} when you are finished to return to {%s}."),
                              {cardProgram, thisProgram}));
        showModal(dialog);
        result = dialog.getExitStatus();
        return result;
    });
    return result;
}

bool showDropDownListsSetupDialog(clsDropDownLists* lists, QWidget* owner)
{
    if (!lists)
        return false;
    return quietly(false, [&] {
        frmDropDownListsSetup dialog(owner);
        dialog.initialize(lists);
        showModal(dialog);
        return dialog.getOkClicked();
    });
}

bool showDropDownListPropertiesDialog(clsDropDownLists* lists, const QString& listName, QWidget* owner)
{
    if (!lists)
        return false;
    return quietly(false, [&] {
        frmDropDownListProperties dialog(owner);
        // The dialog gets its own copy of the name.
        dialog.initialize(lists, QString(listName));
        showModal(dialog);
        return dialog.getOkClicked();
    });
}

bool showContentsForFileDialog(const QString& path, QWidget* owner)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    return launch("showContentsForFileDialog", false, [&] {
        frmViewContents dialog(owner);
        dialog.initializeUI(path);
        showModal(dialog);
        return true;
    });
}

bool showSignaturePadSettingsDialog(const QString& deviceName, QWidget* owner)
{
    // No error path of its own: a step that fails is passed over, and the
    // answer is false unless the exit status could be read.
    return quietly(false, [&] {
        frmSignaturePadSettings dialog(owner);
        dialog.setDeviceName(deviceName);
        dialog.initializeUI();
        showModal(dialog);
        return dialog.getExitStatus();
    });
}

QString showInsertSpecialCharDialog(QWidget* owner)
{
    return quietly(QString(), [&] {
        frmInsertSpecialChar dialog(owner ? owner : QApplication::activeWindow());
        showModal(dialog);
        if (!dialog.getExitStatus())
            return QString();
        const QString mnemonic = dialog.getSelectedChar();
        return mnemonic.isEmpty() ? QString() : modTaggedField::getSCTag(mnemonic);
    });
}

QString showUccAIListDialog(const QString& identifier, QWidget* owner)
{
    return quietly(QString(), [&] {
        frmUccAIList dialog(owner);
        dialog.initializeUI(identifier);
        showModal(dialog);
        return dialog.isOkClicked() ? dialog.getCode() : QString();
    });
}

std::shared_ptr<clsVFSerialNumber> showSerialNumberOptionsDialog(const std::shared_ptr<clsVFSerialNumber>& field,
                                                                 bool showSubsequentTermOptions, QWidget* owner)
{
    return quietly(field, [&] {
        frmSerialNumberOptions dialog(owner);
        modL10::localizeForm(&dialog);
        dialog.initializeUI(field.get(), showSubsequentTermOptions);
        showModal(dialog);
        return dialog.getExitStatus() ? dialog.getVFSerialNumber() : field;
    });
}

int32_t showSaveDPIDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner)
{
    if (!document)
        return 0;
    return quietly(int32_t(-1), [&] {
        frmSaveDPI dialog(owner);
        dialog.setDocument(document);
        showModal(dialog);
        return dialog.getExitStatus() ? dialog.getSaveDPI() : int32_t(0);
    });
}

bool showAddImageOptionsDialog(int32_t& source, QWidget* owner)
{
    return quietly(false, [&] {
        frmAddImageOptions dialog(owner);
        showModal(dialog);
        if (!dialog.getExitStatus())
            return false;
        source = dialog.getImageSourceChoice();
        return true;
    });
}

bool showVerifyPasswordDialog(const QString& path, const std::function<bool(const QString&)>& check, QWidget* owner)
{
    // Opening a file runs under the wait pointer; the prompt shows the
    // normal one, and the previous comes back also after a failure.
    clsMousePointer pointer;
    pointer.showNormalState();
    const bool entered = quietly(false, [&] {
        frmVerifyPassword dialog(owner);
        dialog.setFilePath(path);
        dialog.setPasswordCheck(check);
        showModal(dialog);
        return dialog.getExitStatus();
    });
    pointer.restorePreviousState();
    return entered;
}

} // namespace modDialogs
