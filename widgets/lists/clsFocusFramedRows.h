#pragma once

#include <QStyledItemDelegate>

// Draws a list's current row framed while the list has the keyboard focus,
// however the focus came (the style's own focus rectangle shows only after
// a key moved the focus, and hardly on the selected row's colour), so a
// keyboard user sees that the arrow keys move in it. Page lists of the
// settings dialogs use it: their selected row is the page shown, so without
// the frame a list with the focus looks the same as one without.
class clsFocusFramedRows : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
