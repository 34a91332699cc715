/*
 * Keeps the colour number and the button's style sheet in step: the constructor and the click
 * handler both change the colour through setBackColor.
 */
#include "shell/optiondialogs/jColorSwatch.h"

#include <QColor>
#include <QColorDialog>

namespace {

QColor toQColor(int32_t bgr)
{
    // Red sits in the lowest byte, so 0x00FF8000 gives red 0, green 128 and blue 255; bits above
    // the lowest 24 are dropped.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

int32_t fromQColor(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace

jColorSwatch::jColorSwatch(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(false);
    setMinimumSize(36, 20);
    setBackColor(0);
    connect(this, &QToolButton::clicked, this, &jColorSwatch::jColorSwatch_Click);
}

void jColorSwatch::setBackColor(int32_t color)
{
    m_color = color;
    setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 1px solid gray; }")
                      .arg(toQColor(color).name()));
}

void jColorSwatch::jColorSwatch_Click()
{
    const QColor chosen = QColorDialog::getColor(toQColor(m_color), this);
    // A cancelled dialog gives an invalid colour, and the old one stays.
    if (chosen.isValid())
        setBackColor(fromQColor(chosen));
}
