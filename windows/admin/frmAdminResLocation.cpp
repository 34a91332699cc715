#include "windows/admin/frmAdminResLocation.h"

#include "widgets/kit/clsDialogButtons.h"
#include "windows/admin/modAdminWindows.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "windows/accounts/jAdminAccFGSelector.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

frmAdminResLocation::frmAdminResLocation(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminResLocation"));
    setWindowTitle(QStringLiteral("Add Location"));
    auto* layout = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto* general = new QWidget(SSTab1);
    general->setObjectName(QStringLiteral("fraTabs0"));
    auto* generalLayout = new QVBoxLayout(general);
    lblLocationName = new QLabel(QStringLiteral("Location &Name:"), general);
    lblLocationName->setObjectName(QStringLiteral("lblLocationName"));
    txtLocationName = new QLineEdit(general);
    txtLocationName->setObjectName(QStringLiteral("txtLocationName"));
    lblLocationName->setBuddy(txtLocationName);
    lblDescription = new QLabel(QStringLiteral("Location &Description:"), general);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    txtDescription = new QPlainTextEdit(general);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    // Enter starts a new line of the description; Tab leaves the box.
    txtDescription->setTabChangesFocus(true);
    txtDescription->installEventFilter(this);
    lblDescription->setBuddy(txtDescription);
    generalLayout->addWidget(lblLocationName);
    generalLayout->addWidget(txtLocationName);
    generalLayout->addWidget(lblDescription);
    generalLayout->addWidget(txtDescription, 1);
    SSTab1->addTab(general, QStringLiteral("&General"));

    auto* permission = new QWidget(SSTab1);
    permission->setObjectName(QStringLiteral("fraTabs1"));
    auto* permissionLayout = new QVBoxLayout(permission);
    lblSelectUserGroups =
        new QLabel(QStringLiteral("&Select the user groups that are allowed access to this location."), permission);
    lblSelectUserGroups->setObjectName(QStringLiteral("lblSelectUserGroups"));
    lblSelectUserGroups->setWordWrap(true);
    jAdminAccFGSelector1 = new jAdminAccFGSelector(permission);
    jAdminAccFGSelector1->setObjectName(QStringLiteral("jAdminAccFGSelector1"));
    lblSelectUserGroups->setBuddy(jAdminAccFGSelector1->cboFunctionalGroupOption);
    permissionLayout->addWidget(lblSelectUserGroups);
    permissionLayout->addWidget(jAdminAccFGSelector1, 1);
    SSTab1->addTab(permission, QStringLiteral("&Permission"));
    layout->addWidget(SSTab1, 1);

    clsDialogButtons buttons(this);
    buttons.separateFrom(layout).plainButtons().windowHandlesButtons();
    cmdOK = buttons.add("cmdOK", u"Ok", clsDialogButtons::Role::Accept);
    cmdCancel = buttons.add("cmdCancel", u"Cancel", clsDialogButtons::Role::Reject);
    cmdHelp = buttons.add("cmdHelp", u"Help", clsDialogButtons::Role::Help);
    layout->addLayout(buttons.row());
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAdminResLocation::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAdminResLocation::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmAdminResLocation::cmdHelp_Click);
    setMinimumSize(420, 340);
    modL10::localizeForm(this);
}

void frmAdminResLocation::initializeHVLocation(const clsAdminResLocation* location, bool editMode)
{
    SSTab1->setCurrentIndex(0);
    if (!location)
        return;
    m_editMode = editMode;
    m_location.assignObject(location);
    m_originalName = location->getName();
    writeValuesToUI();
    setWindowTitle(editMode ? modCaptionsCommon::getCaptionEditLocationDialog(m_location.getName())
                            : modCaptionsCommon::getCaptionAddLocationDialog());
    txtLocationName->setFocus();
}

void frmAdminResLocation::writeValuesToUI()
{
    txtLocationName->setText(m_location.getName());
    txtDescription->setPlainText(m_location.getDescription());
    QList<int32_t> groups;
    if (m_location.getID() > 0)
        if (const auto acc = modAdminWindows::accountStore())
            groups = acc->getFunctionalGroupIDsForLocation(m_location.getID()).value_or(QList<int32_t>());
    jAdminAccFGSelector1->writeValuesToUI(m_location.getFunctionalGroupOption(), groups);
}

bool frmAdminResLocation::isDuplicateLocationName(const QString& name)
{
    const auto store = modAdminWindows::resourceStore();
    if (!store)
        return false;
    // Changing only the letter case of the location's own name is no clash.
    if (m_editMode && name.compare(m_originalName, Qt::CaseInsensitive) == 0)
        return false;
    if (!store->isLocationPresent(name).value_or(false))
        return false;
    modMessages::showLocationExistsMessage(name);
    txtLocationName->setFocus();
    return true;
}

bool frmAdminResLocation::isInputValid()
{
    const QString name = txtLocationName->text().trimmed();
    txtLocationName->setText(name);
    if (name.isEmpty()) {
        SSTab1->setCurrentIndex(0);
        modMessages::showEnterLocationNameMessage();
        txtLocationName->setFocus();
        return false;
    }
    if (isDuplicateLocationName(name)) {
        SSTab1->setCurrentIndex(0);
        return false;
    }
    if (!jAdminAccFGSelector1->isAnyFunctionalGroupSelected()) {
        modMessages::showSelectUserGroupMessage();
        SSTab1->setCurrentIndex(1);
        return false;
    }
    return true;
}

namespace {

bool isNameOfAnotherLocation(clsAdminDBIRes& store, const clsAdminResLocation& location)
{
    const auto all = store.getAllLocations();
    if (!all)
        return false;
    for (const AdminResLocationPtr& other : *all)
        if (other && other->getID() != location.getID()
            && other->getName().compare(location.getName(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

bool frmAdminResLocation::saveValuesFromUI()
{
    if (!isInputValid())
        return false;
    const auto store = modAdminWindows::resourceStore();
    if (!store) {
        modAdminWindows::showStoreError(QString(), modL10::tr(QStringLiteral("No company file is open.")));
        return false;
    }
    clsAdminResLocation record;
    record.setID(m_editMode ? m_location.getID() : 0);
    record.setName(txtLocationName->text().trimmed());
    record.setDescription(txtDescription->toPlainText());
    QList<int32_t> groups;
    int32_t option = clsAdminResLocation::kAllUserGroups;
    jAdminAccFGSelector1->readValuesFromUI(groups, option);
    record.setFunctionalGroupOption(option);
    // The row and its permission rows go in one transaction.
    const QList<int32_t> permissions =
        option == clsAdminResLocation::kAllUserGroups ? QList<int32_t>{clsAdminDBIAcc::kEveryGroup} : groups;
    const bool stored = m_editMode ? store->modifyLocation(record, permissions) : store->addLocation(record, permissions);
    if (!stored) {
        // The refusal is the store's, not that of the look-up that follows.
        const QString why = store->lastError();
        // Another desk stored the name meanwhile (also where only its
        // letter case differs from this location's old name, which the
        // dialog does not look up): told as the dialog tells a taken name.
        if (isNameOfAnotherLocation(*store, record)) {
            SSTab1->setCurrentIndex(0);
            modMessages::showLocationExistsMessage(record.getName());
            txtLocationName->setFocus();
        } else {
            modAdminWindows::showStoreError(why,
                                            modL10::tr(QStringLiteral("The location could not be stored.")));
        }
        return false;
    }
    m_location.assignObject(&record);
    return true;
}

void frmAdminResLocation::cmdOK_Click()
{
    if (!modAdminWindows::mayChangeCompanySetup())
        return;
    if (!saveValuesFromUI())
        return;
    m_exitStatus = true;
    accept();
}

void frmAdminResLocation::cmdCancel_Click()
{
    m_exitStatus = false;
    reject();
}

// While the description has the focus OK is no default button and Escape
// does not cancel, so what is being typed is not lost by a stray key.
bool frmAdminResLocation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtDescription) {
        if (event->type() == QEvent::FocusIn)
            cmdOK->setDefault(false);
        else if (event->type() == QEvent::FocusOut)
            cmdOK->setDefault(true);
        else if (event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmAdminResLocation::cmdHelp_Click() { clsDialogButtons::showHelp(this); }

