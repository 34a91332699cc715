/*
 * Builds the welcome dialog that greets the user once a company is loaded, and decides whether it
 * appears. showIfWanted checks the company and the stored option, creates the dialog, has
 * initializeDialog fill it, and opens it without blocking. The constructor lays out the fixed
 * parts, with task() making one framed link and note per task, while refreshUI hides the tasks the
 * current user may not use. Three of the links open windows through the company form pointer kept
 * by initializeDialog, then pull the focus back; the fourth opens a help topic. Continue stores
 * the check box and closes.
 */
#include "windows/desk/frmHalvernWizard.h"

#include "windows/desk/modDeskOptions.h"

#include "shell/help/modHelp.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsOptionsDialogs.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductLabelCommon.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "visitor/company/modCompanyForm.h"
#include "visitor/company/modCompanyQueries.h"
#include "visitor/company/modCompanyRights.h"
#include "visitor/company/modFileCompany.h"
#include "widgets/controls/jHyperLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int32_t kGettingStartedGuide = 3;

} // namespace

// Creates everything that does not depend on the user or the company. The two title labels stay
// empty here, so initializeDialog has to run before the dialog is shown.
frmHalvernWizard::frmHalvernWizard(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHalvernWizard"));
    setWindowTitle(QStringLiteral("Welcome"));
    auto* outer = new QVBoxLayout(this);
    // The title block and the four tasks; the check box and Continue below.
    auto* fraOptions = new QWidget(this);
    fraOptions->setObjectName(QStringLiteral("fraOptions"));
    auto* layout = new QVBoxLayout(fraOptions);
    layout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(fraOptions, 1);
    // Holds the two title labels. They start as children of the dialog and move under this widget
    // when titleBlock takes them in.
    auto* fraUnused = new QWidget(fraOptions);
    fraUnused->setObjectName(QStringLiteral("fraUnused"));
    auto* titleBlock = new QVBoxLayout(fraUnused);
    titleBlock->setContentsMargins(0, 0, 0, 0);
    lblWelcomeTitle = new QLabel(this);
    lblWelcomeTitle->setObjectName(QStringLiteral("lblWelcomeTitle"));
    QFont title = lblWelcomeTitle->font();
    // The title scales with the inherited font instead of having a fixed size: a 10 point font
    // gives a 16 point title.
    title.setPointSizeF(title.pointSizeF() * 1.6);
    title.setBold(true);
    lblWelcomeTitle->setFont(title);
    // This label gets text that is already localized, so it is kept out of the localizeForm pass.
    // The same goes for the note below it and the labels made in task().
    modL10::setDoNotTranslate(lblWelcomeTitle);
    lblWelcomeNote = new QLabel(this);
    lblWelcomeNote->setObjectName(QStringLiteral("lblWelcomeNote"));
    modL10::setDoNotTranslate(lblWelcomeNote);
    titleBlock->addWidget(lblWelcomeTitle);
    titleBlock->addWidget(lblWelcomeNote);
    layout->addWidget(fraUnused);
    layout->addSpacing(12);
    fraSetup = task(QStringLiteral("fraSetup"), jhlCompanySetup, QStringLiteral("Setup Company"),
                    QStringLiteral("Define cardholder groups, locations, access rules and various other company "
                                   "related settings."));
    fraLocal = task(QStringLiteral("fraLocal"), jhlLocalSettings, QStringLiteral("Configure Local Settings"),
                    QStringLiteral("Configure preferences for this location such as the scan screen layout, the way "
                                   "cardholders check in and out and more."));
    fraAccounts = task(QStringLiteral("fraAccounts"), jhlAccountSetup, QStringLiteral("Manage User Accounts"),
                       QStringLiteral("Create and manage user and group accounts."));
    fraGettingStartedGuide =
        task(QStringLiteral("fraGettingStartedGuide"), jhlGettingStartedGuide, QStringLiteral("Getting Started Guide"),
             QStringLiteral("Read the Getting Started Guide for step-by-step instructions on how to setup a new "
                            "company file."));
    // The order of this list is the order on screen. Adding a frame to the layout also moves it
    // from the dialog to fraOptions.
    for (QFrame* f : {fraSetup, fraLocal, fraAccounts, fraGettingStartedGuide})
        layout->addWidget(f);
    // Takes up spare height, so the tasks stay together at the top when some are hidden or the
    // dialog grows.
    layout->addStretch(1);
    auto* bottom = new QHBoxLayout;
    chkShowAtStartup = new QCheckBox(QStringLiteral("&Show this dialog at startup"), this);
    chkShowAtStartup->setObjectName(QStringLiteral("chkShowAtStartup"));
    cmdContinue = new QPushButton(QStringLiteral("Continue..."), this);
    cmdContinue->setObjectName(QStringLiteral("cmdContinue"));
    cmdContinue->setDefault(true);
    // The program's small picture left of the check box.
    auto* picLogo = new QLabel(this);
    picLogo->setObjectName(QStringLiteral("picLogo"));
    picLogo->setPixmap(QApplication::windowIcon().pixmap(QSize(16, 25)));
    bottom->addWidget(picLogo);
    bottom->addWidget(chkShowAtStartup);
    bottom->addStretch(1);
    bottom->addWidget(cmdContinue);
    outer->addLayout(bottom);

    // The link pointers are set by the task() calls above, so the connections can only be made
    // after them.
    connect(jhlCompanySetup, &jHyperLabel::labelClicked, this, &frmHalvernWizard::jhlCompanySetup_Click);
    connect(jhlLocalSettings, &jHyperLabel::labelClicked, this, &frmHalvernWizard::jhlLocalSettings_Click);
    connect(jhlAccountSetup, &jHyperLabel::labelClicked, this, &frmHalvernWizard::jhlAccountSetup_Click);
    connect(jhlGettingStartedGuide, &jHyperLabel::labelClicked, this, &frmHalvernWizard::jhlGettingStartedGuide_Click);
    connect(cmdContinue, &QPushButton::clicked, this, &frmHalvernWizard::cmdContinue_Click);
    // Comes last so that the check box, the button and the window title already have their English
    // texts to be translated.
    modL10::localizeForm(this);
}

// Returns the frame and hands the new link back through the reference, so the caller's member is
// set by the call. The name must start with a three-letter prefix, which is cut off to form the
// child names: fraLocal gives jhlLocal for the link.
QFrame* frmHalvernWizard::task(const QString& name, jHyperLabel*& link, const QString& linkText, const QString& note)
{
    auto* frame = new QFrame(this);
    frame->setObjectName(name);
    auto* layout = new QVBoxLayout(frame);
    link = new jHyperLabel(frame);
    link->setObjectName(QStringLiteral("jhl") + name.mid(3));
    link->setKvqText(modL10::getLocalizedString(linkText));
    modL10::setDoNotTranslate(link);
    auto* label = new QLabel(modL10::getLocalizedString(note), frame);
    // lblSetupNote, lblLocalSettingsNote, lblAccountSetupNote, lblGettingStartedGuideNote
    const QString task = name.mid(3);
    // The note's name does not always follow the frame's: fraAccounts becomes lblAccountSetupNote,
    // while fraGettingStartedGuide falls through to the last case and keeps its own stem.
    label->setObjectName(QStringLiteral("lbl")
                         + (task == QLatin1String("Setup")   ? QStringLiteral("Setup")
                            : task == QLatin1String("Local") ? QStringLiteral("LocalSettings")
                            : task == QLatin1String("Accounts") ? QStringLiteral("AccountSetup")
                                                                : task)
                         + QStringLiteral("Note"));
    label->setWordWrap(true);
    modL10::setDoNotTranslate(label);
    layout->addWidget(link);
    layout->addWidget(label);
    return frame;
}

// Keeps the pointer without owning it; the form has to outlive the dialog, because the link
// handlers use it later.
void frmHalvernWizard::initializeDialog(infCompanyForm* companyForm)
{
    m_companyForm = companyForm;
    lblWelcomeTitle->setText(
        modL10::getLocalizedString(QStringLiteral("Welcome to {%s}"), {modProductLabelCommon::getProgramName()}));
    lblWelcomeNote->setText(modL10::getLocalizedString(QStringLiteral("Click Continue or select a common task below.")));
    refreshUI();
}

// Leaves fraGettingStartedGuide alone, so the guide is offered whatever the user's rights. Calling
// this again resets the check box to the stored option and drops a change not yet confirmed with
// Continue.
void frmHalvernWizard::refreshUI()
{
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    fraSetup->setVisible(modCompanyRights::isAllowed(modCompanyRights::Right::CompanySetup));
    fraLocal->setVisible(modCompanyRights::isAllowed(modCompanyRights::Right::LocalSettings));
    // The login test must stay first: the user is only dereferenced when it succeeds.
    fraAccounts->setVisible(modCompanyRights::isUserLoggedIn() && modCompanyQueries::isAdministrator(user->getUserID()));
    const auto options = modDeskOptions::dialogs();
    // Without an options object the box is ticked.
    chkShowAtStartup->setChecked(!options || options->getShowWelcomeDialog());
}

void frmHalvernWizard::jhlCompanySetup_Click()
{
    // Without a company form the click opens nothing, and only the focus moves to Continue.
    if (m_companyForm)
        modCompanyForm::showCompanySetup(*m_companyForm);
    takeBackTheKeys();
}

void frmHalvernWizard::jhlLocalSettings_Click()
{
    if (m_companyForm)
        modCompanyForm::showLocalSettings(*m_companyForm);
    takeBackTheKeys();
}

void frmHalvernWizard::jhlAccountSetup_Click()
{
    if (m_companyForm)
        modCompanyForm::showUserAccounts(*m_companyForm);
    takeBackTheKeys();
}

// A task's window belongs to the main window: when it closes, the main
// window is made active, though this dialog blocks it, and the keys went
// nowhere. The dialog takes them back, on Continue: the link keeping the
// focus would reopen its window at the next Enter.
void frmHalvernWizard::takeBackTheKeys()
{
    // The dialog may have been hidden by the time the task call returns; it must not then be
    // raised or activated.
    if (!isVisible())
        return;
    cmdContinue->setFocus(Qt::OtherFocusReason);
    raise();
    activateWindow();
}

void frmHalvernWizard::jhlGettingStartedGuide_Click() { modHelp::showHelpTopic(kGettingStartedGuide); }

// The only place where the check box is saved. Closing the dialog another way, such as with
// Escape, leaves the stored option as it was.
void frmHalvernWizard::cmdContinue_Click()
{
    if (const auto options = modDeskOptions::dialogs())
        options->setShowWelcomeDialog(chkShowAtStartup->isChecked());
    accept();
}

namespace modHalvernWizard {

// Returns null when nothing is shown. Otherwise the pointer is good only until the dialog closes,
// since it then deletes itself; the caller must not delete or keep it beyond that.
frmHalvernWizard* showIfWanted(QWidget* mainWindow, infCompanyForm* companyForm)
{
    if (!companyForm || !modFileCompany::isCompanyLoaded())
        return nullptr;
    const auto options = modDeskOptions::dialogs();
    if (!options || !options->getShowWelcomeDialog())
        return nullptr;
    // Modal over the main window, without a nested event loop: the main
    // window's first showing goes on (the account setup invitation follows
    // when the wizard finishes). It is unloaded when it closes; a failure
    // while it loads is reported and shows nothing.
    auto* wizard = new frmHalvernWizard(mainWindow);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    try {
        wizard->initializeDialog(companyForm);
    } catch (const std::exception& e) {
        // The dialog was never opened, so no close will trigger its own deletion, and it would
        // otherwise live on as a child of the main window.
        delete wizard;
        modCLShare::reportCaught(QStringLiteral("modDialogs.showHalvernWizard"), &e);
        return nullptr;
    }
    wizard->open();
    return wizard;
}

} // namespace modHalvernWizard
