/*
 * Wraps the join list control in a dialog with Ok, Cancel and Help. initializeDialog passes the
 * session and joins to the control, which does the editing and keeps the changed list, and the
 * getters read their answers back from it. The dialog's one piece of state is whether Ok was
 * pressed.
 */
#include "records/schema/frmZDOSchemaJoinList.h"

#include "records/schema/dOZSchemaJoinList.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QPushButton>
#include <QVBoxLayout>

frmZDOSchemaJoinList::frmZDOSchemaJoinList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDOSchemaJoinList"));
    setWindowTitle(QStringLiteral("Manage Custom Joins"));
    jDOSJLJoins = new dOZSchemaJoinList(this);
    // These pointers are borrowed from the embedded control, which owns its widgets; they are
    // valid as long as jDOSJLJoins lives.
    lstJoins = jDOSJLJoins->lstJoins;
    cmdAdd = jDOSJLJoins->cmdAdd;
    cmdEdit = jDOSJLJoins->cmdEdit;
    cmdDelete = jDOSJLJoins->cmdDelete;
    lblErrorMsg = jDOSJLJoins->lblErrorMsg;
    txtLHSTable = jDOSJLJoins->txtLHSTable;
    txtRHSTable = jDOSJLJoins->txtRHSTable;
    txtJoinCondition = jDOSJLJoins->txtJoinCondition;
    auto* row = clsDialogButtons(this).plainButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();
    auto* top = new QVBoxLayout(this);
    top->addWidget(jDOSJLJoins, 1);
    top->addLayout(row);
    setMinimumSize(600, 320);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_exit = true;
        accept();
    });
    modL10::localizeForm(this);
}

void frmZDOSchemaJoinList::initializeDialog(clsZDOSession* session, const clsZDOSchemaJoinList* joins,
                                            const QString& selected, const QString& linkedTable)
{
    jDOSJLJoins->initializeUI(session, joins, selected, linkedTable, false);
}

bool frmZDOSchemaJoinList::getExitStatus() const
{
    // Ok on an untouched list counts as no change, so the launcher leaves the schema's joins as
    // they are.
    return m_exit && jDOSJLJoins->isListChanged();
}

const clsZDOSchemaJoinList& frmZDOSchemaJoinList::getSchemaJoinList() const
{
    return jDOSJLJoins->getSchemaJoinList();
}

bool frmZDOSchemaJoinList::isListChanged() const
{
    return jDOSJLJoins->isListChanged();
}

bool frmZDOSchemaJoinList::hasAssociatedTableChanged() const
{
    return jDOSJLJoins->hasAssociatedTableChanged();
}

QString frmZDOSchemaJoinList::getSelectedJoin() const
{
    return jDOSJLJoins->getSelectedJoin();
}
