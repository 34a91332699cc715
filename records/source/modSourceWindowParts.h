#pragma once
// Parts the data-source windows share.
#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace modSourceWindowParts {

// A named button of the window.
QPushButton* button(QWidget* window, const char* name, const QString& caption);
// The Ok, Cancel and Help row, right-aligned; Ok is the default button.
QHBoxLayout* okCancelHelp(QWidget* window, QPushButton*& ok, QPushButton*& cancel, QPushButton*& help);

} // namespace modSourceWindowParts
