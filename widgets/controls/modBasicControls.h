#pragma once
// Small procedures for the standard controls: control arrays, enabled state
// with its background, whole-text selection, check-box values, digits-only
// text boxes, and the key filter and range rule of value boxes by data type
// (ADO data-type codes).
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

class QCheckBox;
class QLineEdit;
class QWidget;

class QComboBox;

namespace modBasicControls {

inline constexpr int32_t kSystemWindowColor = static_cast<int32_t>(0x80000005u);
inline constexpr int32_t kSystemButtonFaceColor = static_cast<int32_t>(0x8000000Fu);

// Hides every member, then shows the one at the index (if there is one).
void showOnlyControlArrayItem(const QList<QWidget*>* controls, int32_t index);
// Enables or disables; with the background flag the background becomes the
// window colour when enabled and the button-face colour when disabled.
void setControlEnabled(QWidget* control, bool enabled, bool setBackground);
// The control's background colour as a system or 0x00BBGGRR colour (what
// setControlEnabled gave it; 0 when it was never set).
int32_t getControlBackColor(const QWidget* control);
void selectAllText(QLineEdit* text);
void selectAllTextBoxText(QLineEdit* text);
// Checked is 1; unchecked 0 and greyed 2 (or no box) give False.
bool getFlagFromCheckBox(const QCheckBox* check);
int32_t getCheckBoxValueFromFlag(bool flag);
// The check box's value 0, 1 or 2, and setting it (2 makes it tristate).
int32_t getCheckBoxValue(const QCheckBox* check);
void setCheckBoxValue(QCheckBox* check, int32_t value);
void setTextBoxNumbersOnly(QLineEdit* text);

bool isNumericDataType(int32_t dataType);
bool isFractionalNumericDataType(int32_t dataType);
bool isSignedNumericDataType(int32_t dataType);

// Sets the key to 0 to discard it; may move the caret first.
void filterKeyForDataType(int32_t dataType, int32_t& key, QLineEdit* text);
// Makes the text box run filterKeyForDataType on every key typed into it.
void installDataTypeKeyFilter(QLineEdit* text, int32_t dataType);
// Brings a typed value into the range and form of its data type.
void limitTextToDataTypeRange(int32_t dataType, QString& text);
// Whether a text is a value of a numeric ADO type: 0 it is (or the type is
// not numeric, or the text is blank), 1 it is no number, 2 it is a number
// outside the type's range. Where a whole type's bounds are set, minimum
// and maximum receive them.
int32_t checkTextForDataType(int32_t dataType, const QString& text, double* minimum = nullptr,
                             double* maximum = nullptr);
// A length or size typed into a box that shows its numbers without digit
// grouping: the user's decimal separator, or a point where that is a comma
// ("2.5" and "2,5" in French); a grouping separator is no part of it, so
// a Dutch "1.234" is 1.234, never 1234. Surrounding blanks are allowed.
double readDecimal(const QString& text, bool* ok);
// The entry of a list of ascending values next above (up) or below the
// value shown, read from each entry's text by valueOf; -1 at the end.
int nextListedEntry(const QComboBox* box, double shown, bool up,
                    const std::function<double(const QString&)>& valueOf);

} // namespace modBasicControls
