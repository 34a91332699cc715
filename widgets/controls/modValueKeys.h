#pragma once
// The key rules the number boxes share: Control+C copies and Control+V
// replaces the whole text, Control+A selects it, Up and Down step (not with Control alone), Enter
// commits, and only the characters of a number may be typed.
#include <QString>

class QKeyEvent;
class QLineEdit;

namespace modValueKeys {

enum class Action { Pass, Discard, StepUp, StepDown, Commit };

// Decides what a key pressed in the box does; the clipboard keys are carried
// out here and come back as Discard. Fractions allow "." and ",".
Action classify(QLineEdit* box, QKeyEvent* key, bool fractions);
// Whether a typed character belongs in a number.
bool isNumberCharacter(QChar c, bool fractions);

} // namespace modValueKeys
