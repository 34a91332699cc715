#include "records/editor/jRecordItemHost.h"

#include "data/format/clsDBColumnFormatText.h"
#include "data/types/modADODataTypes.h"
#include "records/editor/jPictureEntry.h"
#include "records/forms/jRecordFrame.h"
#include "records/forms/jRecordItem.h"
#include "records/forms/modRecordFormLayout.h"
#include "records/lists/clsDropDownLists.h"
#include "widgets/controls/jFilteredText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>

#include <algorithm>
#include <utility>

jRecordItemHost::jRecordItemHost(QWidget* parent) : QWidget(parent)
{
    QFont values;
    values.setStyleStrategy(QFont::PreferNoShaping);
    setFont(values);
    m_side = new QHBoxLayout(this);
    m_form = new QFormLayout;
    m_side->addLayout(m_form, 1);
}

jRecordItemHost::~jRecordItemHost()
{
    // The layouts go first, so that no widget going after them is taken
    // out of a layout row by row. The widgets then go in the order they
    // were made, each caption before its input (and the item with it).
    delete m_side;
    m_side = nullptr;
    m_form = nullptr;
}

void jRecordItemHost::setDropDownLists(std::shared_ptr<clsDropDownLists> lists)
{
    m_lists = std::move(lists);
}

void jRecordItemHost::setColumns(const QStringList& columns,
                                 std::shared_ptr<const std::vector<clsZDOColumnAttributes>> attributes,
                                 const QStringList& pictureColumns, const QHash<QString, int32_t>& columnTypes)
{
    if (!attributes)
        attributes = std::make_shared<const std::vector<clsZDOColumnAttributes>>();
    // New columns start empty: a row kept for the old ones is void.
    m_rowPending = false;
    m_pendingRow = {};
    m_pendingRowColumns.clear();
    if (!isVisible()) {
        // The old items go now, so nothing stale stays among the children.
        removeItems();
        m_pendingColumns = PendingColumns{columns, std::move(attributes), pictureColumns, columnTypes, m_storedPlaces};
        m_columnsPending = true;
        m_editable = false;
        return;
    }
    m_columnsPending = false;
    m_pendingColumns = {};
    buildItems(columns, attributes, pictureColumns, columnTypes);
}

void jRecordItemHost::catchUp() const
{
    // Building on first use: the items belong to what the host shows, so a
    // const accessor may build them.
    auto* self = const_cast<jRecordItemHost*>(this);
    if (self->m_columnsPending) {
        self->m_columnsPending = false;
        const PendingColumns pending = std::exchange(self->m_pendingColumns, {});
        const bool editable = m_editable;
        const bool storedPlaces = std::exchange(self->m_storedPlaces, pending.storedPlaces);
        self->buildItems(pending.columns, pending.attributes, pending.pictureColumns, pending.columnTypes);
        self->m_storedPlaces = storedPlaces;
        self->setEditable(editable);
    }
    if (self->m_rowPending) {
        self->m_rowPending = false;
        const clsKeyedTable::Row row = std::exchange(self->m_pendingRow, {});
        const QStringList columns = std::exchange(self->m_pendingRowColumns, {});
        self->applyRow(m_pendingRowNull ? nullptr : &row, columns);
    }
}

void jRecordItemHost::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const bool building = m_columnsPending;
    catchUp();
    for (const jRecordItem* item : std::as_const(m_items))
        item->settleEntry();
    if (!building)
        return;
    // Built as the host shows: the layouts above it (and a scroll area
    // around it) take the new items' sizes now, each level in turn, so the
    // window is painted laid out around them rather than a pass later.
    int levels = 1;
    for (const QWidget* w = this; w && !w->isWindow(); w = w->parentWidget())
        ++levels;
    for (int i = 0; i < levels; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

jRecordItem* jRecordItemHost::item(const QString& column) const
{
    catchUp();
    return m_items.value(column);
}

void jRecordItemHost::removeItems()
{
    while (m_form->rowCount() > 0)
        m_form->removeRow(0);
    for (QWidget* frame : m_frames)
        delete frame;
    m_frames.clear();
    m_items.clear();
    m_columns.clear();
}

void jRecordItemHost::buildItems(const QStringList& columns,
                                 const std::shared_ptr<const std::vector<clsZDOColumnAttributes>>& shared,
                                 const QStringList& pictureColumns, const QHash<QString, int32_t>& columnTypes)
{
    removeItems();
    const std::vector<clsZDOColumnAttributes>& attributes = *shared;
    // The attributes by column name in lower case (the column of a
    // "table.column" name), the first of a name counting.
    QHash<QString, qsizetype> described;
    described.reserve(qsizetype(attributes.size()));
    for (size_t k = 0; k < attributes.size(); ++k) {
        const QString& full = attributes[k].getColumnName();
        const qsizetype dot = full.lastIndexOf(u'.');
        const QString name = (dot < 0 ? full : full.mid(dot + 1)).toLower();
        if (!described.contains(name))
            described.insert(name, qsizetype(k));
    }
    // The form's (and the tab key's) order: the record view's, columns
    // differing only in case in the table's order; then the columns it does
    // not describe, in the table's order. Each column once.
    struct Place {
        qsizetype attribute;
        qsizetype column;
    };
    const auto undescribedRank = qsizetype(attributes.size());
    std::vector<Place> order;
    order.reserve(size_t(columns.size()));
    for (qsizetype i = 0; i < columns.size(); ++i)
        order.push_back({described.value(columns.at(i).toLower(), undescribedRank), i});
    std::stable_sort(order.begin(), order.end(),
                     [](const Place& x, const Place& y) { return x.attribute < y.attribute; });
    m_columns.reserve(columns.size());
    m_items.reserve(columns.size());
    // A visible row needs showing only while the form is on screen: rows
    // added to a hidden form show with it.
    const bool onScreen = isVisible();
    for (const Place& place : order) {
        const QString& c = columns.at(place.column);
        if (m_items.contains(c))
            continue;
        static const clsZDOColumnAttributes undescribed;
        const clsZDOColumnAttributes* found =
            place.attribute < undescribedRank ? &attributes[size_t(place.attribute)] : nullptr;
        const clsZDOColumnAttributes& a = found ? *found : undescribed;
        clsDropDownListProperties* list = nullptr;
        if (const auto* text = dynamic_cast<const clsDBColumnFormatText*>(a.getColumnFormatObject()); text && m_lists)
            if (const auto desc = m_lists->getDropDownListDesc(text->getDropDownListName()))
                list = desc->getDropDownListProperties();
        auto* item = new jRecordItem(this);
        item->setShowFormatted(m_showFormatted);
        // Shares the attributes (and keeps them alive) without a copy. A
        // date column without attributes gets ones that give it its type
        // alone (still no name: it stays an undescribed column).
        std::shared_ptr<const clsZDOColumnAttributes> given;
        if (found) {
            given = std::shared_ptr<const clsZDOColumnAttributes>(shared, found);
        } else if (const int32_t type = columnTypes.value(c, 0); modADODataTypes::isDateTimeDataType(type)) {
            auto typed = std::make_shared<clsZDOColumnAttributes>();
            typed->setColumnInfo(QString(), QString::number(type), false);
            given = std::move(typed);
        }
        item->initializeUI(c, given, pictureColumns.contains(c), list);
        // A caption with an access key takes the focus to its input. Others
        // have nothing a buddy would do, and Qt pays for one twice over:
        // making it and letting it go.
        if (!QKeySequence::mnemonic(item->lblFieldName->text()).isEmpty())
            item->lblFieldName->setBuddy(item->focusInput());
        if (item->picRecord) {
            item->picRecord->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(item->picRecord, &QWidget::customContextMenuRequested, this, [this, item](const QPoint& at) {
                if (auto menu = pictureMenu(item))
                    menu->exec(item->picRecord->mapToGlobal(at));
            });
        }
        itemAdded(item);
        const bool visible = a.getColumnName().isEmpty() || a.getIsVisible();
        if (m_storedPlaces) {
            auto* frame = new jRecordFrame(item, this);
            frame->setVisible(visible);
            m_frames.push_back(frame);
        } else {
            m_form->addRow(item->lblFieldName, item->widget());
            // Shown at once (a form already on screen shows new rows only
            // when its events next run).
            if (onScreen || !visible)
                m_form->setRowVisible(item->widget(), visible);
        }
        m_items.insert(c, item);
        m_columns << c;
    }
    placeStoredItems();
    setEditable(false);
    placeInTabOrder();
}

void jRecordItemHost::placeInTabOrder()
{
    QWidget* previous = nullptr;
    for (QWidget* w = previousInFocusChain(); w && w != this && !w->isWindow(); w = w->previousInFocusChain())
        if (!isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) {
            previous = w;
            break;
        }
    if (!previous)
        return;
    QList<QWidget*> inputs;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
            inputs << w;
    for (QWidget* w : std::as_const(inputs)) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void jRecordItemHost::placeStoredItems()
{
    namespace L = modRecordFormLayout;
    if (!m_storedPlaces) {
        placePreview(false, 0, 0, 0);
        setMinimumSize(0, 0);
        return;
    }
    std::vector<L::Item> places;
    for (QWidget* w : m_frames) {
        const auto* frame = static_cast<jRecordFrame*>(w);
        const jRecordItem* item = frame->item();
        const clsZDOColumnAttributes& a = item->attributes();
        L::Item place;
        place.column = item->columnName();
        place.image = item->kind() == jRecordItem::Kind::Picture;
        place.visible = a.getColumnName().isEmpty() || a.getIsVisible();
        const QSize hint = frame->sizeHint();
        place.minimum = QSize(std::max(L::toTwips(hint.width(), dpi()), L::kTextColumnWidth - L::kMargin),
                              L::toTwips(hint.height(), dpi()));
        const clsColumnBounds& b = a.getColumnBounds();
        place.stored = QRect(b.getX(), b.getY(), b.getWidth(), b.getHeight());
        place.storedSet = !a.getColumnName().isEmpty() && !b.isSameAs(clsColumnBounds());
        places.push_back(place);
    }
    const int32_t hostWidth = L::toTwips(std::max(width(), 600), dpi());
    const int32_t hostHeight = L::toTwips(std::max(height(), 400), dpi());
    L::positionItems(places, false, hostWidth, hostHeight);
    QRect extent;
    for (size_t i = 0; i < places.size(); ++i) {
        const QRect& b = places[i].bounds;
        const QRect pixels(L::toPixels(b.x(), dpi()), L::toPixels(b.y(), dpi()),
                           std::max(1, L::toPixels(b.width(), dpi())), std::max(1, L::toPixels(b.height(), dpi())));
        m_frames[i]->setGeometry(pixels);
        if (m_frames[i]->isVisibleTo(this))
            extent = extent.united(pixels);
    }
    std::vector<jRecordFrame*> frames;
    for (QWidget* w : m_frames)
        frames.push_back(static_cast<jRecordFrame*>(w));
    jRecordFrame::stackInColumnOrder(frames);
    const auto images = int32_t(std::count_if(places.begin(), places.end(), [](const L::Item& i) { return i.image; }));
    extent = extent.united(placePreview(true, hostWidth, hostHeight, images));
    // The scroll area around the form scrolls to the farthest item.
    setMinimumSize(extent.right() + 1 + L::toPixels(L::kMargin, dpi()),
                   extent.bottom() + 1 + L::toPixels(L::kMargin, dpi()));
}

QLineEdit* jRecordItemHost::entry(const QString& column) const
{
    const jRecordItem* i = item(column);
    return i ? i->entry() : nullptr;
}

jPictureEntry* jRecordItemHost::pictureEntry(const QString& column) const
{
    const jRecordItem* i = item(column);
    return i ? i->picRecord : nullptr;
}

void jRecordItemHost::showRow(const clsKeyedTable::Row* row, const QStringList& columns)
{
    if (!isVisible()) {
        // Kept: shown when the host is, or when asked for an item.
        m_rowPending = true;
        m_pendingRowNull = row == nullptr;
        m_pendingRow = row ? *row : clsKeyedTable::Row();
        m_pendingRowColumns = columns;
        return;
    }
    // A row kept earlier is replaced by this one.
    m_rowPending = false;
    m_pendingRow = {};
    m_pendingRowColumns.clear();
    catchUp();
    applyRow(row, columns);
}

void jRecordItemHost::applyRow(const clsKeyedTable::Row* row, const QStringList& columns)
{
    qsizetype shown = 0;
    for (int i = 0; i < columns.size(); ++i)
        if (jRecordItem* item = m_items.value(columns.at(i))) {
            // No record: the items are cleared, a numbered key saying so.
            if (row)
                item->showValue(row->values.value(i));
            else
                item->clearValue(false);
            ++shown;
        }
    // A record read without one of the form's columns: its item says so
    // rather than keep the value of the record shown before.
    if (row && shown < m_items.size()) {
        const QSet<QString> read(columns.cbegin(), columns.cend());
        for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
            if (!read.contains(it.key()))
                it.value()->showMissingField();
    }
    rowShown(row, columns);
}

void jRecordItemHost::clearEntries(bool withDefaults)
{
    // A row kept for later would only be emptied again.
    if (m_rowPending) {
        m_rowPending = false;
        m_pendingRow = {};
        m_pendingRowColumns.clear();
    }
    catchUp();
    for (jRecordItem* item : std::as_const(m_items))
        item->clearValue(withDefaults);
}

void jRecordItemHost::setEditable(bool editable)
{
    m_editable = editable;
    // Items still to be built take it when they are.
    if (m_columnsPending)
        return;
    for (jRecordItem* item : std::as_const(m_items))
        item->setEditable(editable);
}

void jRecordItemHost::refillLists()
{
    for (jRecordItem* item : std::as_const(m_items))
        item->refillList();
}
