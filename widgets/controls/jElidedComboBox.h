#pragma once
// A drop-down list that keeps the width its host gives it whatever its
// entries say: a current entry longer than the box shows its beginning and
// an ellipsis, with the whole entry as the box's tooltip, and the list that
// drops down is as wide as its longest entry, so every entry can be read
// whole there. For lists whose entries come from outside (a printer driver's
// paper names, queue names) in any language.
#include <QComboBox>

class jElidedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit jElidedComboBox(QWidget* parent = nullptr);

    // The current entry as the box draws it now.
    QString shownText() const;
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int textWidth() const;
    void updateToolTip();
};
