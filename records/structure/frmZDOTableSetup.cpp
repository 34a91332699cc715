#include "records/structure/frmZDOTableSetup.h"

#include "records/structure/dOZSchemaTableList.h"
#include "shell/help/modHelp.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmZDOTableSetup::frmZDOTableSetup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDOTableSetup"));
    setWindowTitle(QStringLiteral("Table Setup..."));
    dOZSchemaTableList1 = new dOZSchemaTableList(this);
    dOZSchemaTableList1->setObjectName(QStringLiteral("dOZSchemaTableList1"));
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdClose = dialogButtons.close();
    cmdClose->setAutoDefault(false);
    // Enter is Close wherever the focus is: with no default of its own the
    // window would take the table list's Add, and Enter in the list would
    // add a table.
    cmdClose->setDefault(true);
    cmdHelp = dialogButtons.help();
    cmdHelp->setAutoDefault(false);
    QHBoxLayout* buttons = dialogButtons.row();
    auto* box = new QVBoxLayout(this);
    box->addWidget(dOZSchemaTableList1, 1);
    box->addLayout(buttons);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    modL10::localizeForm(this);
}

void frmZDOTableSetup::initializeTableSetup(std::shared_ptr<clsDocument> document, const QString& associatedTable,
                                            bool ignoreDocumentLinks)
{
    dOZSchemaTableList1->initializeUI(std::move(document), -1, associatedTable, ignoreDocumentLinks);
}

QString frmZDOTableSetup::getSelectedTable() const { return dOZSchemaTableList1->getSelectedTable(); }
bool frmZDOTableSetup::isTableModified() const { return dOZSchemaTableList1->isTableModified(); }
bool frmZDOTableSetup::hasAssociatedTableChanged() const { return dOZSchemaTableList1->hasAssociatedTableChanged(); }

frmZDOTableSetup::Result frmZDOTableSetup::showTableSetup(QWidget* parent, std::shared_ptr<clsDocument> document,
                                                          const QString& associatedTable, bool ignoreDocumentLinks)
{
    frmZDOTableSetup form(parent);
    form.initializeTableSetup(std::move(document), associatedTable, ignoreDocumentLinks);
    form.exec();
    return {form.getSelectedTable(), form.isTableModified(), form.hasAssociatedTableChanged()};
}
