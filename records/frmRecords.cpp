#include "records/frmRecords.h"

#include "records/editor/jDBFind.h"
#include "data/command/clsZDOCommand.h"
#include "data/select/clsZDOSelectStatement.h"
#include "records/find/frmZDOFind.h"
#include "records/query/dOZFilterChoiceSelection.h"
#include "records/query/modRecordsQuery.h"
#include "records/source/modDataSourceDialogs.h"
#include "records/textfile/frmZDODefineTextFormat.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modMSGDB.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modPermission.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QSize kLeast(760, 520);

} // namespace

frmRecords::frmRecords(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRecords"));
    setWindowTitle(QStringLiteral("Records"));
    setMinimumSize(kLeast);
    jDBEditor1 = new jDBEditor(this);
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdClose = dialogButtons.close();
    cmdClose->setAutoDefault(false);
    cmdSort = new QPushButton(QStringLiteral("S&ort..."), this);
    cmdSort->setObjectName(QStringLiteral("cmdSort"));
    cmdSort->setToolTip(QStringLiteral("Sort the records"));
    cmdFindDialog = new QPushButton(QStringLiteral("&Find..."), this);
    cmdFindDialog->setObjectName(QStringLiteral("cmdFindDialog"));
    cmdFindDialog->setToolTip(QStringLiteral("Find a record by its text (Ctrl+F)"));
    cmdFindDialog->setAutoDefault(false);
    cmdTextFormat = new QPushButton(QStringLiteral("Text For&mat..."), this);
    cmdTextFormat->setObjectName(QStringLiteral("cmdTextFormat"));
    cmdTextFormat->setAutoDefault(false);
    cmdTextFormat->hide();
    cmdSort->setAutoDefault(false);
    cmdSort->hide();
    QHBoxLayout* buttons = dialogButtons.row({cmdSort, cmdFindDialog, cmdTextFormat});
    auto* top = new QVBoxLayout(this);
    top->addWidget(jDBEditor1, 1);
    top->addLayout(buttons);
    connect(cmdClose, &QPushButton::clicked, this, &frmRecords::reject);
    connect(jDBEditor1->dOZFilterChoiceSelection1, &dOZFilterChoiceSelection::filterChoiceChanged, this,
            &frmRecords::filterChoiceChanged);
    connect(cmdSort, &QPushButton::clicked, this, &frmRecords::cmdSort_Click);
    // Sorting reads the records again and shows the current one in the
    // form: while a record is entered it waits, as the filter does, and
    // leaves its access key to the entry's own buttons (Save, Cancel).
    connect(jDBEditor1, &jDBEditor::recordActionChanged, cmdSort,
            [this](int32_t action) { cmdSort->setEnabled(action == jDBEditor::ActionView); });
    connect(cmdFindDialog, &QPushButton::clicked, this, &frmRecords::cmdFindDialog_Click);
    connect(cmdTextFormat, &QPushButton::clicked, this, &frmRecords::cmdTextFormat_Click);
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    findKey->setObjectName(QStringLiteral("findShortcut"));
    connect(findKey, &QShortcut::activated, this, &frmRecords::cmdFindDialog_Click);
    modL10::localizeForm(this);
}

bool frmRecords::event(QEvent* event)
{
    const bool done = QDialog::event(event);
    // A minimum of its own would stand in for the layout's: the editor's
    // toolbar row grows with the language and with what it shows.
    if (event->type() == QEvent::LayoutRequest && layout())
        setMinimumSize(kLeast.expandedTo(layout()->totalMinimumSize()));
    return done;
}

void frmRecords::reject()
{
    // Esc while entering a record cancels the entry first.
    if (jDBEditor1->getRecordAction() != jDBEditor::ActionView) {
        if (!jDBEditor1->executePendingAction())
            return;
    }
    QDialog::reject();
}

void frmRecords::setQueryCommand(clsZDOCommand* command)
{
    m_command = command;
    dOZFilterChoiceSelection* filter = jDBEditor1->dOZFilterChoiceSelection1;
    cmdSort->setVisible(command != nullptr);
    // The editor offers the filter choice while browsing a command's records.
    if (!command) {
        filter->setUIData(nullptr, nullptr);
        return;
    }
    filter->setUIData(command, command->getSelectStatement()->getSelectFilterChoice());
    // The table is bound (and may be read again) after the command is set.
    filter->setTrial([this](const clsZDOFilter& f, QString* error) {
        return modRecordsQuery::tableTrial(m_command, jDBEditor1->table())(f, error);
    });
}

void frmRecords::filterChoiceChanged(const clsZDOSelectFilterChoice* choice)
{
    // The same choice accepted again reloads nothing and changes nothing.
    if (!modRecordsQuery::applyFilterChoice(m_command, jDBEditor1->table(), choice))
        return;
    m_queryChanged = true;
    jDBEditor1->refreshRecordset();
}

void frmRecords::cmdSort_Click()
{
    if (modRecordsQuery::editSort(m_command, jDBEditor1->table(), this))
        m_queryChanged = true;
    jDBEditor1->refreshRecordset();
}

void frmRecords::cmdFindDialog_Click()
{
    clsKeyedTable* table = jDBEditor1->table();
    if (!table || !table->isOpen())
        return;
    if (table->rowCount() == 0) {
        modMSGDB::showNoRecordsForSearchMessage();
        return;
    }
    if (!m_find) {
        m_find = new frmZDOFind(this);
        connect(m_find, &frmZDOFind::find, this, &frmRecords::findRecord);
    }
    QStringList columns;
    for (const QString& c : table->columns())
        if (!table->isBinaryColumn(c))
            columns << c;
    // It starts from what the find box holds and searches with: its text,
    // and the column, match mode and match case of "Specify Criteria".
    clsZDOFindCriteria start;
    start.assignObject(&jDBEditor1->jDBFind1->criteria());
    start.setFindWhat(jDBEditor1->jDBFind1->findText());
    start.setSearchDirection(0);
    if (!m_find->initializeUI(columns, start))
        return;
    m_find->show();
    m_find->raise();
    m_find->activateWindow();
}

void frmRecords::findRecord(const clsZDOFindCriteria& criteria)
{
    clsKeyedTable* table = jDBEditor1->table();
    if (!table)
        return;
    const QVariant key = table->findText(criteria.getFindWhat(), criteria.getLookIn(), jDBEditor1->currentKey(),
                                         criteria.getSearchDirection() == 0, criteria.getMatchCriteria(),
                                         criteria.getMatchCase());
    if (key.isValid()) {
        jDBEditor1->setCurrentKey(key);
        return;
    }
    // Told as the find box tells it: the footnote it was written to is not
    // shown while records are browsed, so a search that found nothing
    // looked like one that did nothing. The Find dialog then has the keys
    // again (the window manager gave them to this window, over it).
    modCLShare::showMessage(modMSGDB::getMessageSearchTextNotFound(criteria.getFindWhat()), 0,
                            modCaptionsCommon::getCaptionFind(), false);
    if (m_find && m_find->isVisible()) {
        // Once the box has gone: the window manager hands the keys back as
        // it closes.
        QTimer::singleShot(0, m_find, [find = m_find] {
            if (find->isVisible()) {
                find->raise();
                find->activateWindow();
            }
        });
    }
}

void frmRecords::setTextFileSource(const QString& path, std::function<void()> reload)
{
    m_textPath = path;
    m_reload = std::move(reload);
    cmdTextFormat->setVisible(!path.isEmpty());
}

void frmRecords::cmdTextFormat_Click()
{
    // The text format is the source's own setup (its schema.ini).
    if (!modDataSourceDialogs::maySetUpDataSource()) {
        modPermission::showNotPermitted();
        return;
    }
    frmZDODefineTextFormat dialog(this);
    if (!dialog.initialize(m_textPath))
        return;
    dialog.exec();
    if (dialog.getExitStatus() && m_reload)
        m_reload();
}
