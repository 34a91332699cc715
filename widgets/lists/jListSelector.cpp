/*
 * Fills a check-box list, marks its rows by name or ID, and keeps the select-all box in step. Bulk
 * changes run under a lock on m_eventQueue, so the itemChanged signal of each row is ignored and
 * the box is set once for the whole change. A single row checked by the user goes through
 * lsvList_ItemCheck, which recomputes the box. The caption, header and tooltip setters flag a
 * changed property, and readProperties clears that flag.
 */
#include "widgets/lists/jListSelector.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "core/collections/clsItemDescList.h"
#include "graphics/modSystemMetrics.h"
#include "texts/modL10.h"
#include "texts/modWidgetsKeys.h"
#include "widgets/controls/modBasicControls.h"
#include "widgets/controls/modTwips.h"
#include "widgets/lists/modListControls.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

jListSelector::jListSelector(QWidget* parent) : QWidget(parent), m_eventQueue(std::make_shared<clsEventQueue>())
{
    using modTwips::toPixels;
    lblListCaption = new QLabel(this);
    lblListCaption->setObjectName(QStringLiteral("lblListCaption"));
    lsvList = new QTreeWidget(this);
    lsvList->setObjectName(QStringLiteral("lsvList"));
    lsvList->setColumnCount(1);
    lsvList->setRootIsDecorated(false);
    lsvList->setSelectionMode(QAbstractItemView::SingleSelection);
    modListControls::setListViewCheckBoxes(lsvList, true);
    chkSelectAll = new QCheckBox(this);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    chkSelectAll->resize(toPixels(195) + 2, toPixels(195) + 2);
    chkSelectAll->move(toPixels(105), 0);
    // The box is a sibling of the list and lies over its header, so it must be above it in the
    // stacking order to be seen and clicked.
    chkSelectAll->raise();
    // clicked is emitted for user actions and not when code sets the state, so updating the box
    // does not check or uncheck the rows.
    connect(chkSelectAll, &QCheckBox::clicked, this, &jListSelector::chkSelectAll_Click);
    connect(lsvList, &QTreeWidget::itemChanged, this, &jListSelector::lsvList_ItemCheck);
    setMinimumSize(toPixels(kMinimumWidthTwips), toPixels(kMinimumHeightTwips));
    resize(toPixels(3000), toPixels(2500));
    // An empty map gives the localized caption and header and no tooltip, and leaves the control
    // marked as unchanged.
    QVariantMap defaults;
    readProperties(defaults);
}

jListSelector::~jListSelector() = default;

void jListSelector::setKvqListCaption(const QString& text)
{
    lblListCaption->setText(text);
    // The label must have its new size before arrangeControls runs, which places the list by the
    // label's height.
    lblListCaption->adjustSize();
    lblListCaption->setVisible(!text.isEmpty());
    m_changed = true;
    arrangeControls();
}

void jListSelector::setKvqListColumnHeader(const QString& text)
{
    m_header = text;
    // The leading spaces keep the heading clear of the select-all box drawn over it. m_header
    // holds the text without them, so the getter returns what was set.
    lsvList->setHeaderLabels({QString(kHeaderIndent, u' ') + text});
    lsvList->setHeaderHidden(text.isEmpty());
    // Without a heading the header row is hidden, and the box that lies on it goes too.
    chkSelectAll->setVisible(!text.isEmpty());
    m_changed = true;
}

QString jListSelector::getKvqListColumnHeader() const
{
    return m_header;
}

void jListSelector::setKvqListTooltipText(const QString& text)
{
    lblListCaption->setToolTip(text);
    m_changed = true;
}

void jListSelector::initializeListWithNamesCollection(const QStringList& names, const QVariantList* ids)
{
    {
        clsEventLock lock(m_eventQueue);
        modListControls::fillLVWithCollection(lsvList, &names, ids);
    }
    updateSelectAllBox();
}

void jListSelector::initializeListWithItemDescList(const clsItemDescList* list, bool setTags)
{
    {
        clsEventLock lock(m_eventQueue);
        modListControls::fillLVWithItemDescList(lsvList, list, setTags, true);
    }
    updateSelectAllBox();
}

void jListSelector::setSelectedItemDescListToList(const clsItemDescList* list)
{
    // Null means nothing is selected, so all marks are removed.
    if (!list) {
        clearSelection();
        return;
    }
    const rt::clsCollection<QString> names = list->getItemNames();
    QStringList texts;
    // This collection counts from 1, so the last index is count() itself.
    for (int i = 1; i <= names.count(); ++i)
        texts.append(names.item(i));
    setSelectedNamesCollectionToList(texts);
}

void jListSelector::setSelectedNamesCollectionToList(const QStringList& names)
{
    {
        clsEventLock lock(m_eventQueue);
        modListControls::markItemsByTextLV(lsvList, &names);
    }
    updateSelectAllBox();
}

void jListSelector::setSelectedIDsCollectionToList(const QVariantList& ids)
{
    {
        clsEventLock lock(m_eventQueue);
        modListControls::markItemsByTagLV(lsvList, &ids);
    }
    updateSelectAllBox();
}

std::optional<QStringList> jListSelector::getSelectedNamesCollection() const
{
    return modListControls::getMarkedItemTextsLV(lsvList);
}

std::optional<QVariantList> jListSelector::getSelectedIDsCollection() const
{
    return modListControls::getMarkedItemTagsLV(lsvList);
}

void jListSelector::selectAllInList()
{
    clsEventLock lock(m_eventQueue);
    modListControls::markAllItemsLV(lsvList);
    // The result is known here, so the box is set directly without asking the rows.
    modBasicControls::setCheckBoxValue(chkSelectAll, modBasicControls::getCheckBoxValueFromFlag(true));
}

void jListSelector::clearSelection()
{
    clsEventLock lock(m_eventQueue);
    modListControls::unmarkAllItemsLV(lsvList);
    modBasicControls::setCheckBoxValue(chkSelectAll, modBasicControls::getCheckBoxValueFromFlag(false));
}

bool jListSelector::areAllSelected() const
{
    return modListControls::areAllItemsMarkedLV(lsvList);
}

void jListSelector::readProperties(const QVariantMap& bag)
{
    setKvqListCaption(bag.value(QStringLiteral("kvqListCaption"),
                                modL10::getLocalizedString(modWidgets::key::selectFromList.toString()))
                          .toString());
    setKvqListColumnHeader(
        bag.value(QStringLiteral("kvqListColumnHeader"), modL10::getLocalizedString(modWidgets::key::listHeader.toString()))
            .toString());
    setKvqListTooltipText(bag.value(QStringLiteral("kvqListTooltipText")).toString());
    // Must come last, since each of the three setters above sets the flag.
    m_changed = false;
}

void jListSelector::chkSelectAll_Click()
{
    if (m_eventQueue->areEventsLocked())
        return;
    // The box has already toggled when clicked arrives, so this reads the state the user just
    // chose.
    if (modBasicControls::getFlagFromCheckBox(chkSelectAll))
        selectAllInList();
    else
        clearSelection();
}

void jListSelector::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeControls();
}

void jListSelector::updateSelectAllBox()
{
    clsEventLock lock(m_eventQueue);
    modBasicControls::setCheckBoxValue(chkSelectAll, modBasicControls::getCheckBoxValueFromFlag(areAllSelected()));
}

void jListSelector::arrangeControls()
{
    using modTwips::toPixels;
    // Without a caption the list starts at the top. With one 16 pixels high and a gap of 2, it
    // starts at 18 and loses that much height.
    const int top = lblListCaption->text().isEmpty() ? 0 : lblListCaption->height() + toPixels(30);
    lsvList->setGeometry(0, top, width(), height() - top);
    chkSelectAll->move(toPixels(105), top + toPixels(75) - chkSelectAll->height() / 4);
    const int edge = toPixels(modSystemMetrics::getEdgeWidthInTwips());
    const int bar = toPixels(modSystemMetrics::getVerticalScrollBarWidthInTwips());
    int columnWidth = lsvList->width() - 2 * edge;
    const int rows = lsvList->topLevelItemCount();
    // One row more than the list has is counted for the header: 10 rows of 18 pixels need 198, and
    // a lower list leaves room for the scroll bar. The row height is asked only when there is a
    // first row.
    if (rows > 0 && lsvList->height() < lsvList->sizeHintForRow(0) * (rows + 1))
        columnWidth -= bar;
    lsvList->setColumnWidth(0, std::max(columnWidth, 0));
}

void jListSelector::lsvList_ItemCheck(QTreeWidgetItem*, int)
{
    // During a bulk change the method that holds the lock sets the box itself, so recomputing it
    // for each row would be wasted work.
    if (!m_eventQueue->areEventsLocked())
        updateSelectAllBox();
}
