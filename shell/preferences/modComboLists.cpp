/*
 * Fills drop-down lists and moves whole numbers in and out of them by item data rather than by row
 * position.
 */
#include "shell/preferences/modComboLists.h"

#include "texts/modL10.h"

#include <QComboBox>

namespace modComboLists {

void selectListItemByItemData(QComboBox* list, int32_t value)
{
    if (!list)
        return;
    // findData answers -1 for an unknown value, hence the fall back to row 0.
    const int row = list->findData(value);
    if (row >= 0)
        list->setCurrentIndex(row);
    else if (list->count() > 0)
        list->setCurrentIndex(0);
}

int32_t selectedItemData(const QComboBox* list, int32_t fallback)
{
    if (!list || list->currentIndex() < 0)
        return fallback;
    bool ok = false;
    const int32_t v = list->currentData().toInt(&ok);
    return ok ? v : fallback;
}

void fillLanguageList(QComboBox* list)
{
    if (!list)
        return;
    list->clear();
    list->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    // Each language by its own name, so that a user finds theirs whatever
    // language the window is in.
    static const char16_t* const kOwnNames[] = {u"English", u"Français", u"Español", u"Nederlands", u"हिन्दी"};
    // The code doubles as the index into kOwnNames, so the order of the names fixes each
    // language's code.
    for (int32_t code = 0; code <= 4; ++code)
        list->addItem(QString::fromUtf16(kOwnNames[code]), code);
}

} // namespace modComboLists
