// The launchers of the print condition and signature dialogs.
#include "dialogs/launcher/modDialogs.h"

#include "designer/layers/frmPrintability.h"
#include "document/clsPrintability.h"
#include "images/signature/frmSignatureCapture.h"

namespace modDialogs {

// The caller's object is assigned only when the dialog closes with a true exit status and also
// holds a printability object. The dialog gets a pointer to that same object as its starting
// value.
bool showPrintabilityDialog(const QString& title, const QString& appliesTo, clsZDOSession* session,
                            clsPrintability& printability, QWidget* owner)
{
    return launch("modDialogs.showPrintabilityDialog", false, [&] {
        frmPrintability dialog(owner);
        dialog.initializePrintability(title, appliesTo, session, &printability);
        showModal(dialog);
        // The second test keeps the dereference below valid.
        if (!dialog.getExitStatus() || !dialog.getPrintability())
            return false;
        // The dialog is local to this lambda and is destroyed on return, so its result is taken
        // over first.
        printability.assignObject(*dialog.getPrintability());
        return true;
    });
}

bool showIntegriSignDialog(const QString& deviceName, const QString& path, QWidget* owner)
{
    return quietly(false, [&] {
        frmIntegriSign dialog(owner);
        // Device and path must be set before showModal, since the exit status is read straight
        // after it.
        dialog.setDevice(deviceName);
        dialog.setFilePath(path);
        showModal(dialog);
        return dialog.getExitStatus();
    });
}

bool showTopazDialog(const QString& path, QWidget* owner)
{
    return quietly(false, [&] {
        frmTopaz dialog(owner);
        dialog.setFilePath(path);
        showModal(dialog);
        return dialog.getExitStatus();
    });
}

bool captureSignature(const QString& deviceName, const QString& path, QWidget* owner)
{
    // The pad's name as the settings spell it, letter case included.
    if (deviceName == QLatin1String("Topaz Signature Pad"))
        return showTopazDialog(path, owner);
    // Every other name, an empty one included, ends here and is passed on as the device.
    return showIntegriSignDialog(deviceName, path, owner);
}

} // namespace modDialogs
