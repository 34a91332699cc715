#include "records/list/jRecordSelector.h"

#include "records/editor/jDBFind.h"
#include "records/editor/jDBNavigator.h"
#include "records/list/clsRecordPageModel.h"
#include "texts/modL10.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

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
