#include "windows/logs/jLogView.h"
#include "core/helpers/modLocale.h"

#include "data/session/modZDOExport.h"
#include "records/editor/jDBFind.h"
#include "records/editor/jDBNavigator.h"
#include "windows/logs/clsLogExport.h"
#include "windows/logs/clsLogReportModel.h"
#include "windows/logs/clsLogReportRows.h"
#include "windows/logs/jAdminLogDefinitionList.h"
#include "windows/logs/jLogDateRange.h"
#include "dialogs/launcher/modDialogs.h"
#include "windows/launcher/modWindowDialogs.h"
#include "windows/logs/jLogFilterLists.h"
#include "windows/logs/modLogCells.h"
#include "data/session/modSaveDialogs.h"
#include "shell/filedialogs/clsCommonDialogControl.h"
#include "shell/databases/clsAdminAccUser.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductBuildCommon.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "texts/modMSGFile.h"
#include "texts/modMessages.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/logs/modAdminDBILog.h"
#include "visitor/logs/modLogColumnsTable.h"
#include "visitor/logs/modLogDefinitions.h"
#include "widgets/controls/modTwips.h"
#include "widgets/progress/frmProcessProgress.h"
#include "visitor/store/modVisitorStores.h"

#include <QHash>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The panels' scroller asks for the panels' whole height where there is
// room, and for none where there is not: the window's minimum does not
// grow as a log's panels show. It is always as wide as the panels and
// their scroll bar, so that they are never cut at the side.
class clsPanelsScroller : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        const QWidget* panels = widget();
        return panels ? QSize(minimumSizeHint().width(), panels->sizeHint().height()) : QScrollArea::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        const QWidget* panels = widget();
        if (!panels)
            return QScrollArea::minimumSizeHint();
        return {panels->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width(), 0};
    }
};

std::shared_ptr<clsAdminDBILog> logStore() { return modVisitorStores::logs(); }

// A panel of the parameter area: its label (the access key goes to the
// panel's first box) over its control. The three panels and the log list
// share the desk's height, so a panel keeps narrow margins.
QGroupBox* panel(const char* name, const char* labelName, const char* caption, QWidget* content, QWidget* buddy,
                 QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(2);
    auto* label = new QLabel(QString::fromLatin1(caption), box);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setBuddy(buddy);
    layout->addWidget(label);
    layout->addWidget(content);
    return box;
}

int32_t columnType(int32_t column)
{
    if (column == 1 || column == 22)
        return 135;
    if (column == 0 || column == 19 || column == 7)
        return 3;
    return 202;
}

bool hiddenColumn(int32_t column)
{
    return column == modLogColumnsTable::kCardSourceColumn || column == modLogColumnsTable::kCardHolderColumn;
}

} // namespace

jLogView::jLogView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jLogView"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    jAdminLogDefinitionList1 = new jAdminLogDefinitionList(this);
    left->addWidget(jAdminLogDefinitionList1, 1);
    jLogDateRange1 = new jLogDateRange;
    jLogLocations1 = new jLogLocations;
    jLogCardholderGroups1 = new jLogCardholderGroups;
    fraDateRange = panel("fraDateRange", "lblDateRange", "Date &Range", jLogDateRange1, jLogDateRange1->cboDateRangeOption,
                         this);
    fraLocation = panel("fraLocation", "lblLocation", "Lo&cation", jLogLocations1, jLogLocations1->cboOption, this);
    fraCardholderGroup = panel("fraCardholderGroup", "lblCardholderGroup", "Cardholder Gro&up", jLogCardholderGroups1,
                               jLogCardholderGroups1->cboOption, this);
    // The viewer narrows a report here; whether others may is the
    // definition's business.
    jLogDateRange1->chkAllowOverride->hide();
    jLogLocations1->chkAllowOverride->hide();
    jLogCardholderGroups1->chkAllowOverride->hide();
    // The panels the viewer may change before the log is shown.
    auto* fraLogParameters = new QWidget(this);
    fraLogParameters->setObjectName(QStringLiteral("fraLogParameters"));
    auto* parameters = new QVBoxLayout(fraLogParameters);
    parameters->setContentsMargins(0, 0, 0, 0);
    for (QGroupBox* box : {fraDateRange, fraLocation, fraCardholderGroup}) {
        box->setParent(fraLogParameters);
        parameters->addWidget(box);
        box->hide();
    }
    scrLogParameters = new clsPanelsScroller(this);
    scrLogParameters->setObjectName(QStringLiteral("scrLogParameters"));
    scrLogParameters->setFrameShape(QFrame::NoFrame);
    scrLogParameters->setFocusPolicy(Qt::NoFocus);
    scrLogParameters->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrLogParameters->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    scrLogParameters->setWidgetResizable(true);
    scrLogParameters->setWidget(fraLogParameters);
    scrLogParameters->hide();
    left->addWidget(scrLogParameters);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* commands = new QHBoxLayout;
    // Edit takes I and Delete D in the log list beside these commands.
    cmdDisplayLog = new QPushButton(QStringLiteral("Di&splay"), this);
    cmdDisplayLog->setObjectName(QStringLiteral("cmdDisplayLog"));
    cmdExport = new QPushButton(QStringLiteral("Ex&port..."), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdPrint = new QPushButton(QStringLiteral("Pri&nt..."), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    lblLastUpdated = new QLabel(this);
    lblLastUpdated->setObjectName(QStringLiteral("lblLastUpdated"));
    lblLastUpdated->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Filled with the translated caption and the time by the code.
    modL10::setDoNotTranslate(lblLastUpdated);
    commands->addWidget(cmdDisplayLog);
    commands->addWidget(cmdExport);
    commands->addWidget(cmdPrint);
    commands->addStretch(1);
    auto* fraCommandButtons = new QWidget(this);
    fraCommandButtons->setObjectName(QStringLiteral("fraCommandButtons"));
    auto* commandRows = new QVBoxLayout(fraCommandButtons);
    commandRows->setContentsMargins(0, 0, 0, 0);
    commandRows->addLayout(commands);
    // On a row of its own: the date and time take all the width they need.
    commandRows->addWidget(lblLastUpdated);
    right->addWidget(fraCommandButtons);
    fraReportBar = new QWidget(this);
    fraReportBar->setObjectName(QStringLiteral("fraReportBar"));
    jDBNavigator1 = new jDBNavigator(fraReportBar);
    jDBFind1 = new jDBFind(fraReportBar);
    // Beside the log list and the panels the find box's own keys are taken
    // (Edit and the group panel): the box gets a key of its own, and its
    // two direction buttons, pictures only, are reached by Tab and Enter.
    jDBFind1->lblFind->setText(QStringLiteral("Find te&xt:"));
    jDBFind1->cmdFindPrevious->setText(QStringLiteral("Find Previous"));
    jDBFind1->cmdFindNext->setText(QStringLiteral("Find Next"));
    // Enter in the find box finds; it does not go on to the window's
    // default button (the Logs window's Close).
    jDBFind1->txtFindWhat->installEventFilter(this);
    auto* bar = new QHBoxLayout(fraReportBar);
    bar->setContentsMargins(0, 0, 0, 0);
    // As the record selector lays them out: the navigator as wide as its
    // buttons, the find box the rest of the row (its label, longer in some
    // languages, leaves the text room).
    bar->addWidget(jDBNavigator1);
    bar->addWidget(jDBFind1, 1);
    fraReportBar->hide();
    right->addWidget(fraReportBar);
    stkLog = new QStackedWidget(this);
    stkLog->setObjectName(QStringLiteral("stkLog"));
    msgNoRecords = new QWidget(stkLog);
    msgNoRecords->setObjectName(QStringLiteral("msgNoRecords"));
    jrsLog = new QTableView(stkLog);
    jrsLog->setObjectName(QStringLiteral("jrsLog"));
    jrsLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    jrsLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab goes on to the next control, not round the cells.
    jrsLog->setTabKeyNavigation(false);
    jrsLog->horizontalHeader()->setSectionsMovable(true);
    m_model = new clsLogReportModel(this);
    jrsLog->setModel(m_model);
    stkLog->addWidget(msgNoRecords);
    stkLog->addWidget(jrsLog);
    right->addWidget(stkLog, 1);
    layout->addLayout(right, 1);
    cmdDisplayLog->setEnabled(false);
    cmdExport->setEnabled(false);
    cmdPrint->setEnabled(false);

    connect(cmdDisplayLog, &QPushButton::clicked, this, &jLogView::refreshLog);
    connect(cmdExport, &QPushButton::clicked, this, &jLogView::exportDisplayedLog);
    connect(cmdPrint, &QPushButton::clicked, this, &jLogView::printDisplayedLog);
    connect(jrsLog, &QTableView::activated, this, &jLogView::rowOpened);
    connect(jDBNavigator1, &jDBNavigator::currentItemChanged, this, [this](int32_t item, int32_t) {
        showReportPage(item - 1);
    });
    connect(jDBFind1, &jDBFind::findRequested, this, &jLogView::findInReport);
    connect(jDBFind1, &jDBFind::criteriaChanged, this, [this] { m_findFirst = -1; });
    m_layoutChanged = new QTimer(this);
    m_layoutChanged->setSingleShot(true);
    m_layoutChanged->setInterval(500);
    connect(m_layoutChanged, &QTimer::timeout, this, [this] { saveColumnLayout(); });
    const auto layoutChanged = [this] {
        if (!m_applyingLayout && m_model->hasRows() && m_definition)
            m_layoutChanged->start();
    };
    connect(jrsLog->horizontalHeader(), &QHeaderView::sectionResized, this, layoutChanged);
    connect(jrsLog->horizontalHeader(), &QHeaderView::sectionMoved, this, layoutChanged);
    connect(jAdminLogDefinitionList1, &jAdminLogDefinitionList::selectLog, this, [this](AdminLogDefinitionPtr d) {
        if (!d)
            return;
        if (m_definition && m_definition->getID() == d->getID()) {
            // The log already chosen (the list was filled again): the
            // report on screen stays; the list's object is the one kept.
            m_definition = d;
            return;
        }
        setDefinition(d);
        enableCommands(false);
    });
    // The report on screen was made by the log as it was: hidden until the
    // next Display, and not to be exported or printed meanwhile.
    connect(jAdminLogDefinitionList1, &jAdminLogDefinitionList::modifiedLog, this, [this](AdminLogDefinitionPtr d) {
        if (!d)
            return;
        setDefinition(d);
        enableCommands(false);
    });
    connect(jAdminLogDefinitionList1, &jAdminLogDefinitionList::eveRefreshMenu, this, [this] {
        // The list left without a log (its last one deleted): the report of
        // the log that is gone is not kept to be shown, exported or printed.
        if (m_definition && !jAdminLogDefinitionList1->selectedDefinition()) {
            setDefinition(nullptr);
            enableCommands(false);
            return;
        }
        emit eveRefreshLogMenu();
    });
}

void jLogView::keyPressEvent(QKeyEvent* event)
{
    if (!jDBFind1->processFindKey(event))
        QWidget::keyPressEvent(event);
}

bool jLogView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == jDBFind1->txtFindWhat && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
            jDBFind1->processFind(0);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

jLogView::~jLogView()
{
    // The window closed right after the user widened a column.
    flushColumnLayout(false);
}

void jLogView::flushColumnLayout(bool reportFailure)
{
    if (m_layoutChanged->isActive())
        saveColumnLayout(reportFailure);
}

void jLogView::initializeUI(int32_t cardSourceID, int32_t locationID, int32_t logType, bool allowDetailViewing)
{
    if (!m_initialized || cardSourceID != m_cardSourceID || locationID != m_locationID || logType != m_logType
        || allowDetailViewing != m_allowDetailViewing) {
        m_initialized = true;
        m_cardSourceID = cardSourceID;
        m_locationID = locationID;
        m_logType = logType;
        m_allowDetailViewing = allowDetailViewing;
        lblLastUpdated->clear();
        hideGrid();
        enableCommands(false);
    }
    jAdminLogDefinitionList1->initializeUI(m_cardSourceID, m_locationID, m_logType);
    // A log the user can no longer see is not kept for the next Display.
    if (!jAdminLogDefinitionList1->selectedDefinition()) {
        m_definition.reset();
        hideGrid();
        enableCommands(false);
    }
    showOverrides();
}

void jLogView::updateData(int32_t cardSourceID, int32_t locationID)
{
    // The report on screen is of the group before: Print would give it the
    // new group's name, Export write it as the new group's.
    hideGrid();
    enableCommands(false);
    m_cardSourceID = cardSourceID;
    m_locationID = locationID;
    jAdminLogDefinitionList1->updateData(cardSourceID, locationID);
    showOverrides();
}

// Without a report there is no time it was read.
void jLogView::hideGrid()
{
    stkLog->setCurrentWidget(msgNoRecords);
    fraReportBar->hide();
    lblLastUpdated->clear();
}

int jLogView::shownColumnForCursor() const
{
    if (jrsLog->currentIndex().isValid() && !jrsLog->isColumnHidden(jrsLog->currentIndex().column()))
        return jrsLog->currentIndex().column();
    const QHeaderView* header = jrsLog->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual)
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            return header->logicalIndex(visual);
    return 0;
}

void jLogView::bindReportBar()
{
    jDBNavigator1->setValues(m_model->pageCount(), m_model->hasRows() ? 1 : 0);
    // The columns the grid shows, by their headings.
    QStringList columns;
    const LogReportQuery& query = m_model->query();
    for (int i = 0; i < query.columns.size(); ++i)
        if (!hiddenColumn(query.columns[i]))
            columns << m_model->headerData(i, Qt::Horizontal).toString();
    jDBFind1->setColumns(columns);
    jDBFind1->setEnabled(m_model->hasRows());
    m_findFirst = -1;
    fraReportBar->show();
}

void jLogView::showReportPage(int32_t page)
{
    if (stkLog->currentWidget() != jrsLog)
        return;
    if (!m_model->showPage(page))
        modCLShare::showMessage(m_model->lastError(), mb::OKOnly | mb::Critical, QString(), false);
    jDBNavigator1->setValues(m_model->pageCount(), m_model->hasRows() ? m_model->currentPage() + 1 : 0);
    if (m_model->hasRows()) {
        jrsLog->setCurrentIndex(m_model->index(0, shownColumnForCursor()));
        jrsLog->scrollToTop();
    }
}

void jLogView::findInReport(int32_t direction)
{
    const QString text = jDBFind1->findText();
    if (text.isEmpty() || !m_model->hasRows())
        return;
    const bool forward = direction == 0;
    const Qt::CaseSensitivity cs = jDBFind1->matchCase() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const int32_t match = jDBFind1->matchCriteria();
    // Another text or direction begins a new search from the current row.
    if (text.compare(m_findText, Qt::CaseInsensitive) != 0 || direction != m_findDirection) {
        m_findFirst = -1;
        m_findText = text;
        m_findDirection = direction;
    }
    // The columns looked in: the one chosen, or every column shown.
    const LogReportQuery& query = m_model->query();
    QList<int> lookIn;
    for (int i = 0; i < query.columns.size(); ++i)
        if (!hiddenColumn(query.columns[i])
            && (jDBFind1->lookIn().isEmpty()
                || m_model->headerData(i, Qt::Horizontal).toString().compare(jDBFind1->lookIn(), Qt::CaseInsensitive) == 0))
            lookIn << i;
    // An action or result shows one of a few names: each is looked up in
    // the language's strings once a search, not once an entry.
    QList<QHash<QString, QString>> shownNames(query.columns.size());
    const auto shownText = [&](const QVariantList& row, int column) {
        if (!modLogCells::isTranslatedColumn(query.columns.value(column))
            || row.value(column).typeId() != QMetaType::QString)
            return m_model->displayText(row, column);
        QHash<QString, QString>& names = shownNames[column];
        const QString stored = row.value(column).toString();
        const auto known = names.constFind(stored);
        if (known != names.cend())
            return known.value();
        const QString shown = m_model->displayText(row, column);
        names.insert(stored, shown);
        return shown;
    };
    const auto holds = [&](const QVariantList& row) {
        for (const int column : lookIn) {
            const QString field = shownText(row, column);
            const bool found = match == 1 ? field.compare(text, cs) == 0
                : match == 2              ? field.startsWith(text, cs)
                : match == 3              ? field.endsWith(text, cs)
                                          : field.contains(text, cs);
            if (found)
                return true;
        }
        return false;
    };
    const int32_t pages = std::max(1, m_model->pageCount());
    const int32_t startPage = m_model->currentPage();
    const int32_t startRow = jrsLog->currentIndex().isValid() ? jrsLog->currentIndex().row() : (forward ? -1 : m_model->rowCount());
    int32_t foundPage = -1;
    int32_t foundRow = -1;
    // Every page once from the current row on, then the current page up to
    // that row (the current row itself may be the only match).
    for (int32_t step = 0; step <= pages && foundPage < 0; ++step) {
        const int32_t page = ((startPage + (forward ? step : -step)) % pages + pages) % pages;
        QList<QVariantList> rows;
        if (page == startPage) {
            for (int r = 0; r < m_model->rowCount(); ++r)
                rows << m_model->rowAt(r);
        } else if (!m_model->readPageAt(page, rows, !forward)) {
            modCLShare::showMessage(m_model->lastError(), mb::OKOnly | mb::Critical, QString(), false);
            return;
        }
        const int32_t count = static_cast<int32_t>(rows.size());
        int32_t first = forward ? 0 : count - 1;
        int32_t last = forward ? count - 1 : 0;
        if (step == 0)
            first = startRow + (forward ? 1 : -1);
        if (step == pages)
            last = startRow;
        for (int32_t r = first; forward ? r <= last : r >= last; r += forward ? 1 : -1) {
            if (r >= 0 && r < count && holds(rows[r])) {
                foundPage = page;
                foundRow = r;
                break;
            }
        }
    }
    if (foundPage < 0) {
        m_findFirst = -1;
        modCLShare::showMessage(modMSGDB::getMessageSearchTextNotFound(text), 0, modCaptionsCommon::getCaptionFind(), false);
        return;
    }
    if (foundPage != m_model->currentPage()) {
        if (!m_model->showPage(foundPage)) {
            modCLShare::showMessage(m_model->lastError(), mb::OKOnly | mb::Critical, QString(), false);
            return;
        }
        jDBNavigator1->setValues(m_model->pageCount(), m_model->currentPage() + 1);
    }
    const qint64 place = qint64(foundPage) * clsLogReportModel::kPageSize + foundRow;
    const QModelIndex at = m_model->index(foundRow, shownColumnForCursor());
    jrsLog->setCurrentIndex(at);
    jrsLog->scrollTo(at);
    if (m_findFirst == place) {
        // Back at the first match: every match has been shown once.
        m_findFirst = -1;
        modCLShare::showMessage(modMSGDB::getMessageRecordsSearched(), 0, modCaptionsCommon::getCaptionFind(), false);
        return;
    }
    if (m_findFirst < 0)
        m_findFirst = place;
}

void jLogView::setDefinition(const AdminLogDefinitionPtr& definition)
{
    // A column just moved belongs to the log whose report it was.
    flushColumnLayout();
    hideGrid();
    m_definition = definition;
    showOverrides();
}

void jLogView::showOverrides()
{
    // Display runs the chosen log: without one it would do nothing.
    cmdDisplayLog->setEnabled(m_definition != nullptr);
    const bool date = m_definition && m_definition->getDateChoice().getAllowOverride();
    const bool location = m_definition && m_definition->getLocationChoice().getAllowOverride();
    const bool group = m_definition && m_definition->getCardSourceChoice().getAllowOverride();
    fraDateRange->setVisible(date);
    fraLocation->setVisible(location);
    fraCardholderGroup->setVisible(group);
    scrLogParameters->setVisible(date || location || group);
    if (date)
        jLogDateRange1->writeValuesToUI(m_definition->getDateChoice());
    if (location)
        jLogLocations1->writeValuesToUI(m_definition->getLocationChoice(), m_locationID,
                                        modAdminAccRoles::getAllowViewAllLogs());
    if (group)
        jLogCardholderGroups1->writeValuesToUI(m_definition->getCardSourceChoice(), m_cardSourceID);
}

void jLogView::readOverrides()
{
    if (!m_definition)
        return;
    if (fraDateRange->isVisibleTo(this))
        jLogDateRange1->readValuesFromUI(m_definition->getDateChoice());
    if (fraLocation->isVisibleTo(this))
        jLogLocations1->readValuesFromUI(m_definition->getLocationChoice());
    if (fraCardholderGroup->isVisibleTo(this))
        jLogCardholderGroups1->readValuesFromUI(m_definition->getCardSourceChoice());
}

bool jLogView::mayView(const clsAdminLogDefinition& definition) const
{
    if (modAdminAccRoles::getAllowViewAllLogs())
        return true;
    return modAdminAccRoles::getAllowViewLocalLog() && definition.isLocalLog(m_locationID);
}

bool jLogView::showLog(const QString& cardHolderID)
{
    hideGrid();
    const auto store = logStore();
    if (!store || !m_definition || !store->isConnected() || !mayView(*m_definition))
        return false;
    m_cardHolderID = cardHolderID;
    const auto connection = store->session()->connection();
    LogQueryContext context;
    context.locationID = m_locationID;
    context.cardSourceID = m_cardSourceID;
    if (const auto user = modApp::getAdminAccUser())
        context.userID = user->getUserID();
    context.idCardProgram = modProductBuildCommon::isIDCardBuild();
    context.reportFieldNames = modAdminDBILog::companyReportFieldNames();
    LogReportQuery query =
        modAdminQueriesLog::eventLogQuery(*m_definition, context, cardHolderID, ado::Dialect(connection->driver()));
    QString error;
    if (!query.holdToEntriesNow(connection->database(), &error)) {
        modCLShare::showMessage(error, mb::OKOnly | mb::Critical, QString(), false);
        return false;
    }
    QStringList captions;
    for (int32_t column : query.columns)
        captions.append(modAdminDBILog::getLogColumnCaption(column, context.reportFieldNames));
    if (!m_model->setReport(query, connection, captions)) {
        modCLShare::showMessage(m_model->lastError(), mb::OKOnly | mb::Critical, QString(), false);
        return false;
    }
    applyColumnLayout();
    stkLog->setCurrentWidget(jrsLog);
    bindReportBar();
    lblLastUpdated->setText(modCaptionsCommon::getCaptionBeforeValue(
        modCaptionsCommon::getCaptionLastUpdated(), modLocale::shortDateTime(QLocale(), QDateTime::currentDateTime())));
    return true;
}

void jLogView::applyColumnLayout()
{
    m_applyingLayout = true;
    QHeaderView* header = jrsLog->horizontalHeader();
    const LogReportQuery& query = m_model->query();
    // Each column at least as wide as its heading in the user's language
    // and the entries of its first rows (an action's name, a date), up to
    // 300 pixels; a width the user gave the column (kept in the definition)
    // follows.
    const QFontMetrics metrics(header->font());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QFontMetrics cells(jrsLog->font());
    const int cellMargin = jrsLog->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, jrsLog) + 2;
    for (int i = 0; i < query.columns.size(); ++i) {
        jrsLog->setColumnHidden(i, hiddenColumn(query.columns[i]));
        const QString heading = m_model->headerData(i, Qt::Horizontal).toString();
        int entries = 0;
        for (int row = 0; row < std::min(m_model->rowCount(), 50); ++row)
            entries = std::max(entries, cells.horizontalAdvance(m_model->index(row, i).data().toString()) + 2 * cellMargin);
        const int needs = std::max(metrics.horizontalAdvance(heading) + 2 * margin, std::min(entries, 300));
        if (header->sectionSize(i) < needs)
            header->resizeSection(i, needs);
    }
    const clsZDOColumnAttributesList& stored = m_definition->getZDORecordView().getColumnAttributesList();
    int place = 0;
    for (int32_t k = 1; k <= stored.getNumberOfItems(); ++k) {
        const auto attributes = stored.getColumnAttriubtesAtIndex(k);
        const int logical = attributes ? static_cast<int>(query.names.indexOf(attributes->getColumnName())) : -1;
        if (logical < 0)
            continue;
        header->moveSection(header->visualIndex(logical), place++);
        if (attributes->getFlexGridColumnWidth() > 0)
            header->resizeSection(logical, modTwips::toPixels(attributes->getFlexGridColumnWidth()));
    }
    m_applyingLayout = false;
}

void jLogView::saveColumnLayout(bool reportFailure)
{
    m_layoutChanged->stop();
    if (!m_definition || !m_model->hasRows() || m_definition->getID() < 1)
        return;
    // A log deleted meanwhile keeps no layout.
    if (!modLogDefinitions::definitionByID(m_logType, m_definition->getID()))
        return;
    QHeaderView* header = jrsLog->horizontalHeader();
    const LogReportQuery& query = m_model->query();
    clsZDOColumnAttributesList& layout = m_definition->getZDORecordView().getColumnAttributesList();
    layout.clearAttributesList();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical < 0 || logical >= query.names.size())
            continue;
        clsZDOColumnAttributes attributes;
        attributes.setColumnInfo(query.names[logical], QString::number(columnType(query.columns[logical])), false);
        attributes.setFlexGridColumnWidth(modTwips::toTwips(header->sectionSize(logical)));
        attributes.setIsVisible(!header->isSectionHidden(logical));
        layout.add(&attributes);
    }
    QString error;
    if (!modLogDefinitions::modifyLogDefinition(m_logType, *m_definition, &error) && reportFailure)
        modCLShare::showMessage(error, mb::OKOnly | mb::Critical, QString(), false);
}

void jLogView::refreshLog()
{
    readOverrides();
    const bool shown = showLog(m_cardHolderID);
    enableCommands(shown && m_model->hasRows());
}

void jLogView::reloadShownLog()
{
    if (stkLog->currentWidget() == jrsLog)
        refreshLog();
}

void jLogView::enableCommands(bool enabled)
{
    cmdExport->setEnabled(enabled);
    cmdPrint->setEnabled(enabled);
    emit eveRefreshLogMenu();
}

bool jLogView::getIsSelectedLogBuiltIn() const { return jAdminLogDefinitionList1->getIsSelectedLogBuiltIn(); }

void jLogView::rowOpened(const QModelIndex& index)
{
    if (!m_allowDetailViewing || !index.isValid())
        return;
    emit viewRecord(m_model->value(index.row(), QStringLiteral("logPerson.CardSourceID")).toInt(),
                    m_model->value(index.row(), QStringLiteral("logPerson.CardHolderID")).toString());
}

void jLogView::shownColumns(QList<int>& kept, QList<modZDOExport::Column>& columns) const
{
    // In the order the grid shows them, the user's moves included.
    const LogReportQuery& query = m_model->query();
    const QHeaderView* header = jrsLog->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int i = header->logicalIndex(visual);
        if (i < 0 || i >= query.columns.size() || hiddenColumn(query.columns[i]))
            continue;
        kept.append(i);
        columns.append({query.names[i], m_model->headerData(i, Qt::Horizontal).toString(), columnType(query.columns[i])});
    }
}

void jLogView::printDisplayedLog()
{
    const auto store = logStore();
    if (!store || !m_definition || !mayView(*m_definition) || !m_model->connection() || m_model->query().isEmpty()) {
        modMessages::showNoRecordsToPrintMessage();
        return;
    }
    // A copy: the model may be given another report while the dialog is up.
    const LogReportQuery query = m_model->query();
    QList<modZDOExport::Column> columns;
    QList<int> kept;
    shownColumns(kept, columns);
    clsLogReportRows rows(query, m_model->connection(), kept, kPrintPageRows);
    QVariantList first;
    QString error;
    if (!rows.rewind(&error) || !rows.next(first, &error)) {
        if (!error.isEmpty())
            modCLShare::showMessage(error, mb::OKOnly | mb::Critical, QString(), false);
        else
            modMessages::showNoRecordsToPrintMessage();
        return;
    }
    if (m_locationID <= 0)
        return;
    modDialogs::showPrintReportDialog(&rows, columns, m_locationID, m_cardSourceID, this);
}

bool jLogView::exportDisplayedLogTo(const QString& path)
{
    if (!m_definition || !mayView(*m_definition) || !m_model->hasRows() || !m_model->connection()) {
        modMessages::showNoLogEntriesToSaveMessage();
        return false;
    }
    // A copy: the model may be given another report while the export runs.
    const LogReportQuery query = m_model->query();
    const auto connection = m_model->connection();
    QList<modZDOExport::Column> columns;
    QList<int> kept;
    shownColumns(kept, columns);
    QString error;
    clsLogExport writer(query, connection, kept);
    // A file that cannot be made or written (a folder without the user's
    // rights, a full disk) is told in the user's language with its path,
    // not in the system's English words.
    if (!writer.open(path, columns, &error)) {
        modMSGFile::showAccessDeniedSavingMessage(path);
        return false;
    }
    bool failed = false;
    bool finished = false;
    frmProcessProgress dialog(this);
    connect(&dialog, &frmProcessProgress::startProcess, &dialog, [&] {
        while (!writer.atEnd() && !dialog.wasCancelled()) {
            if (!writer.step(kExportBatch, &error)) {
                failed = true;
                break;
            }
            emit exportProgress(writer.written());
            // Lets the window repaint and Cancel be pressed between batches.
            QCoreApplication::processEvents();
        }
        finished = !failed && !dialog.wasCancelled();
        dialog.hideForm();
    });
    modDialogs::showProcessProgressDialog(dialog, modL10::getLocalizedString(QStringLiteral("Export")),
                                          modL10::getLocalizedString(QStringLiteral("Exporting the log...")),
                                          QString());
    if (!finished) {
        writer.cancel();
        if (failed)
            modCLShare::showMessage(error, mb::OKOnly | mb::Critical, QString(), false);
        return false;
    }
    if (!writer.commit(&error)) {
        modMSGFile::showAccessDeniedSavingMessage(path);
        return false;
    }
    return true;
}

void jLogView::exportDisplayedLog()
{
    if (!m_model->hasRows()) {
        modMessages::showNoLogEntriesToSaveMessage();
        return;
    }
    clsCommonDialogControl& dialog = modCommonDialog::getCommonDialogControl();
    dialog.Owner = this;
    const QString path = modSaveDialogs::browseForTextExportSaveAs(dialog);
    dialog.Owner = nullptr;
    if (!path.isEmpty())
        exportDisplayedLogTo(path);
}

void jLogView::createNewLogDefintion() { jAdminLogDefinitionList1->createNewLogDefinition(); }
void jLogView::editSelectedLogDefinition() { jAdminLogDefinitionList1->editSelectedLogDefinition(); }
void jLogView::deleteSelectedLogDefinition() { jAdminLogDefinitionList1->deleteSelectedLogDefinition(); }
