#pragma once
// A label of several lines that never asks for more width than a few
// letters: its text wraps at the spaces, and a word longer than a line
// (a name or a code typed without a space) breaks where the line ends.
// text() is always the text as set. For words that come from the user,
// so that a long one cannot widen the window.
#include <QLabel>

class QTextLayout;

class jWrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit jWrappedLabel(QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out in lines of that width; returns their height.
    int layOut(QTextLayout& layout, int width) const;
};
