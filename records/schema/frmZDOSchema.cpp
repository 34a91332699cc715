/*
 * Shows the tables, views and custom joins behind a document's session, either on three tabs or in
 * one plain list. initializeDialog decides between the two from the database type and keeps the
 * answer in m_tabbed, which the query methods read to know which lists to ask. The lists do the
 * work and record what changed; the dialog only combines their answers. SSTab1_Click keeps the
 * joins in step with the tables when the user leaves the first tab.
 */
#include "records/schema/frmZDOSchema.h"

#include "data/catalog/clsZDOSchema.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "data/sources/modZDODBTypes.h"
#include "document/clsDocument.h"
#include "records/schema/dOZSchemaJoinList.h"
#include "records/structure/dOZSchemaTableList.h"
#include "shell/help/modHelp.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

frmZDOSchema::frmZDOSchema(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDOSchema"));
    setWindowTitle(QStringLiteral("Database Schema"));
    setMinimumSize(560, 360);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    jDOSTLTables = new dOZSchemaTableList;
    jDOSTLTables->setObjectName(QStringLiteral("jDOSTLTables"));
    jDOSTLViews = new dOZSchemaTableList;
    jDOSTLViews->setObjectName(QStringLiteral("jDOSTLViews"));
    // The lists on the tabs are created without a parent, since addTab takes them over. This one
    // sets its object name in its own constructor.
    jDOSJLJoins = new dOZSchemaJoinList;
    SSTab1->addTab(jDOSTLTables, QStringLiteral("&Tables"));
    SSTab1->addTab(jDOSTLViews, QStringLiteral("&Views"));
    SSTab1->addTab(jDOSJLJoins, QStringLiteral("&Custom Joins"));
    jDOSTLTablesForSingularTableTypeSupportDBs = new dOZSchemaTableList(this);
    jDOSTLTablesForSingularTableTypeSupportDBs->setObjectName(
        QStringLiteral("jDOSTLTablesForSingularTableTypeSupportDBs"));
    jDOSTLTablesForSingularTableTypeSupportDBs->hide();
    for (dOZSchemaTableList* list : {jDOSTLTables, jDOSTLViews, jDOSTLTablesForSingularTableTypeSupportDBs})
        list->setKvqListCaption(QString());
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdClose = dialogButtons.close();
    cmdClose->setDefault(true);
    cmdHelp = dialogButtons.help();
    cmdHelp->setAutoDefault(false);
    QHBoxLayout* buttons = dialogButtons.row();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(jDOSTLTablesForSingularTableTypeSupportDBs, 1);
    layout->addLayout(buttons);
    // Connected after the tabs are added, because the first addTab already emits currentChanged
    // and would run SSTab1_Click while the dialog is being built.
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmZDOSchema::SSTab1_Click);
    // Closing hides the dialog; the launcher reads the answers before it goes.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    modL10::localizeForm(this);
}

void frmZDOSchema::initializeDialog(const std::shared_ptr<clsDocument>& document, const QString& selectedTable,
                                    bool suppressLinkedMessages)
{
    try {
        clsZDOSession* session = document ? document->getZDOSession().get() : nullptr;
        // Without a session or an address the dialog stays empty and m_tabbed keeps its value from
        // before.
        if (!session || !session->getAddress())
            return;
        const clsZDOAddress* address = session->getAddress();
        m_tabbed = modZDODBTypes::hasTableTypeCategories(address->getDBType(), address->getFileType());
        // m_tabbed shows exactly one of the two layouts; the query methods must ask the same one,
        // as the other is never filled.
        SSTab1->setVisible(m_tabbed);
        jDOSTLTablesForSingularTableTypeSupportDBs->setVisible(!m_tabbed);
        if (!m_tabbed) {
            jDOSTLTablesForSingularTableTypeSupportDBs->initializeUI(document, 0, selectedTable, suppressLinkedMessages);
            return;
        }
        SSTab1->setCurrentIndex(0);
        jDOSTLTables->initializeUI(document, 0, selectedTable, suppressLinkedMessages);
        jDOSTLViews->initializeUI(document, 1, selectedTable, suppressLinkedMessages);
        const clsZDOSchema* schema = session->getSchema();
        const QString linked = session->getCommand() ? session->getCommand()->getLinkedTable() : QString();
        // The last argument makes the join list write each accepted change into the session's
        // schema at once. With suppressLinkedMessages the linked name is passed empty, so the join
        // list never reports the associated join as changed. A null schema, or join sources of
        // another type, give an empty join list.
        jDOSJLJoins->initializeUI(session,
                                  schema ? dynamic_cast<const clsZDOSchemaJoinList*>(schema->getJoinSources()) : nullptr,
                                  selectedTable, suppressLinkedMessages ? QString() : linked, true);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("frmZDOSchema.initializeDialog"), &e);
    }
}

// The signal brings the new tab, while m_tab still holds the one being left, so it may be updated
// only after the test. Going from Tables (0) to Custom Joins (2) refreshes the joins; going back
// from 2 to 0 does not. Passing through Views works too, as the refresh is done on leaving Tables.
void frmZDOSchema::SSTab1_Click(int tab)
{
    // Tables renamed or deleted on the first tab show in the joins.
    if (m_tab == 0)
        jDOSJLJoins->refreshUI();
    m_tab = tab;
}

QString frmZDOSchema::getSelectedTable() const
{
    if (!m_tabbed)
        return jDOSTLTablesForSingularTableTypeSupportDBs->getSelectedTable();
    const QString table = jDOSTLTables->getSelectedTable();
    // A choice on the Tables tab wins over a chosen join, whichever tab is in front; a view chosen
    // on the Views tab is not returned.
    return table.isEmpty() ? jDOSJLJoins->getSelectedJoin() : table;
}

bool frmZDOSchema::isTableModified() const
{
    // A view renamed or dropped changes what a document may read as well.
    if (!m_tabbed)
        return jDOSTLTablesForSingularTableTypeSupportDBs->isTableModified();
    return jDOSTLTables->isTableModified() || jDOSTLViews->isTableModified() || jDOSJLJoins->isListChanged();
}

bool frmZDOSchema::hasAssociatedTableChanged() const
{
    if (!m_tabbed)
        return jDOSTLTablesForSingularTableTypeSupportDBs->hasAssociatedTableChanged();
    // One list is enough for a yes, as the associated source may be a table, a view or a custom
    // join.
    return jDOSTLTables->hasAssociatedTableChanged() || jDOSTLViews->hasAssociatedTableChanged()
        || jDOSJLJoins->hasAssociatedTableChanged();
}
