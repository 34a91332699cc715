#include "images/acquire/frmCaptureImage.h"

#include "images/acquire/clsCaptureDeviceChoice.h"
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

    // The list is read off this thread the first time (SANE can take
    // seconds): the window shows at once and fills its list when told.
    m_devices = new clsCaptureDeviceChoice(cboDeviceList);
    if (const auto local = workstation())
        m_devices->setDevice(local->getAcquisitionDevice());
    connect(m_devices, &clsCaptureDeviceChoice::changed, this, &frmCaptureImage::deviceListChanged);
    enableControls();
    modL10::localizeForm(this);
}

void frmCaptureImage::acquireWhenListed(const QString& device)
{
    m_directDevice = device;
    m_devices->setDevice(device);
}

void frmCaptureImage::deviceListChanged()
{
    // While the list was read only Cancel and Help took the focus: left on
    // Cancel, Enter would close the window instead of starting the capture.
    const bool focusWasParked = !m_devices->listBeingRead() && !cboDeviceList->isEnabled()
                                && (!focusWidget() || focusWidget() == cmdCancel || focusWidget() == cmdHelp);
    enableControls();
    if (focusWasParked)
        cboDeviceList->setFocus();
    if (m_directDevice.isEmpty() || m_devices->listBeingRead())
        return;
    // Taken once the list is in, from the event loop rather than inside
    // the list's notice; a device not listed, or a capture that failed,
    // leaves the window for the user's choice.
    const bool listed = cboDeviceList->currentText() == m_directDevice;
    m_directDevice.clear();
    if (listed)
        QMetaObject::invokeMethod(
            this, [this] {
                if (isVisible() && acquireFromSelectedDevice())
                    QDialog::accept();
            },
            Qt::QueuedConnection);
}

void frmCaptureImage::enableControls()
{
    const bool idle = !m_capturing && !m_devices->listBeingRead();
    cboDeviceList->setEnabled(idle);
    cmdRefresh->setEnabled(idle);
    cmdCapture->setEnabled(idle && cboDeviceList->count() > 0);
}

bool frmCaptureImage::setAcquisitionDevice(const QString& device) { return m_devices->setDevice(device); }

bool frmCaptureImage::acquireFromSelectedDevice()
{
    const QString device = cboDeviceList->currentText();
    if (device.isEmpty() || m_devices->listBeingRead())
        return false;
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
        local->setAcquisitionDevice(cboDeviceList->currentText());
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

void frmCaptureImage::cmdRefresh_Click() { m_devices->refresh(); }
