#pragma once
// A line of text that acts as a link, for the input controls of this layer:
// a hand cursor, underlined while the mouse is over it, and clicked when
// the button is released over it or its access key ("&" in the text, with
// Alt) is used. The text is looked up like any button's caption.
#include <QPushButton>

class jLinkLabel : public QPushButton {
    Q_OBJECT
public:
    explicit jLinkLabel(const QString& text, QWidget* parent = nullptr);

    // Enables or greys the link and its access key.
    void enableUI(bool enabled) { setEnabled(enabled); }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setUnderline(bool on);
};
