#pragma once
// The dialog launcher as the layers below it reach it: one method per modal
// dialog that lives in a layer above its caller. The launcher creates a
// fresh dialog per call, hands it its data, reads the result back and
// destroys it again; a failure is not reported and the caller gets the
// neutral result given here. A caller at or above a dialog's own layer
// opens that dialog directly.
#include <QString>
#include <cstdint>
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
    // UCC/EAN 128 Data (the barcode dialog asks for it) on one element "(AI)
    // data" of a barcode whose Code 128 code set is given (an empty element:
    // the user's default AI): the element built by the dialog when accepted,
    // else an empty text.
    virtual QString showUccAIDataDialog(const QString& element, int32_t codeSet, QWidget* owner) = 0;
};
