/*
 * Shows one alert in a dialog and writes it with its scopes to the store on OK. initializeDialog
 * has to be called after construction: it takes over the alert and its context, fills the boxes
 * and then lets applyNotificationType fit the form to on-screen or e-mail notification. OK goes
 * through validateInput, which also tidies the texts in the boxes, and then saveValuesFromUI,
 * which reads them again. m_alert serves as the base of each save and is replaced after a
 * successful write.
 */
#include "windows/rules/frmAdminResAlert.h"

#include "data/session/clsZDOSession.h"
#include "widgets/kit/clsDialogButtons.h"
#include "windows/rules/modRuleWindows.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "visitor/mail/clsSmtpMail.h"
#include "visitor/store/modVisitorStores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QKeyEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The actions an alert is raised before, in the order offered.
struct ActionEntry {
    // The value kept in showOnAction. It travels as data of the combo entry, so the order on
    // screen can differ from the numbers.
    int32_t code;
    const char* caption;
};
// The first entry is also the fallback when an alert's stored code is not offered.
constexpr ActionEntry kActions[] = {{4, "Check In"},           {5, "Check Out"},     {6, "Check In Equipment"},
                                    {7, "Check Out Equipment"}, {0, "Add Record"},    {1, "Delete Record"},
                                    {2, "Modify Record"},       {3, "Print Record"}};

// Mail settings that cannot be had count as switched off.
bool isCompanyMailEnabled()
{
    const auto mail = modVisitorStores::smtpMail();
    return mail && mail->getEnabled();
}

} // namespace

// Builds the form with no alert data. Both the clearance and the e-mail rows are made here; which
// of them shows is settled later by applyNotificationType.
frmAdminResAlert::frmAdminResAlert(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminResAlert"));
    setWindowTitle(QStringLiteral("Alert Setup"));
    const auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    txtAlertName = new QLineEdit(this);
    named(txtAlertName, "txtAlertName");
    jLogLocations1 = new jRuleLocations(this);
    cmdCardHolderFilter = new QPushButton(QStringLiteral("F&ilter..."), this);
    named(cmdCardHolderFilter, "cmdCardHolderFilter");
    // Keeps Enter from opening the filter, as auto-default buttons in a dialog otherwise may.
    cmdCardHolderFilter->setAutoDefault(false);
    txtTitle = new QLineEdit(this);
    named(txtTitle, "txtTitle");
    txtMessage = new QPlainTextEdit(this);
    named(txtMessage, "txtMessage");
    // Tab would otherwise be typed into the message and the keyboard could not move on to the
    // buttons.
    txtMessage->setTabChangesFocus(true);
    // In the message Enter starts a new line and Esc does not close.
    txtMessage->installEventFilter(this);
    txtMessage->setMinimumHeight(70);
    optDisplayOnscreen = new QRadioButton(QStringLiteral("Display On-screen"), this);
    named(optDisplayOnscreen, "optDisplayOnscreen");
    optSendEmail = new QRadioButton(QStringLiteral("Send E-mail"), this);
    named(optSendEmail, "optSendEmail");
    cboAction = new QComboBox(this);
    named(cboAction, "cboAction");
    // A group box of its own lets the label and the address box be hidden in one step;
    // fraClearance below works the same way.
    fraEmailAddress = new QGroupBox(this);
    named(fraEmailAddress, "fraEmailAddress");
    fraEmailAddress->setFlat(true);
    txtEmailAddress = new QLineEdit(fraEmailAddress);
    named(txtEmailAddress, "txtEmailAddress");
    auto* mailRow = new QFormLayout(fraEmailAddress);
    mailRow->setContentsMargins(0, 0, 0, 0);
    auto* lblTo = new QLabel(QStringLiteral("&To:"), fraEmailAddress);
    lblTo->setBuddy(txtEmailAddress);
    mailRow->addRow(lblTo, txtEmailAddress);
    fraClearance = new QGroupBox(this);
    named(fraClearance, "fraClearance");
    fraClearance->setFlat(true);
    chkClearanceRequired = new QCheckBox(QStringLiteral("Re&quire clearance code"), fraClearance);
    named(chkClearanceRequired, "chkClearanceRequired");
    txtClearanceCode = new QLineEdit(fraClearance);
    named(txtClearanceCode, "txtClearanceCode");
    // A clearance code is a secret: never shown as typed.
    txtClearanceCode->setEchoMode(QLineEdit::Password);
    auto* clearanceRow = new QFormLayout(fraClearance);
    clearanceRow->setContentsMargins(0, 0, 0, 0);
    auto* lblCode = new QLabel(QStringLiteral("&Clearance Code:"), fraClearance);
    lblCode->setBuddy(txtClearanceCode);
    clearanceRow->addRow(chkClearanceRequired);
    clearanceRow->addRow(lblCode, txtClearanceCode);

    auto* form = new QFormLayout;
    // The field is auto because QFormLayout takes either a widget or a layout. The label is
    // returned for the two rows whose text changes with the notification type.
    const auto row = [&](const char* text, QWidget* buddy, auto field) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setBuddy(buddy);
        form->addRow(l, field);
        return l;
    };
    row("&Save As:", txtAlertName, txtAlertName);
    auto* applyRow = new QHBoxLayout;
    applyRow->addWidget(jLogLocations1, 1);
    applyRow->addWidget(cmdCardHolderFilter, 0, Qt::AlignTop);
    row("&Apply To:", jLogLocations1->cboLocationOption, applyRow);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(optDisplayOnscreen);
    typeRow->addWidget(optSendEmail);
    typeRow->addStretch();
    row("&Notification Type:", optDisplayOnscreen, typeRow);
    lblAction = row("&Display Before:", cboAction, cboAction);
    lblAction->setObjectName(QStringLiteral("lblAction"));
    form->addRow(fraEmailAddress);
    form->addRow(fraClearance);
    lblTitle = row("Tit&le:", txtTitle, txtTitle);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    row("&Message:", txtMessage, txtMessage);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    clsDialogButtons buttons(this, clsDialogButtons::Arrangement::Box);
    buttons.box()->setObjectName(QStringLiteral("fraButtons"));
    // Sets the button pointers, so it must come before the tab order and the connect calls that
    // use them.
    buttons.helpTopic(clsDialogButtons::HelpTopic::ContextProperty).okCancelHelp(cmdOK, cmdCancel, cmdHelp).addTo(layout);
    // Tab goes down the rows as they are laid out (the title and the message
    // were made before the rows above them); the rows the notification type
    // hides are passed over.
    QWidget* const rowsDown[] = {cmdCardHolderFilter,  optDisplayOnscreen, optSendEmail, cboAction,
                                 txtEmailAddress,      chkClearanceRequired, txtClearanceCode, txtTitle,
                                 txtMessage,           cmdOK,              cmdCancel,    cmdHelp};
    // Links each widget to the one before it, hence the start at 1: twelve widgets make eleven
    // links.
    for (size_t i = 1; i < std::size(rowsDown); ++i)
        setTabOrder(rowsDown[i - 1], rowsDown[i]);

    connect(cmdOK, &QPushButton::clicked, this, &frmAdminResAlert::cmdOK_Click);
    connect(cmdCardHolderFilter, &QPushButton::clicked, this, &frmAdminResAlert::cmdCardHolderFilter_Click);
    // clicked answers the user and not setChecked, so filling the form does not trigger it;
    // initializeDialog makes the call itself.
    for (QRadioButton* o : {optDisplayOnscreen, optSendEmail})
        connect(o, &QRadioButton::clicked, this, [this] { applyNotificationType(); });
    // toggled, unlike clicked, also fires when code changes the tick. Unticking in
    // applyNotificationType therefore empties the code box too.
    connect(chkClearanceRequired, &QCheckBox::toggled, this, [this](bool on) {
        txtClearanceCode->setEnabled(on);
        if (!on)
            txtClearanceCode->clear();
    });
    modL10::localizeForm(this);
}

// Takes over the alert and fills the form; call it before showing the dialog. alerts may be null,
// which leaves the name check nothing to compare with. The session is kept as a plain pointer and
// must outlive every use of the Filter button.
void frmAdminResAlert::initializeDialog(const clsAdminResAlert& alert, bool editing, int32_t alertStyle,
                                        int32_t cardSourceID, const QString& cardHolderID,
                                        const clsItemDescList* alerts, clsZDOSession* session)
{
    // Holds applyNotificationType back until the boxes are filled, since it clears the address or
    // the clearance tick according to the type chosen at that moment.
    m_filling = true;
    m_editing = editing;
    m_style = alertStyle;
    m_cardSourceID = cardSourceID;
    m_cardHolderID = cardHolderID;
    m_alert.assignObject(alert);
    m_alerts.clearList();
    if (alerts)
        m_alerts.assignObject(*alerts);
    m_session = session;
    setWindowTitle(editing ? modCaptionsCommon::getCaptionEditItem(alert.name) : modCaptionsCommon::getCaptionAddAlert());
    cmdCardHolderFilter->setVisible(alertStyle != modRuleWindows::PersonalStyle);
    cmdCardHolderFilter->setEnabled(session && session->isLinked());
    // Refilled on each call because the choice depends on the style: a group's alert is offered
    // all eight actions, a cardholder's seven, without Add Record (code 0).
    cboAction->clear();
    for (const ActionEntry& a : kActions)
        if (a.code != 0 || alertStyle != modRuleWindows::PersonalStyle)
            cboAction->addItem(modL10::getLocalizedString(QString::fromLatin1(a.caption)), a.code);

    txtAlertName->setText(alert.name);
    // Selected, so a name typed at once replaces the one proposed.
    txtAlertName->selectAll();
    txtTitle->setText(alert.header);
    QList<int32_t> locations;
    // Scopes that cannot be read are told by the alert's number (the store's
    // reason), not left as no location at all without a word; the locations
    // then cannot be changed and OK is refused, since saving would rewrite
    // the stored scope rows from the none shown.
    m_locationsUnread = false;
    // An alert not yet stored has no ID above 0 and no scope rows to read.
    if (alert.id > 0)
        if (const auto res = modRuleWindows::resources()) {
            // An empty list is a valid answer, meaning no scope rows; the else below handles a
            // read that gave no result.
            if (const auto scopes = res->getAlertScopes(alert.id))
                for (const clsAdminResScope& s : *scopes)
                    locations.append(s.getLocationID());
            else {
                m_locationsUnread = true;
                modRuleWindows::showStoreError(res.get(), QString());
            }
        }
    jLogLocations1->writeValuesToUI(alert.locationOption, locations);
    jLogLocations1->setEnabled(!m_locationsUnread);
    // Searched by code, not by position. A cardholder's alert stored with code 0 finds no entry,
    // gets -1 and is shown as the first one, Check In; OK would then store code 4.
    const int action = cboAction->findData(alert.showOnAction);
    cboAction->setCurrentIndex(action < 0 ? 0 : action);
    // Ticked when the alert both requires a code and has one.
    chkClearanceRequired->setChecked(alert.clearanceRequired && alert.hasClearanceCode());
    // Set directly, because setChecked sends no toggled signal when the tick stays as it was.
    txtClearanceCode->setEnabled(chkClearanceRequired->isChecked());
    // The stored code is not put into the box; the tick alone shows that there is one.
    txtClearanceCode->clear();
    txtMessage->setPlainText(alert.message);
    (alert.notifyByEmail ? optSendEmail : optDisplayOnscreen)->setChecked(true);
    txtEmailAddress->setText(alert.emailAddress);
    // Must be cleared before the next call, which would otherwise return at once and leave the
    // rows of both notification types as they were.
    m_filling = false;
    applyNotificationType();
}

// Swallows Esc while the message has the focus; passed on, it would reach QDialog, which rejects
// the dialog and loses the text. Other events go their usual way.
bool frmAdminResAlert::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtMessage && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        return true;
    return QDialog::eventFilter(watched, event);
}

// Fits labels and rows to the chosen type and drops what belongs to the other one. Switching to
// e-mail and back thus loses a typed clearance code, and switching the other way loses the
// address.
void frmAdminResAlert::applyNotificationType()
{
    if (m_filling)
        return;
    const bool mail = optSendEmail->isChecked();
    lblAction->setText(modL10::getLocalizedString(mail ? QStringLiteral("Send &During:") : QStringLiteral("&Display Before:")));
    lblTitle->setText(modL10::getLocalizedString(mail ? QStringLiteral("Su&bject:") : QStringLiteral("Tit&le:")));
    fraClearance->setVisible(!mail);
    fraEmailAddress->setVisible(mail);
    // This also empties the code box through the toggled handler, provided the box was ticked.
    if (mail)
        chkClearanceRequired->setChecked(false);
    else
        txtEmailAddress->clear();
}

// Stops at the first problem, tells the user and focuses the box concerned. Trimmed texts go back
// into the boxes because saveValuesFromUI reads them from there. The clearance code is left
// untrimmed.
bool frmAdminResAlert::validateInput()
{
    for (QLineEdit* box : {txtAlertName, txtTitle, txtEmailAddress})
        box->setText(box->text().trimmed());
    txtMessage->setPlainText(txtMessage->toPlainText().trimmed());
    const QString name = txtAlertName->text();
    if (name.isEmpty()) {
        modRuleWindows::showInformation(modL10::getLocalizedString(QStringLiteral("Please enter a name for the alert.")));
        txtAlertName->setFocus();
        return false;
    }
    if (jLogLocations1->getOption() == jRuleLocations::SelectedLocations && !jLogLocations1->isAnyLocationChosen()) {
        modRuleWindows::showInformation(modL10::getLocalizedString(QStringLiteral("Please select at least one location.")));
        jLogLocations1->lstLocations->setFocus();
        return false;
    }
    if (optSendEmail->isChecked()) {
        if (txtEmailAddress->text().isEmpty()) {
            modMessages::showEnterRecipientAddressMessage();
            txtEmailAddress->setFocus();
            return false;
        }
        // A notice, not a refusal: the alert can be saved while company mail is switched off.
        if (!isCompanyMailEnabled())
            modMessages::showEmailNotificationsDisabledMessage();
    } else if (chkClearanceRequired->isChecked() && txtClearanceCode->text().isEmpty() && !m_alert.hasClearanceCode()) {
        // An empty box is accepted when the alert already has a code, so this is reached when
        // there is neither a typed nor a stored one.
        modMessages::showEnterClearanceCodeMessage();
        txtClearanceCode->setFocus();
        return false;
    }
    // The alert's own name may be in the list, so an unchanged name is not looked up.
    if (name != m_alert.name && m_alerts.doesItemDescExist(name)) {
        modMessages::showAlertExistsMessage(name);
        txtAlertName->setFocus();
        txtAlertName->selectAll();
        return false;
    }
    return true;
}

// Expects input that validateInput has passed. It gives false with m_alert unchanged when there is
// no store, the user may not change alerts of this style, or the write fails.
bool frmAdminResAlert::saveValuesFromUI()
{
    if (!modRuleWindows::resources() || !modRuleWindows::mayChangeAlerts(m_style))
        return false;
    // Starting from m_alert carries over what has no box of its own, such as the ID and the
    // cardholder filter, and also the stored clearance code that an empty box relies on.
    clsAdminResAlert alert;
    alert.assignObject(m_alert);
    alert.name = txtAlertName->text();
    alert.header = txtTitle->text();
    alert.locationOption = jLogLocations1->getOption();
    alert.showOnAction = cboAction->currentIndex() < 0 ? 0 : cboAction->currentData().toInt();
    alert.message = txtMessage->toPlainText();
    alert.notifyByEmail = optSendEmail->isChecked();
    alert.emailAddress = alert.notifyByEmail ? txtEmailAddress->text() : QString();
    // The code is typed as it is meant (blanks count); an empty box keeps
    // the code the alert already has.
    alert.clearanceRequired = !alert.notifyByEmail && chkClearanceRequired->isChecked();
    // Without this branch an alert changed to e-mail, or one whose tick was removed, would keep
    // its old code from the copy.
    if (!alert.clearanceRequired)
        alert.setClearanceCode(QString());
    else if (!txtClearanceCode->text().isEmpty())
        alert.setClearanceCode(txtClearanceCode->text());
    const QList<clsAdminResScope> scopes = jLogLocations1->makeScopes(m_cardSourceID, m_cardHolderID);
    if (!modRuleWindows::store(
            [&](clsAdminDBIRes& res) {
                return m_editing ? res.modifyAlertWithScopes(alert, scopes) : res.addAlert(alert, scopes);
            },
            modL10::getLocalizedString(QStringLiteral("The alert could not be saved."))))
        return false;
    // Makes the stored values the new base, so a caller asking afterwards sees what was written.
    m_alert.assignObject(alert);
    return true;
}

void frmAdminResAlert::cmdOK_Click()
{
    if (m_locationsUnread) {
        modRuleWindows::showError(modL10::getLocalizedString(
            QStringLiteral("The locations of the alert {%s} cannot be read, so it cannot be saved."),
            {QString::number(m_alert.id)}));
        return;
    }
    // Storing comes after the checks, and a failure in either leaves the dialog open with the
    // boxes as they are.
    if (!validateInput() || !saveValuesFromUI())
        return;
    // Set before accept, so the result is in place when the dialog closes.
    m_ok = true;
    accept();
}

// Works on the filter in m_alert, which saveValuesFromUI copies; the filter is therefore written
// along with the alert on OK.
void frmAdminResAlert::cmdCardHolderFilter_Click()
{
    modRuleWindows::editCardHolderFilter(this, m_session, m_alert.cardHolderFilter,
                                         modCaptionsCommon::getCaptionScopeConditionFor(true, txtAlertName->text()));
}
