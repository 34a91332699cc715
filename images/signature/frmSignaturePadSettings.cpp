/*
 * Edits the workstation's signature pad options in a modal form. showSignaturePadSettingsDialog
 * sets the device name first, because initializeUI uses it to decide which rows show before it
 * fills the controls from the stored options; Ok writes the controls back. A list's position is
 * itself the stored number, so the order of the items is part of what is stored.
 */
#include "images/signature/frmSignaturePadSettings.h"

#include "images/acquire/modCaptureImage.h"
#include "shell/help/modHelp.h"
#include "shell/launch/modLaunch.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsOptionsSignaturePad.h"
#include "shell/startup/modApp.h"
#include "texts/modL10.h"
#include "widgets/controls/jColorLabel.h"
#include "widgets/controls/jHyperLabel.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modWindowKit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Fetched afresh by each caller and not kept in the form, since Reset may put other options in
// place. Null when there are no local settings, and the callers then return without doing
// anything.
std::shared_ptr<clsOptionsSignaturePad> padOptions()
{
    const auto local = modApp::getPrdLocal();
    return local ? local->getOptionsSignaturePad() : nullptr;
}

} // namespace

frmSignaturePadSettings::frmSignaturePadSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSignaturePadSettings"));
    setWindowTitle(QStringLiteral("Signature Pad Settings"));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Settings"), this);
    auto* rows = new QFormLayout(frame);
    const auto list = [&](const char* name, QStringList items) {
        auto* box = new QComboBox(frame);
        box->setObjectName(QString::fromLatin1(name));
        box->addItems(items);
        return box;
    };
    // The positions feed frmSignatureCapture: Low, Medium and High become quality 10, 50 and 100,
    // and Small, Medium and Large become 213 x 83, 425 x 165 and 850 x 330. Reordering the items
    // would change the meaning of choices already stored.
    cboImageQuality = list("cboImageQuality", {QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High")});
    cboImageSize = list("cboImageSize", {QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")});
    cboButtonStyle = list("cboButtonStyle", {QStringLiteral("Ok"), QStringLiteral("Ok + Clear"), QStringLiteral("Ok + Cancel"),
                                             QStringLiteral("Ok + Clear + Cancel ")});
    // The text is one more than the stored position: choosing "3" stores 2, and the capture dialog
    // adds the 1 back before it sets the pad.
    cboLineThickness = list("cboLineThickness", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                 QStringLiteral("4"), QStringLiteral("5")});
    modL10::setDoNotTranslate(cboLineThickness);
    const auto label = [&](const char* text, QWidget* buddy) {
        return modWindowKit::buddyLabel(frame, nullptr, QString::fromLatin1(text), buddy);
    };
    rows->addRow(label("Image &Quality:", cboImageQuality), cboImageQuality);
    rows->addRow(label("Image &Size:", cboImageSize), cboImageSize);
    // The label is kept as a member because initializeUI hides it together with its list; hiding
    // the list alone would leave the caption behind.
    lblButtonStyle = label("&Button Style:", cboButtonStyle);
    lblButtonStyle->setObjectName(QStringLiteral("lblButtonStyle"));
    rows->addRow(lblButtonStyle, cboButtonStyle);
    rows->addRow(label("Line &Thickness:", cboLineThickness), cboLineThickness);
    auto* colours = new QHBoxLayout;
    jForeColor = new jColorLabel(frame);
    jForeColor->setObjectName(QStringLiteral("jForeColor"));
    jBackColor = new jColorLabel(frame);
    jBackColor->setObjectName(QStringLiteral("jBackColor"));
    colours->addWidget(jForeColor);
    colours->addWidget(jBackColor);
    colours->addStretch(1);
    rows->addRow(label("Co&lor:", jForeColor), colours);
    jHyperLabel_Reset = new jHyperLabel(frame);
    jHyperLabel_Reset->setObjectName(QStringLiteral("jHyperLabel_Reset"));
    jHyperLabel_Reset->setKvqText(QStringLiteral("&Reset"));
    rows->addRow(QString(), jHyperLabel_Reset);
    layout->addWidget(frame);
    QHBoxLayout* buttons =
        clsDialogButtons(this).windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmSignaturePadSettings::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(jHyperLabel_Reset, &jHyperLabel::labelClicked, this, &frmSignaturePadSettings::jHyperLabel_Reset_Click);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(property(modL10::kHelpContextProperty).toInt()); });
    // Comes last, so that the captions set above are all in place when the form is localized.
    modL10::localizeForm(this);
}

// With three items a stored 1 selects the second, while a stored 7 or -1 selects nothing (index
// -1).
void frmSignaturePadSettings::selectPosition(QComboBox* box, int32_t position)
{
    box->setCurrentIndex(position >= 0 && position < box->count() ? position : -1);
}

// A list without a choice has index -1 and gives the stored number back, so Ok on a stored 7 that
// was not touched writes 7 again.
int32_t frmSignaturePadSettings::chosenPosition(const QComboBox* box, int32_t stored)
{
    return box->currentIndex() >= 0 ? box->currentIndex() : stored;
}

void frmSignaturePadSettings::initializeUI()
{
    const auto o = padOptions();
    if (!o)
        return;
    const bool integriSign = modCaptureImage::isIntegriSignDevice(m_device);
    const bool topaz = modCaptureImage::isTopazDevice(m_device);
    // A jColorLabel carries its colour as its own background, so even the pen colour goes through
    // setBackColor, as the raw stored number.
    jForeColor->setBackColor(o->getForeColor());
    // An IntegriSign pad is always drawn on white by the capture dialog, so a background choice
    // would have no effect there.
    jBackColor->setVisible(!integriSign);
    if (!integriSign)
        jBackColor->setBackColor(o->getBackColor());
    lblButtonStyle->setVisible(!topaz);
    cboButtonStyle->setVisible(!topaz);
    if (!topaz)
        selectPosition(cboButtonStyle, o->getButtonOption());
    selectPosition(cboImageQuality, o->getImageQuality());
    selectPosition(cboImageSize, o->getImageSize());
    selectPosition(cboLineThickness, o->getLineThickness());
}

void frmSignaturePadSettings::cmdOK_Click()
{
    const auto o = padOptions();
    if (!o)
        return;
    o->setForeColor(jForeColor->getBackColor());
    // The background is written for a Topaz pad and the button style for an IntegriSign pad, so Ok
    // for one kind leaves the other kind's value alone.
    if (modCaptureImage::isTopazDevice(m_device))
        o->setBackColor(jBackColor->getBackColor());
    if (modCaptureImage::isIntegriSignDevice(m_device))
        o->setButtonOption(chosenPosition(cboButtonStyle, o->getButtonOption()));
    o->setImageQuality(chosenPosition(cboImageQuality, o->getImageQuality()));
    o->setImageSize(chosenPosition(cboImageSize, o->getImageSize()));
    o->setLineThickness(chosenPosition(cboLineThickness, o->getLineThickness()));
    m_exitStatus = true;
    accept();
}

void frmSignaturePadSettings::jHyperLabel_Reset_Click()
{
    const auto local = modApp::getPrdLocal();
    if (!local)
        return;
    // The defaults are stored right here, without waiting for Ok, and initializeUI then reads them
    // back into the controls. Cancel afterwards only closes the form.
    const clsOptionsSignaturePad defaults;
    local->setOptionsSignaturePad(&defaults);
    initializeUI();
}

namespace modDialogs {

bool showSignaturePadSettingsDialog(const QString& deviceName, QWidget* owner)
{
    // No error path of its own: a step that fails is passed over, and the
    // answer is false unless the exit status could be read.
    return quietly(false, [&] {
        frmSignaturePadSettings dialog(owner);
        dialog.setDeviceName(deviceName);
        dialog.initializeUI();
        showModal(dialog);
        return dialog.getExitStatus();
    });
}

} // namespace modDialogs
