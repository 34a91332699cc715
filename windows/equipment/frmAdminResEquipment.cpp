/*
 * Edits one equipment item in a dialog and stores it before closing. initializeEquipmentUI must
 * run first: it keeps copies of the item and of the company's tag generator and fills the widgets
 * from them. OK passes through isInputValid, with its duplicate check, to saveValuesFromUI, which
 * reads the widgets back, writes to the store and puts the stored item into m_equipment; the
 * dialog is accepted only when both returned true. m_edit selects between changing the stored item
 * and adding a new one, and m_generator supplies the proposed tag and is moved on once that tag is
 * used.
 */
#include "windows/equipment/frmAdminResEquipment.h"

#include "widgets/kit/clsDialogButtons.h"
#include "windows/equipment/modEquipmentDesk.h"
#include "windows/desk/modDeskTexts.h"
#include "shell/help/modHelp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "visitor/company/modCompanyQueries.h"
#include "visitor/company/modCompanyRights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Index of the company entry in cboEquipmentType. The constructor has to add that entry first; the
// card holder entry then has index 1, and an index other than 0 is read as card holder.
constexpr int kCompany = 0;

// The ampersand in the text marks an Alt shortcut, which Qt passes on to the buddy: Alt+N on
// "&Name" puts the focus into txtEquipmentName.
QLabel* buddyLabel(QWidget* parent, const char* name, const char* text, QWidget* buddy)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

} // namespace

frmAdminResEquipment::frmAdminResEquipment(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminResEquipment"));
    setWindowTitle(QStringLiteral("Add Equipment"));
    // Gives the widget back with its own type, so that one expression can create, name and assign
    // a member.
    const auto named = [this](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    txtEquipmentName = named(new QLineEdit(this), "txtEquipmentName");
    txtDescription = named(new QLineEdit(this), "txtDescription");
    cboLocation = named(new QComboBox(this), "cboLocation");
    txtAssetID = named(new QLineEdit(this), "txtAssetID");
    cmdNextTag = named(new QPushButton(QStringLiteral("&Get Next Tag"), this), "cmdNextTag");
    cboEquipmentType = named(new QComboBox(this), "cboEquipmentType");
    cboEquipmentType->addItem(modCaptionsCommon::getCaptionCompany());
    cboEquipmentType->addItem(modCaptionsCommon::getCaptionCardHolder());

    auto* form = new QFormLayout;
    form->addRow(buddyLabel(this, "lblEquipmentName", "&Name", txtEquipmentName), txtEquipmentName);
    form->addRow(buddyLabel(this, "lblDescription", "&Description", txtDescription), txtDescription);
    form->addRow(buddyLabel(this, "lblLocation", "&Location", cboLocation), cboLocation);
    auto* tagRow = new QHBoxLayout;
    tagRow->addWidget(txtAssetID, 1);
    tagRow->addWidget(cmdNextTag);
    form->addRow(buddyLabel(this, "lblEquipmentID", "&ID Tag", txtAssetID), tagRow);
    form->addRow(buddyLabel(this, "Label4", "&Owner", cboEquipmentType), cboEquipmentType);

    fraInternal = named(new QGroupBox(this), "fraInternal");
    auto* internal = new QFormLayout(fraInternal);
    jSpinLoanPeriod = named(new QSpinBox(fraInternal), "jSpinLoanPeriod");
    // QSpinBox clamps values to this range: an item with a loan period of 0 is shown, and on OK
    // saved, as 1.
    jSpinLoanPeriod->setRange(1, 100);
    jSpinLoanPeriod->setValue(1);
    auto* loanRow = new QHBoxLayout;
    loanRow->addWidget(jSpinLoanPeriod);
    auto* days = named(new QLabel(QStringLiteral("Days"), fraInternal), "Label2");
    loanRow->addWidget(days);
    loanRow->addStretch(1);
    internal->addRow(buddyLabel(fraInternal, "lblLoanPeriod", "Loan &Period", jSpinLoanPeriod), loanRow);
    chkAllowCheckOut = named(new QCheckBox(QStringLiteral("&Allow Check Out"), fraInternal), "chkAllowCheckOut");
    chkAllowCheckOut->setChecked(true);
    internal->addRow(chkAllowCheckOut);

    fraExternal = named(new QGroupBox(this), "fraExternal");
    auto* external = new QFormLayout(fraExternal);
    txtOwner = named(new QLineEdit(fraExternal), "txtOwner");
    external->addRow(buddyLabel(fraExternal, "Label3", "O&wner's Name", txtOwner), txtOwner);
    chkDeleteOnCheckOut =
        named(new QCheckBox(QStringLiteral("Delete &After Check Out"), fraExternal), "chkDeleteOnCheckOut");
    external->addRow(chkDeleteOnCheckOut);

    QHBoxLayout* buttons =
        clsDialogButtons(this).windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(fraInternal);
    layout->addWidget(fraExternal);
    layout->addStretch(1);
    auto* fraSeparatorBottom = new QFrame(this);
    fraSeparatorBottom->setObjectName(QStringLiteral("fraSeparatorBottom"));
    fraSeparatorBottom->setFrameShape(QFrame::HLine);
    fraSeparatorBottom->setFrameShadow(QFrame::Sunken);
    layout->addWidget(fraSeparatorBottom);
    layout->addLayout(buttons);

    // activated is emitted for a choice by the user, not for setCurrentIndex, so code that sets
    // the index has to call cboEquipmentType_Click itself to show the matching frame.
    connect(cboEquipmentType, &QComboBox::activated, this, &frmAdminResEquipment::cboEquipmentType_Click);
    connect(cmdNextTag, &QPushButton::clicked, this, &frmAdminResEquipment::cmdNextTag_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAdminResEquipment::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAdminResEquipment::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmAdminResEquipment::cmdHelp_Click);
    // QLineEdit has no signal for gaining the focus, so eventFilter watches for it. The filter's
    // handlers use cmdOK, which therefore has to exist by now.
    txtDescription->installEventFilter(this);
    setMinimumWidth(420);
    modL10::localizeForm(this);
    cboEquipmentType_Click();
}

// m_edit and m_generator must be set before writeValuesToUI, which reads both to choose the tag
// and set up its controls. Without a company generator m_generator keeps the value it has.
void frmAdminResEquipment::initializeEquipmentUI(const clsAdminResEquipment& item, bool edit, const QString& proposedTag)
{
    m_edit = edit;
    m_equipment.assignObject(item);
    m_initialAssetID = item.assetID;
    if (const auto company = modEquipmentDesk::companyTagGenerator())
        m_generator = *company;
    writeValuesToUI(item, proposedTag);
    setWindowTitle(edit ? modCaptionsCommon::getCaptionEditEquipmentDialog(item.name)
                        : modCaptionsCommon::getCaptionAddEquipmentDialog());
}

void frmAdminResEquipment::writeValuesToUI(const clsAdminResEquipment& item, const QString& proposedTag)
{
    txtEquipmentName->setText(item.name);
    txtDescription->setText(item.description);
    fillBoxWithLocations(item.locationID);
    // An edited item shows its own tag. For a new one a proposed tag that is not blank comes
    // first, then the generator's tag, then an empty box: a proposal of two spaces trims to
    // nothing and so gives way to the generator.
    if (m_edit)
        txtAssetID->setText(item.assetID);
    else if (!proposedTag.trimmed().isEmpty())
        txtAssetID->setText(proposedTag);
    else if (m_generator.getUseAutoTag())
        txtAssetID->setText(m_generator.getAssetTag());
    else
        txtAssetID->clear();
    // Only the frame of the item's kind is filled. In a new dialog the other keeps the
    // constructor's values, so switching a card holder's item to the company offers 1 day with
    // check out allowed.
    if (item.isInternal) {
        cboEquipmentType->setCurrentIndex(kCompany);
        jSpinLoanPeriod->setValue(item.loanPeriod);
        chkAllowCheckOut->setChecked(item.allowCheckOut);
    } else {
        cboEquipmentType->setCurrentIndex(1);
        txtOwner->setText(item.owner);
        chkDeleteOnCheckOut->setChecked(item.deleteOnCheckOut);
    }
    setTagControls();
    cboEquipmentType_Click();
}

// With automatic tags and no overwriting the box is locked, and the user changes the tag only
// through Get Next Tag. Without automatic tags the box is open and the button hidden.
void frmAdminResEquipment::setTagControls()
{
    const bool automatic = m_generator.getUseAutoTag();
    txtAssetID->setEnabled(!automatic || m_generator.getAllowOverwrite());
    cmdNextTag->setVisible(automatic);
}

// Each entry carries its location ID as data. With locations 3 and 5 listed, keeping 5 selects
// index 1, keeping 9 adds an entry for it at index 0, and keeping 0 falls back to the first
// location. With nothing to list the index is -1.
void frmAdminResEquipment::fillBoxWithLocations(int32_t keepLocationID)
{
    cboLocation->clear();
    if (const auto locations = modCompanyQueries::getAllLocations())
        for (const auto& row : *locations)
            cboLocation->addItem(row.name, row.id);
    int index = cboLocation->findData(keepLocationID);
    // An item whose location is gone keeps it, shown as not found, until
    // the user chooses another: it is never moved without being asked.
    if (index < 0 && keepLocationID > 0) {
        cboLocation->insertItem(0, modCaptionsCommon::getCaptionLocationNotFound(), keepLocationID);
        index = 0;
    }
    cboLocation->setCurrentIndex(index >= 0 ? index : (cboLocation->count() > 0 ? 0 : -1));
}

// Gives 0 when nothing is selected. The not-found entry gives back the item's old location ID, so
// saving leaves that ID unchanged.
int32_t frmAdminResEquipment::getLocationIDFromCombo() const
{
    return cboLocation->currentIndex() >= 0 ? cboLocation->currentData().toInt() : 0;
}

void frmAdminResEquipment::cboEquipmentType_Click()
{
    const bool company = cboEquipmentType->currentIndex() == kCompany;
    fraInternal->setVisible(company);
    fraExternal->setVisible(!company);
}

// A box that shows the generator's tag gets the one after it; any other text is replaced by the
// generator's tag. Blanks at either end do not count in the comparison.
void frmAdminResEquipment::cmdNextTag_Click()
{
    if (txtAssetID->text().trimmed() == m_generator.getAssetTag().trimmed())
        txtAssetID->setText(m_generator.getNextAssetTag());
    else
        txtAssetID->setText(m_generator.getAssetTag());
}

// Starts from a default item and reads only the settings of the chosen kind, so an item switched
// from company to card holder loses its loan period and check out setting when saved. The item's
// ID is not set here; saveValuesFromUI adds it.
clsAdminResEquipment frmAdminResEquipment::readValuesFromUI() const
{
    clsAdminResEquipment item;
    item.name = txtEquipmentName->text();
    item.description = txtDescription->text();
    item.assetID = txtAssetID->text();
    item.locationID = getLocationIDFromCombo();
    if (cboEquipmentType->currentIndex() != kCompany) {
        item.isInternal = false;
        item.owner = txtOwner->text();
        item.deleteOnCheckOut = chkDeleteOnCheckOut->isChecked();
    } else {
        item.isInternal = true;
        item.loanPeriod = jSpinLoanPeriod->value();
        item.allowCheckOut = chkAllowCheckOut->isChecked();
    }
    return item;
}

// False also covers a check that could not be made: without a store saveValuesFromUI refuses
// anyway, and a lookup without an answer leaves the decision to the store when the item is
// written.
bool frmAdminResEquipment::isDuplicateAssetID()
{
    const auto store = modEquipmentDesk::resources();
    if (!store)
        return false;
    const QString tag = txtAssetID->text();
    // An edited item would otherwise be found as its own duplicate. Case is ignored, so changing
    // "AB-7" to "ab-7" passes here as well.
    if (m_edit && tag.compare(m_initialAssetID, Qt::CaseInsensitive) == 0)
        return false;
    const auto present = store->isEquipmentPresent(tag);
    if (present && *present) {
        modMessages::showIDTagExistsMessage(tag);
        return true;
    }
    return false;
}

// Writes the trimmed texts back into the boxes, because isDuplicateAssetID and readValuesFromUI
// read them from there. It stops at the first failure, so one press of OK shows one message.
bool frmAdminResEquipment::isInputValid()
{
    txtEquipmentName->setText(txtEquipmentName->text().trimmed());
    txtAssetID->setText(txtAssetID->text().trimmed());
    if (txtEquipmentName->text().isEmpty()) {
        modMessages::showEnterEquipmentNameMessage();
        txtEquipmentName->setFocus();
        return false;
    }
    if (txtAssetID->text().isEmpty()) {
        modMessages::showEnterIDTagMessage();
        txtAssetID->setFocus();
        return false;
    }
    return !isDuplicateAssetID();
}

// Returns true only once the store has taken the item. After a refusal m_equipment and m_generator
// are as before, so the user can correct the input and press OK again.
bool frmAdminResEquipment::saveValuesFromUI()
{
    clsAdminResEquipment item = readValuesFromUI();
    const auto store = modEquipmentDesk::resources();
    if (!store)
        return false;
    if (!modCompanyRights::isAllowed(modCompanyRights::Right::TrackEquipment)) {
        modDeskTexts::showNotPermitted();
        return false;
    }
    // The widgets hold no ID. An edit needs it to name the stored item, and the holder test below
    // needs it to tell this item from another.
    item.id = m_equipment.id;
    // The generator's own tag is allocated in the company file: another
    // desk may have taken it meanwhile, and then the next free one is used.
    const bool automatic = !m_edit && m_generator.getUseAutoTag() && item.assetID == m_generator.getAssetTag();
    // The store works on a copy of the generator, which replaces m_generator only after success,
    // so a failed add uses up no tag here.
    clsSerialAssetTag advanced = m_generator;
    bool ok = false;
    if (m_edit)
        ok = store->modifyEquipment(item);
    else if (automatic)
        ok = store->addEquipmentWithNextTag(item, advanced);
    else
        ok = store->addEquipment(item);
    if (!ok) {
        // A tag that only the company file's index found taken (another
        // desk stored it meanwhile, or an edit changed its letter case onto
        // another item's tag) is told as the dialog tells a taken tag.
        const QString why = store->lastError();
        // The error text is taken before this lookup, which is another call on the same store. A
        // holder with the item's own ID means that the edit failed for some other reason, and then
        // the store's message is shown.
        const AdminResEquipmentPtr holder = store->getEquipmentFromAssetID(item.assetID);
        if (holder && holder->id != item.id) {
            modMessages::showIDTagExistsMessage(item.assetID);
            txtAssetID->setFocus();
        } else {
            modEquipmentDesk::showStoreError(why);
        }
        return false;
    }
    m_equipment.assignObject(item);
    // The company's generator is written back only when its tag was used; an item added under a
    // different tag leaves it untouched.
    if (automatic) {
        m_generator = advanced;
        modEquipmentDesk::storeCompanyTagGenerator(m_generator);
    } else if (m_edit && m_generator.getUseAutoTag() && item.assetID == m_generator.getAssetTag()) {
        // An edited item given the generator's tag has used it up: the
        // next item is offered the one after it.
        m_generator.advanceTag();
        modEquipmentDesk::storeCompanyTagGenerator(m_generator);
    }
    return true;
}

// Exceptions are caught here because they must not pass from a slot into Qt's event loop. The
// dialog then stays open with the input in place.
void frmAdminResEquipment::cmdOK_Click()
{
    try {
        if (!isInputValid() || !saveValuesFromUI())
            return;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("frmAdminResEquipment.cmdOK_Click"), &e);
        return;
    }
    m_exitStatus = true;
    accept();
}

void frmAdminResEquipment::cmdCancel_Click()
{
    m_exitStatus = false;
    reject();
}

void frmAdminResEquipment::cmdHelp_Click() { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); }

void frmAdminResEquipment::txtDescription_GotFocus() { cmdOK->setDefault(false); }

void frmAdminResEquipment::txtDescription_LostFocus() { cmdOK->setDefault(true); }

// Focus changes are noted and passed on, so the box still handles them itself. Returning true for
// a key press ends it here: neither the line edit nor the dialog sees that key.
bool frmAdminResEquipment::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtDescription && event->type() == QEvent::FocusIn)
        txtDescription_GotFocus();
    else if (watched == txtDescription && event->type() == QEvent::FocusOut)
        txtDescription_LostFocus();
    // Enter and Escape belong to the description while it has the focus:
    // OK is no default button then, and Escape does not cancel.
    if (watched == txtDescription && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}
