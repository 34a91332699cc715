#include "core/collections/modFlexGrid.h"

#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QTableView>
#include <QTreeView>

#include <limits>

namespace modFlexGrid {

namespace {

// Lives on the header, so it goes when the grid goes.
class ColumnResizeWatch : public QObject {
public:
    ColumnResizeWatch(QHeaderView* header, infFlexGrid* control) : QObject(header), m_control(control)
    {
        header->viewport()->installEventFilter(this);
        connect(header, &QHeaderView::sectionResized, this, [this] {
            if (m_buttonDown)
                m_resized = true;
        });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                m_buttonDown = true;
                m_resized = false;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_buttonDown) {
                m_buttonDown = false;
                // Called once the header has finished with the release, so
                // the control may even close the grid from its handler.
                if (m_resized) {
                    m_resized = false;
                    QMetaObject::invokeMethod(this, [this] {
                        if (m_control)
                            m_control->columnResized();
                    }, Qt::QueuedConnection);
                }
            }
            break;
        default:
            break;
        }
        return false;
    }

    void detach() { m_control = nullptr; }

private:
    infFlexGrid* m_control;
    bool m_buttonDown = false;
    bool m_resized = false;
};

struct Registry {
    int32_t lastKey = 0;
    QHash<int32_t, QPointer<ColumnResizeWatch>> watches;
};

Registry& registry()
{
    static Registry r;
    return r;
}

QHeaderView* columnHeader(QAbstractItemView* grid)
{
    if (auto* table = qobject_cast<QTableView*>(grid))
        return table->horizontalHeader();
    if (auto* tree = qobject_cast<QTreeView*>(grid))
        return tree->header();
    return nullptr;
}

} // namespace

void subclassFlexGrid(infFlexGrid* control)
{
    if (!control || control->getOriginalWinProc() > 0)
        return;
    QHeaderView* header = columnHeader(control->getMSFlexGrid());
    if (!header)
        return;
    Registry& r = registry();
    int32_t key = r.lastKey;
    do {
        key = key == std::numeric_limits<int32_t>::max() ? 1 : key + 1;
    } while (r.watches.contains(key));
    r.lastKey = key;
    r.watches.insert(key, new ColumnResizeWatch(header, control));
    control->setOriginalWinProc(key);
}

void unsubclassFlexGrid(infFlexGrid* control)
{
    if (!control || control->getOriginalWinProc() < 1)
        return;
    const int32_t key = control->getOriginalWinProc();
    if (QPointer<ColumnResizeWatch> watch = registry().watches.take(key)) {
        watch->detach();
        watch->deleteLater();
    }
    control->setOriginalWinProc(0);
}

} // namespace modFlexGrid
