/*
 * Edits one account in a dialog, for adding as well as changing. initializeUI must run first: it
 * loads the account into m_user, or resets it for a new one, and fills the boxes and the group
 * list from it. OK checks the entries, builds a separate record from m_user and the boxes, and
 * gives it to the store with the checked groups. m_user takes over the record once the store has
 * accepted it, so after a refusal the dialog still compares with the account as it was loaded.
 */
#include "windows/accounts/frmAdminAccUserSetup.h"

#include "shell/help/modHelp.h"
#include "shell/startup/modEntryBoxes.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "widgets/kit/clsDialogButtons.h"
#include "windows/accounts/modVisitorWindows.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmAdminAccUserSetup::frmAdminAccUserSetup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminAccUser"));
    setWindowTitle(QStringLiteral("User Setup"));
    auto* form = new QFormLayout;
    // Takes the member pointer by reference, so the new box is stored in the member itself. Tab
    // order follows the order of these calls, as the boxes are created one after the other.
    auto addLine = [this, form](QLineEdit*& edit, const char* name, const char* labelName, const char* label) {
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        auto* caption = new QLabel(QString::fromUtf8(label), this);
        caption->setObjectName(QString::fromLatin1(labelName));
        // The buddy lets the caption's marked letter focus the box: with "Pass&word", Alt+W goes
        // to txtPassword.
        caption->setBuddy(edit);
        form->addRow(caption, edit);
    };
    addLine(txtFullname, "txtFullname", "lblFullname", "&Full name");
    addLine(txtUsername, "txtUsername", "lblUsername", "&User name");
    addLine(txtPassword, "txtPassword", "lblPassword", "Pass&word");
    addLine(txtConfirmPassword, "txtConfirmPassword", "lblConfirmPassword", "Re-&type Password");
    txtPassword->setEchoMode(QLineEdit::Password);
    txtConfirmPassword->setEchoMode(QLineEdit::Password);
    for (QLineEdit* box : {txtUsername, txtPassword, txtConfirmPassword})
        modEntryBoxes::selectTextOnFocus(box);
    // textEdited comes from the user's typing and not from text set by code, so filling or
    // clearing the boxes does not count as a new password. One flag serves both boxes.
    for (QLineEdit* box : {txtPassword, txtConfirmPassword})
        connect(box, &QLineEdit::textEdited, this, [this] { m_passwordEdited = true; });

    fraUserFunctionalGroups = new QFrame(this);
    fraUserFunctionalGroups->setObjectName(QStringLiteral("fraUserFunctionalGroups"));
    lstFunctionalGroups = new QListWidget(fraUserFunctionalGroups);
    lstFunctionalGroups->setObjectName(QStringLiteral("lstFunctionalGroups"));
    lstFunctionalGroups->setMinimumHeight(120);
    // G is free beside the name and password boxes in every language but
    // Dutch, whose user name box takes it: there the key is F.
    lblUserFunctionalGroupsCaption =
        new QLabel(QStringLiteral("Select the functional &groups from below list to which the user belongs"),
                   fraUserFunctionalGroups);
    lblUserFunctionalGroupsCaption->setObjectName(QStringLiteral("lblUserFunctionalGroupsCaption"));
    lblUserFunctionalGroupsCaption->setBuddy(lstFunctionalGroups);
    lblUserFunctionalGroupsCaption->setWordWrap(true);
    auto* groupsLayout = new QVBoxLayout(fraUserFunctionalGroups);
    groupsLayout->setContentsMargins(0, 0, 0, 0);
    groupsLayout->addWidget(lblUserFunctionalGroupsCaption);
    groupsLayout->addWidget(lstFunctionalGroups);

    chkIsBuiltIn = new QCheckBox(QStringLiteral("Built-In"), this);
    chkIsBuiltIn->setObjectName(QStringLiteral("chkIsBuiltIn"));
    // Hidden but still used: initializeUI sets the mark here and cmdOK_Click reads it back.
    chkIsBuiltIn->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(fraUserFunctionalGroups, 1);
    layout->addWidget(chkIsBuiltIn);
    clsDialogButtons buttons(this, clsDialogButtons::Arrangement::Box);
    cmdOK = buttons.ok();
    cmdCancel = buttons.cancel();
    cmdHelp = buttons.plainButtons().windowHandlesButtons().help();
    buttons.addTo(layout);
    connect(cmdOK, &QPushButton::clicked, this, &frmAdminAccUserSetup::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmAdminAccUserSetup::cmdHelp_Click);
    setMinimumWidth(380);
    // Runs last, when every caption to be translated exists.
    modL10::localizeForm(this);
}

// Reads everything it needs before it touches a control, so a false return leaves the boxes as
// they were. m_user may already have been replaced by then.
bool frmAdminAccUserSetup::initializeUI(int32_t userID)
{
    const auto acc = modVisitorWindows::accountStore();
    const auto groups = acc ? acc->getAllFunctionalGroups(false) : std::nullopt;
    // IDs of the groups the account is in now; it stays empty for a new account, whose list
    // therefore opens with nothing checked.
    QList<int32_t> memberOf;
    if (acc && userID > 0) {
        const AdminAccAccountPtr user = acc->getUserFromID(userID, true);
        if (!user) {
            modVisitorWindows::showStoreError(acc.get(),
                                              modL10::getLocalizedString(QStringLiteral("The user no longer exists.")));
            return false;
        }
        // The whole account is kept, not just what the boxes show, because cmdOK_Click starts its
        // record from m_user.
        m_user.assignObject(user.get());
        for (const auto& g : user->getFunctionalGroupList())
            memberOf.append(g->getID());
    } else {
        // The cast gives the null pointer a type and so picks the overload. This branch is also
        // taken for an existing ID when there is no store; the test of groups below then returns
        // false.
        m_user.assignObject(static_cast<const clsAdminAccUser*>(nullptr));
    }
    // Empty both when no store is there and when the store could not read the groups. An empty
    // list of groups is not a failure and passes.
    if (!groups) {
        modVisitorWindows::showStoreError(acc.get(), modL10::getLocalizedString(QStringLiteral("No company file is open.")));
        return false;
    }
    setWindowTitle(userID > 0 ? modCaptionsCommon::getCaptionEditUserAccount()
                              : modCaptionsCommon::getCaptionAddUserAccount());
    // Of the built-in account only the password may change: its name and
    // groups are what the program falls back on.
    const bool builtIn = userID > 0 && m_user.getIsBuiltIn();
    // Set on each call, so a mark left by an account shown earlier does not carry over.
    chkIsBuiltIn->setChecked(builtIn);
    // Disabling the frame disables the group list inside it too. The password boxes are not in
    // this list and stay open for the built-in account.
    for (QWidget* w : std::initializer_list<QWidget*>{txtFullname, txtUsername, fraUserFunctionalGroups})
        w->setEnabled(!builtIn);
    txtFullname->setText(m_user.getFullName());
    txtUsername->setText(m_user.getUserName());
    // The stored password is not shown. Empty boxes with m_passwordEdited false mean "unchanged",
    // which is why the flag is reset along with them.
    txtPassword->clear();
    txtConfirmPassword->clear();
    m_passwordEdited = false;
    lstFunctionalGroups->clear();
    for (const auto& group : *groups)
        modVisitorWindows::addCheckItem(lstFunctionalGroups, group->getName(), group->getID(), memberOf.contains(group->getID()));
    (builtIn ? txtPassword : txtFullname)->setFocus();
    return true;
}

// Checks run from the name to the password, and the first that fails puts the focus on its box and
// returns with the dialog open. Nothing is stored until all have passed.
void frmAdminAccUserSetup::cmdOK_Click()
{
    const auto acc = modVisitorWindows::accountStore();
    if (!acc || !modVisitorWindows::mayManageAccounts())
        return;
    // The name as typed: a trailing blank makes another name. A name of
    // blanks alone names nobody.
    const QString name = txtUsername->text();
    if (name.trimmed().isEmpty()) {
        modCaptionsCommon::showEnterUserNameMessage();
        txtUsername->setFocus();
        return;
    }
    // A name another account holds, in any letter case; an account may
    // change the letter case of its own name.
    if (name.compare(m_user.getUserName(), Qt::CaseInsensitive) != 0 && acc->isUsernamePresent(name)) {
        // Changing "anna" to "Anna" does not get here: the comparison with the account's own name
        // finds them equal, and the store is not asked.
        modCaptionsCommon::showUserExistsMessage(name);
        txtUsername->setFocus();
        txtUsername->selectAll();
        return;
    }
    // Compared exactly, letter case and blanks included. Two empty boxes match, so an untouched
    // password passes, and so does a new account without one.
    if (txtPassword->text() != txtConfirmPassword->text()) {
        modCaptionsCommon::showPasswordMismatchMessage();
        txtConfirmPassword->setFocus();
        txtConfirmPassword->selectAll();
        return;
    }
    // A copy of m_user, so that fields without a box here, and the password when it was not typed
    // in, go back to the store as they were loaded.
    clsAdminAccUser record;
    record.assignObject(&m_user);
    // A new account is never built in; an edited one keeps its mark.
    record.setIsBuiltIn(m_user.getUserID() > 0 && chkIsBuiltIn->isChecked());
    record.setFullName(txtFullname->text());
    record.setUserName(name);
    // An account being changed keeps its stored password while neither box
    // was typed in; once one was, the entry is the new password, and an
    // entry emptied again removes the password.
    if (m_passwordEdited || m_user.getUserID() <= 0)
        record.setPassword(txtPassword->text());
    // Read from the check marks at the moment of OK; the list handed over is the full set of
    // checked groups, not the difference from before.
    const QList<int32_t> groups = modVisitorWindows::checkedIDs(lstFunctionalGroups);
    const bool adding = m_user.getUserID() <= 0;
    // Any ID of zero or below counts as a new account; the record goes out with exactly 0.
    if (adding)
        record.setUserID(0);
    const bool ok = adding ? acc->addUserWithGroups(record, groups) : acc->modifyUserWithGroups(record, groups);
    if (!ok) {
        // The store can still find the name taken although the check above passed, for example
        // when another workstation added it in between. The user gets the same message and focus
        // as from that check.
        if (acc->lastFailureWasNameTaken()) {
            modCaptionsCommon::showUserExistsMessage(record.getUserName());
            txtUsername->setFocus();
            txtUsername->selectAll();
        } else {
            modVisitorWindows::showError(acc->lastError());
        }
        return;
    }
    // The dialog object can outlive accept(), so the typed passwords are taken out of the boxes
    // first.
    txtPassword->clear();
    txtConfirmPassword->clear();
    // From here userID() answers with the ID in the saved record, which is how the opener learns
    // which account was stored.
    m_user.assignObject(&record);
    accept();
}

void frmAdminAccUserSetup::cmdHelp_Click()
{
    modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this));
}
