/*
 * Turns counted steps or free amounts into a value from 0 to kMaximum; the constructor and
 * destructor bracket the time the bar is visible, and every change goes through show, which clamps
 * and paints it.
 */
#include "designer/files/clsFileProgress.h"

#include <QAction>
#include <QLayout>
#include <QProgressBar>
#include <algorithm>
#include <cmath>

clsFileProgress::clsFileProgress(QProgressBar* bar, QAction* holder, int32_t steps)
    : m_bar(bar), m_holder(holder), m_step(steps > 0 ? kMaximum / static_cast<float>(steps) : kMaximum)
{
    showBar(true);
    if (m_bar)
        m_bar->setRange(0, static_cast<int>(kMaximum));
    show(0);
}

clsFileProgress::~clsFileProgress() { showBar(false); }

void clsFileProgress::showBar(bool shown)
{
    if (!m_holder)
        return;
    m_holder->setVisible(shown);
    // A toolbar shows or hides a widget it holds when it lays itself out,
    // which it would do only once the operation had returned to the loop.
    if (QWidget* bar = m_bar ? m_bar->parentWidget() : nullptr; bar && bar->layout())
        bar->layout()->activate();
}

// With four steps of 25 the value goes 25, 50, 100: the third step would leave exactly one step,
// which is not more than a step, so the bar fills early.
float clsFileProgress::advanced(float value, float step, float maximum)
{
    const float left = maximum - (value + step);
    return left > step ? value + step : maximum;
}

void clsFileProgress::advance() { show(advanced(m_value, m_step, kMaximum)); }

void clsFileProgress::increment(float amount)
{
    // Zero, negative amounts and NaN change nothing.
    if (!(amount > 0))
        return;
    if (amount <= 1) {
        show(m_value + amount);
        return;
    }
    // 2.5 is shown as +0.5, +1, +1, stopping early once the bar is full.
    const float whole = std::floor(amount);
    show(m_value + (amount - whole));
    for (float i = 0; i < whole && m_value < kMaximum; ++i)
        show(m_value + 1);
}

void clsFileProgress::show(float value)
{
    m_value = std::clamp(value, 0.0F, kMaximum);
    if (!m_bar)
        return;
    m_bar->setValue(static_cast<int>(std::lround(m_value)));
    if (m_bar->isVisible())
        m_bar->repaint();
}
