#include "records/list/jRecordSelector.h"

#include "widgets/controls/clsCursorControl.h"
#include "widgets/controls/modTwips.h"

#include "records/editor/jDBFind.h"
#include "records/editor/jDBNavigator.h"
#include "core/collections/clsSelectionList.h"
#include "records/list/clsRecordPageModel.h"
#include "data/recordpages/clsKeyedTable.h"
#include "platform/ado/adoConnection.h"
#include "shell/databases/modDatabaseErrors.h"
#include "shell/preferences/clsOptionsDatabase.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/infPreferenceSources.h"
#include "shell/preferences/modDefaults.h"
#include "shell/startup/modApp.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <numeric>

namespace {

// Twips: the selector's smallest size, and the gap between the navigator
// and the find box.
constexpr int32_t kMinimumWidth = 3000;
constexpr int32_t kMinimumHeight = 1500;
constexpr int32_t kTopRowGap = 90;

// A column the list fills with a caption of its own (a binary column's
// "Binary Data", in the user's language) is made at least as wide as that
// caption: narrower, the caption wraps onto a second line its row has no
// room for. A list without rows shows no caption.
void widenCaptionColumns(QTableView* list, const clsRecordPageModel* model, const clsKeyedTable* table)
{
    if (!table || model->rowCount() == 0)
        return;
    QHeaderView* header = list->horizontalHeader();
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int grid = list->showGrid() ? 1 : 0;
    const QStringList columns = table->columns();
    for (int i = 0; i < columns.size(); ++i) {
        if (!table->isBinaryColumn(columns[i]))
            continue;
        const int section = i + clsRecordPageModel::kFirstDataColumn;
        const QString caption = model->index(0, section).data(Qt::DisplayRole).toString();
        // Laid out to the fraction of a pixel, as the list lays it out.
        const int needs = qCeil(QFontMetricsF(list->font()).horizontalAdvance(caption)) + 2 * margin + grid;
        if (!caption.isEmpty() && header->sectionSize(section) < needs)
            header->resizeSection(section, needs);
    }
}

} // namespace

jRecordSelector::jRecordSelector(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jRecordSelector1"));
    setMinimumSize(modTwips::toPixels(kMinimumWidth), modTwips::toPixels(kMinimumHeight));
    jDBNavigator1 = new jDBNavigator(this);
    jDBFind1 = new jDBFind(this);
    m_model = new clsRecordPageModel(this);
    jRecordList1 = new QTableView(this);
    jRecordList1->setObjectName(QStringLiteral("jRecordList1"));
    jRecordList1->setModel(m_model);
    jRecordList1->setSelectionBehavior(QAbstractItemView::SelectRows);
    jRecordList1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The arrows move through the records; Tab goes on to the next control
    // rather than from cell to cell of a page of records.
    jRecordList1->setTabKeyNavigation(false);
    jRecordList1->setSortingEnabled(true);
    jRecordList1->horizontalHeader()->setSortIndicatorShown(true);
    // "#" numbers the rows.
    jRecordList1->verticalHeader()->hide();
    // A row a line of text high (and a picture column's 20-pixel pictures),
    // so that a page of records shows in the room beside the form; the
    // style's rows are half as tall again.
    jRecordList1->verticalHeader()->setDefaultSectionSize(std::max(jRecordList1->fontMetrics().height(), 20) + 4);
    jRecordList1->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);

    tlbSelectRecords = new QWidget(this);
    tlbSelectRecords->setObjectName(QStringLiteral("tlbSelectRecords"));
    txtSelectedRecords = new QLineEdit(tlbSelectRecords);
    txtSelectedRecords->setObjectName(QStringLiteral("txtSelectedRecords"));
    txtSelectedRecords->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    txtSelectedRecords->setToolTip(modL10::tr(QStringLiteral("Input a list (e.g., 2,5-9,12) and then press Enter")));
    // Digits and the range list's separators only.
    txtSelectedRecords->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,.\\- ]*")), txtSelectedRecords));
    txtSelectedRecords->installEventFilter(this);
    lblPageRange = new QLabel(tlbSelectRecords);
    lblPageRange->setObjectName(QStringLiteral("lblPageRange"));
    lblPageRange->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    cboRecordsPerPage = new QComboBox(tlbSelectRecords);
    cboRecordsPerPage->setObjectName(QStringLiteral("cboRecordsPerPage"));
    // Its entries are translated where they are made.
    cboRecordsPerPage->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    cboRecordsPerPage->setToolTip(modL10::tr(QStringLiteral("Records Per Page")));
    const int32_t chosen = modDefaults::getDefaultRecordsPerPage();
    for (const int32_t n : kPageSizes)
        cboRecordsPerPage->addItem(modCaptionsCommon::getCaptionPerPage(n), n);
    // A number that is not a choice (30) shows 100 a page.
    const int at = cboRecordsPerPage->findData(chosen);
    cboRecordsPerPage->setCurrentIndex(at >= 0 ? at : cboRecordsPerPage->findData(100));
    m_model->setPageSize(cboRecordsPerPage->currentData().toInt());
    auto* bar = new QHBoxLayout(tlbSelectRecords);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(txtSelectedRecords, 1);
    bar->addWidget(lblPageRange, 1, Qt::AlignCenter);
    bar->addWidget(cboRecordsPerPage);

    auto* top = new QHBoxLayout;
    top->setSpacing(modTwips::toPixels(kTopRowGap));
    top->addWidget(jDBNavigator1, 1);
    top->addWidget(jDBFind1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(jRecordList1, 1);
    layout->addWidget(tlbSelectRecords);

    connect(cboRecordsPerPage, &QComboBox::activated, this,
            [this](int index) { setRecordsPerPage(cboRecordsPerPage->itemData(index).toInt()); });
    connect(m_model, &clsRecordPageModel::selectionChanged, this, &jRecordSelector::refreshSelectionText);
    connect(m_model, &clsRecordPageModel::pageChanged, this, &jRecordSelector::refreshPageRange);
    connect(m_model, &clsRecordPageModel::pageNotRead, this, &jRecordSelector::tellPageNotRead);
    // The places of the checked records follow the order.
    connect(m_model, &clsRecordPageModel::orderChanged, this, &jRecordSelector::refreshSelectionText);

    connect(jDBNavigator1, &jDBNavigator::currentItemChanged, this, [this](int32_t item, int32_t) { showPage(item - 1); });
    connect(jDBFind1, &jDBFind::findRequested, this, &jRecordSelector::findRecord);
    connect(jDBFind1, &jDBFind::criteriaChanged, this, [this] { m_findFirst = QVariant(); });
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
    jRecordList1->viewport()->setMouseTracking(true);
    // Held by the rows' area it acts on, so it ends while that still stands.
    m_cursorControl = new clsCursorControl(jRecordList1->viewport());
    connect(m_cursorControl, &clsCursorControl::eveGetCursorOwner, jRecordList1->viewport(),
            [rows = jRecordList1->viewport()](QWidget** owner) { *owner = rows; });
    jRecordList1->installEventFilter(this);
    jRecordList1->horizontalHeader()->viewport()->installEventFilter(this);
    modL10::localizeForm(this);
}

jRecordSelector::~jRecordSelector()
{
    const auto user = modApp::getPrdUser();
    if (const auto options = user ? user->getOptionsDatabase() : nullptr)
        options->setRecordsPerPage(cboRecordsPerPage->currentData().toInt());
}

void jRecordSelector::placeTopRowElsewhere()
{
    m_topRowElsewhere = true;
    jDBFind1->setMinimumWidth(0);
    jDBFind1->setMaximumWidth(QWIDGETSIZE_MAX);
}

void jRecordSelector::resizeEvent(QResizeEvent* event)
{
    layoutTopRow();
    QWidget::resizeEvent(event);
}

void jRecordSelector::layoutTopRow()
{
    if (m_topRowElsewhere || jDBFind1->isHidden())
        return;
    // A third of the width, or what the box needs to show whole.
    jDBFind1->setFixedWidth(std::max(width() / 3, jDBFind1->minimumSizeHint().width()));
}

void jRecordSelector::setListVisible(bool visible)
{
    jRecordList1->setVisible(visible);
    tlbSelectRecords->setVisible(visible);
}

void jRecordSelector::setRecordsPerPage(int32_t records)
{
    const int at = cboRecordsPerPage->findData(records);
    if (at < 0)
        return;
    cboRecordsPerPage->setCurrentIndex(at);
    if (records == m_model->pageSize())
        return;
    // The record in the top row stays the top row where it can.
    const int top = std::max(0, jRecordList1->rowAt(0));
    const int32_t place = m_model->rowCount() > 0 ? m_model->positionOfRow(top) : 1;
    m_model->setPageSize(records);
    showPage((place - 1) / records);
    const int row = m_model->rowOfPosition(place);
    if (row >= 0)
        jRecordList1->scrollTo(m_model->index(row, clsRecordPageModel::kNumberColumn), QAbstractItemView::PositionAtTop);
}

QString jRecordSelector::selectionRangeText() const
{
    return rangeTextOf(m_model->selectedKeys());
}

QString jRecordSelector::rangeTextOf(const QList<QVariant>& keys) const
{
    if (keys.isEmpty() || !m_table || !m_table->isOpen())
        return QString();
    const int32_t count = m_table->rowCount();
    clsSelectionList places;
    places.setLimits(1, std::max(1, count));
    if (keys.size() >= count) {
        places.selectAll();
        return places.getRangeList();
    }
    for (const int32_t p : m_table->positionsOfKeys(keys))
        if (p >= 0)
            places.addRange(p + 1, p + 1);
    return places.getRangeList();
}

void jRecordSelector::selectRangeList(const QString& text)
{
    if (!m_table || !m_table->isOpen())
        return;
    clsSelectionList places;
    places.setLimits(1, std::max(1, m_table->rowCount()));
    places.selectRangeList(text);
    QList<int32_t> positions;
    for (int32_t r = 1; r <= places.getNumberOfRanges(); ++r)
        if (const auto run = places.getRange(r))
            for (int32_t p = run->getStart(); p <= run->getEnd(); ++p)
                positions << p - 1;
    if (!m_multiple && positions.size() > 1)
        positions = positions.mid(0, 1);
    m_model->setSelectedKeys(m_table->keysAtPositions(positions));
    // The box shows the list as the selection holds it.
    refreshSelectionText();
}

void jRecordSelector::refreshSelectionText()
{
    if (m_checkBoxes)
        txtSelectedRecords->setText(selectionRangeText());
}

void jRecordSelector::refreshPageRange()
{
    lblPageRange->setText(m_model->pageRangeText());
}

void jRecordSelector::initializeRecordSelector(std::shared_ptr<clsKeyedTable> table, bool showCheckBoxes, bool showFindBox)
{
    m_table = std::move(table);
    m_currentKey = QVariant();
    const bool bound = m_table && m_table->isOpen();
    m_model->setTable(bound ? m_table.get() : nullptr);
    // A list opens sorted by "#" as a click on its header sorts it, which
    // turns the opening order round: each page shows its records from the
    // last to the first. Without links and with check boxes the first
    // column is the check marks, which leave the order as it is.
    const bool byNumber = m_fromLast && (m_model->showRecordLinks() || !showCheckBoxes);
    m_model->setNumberOrderDescending(bound && byNumber);
    {
        const QSignalBlocker quiet(jRecordList1->horizontalHeader());
        jRecordList1->horizontalHeader()->setSortIndicator(byNumber ? clsRecordPageModel::kNumberColumn : -1,
                                                           Qt::DescendingOrder);
    }
    jRecordList1->horizontalHeader()->viewport()->update();
    m_checkBoxes = showCheckBoxes;
    jRecordList1->setColumnHidden(clsRecordPageModel::kCheckColumn, !showCheckBoxes);
    txtSelectedRecords->setVisible(showCheckBoxes);
    refreshSelectionText();
    if (bound) {
        jRecordList1->resizeColumnToContents(0);
        for (int section = clsRecordPageModel::kFirstDataColumn; section < m_model->columnCount(); ++section)
            fitColumnToHeading(section);
        widenCaptionColumns(jRecordList1, m_model, m_table.get());
    }
    jDBFind1->setVisible(showFindBox);
    layoutTopRow();
    QStringList searchable;
    if (bound)
        for (const QString& c : m_table->columns())
            if (!m_table->isBinaryColumn(c))
                searchable << c;
    jDBFind1->setColumns(searchable, bound && m_table->keyIsColumn() ? m_table->keyColumn() : QString());
    m_findFirst = QVariant();
    jDBFind1->setEnabled(bound && m_model->rowCount() > 0);
    setCurrentKey(bound && m_model->rowCount() > 0 ? m_model->firstKeyOfPage() : QVariant());
    // The page is seen from its top, where its last records stand.
    jRecordList1->scrollToTop();
}

void jRecordSelector::fitColumnToHeading(int section)
{
    QHeaderView* header = jRecordList1->horizontalHeader();
    const int needs = header->sectionSizeHint(section) + modTwips::toPixels(170);
    if (header->sectionSize(section) < needs)
        header->resizeSection(section, needs);
}

void jRecordSelector::setCurrentKey(const QVariant& key)
{
    m_currentKey = key;
    const int32_t row = m_model->rowOfKey(key);
    if (row >= 0) {
        QSignalBlocker block(jRecordList1->selectionModel());
        jRecordList1->selectRow(row);
        jRecordList1->scrollTo(m_model->index(row, clsRecordPageModel::kNumberColumn));
    }
    emit currentRecordChanged(m_currentKey);
}

void jRecordSelector::tellPageNotRead(const QString& why)
{
    // Told in the user's words, naming the database and its server.
    const std::shared_ptr<ado::Connection> connection = m_table ? m_table->connection() : nullptr;
    modCaptionsCommon::showDataErrorText(modDatabaseErrors::describeOn(connection.get(), why));
}

void jRecordSelector::showPage(int32_t pageIndex)
{
    m_model->showPage(pageIndex);
    if (m_model->rowOfKey(m_currentKey) < 0 && m_model->rowCount() > 0)
        setCurrentKey(m_model->firstKeyOfPage());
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
    if (text.isEmpty()) {
        jDBFind1->processFind(direction);
        return;
    }
    const bool forward = direction == 0;
    const QString look = jDBFind1->lookIn();
    const int32_t match = jDBFind1->matchCriteria();
    const bool matchCase = jDBFind1->matchCase();
    // Another text or direction begins a new search from the current record.
    if (text.compare(m_findText, Qt::CaseInsensitive) != 0 || direction != m_findDirection) {
        m_findFirst = QVariant();
        m_findText = text;
        m_findDirection = direction;
    }
    QVariant key = m_table->findText(text, look, m_currentKey, forward, match, matchCase);
    // Past the end (the start) the search goes on from the other end.
    if (!key.isValid() && m_currentKey.isValid())
        key = m_table->findText(text, look, QVariant(), forward, match, matchCase);
    if (!key.isValid()) {
        m_findFirst = QVariant();
        modCLShare::showMessage(modMSGDB::getMessageSearchTextNotFound(text), 0, modCaptionsCommon::getCaptionFind(), false);
        emit matchFound(false, text);
        return;
    }
    if (m_findFirst.isValid() && key == m_findFirst) {
        // Back at the first match: every match has been shown once.
        m_findFirst = QVariant();
        modCLShare::showMessage(modMSGDB::getMessageRecordsSearched(), 0, modCaptionsCommon::getCaptionFind(), false);
        showRecordByKey(key);
        emit matchFound(true, text);
        return;
    }
    if (!m_findFirst.isValid())
        m_findFirst = key;
    showRecordByKey(key);
    emit matchFound(true, text);
}

bool jRecordSelector::findMatchingRecord(const QString& column, const QString& value, bool display)
{
    if (!m_table || !m_table->isOpen())
        return false;
    QVariant key = m_table->findEqual(column, value);
    // Not stored exactly so: the whole field compared as text, without
    // regard to case ("SMITH" finds "Smith").
    if (!key.isValid() && !column.isEmpty() && !value.isEmpty())
        key = m_table->findText(value, column, QVariant(), true, 1, false);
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
        m_currentKey = m_model->rowCount() > 0 ? m_model->firstKeyOfPage() : QVariant();
    else if (m_model->rowOfKey(m_currentKey) < 0)
        m_model->showPage(m_table->positionOfKey(m_currentKey) / m_model->pageSize());
    jDBFind1->setEnabled(m_model->rowCount() > 0);
    setCurrentKey(m_currentKey);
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
    // Every record's key in one read, in the list's order.
    QList<int32_t> all(m_table->rowCount());
    std::iota(all.begin(), all.end(), 0);
    m_model->setSelectedKeys(m_table->keysAtPositions(all));
}

QList<QVariant> jRecordSelector::keysFromAnchorTo(int32_t row) const
{
    const int32_t target = m_model->positionOfRow(row) - 1;
    const int32_t anchor = m_anchorKey.isValid() && m_table ? m_table->positionOfKey(m_anchorKey) : -1;
    const int32_t first = anchor < 0 ? target : std::min(anchor, target);
    const int32_t last = anchor < 0 ? target : std::max(anchor, target);
    // The keys alone, in one read however many pages the range spans,
    // pages never shown included.
    QList<int32_t> places(last - first + 1);
    std::iota(places.begin(), places.end(), first);
    return m_table->keysAtPositions(places);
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
    {
        QSignalBlocker block(jRecordList1->selectionModel());
        jRecordList1->setCurrentIndex(
            m_model->index(row, std::max(clsRecordPageModel::kFirstDataColumn, jRecordList1->currentIndex().column())));
    }
    jRecordList1->viewport()->update();
    m_currentKey = key;
    emit currentRecordChanged(m_currentKey);
}

void jRecordSelector::keyPressEvent(QKeyEvent* event)
{
    if (!jDBFind1->processFindKey(event))
        QWidget::keyPressEvent(event);
}

// Shown again or hidden, the list shows its own pointer: the hand from the
// last move over a number does not outlast it. The list never holds the
// mouse, so another control's hold stays.
void jRecordSelector::showEvent(QShowEvent* event)
{
    m_cursorControl->restoreOriginalCursor();
    QWidget::showEvent(event);
}

void jRecordSelector::hideEvent(QHideEvent* event)
{
    m_cursorControl->restoreOriginalCursor();
    QWidget::hideEvent(event);
}

bool jRecordSelector::eventFilter(QObject* watched, QEvent* event)
{
    QHeaderView* listHeader = jRecordList1->horizontalHeader();
    if (watched == listHeader->viewport() && !m_pick && m_checkBoxes && jRecordList1->isEnabled()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton
            && listHeader->logicalIndexAt(mouse->position().toPoint()) == clsRecordPageModel::kCheckColumn) {
            // The check column's header checks every record, or none when
            // every record is checked; it sorts nothing.
            if (event->type() == QEvent::MouseButtonRelease && m_table) {
                if (m_model->selectedKeys().size() >= m_table->rowCount())
                    m_model->setSelectedKeys({});
                else
                    selectAll();
            }
            return true;
        }
    }
    if (watched == txtSelectedRecords) {
        // Enter (kept from the window's default button) and leaving the box
        // check the records typed.
        const bool enter = event->type() == QEvent::KeyPress
            && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return
                || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
        if ((enter || event->type() == QEvent::FocusOut) && txtSelectedRecords->text() != selectionRangeText())
            selectRangeList(txtSelectedRecords->text());
        return enter || QWidget::eventFilter(watched, event);
    }
    if (watched == jRecordList1->viewport() && event->type() == QEvent::MouseMove
        && !(static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
        // The hand over a record's number, which is a link.
        const QModelIndex at = jRecordList1->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        const bool link = m_model->showRecordLinks() && at.isValid() && at.column() == clsRecordPageModel::kNumberColumn;
        if (link)
            m_cursorControl->showNewCursor(clsCursorControl::kCustomPointer, QStringLiteral("HAND"));
        else
            m_cursorControl->showNewCursor(clsCursorControl::kDefaultPointer, QString());
    }
    if (watched == jRecordList1->viewport() && event->type() == QEvent::Leave)
        m_cursorControl->showNewCursor(clsCursorControl::kDefaultPointer, QString());
    if (watched == jRecordList1->viewport() && event->type() == QEvent::MouseButtonRelease && m_model->showRecordLinks()
        && jRecordList1->isEnabled()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex at = jRecordList1->indexAt(mouse->position().toPoint());
        // A record's number is a link: it opens the record.
        if (mouse->button() == Qt::LeftButton && at.isValid() && at.column() == clsRecordPageModel::kNumberColumn) {
            emit viewRecord(m_model->keyAt(at.row()));
            return true;
        }
    }
    if (!m_pick && m_clickChecks && m_checkBoxes && jRecordList1->isEnabled() && watched == jRecordList1->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
            || event->type() == QEvent::MouseButtonDblClick)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex at = jRecordList1->indexAt(mouse->position().toPoint());
        const bool link = m_model->showRecordLinks() && at.column() == clsRecordPageModel::kNumberColumn;
        if (at.isValid() && !link && mouse->button() == Qt::LeftButton) {
            // The press checks or clears the record; the release and a
            // double click would toggle its check box a second time.
            if (event->type() == QEvent::MouseButtonPress) {
                jRecordList1->setFocus(Qt::MouseFocusReason);
                pickRow(at.row(), mouse->modifiers() & Qt::ShiftModifier);
            }
            return true;
        }
    }
    if (!m_pick || !jRecordList1->isEnabled())
        return QWidget::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    QHeaderView* header = jRecordList1->horizontalHeader();
    if (watched == header->viewport() && m_multiple
        && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || header->logicalIndexAt(mouse->position().toPoint()) != clsRecordPageModel::kCheckColumn)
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
