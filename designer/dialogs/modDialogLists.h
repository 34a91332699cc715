#pragma once
// Drop-down lists whose entries carry the stored values they stand for. A
// stored value no entry stands for is shown as an entry of its own, so it
// survives Ok unless the user picks another.
#include <QStringList>
#include <cstdint>

class QComboBox;
class QWidget;

namespace modDialogLists {

// Entries for firstValue, firstValue + 1, ...; untranslated entries (names,
// numbers) are marked so.
QComboBox* valueList(QWidget* parent, const char* name, const QStringList& entries, int32_t firstValue,
                     bool translated = false);
void showValue(QComboBox* list, int32_t value);
int32_t valueOf(const QComboBox* list);

} // namespace modDialogLists
