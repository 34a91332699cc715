/*
 * Edits the watch list's records in a record editor that works on a private copy of the company's
 * database session. Opening the dialog and changing the settings from it both go through
 * openTable, which makes the copy, gets the table and hands it to the editor with the user's
 * rights. The role is asked when the table opens and again by the host at an action, and a pending
 * edit is settled before the table is replaced or the window closes.
 */
#include "desk/frmManageWatchList.h"

#include "data/session/clsZDOSession.h"
#include "dialogs/launcher/modDialogs.h"
#include "desk/modDeskTexts.h"
#include "records/clsRecordsWindow.h"
#include "records/editor/infRecordEditorHost.h"
#include "records/editor/jDBEditor.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "visitor/company/clsWatchListSettings.h"
#include "visitor/company/modFileCompany.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Looks the role up at each call and keeps no result, so a change of rights counts from the next
// action on.
bool mayManage() { return modAdminAccRoles::isAllowed(Role::ManageWatchList); }

// Watch-list entries are not cardholders: nothing is logged or printed
// for them, and nothing else belongs to them.
class WatchListHost : public infRecordEditorHost {
public:
    // Printing is refused first and without a message, whatever the role. Any other action without
    // the role is refused with a notice.
    bool requestActionPermission(int32_t actionType) override
    {
        if (actionType == ActionPrint)
            return false;
        if (mayManage())
            return true;
        modDeskTexts::showNotPermitted();
        return false;
    }
    void actionCompleted(int32_t, const QList<QVariant>&) override {}
    void logRecords(int32_t, const QList<QVariant>&) override {}
    bool removeRecordDependants(const QList<QVariant>&) override { return true; }
    bool printRecords(const QList<QVariant>&) override { return false; }
};

} // namespace

frmManageWatchList::frmManageWatchList(QWidget* parent)
    : QDialog(parent)
    , m_session(std::make_unique<clsZDOSession>())
    , m_host(std::make_unique<WatchListHost>())
{
    setObjectName(QStringLiteral("frmManageWatchList"));
    auto* layout = new QVBoxLayout(this);
    jDBEditor1 = new jDBEditor(this);
    jDBEditor1->setObjectName(QStringLiteral("jDBEditor1"));
    layout->addWidget(jDBEditor1, 1);
    auto* buttons = new QHBoxLayout;
    cmdWatchListSettings = new QPushButton(QStringLiteral("&Watch List Settings..."), this);
    cmdWatchListSettings->setObjectName(QStringLiteral("cmdWatchListSettings"));
    buttons->addWidget(cmdWatchListSettings);
    buttons->addStretch(1);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    // Connected to the override below, which Escape and the title bar's close button also reach,
    // so every way out settles a pending edit first.
    connect(cmdClose, &QPushButton::clicked, this, &frmManageWatchList::reject);
    connect(cmdWatchListSettings, &QPushButton::clicked, this, &frmManageWatchList::cmdWatchListSettings_Click);
    resize(720, 480);
    modL10::localizeForm(this);
    setWindowTitle(modCaptionsCommon::getCaptionWatchList());
}

// Defined here because the header only declares clsZDOSession and infRecordEditorHost, and
// unique_ptr needs the complete types to delete them.
frmManageWatchList::~frmManageWatchList() = default;

bool frmManageWatchList::initializeDialog(bool showSettingsButton)
{
    cmdWatchListSettings->setVisible(showSettingsButton);
    return openTable();
}

bool frmManageWatchList::openTable()
{
    const auto settings = modManageWatchList::companyWatchList();
    const clsZDOSession* stored = settings ? settings->getZDOSession() : nullptr;
    // A copy of the company's session: editing never changes the settings.
    m_session = std::make_unique<clsZDOSession>();
    // The copy is made by writing the stored session out and reading it back. With no company or
    // no command stored, the new session stays empty, and the test below turns that into the error
    // message.
    if (stored && stored->getCommand())
        m_session->readObject(stored->writeObject());
    const auto table = m_session->getCommand() ? clsRecordsWindow::sessionTable(m_session.get()) : nullptr;
    if (!table) {
        modCaptionsCommon::showDataErrorText(modL10::getLocalizedString(
            QStringLiteral("The watch list database cannot be opened. Choose it in Company Setup.")));
        return false;
    }
    jDBEditor::Rights rights;
    // One role gives all three rights; without it the records can be looked at but not changed.
    // The host is passed along to be asked again later.
    rights.allowAdd = rights.allowModify = rights.allowDelete = mayManage();
    return jDBEditor1->initializeDBEditor(table, rights, m_host.get());
}

void frmManageWatchList::cmdWatchListSettings_Click()
{
    // The pending edit goes first, because reopening the table replaces the session. If it cannot
    // be settled, the settings are not opened.
    if (!jDBEditor1->executePendingAction() || !mayManage())
        return;
    // The table is read again only when the settings were accepted; after Cancel the editor keeps
    // the one it has.
    if (modDialogs::showWatchListSettingsDialog(this))
        openTable();
}

void frmManageWatchList::reject()
{
    if (!jDBEditor1->executePendingAction())
        return;
    QDialog::reject();
}

namespace modManageWatchList {

std::shared_ptr<clsWatchListSettings> companyWatchList()
{
    // Both casts give nullptr for a missing or different object, so callers have one test for all
    // these cases.
    const auto global = std::dynamic_pointer_cast<clsAdminPrdGlobal>(modApp::getPrdGlobal());
    return global ? std::dynamic_pointer_cast<clsWatchListSettings>(global->getMember(clsAdminPrdGlobal::WatchListSettings))
                  : nullptr;
}

void showManageWatchListDialog(QWidget* parent, bool showSettingsButton)
{
    // Without a company it returns silently; without the role the user is told.
    if (!modFileCompany::isCompanyLoaded())
        return;
    if (!mayManage()) {
        modDeskTexts::showNotPermitted();
        return;
    }
    modDialogs::showManageWatchListDialog(showSettingsButton, parent);
}

} // namespace modManageWatchList
