#include "widgets/controls/modBasicControls.h"

#include "platform/runtime/rtDate.h"
#include "platform/runtime/rtVariant.h"
#include "widgets/datetime/modDate.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QRegularExpressionValidator>

#include <QComboBox>

#include <cmath>
#include <limits>

namespace modBasicControls {

namespace {

const char* const kBackColorProperty = "kvqBackColor";

struct WholeRange {
    int32_t dataType;
    double minimum;
    double maximum;
};

// The whole-number types and their ranges.
constexpr WholeRange kWholeRanges[] = {
    {2, -32768.0, 32767.0},
    {3, -2147483648.0, 2147483647.0},
    {16, -128.0, 127.0},
    {17, 0.0, 255.0},
    {18, 0.0, 65535.0},
    {19, 0.0, 4294967295.0},
};

// Numeric ADO types; the fractional ones and the unsigned ones.
constexpr int32_t kNumericTypes[] = {2, 3, 4, 5, 6, 14, 16, 17, 18, 19, 20, 21, 131, 139};
constexpr int32_t kFractionalTypes[] = {4, 5, 6, 14, 131, 139};
constexpr int32_t kUnsignedTypes[] = {17, 18, 19, 21};

template <size_t N>
bool contains(const int32_t (&table)[N], int32_t value)
{
    for (const int32_t v : table) {
        if (v == value)
            return true;
    }
    return false;
}

QColor systemColor(int32_t color)
{
    const QPalette palette = QApplication::palette();
    if (color == kSystemWindowColor)
        return palette.color(QPalette::Base);
    if (color == kSystemButtonFaceColor)
        return palette.color(QPalette::Button);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace

int nextListedEntry(const QComboBox* box, double shown, bool up,
                    const std::function<double(const QString&)>& valueOf)
{
    int target = -1;
    for (int i = 0; box && i < box->count(); ++i) {
        const double listed = valueOf(box->itemText(i));
        if (up ? listed > shown : listed < shown) {
            target = i;
            if (up)
                break;
        }
    }
    return target;
}

double readDecimal(const QString& text, bool* ok)
{
    const QString trimmed = text.trimmed();
    bool read = false;
    for (QLocale locale : {QLocale(), QLocale::c()}) {
        locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
        const double value = locale.toDouble(trimmed, &read);
        if (read && std::isfinite(value)) {
            if (ok)
                *ok = true;
            return value;
        }
    }
    if (ok)
        *ok = false;
    return 0.0;
}

namespace {

// A number typed in the user's form, or in the C form.
bool readNumber(const QString& text, double& value)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    value = QLocale().toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    return ok && std::isfinite(value);
}

QString wholeText(double value)
{
    return QString::number(static_cast<qint64>(value));
}

void limitWholeNumber(const WholeRange& range, QString& text)
{
    double typed = 0.0;
    if (readNumber(text, typed)) {
        // Rounded half to even, then held inside the type's range; a value
        // beyond 32 bits is clamped rather than left as typed.
        double rounded = rt::roundHalfEven(typed);
        rounded = std::min(range.maximum, std::max(range.minimum, rounded));
        text = wholeText(rounded);
        return;
    }
    const double v = rt::val(text);
    if (v > range.maximum)
        text = wholeText(range.maximum);
    else if (v < range.minimum)
        text = wholeText(range.minimum);
}

bool holdsSeparator(const QString& text)
{
    return text.contains(u'.') || text.contains(u',');
}

int selStart(const QLineEdit* text)
{
    return text->hasSelectedText() ? text->selectionStart() : text->cursorPosition();
}

bool caretAtStart(const QLineEdit* text)
{
    return selStart(text) == 0 && !text->hasSelectedText();
}

// Runs the key filter on every character typed into a value box.
class KeyFilter : public QObject {
public:
    KeyFilter(QLineEdit* box, int32_t dataType) : QObject(box), m_dataType(dataType) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        const auto* press = static_cast<QKeyEvent*>(event);
        int32_t key = press->key() == Qt::Key_Backspace ? 8 : 0;
        if (!key && !press->text().isEmpty())
            key = press->text().at(0).unicode();
        if (!box || key == 0)
            return false;
        filterKeyForDataType(m_dataType, key, box);
        return key == 0;
    }

private:
    int32_t m_dataType;
};

void moveCaret(QLineEdit* text, int position)
{
    text->deselect();
    text->setCursorPosition(position);
}

} // namespace

void showOnlyControlArrayItem(const QList<QWidget*>* controls, int32_t index)
{
    if (!controls)
        return;
    for (QWidget* control : *controls) {
        if (control)
            control->setVisible(false);
    }
    if (index >= 0 && index < controls->size() && controls->at(index))
        controls->at(index)->setVisible(true);
}

void setControlEnabled(QWidget* control, bool enabled, bool setBackground)
{
    if (!control)
        return;
    control->setEnabled(enabled);
    if (!setBackground)
        return;
    const int32_t color = enabled ? kSystemWindowColor : kSystemButtonFaceColor;
    control->setProperty(kBackColorProperty, color);
    QPalette palette = control->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, systemColor(color));
    control->setPalette(palette);
}

int32_t getControlBackColor(const QWidget* control)
{
    return control ? control->property(kBackColorProperty).toInt() : 0;
}

void selectAllText(QLineEdit* text)
{
    if (text)
        text->setSelection(0, static_cast<int>(text->text().size()));
}

void selectAllTextBoxText(QLineEdit* text)
{
    selectAllText(text);
}

bool getFlagFromCheckBox(const QCheckBox* check)
{
    return getCheckBoxValue(check) == 1;
}

int32_t getCheckBoxValueFromFlag(bool flag)
{
    return flag ? 1 : 0;
}

int32_t getCheckBoxValue(const QCheckBox* check)
{
    if (!check)
        return 0;
    switch (check->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void setCheckBoxValue(QCheckBox* check, int32_t value)
{
    if (!check)
        return;
    if (value == 2)
        check->setTristate(true);
    check->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void setTextBoxNumbersOnly(QLineEdit* text)
{
    if (!text)
        return;
    text->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), text));
}

void installDataTypeKeyFilter(QLineEdit* text, int32_t dataType)
{
    if (text)
        text->installEventFilter(new KeyFilter(text, dataType));
}

bool isNumericDataType(int32_t dataType) { return contains(kNumericTypes, dataType); }
bool isFractionalNumericDataType(int32_t dataType) { return contains(kFractionalTypes, dataType); }
bool isSignedNumericDataType(int32_t dataType)
{
    return isNumericDataType(dataType) && !contains(kUnsignedTypes, dataType);
}

void filterKeyForDataType(int32_t dataType, int32_t& key, QLineEdit* text)
{
    if (!text || key < 1)
        return;
    const QString current = text->text();
    if (!isNumericDataType(dataType)) {
        if (key == '[' || key == ']' || key == '`')
            key = 0;
        return;
    }
    const bool hasMinus = current.contains(u'-');
    if (key >= '0' && key <= '9') {
        if (hasMinus && caretAtStart(text))
            moveCaret(text, 1);
        return;
    }
    if (key == '.' || key == ',') {
        if (!isFractionalNumericDataType(dataType)) {
            key = 0;
            return;
        }
        if (!current.isEmpty() && holdsSeparator(current) && !holdsSeparator(text->selectedText()))
            key = 0;
        if (hasMinus && caretAtStart(text))
            moveCaret(text, 1);
        return;
    }
    if (key == '-') {
        if (!isSignedNumericDataType(dataType)) {
            key = 0;
            return;
        }
        if (current.isEmpty())
            return;
        if (!hasMinus) {
            if (selStart(text) != 0)
                moveCaret(text, 0);
            return;
        }
        if (!text->selectedText().contains(u'-'))
            key = 0;
        return;
    }
    if (key != 8)
        key = 0;
}

void limitTextToDataTypeRange(int32_t dataType, QString& text)
{
    for (const WholeRange& range : kWholeRanges) {
        if (range.dataType == dataType) {
            limitWholeNumber(range, text);
            return;
        }
    }
    if (dataType == 6) {
        double value = 0.0;
        if (readNumber(text, value)) {
            // A currency value keeps four decimals.
            const double scaled = rt::roundHalfEven(value * 10000.0) / 10000.0;
            text = QLocale().toString(scaled, 'f', 4);
            const QChar point = QLocale().decimalPoint().at(0);
            while (text.contains(point) && text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(point))
                text.chop(1);
        }
        return;
    }
    if (dataType == 7 || dataType == 133 || dataType == 134 || dataType == 135) {
        const QVariant value = modDate::getDateTimeValue(text);
        if (value.canConvert<rt::OleDate>() && value.typeId() == qMetaTypeId<rt::OleDate>())
            text = modDate::getDateText(value);
    }
}

int32_t checkTextForDataType(int32_t dataType, const QString& text, double* minimum, double* maximum)
{
    if (!isNumericDataType(dataType) || text.trimmed().isEmpty())
        return 0;
    double value = 0.0;
    if (!readNumber(text, value))
        return 1;
    for (const WholeRange& range : kWholeRanges) {
        if (range.dataType != dataType)
            continue;
        if (minimum)
            *minimum = range.minimum;
        if (maximum)
            *maximum = range.maximum;
        // A whole type takes no fraction.
        if (value != std::trunc(value))
            return 1;
        return value < range.minimum || value > range.maximum ? 2 : 0;
    }
    if (!isSignedNumericDataType(dataType) && value < 0) {
        if (minimum)
            *minimum = 0;
        return 2;
    }
    return 0;
}

} // namespace modBasicControls
