#include "widgets/kit/clsWrappingRow.h"

#include <QBoxLayout>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace {

// The least width a shown widget of the tail takes in a row: what it needs
// itself, not the minimum the row was told it may be squeezed to.
int needs(const QWidget* w) { return w && !w->isHidden() ? std::max(0, w->minimumSizeHint().width()) : 0; }

// The widgets Tab stops at in w, w itself or those inside it, in the order
// Tab reaches them from w. The whole round is walked: a control inside w
// may have been given a place of its own in it, away from w's.
QList<QWidget*> tabStopsIn(QWidget* w)
{
    QList<QWidget*> stops;
    if (!w)
        return stops;
    if (w->focusPolicy() & Qt::TabFocus)
        stops << w;
    for (QWidget* next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) && w->isAncestorOf(next))
            stops << next;
    return stops;
}

// Tab goes from after to each of stops in turn, and from the last of them
// on to where Tab went from after before.
void chainAfter(QWidget* after, const QList<QWidget*>& stops)
{
    for (QWidget* stop : stops) {
        QWidget::setTabOrder(after, stop);
        after = stop;
    }
}

} // namespace

clsWrappingRow::clsWrappingRow(QWidget* container, QBoxLayout* first, QHBoxLayout* second, QList<QWidget*> tail)
    : QObject(container)
    , m_container(container)
    , m_first(first)
    , m_second(second)
{
    for (QWidget* w : tail) {
        m_tail << w;
        // The first row leaves their room out of its own minimum: while it
        // is too narrow for them they stand beneath.
        w->setMinimumWidth(1);
    }
    container->installEventFilter(this);
}

bool clsWrappingRow::eventFilter(QObject* watched, QEvent* event)
{
    // The layouts have placed the rows by then: a resize, or a control
    // shown, hidden or given another caption.
    if (watched == m_container && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        fit();
    return QObject::eventFilter(watched, event);
}

QList<QWidget*> clsWrappingRow::rowStopsFrom(int at) const
{
    QList<QWidget*> stops;
    for (int i = at; i < m_first->count(); ++i)
        stops << tabStopsIn(m_first->itemAt(i)->widget());
    return stops;
}

QList<QWidget*> clsWrappingRow::tailStops() const
{
    QList<QWidget*> stops;
    for (const QPointer<QWidget>& w : m_tail)
        stops << tabStopsIn(w);
    return stops;
}

void clsWrappingRow::fit()
{
    if (!m_container || m_fitting)
        return;
    m_fitting = true;
    const int spacing = std::max(0, m_first->spacing());
    const auto inTail = [this](const QWidget* w) {
        return std::any_of(m_tail.begin(), m_tail.end(), [w](const QPointer<QWidget>& t) { return t == w; });
    };
    int total = 0;
    int shown = 0;
    for (int i = 0; i < m_first->count(); ++i) {
        QLayoutItem* item = m_first->itemAt(i);
        if (inTail(item->widget()) || item->isEmpty())
            continue;
        total += item->minimumSize().width();
        ++shown;
    }
    int tail = 0;
    for (const QPointer<QWidget>& w : m_tail)
        if (w && !w->isHidden()) {
            total += needs(w);
            tail += needs(w);
            ++shown;
        }
    total += shown > 1 ? spacing * (shown - 1) : 0;
    const int room = m_first->geometry().width();
    const bool wrap = tail > 0 && room > 0 && room < total;
    if (wrap != m_wrapped) {
        m_wrapped = wrap;
        if (wrap) {
            // Into the second row, flush right; the first keeps the place
            // they stood at (before a close button at its end, say).
            m_insertAt = m_first->count();
            for (int i = 0; i < m_first->count(); ++i)
                if (inTail(m_first->itemAt(i)->widget())) {
                    m_insertAt = i;
                    break;
                }
            for (const QPointer<QWidget>& w : m_tail)
                if (w)
                    m_first->removeWidget(w);
            m_second->addStretch(1);
            for (const QPointer<QWidget>& w : m_tail)
                if (w)
                    m_second->addWidget(w);
            // Tab follows the rows as they read: the rest of the first
            // row, then the controls beneath it.
            const QList<QWidget*> rest = rowStopsFrom(m_insertAt);
            if (!rest.isEmpty())
                chainAfter(rest.last(), tailStops());
        } else {
            while (QLayoutItem* item = m_second->takeAt(0))
                delete item;
            int at = std::min(m_insertAt, m_first->count());
            for (const QPointer<QWidget>& w : m_tail)
                if (w)
                    m_first->insertWidget(at++, w);
            // Back in their place in the row, Tab reaches them there again,
            // before the row's controls after them.
            const QList<QWidget*> rest = rowStopsFrom(at);
            const QList<QWidget*> tail = tailStops();
            if (!tail.isEmpty())
                chainAfter(tail.last(), rest);
        }
    }
    m_fitting = false;
}
