/*
 * Replaces the label's painting and minimum width so that only the drawn text is shortened, at
 * each paint, to the room then available.
 */
#include "widgets/controls/jElidedLabel.h"

#include <QPainter>
#include <QStyle>

jElidedLabel::jElidedLabel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    // Ignored makes layouts disregard the width QLabel would ask for from the whole text.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void jElidedLabel::setFullText(const QString& text)
{
    setText(text);
    setToolTip(text);
}

QString jElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize jElidedLabel::minimumSizeHint() const
{
    // As wide as the ellipsis and the margins, one line high.
    const QMargins m = contentsMargins();
    // Only the height is taken from QLabel, whose width would follow the whole text.
    const QSize line = QLabel::minimumSizeHint();
    return QSize(fontMetrics().horizontalAdvance(QChar(0x2026)) + m.left() + m.right(), line.height());
}

void jElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawFrame(&p);
    style()->drawItemText(&p, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(),
                          shownText(), foregroundRole());
}
