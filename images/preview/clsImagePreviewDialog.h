#pragma once
// The Image Preview dialog as the print-time entry form asks for it: the
// new picture value when the user changed the picture and pressed Ok, else
// an empty value (the field keeps its picture).
#include "print/dialogs/infImagePreviewDialog.h"

class clsImagePreviewDialog : public infImagePreviewDialog {
public:
    QVariant showImagePreviewDialog(const QVariant& image, QWidget* owner) override;
};
