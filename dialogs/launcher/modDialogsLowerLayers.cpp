// The launchers of the dialogs that the layers below the launcher open
// through infDialogLauncher.
#include "dialogs/launcher/modDialogs.h"

#include "images/signature/frmSignaturePadSettings.h"
#include "platform/runtime/rtError.h"
#include "records/lists/frmDropDownListProperties.h"
#include "records/lists/frmDropDownListsSetup.h"
#include "shell/startup/frmLaunchProcess.h"
#include "templates/viewer/frmViewContents.h"
#include "texts/modL10.h"
#include "widgets/datetime/frmDateSelector.h"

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

bool showLaunchProcess(const QString& program, const QStringList& arguments, const QString& title,
                       const QString& message)
{
    if (program.isEmpty())
        return false;
    bool result = false;
    launch("modDialogs.showLaunchProcess", false, [&] {
        frmLaunchProcess dialog;
        dialog.initialize(program, arguments, title, message);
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

} // namespace modDialogs
