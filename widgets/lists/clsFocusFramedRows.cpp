/*
 * Paints each row through the standard delegate with the focus state removed, then adds a dotted
 * frame on the view's current row while that view has the keyboard focus.
 */
#include "widgets/lists/clsFocusFramedRows.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPen>

void clsFocusFramedRows::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, plain, index);
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!view || !view->hasFocus() || view->currentIndex() != index)
        return;
    painter->save();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->setPen(QPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    // drawRect's one-pixel outline reaches one pixel past the rectangle's width and height: a 100
    // by 20 row gets a 98 by 18 frame.
    painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    painter->restore();
}
