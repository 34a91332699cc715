#pragma once
// Drop-down lists whose rows carry a whole number as item data, and the
// list of the five program languages.
#include <cstdint>

class QComboBox;

namespace modComboLists {

// Selects the row whose item data equals the value; when none does and the
// list has rows, the first row.
void selectListItemByItemData(QComboBox* list, int32_t value);
// The item data of the selected row; the fallback when no row is selected.
int32_t selectedItemData(const QComboBox* list, int32_t fallback);
// Empties the list and adds one row per language code 0 to 4, its text the
// language's name and its item data the code; the rows are left untranslated.
void fillLanguageList(QComboBox* list);

} // namespace modComboLists
