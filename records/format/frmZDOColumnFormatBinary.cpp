/*
 * Adds the image options tab to the shared column format dialog. The constructor makes the tab's
 * controls and the rule editor and hands them to buildFrame, which places them and localizes the
 * form. writeTypeToUI and readTypeFromUI move the values between the controls and the binary
 * format object of working(). Between the two, the default picture is held at full size in
 * m_defaultImage. The capture action picked on the radio buttons also decides how a newly browsed
 * picture is edited.
 */
#include "records/format/frmZDOColumnFormatBinary.h"

#include "data/format/clsDBColumnFormatBinary.h"
#include "images/acquire/clsCaptureDeviceChoice.h"
#include "images/editor/modImageDialogs.h"
#include "objects/images/clsImageAttributes.h"
#include "records/format/jAutoUpdateEditors.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "texts/modL10.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Gives null when the column has no format object or one of another kind. The callers test for
// that and then leave the format alone.
clsDBColumnFormatBinary* formatOf(const clsZDOColumnAttributes& a)
{
    return dynamic_cast<clsDBColumnFormatBinary*>(a.getColumnFormatObject());
}

} // namespace

// The two flags in the Shape give this dialog a Required box and leave out the Data Appearance
// group, so cboDataFontStyle and the data swatches stay null.
frmZDOColumnFormatBinary::frmZDOColumnFormatBinary(QWidget* parent)
    : frmZDOColumnFormat({"frmZDOColumnFormatBinary", "Image Field Format", true, false}, parent)
{
    auto* tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("fraTabs2"));
    auto* layout = new QVBoxLayout(tab);
    auto* deviceRow = new QHBoxLayout;
    cboDeviceList = new QComboBox(tab);
    cboDeviceList->setObjectName(QStringLiteral("cboDeviceList"));
    modL10::setDoNotTranslate(cboDeviceList);
    auto* lblCaptureDevice = new QLabel(QStringLiteral("&Capture Device:"), tab);
    lblCaptureDevice->setObjectName(QStringLiteral("lblCaptureDevice"));
    lblCaptureDevice->setBuddy(cboDeviceList);
    deviceRow->addWidget(lblCaptureDevice);
    deviceRow->addWidget(cboDeviceList, 1);
    layout->addLayout(deviceRow);
    chkDisplayDeviceSelectionDialog =
        new QCheckBox(QStringLiteral("Display Device &Selection before capturing image"), tab);
    chkDisplayDeviceSelectionDialog->setObjectName(QStringLiteral("chkDisplayDeviceSelectionDialog"));
    layout->addWidget(chkDisplayDeviceSelectionDialog);
    auto* fraImageEditor = new QGroupBox(QStringLiteral("Post Image Capture Action"), tab);
    fraImageEditor->setObjectName(QStringLiteral("fraImageEditor"));
    auto* actions = new QVBoxLayout(fraImageEditor);
    optDoNotEditOnCapture = new QRadioButton(QStringLiteral("Do &not display Image Editor"), fraImageEditor);
    optDoNotEditOnCapture->setObjectName(QStringLiteral("optDoNotEditOnCapture"));
    optEditOnCapture = new QRadioButton(QStringLiteral("&Display Image Editor"), fraImageEditor);
    optEditOnCapture->setObjectName(QStringLiteral("optEditOnCapture"));
    auto* autoRow = new QHBoxLayout;
    // The three radio buttons have the group box as their parent, which makes them exclusive even
    // though this one sits in a row layout of its own.
    optAutoEdit = new QRadioButton(QStringLiteral("A&utomatically edit image"), fraImageEditor);
    optAutoEdit->setObjectName(QStringLiteral("optAutoEdit"));
    cmdColumnImageFormat = new QPushButton(QStringLiteral("&Image Properties..."), fraImageEditor);
    cmdColumnImageFormat->setObjectName(QStringLiteral("cmdColumnImageFormat"));
    autoRow->addWidget(optAutoEdit);
    autoRow->addWidget(cmdColumnImageFormat);
    autoRow->addStretch(1);
    actions->addWidget(optDoNotEditOnCapture);
    actions->addWidget(optEditOnCapture);
    actions->addLayout(autoRow);
    layout->addWidget(fraImageEditor);
    auto* imageRow = new QHBoxLayout;
    chkDefaultImage = new QCheckBox(QStringLiteral("Sho&w image when no photo is available:"), tab);
    chkDefaultImage->setObjectName(QStringLiteral("chkDefaultImage"));
    cmdBrowse = new QPushButton(QStringLiteral("S&elect..."), tab);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    imageRow->addWidget(chkDefaultImage);
    imageRow->addWidget(cmdBrowse);
    imageRow->addStretch(1);
    layout->addLayout(imageRow);
    imgDefaultImage = new QLabel(tab);
    imgDefaultImage->setObjectName(QStringLiteral("imgDefaultImage"));
    imgDefaultImage->setFixedSize(96, 96);
    imgDefaultImage->setFrameShape(QFrame::Box);
    imgDefaultImage->setAlignment(Qt::AlignCenter);
    modL10::setDoNotTranslate(imgDefaultImage);
    layout->addWidget(imgDefaultImage);
    layout->addStretch(1);

    // The capture devices, read off this thread the first time.
    m_devices = new clsCaptureDeviceChoice(cboDeviceList, clsCaptureDeviceChoice::Unlisted::kept);
    optEditOnCapture->setChecked(true);
    cmdColumnImageFormat->setEnabled(false);
    jAUBinary = new jAutoUpdateBinary(this);
    jAUBinary->setObjectName(QStringLiteral("jAUBinary"));
    // Called once the controls of the tab exist, because localizeForm runs inside it and would
    // miss controls added later.
    buildFrame(jAUBinary, tab, QStringLiteral("I&mage Options"));
    // The image dialog names its action list after what it triggers on.
    cboAutoUpdateActions->setObjectName(QStringLiteral("cboAutoUpdateOnAction"));

    // toggled also fires for setChecked, so the button state follows when writeTypeToUI selects an
    // action.
    for (QRadioButton* b : {optDoNotEditOnCapture, optEditOnCapture, optAutoEdit})
        connect(b, &QRadioButton::toggled, this, [this] { cmdColumnImageFormat->setEnabled(optAutoEdit->isChecked()); });
    connect(cmdColumnImageFormat, &QPushButton::clicked, this, &frmZDOColumnFormatBinary::cmdColumnImageFormat_Click);
    connect(chkDefaultImage, &QCheckBox::clicked, this, [this] { updateAutoUpdateControls(); });
    connect(cmdBrowse, &QPushButton::clicked, this, &frmZDOColumnFormatBinary::cmdBrowse_Click);
}

// Keeps the picture at full size for saving and shows a scaled copy: 400 by 200 pixels become 96
// by 48 in the 96 by 96 label. A null image empties both.
void frmZDOColumnFormatBinary::showDefaultImage(const QImage& image)
{
    m_defaultImage = image;
    imgDefaultImage->setPixmap(image.isNull() ? QPixmap()
                                              : QPixmap::fromImage(image.scaled(imgDefaultImage->size(),
                                                                                Qt::KeepAspectRatio,
                                                                                Qt::SmoothTransformation)));
}

void frmZDOColumnFormatBinary::writeTypeToUI()
{
    const clsDBColumnFormatBinary* format = formatOf(working());
    if (!format)
        return;
    m_devices->setDevice(format->getDeviceName());
    chkDisplayDeviceSelectionDialog->setChecked(format->getShowDeviceSelection());
    // 2 edits automatically, 1 opens the image editor, and any other value selects no editing.
    const int32_t action = format->getActionAfterCapture();
    (action == 2 ? optAutoEdit : action == 1 ? optEditOnCapture : optDoNotEditOnCapture)->setChecked(true);
    const modPictureFile::Picture picture = format->getDefaultImage();
    showDefaultImage(modPictureFile::isValidPicture(picture) ? *picture : QImage());
    // The tick is derived from the picture. It must be set before updateAutoUpdateControls, which
    // throws the picture away when the box is unticked.
    chkDefaultImage->setChecked(!m_defaultImage.isNull());
    updateAutoUpdateControls();
}

// Also called when a picture is browsed, so the working copy carries the radio buttons' choice
// before that picture is edited. The save-formatted flag belongs to the column attributes and is
// set even without a binary format.
void frmZDOColumnFormatBinary::storeActionAfterCapture()
{
    if (clsDBColumnFormatBinary* format = formatOf(working()))
        format->setActionAfterCapture(optAutoEdit->isChecked() ? 2 : optEditOnCapture->isChecked() ? 1 : 0);
    working().setSaveFormattedData(optAutoEdit->isChecked());
}

void frmZDOColumnFormatBinary::readTypeFromUI()
{
    clsDBColumnFormatBinary* format = formatOf(working());
    if (!format)
        return;
    format->setDeviceName(m_devices->device());
    format->setShowDeviceSelection(chkDisplayDeviceSelectionDialog->isChecked());
    storeActionAfterCapture();
    // A ticked box without a picture stores an empty Picture, the same as an unticked box.
    format->setDefaultImage(chkDefaultImage->isChecked() && !m_defaultImage.isNull()
                                ? std::make_shared<QImage>(m_defaultImage)
                                : modPictureFile::Picture());
}

// Runs for clicks on the base dialog's Read-Only and rule boxes too. Unticking the image box drops
// the picture at once, and ticking it again shows none until one is selected.
void frmZDOColumnFormatBinary::updateAutoUpdateControls()
{
    const bool on = chkDefaultImage->isChecked();
    if (!on)
        showDefaultImage(QImage());
    cmdBrowse->setEnabled(on);
    imgDefaultImage->setEnabled(on);
    frmZDOColumnFormat::updateAutoUpdateControls();
}

void frmZDOColumnFormatBinary::cmdBrowse_Click()
{
    QString path;
    const QImage image = modCommonDialog::browseAndLoadImage(QString(), QImage(), QString(), this, path);
    // No image leaves the present picture and the stored action as they are.
    if (image.isNull())
        return;
    storeActionAfterCapture();
    const clsDBColumnFormatBinary* format = formatOf(working());
    if (optEditOnCapture->isChecked()) {
        // Edited in the image editor, crop box on; Cancel leaves no picture.
        const PicturePtr edited = modImageDialogs::showImageEditorDialog(makePicture(image), true, nullptr, this);
        showDefaultImage(edited ? edited->image() : QImage());
    } else if (optAutoEdit->isChecked() && format) {
        // As the column's image settings make it.
        const modPictureFile::Picture edited = working().getFormattedImage(std::make_shared<QImage>(image));
        // If the settings yield no valid picture, the browsed one is used unchanged.
        showDefaultImage(modPictureFile::isValidPicture(edited) ? *edited : image);
    } else {
        showDefaultImage(image);
    }
}

// Edits a local clsImageAttributes and writes it back only when the editor returns true. The
// result goes straight into the format object of working(), since readTypeFromUI does not collect
// image settings.
void frmZDOColumnFormatBinary::cmdColumnImageFormat_Click()
{
    clsDBColumnFormatBinary* format = formatOf(working());
    if (!format)
        return;
    // The settings the automatic edit applies, edited on the sample picture.
    clsImageAttributes attributes;
    // With nothing stored yet, the editor starts from default-constructed attributes.
    if (!format->getImageAttributes().isEmpty())
        attributes.readObject(format->getImageAttributes());
    if (modImageDialogs::showImageEditorDialog(nullptr, attributes.getCropEnabled(), &attributes, this))
        format->setImageAttributes(attributes.writeObject());
}
