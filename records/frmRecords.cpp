#include "records/frmRecords.h"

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
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* top = new QVBoxLayout(this);
    top->addWidget(jDBEditor1, 1);
    top->addLayout(buttons);
    connect(cmdClose, &QPushButton::clicked, this, &frmRecords::reject);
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
