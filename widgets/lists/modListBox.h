#pragma once
// The few list operations the fill procedures need, on a QComboBox or a
// QListWidget: clear, add an item (with item data), make an item current,
// and whether one is; and the one helper that fills a box from the list a
// model returns.
#include "core/collections/clsBoxList.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

class QWidget;

namespace modListBox {

bool isListBox(const QWidget* box);
void clear(QWidget* box);
// Adds an item and returns its index (-1 for no box).
int32_t addItem(QWidget* box, const QString& text, const QVariant& data = QVariant());
int32_t count(const QWidget* box);
void selectIndex(QWidget* box, int32_t index);
bool isAnySelected(const QWidget* box);
// After filling: the first item current when none is.
void selectFirstWhenNone(QWidget* box);
// Clears the box and fills it with the list's entries (texts and item
// data); the list's selected entries become current (a combo box with
// none selected shows none).
void fillBox(QWidget* box, const clsBoxList& list);

} // namespace modListBox
