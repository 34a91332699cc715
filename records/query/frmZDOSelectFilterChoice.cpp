/*
 * Edits a working copy of a filter choice, m_choice, through three radio buttons, a saved-filter
 * picker and a criteria editor. setUIData loads the copy and spreads it over the controls;
 * cmdOK_Click gathers them back into it. Changes to the saved filters reach m_choice at once
 * through listModified, before Ok, so a caller should read the choice only when getExitStatus is
 * true.
 */
#include "records/query/frmZDOSelectFilterChoice.h"

#include "core/collections/clsItemDescList.h"
#include "data/filter/clsZDOFilter.h"
#include "records/query/dOZFilter.h"
#include "records/query/dOZFilterSelection.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmZDOSelectFilterChoice::frmZDOSelectFilterChoice(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDOSelectFilterChoice"));
    setWindowTitle(QStringLiteral("Select Filter"));
    optFilterNone = new QRadioButton(QStringLiteral("&None"), this);
    optFilterNone->setObjectName(QStringLiteral("optFilterNone"));
    optFilterStored = new QRadioButton(QStringLiteral("&Saved Filter:"), this);
    optFilterStored->setObjectName(QStringLiteral("optFilterStored"));
    dOZFilterSelection1 = new dOZFilterSelection(this);
    // The working choice keeps the list the Filter List changed; Cancel
    // drops it with the choice.
    connect(dOZFilterSelection1, &dOZFilterSelection::listModified, this,
            [this](const clsItemDescList* list, const QString&) { m_choice.setList(list); });
    optFilterObject = new QRadioButton(QStringLiteral("&Custom Filter:"), this);
    optFilterObject->setObjectName(QStringLiteral("optFilterObject"));
    // No option is chosen for a choice the dialog has none for.
    auto* group = new QButtonGroup(this);
    // Radio buttons under one parent exclude each other by default, and such a set does not let
    // the user or setChecked clear the checked one. A non-exclusive group lifts that, and the
    // click handler below keeps a single button checked instead.
    group->setExclusive(false);
    for (QRadioButton* b : {optFilterNone, optFilterStored, optFilterObject}) {
        group->addButton(b);
        connect(b, &QRadioButton::clicked, this, [this, b] {
            // In a non-exclusive group, clicking the checked button unchecks it; this loop checks
            // it again and clears the others. setChecked does not emit clicked, so the handler is
            // not entered again.
            for (QRadioButton* other : {optFilterNone, optFilterStored, optFilterObject})
                other->setChecked(other == b);
            enableChoices();
        });
    }
    dOZFilter1 = new dOZFilter(this);
    auto* buttons = clsDialogButtons(this).plainButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();
    auto* grid = new QGridLayout;
    grid->addWidget(optFilterNone, 0, 0);
    grid->addWidget(optFilterStored, 1, 0);
    grid->addWidget(dOZFilterSelection1, 1, 1);
    grid->addWidget(optFilterObject, 2, 0);
    grid->setColumnStretch(1, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addWidget(dOZFilter1, 1);
    top->addLayout(buttons);
    setMinimumSize(640, 420);
    modQueryDialogs::followEditMode(dOZFilter1, cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, &frmZDOSelectFilterChoice::cmdOK_Click);
    modL10::localizeForm(this);
}

void frmZDOSelectFilterChoice::setUIData(clsZDOCommand* command, const clsZDOSelectFilterChoice* choice,
                                         bool allowCustomSql)
{
    m_command = command;
    if (choice)
        m_choice.assignObject(choice);
    // Code 0 is none, 1 the custom filter and 2 a saved one. Code 3 matches no button, so all
    // three stay unchecked.
    const int32_t code = m_choice.getFilterChoice();
    optFilterNone->setChecked(code == 0);
    optFilterObject->setChecked(code == 1);
    optFilterStored->setChecked(code == 2);
    dOZFilterSelection1->setKvqAllowModification(allowCustomSql);
    dOZFilterSelection1->initializeUI(command, m_choice.getFilterList(), m_choice.getStoredFilter(), false);
    // Stays a default filter when the choice has no filter object or one of another type.
    clsZDOFilter own;
    if (const auto* f = dynamic_cast<const clsZDOFilter*>(m_choice.getFilterObject()))
        own.assignObject(*f);
    dOZFilter1->initializeFilterData(command, &own, 0, allowCustomSql);
    enableChoices();
    // The keys start on the option the dialog shows chosen: the focus stayed
    // on None while another was chosen, and Space there dropped the filter.
    for (QRadioButton* b : {optFilterNone, optFilterStored, optFilterObject})
        if (b->isChecked()) {
            b->setFocus(Qt::OtherFocusReason);
            break;
        }
}

void frmZDOSelectFilterChoice::enableChoices()
{
    // Disabling a part leaves its contents alone, so cmdOK_Click can still read and store the one
    // not in force.
    dOZFilterSelection1->setEnabled(optFilterStored->isChecked());
    dOZFilter1->setEnabled(optFilterObject->isChecked());
}

void frmZDOSelectFilterChoice::cmdOK_Click()
{
    const bool ownFilter = optFilterObject->isChecked();
    // Only a custom filter in force has to pass; an unfinished one does not block None or Saved
    // Filter.
    if (ownFilter && !dOZFilter1->isInputValid())
        return;
    // The no-rows choice has no option: Ok with none chosen keeps it.
    int32_t code = m_choice.getFilterChoice() == 3 ? 3 : 0;
    // A loaded 3 survives only while no button is checked: after a click on None the code becomes
    // 0.
    if (optFilterNone->isChecked())
        code = 0;
    else if (optFilterStored->isChecked())
        code = 2;
    else if (optFilterObject->isChecked())
        code = 1;
    m_choice.setFilterChoice(code);
    m_choice.setStoredFilter(dOZFilterSelection1->getSelectedFilterName());
    // The filter just checked is the one kept, read from the grid once.
    m_choice.setObject(ownFilter ? dOZFilter1->getFilterAsRead() : dOZFilter1->getFilter());
    m_exit = true;
    accept();
}
