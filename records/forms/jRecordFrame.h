#pragma once
// One field item placed freely on a record form: the caption above the
// item's input, as one box that the form puts where its column's stored
// bounds say. The layout editor draws the box's selection state around it:
// a frame whose colour and line tell unselected, under the pointer,
// selected and primary apart (white for a column the operator does not
// see), and the eight sizing handles on a box under the pointer or
// selected.
#include "widgets/controls/clsSelectors.h"

#include <QColor>
#include <QWidget>

#include <vector>

class jRecordItem;

class jRecordFrame : public QWidget {
    Q_OBJECT
public:
    enum class Border { None, Unselected, MouseOver, Selected, Primary };

    // Takes the item and its caption in.
    explicit jRecordFrame(jRecordItem* item, QWidget* parent = nullptr);
    jRecordItem* item() const { return m_item; }
    void setBorder(Border border);
    Border border() const { return m_border; }
    // Whether the operator sees the column; a hidden one is framed white.
    void setOperatorVisible(bool visible);
    bool isOperatorVisible() const { return m_operatorVisible; }

    // The frame's line as the border look draws it, and the handles.
    QColor borderColor() const;
    Qt::PenStyle borderStyle() const;
    bool handlesShown() const { return selectors.isShown(); }
    // The eight handles, 1 to 8 clockwise from the top-left corner, in the
    // box's own pixels.
    QRect handleRect(int handle) const { return clsSelectors::handleRect(size(), handle); }

    // The sizing handles, shown under the pointer and while selected.
    clsSelectors selectors = clsSelectors::recordForm();

    // Stacks the frames of one form, front to back: the text items in
    // column order, then the pictures in column order (the preview stands
    // behind them all), so a picture never hides a field laid over it.
    static void stackInColumnOrder(const std::vector<jRecordFrame*>& frames);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    jRecordItem* m_item = nullptr;
    Border m_border = Border::None;
    bool m_operatorVisible = true;
    // Drawn above the caption and the input, so that the handles show over
    // them; it takes no pointer input.
    QWidget* m_overlay = nullptr;
};
