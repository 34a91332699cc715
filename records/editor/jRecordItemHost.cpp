#include "records/editor/jRecordItemHost.h"

#include "records/editor/jPictureEntry.h"
#include "records/forms/jRecordFrame.h"
#include "records/forms/jRecordItem.h"
#include "records/forms/modRecordFormLayout.h"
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
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

jRecordItemHost::jRecordItemHost(QWidget* parent) : QWidget(parent)
{
    QFont values;
    values.setStyleStrategy(QFont::PreferNoShaping);
    setFont(values);
    m_side = new QHBoxLayout(this);
    m_form = new QFormLayout;
    // The room the form has beyond its rows stays below the last one: no
    // row (a photo with its buttons) grows into it and pushes the columns
    // after it to the bottom.
    auto* column = new QVBoxLayout;
    column->addLayout(m_form);
    column->addStretch(1);
    m_side->addLayout(column, 1);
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
    for (const jRecordItem* item : common.items())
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
    return common.item(column);
}

void jRecordItemHost::removeItems()
{
    while (m_form->rowCount() > 0)
        m_form->removeRow(0);
    for (QWidget* frame : m_frames)
        delete frame;
    m_frames.clear();
    common.clear();
}

void jRecordItemHost::buildItems(const QStringList& columns,
                                 const std::shared_ptr<const std::vector<clsZDOColumnAttributes>>& shared,
                                 const QStringList& pictureColumns, const QHash<QString, int32_t>& columnTypes)
{
    removeItems();
    common.build(this, columns, shared, pictureColumns, columnTypes, m_lists.get(), m_showFormatted);
    // A visible row needs showing only while the form is on screen: rows
    // added to a hidden form show with it.
    const bool onScreen = isVisible();
    for (const QString& c : common.columns()) {
        jRecordItem* item = common.item(c);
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
            connect(item, &jRecordItem::imageEditClick, this, [this](jRecordItem* it, const QPoint& at) {
                if (auto menu = pictureMenu(it))
                    menu->exec(at);
            });
        }
        itemAdded(item);
        const clsZDOColumnAttributes& a = item->attributes();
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
    common.showRecord(row, columns);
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
    common.clearEntries(withDefaults);
}

void jRecordItemHost::setEditable(bool editable)
{
    m_editable = editable;
    // Items still to be built take it when they are.
    if (m_columnsPending)
        return;
    common.setEditable(editable);
}

void jRecordItemHost::refillLists()
{
    common.refillLists();
}
