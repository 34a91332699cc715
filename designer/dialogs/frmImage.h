#pragma once
// An image's properties. The first tab shows the picture and fetches a new
// one from a file; the new picture lives in the working copy until Ok or
// Apply, and one that cannot be shown disables both.
#include "designer/dialogs/frmImageDialogBase.h"
#include "graphics/clsStdPicture.h"

class QLabel;
class QPushButton;

class frmImage : public frmImageDialogBase {
    Q_OBJECT
public:
    explicit frmImage(QWidget* owner = nullptr);

    // A picture fetched by the image tab (nullptr or an empty one when the
    // fetched data held none).
    void imageFetched(const PicturePtr& picture);

    QLabel* imgPreview = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdCapture = nullptr;
    QPushButton* cmdEdit = nullptr;

protected:
    void writeValuesToUI(const clsObject& object) override;
    void readValuesFromUI(clsObject& object) override;

private:
    void showPreview(const PicturePtr& picture);
    void cmdBrowse_Click();
    void cmdCapture_Click();
    void cmdEdit_Click();
};
