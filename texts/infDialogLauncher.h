#pragma once
// The dialog launcher as the layers below it reach it: one method per modal
// dialog that lives in a layer above its caller. The launcher creates a
// fresh dialog per call, hands it its data, reads the result back and
// destroys it again; a failure is not reported and the caller gets the
// neutral result given here. A caller at or above a dialog's own layer
// opens that dialog directly.
#include <memory>

class QWidget;
class clsVFSerialNumber;

class infDialogLauncher {
public:
    static constexpr const char* serviceName = "infDialogLauncher";
    virtual ~infDialogLauncher() = default;

    // Serial Number Options of the field (the serial-number editor of the
    // widgets asks for it): the edited field when accepted, else the very
    // field given.
    virtual std::shared_ptr<clsVFSerialNumber> showSerialNumberOptionsDialog(
        const std::shared_ptr<clsVFSerialNumber>& field, bool showSubsequentTermOptions, QWidget* owner) = 0;
};
