#include "windows/accounts/jDaysSelector.h"

#include "texts/modL10.h"
#include "visitor/rules/clsAdminResAccessRule.h"
#include "widgets/datetime/modDate.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

jDaysSelector::jDaysSelector(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jDaysSelector"));
    cboDaysOptions = new QComboBox(this);
    cboDaysOptions->setObjectName(QStringLiteral("cboDaysOptions"));
    for (const char* caption : {"Everyday", "Weekdays", "Weekends", "Selected Days"})
        cboDaysOptions->addItem(modL10::getLocalizedString(QString::fromLatin1(caption)));
    cboDaysOptions->setCurrentIndex(-1);
    lstDays = new QListWidget(this);
    lstDays->setObjectName(QStringLiteral("lstDays"));
    lstDays->setSelectionMode(QAbstractItemView::MultiSelection);
    // The day names are this computer's own, in its language.
    modL10::setDoNotTranslate(lstDays);
    modDate::fillWeekdayBox(lstDays);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cboDaysOptions);
    layout->addWidget(lstDays);
    setMinimumSize(213, 77);
    connect(cboDaysOptions, &QComboBox::activated, this, [this] { applyOption(); });
}

void jDaysSelector::selectDays(const QList<int32_t>& days)
{
    for (int i = 0; i < lstDays->count(); ++i)
        lstDays->item(i)->setSelected(days.contains(lstDays->item(i)->data(Qt::UserRole).toInt()));
}

void jDaysSelector::applyOption()
{
    const int32_t option = cboDaysOptions->currentIndex();
    lstDays->setEnabled(option == clsAdminResAccessRule::SelectedDays);
    if (option == clsAdminResAccessRule::SelectedDays || option < 0)
        return;
    clsAdminResAccessRule rule;
    rule.daysOption = option;
    selectDays(rule.effectiveDays());
}

void jDaysSelector::writeValuesToUI(int32_t daysOption, const QList<int32_t>& days)
{
    // -1 shows no entry; an option outside the list cannot be shown and
    // leaves the selector as it was.
    if (daysOption < -1 || daysOption >= cboDaysOptions->count())
        return;
    {
        const QSignalBlocker block(cboDaysOptions);
        cboDaysOptions->setCurrentIndex(daysOption);
    }
    applyOption();
    selectDays(days);
}

void jDaysSelector::readValuesFromUI(int32_t& daysOption, QList<int32_t>& days) const
{
    daysOption = cboDaysOptions->currentIndex();
    days.clear();
    for (int i = 0; i < lstDays->count(); ++i)
        if (lstDays->item(i)->isSelected())
            days.append(lstDays->item(i)->data(Qt::UserRole).toInt());
}

bool jDaysSelector::isAnyDaySelected() const
{
    return !lstDays->selectedItems().isEmpty();
}
