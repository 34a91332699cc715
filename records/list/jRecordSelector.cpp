#include "records/list/jRecordSelector.h"

#include "records/editor/jDBFind.h"
#include "records/editor/jDBNavigator.h"
#include "records/list/clsRecordPageModel.h"
#include "texts/modL10.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

jRecordSelector::jRecordSelector(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jRecordSelector1"));
    jDBNavigator1 = new jDBNavigator(this);
    jDBFind1 = new jDBFind(this);
    m_model = new clsRecordPageModel(this);
    jRecordList1 = new QTableView(this);
    jRecordList1->setObjectName(QStringLiteral("jRecordList1"));
    jRecordList1->setModel(m_model);
    jRecordList1->setSelectionBehavior(QAbstractItemView::SelectRows);
    jRecordList1->setSelectionMode(QAbstractItemView::SingleSelection);
    jRecordList1->setSortingEnabled(true);
    jRecordList1->horizontalHeader()->setSortIndicatorShown(true);
    jRecordList1->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);

    auto* top = new QHBoxLayout;
    top->addWidget(jDBNavigator1);
    top->addWidget(jDBFind1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(jRecordList1, 1);

    connect(jDBNavigator1, &jDBNavigator::currentItemChanged, this, [this](int32_t item, int32_t) { showPage(item - 1); });
    connect(jDBFind1, &jDBFind::findRequested, this, &jRecordSelector::findRecord);
    connect(m_model, &clsRecordPageModel::pageChanged, this,
            [this](int32_t page, int32_t pages) { jDBNavigator1->setValues(pages, page + 1); });
    connect(m_model, &clsRecordPageModel::selectionChanged, this, &jRecordSelector::selectionChanged);
    connect(jRecordList1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid())
                    return;
                m_currentKey = m_model->keyAt(current.row());
                emit currentRecordChanged(m_currentKey);
            });
    jRecordList1->viewport()->installEventFilter(this);
    jRecordList1->installEventFilter(this);
    modL10::localizeForm(this);
}

void jRecordSelector::initializeRecordSelector(std::shared_ptr<clsKeyedTable> table, bool showCheckBoxes, bool showFindBox)
{
    m_table = std::move(table);
    m_currentKey = QVariant();
    const bool bound = m_table && m_table->isOpen();
    m_model->setTable(bound ? m_table.get() : nullptr);
    jRecordList1->setColumnHidden(0, !showCheckBoxes);
    if (bound)
        jRecordList1->resizeColumnToContents(0);
    jDBFind1->setVisible(showFindBox);
    jDBFind1->setColumns(bound ? m_table->columns() : QStringList());
    jDBFind1->setEnabled(bound && m_model->rowCount() > 0);
    setCurrentKey(bound && m_model->rowCount() > 0 ? m_model->keyAt(0) : QVariant());
}

void jRecordSelector::setCurrentKey(const QVariant& key)
{
    m_currentKey = key;
    const int32_t row = m_model->rowOfKey(key);
    if (row >= 0) {
        QSignalBlocker block(jRecordList1->selectionModel());
        jRecordList1->selectRow(row);
        jRecordList1->scrollTo(m_model->index(row, 1));
    }
    emit currentRecordChanged(m_currentKey);
}

void jRecordSelector::showPage(int32_t pageIndex)
{
    m_model->showPage(pageIndex);
    if (m_model->rowOfKey(m_currentKey) < 0 && m_model->rowCount() > 0)
        setCurrentKey(m_model->keyAt(0));
    else
        setCurrentKey(m_currentKey);
}

bool jRecordSelector::showRecordByKey(const QVariant& key)
{
    const int32_t position = m_table ? m_table->positionOfKey(key) : -1;
    if (position < 0)
        return false;
    m_model->showPage(position / m_model->pageSize());
    setCurrentKey(key);
    return true;
}

void jRecordSelector::findRecord(int32_t direction)
{
    if (!m_table)
        return;
    const QString text = jDBFind1->findText();
    const QVariant key = m_table->findText(text, jDBFind1->lookIn(), m_currentKey, direction == 0);
    if (key.isValid())
        showRecordByKey(key);
    emit matchFound(key.isValid(), text);
}

bool jRecordSelector::findMatchingRecord(const QString& column, const QString& value, bool display)
{
    if (!m_table || !m_table->isOpen())
        return false;
    const QVariant key = m_table->findEqual(column, value);
    if (!key.isValid())
        return false;
    if (display)
        showRecordByKey(key);
    return true;
}

void jRecordSelector::refreshRecordset()
{
    if (!m_table)
        return;
    m_model->reload();
    clsKeyedTable::Row row;
    if (!m_currentKey.isValid() || !m_table->readRow(m_currentKey, row))
        m_currentKey = m_model->rowCount() > 0 ? m_model->keyAt(0) : QVariant();
    else if (m_model->rowOfKey(m_currentKey) < 0)
        m_model->showPage(m_table->positionOfKey(m_currentKey) / m_model->pageSize());
    jDBFind1->setEnabled(m_model->rowCount() > 0);
    setCurrentKey(m_currentKey);
}

void jRecordSelector::setBrowsingEnabled(bool enabled)
{
    jDBNavigator1->setEnabled(enabled);
    jDBFind1->setEnabled(enabled && m_table && m_model->rowCount() > 0);
    jRecordList1->setEnabled(enabled);
}

void jRecordSelector::setPickMode(bool allowMultipleSelection)
{
    m_pick = true;
    m_multiple = allowMultipleSelection;
    m_model->setMarkChecked(true);
    // The rows' background shows the picked records; the view's own
    // selection would show one row whatever was picked.
    jRecordList1->clearSelection();
    jRecordList1->setSelectionMode(QAbstractItemView::NoSelection);
    jRecordList1->horizontalHeader()->viewport()->installEventFilter(this);
}

void jRecordSelector::selectAll()
{
    if (!m_table || !m_table->isOpen())
        return;
    QList<QVariant> keys;
    const int32_t count = m_table->rowCount();
    for (int32_t page = 0; keys.size() < count; ++page) {
        const auto rows = m_table->page(page, 500);
        if (rows.isEmpty())
            break;
        for (const auto& row : rows)
            keys << row.key;
    }
    m_model->setSelectedKeys(keys);
}

QList<QVariant> jRecordSelector::keysFromAnchorTo(int32_t row) const
{
    const int32_t size = m_model->pageSize();
    const int32_t target = m_model->currentPage() * size + row;
    const int32_t anchor = m_anchorKey.isValid() && m_table ? m_table->positionOfKey(m_anchorKey) : -1;
    const int32_t first = anchor < 0 ? target : std::min(anchor, target);
    const int32_t last = anchor < 0 ? target : std::max(anchor, target);
    QList<QVariant> keys;
    for (int32_t page = first / size; page <= last / size; ++page) {
        const QList<clsKeyedTable::Row> rows = m_table->page(page, size);
        for (int32_t i = 0; i < rows.size(); ++i) {
            const int32_t place = page * size + i;
            if (place >= first && place <= last)
                keys << rows.at(i).key;
        }
    }
    return keys;
}

void jRecordSelector::pickRow(int32_t row, Qt::KeyboardModifiers modifiers)
{
    const QVariant key = m_model->keyAt(row);
    if (!key.isValid())
        return;
    if (!m_multiple) {
        m_model->setSelectedKeys({key});
        m_anchorKey = key;
    } else if (modifiers & Qt::ShiftModifier) {
        m_model->addChecked(keysFromAnchorTo(row));
    } else {
        m_model->setChecked(key, !m_model->isChecked(key));
        m_anchorKey = key;
    }
    QSignalBlocker block(jRecordList1->selectionModel());
    jRecordList1->setCurrentIndex(m_model->index(row, std::max(1, jRecordList1->currentIndex().column())));
    m_currentKey = key;
    emit currentRecordChanged(m_currentKey);
}

bool jRecordSelector::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_pick || !jRecordList1->isEnabled())
        return QWidget::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    QHeaderView* header = jRecordList1->horizontalHeader();
    if (watched == header->viewport() && m_multiple
        && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || header->logicalIndexAt(mouse->position().toPoint()) != 0)
            return QWidget::eventFilter(watched, event);
        // The check-box column's header picks all or none; it sorts nothing.
        if (type == QEvent::MouseButtonRelease && m_table) {
            if (m_model->selectedKeys().size() >= m_table->rowCount())
                m_model->setSelectedKeys({});
            else
                selectAll();
        }
        return true;
    }
    if (watched == jRecordList1->viewport()
        && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
            || type == QEvent::MouseButtonDblClick)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex at = jRecordList1->indexAt(mouse->position().toPoint());
        if (!at.isValid() || mouse->button() != Qt::LeftButton)
            return QWidget::eventFilter(watched, event);
        // The press picks; the release and a double click would toggle the
        // check box a second time.
        if (type == QEvent::MouseButtonPress) {
            jRecordList1->setFocus(Qt::MouseFocusReason);
            pickRow(at.row(), mouse->modifiers());
        }
        return true;
    }
    if (watched == jRecordList1 && type == QEvent::KeyPress) {
        auto* keys = static_cast<QKeyEvent*>(event);
        const int32_t row = jRecordList1->currentIndex().isValid() ? jRecordList1->currentIndex().row() : -1;
        if (keys->key() == Qt::Key_Space && row >= 0) {
            pickRow(row, Qt::NoModifier);
            return true;
        }
        const bool up = keys->key() == Qt::Key_Up;
        const bool down = keys->key() == Qt::Key_Down;
        if ((up || down) && row >= 0 && (keys->modifiers() & Qt::ShiftModifier) && m_multiple) {
            const int32_t next = std::clamp(row + (down ? 1 : -1), 0, m_model->rowCount() - 1);
            if (!m_anchorKey.isValid())
                m_anchorKey = m_model->keyAt(row);
            pickRow(next, Qt::ShiftModifier);
            return true;
        }
        if ((up || down) && row >= 0 && !m_multiple && keys->modifiers() == Qt::NoModifier) {
            const int32_t next = std::clamp(row + (down ? 1 : -1), 0, m_model->rowCount() - 1);
            pickRow(next, Qt::NoModifier);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
