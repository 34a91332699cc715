#include "designer/dialogs/frmImage.h"

#include "graphics/modPictureBox.h"
#include "objects/images/clsImage.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modL10.h"
#include "texts/modPanelsKeys.h"
#include "texts/modPropertyDialogsKeys.h"
#include "widgets/controls/jDimensions.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

clsImage* imageOf(const clsObject& object)
{
    return dynamic_cast<clsImage*>(object.getObjectData().get());
}

} // namespace

frmImage::frmImage(QWidget* owner) : frmImageDialogBase(owner, infDesignObject::otImage, 73)
{
    using namespace modPropertyDialogs::key;
    setObjectName(QStringLiteral("frmImage"));
    setWindowTitle(text(modCaptionsCommon::key::captionImageProperties));
    auto* page = new QWidget(this);
    imgPreview = new QLabel(page);
    imgPreview->setObjectName(QStringLiteral("imgPreview"));
    imgPreview->setAlignment(Qt::AlignCenter);
    imgPreview->setMinimumSize(160, 120);
    imgPreview->setFrameShape(QFrame::StyledPanel);
    modL10::setDoNotTranslate(imgPreview); // a picture, or the translated note
    cmdBrowse = new QPushButton(modL10::getLocalizedString(QStringLiteral("&Browse...")), page);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(imgPreview, 1);
    layout->addWidget(cmdBrowse, 0, Qt::AlignLeft);
    addTab(page, imageTab);
    addImageTabs(text(maintainAspectRatioKey));
    connect(cmdBrowse, &QPushButton::clicked, this, &frmImage::cmdBrowse_Click);
}

void frmImage::showPreview(const PicturePtr& picture)
{
    if (!modPictureBox::isValidPicture(picture)) {
        imgPreview->setPixmap(QPixmap());
        imgPreview->setText(text(modPropertyDialogs::key::noPicture));
        return;
    }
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
    writeImageTabs(*image);
}

void frmImage::readValuesFromUI(clsObject& object)
{
    if (clsImage* image = imageOf(object))
        readImageTabs(*image);
}

void frmImage::imageFetched(const PicturePtr& picture)
{
    clsImage* image = imageOf(workingCopy());
    if (!image)
        return;
    if (picture) {
        image->setOriginalImage(picture);
        image->setOriginalPath(QString());
        image->readjustBounds();
        jDimensions1->setValues(jDimensions1->getMeasuringUnit(), image->getPhysicalBoundingBox().get());
        const bool valid = modPictureBox::isValidPicture(picture);
        cmdOk->setEnabled(valid);
        // Apply hands back what Ok would: never a picture that is not one.
        disableApply(!valid);
        showPreview(picture);
    }
    if (cmdOk->isVisible() && cmdOk->isEnabled())
        cmdOk->setFocus();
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
    imageFetched(picture ? picture : std::make_shared<clsStdPicture>(QImage()));
}
