/*
 * Frames a dOZFilterList in a dialog and passes data through to it. initializeDialog hands over
 * the command, the list and the name to select; afterwards getExitStatus tells whether
 * getFilterList holds anything new.
 */
#include "records/query/frmZDOFilterList.h"

#include "records/query/dOZFilterList.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

frmZDOFilterList::frmZDOFilterList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDOFilterList"));
    setWindowTitle(QStringLiteral("Filter List"));
    dOZFilterList1 = new dOZFilterList(this);
    auto* fraSeparator = new QFrame(this);
    fraSeparator->setObjectName(QStringLiteral("fraSeparator"));
    fraSeparator->setFrameShape(QFrame::HLine);
    fraSeparator->setFrameShadow(QFrame::Sunken);
    auto* buttons = clsDialogButtons(this).plainButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();
    // Every change was confirmed in its own step: Ok only closes.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    auto* top = new QVBoxLayout(this);
    top->addWidget(dOZFilterList1, 1);
    top->addWidget(fraSeparator);
    top->addLayout(buttons);
    modL10::localizeForm(this);
}

void frmZDOFilterList::initializeDialog(clsZDOCommand* command, const clsItemDescList* list, const QString& selected)
{
    dOZFilterList1->initializeUI(command, list, selected);
}

bool frmZDOFilterList::getExitStatus() const
{
    // Cancel does not undo the steps already confirmed, so the answer comes from the embedded list
    // and not from how the dialog was closed.
    return dOZFilterList1->isSetupChanged();
}

const clsItemDescList* frmZDOFilterList::getFilterList() const
{
    return dOZFilterList1->getFilterList();
}
