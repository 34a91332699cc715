#pragma once
// What the image, database image and prompted image dialogs share: after
// their own first tab, the image properties (aspect, right-angle turn,
// background mask), the border and the position and size, all read from
// and written to the image record their object holds.
#include "designer/dialogs/frmPropertyDialog.h"

class clsImage;
class jDimensions;
class jDrawProperties;
class jImageProperties;

class frmImageDialogBase : public frmPropertyDialog {
    Q_OBJECT
public:
    jImageProperties* jImageProperties1 = nullptr;
    jDrawProperties* jDrawProperties1 = nullptr;
    jDimensions* jDimensions1 = nullptr;

protected:
    frmImageDialogBase(QWidget* owner, int32_t objectType, int32_t helpContextId);
    // The properties, border and dimensions tabs, after the dialog's own.
    void addImageTabs(const QString& aspectCaption);
    void writeImageTabs(const clsImage& image);
    void readImageTabs(clsImage& image);
};
