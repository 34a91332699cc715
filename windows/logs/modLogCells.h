#pragma once
// The cells of a log report as the program shows them and writes them out.
// The company file names actions and results in English: on screen, in a
// printed report and in an export they are in the user's language, as are
// the regional forms of their dates.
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
