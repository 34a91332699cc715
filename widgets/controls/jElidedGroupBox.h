#pragma once
// A frame whose title never asks for more width than its contents do: a
// title longer than the frame shows its beginning and an ellipsis. title()
// is always the whole title. For a frame captioned with a name the user
// typed (a location's, an item's), so that a long one cannot widen the
// window it stands in.
#include <QGroupBox>

class jElidedGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit jElidedGroupBox(QWidget* parent = nullptr);

    // The title as it is drawn now (elided to the frame's width).
    QString shownTitle() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
