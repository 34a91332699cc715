/*
 * Checks typed characters against a number system's symbols and gives the serial editors a few
 * shared texts.
 */
#include "widgets/fields/modSerialKeys.h"

#include "core/helpers/modString.h"
#include "fields/kinds/modSerializedData.h"
#include "texts/modFieldsKeys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace modSerialKeys {

bool filterKey(int32_t numberSystem, QLineEdit* box, QKeyEvent* event)
{
    const QString typed = event->text();
    // Keys without a single printable character, such as backspace and arrows, are left to the
    // box.
    if (typed.size() != 1 || !typed.at(0).isPrint())
        return false;
    if (typed == QLatin1String("."))
        return false;
    QString c = typed;
    // The case is converted before the symbol test, so a letter typed in the other case is still
    // accepted.
    if (numberSystem == 1 || numberSystem == 5 || numberSystem == 7)
        c = c.toUpper();
    else if (numberSystem == 2 || numberSystem == 6 || numberSystem == 8)
        c = c.toLower();
    if (!modSerializedData::getSymbols(numberSystem).contains(c))
        return true;
    if (c == typed)
        return false;
    // The converted letter is inserted here, replacing a selection as typing would; true then
    // keeps the original key from being entered as well.
    box->insert(c);
    return true;
}

QString valueText(int32_t numberSystem, const QString& text)
{
    return modSerializedData::isPositional(numberSystem) ? modString::removeLeadingZeros(text) : text;
}

QStringList serializeOnItems()
{
    namespace key = modFields::key;
    return {key::unitRecords.toString(), key::unitLabels.toString(), key::unitCopies.toString()};
}

} // namespace modSerialKeys
