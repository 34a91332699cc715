/*
 * Picks out the report's date and translated columns by number and localizes the translated ones;
 * null and empty values come back as they were.
 */
#include "windows/logs/modLogCells.h"

#include "texts/modL10.h"

namespace modLogCells {

bool isDateColumn(int32_t column) { return column == 1 || column == 22; }
bool isTranslatedColumn(int32_t column) { return column == 2 || column == 3; }

QVariant shownValue(int32_t column, const QVariant& value)
{
    if (!isTranslatedColumn(column) || value.isNull())
        return value;
    const QString text = value.toString();
    return text.isEmpty() ? value : QVariant(modL10::getLocalizedString(text));
}

} // namespace modLogCells
