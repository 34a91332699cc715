#include "records/frmRecords.h"

#include "records/query/modRecordsQuery.h"
#include "texts/modL10.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmRecords::frmRecords(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRecords"));
    setWindowTitle(QStringLiteral("Records"));
    setMinimumSize(760, 520);
    jDBEditor1 = new jDBEditor(this);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    cmdFilter = new QPushButton(QStringLiteral("F&ilter..."), this);
    cmdFilter->setObjectName(QStringLiteral("cmdFilter"));
    cmdFilter->setToolTip(QStringLiteral("Filter the records"));
    cmdSort = new QPushButton(QStringLiteral("S&ort..."), this);
    cmdSort->setObjectName(QStringLiteral("cmdSort"));
    cmdSort->setToolTip(QStringLiteral("Sort the records"));
    for (QPushButton* b : {cmdFilter, cmdSort}) {
        b->setAutoDefault(false);
        b->hide();
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdFilter);
    buttons->addWidget(cmdSort);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* top = new QVBoxLayout(this);
    top->addWidget(jDBEditor1, 1);
    top->addLayout(buttons);
    connect(cmdClose, &QPushButton::clicked, this, &frmRecords::reject);
    connect(cmdFilter, &QPushButton::clicked, this, &frmRecords::cmdFilter_Click);
    connect(cmdSort, &QPushButton::clicked, this, &frmRecords::cmdSort_Click);
    modL10::localizeForm(this);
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
    cmdFilter->setVisible(command != nullptr);
    cmdSort->setVisible(command != nullptr);
}

void frmRecords::cmdFilter_Click()
{
    if (modRecordsQuery::editFilter(m_command, jDBEditor1->table(), this))
        m_queryChanged = true;
    jDBEditor1->refreshRecordset();
}

void frmRecords::cmdSort_Click()
{
    if (modRecordsQuery::editSort(m_command, jDBEditor1->table(), this))
        m_queryChanged = true;
    jDBEditor1->refreshRecordset();
}
