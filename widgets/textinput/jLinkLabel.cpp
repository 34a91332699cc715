/*
 * Restyles a flat push button as a link and switches the font's underline on mouse enter and
 * leave; the button itself still handles clicks and keys.
 */
#include "widgets/textinput/jLinkLabel.h"

jLinkLabel::jLinkLabel(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0px; text-align: left; color: palette(link); }"
                                 "QPushButton:disabled { color: palette(mid); }"));
}

void jLinkLabel::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    setUnderline(true);
}

void jLinkLabel::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    setUnderline(false);
}

void jLinkLabel::setUnderline(bool on)
{
    // Works on a copy of the current font, so other font attributes stay.
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}
