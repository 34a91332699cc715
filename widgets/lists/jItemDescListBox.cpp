/*
 * Shows the names of its own clsItemDescList in a list box, where row n stands for position n + 1.
 * A double-click passes the entry to the host, refills the rows whatever the host did and reports
 * the entry then selected. While that runs, a lock on m_eventQueue keeps the double-click and
 * resize handlers from acting.
 */
#include "widgets/lists/jItemDescListBox.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "widgets/controls/modTwips.h"
#include "widgets/lists/modListControls.h"

#include <QListWidget>

jItemDescListBox::jItemDescListBox(QWidget* parent)
    : QWidget(parent), m_itemDescList(std::make_shared<clsItemDescList>()),
      m_eventQueue(std::make_shared<clsEventQueue>())
{
    lstItemDescs = new QListWidget(this);
    lstItemDescs->setObjectName(QStringLiteral("lstItemDescs"));
    connect(lstItemDescs, &QListWidget::itemDoubleClicked, this, &jItemDescListBox::lstItemDescs_DblClick);
    const int minimum = modTwips::toPixels(kMinimumTwips);
    setMinimumSize(minimum, minimum);
    resize(modTwips::toPixels(3105), modTwips::toPixels(2805));
}

jItemDescListBox::~jItemDescListBox() = default;

void jItemDescListBox::setItemDescList(const clsItemDescList* list)
{
    if (list)
        m_itemDescList->assignObject(*list);
    else
        m_itemDescList->clearList();
    fillListBox();
}

ItemDescPtr jItemDescListBox::getSelectedItem() const
{
    if (lstItemDescs->count() == 0)
        return nullptr;
    return m_itemDescList->getItemDescByName(modListControls::getSelectedItemText(lstItemDescs));
}

void jItemDescListBox::setSelectedFromID(int32_t id)
{
    // An unknown ID leaves the selection unchanged; a known one is turned into its name, and the
    // row is looked up by that text.
    if (const ItemDescPtr desc = m_itemDescList->getItemDescByID(id))
        modListControls::selectListBoxItemByText(lstItemDescs, desc->getName());
}

void jItemDescListBox::setSelectedFromName(const QString& name)
{
    modListControls::selectListBoxItemByText(lstItemDescs, name);
}

QList<QWidget*> jItemDescListBox::getControls() const
{
    return {lstItemDescs};
}

void jItemDescListBox::lstItemDescs_DblClick()
{
    if (m_eventQueue->areEventsLocked())
        return;
    // Held to the end of the method, so a further double-click arriving while the host edits
    // returns at once.
    clsEventLock lock(m_eventQueue);
    int32_t row = lstItemDescs->currentRow();
    if (row < 0)
        return;
    ItemDescPtr edited = m_itemDescList->getItemDescAtPosition(row + 1);
    emit editItem(edited);
    fillListBox();
    // Rows count from 0. After editing row 2 of three, the selection stays there, but if the host
    // removed an entry, 2 is past the end and the first row is taken.
    if (row >= lstItemDescs->count())
        row = 0;
    if (lstItemDescs->count() > 0)
        lstItemDescs->setCurrentRow(row);
    // With no rows left the host still gets selectItem, with a null pointer.
    ItemDescPtr selected = lstItemDescs->count() > 0 ? m_itemDescList->getItemDescAtPosition(row + 1) : nullptr;
    emit selectItem(selected);
}

void jItemDescListBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_eventQueue->areEventsLocked())
        return;
    clsEventLock lock(m_eventQueue);
    // There is no layout, so the list box is fitted to the control by hand.
    lstItemDescs->setGeometry(rect());
}

void jItemDescListBox::fillListBox()
{
    lstItemDescs->clear();
    for (int32_t position = 1; position <= m_itemDescList->getNumberOfItemDescs(); ++position) {
        const ItemDescPtr desc = m_itemDescList->getItemDescAtPosition(position);
        lstItemDescs->addItem(desc ? desc->getName() : QString());
    }
}
