/*
 * Lets the user add, rename, redesign and delete the company's equipment labels. The dialog works
 * on m_list, filled by initializeDialog, and hands it back to the company preferences only when it
 * is closed after a change. Add and Edit put a design in m_design and switch to edit mode, where
 * the list is locked and Save or Cancel is the way back. m_adding and m_editedPosition tell Save
 * whether to append or to update. List positions count from 1 and widget rows from 0, so each
 * lookup converts between them.
 */
#include "windows/equipment/frmAdminPrdEquipmentLabels.h"

#include "core/collections/clsItemDesc.h"
#include "designer/files/modBadgeDesigns.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modWindowKit.h"
#include "windows/desk/modDeskTexts.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "document/clsDocument.h"
#include "images/controls/jDocumentSnapshot.h"
#include "shell/filedialogs/clsCommonDialog.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/help/modHelp.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/startup/clsAppStartup.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCLShare.h"
#include "texts/infMessageBox.h"
#include "texts/modL10.h"
#include "texts/modL10Meaning.h"
#include "texts/modMessages.h"
#include "visitor/rules/modAdminDBIRes.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Returns null when the global preferences are not available, so callers must test the result.
std::shared_ptr<clsItemDescList> companyList()
{
    const auto global = modApp::getPrdGlobal();
    return global ? global->getEquipmentLabelList() : nullptr;
}

} // namespace

frmAdminPrdEquipmentLabels::frmAdminPrdEquipmentLabels(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminPrdEquipmentLabels"));
    setWindowTitle(QStringLiteral("Equipment Labels"));
    auto* lblList = new QLabel(QStringLiteral("Equipment &Labels"), this);
    lblList->setObjectName(QStringLiteral("lblList"));
    lstLabels = new QListWidget(this);
    lstLabels->setObjectName(QStringLiteral("lstLabels"));
    lblList->setBuddy(lstLabels);
    cmdAdd = modWindowKit::button(this, "cmdAdd", "&Add...");
    cmdEdit = modWindowKit::button(this, "cmdEdit", "&Edit...");
    cmdDelete = modWindowKit::button(this, "cmdDelete", "&Delete");
    cmdAdd->setToolTip(modCaptionsCommon::getCaptionAddEquipmentLabel());
    cmdEdit->setToolTip(modCaptionsCommon::getCaptionEditEquipmentLabel());
    cmdDelete->setToolTip(modCaptionsCommon::getCaptionDeleteEquipmentLabel());
    auto* listButtons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete})
        listButtons->addWidget(b);
    auto* left = new QVBoxLayout;
    left->addWidget(lblList);
    left->addWidget(lstLabels, 1);
    left->addLayout(listButtons);

    fraLabelFrame = new QGroupBox(this);
    fraLabelFrame->setObjectName(QStringLiteral("fraLabelFrame"));
    auto* lblName = new QLabel(QStringLiteral("&Name"), fraLabelFrame);
    lblName->setObjectName(QStringLiteral("lblName"));
    txtName = new QLineEdit(fraLabelFrame);
    txtName->setObjectName(QStringLiteral("txtName"));
    lblName->setBuddy(txtName);
    auto* fraLabelDesign = new QGroupBox(QStringLiteral("Label Design"), fraLabelFrame);
    fraLabelDesign->setObjectName(QStringLiteral("fraLabelDesign"));
    jDocumentSnapshot1 = new jDocumentSnapshot(fraLabelDesign);
    jDocumentSnapshot1->setMinimumSize(160, 100);
    cmdLabelDesign = modWindowKit::button(fraLabelDesign, "cmdLabelDesign", "Desi&gn...");
    mnuDesignSelection = new QMenu(this);
    mnuDesignSelection->setObjectName(QStringLiteral("mnuDesignSelection"));
    mnuDesignSelection->addAction(QStringLiteral("&Import..."), this, &frmAdminPrdEquipmentLabels::mnuDesignSelectionImport_Click)
        ->setObjectName(QStringLiteral("mnuDesignSelectionImport"));
    mnuDesignSelection->addAction(QStringLiteral("Edit with &Tessary..."), this,
                                  &frmAdminPrdEquipmentLabels::mnuDesignSelectionEdit_Click)
        ->setObjectName(QStringLiteral("mnuDesignSelectionEdit"));
    mnuDesignSelection->addSeparator();
    mnuDesignSelection->addAction(QStringLiteral("E&xport..."), this, &frmAdminPrdEquipmentLabels::mnuDesignSelectionExport_Click)
        ->setObjectName(QStringLiteral("mnuDesignSelectionExport"));
    // With a menu attached, pressing the button opens the menu, so the button needs no click
    // handler of its own.
    cmdLabelDesign->setMenu(mnuDesignSelection);
    auto* design = new QVBoxLayout(fraLabelDesign);
    design->addWidget(jDocumentSnapshot1, 1);
    design->addWidget(cmdLabelDesign, 0, Qt::AlignRight);
    cmdSave = modWindowKit::button(fraLabelFrame, "cmdSave", "&Save");
    // Cancel's key is its own beside Name and Save in every language.
    cmdCancel = modWindowKit::button(fraLabelFrame, "cmdCancel", "&Cancel");
    modL10::setCaptionByKey(cmdCancel, u"&Cancel{#labelEdit}");
    auto* panel = new QVBoxLayout(fraLabelFrame);
    panel->addWidget(lblName);
    panel->addWidget(txtName);
    panel->addWidget(fraLabelDesign, 1);
    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch(1);
    saveRow->addWidget(cmdSave);
    saveRow->addWidget(cmdCancel);
    panel->addLayout(saveRow);

    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdHelp = dialogButtons.help();
    cmdClose = dialogButtons.close();
    // Enter is Close wherever the focus is but on a button: with no default
    // of its own the dialog would take the list's Add, and Enter in the list
    // would start a new label. While a label is edited Close is off, and
    // Enter with it.
    cmdClose->setDefault(true);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addWidget(fraLabelFrame, 1);
    QHBoxLayout* bottom = dialogButtons.row();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);

    // A new row can be a built-in label or an editable one, so the buttons are worked out again
    // each time by calling setEditMode with the mode unchanged. While a label is being edited the
    // panel is left alone, as showLabel would overwrite the typed name and the chosen design.
    connect(lstLabels, &QListWidget::currentRowChanged, this, [this] {
        if (!m_editing)
            showLabel();
        setEditMode(m_editing);
    });
    connect(lstLabels, &QListWidget::itemDoubleClicked, this, &frmAdminPrdEquipmentLabels::cmdEdit_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmAdminPrdEquipmentLabels::cmdAdd_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmAdminPrdEquipmentLabels::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmAdminPrdEquipmentLabels::cmdDelete_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmAdminPrdEquipmentLabels::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAdminPrdEquipmentLabels::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmAdminPrdEquipmentLabels::cmdClose_Click);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    setMinimumSize(524, 236);
    modL10::localizeForm(this);
    // Sets the first button states and locks the edit panel. With no row chosen yet, Edit and
    // Delete start hidden.
    setEditMode(false);
}

// To be called before the dialog is shown, as the constructor leaves the list empty. Without
// company preferences m_list stays as it is and the list is still filled from it.
void frmAdminPrdEquipmentLabels::initializeDialog(const QString& nameToSelect)
{
    if (const auto list = companyList())
        m_list.assignObject(*list);
    fillList(nameToSelect);
}

// Rebuilds the widget from m_list, then chooses the named label, or the first one when the name is
// not found. Rows must keep the order of m_list, because the other methods find a label by its
// row.
void frmAdminPrdEquipmentLabels::fillList(const QString& select)
{
    lstLabels->clear();
    for (int32_t i = 1; i <= m_list.getNumberOfItemDescs(); ++i)
        if (const auto desc = m_list.getItemDescAtPosition(i))
            lstLabels->addItem(desc->getName());
    const int32_t position = m_list.getItemDescPositionByName(select);
    // Position 3 becomes row 2. A name that is not found falls back to row 0, and an empty list to
    // -1, which means no current row.
    lstLabels->setCurrentRow(position > 0 ? position - 1 : (lstLabels->count() > 0 ? 0 : -1));
    // Called directly because the row signal does not fire when the current row stays the same, as
    // with an empty list, and the panel would then keep its old contents.
    showLabel();
}

// Fills the panel from the current row, or clears it when there is none. An item that is not a
// clsDocument is passed on as a null document.
void frmAdminPrdEquipmentLabels::showLabel()
{
    const auto desc = lstLabels->currentRow() >= 0 ? m_list.getItemDescAtPosition(lstLabels->currentRow() + 1) : nullptr;
    if (!desc) {
        jDocumentSnapshot1->clearSnapshot();
        txtName->clear();
        return;
    }
    txtName->setText(desc->getName());
    jDocumentSnapshot1->setSnapshotFromDocument(std::dynamic_pointer_cast<clsDocument>(desc->getItem()));
}

// The one place that sets m_editing and matches the controls to it. Locking the list during an
// edit also keeps m_editedPosition pointing at the same label until Save. Edit and Delete depend
// on the current row too, so this must run again when the row changes.
void frmAdminPrdEquipmentLabels::setEditMode(bool on)
{
    m_editing = on;
    const auto desc = lstLabels->currentRow() >= 0 ? m_list.getItemDescAtPosition(lstLabels->currentRow() + 1) : nullptr;
    // A built-in label shows Add alone (a double-click still opens it).
    const bool editable = desc && desc->getEditable();
    lstLabels->setEnabled(!on);
    cmdAdd->setEnabled(!on);
    cmdEdit->setVisible(editable);
    cmdDelete->setVisible(editable);
    cmdEdit->setEnabled(!on);
    cmdDelete->setEnabled(!on);
    fraLabelFrame->setEnabled(on);
    cmdSave->setVisible(on);
    cmdCancel->setVisible(on);
    cmdClose->setEnabled(!on);
    // Name and focus are set last, since a disabled panel could not take the focus; typing then
    // replaces the proposed name.
    if (on) {
        txtName->selectAll();
        txtName->setFocus();
    }
}

void frmAdminPrdEquipmentLabels::cmdAdd_Click()
{
    // A label reads the company's equipment table: one that cannot be read
    // has been told, and no label is begun on it (the chosen one stays).
    auto design = modBadgeDesigns::newDesign();
    if (!modAdminDBIRes::linkSessionToEquipmentTable(design->getZDOSession().get()))
        return;
    // From here m_design is the new label's design; the list itself gains nothing until Save.
    m_design = design;
    QString name = modAdminDBIRes::getDefaultEquipmentLabelName();
    // Takes the default name if it is free, otherwise adds the first free number: with "Label" and
    // "Label 1" taken, the proposal is "Label 2".
    for (int n = 1; m_list.getItemDescPositionByName(name) > 0; ++n)
        name = modAdminDBIRes::getDefaultEquipmentLabelName() + QLatin1Char(' ') + QString::number(n);
    txtName->setText(name);
    // The preview is drawn from the design's snapshot, so a new design has its snapshot made
    // before it is shown.
    m_design->getKVQHeader()->updateSnapshot(*m_design);
    jDocumentSnapshot1->setSnapshotFromDocument(m_design);
    m_adding = true;
    setEditMode(true);
}

// Reached by button and by double-click, which is why the edit mode is checked here as well. The
// name and position are kept so that Save can find the label and the name check can leave it out.
void frmAdminPrdEquipmentLabels::cmdEdit_Click()
{
    const auto desc = lstLabels->currentRow() >= 0 ? m_list.getItemDescAtPosition(lstLabels->currentRow() + 1) : nullptr;
    if (!desc || m_editing)
        return;
    m_design = std::dynamic_pointer_cast<clsDocument>(desc->getItem());
    // A label without a usable document gets a fresh design, so the menu commands and Save have
    // something to work on.
    if (!m_design)
        m_design = modBadgeDesigns::newDesign();
    m_nameAtEditStart = desc->getName();
    txtName->setText(desc->getName());
    m_editedPosition = lstLabels->currentRow() + 1;
    m_adding = false;
    setEditMode(true);
}

void frmAdminPrdEquipmentLabels::cmdDelete_Click()
{
    const auto desc = lstLabels->currentRow() >= 0 ? m_list.getItemDescAtPosition(lstLabels->currentRow() + 1) : nullptr;
    // Tested in this order so that the user is asked only about a label that exists and may be
    // deleted.
    if (!desc || !desc->getEditable() || !modMessages::confirmRemoveEquipmentLabel(desc->getName()))
        return;
    m_list.removeItemDescAtPosition(lstLabels->currentRow() + 1);
    m_modified = true;
    // The list is rebuilt so rows and positions match again: after position 2 is removed, the
    // former position 3 is found at row 1.
    fillList(QString());
    setEditMode(false);
}

// Tells the user why a name is refused and returns false. Names are compared without outer spaces
// and without regard to case, so " laptop " clashes with "Laptop".
bool frmAdminPrdEquipmentLabels::isLabelNameValid(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        modCLShare::showMessage(modL10::getLocalizedString(QStringLiteral("Please enter the text.")),
                                mb::Information | mb::OKOnly, QString(), false);
        return false;
    }
    // An edited label may keep its own name, also when only its case or outer spaces changed.
    if (!m_adding && trimmed.compare(m_nameAtEditStart.trimmed(), Qt::CaseInsensitive) == 0)
        return true;
    for (int32_t i = 1; i <= m_list.getNumberOfItemDescs(); ++i) {
        const auto desc = m_list.getItemDescAtPosition(i);
        // The edited label is skipped by its position, not its name; for a new label every entry
        // counts.
        if (desc && desc->getName().trimmed().compare(trimmed, Qt::CaseInsensitive) == 0
            && (m_adding || i != m_editedPosition)) {
            modMessages::showNameExistsMessage(trimmed);
            return false;
        }
    }
    return true;
}

// An invalid name leaves the dialog in edit mode with the input intact. Otherwise the label goes
// into m_list, and the company's preferences are not touched until Close.
void frmAdminPrdEquipmentLabels::cmdSave_Click()
{
    if (!m_editing || !isLabelNameValid(txtName->text()))
        return;
    const QString name = txtName->text();
    try {
        // A new label is marked editable, since otherwise setEditMode would hide Edit and Delete
        // for it.
        if (m_design && m_adding) {
            auto desc = std::make_shared<clsItemDesc>();
            desc->setName(name);
            desc->setItem(m_design);
            desc->setEditable(true);
            m_list.addItemDesc(desc.get());
            m_modified = true;
        } else if (m_design) {
            // The position from cmdEdit_Click still holds, because the list was locked in between.
            if (const auto desc = m_list.getItemDescAtPosition(m_editedPosition)) {
                desc->setName(name);
                desc->setItem(m_design);
                m_modified = true;
            }
        }
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jAdminPRDEquipmentLabelList.AddLabel"), &e);
    }
    // Edit mode ends before the list is refilled, so the row changes made by fillList refresh the
    // panel and buttons as in normal browsing. This also happens after a caught error.
    setEditMode(false);
    fillList(name);
}

void frmAdminPrdEquipmentLabels::cmdCancel_Click()
{
    setEditMode(false);
    // Puts back the name and preview of the row that stayed current; a label begun with Add was
    // never in the list, so nothing has to be removed.
    showLabel();
}

// Only replaces the working design and its preview; the label in m_list gets it at Save. A null
// design, as from a file that gave none, leaves the current one in place.
void frmAdminPrdEquipmentLabels::useDesign(const std::shared_ptr<clsDocument>& design)
{
    if (!m_editing || !design)
        return;
    m_design = design;
    jDocumentSnapshot1->setSnapshotFromDocument(m_design);
}

void frmAdminPrdEquipmentLabels::mnuDesignSelectionImport_Click()
{
    try {
        const auto files = modCommonDialog::browseForDesignFiles(
            QString(), modL10::getLocalizedString(QStringLiteral("Import Equipment Label...")), this, false);
        // A missing or empty selection ends the import quietly. The file collection counts from 1,
        // so item(1) below is the first file.
        if (!files || files->count() < 1)
            return;
        useDesign(modBadgeDesigns::readChosenDesignFile(files->item(1), this));
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jAdminPRDEquipmentLabelList.browseForDesignFile"), &e);
    }
}

void frmAdminPrdEquipmentLabels::mnuDesignSelectionEdit_Click()
{
    if (!m_editing || !m_design)
        return;
    // The designer works on m_design directly, and the preview is redrawn only when it returns
    // true.
    if (modBadgeDesigns::editBadgeDesign(*m_design, clsAppStartup::EquipmentLabel, this))
        jDocumentSnapshot1->setSnapshotFromDocument(m_design);
}

void frmAdminPrdEquipmentLabels::mnuDesignSelectionExport_Click()
{
    if (m_design)
        modBadgeDesigns::exportDesignFile(*m_design, this);
}

// Without changes the dialog just closes. With changes the design right is tested first, then the
// list is stored; if the right is missing or saving fails, the dialog stays open with the changes
// still in m_list.
void frmAdminPrdEquipmentLabels::cmdClose_Click()
{
    if (m_editing)
        return;
    if (m_modified && !modAdminAccRoles::getAllowDesign()) {
        modDeskTexts::showNotPermitted();
        return;
    }
    if (m_modified) {
        const auto global = modApp::getPrdGlobal();
        if (global) {
            // The list must be placed in the global preferences before savePrdGlobal is called, as
            // that call is given no list of its own.
            global->setMember(clsAdminPrdGlobal::EquipmentLabelList, &m_list);
            const auto prds = modApp::getStoredPrds();
            if (prds && !prds->savePrdGlobal())
                return;
        }
    }
    accept();
}
