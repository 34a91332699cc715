#pragma once
// The cells of a log report as the program shows them and writes them out.
// The company file names actions and results in English: on screen, in a
// printed report and in an export they are in the user's language. An
// export writes its dates in one form whatever the desk's language,
// "yyyy-MM-dd HH:mm:ss" (the day after the month, both as numbers), so the
// files of two desks agree and a spreadsheet reads them the same way.
#include <QVariant>
#include <cstdint>

namespace modLogCells {

// By the report's column number (the log columns' table).
bool isDateColumn(int32_t column);
bool isTranslatedColumn(int32_t column);

// A cell as the screen shows it where its words are translated; every
// other cell as read.
QVariant shownValue(int32_t column, const QVariant& value);

} // namespace modLogCells
