/*
 * Shows an update check as a dialog that is in one of four states. The constructors build the
 * widgets, enter the searching state and start a clsUpdateCheck, which does the network work
 * without blocking. Its finished signal leads to showOutcome, which picks the state, the status
 * text and whether the link or Retry is visible, then emits checkFinished. Retry returns to the
 * searching state and starts the same check object again. That object is a child of the dialog, so
 * destroying the dialog during a search also drops the request.
 */
#include "shell/update/frmSoftwareUpdate.h"

#include "shell/help/modHelp.h"
#include "shell/help/modWebLink.h"
#include "shell/update/modProductUpdate.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString messageNoUpdateServer()
{
    return modL10::getLocalizedString(QStringLiteral("No update server is configured."));
}

} // namespace

// build() has to come first, since it creates m_check and the labels that the other two calls use.
frmSoftwareUpdate::frmSoftwareUpdate(QWidget* parent) : QDialog(parent)
{
    build();
    enterSearching();
    m_check->start();
}

frmSoftwareUpdate::frmSoftwareUpdate(const QString& versionFileAddress, const QString& ownVersion, int timeoutMs,
                                     QWidget* parent)
    : QDialog(parent)
{
    build();
    // Set before start(), which reads them. An empty address or version, or a time-out of 0, falls
    // back to the program's own value.
    m_check->setAddress(versionFileAddress);
    m_check->setOwnVersion(ownVersion);
    m_check->setTimeoutMs(timeoutMs);
    enterSearching();
    m_check->start();
}

void frmSoftwareUpdate::build()
{
    setObjectName(QStringLiteral("frmSoftwareUpdate"));
    setWindowTitle(QStringLiteral("Software Update"));

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    lblStatus->setMinimumWidth(320);
    lblLinkLabel = new QLabel(QStringLiteral("Click below for more information."), this);
    lblLinkLabel->setObjectName(QStringLiteral("lblLinkLabel"));
    jHyperLabelUpdates = new QLabel(this);
    jHyperLabelUpdates->setObjectName(QStringLiteral("jHyperLabelUpdates"));
    jHyperLabelUpdates->setTextFormat(Qt::PlainText);
    // Tab reaches the link and Enter or Space opens it, as a click does.
    modWebLink::makeLink(jHyperLabelUpdates, [this] { jHyperLabelUpdates_Click(); });

    cmdRetry = new QPushButton(QStringLiteral("&Retry"), this);
    cmdRetry->setObjectName(QStringLiteral("cmdRetry"));
    cmdRetry->setAutoDefault(false);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Enter presses Close. Retry and Help turn autoDefault off, because otherwise the one with the
    // focus would take over that role.
    cmdClose->setDefault(true);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdRetry);
    buttons->addWidget(cmdClose);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblStatus);
    layout->addWidget(lblLinkLabel);
    layout->addWidget(jHyperLabelUpdates);
    layout->addStretch();
    layout->addLayout(buttons);

    lblLinkLabel->hide();
    jHyperLabelUpdates->hide();
    cmdRetry->hide();

    m_check = new clsUpdateCheck(this);
    connect(m_check, &clsUpdateCheck::finished, this, &frmSoftwareUpdate::showOutcome);
    connect(cmdRetry, &QPushButton::clicked, this, &frmSoftwareUpdate::cmdRetry_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmSoftwareUpdate::cmdClose_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmSoftwareUpdate::cmdHelp_Click);
    // The status is looked up as it changes; the link is an address.
    modL10::setDoNotTranslate(lblStatus);
    modL10::setDoNotTranslate(jHyperLabelUpdates);
    modL10::localizeForm(this);
}

void frmSoftwareUpdate::enterSearching()
{
    m_state = State::Searching;
    jHyperLabelUpdates->hide();
    lblLinkLabel->hide();
    cmdRetry->hide();
    lblStatus->setText(modCaptionsCommon::getCaptionSearchingForUpdates());
    // Hiding the link and Retry changes the layout as well as the text, so the height is worked
    // out after both.
    growToText();
}

void frmSoftwareUpdate::growToText()
{
    // The status wraps: a longer text, or a longer language, needs more
    // lines than the window had room for when it opened.
    layout()->activate();
    // Measured at the present width, so the window only gets taller, and a size the user has
    // enlarged is kept.
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

void frmSoftwareUpdate::showOutcome(int32_t errorCode, bool newerVersion, const QString& publishedVersion)
{
    // Tested before the general failure branch, which would also match this code and offer Retry.
    if (errorCode == modProductUpdate::errNoServer) {
        // Asking again cannot help until a server is set up.
        m_state = State::Failed;
        lblStatus->setText(messageNoUpdateServer());
        cmdRetry->hide();
    } else if (errorCode != modProductUpdate::errNone) {
        m_state = State::Failed;
        lblStatus->setText(modCaptionsCommon::getMessageUnableToConnectToServer());
        cmdRetry->show();
    } else if (newerVersion) {
        m_state = State::UpdateFound;
        lblStatus->setText(modCaptionsCommon::getMessageUpdateFound() + publishedVersion);
        // The label's text is also where the click handler reads the address from, so it must stay
        // a plain address.
        jHyperLabelUpdates->setText(modProductUpdate::getUpdatesPageAddress());
        jHyperLabelUpdates->show();
        lblLinkLabel->show();
        cmdRetry->hide();
    } else {
        m_state = State::UpToDate;
        lblStatus->setText(modCaptionsCommon::getMessageNoNewUpdates());
        cmdRetry->hide();
    }
    growToText();
    // Emitted last, so a listener already finds the final state, texts and visible widgets.
    emit checkFinished();
}

void frmSoftwareUpdate::cmdRetry_Click()
{
    // The searching state comes first so that the old outcome is gone while the new request runs;
    // the address and version set earlier are used again.
    enterSearching();
    m_check->start();
}

void frmSoftwareUpdate::cmdClose_Click()
{
    accept();
}

void frmSoftwareUpdate::cmdHelp_Click()
{
    modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this));
}

void frmSoftwareUpdate::jHyperLabelUpdates_Click()
{
    modWebLink::openAddress(this, jHyperLabelUpdates->text().trimmed());
}
