/*
 * Boxes an item's caption and input in a layout and draws the selection state on an overlay
 * covering both. Each paint reads border, colour, line and handles from the frame, so the setters
 * store the new state before they ask for a repaint. The overlay stands outside the layout:
 * resizeEvent() sizes it and raise() keeps it in front.
 */
#include "records/forms/jRecordFrame.h"

#include "records/forms/jRecordItem.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

class FrameOverlay : public QWidget {
public:
    explicit FrameOverlay(jRecordFrame* frame) : QWidget(frame), m_frame(frame)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_frame->border() == jRecordFrame::Border::None)
            return;
        QPainter p(this);
        p.setPen(QPen(m_frame->borderColor(), 1, m_frame->borderStyle()));
        p.setBrush(Qt::NoBrush);
        // A 1-pixel outline reaches one pixel past its rectangle: in a box 100 wide the right edge
        // would fall on x = 100, outside; shortened, it falls on 99.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        m_frame->selectors.paint(p, size());
    }

private:
    jRecordFrame* m_frame;
};

} // namespace

jRecordFrame::jRecordFrame(jRecordItem* item, QWidget* parent) : QWidget(parent), m_item(item)
{
    setObjectName(QStringLiteral("fraField_") + item->columnName());
    auto* layout = new QVBoxLayout(this);
    // Room for the selection border around the caption and input.
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(1);
    layout->addWidget(item->lblFieldName);
    // Needs the item's initializeUI() to have run. If the item later boxes its input, its grid()
    // swaps the box into this layout.
    layout->addWidget(item->widget(), 1);
    m_overlay = new FrameOverlay(this);
    m_overlay->setObjectName(QStringLiteral("shpHighlight"));
    m_overlay->hide();
}

void jRecordFrame::setBorder(Border border)
{
    if (border == m_border)
        return;
    m_border = border;
    selectors.showSelectors(border == Border::MouseOver || border == Border::Selected || border == Border::Primary);
    m_overlay->setVisible(border != Border::None);
    // Above an input the item put in after the frame was built.
    m_overlay->raise();
    m_overlay->update();
}

void jRecordFrame::setOperatorVisible(bool visible)
{
    if (visible == m_operatorVisible)
        return;
    m_operatorVisible = visible;
    m_overlay->update();
}

// Primary stays red even for a column the operator does not see.
QColor jRecordFrame::borderColor() const
{
    switch (m_border) {
    case Border::Primary: return QColor(255, 0, 0);
    case Border::Selected: return m_operatorVisible ? QColor(0, 0, 0) : QColor(255, 255, 255);
    default: return m_operatorVisible ? QColor(128, 128, 128) : QColor(255, 255, 255);
    }
}

Qt::PenStyle jRecordFrame::borderStyle() const
{
    if (m_border == Border::Unselected)
        return m_operatorVisible ? Qt::DashLine : Qt::DotLine;
    return Qt::SolidLine;
}

// Text A, picture P and text B are raised as P, B, A, which leaves A in front and P at the back.
void jRecordFrame::stackInColumnOrder(const std::vector<jRecordFrame*>& frames)
{
    // Each raise puts a frame in front of all: the last raised is the front.
    for (const bool pictures : {true, false})
        for (auto it = frames.rbegin(); it != frames.rend(); ++it)
            if (((*it)->item()->kind() == jRecordItem::Kind::Picture) == pictures)
                (*it)->raise();
}

void jRecordFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // handleRect() measures from the frame's size, the painted handles from the overlay's: the two
    // must match.
    m_overlay->setGeometry(rect());
}
