/*
 * Runs a modal signing dialog and writes what was drawn to the picture file named by setFilePath.
 * captureSignature picks the dialog class by the pad's name, and the path is set before the dialog
 * shows. The base class owns the pad, the buttons and the Ok path; the subclasses supply the
 * settings device, the background colour and the reaction to an empty pad. The options are read
 * afresh at each use, so a change made in the settings dialog reaches both the pad and the next
 * Ok.
 */
#include "images/signature/frmSignatureCapture.h"

#include "images/signature/frmSignaturePadSettings.h"
#include "images/signature/jSignaturePad.h"
#include "shell/help/modHelp.h"
#include "shell/launch/modLaunch.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsOptionsSignaturePad.h"
#include "shell/startup/modApp.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "widgets/controls/jHyperLabel.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The stored colour keeps red in the lowest byte and blue in the third: 0x00FF8000 gives red 0,
// green 128, blue 255.
QColor fromColorRef(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

} // namespace

QSize frmSignatureCapture::imageSize(int32_t option)
{
    switch (option) {
    case 0: return {213, 83};
    case 1: return {425, 165};
    case 2: return {850, 330};
    default: return {0, 0};
    }
}

// The 0 for an unknown option means no setting at all: cmdOK_Click then leaves the writer at its
// own default quality.
int frmSignatureCapture::imageQuality(int32_t option)
{
    switch (option) {
    case 0: return 10;
    case 1: return 50;
    case 2: return 100;
    default: return 0;
    }
}

frmSignatureCapture::frmSignatureCapture(const char* objectName, const char* caption, QString settingsDevice,
                                         QWidget* parent)
    : QDialog(parent), m_settingsDevice(std::move(settingsDevice))
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(QString::fromLatin1(caption));
    auto* layout = new QVBoxLayout(this);
    eSign = new jSignaturePad(this);
    eSign->setObjectName(QStringLiteral("eSign"));
    layout->addWidget(eSign, 1);
    jHyperLabel_Clear = new jHyperLabel(this);
    jHyperLabel_Clear->setObjectName(QStringLiteral("jHyperLabel_Clear"));
    jHyperLabel_Clear->setKvqText(QStringLiteral("C&lear"));
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdOK = dialogButtons.ok();
    cmdCancel = dialogButtons.cancel();
    cmdSettings = new QPushButton(QStringLiteral("&Settings..."), this);
    cmdSettings->setObjectName(QStringLiteral("cmdSettings"));
    cmdHelp = dialogButtons.help();
    QHBoxLayout* buttons = dialogButtons.row();
    buttons->insertWidget(0, jHyperLabel_Clear);
    // The index counts the Clear label just inserted at 0, so the order of the two inserts
    // matters; tabAlong runs once both are in the row.
    buttons->insertWidget(4, cmdSettings);
    clsDialogButtons::tabAlong(buttons);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmSignatureCapture::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdSettings, &QPushButton::clicked, this, &frmSignatureCapture::cmdSettings_Click);
    connect(jHyperLabel_Clear, &jHyperLabel::labelClicked, this, &frmSignatureCapture::jHyperLabel_Clear_Click);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(property(modL10::kHelpContextProperty).toInt()); });
}

const clsOptionsSignaturePad* frmSignatureCapture::options() const
{
    const auto local = modApp::getPrdLocal();
    return local ? local->getOptionsSignaturePad().get() : nullptr;
}

// The settings are applied here and not in the constructor because applyPadSettings is virtual:
// while the base constructor runs, the subclass version, which sets the background, would not be
// called.
void frmSignatureCapture::showEvent(QShowEvent* event)
{
    applyPadSettings();
    QDialog::showEvent(event);
}

void frmSignatureCapture::applyPadSettings()
{
    if (const clsOptionsSignaturePad* o = options()) {
        // The option is a list position starting at 0 and the pad wants a thickness from 1, so a
        // stored 2 draws at 3.
        eSign->setLineThickness(o->getLineThickness() + 1);
        eSign->setForeColor(fromColorRef(o->getForeColor()));
    }
}

void frmSignatureCapture::cmdOK_Click()
{
    if (eSign->isEmpty()) {
        // The base version does nothing, so Ok on an empty IntegriSign pad has no effect, while
        // Topaz shows a message. Either way the dialog stays open.
        signatureMissing();
        return;
    }
    const clsOptionsSignaturePad* o = options();
    // Without options the picture is medium at quality 100; an unknown size option falls back to
    // medium as well.
    QSize size = imageSize(o ? o->getImageSize() : 1);
    if (size.isEmpty())
        size = imageSize(1);
    const int quality = imageQuality(o ? o->getImageQuality() : 2);
    // The file's name says its kind; a signature that did not reach the
    // file readable is a failure, and the dialog stays open.
    QImageWriter writer(m_path);
    if (quality > 0)
        writer.setQuality(quality);
    // The checks run left to right: an empty path writes nothing, and the file is read back only
    // after the write succeeded.
    const bool written = !m_path.isEmpty() && writer.write(eSign->render(size.width(), size.height()))
        && QImageReader(m_path).canRead();
    if (!written) {
        modCLShare::showMessage(modL10::tr(QStringLiteral("The signature could not be saved to {%s}: {%s}"),
                                           QFileInfo(m_path).fileName(), writer.errorString()),
                                mb::OKOnly | mb::Critical, QString(), false);
        return;
    }
    m_exitStatus = true;
    accept();
}

void frmSignatureCapture::cmdSettings_Click()
{
    // The answer is not looked at because Reset stores the defaults even if the dialog is then
    // cancelled. Strokes already drawn stay and are repainted in the new colour and thickness.
    modDialogs::showSignaturePadSettingsDialog(m_settingsDevice, this);
    applyPadSettings();
}

void frmSignatureCapture::jHyperLabel_Clear_Click()
{
    eSign->clear();
    applyPadSettings();
}

frmIntegriSign::frmIntegriSign(QWidget* parent)
    : frmSignatureCapture("frmIntegriSign", "IntegriSign", QStringLiteral("Interlink ePad"), parent)
{
    modL10::localizeForm(this);
}

// Changes only the title; the settings button keeps using the device name passed by the
// constructor, whatever pad is named here.
void frmIntegriSign::setDevice(const QString& device)
{
    setWindowTitle(device);
}

void frmIntegriSign::applyPadSettings()
{
    // This pad draws on white: its settings have no background colour.
    frmSignatureCapture::applyPadSettings();
    eSign->setBackColor(Qt::white);
}

frmTopaz::frmTopaz(QWidget* parent) : frmSignatureCapture("frmTopaz", "Topaz", QStringLiteral("Topaz Signature Pad"), parent)
{
    modL10::localizeForm(this);
}

void frmTopaz::applyPadSettings()
{
    frmSignatureCapture::applyPadSettings();
    if (const clsOptionsSignaturePad* o = options())
        eSign->setBackColor(fromColorRef(o->getBackColor()));
}

void frmTopaz::signatureMissing()
{
    modCaptionsCommon::showSignatureRequiredMessage();
}

namespace modDialogs {
namespace {

bool showIntegriSignDialog(const QString& deviceName, const QString& path, QWidget* owner)
{
    return quietly(false, [&] {
        frmIntegriSign dialog(owner);
        dialog.setDevice(deviceName);
        dialog.setFilePath(path);
        showModal(dialog);
        return dialog.getExitStatus();
    });
}

bool showTopazDialog(const QString& path, QWidget* owner)
{
    return quietly(false, [&] {
        frmTopaz dialog(owner);
        dialog.setFilePath(path);
        showModal(dialog);
        return dialog.getExitStatus();
    });
}

} // namespace

bool captureSignature(const QString& deviceName, const QString& path, QWidget* owner)
{
    // The pad's name as the settings spell it, letter case included.
    if (deviceName == QLatin1String("Topaz Signature Pad"))
        return showTopazDialog(path, owner);
    // Every other name lands here, so "topaz signature pad" in small letters opens the IntegriSign
    // dialog with that text as its title.
    return showIntegriSignDialog(deviceName, path, owner);
}

} // namespace modDialogs
