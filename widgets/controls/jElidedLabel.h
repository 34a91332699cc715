#pragma once
// A one-line label that never asks for more width than it is given: a text
// longer than the room shows its beginning and an ellipsis, and the whole
// text is its tooltip. text() is always the whole text. For a status line
// whose words come from outside (an outage's message, in any language), so
// that a long one cannot widen the window and push its other controls out.
#include <QLabel>

class jElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit jElidedLabel(QWidget* parent = nullptr);

    // The text, whole in the tooltip.
    void setFullText(const QString& text);
    // The text as it is drawn now (elided to the label's width).
    QString shownText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
