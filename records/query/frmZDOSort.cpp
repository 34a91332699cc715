/*
 * Puts the sort editor in a dialog and forwards to it. Call initializeSortData before showing it,
 * then getSort if getExitStatus is true; getSort builds a fresh object from the grid at each call.
 */
#include "records/query/frmZDOSort.h"

#include "records/query/dOZSort.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QPushButton>
#include <QVBoxLayout>

frmZDOSort::frmZDOSort(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDOSort"));
    setWindowTitle(QStringLiteral("Sort Setup"));
    dOZSort1 = new dOZSort(this);
    auto* row = clsDialogButtons(this).plainButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();
    auto* top = new QVBoxLayout(this);
    top->addWidget(dOZSort1, 1);
    top->addLayout(row);
    modQueryDialogs::followEditMode(dOZSort1, cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, &frmZDOSort::cmdOK_Click);
    modL10::localizeForm(this);
}

void frmZDOSort::initializeSortData(clsZDOCommand* command, const clsZDOSort* sort)
{
    dOZSort1->initializeSortData(command, sort);
    setWindowTitle(modCaptionsCommon::getCaptionSortSetup());
}

std::unique_ptr<clsZDOSort> frmZDOSort::getSort() const { return dOZSort1->getSort(); }

void frmZDOSort::cmdOK_Click()
{
    // On failure the dialog stays open with the rows as entered, except for blank Combine cells
    // the check may have filled.
    if (!dOZSort1->isInputValid())
        return;
    m_exit = true;
    accept();
}
