#include "images/acquire/frmCaptureImage.h"

#include "images/acquire/modCaptureImage.h"
#include "shell/help/modHelp.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/startup/modApp.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/infMessageBox.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

std::shared_ptr<clsAdminPrdLocal> workstation()
{
    return modApp::getPrdLocal();
}

} // namespace

frmCaptureImage::frmCaptureImage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCaptureImage"));
    setWindowTitle(QStringLiteral("Capture Image"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    cboDeviceList = new QComboBox(this);
    cboDeviceList->setObjectName(QStringLiteral("cboDeviceList"));
    cboDeviceList->setMinimumContentsLength(24);
    modL10::setDoNotTranslate(cboDeviceList);
    auto* label1 = new QLabel(QStringLiteral("Capture &Device:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setBuddy(cboDeviceList);
    cmdRefresh = new QPushButton(QStringLiteral("&Refresh"), this);
    cmdRefresh->setObjectName(QStringLiteral("cmdRefresh"));
    row->addWidget(label1);
    row->addWidget(cboDeviceList, 1);
    row->addWidget(cmdRefresh);
    layout->addLayout(row);
    lblInstructions =
        new QLabel(QStringLiteral("Please select a capture device and click on 'Start Capture'."), this);
    lblInstructions->setObjectName(QStringLiteral("lblInstructions"));
    lblInstructions->setWordWrap(true);
    layout->addWidget(lblInstructions);
    cmdCapture = new QPushButton(QStringLiteral("Start Capture"), this);
    cmdCapture->setObjectName(QStringLiteral("cmdCapture"));
    cmdCapture->setDefault(true);
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdCancel = dialogButtons.cancel();
    cmdHelp = dialogButtons.help();
    QHBoxLayout* buttons = dialogButtons.row();
    buttons->insertWidget(1, cmdCapture);
    layout->addLayout(buttons);
    connect(cmdCapture, &QPushButton::clicked, this, &frmCaptureImage::cmdCapture_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCaptureImage::cmdCancel_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmCaptureImage::cmdRefresh_Click);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(property(modL10::kHelpContextProperty).toInt()); });

    // What the user picks stays chosen when the list is read again.
    connect(cboDeviceList, &QComboBox::activated, this, [this] { m_chosen = cboDeviceList->currentText(); });

    if (const auto local = workstation())
        m_chosen = local->getAcquisitionDevice();
    // The list is read off this thread the first time (SANE can take
    // seconds): the window shows at once and fills its list when told.
    connect(&modCaptureImage::devicesListed(), &modCaptureImage::clsAcquisitionDevicesListed::listed, this,
            &frmCaptureImage::fillDeviceList);
    if (modCaptureImage::beginAcquisitionDevices())
        fillDeviceList();
    else
        showListBeingRead();
    modL10::localizeForm(this);
}

void frmCaptureImage::fillDeviceList()
{
    m_listBeingRead = false;
    cboDeviceList->clear();
    cboDeviceList->setPlaceholderText(QString());
    cboDeviceList->addItems(modCaptureImage::getAcquisitionDevices());
    // A device that is not listed leaves the first one selected.
    const int chosen = cboDeviceList->findText(m_chosen);
    cboDeviceList->setCurrentIndex(chosen >= 0 ? chosen : (cboDeviceList->count() ? 0 : -1));
    enableControls();
}

void frmCaptureImage::showListBeingRead()
{
    m_listBeingRead = true;
    cboDeviceList->clear();
    cboDeviceList->setPlaceholderText(modL10::tr(QStringLiteral("Looking for capture devices...")));
    enableControls();
}

void frmCaptureImage::enableControls()
{
    const bool idle = !m_capturing && !m_listBeingRead;
    cboDeviceList->setEnabled(idle);
    cmdRefresh->setEnabled(idle);
    cmdCapture->setEnabled(idle && cboDeviceList->count() > 0);
}

bool frmCaptureImage::setAcquisitionDevice(const QString& device)
{
    m_chosen = device;
    if (m_listBeingRead)
        return false;
    // A device that is no longer listed leaves the first one chosen.
    const int index = cboDeviceList->findText(device);
    cboDeviceList->setCurrentIndex(index >= 0 ? index : (cboDeviceList->count() ? 0 : -1));
    return index >= 0;
}

bool frmCaptureImage::acquireFromSelectedDevice()
{
    const QString device = cboDeviceList->currentText();
    if (device.isEmpty() || m_listBeingRead)
        return false;
    m_chosen = device;
    m_cancel = false;
    m_capturing = true;
    enableControls();
    QString error;
    const QImage image = modCaptureImage::acquireImage(device, m_cancel, error);
    m_capturing = false;
    enableControls();
    if (image.isNull()) {
        // A capture that gave no picture is a failure, cancelled or not.
        if (!m_cancel.load())
            // The camera module's reasons are its English texts: given in
            // the user's language where the catalogue holds them.
            modCLShare::showMessage(modCLShare::localizedDescription(error), mb::OKOnly | mb::Critical,
                                    modL10::tr(QStringLiteral("Unable to acquire image.")), false);
        return false;
    }
    m_image = image;
    return true;
}

bool frmCaptureImage::directAcquisition() { return acquireFromSelectedDevice(); }

void frmCaptureImage::cmdCapture_Click()
{
    if (!acquireFromSelectedDevice())
        return;
    if (const auto local = workstation())
        local->setAcquisitionDevice(m_chosen);
    accept();
}

void frmCaptureImage::cmdCancel_Click()
{
    if (m_capturing) {
        // Stops the scan; the dialog stays for another try.
        m_cancel = true;
        return;
    }
    m_image = QImage();
    QDialog::reject();
}

void frmCaptureImage::reject() { cmdCancel_Click(); }

void frmCaptureImage::cmdRefresh_Click()
{
    if (!cboDeviceList->currentText().isEmpty())
        m_chosen = cboDeviceList->currentText();
    modCaptureImage::refreshAcquisitionDevices();
    if (modCaptureImage::readingAcquisitionDevices())
        showListBeingRead();
    else
        fillDeviceList();
}
