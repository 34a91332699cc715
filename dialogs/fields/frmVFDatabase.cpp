/*
 * Lets the user bind a variable field to a database column and give it a unique name.
 * initializeVFDatabase fills the column list, prepares a descriptor and copies it into m_desc,
 * which the dialog works on. Selecting a column proposes a name, and Insert checks the name and
 * writes both into m_desc. The columns and the error text share one place: refreshUI shows one of
 * the two, depending on whether the list is empty. A changed data source refills the list and
 * proposes a name again.
 */
#include "dialogs/fields/frmVFDatabase.h"

#include "data/session/clsZDOSession.h"
#include "data/session/modZDOMisc.h"
#include "document/clsDocument.h"
#include "fields/kinds/modVariableField.h"
#include "objects/text/clsVFDatabase.h"
#include "platform/runtime/rtError.h"
#include "records/source/modDataSourceDialogs.h"
#include "shell/help/modHelp.h"
#include "shell/startup/modApp.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modFieldsKeys.h"
#include "texts/modMSGDBKeys.h"
#include "texts/modTextsDialogsKeys.h"
#include "texts/modWidgetsKeys.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace key = modFields::key;

frmVFDatabase::frmVFDatabase(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmVFDatabase"));
    setWindowTitle(key::databaseFieldTitle.toString());
    fraDBField = new QGroupBox(this);
    fraDBField->setObjectName(QStringLiteral("fraDBField"));
    lblSelectField = new QLabel(key::selectAField.toString(), fraDBField);
    lblSelectField->setObjectName(QStringLiteral("lblSelectField"));
    lstFields = new QListWidget(fraDBField);
    lstFields->setObjectName(QStringLiteral("lstFields"));
    lblSelectField->setBuddy(lstFields);
    lblFieldName = new QLabel(key::uniqueNameForField.toString(), fraDBField);
    lblFieldName->setObjectName(QStringLiteral("lblFieldName"));
    txtFieldName = new QLineEdit(fraDBField);
    txtFieldName->setObjectName(QStringLiteral("txtFieldName"));
    txtFieldName->setProperty("l10Tag", QStringLiteral("DNT"));
    lblFieldName->setBuddy(txtFieldName);
    fraDBError = new QGroupBox(modMSGDB::key::captionDatabaseError.toString(), this);
    fraDBError->setObjectName(QStringLiteral("fraDBError"));
    lblDBError = new QLabel(key::noDatabaseFields.toString(), fraDBError);
    lblDBError->setObjectName(QStringLiteral("lblDBError"));
    lblDBError->setWordWrap(true);
    cmdDBSource = new QPushButton(key::databaseSource.toString(), this);
    cmdDBSource->setObjectName(QStringLiteral("cmdDBSource"));
    cmdInsert = new QPushButton(key::insertField.toString(), this);
    cmdInsert->setObjectName(QStringLiteral("cmdInsert"));
    cmdInsert->setDefault(true);
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdCancel = dialogButtons.cancel();
    cmdHelp = dialogButtons.help();

    auto* fieldFace = new QVBoxLayout(fraDBField);
    fieldFace->addWidget(lblSelectField);
    fieldFace->addWidget(lstFields);
    fieldFace->addWidget(lblFieldName);
    fieldFace->addWidget(txtFieldName);
    auto* errorFace = new QVBoxLayout(fraDBError);
    errorFace->addWidget(lblDBError);
    QHBoxLayout* buttons = dialogButtons.row();
    buttons->insertWidget(0, cmdDBSource);
    // Index 2 counts the source button already put in at 0, so the two inserts must keep this
    // order.
    buttons->insertWidget(2, cmdInsert);
    clsDialogButtons::tabAlong(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraDBField);
    layout->addWidget(fraDBError);
    layout->addLayout(buttons);

    connect(cmdDBSource, &QPushButton::clicked, this, &frmVFDatabase::cmdDBSource_Click);
    connect(cmdInsert, &QPushButton::clicked, this, &frmVFDatabase::cmdInsert_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmVFDatabase::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    // A column picked with the arrow keys names the field as a click does.
    connect(lstFields, &QListWidget::currentItemChanged, this, &frmVFDatabase::lstFields_Click);
    // A click on the row that is already current raises no currentItemChanged, so itemClicked is
    // wired as well. It also arrives once the mouse has selected the row, which selectedColumn
    // requires.
    connect(lstFields, &QListWidget::itemClicked, this, &frmVFDatabase::lstFields_Click);
    connect(lstFields, &QListWidget::itemDoubleClicked, this, &frmVFDatabase::cmdInsert_Click);
    // Escape and the window's close button end in reject() and not in cmdCancel_Click, so the
    // status is cleared here too.
    connect(this, &QDialog::rejected, this, [this] { m_exitStatus = false; });
    refreshUI();
}

// A row that is current but not selected counts as no choice and gives the empty string.
QString frmVFDatabase::selectedColumn() const
{
    const QListWidgetItem* item = lstFields->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// Rebuilds the list from empty. An exception is reported and not passed on, and the code after the
// catch still runs, so the frames and buttons match whatever was listed.
void frmVFDatabase::populateFieldsList()
{
    lstFields->clear();
    try {
        if (m_document) {
            const bool equipment = !modApp::isNotEquipmentLabelMode();
            auto* session = m_document->getZDOSession().get();
            for (const QString& name : modZDOMisc::getFieldColumnNames(session, equipment)) {
                // Equipment mode leaves out these two columns, by whole name and in any letter
                // case: "id" is skipped, "GridID" is listed.
                if (equipment && (name.compare(QLatin1String("LocationID"), Qt::CaseInsensitive) == 0 ||
                                  name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0))
                    continue;
                lstFields->addItem(name);
            }
        }
    } catch (const std::exception&) {
        modCLShare::reportError(QStringLiteral("frmVFDatabase.populateFieldsList"), rt::errNumber());
    }
    if (lstFields->count() > 0) {
        lstFields->setCurrentRow(0);
        lstFields->setEnabled(true);
    }
    refreshUI();
}

// list and descriptor work both ways: where the caller passes null, a new object is created and
// handed back through the reference. A null document leaves everything untouched.
void frmVFDatabase::initializeVFDatabase(clsDocument* document, ItemDescListPtr& list, ItemDescPtr& descriptor)
{
    if (!document)
        return;
    try {
        m_document = document;
        // Must come before the naming below, which takes the selected column, here the first row,
        // as the base of the new name.
        populateFieldsList();
        if (!list)
            list = std::make_shared<clsItemDescList>();
        if (!descriptor) {
            descriptor = modVariableField::createVFDesc(list.get(), modVariableField::vfDatabase);
            descriptor->setName(list->getUniqueName(selectedColumn(), true));
        } else {
            // A descriptor passed in means an existing field is being edited, so the button offers
            // an update.
            cmdInsert->setText(modCaptionsCommon::getCaptionUpdateField());
        }
        // From here on lstFields_Click acts on selection changes. m_desc is filled before a row is
        // picked below, because that slot compares the column with the one m_desc holds.
        m_list = list;
        m_desc->assignObject(*descriptor);
        txtFieldName->setText(m_desc->getName());
        if (const auto* field = dynamic_cast<const clsVFDatabase*>(m_desc->getItem().get())) {
            // MatchFixedString ignores letter case, so a field stored as "Customer" still finds
            // the column "CUSTOMER".
            const auto found = lstFields->findItems(field->getFieldName(), Qt::MatchFixedString);
            if (!found.isEmpty())
                lstFields->setCurrentItem(found.first());
            else if (lstFields->count() > 0)
                lstFields->setCurrentRow(0);
        }
        refreshButtonsUI();
    } catch (const std::exception&) {
        modCLShare::reportError(QStringLiteral("frmVFDatabase.initializeVFDatabase"), rt::errNumber());
    }
}

void frmVFDatabase::refreshUI()
{
    const bool empty = lstFields->count() == 0;
    fraDBField->setVisible(!empty);
    fraDBError->setVisible(empty);
    cmdDBSource->setEnabled(modDataSourceDialogs::maySetUpDataSource());
    refreshButtonsUI();
}

void frmVFDatabase::refreshButtonsUI() { cmdInsert->setEnabled(!selectedColumn().isEmpty()); }

void frmVFDatabase::lstFields_Click()
{
    // While populateFieldsList first fills the list there is no m_list yet, and the selection
    // signals end here.
    if (!m_list)
        return;
    const QString column = selectedColumn();
    const auto* field = dynamic_cast<const clsVFDatabase*>(m_desc->getItem().get());
    // Returning to the field's own column brings back its own name. Example: a field named "Part1"
    // on column Part gets a proposal made from Color when Color is selected, and "Part1" again
    // when Part is.
    if (field && field->getFieldName().compare(column, Qt::CaseInsensitive) == 0)
        txtFieldName->setText(m_desc->getName());
    else
        txtFieldName->setText(m_list->getUniqueName(column, true));
    refreshButtonsUI();
}

// Answers false both for a refused name and for an exception, so cmdInsert_Click keeps the dialog
// open in either case.
bool frmVFDatabase::isInputValid()
{
    try {
        // An unchanged name, letter case aside, skips the test for new names, since the list that
        // test is given may already hold it.
        if (txtFieldName->text().compare(m_desc->getName(), Qt::CaseInsensitive) == 0)
            return true;
        if (modVariableField::isNewVFNameValid(txtFieldName->text(), m_list.get()))
            return true;
        // The refused name is selected and focused so that typing replaces it.
        txtFieldName->selectAll();
        txtFieldName->setFocus();
        return false;
    } catch (const std::exception&) {
        modCLShare::reportError(QStringLiteral("frmVFDatabase.isInputValid"), rt::errNumber());
        return false;
    }
}

void frmVFDatabase::readValuesFromUI()
{
    // A new field object takes over the held one's settings, then gets the new column. The held
    // object itself is not altered; setItem puts the new one in its place. If the item is of
    // another kind, the field starts from its defaults.
    auto field = std::make_shared<clsVFDatabase>();
    if (const auto* held = dynamic_cast<const clsVFDatabase*>(m_desc->getItem().get()))
        field->assignObject(*held);
    m_desc->setName(txtFieldName->text().trimmed());
    field->setFieldName(selectedColumn());
    m_desc->setItem(field);
}

void frmVFDatabase::cmdInsert_Click()
{
    // A double click gets here without the button, so the column is checked again; without one the
    // name is not checked at all.
    if (selectedColumn().isEmpty() || !isInputValid())
        return;
    readValuesFromUI();
    m_exitStatus = true;
    hide();
}

void frmVFDatabase::cmdCancel_Click()
{
    m_exitStatus = false;
    hide();
}

void frmVFDatabase::cmdDBSource_Click()
{
    if (!m_document)
        return;
    // The caller owns the document for the dialog's life: a pointer that
    // shares no ownership.
    const std::shared_ptr<clsDocument> borrowed(std::shared_ptr<clsDocument>(), m_document);
    // When the source dialog returns false, the list, the selection and the typed name stay as
    // they are.
    if (!modDataSourceDialogs::showDatabaseSourceDialog(borrowed, this))
        return;
    populateFieldsList();
    // The refill made the first row current, and the name is brought into line with it. An empty
    // list has no column to name, and refreshUI has already switched to the error frame.
    if (lstFields->count() > 0)
        lstFields_Click();
}
