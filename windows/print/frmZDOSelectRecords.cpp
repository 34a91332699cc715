#include "windows/print/frmZDOSelectRecords.h"

#include "data/filter/modZDOMatch.h"
#include "data/recordpages/clsKeyedTable.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDOSession.h"
#include "data/session/modZDORecordIdentity.h"
#include "records/clsRecordsWindow.h"
#include "records/list/clsRecordPageModel.h"
#include "records/editor/jDBFind.h"
#include "records/editor/jDBNavigator.h"
#include "records/list/jRecordSelector.h"
#include "records/query/modRecordsQuery.h"
#include "shell/help/modHelp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmZDOSelectRecords::frmZDOSelectRecords(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDOSelectRecords"));
    setWindowTitle(QStringLiteral("Select Database Record(s)"));
    setMinimumSize(640, 420);
    jRecordSelector1 = new jRecordSelector(this);
    jRecordSelector1->setObjectName(QStringLiteral("jRecordSelector1"));
    cmdSelectAll = new QPushButton(QStringLiteral("Select &All"), this);
    cmdSelectAll->setObjectName(QStringLiteral("cmdSelectAll"));
    cmdClear = new QPushButton(QStringLiteral("C&lear"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp);
    for (QPushButton* b : {cmdSelectAll, cmdClear, cmdCancel, cmdHelp})
        b->setAutoDefault(false);
    QHBoxLayout* buttons = dialogButtons.row();
    buttons->insertWidget(0, cmdSelectAll);
    buttons->insertWidget(1, cmdClear);
    clsDialogButtons::tabAlong(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(jRecordSelector1, 1);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmZDOSelectRecords::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmZDOSelectRecords::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    connect(cmdSelectAll, &QPushButton::clicked, this, &frmZDOSelectRecords::cmdSelectAll_Click);
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        if (jRecordSelector1->listModel())
            jRecordSelector1->listModel()->setSelectedKeys({});
    });
    // Enter in the page box moves to the page and presses Ok.
    jRecordSelector1->jDBNavigator1->setEnterGoesOn(true);
    modL10::localizeForm(this);
}

frmZDOSelectRecords::~frmZDOSelectRecords() = default;

void frmZDOSelectRecords::keyPressEvent(QKeyEvent* event)
{
    // Enter in the selector's find box finds; it does not close the dialog.
    // From the page box it goes on to Ok, as from the dialog's other boxes.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && qobject_cast<QLineEdit*>(focusWidget()) && jRecordSelector1->jDBFind1->isAncestorOf(focusWidget())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Opened on a set that holds no record (a filter may keep none), the dialog
// says so once, when it first comes up, and stays open.
void frmZDOSelectRecords::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_activated || !m_session)
        return;
    m_activated = true;
    modZDO::areRecordsPresent(m_session);
}

bool frmZDOSelectRecords::initializeDialog(clsZDOSession* session, bool allowMultipleSelection)
{
    m_session = session;
    m_table = clsRecordsWindow::sessionTable(session);
    if (!m_table)
        return false;
    // Only the records the job can print are offered: those of the
    // session's filter, in its order.
    modRecordsQuery::applyCommandView(session->getCommand(), m_table.get());
    jRecordSelector1->initializeRecordSelector(m_table, true, true);
    jRecordSelector1->setPickMode(allowMultipleSelection);
    // The columns as the design's record view shows them.
    if (jRecordSelector1->listModel())
        jRecordSelector1->listModel()->showColumnsAs(dynamic_cast<const clsZDORecordView*>(session->getRecordView()));
    cmdSelectAll->setVisible(allowMultipleSelection);
    // The list names records by the linked table's key or rowid, which is
    // how the session's recordset names them too.
    if (jRecordSelector1->listModel())
        jRecordSelector1->listModel()->setSelectedKeys(modZDORecordIdentity::printSelectionIdentities(*m_session));
    return true;
}

void frmZDOSelectRecords::cmdSelectAll_Click()
{
    jRecordSelector1->selectAll();
}

void frmZDOSelectRecords::cmdOK_Click()
{
    if (!m_session || !m_table || !jRecordSelector1->listModel()) {
        reject();
        return;
    }
    const QList<QVariant> keys = jRecordSelector1->listModel()->selectedKeys();
    if (modZDORecordIdentity::selectForPrinting(*m_session, keys) < 0) {
        modCaptionsCommon::showDataErrorText(m_session->readErrorMessage());
        return;
    }
    accept();
}
