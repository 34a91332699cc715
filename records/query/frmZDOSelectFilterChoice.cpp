#include "records/query/frmZDOSelectFilterChoice.h"

#include "core/collections/clsItemDesc.h"
#include "core/collections/clsItemDescList.h"
#include "data/filter/clsZDOFilter.h"
#include "records/query/dOZFilter.h"
#include "records/query/frmZDOFilter.h"
#include "texts/modL10.h"

#include <QButtonGroup>
#include <QComboBox>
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
    cboStoredFilter = new QComboBox(this);
    cboStoredFilter->setObjectName(QStringLiteral("cboStoredFilter"));
    cboStoredFilter->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    cmdNewFilter = new QPushButton(QStringLiteral("Ne&w..."), this);
    cmdNewFilter->setObjectName(QStringLiteral("cmdNewFilter"));
    cmdEditFilter = new QPushButton(QStringLiteral("E&dit..."), this);
    cmdEditFilter->setObjectName(QStringLiteral("cmdEditFilter"));
    for (QPushButton* b : {cmdNewFilter, cmdEditFilter}) {
        b->setAutoDefault(false);
        b->hide();
    }
    connect(cmdNewFilter, &QPushButton::clicked, this, [this] { editStoredFilter(QString()); });
    connect(cmdEditFilter, &QPushButton::clicked, this, [this] { editStoredFilter(cboStoredFilter->currentText()); });
    optFilterObject = new QRadioButton(QStringLiteral("&Custom Filter:"), this);
    optFilterObject->setObjectName(QStringLiteral("optFilterObject"));
    // No option is chosen for a choice the dialog has none for.
    auto* group = new QButtonGroup(this);
    group->setExclusive(false);
    for (QRadioButton* b : {optFilterNone, optFilterStored, optFilterObject}) {
        group->addButton(b);
        connect(b, &QRadioButton::clicked, this, [this, b] {
            for (QRadioButton* other : {optFilterNone, optFilterStored, optFilterObject})
                other->setChecked(other == b);
            enableChoices();
        });
    }
    dOZFilter1 = new dOZFilter(this);
    auto* buttons = modQueryDialogs::makeButtons(this, cmdOK, cmdCancel, cmdHelp);
    auto* grid = new QGridLayout;
    grid->addWidget(optFilterNone, 0, 0);
    grid->addWidget(optFilterStored, 1, 0);
    grid->addWidget(cboStoredFilter, 1, 1);
    grid->addWidget(cmdNewFilter, 1, 2);
    grid->addWidget(cmdEditFilter, 1, 3);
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
    if (choice)
        m_choice.assignObject(choice);
    const int32_t code = m_choice.getFilterChoice();
    optFilterNone->setChecked(code == 0);
    optFilterObject->setChecked(code == 1);
    optFilterStored->setChecked(code == 2);
    m_command = command;
    m_allowCustomSql = allowCustomSql;
    cmdNewFilter->setVisible(allowCustomSql);
    cmdEditFilter->setVisible(allowCustomSql);
    fillStoredFilters(m_choice.getStoredFilter());
    clsZDOFilter own;
    if (const auto* f = dynamic_cast<const clsZDOFilter*>(m_choice.getFilterObject()))
        own.assignObject(*f);
    dOZFilter1->initializeFilterData(command, &own, 0, allowCustomSql);
    enableChoices();
}

void frmZDOSelectFilterChoice::fillStoredFilters(const QString& selected)
{
    cboStoredFilter->clear();
    if (const clsItemDescList* list = m_choice.getFilterList())
        for (int32_t i = 1; i <= list->getNumberOfItemDescs(); ++i)
            if (const ItemDescPtr d = list->getItemDescAtPosition(i))
                cboStoredFilter->addItem(d->getName());
    const int at = cboStoredFilter->findText(selected, Qt::MatchFixedString);
    cboStoredFilter->setCurrentIndex(at < 0 ? 0 : at);
}

void frmZDOSelectFilterChoice::editStoredFilter(const QString& name)
{
    // The right is checked here, whatever showed the button.
    if (!m_allowCustomSql || !m_choice.getFilterList())
        return;
    frmZDOFilter dialog(this);
    dialog.initializeFilterData(m_command, m_choice.getFilterList(), name, nullptr, 0, m_allowCustomSql);
    dialog.exec();
    if (!dialog.getExitStatus())
        return;
    fillStoredFilters(dialog.getDescName());
    for (QRadioButton* b : {optFilterNone, optFilterStored, optFilterObject})
        b->setChecked(b == optFilterStored);
    enableChoices();
}

void frmZDOSelectFilterChoice::enableChoices()
{
    cboStoredFilter->setEnabled(optFilterStored->isChecked());
    cmdEditFilter->setEnabled(optFilterStored->isChecked() && cboStoredFilter->count() > 0);
    dOZFilter1->setEnabled(optFilterObject->isChecked());
}

void frmZDOSelectFilterChoice::cmdOK_Click()
{
    if (optFilterObject->isChecked() && !dOZFilter1->isInputValid())
        return;
    int32_t code = m_choice.getFilterChoice() == 3 ? 3 : 0;
    if (optFilterNone->isChecked())
        code = 0;
    else if (optFilterStored->isChecked())
        code = 2;
    else if (optFilterObject->isChecked())
        code = 1;
    m_choice.setFilterChoice(code);
    m_choice.setStoredFilter(cboStoredFilter->currentText());
    m_choice.setObject(dOZFilter1->getFilter());
    m_exit = true;
    accept();
}
