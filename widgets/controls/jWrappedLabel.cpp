#include "widgets/controls/jWrappedLabel.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

jWrappedLabel::jWrappedLabel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

int jWrappedLabel::layOut(QTextLayout& layout, int width) const
{
    QString shown = text();
    shown.remove(QLatin1Char('\r'));
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(shown);
    layout.setFont(font());
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const int leading = std::max(0, fontMetrics().leading());
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        if (y > 0)
            y += leading;
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(y));
}

int jWrappedLabel::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    QTextLayout layout;
    const int lines = layOut(layout, width - m.left() - m.right());
    return std::max(lines, fontMetrics().height()) + m.top() + m.bottom();
}

QSize jWrappedLabel::minimumSizeHint() const
{
    // A few letters wide, a line high.
    const QMargins m = contentsMargins();
    return QSize(4 * fontMetrics().averageCharWidth() + m.left() + m.right(), fontMetrics().height() + m.top() + m.bottom());
}

QSize jWrappedLabel::sizeHint() const
{
    // The text on one line up to forty letters, then wrapped at that width.
    const QMargins m = contentsMargins();
    QTextLayout layout;
    layOut(layout, QWIDGETSIZE_MAX / 2);
    int natural = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        natural = std::max(natural, static_cast<int>(std::ceil(layout.lineAt(i).naturalTextWidth())));
    const int width = std::min(natural, 40 * fontMetrics().averageCharWidth()) + m.left() + m.right();
    return QSize(std::max(width, minimumSizeHint().width()), heightForWidth(width));
}

void jWrappedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = contentsRect();
    QTextLayout layout;
    layOut(layout, room.width());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, room.topLeft());
}
