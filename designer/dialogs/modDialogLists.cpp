/*
 * Ties each entry to a stored value in its item data, so showing and reading go by value, not by
 * row.
 */
#include "designer/dialogs/modDialogLists.h"

#include "texts/modL10.h"

#include <QComboBox>

namespace modDialogLists {

QComboBox* valueList(QWidget* parent, const char* name, const QStringList& entries, int32_t firstValue,
                     bool translated)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    // With firstValue 1, three entries carry 1, 2 and 3.
    for (int i = 0; i < entries.size(); ++i)
        list->addItem(entries.at(i), firstValue + i);
    if (!translated)
        modL10::setDoNotTranslate(list);
    return list;
}

void showValue(QComboBox* list, int32_t value)
{
    int index = list->findData(value);
    if (index < 0) {
        list->addItem(QString::number(value), value);
        index = list->count() - 1;
    }
    list->setCurrentIndex(index);
}

// With no entry selected the data is invalid and the answer is 0.
int32_t valueOf(const QComboBox* list)
{
    return list->currentData().toInt();
}

} // namespace modDialogLists
