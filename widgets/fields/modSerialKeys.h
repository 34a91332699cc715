#pragma once
// Keys typed into the boxes of serial numbers: the symbols of the number
// system only (letters turned to the system's case), with the full stop
// and backspace let through; and the helpers the serial editors share.
#include <QString>

class QKeyEvent;
class QLineEdit;

namespace modSerialKeys {

// Handles a key press on the box: false lets it pass unchanged; true means
// it was dropped or entered in its converted case.
bool filterKey(int32_t numberSystem, QLineEdit* box, QKeyEvent* event);
// The text with the leading zeros of a positional system removed, so
// bounds compare as numbers.
QString valueText(int32_t numberSystem, const QString& text);
// "records", "labels", "copies of record".
QStringList serializeOnItems();

} // namespace modSerialKeys
