/*
 * Lists the columns of one kind, text or picture, from a document's data source and lets the user
 * accept one. fillFields is the centre: the constructor, setControlData and the data-source link
 * all go through it, and it sets the list, the Insert button and the label together. The result is
 * not copied on accept, so getSelectedField must be called while the dialog still exists.
 */
#include "dialogs/data/frmZDOInsertDBField.h"

#include "data/catalog/clsZDOXColumnList.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "designer/panels/jSelectDBField.h"
#include "document/clsDocument.h"
#include "records/source/modDataSourceDialogs.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modPanelsKeys.h"
#include "texts/modPropertyDialogsKeys.h"
#include "texts/modTextInputKeys.h"
#include "texts/modTextsDialogsKeys.h"
#include "texts/modTitleRoom.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/textinput/jLinkLabel.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString text(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

} // namespace

frmZDOInsertDBField::frmZDOInsertDBField(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmZDOInsertDBField"));
    setWindowTitle(text(modPropertyDialogs::key::insertDBFieldTitle));
    setModal(true);
    lblFields = new QLabel(this);
    lblFields->setObjectName(QStringLiteral("lblFields"));
    modL10::setDoNotTranslate(lblFields); // set from the looked-up captions
    lstFields = new QListWidget(this);
    lstFields->setObjectName(QStringLiteral("lstFields"));
    lblFields->setBuddy(lstFields);
    cmdDataSource = new jLinkLabel(text(modPanels::key::databaseSourceLink), this);
    cmdDataSource->setObjectName(QStringLiteral("jDataSourceLabel"));
    clsDialogButtons dialogButtons(this, clsDialogButtons::Arrangement::Box);
    dialogButtons.translateCaptions().windowHandlesButtons();
    cmdInsert = dialogButtons.ok(modTextInput::key::captionInsertLink, "cmdInsert");
    cmdCancel = dialogButtons.cancel();
    cmdHelp = dialogButtons.help();
    QDialogButtonBox* buttons = dialogButtons.box();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblFields);
    layout->addWidget(lstFields);
    layout->addWidget(cmdDataSource, 0, Qt::AlignLeft);
    layout->addWidget(buttons);
    modTitleRoom::fit(*this);
    connect(cmdInsert, &QPushButton::clicked, this, &frmZDOInsertDBField::cmdInsert_Click);
    connect(lstFields, &QListWidget::itemDoubleClicked, this, &frmZDOInsertDBField::cmdInsert_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A source dialog that returns false leaves the list and the selection alone. After a change
    // the flag stays set even if this dialog is then cancelled, so the caller can still learn that
    // the source is different.
    connect(cmdDataSource, &QPushButton::clicked, this, [this] {
        if (!modDataSourceDialogs::showDatabaseSourceDialog(m_document, this))
            return;
        m_sourceChanged = true;
        fillFields();
    });
    // No document is set yet; this first call gives the label its heading, as it was created
    // without text.
    fillFields();
}

// Document and kind are stored before fillFields, which reads both. It can be called again for
// another document, as the list is rebuilt from empty.
void frmZDOInsertDBField::setControlData(const std::shared_ptr<clsDocument>& document, bool pictureFields,
                                         bool showDataSourceLink)
{
    m_document = document;
    m_pictureFields = pictureFields;
    cmdDataSource->setVisible(showDataSourceLink);
    fillFields();
}

void frmZDOInsertDBField::fillFields()
{
    lstFields->clear();
    lstFields->addItems(jSelectDBField::columnNames(m_document, m_pictureFields ? 1 : 0));
    // The first row is made current so that Insert has a column to work on as soon as it is
    // enabled.
    if (lstFields->count() > 0)
        lstFields->setCurrentRow(0);
    lstFields->setEnabled(lstFields->count() > 0);
    cmdInsert->setEnabled(lstFields->count() > 0);
    // "No fields present" says the source has columns, none of this kind;
    // a document without a source (no columns read) keeps the heading.
    const auto session = m_document ? m_document->getZDOSession() : nullptr;
    // A missing document, session or recordset each ends in a null column list, which counts as
    // having no columns.
    const auto all = session && session->getRecordset() ? session->getRecordset()->getZDOXColumnList() : nullptr;
    const bool hasColumns = all && all->getNumberOfColumns() > 0;
    // Example: the source has five columns and none is a picture. With pictures asked for, the
    // list is empty but hasColumns is true, so the label says that no such fields are present.
    lblFields->setText(lstFields->count() > 0 || !hasColumns ? text(modPropertyDialogs::key::insertDBFieldHeading)
                                                             : modCaptionsCommon::getCaptionNoFieldsPresent(m_pictureFields));
}

// Gives the empty string when no item is current, which cmdInsert_Click takes as nothing to
// insert.
QString frmZDOInsertDBField::getSelectedField() const
{
    const QListWidgetItem* item = lstFields->currentItem();
    return item ? item->text() : QString();
}

void frmZDOInsertDBField::cmdInsert_Click()
{
    if (getSelectedField().isEmpty())
        return;
    // Set before accept() closes the dialog, because getExitStatus reports this flag.
    m_accepted = true;
    accept();
}
