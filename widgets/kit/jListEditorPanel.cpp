/*
 * Joins an item list to the panel deriving from this class: the list's signals end in virtual
 * handlers, and the selected entry is handed to setUIForSelectedItem. The event queue is shared
 * state: while fillPanel holds its lock, selection signals and setupChanged are held back, and
 * fillPanel shows the entry itself at the end.
 */
#include "widgets/kit/jListEditorPanel.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "core/collections/clsItemDescList.h"
#include "core/helpers/clsMousePointer.h"
#include "texts/modL10.h"
#include "widgets/lists/jItemDescList.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QTreeWidget>

jListEditorPanel::jListEditorPanel(QWidget* parent, const char* frameName)
    : QWidget(parent), m_eventQueue(std::make_shared<clsEventQueue>())
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    QWidget* holder = this;
    if (frameName) {
        m_frame = new QGroupBox(this);
        m_frame->setObjectName(QString::fromLatin1(frameName));
        m_layout->addWidget(m_frame);
        // From here m_layout is the group box's inner layout, so what a derived panel adds to it
        // lands inside the frame beside the list.
        m_layout = new QHBoxLayout(m_frame);
        holder = m_frame;
    }
    jItemDescList1 = new jItemDescList(holder);
    jItemDescList1->setObjectName(QStringLiteral("jItemDescList1"));
    modL10::setDoNotTranslate(jItemDescList1->lsvItemDescs);
    m_layout->addWidget(jItemDescList1);
    connectList();
}

// Each dimension is taken separately: a layout hint of 260 x 100 against 200 x 133 gives 260 x
// 133.
QSize jListEditorPanel::minimumSizeHint() const
{
    // The design's smallest size (3000 x 2000 twips unless a panel says
    // otherwise). Not set as the widget's minimum: that would let a layout
    // squeeze the panel below what its buttons need, and they would run
    // past its edge.
    return QWidget::minimumSizeHint().expandedTo(m_designedMinimum);
}

void jListEditorPanel::connectList()
{
    connect(jItemDescList1, &jItemDescList::selectItem, this, [this](ItemDescPtr& item) {
        if (item && !m_eventQueue->areEventsLocked())
            setUIForSelectedItem(item);
    });
    // Unlike selectItem, this is not held back by the lock; the null item tells the panel that no
    // entry is left to show.
    connect(jItemDescList1, &jItemDescList::emptyList, this, [this] { setUIForSelectedItem(nullptr); });
    // Item and succeeded are passed on by reference, so what the handler sets reaches the list
    // that emitted the signal.
    connect(jItemDescList1, &jItemDescList::addItem, this,
            [this](ItemDescPtr& item, bool& succeeded) { jItemDesc1_addItem(item, succeeded); });
    connect(jItemDescList1, &jItemDescList::editItem, this,
            [this](ItemDescPtr& item, bool& succeeded) { jItemDesc1_editItem(item, succeeded); });
    connect(jItemDescList1, &jItemDescList::deleteItem, this,
            [this](ItemDescPtr& item, bool& succeeded) { jItemDesc1_deleteItem(item, succeeded); });
}

// Call it once: each call adds another connection, and the entry would be shown again for each.
void jListEditorPanel::followSelection()
{
    connect(jItemDescList1->lsvItemDescs, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_eventQueue->areEventsLocked())
            setUIForSelectedItem(jItemDescList1->getSelectedItem());
    });
}

void jListEditorPanel::fillPanel(const Captions& captions, const clsItemDescList* entries, int32_t selectID,
                                 WhenEmpty whenEmpty)
{
    // A fill started during another fill is dropped, not queued.
    if (m_eventQueue->areEventsLocked())
        return;
    clsMousePointer pointer;
    pointer.showWaitingState();
    {
        clsEventLock lock(m_eventQueue);
        jItemDescList1->setColumnHeaderText(captions.header);
        jItemDescList1->setAddTooltip(captions.addTip);
        jItemDescList1->setEditTooltip(captions.editTip);
        jItemDescList1->setDeleteTooltip(captions.deleteTip);
        jItemDescList1->setBaseName(captions.baseName);
        // With 0 entries, KeepList skips this call and ClearList passes the empty list on; null
        // entries leave the list alone either way.
        if (entries && (entries->getNumberOfItemDescs() > 0 || whenEmpty == WhenEmpty::ClearList))
            jItemDescList1->setItemDescList(entries);
        jItemDescList1->setSelectedFromID(selectID);
        // Called directly because the lock still mutes the selection handlers.
        setUIForSelectedItem(jItemDescList1->getSelectedItem());
    }
    pointer.restorePreviousState();
}

void jListEditorPanel::markChanged()
{
    // The flag is set even under the lock; only the signal is withheld, and it is not sent later.
    m_setupChanged = true;
    if (!m_eventQueue->areEventsLocked())
        emit setupChanged();
}
