/*
 * Shows an option box over a list of tickable rows and keeps the ticks in step with the option
 * chosen. Both a user's choice and selectOption end in applyOption, which looks up the option's
 * kind, locks or unlocks the list and sets the ticks. Rows, current text and options must be in
 * place before an option is selected, and stored IDs are ticked after it.
 */
#include "windows/logs/jLogFilterList.h"

#include "texts/modL10.h"
#include "visitor/logs/clsAdminLogChoiceList.h"
#include "widgets/controls/modTwips.h"

#include <QCheckBox>
#include <QVBoxLayout>

jLogFilterList::jLogFilterList(const QString& optionName, const QString& listName, int minimumHeightTwips,
                               QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    cboOption = new QComboBox(this);
    cboOption->setObjectName(optionName);
    cboOption->setMinimumWidth(modTwips::toPixels(3180));
    lstItems = new QListWidget(this);
    lstItems->setObjectName(listName);
    // Names of the company's locations, groups and users are data.
    modL10::setDoNotTranslate(lstItems);
    layout->addWidget(cboOption);
    layout->addWidget(lstItems, 1);
    // Stays empty here; derived lists add their own boxes below the rows through extras().
    m_extras = new QVBoxLayout;
    layout->addLayout(m_extras);
    setMinimumSize(modTwips::toPixels(3195), modTwips::toPixels(minimumHeightTwips));
    connect(cboOption, &QComboBox::currentIndexChanged, this, [this] { applyOption(); });
}

void jLogFilterList::setOptions(const QList<Option>& options)
{
    // Clearing the box and adding its first entry both change the index. The flag keeps
    // applyOption from running on a half-filled box, so the new options take effect only with the
    // next selectOption.
    m_applying = true;
    m_options = options;
    cboOption->clear();
    for (const Option& o : options)
        cboOption->addItem(o.caption, o.code);
    m_applying = false;
}

void jLogFilterList::setRows(const QList<QPair<QString, int32_t>>& rows)
{
    lstItems->clear();
    for (const auto& [text, id] : rows) {
        auto* item = new QListWidgetItem(text, lstItems);
        item->setData(Qt::UserRole, id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws the tick box only once a check state has been set; the flag alone is not
        // enough.
        item->setCheckState(Qt::Unchecked);
    }
}

void jLogFilterList::selectOption(int32_t code)
{
    const int index = cboOption->findData(code);
    const int wanted = index < 0 ? 0 : index;
    // Right after setOptions the first entry is already current, and setting it again would send
    // no signal.
    if (cboOption->currentIndex() == wanted)
        applyOption();
    else
        cboOption->setCurrentIndex(wanted);
}

int32_t jLogFilterList::selectedOption() const
{
    return cboOption->currentIndex() < 0 ? 0 : cboOption->currentData().toInt();
}

void jLogFilterList::applyOption()
{
    if (m_applying)
        return;
    m_applying = true;
    const int index = cboOption->currentIndex();
    // With no valid entry the list is treated as Selected: unlocked, with its ticks untouched.
    const Kind kind = index >= 0 && index < m_options.size() ? m_options[index].kind : Kind::Selected;
    lstItems->setEnabled(kind == Kind::Selected);
    if (kind != Kind::Selected)
        for (int i = 0; i < lstItems->count(); ++i) {
            QListWidgetItem* item = lstItems->item(i);
            // The current row is found by its text, not its ID, so the text must equal the row's
            // text exactly.
            const bool tick = kind == Kind::All || item->text() == m_currentText;
            item->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
        }
    lstItems->setCurrentRow(-1);
    m_applying = false;
}

void jLogFilterList::tickIDs(const QList<int32_t>& ids)
{
    for (int i = 0; i < lstItems->count(); ++i)
        if (ids.contains(lstItems->item(i)->data(Qt::UserRole).toInt()))
            lstItems->item(i)->setCheckState(Qt::Checked);
}

// IDs come in row order, and the ticks of a locked list count too.
QList<int32_t> jLogFilterList::tickedIDs() const
{
    QList<int32_t> out;
    for (int i = 0; i < lstItems->count(); ++i)
        if (lstItems->item(i)->checkState() == Qt::Checked)
            out.append(lstItems->item(i)->data(Qt::UserRole).toInt());
    return out;
}

void jLogFilterList::showIDChoice(const clsAdminLogChoiceIDs& choice, const QList<QPair<QString, int32_t>>& rows,
                                  const QString& current, QCheckBox* allowOverride)
{
    // The order matters: setRows drops all ticks, selectOption ticks by rows and current text, and
    // only then can stored IDs be added.
    setRows(rows);
    setCurrentRowText(current);
    selectOption(choice.getOption());
    if (allowOverride)
        allowOverride->setChecked(choice.getAllowOverride());
    if (selectedOption() == clsAdminLogChoiceIDs::Selected)
        tickIDs(choice.getList());
}

void jLogFilterList::readIDChoice(clsAdminLogChoiceIDs& choice, const QCheckBox* allowOverride) const
{
    // With the all-items option the stored list therefore holds the ID of each row shown.
    choice.setOption(selectedOption());
    choice.setList(tickedIDs());
    if (allowOverride)
        choice.setAllowOverride(allowOverride->isChecked());
}
