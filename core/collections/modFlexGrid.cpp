/*
 * Joins a grid header's resize signal with its left mouse button, so that a finished drag gives
 * the control one queued columnResized call. subclassFlexGrid hangs a watch on the header and
 * files it in the registry under a positive key, which the control keeps through
 * setOriginalWinProc. unsubclassFlexGrid uses that key to find the watch, cuts it off from the
 * control and sets the key back to 0.
 */
#include "core/collections/modFlexGrid.h"

#include "core/collections/clsHashedObjectList.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QTableView>
#include <QTreeView>

#include <limits>
#include <memory>

namespace modFlexGrid {

namespace {

// Lives on the header, so it goes when the grid goes.
class ColumnResizeWatch : public QObject {
public:
    ColumnResizeWatch(QHeaderView* header, infFlexGrid* control) : QObject(header), m_control(control)
    {
        // Qt delivers a header's mouse events to its viewport, so a filter on the header itself
        // would miss them.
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
        // Qt reports the second press of a quick pair as a double click, so it has to start a new
        // drag as a plain press does.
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
        // False lets the header go on to handle the event; true would stop column dragging.
        return false;
    }

    // A queued call may still be waiting when the watch ends; the null pointer makes it do
    // nothing.
    void detach() { m_control = nullptr; }

private:
    infFlexGrid* m_control;
    bool m_buttonDown = false;
    bool m_resized = false;
};

// A watch as the registry holds it: the registry is a hashed object list,
// keyed by the decimal text of the grid's registration.
class WatchEntry : public infKvqObject {
public:
    explicit WatchEntry(ColumnResizeWatch* watch) : watch(watch) {}
    QString className() const override { return QStringLiteral("clsFlexGridWatch"); }
    // Does not own the watch: it turns null when the header deletes its child.
    QPointer<ColumnResizeWatch> watch;
};

struct Registry {
    int32_t lastKey = 0;
    clsHashedObjectList watches;
};

// Made on first use and kept for the life of the program.
Registry& registry()
{
    static Registry r;
    return r;
}

QString keyText(int32_t key) { return QString::number(key); }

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
    // Keys stay above 0 because 0 means "not watched". After the largest int32_t the search goes
    // on at 1 and passes over keys still in use.
    do {
        key = key == std::numeric_limits<int32_t>::max() ? 1 : key + 1;
    } while (r.watches.doesHashKeyExist(keyText(key)));
    r.lastKey = key;
    r.watches.addHashedObject(keyText(key), std::make_shared<WatchEntry>(new ColumnResizeWatch(header, control)));
    control->setOriginalWinProc(key);
}

void unsubclassFlexGrid(infFlexGrid* control)
{
    if (!control || control->getOriginalWinProc() < 1)
        return;
    const int32_t key = control->getOriginalWinProc();
    clsHashedObjectList& watches = registry().watches;
    // The shared pointer keeps the entry alive past its removal from the registry.
    const auto entry = std::static_pointer_cast<WatchEntry>(watches.getObjectForHashKey(keyText(key)));
    watches.removeHashedObject(keyText(key));
    if (entry && entry->watch) {
        entry->watch->detach();
        // Deferred because the control may end the watch from inside columnResized, while the
        // watch's own queued call is still running.
        entry->watch->deleteLater();
    }
    control->setOriginalWinProc(0);
}

} // namespace modFlexGrid
