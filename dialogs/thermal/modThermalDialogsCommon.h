#pragma once
// Small pieces the label-printer and stripe dialogs share: named controls,
// list filling, selection by position, whole numbers typed into boxes, the
// current user's measuring unit.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class QComboBox;
class QWidget;

namespace modThermalDialogsCommon {

template <class T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
QComboBox* list(const char* name, const QStringList& entries, QWidget* parent);
// Selects the entry at that position; a position that does not exist
// leaves the list as it was.
void selectPosition(QComboBox* list, int32_t position);
// A whole number from a box's text (a fraction rounds half to even);
// nothing for an empty text, one that is not a number or one beyond 32 bits.
std::optional<int32_t> wholeNumber(const QString& text);
// The measuring unit of the current user's preferences; mils without one.
int32_t userMeasuringUnit();

} // namespace modThermalDialogsCommon
