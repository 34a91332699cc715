/*
 * Lets the user replace or edit an image object's picture, next to the tabs it shares with the
 * other image dialogs. Browse, Capture and Edit each end in imageFetched, which puts the new
 * picture straight into the working copy and brings the preview, bounds and buttons into line with
 * it. For that reason readValuesFromUI collects only the shared tabs; the picture is already in
 * place when the base dialog hands the working copy back.
 */
#include "designer/dialogs/frmImage.h"

#include "images/editor/modImageDialogs.h"

#include "graphics/modPictureBox.h"
#include "objects/images/clsImage.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modL10.h"
#include "texts/modPanelsKeys.h"
#include "texts/modPropertyDialogsKeys.h"
#include "widgets/controls/jDimensions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

// Gives null when the object holds no data or data of another kind, and the callers test for that.
// The pointer is to the object's own record, so changes made through it are changes to the object.
clsImage* imageOf(const clsObject& object)
{
    return dynamic_cast<clsImage*>(object.getObjectData().get());
}

} // namespace

frmImage::frmImage(QWidget* owner) : frmImageDialogBase(owner, infDesignObject::otImage, 73)
{
    using namespace modPropertyDialogs::key;
    setObjectName(QStringLiteral("frmImage"));
    setWindowTitle(modCaptionsCommon::getCaptionImageProperties());
    auto* page = new QWidget(this);
    imgPreview = new QLabel(page);
    imgPreview->setObjectName(QStringLiteral("imgPreview"));
    imgPreview->setAlignment(Qt::AlignCenter);
    imgPreview->setMinimumSize(160, 120);
    imgPreview->setFrameShape(QFrame::StyledPanel);
    modL10::setDoNotTranslate(imgPreview); // a picture, or the translated note
    cmdBrowse = new QPushButton(modL10::getLocalizedString(QStringLiteral("Bro&wse...")), page);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdCapture = new QPushButton(modL10::getLocalizedString(QStringLiteral("Capt&ure...")), page);
    cmdCapture->setObjectName(QStringLiteral("cmdCapture"));
    cmdEdit = new QPushButton(modL10::getLocalizedString(QStringLiteral("Ed&it...")), page);
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(imgPreview, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdBrowse);
    buttons->addWidget(cmdCapture);
    buttons->addWidget(cmdEdit);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The image tab goes in before addImageTabs appends the shared ones, which makes it the first
    // tab and the one shown on opening.
    addTab(page, imageTab);
    addImageTabs(text(maintainAspectRatioKey));
    connect(cmdBrowse, &QPushButton::clicked, this, &frmImage::cmdBrowse_Click);
    connect(cmdCapture, &QPushButton::clicked, this, &frmImage::cmdCapture_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmImage::cmdEdit_Click);
}

// Shows either the picture or the translated note, never both, because a QLabel drops its text
// when given a pixmap and the reverse.
void frmImage::showPreview(const PicturePtr& picture)
{
    if (!modPictureBox::isValidPicture(picture)) {
        imgPreview->setPixmap(QPixmap());
        imgPreview->setText(text(modPropertyDialogs::key::noPicture));
        return;
    }
    // Scales to the label's minimum size of 160 by 120, not its current size, so the preview does
    // not depend on the layout. An 800 by 400 picture becomes 160 by 80, and a 40 by 40 one is
    // enlarged to 120 by 120.
    imgPreview->setPixmap(QPixmap::fromImage(picture->image().scaled(imgPreview->minimumSize(), Qt::KeepAspectRatio,
                                                                     Qt::SmoothTransformation)));
}

void frmImage::writeValuesToUI(const clsObject& object)
{
    const clsImage* image = imageOf(object);
    if (!image)
        return;
    showPreview(image->getOriginalImage());
    cmdBrowse->setEnabled(image->isSourceEditable());
    cmdCapture->setEnabled(image->isSourceEditable());
    // Editing needs a picture to start from, whereas browsing and capturing only need a source
    // that may be changed.
    cmdEdit->setEnabled(image->isSourceEditable() && modPictureBox::isValidPicture(image->getOriginalImage()));
    writeImageTabs(*image);
}

void frmImage::readValuesFromUI(clsObject& object)
{
    if (clsImage* image = imageOf(object))
        readImageTabs(*image);
}

// A null picture changes nothing and only moves the focus. An empty one is stored like any other
// but turns off Ok and Apply until a valid picture is fetched.
void frmImage::imageFetched(const PicturePtr& picture)
{
    clsImage* image = imageOf(workingCopy());
    if (!image)
        return;
    if (picture) {
        image->setOriginalImage(picture);
        image->setOriginalPath(QString());
        image->readjustBounds();
        // The boxes must follow the re-fitted bounds, because readImageTabs later writes the boxes
        // back into the image and would otherwise restore the old size. The unit the user has
        // chosen is kept.
        jDimensions1->setValues(jDimensions1->getMeasuringUnit(), image->getPhysicalBoundingBox().get());
        const bool valid = modPictureBox::isValidPicture(picture);
        cmdOK->setEnabled(valid);
        // Apply hands back what Ok would: never a picture that is not one.
        disableApply(!valid);
        showPreview(picture);
    }
    if (cmdOK->isVisible() && cmdOK->isEnabled())
        cmdOK->setFocus();
}

void frmImage::cmdBrowse_Click()
{
    const clsImage* image = imageOf(workingCopy());
    const PicturePtr current = image ? image->getOriginalImage() : nullptr;
    const QString file = modCommonDialog::browseForImage(image ? image->getOriginalPath() : QString(),
                                                         current ? current->image() : QImage(), QString(), this);
    if (file.isEmpty())
        return;
    PicturePtr picture = modPictureBox::loadPictureFile(file);
    // A file that does not load becomes an empty picture rather than null, so that imageFetched
    // shows the note and disables the buttons instead of ignoring it.
    imageFetched(picture ? picture : std::make_shared<clsStdPicture>(QImage()));
}

void frmImage::cmdCapture_Click()
{
    // From a scanner, camera or signature pad, then the image editor with
    // its crop box; nothing changes when either is cancelled.
    if (const PicturePtr captured = modImageDialogs::showCaptureImageDialog(QString(), true, true, this))
        imageFetched(captured);
}

void frmImage::cmdEdit_Click()
{
    const clsImage* image = imageOf(workingCopy());
    const PicturePtr current = image ? image->getOriginalImage() : nullptr;
    if (!modPictureBox::isValidPicture(current))
        return;
    if (const PicturePtr edited = modImageDialogs::showImageEditorDialog(current, false, nullptr, this))
        imageFetched(edited);
}
