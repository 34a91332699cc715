#pragma once
// Selecting a row of a list by its text.
#include <QString>

class QListWidget;
class QTreeWidget;

namespace modClassesWidgets {

// Selects the first top-level row whose text (first column) equals the text
// without regard to case; nothing for a null list, a text of only blanks,
// or no equal row. A single-selection list loses its other selection; the
// list is not scrolled.
void selectListViewItemByText(QTreeWidget* list, const QString& text);
void selectListViewItemByText(QListWidget* list, const QString& text);

} // namespace modClassesWidgets
