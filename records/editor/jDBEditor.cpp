#include "records/editor/jDBEditor.h"
#include "shell/databases/modDatabaseErrors.h"

#include "data/catalog/clsZDOXColumn.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDORecordset.h"
#include "core/collections/infFlexGrid.h"
#include "core/collections/modFlexGrid.h"
#include "core/files/modProgramSettings.h"
#include "core/files/modFilePathsCommon.h"
#include "document/clsDocument.h"
#include "objects/images/modAccessBitmapObject.h"
#include "records/editor/infRecordEditorHost.h"
#include "records/editor/jDBFind.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsDatabase.h"
#include "shell/preferences/infPreferenceSources.h"
#include "shell/startup/modApp.h"
#include "records/query/dOZFilterChoiceSelection.h"
#include "records/editor/jDBNavigator.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "records/format/modZDOColumnDialogs.h"
#include "records/forms/jDBView.h"
#include "records/forms/modRecordFormDialogs.h"
#include "records/lists/clsDropDownLists.h"
#include "records/list/clsRecordPageModel.h"
#include "records/list/jRecordSelector.h"
#include "templates/preview/jDocumentPreview.h"
#include "texts/modCatalogue.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modL10Meaning.h"
#include "texts/modRecordsTextsKeys.h"
#include "texts/modMSGDB.h"
#include "texts/modTextsHost.h"
#include "texts/modMessages.h"
#include "widgets/controls/modTwips.h"
#include "widgets/kit/clsWrappingRow.h"
#include "widgets/kit/modWindowKit.h"
#include "platform/ado/adoSchema.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSet>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QFrame>
#include <QPushButton>
#include <QToolButton>
#include <QScrollArea>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The record list's side of the column-resize watch.
class RecordListColumns : public infFlexGrid {
public:
    RecordListColumns(jDBEditor* editor, QTableView* grid) : m_editor(editor), m_grid(grid) {}
    void columnResized() override { m_editor->recordListColumnsResized(); }
    int32_t getOriginalWinProc() const override { return m_watch; }
    void setOriginalWinProc(int32_t value) override { m_watch = value; }
    QAbstractItemView* getMSFlexGrid() const override { return m_grid; }

private:
    jDBEditor* m_editor;
    QTableView* m_grid;
    int32_t m_watch = 0;
};

const QString kFormPaneKey = QStringLiteral("record editor/form pane height");

// The last of a compound control's children in the focus chain that Tab
// stops at: Qt sets no Tab order from a widget that takes no focus (a frame
// or label at the compound's end) and leaves the order as it was.
QWidget* lastInFocusChain(QWidget* compound)
{
    QWidget* last = compound;
    for (QWidget* w = compound->nextInFocusChain(); w && compound->isAncestorOf(w); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            last = w;
    return last;
}

// The editor's smallest size, in twips.
constexpr int32_t kMinimumWidth = 9180;
constexpr int32_t kMinimumHeight = 3630;

} // namespace

jDBEditor::jDBEditor(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jDBEditor1"));
    // Enter in the find box or an entry never presses a toolbar button.
    constexpr auto plain = modWindowKit::Enter::LeavesToDefault;
    cmdAdd = modWindowKit::button(this, "cmdAdd", "&New", plain);
    cmdModify = modWindowKit::button(this, "cmdModify", "&Edit", plain);
    // The command, not the menu of the same English words.
    modL10::setCaptionByKey(cmdModify, modRecordsTexts::key::editCommand);
    cmdDelete = modWindowKit::button(this, "cmdDelete", "&Delete", plain);
    cmdPrint = modWindowKit::button(this, "cmdPrint", "&Print", plain);
    cmdSave = modWindowKit::button(this, "cmdSave", "&Save", plain);
    cmdCancel = modWindowKit::button(this, "cmdCancel", "&Cancel", plain);
    // Their keys stay free of the commands shown greyed beside them while a
    // record is entered (Database Setup's Sort keeps the Dutch S).
    modL10::setCaptionByKey(cmdSave, modRecordsTexts::key::saveRecord);
    modL10::setCaptionByKey(cmdCancel, modRecordsTexts::key::cancelRecord);
    cmdTabOrder = modWindowKit::button(this, "cmdTabOrder", "Tab &Order...", plain);
    cmdTabOrder->hide();
    cmdCustomizeLayout = modWindowKit::button(this, "cmdCustomizeLayout", "Customize &Layout...", plain);
    cmdCustomizeLayout->hide();
    lblToolbarMessage = new QLabel(this);
    lblToolbarMessage->setObjectName(QStringLiteral("lblToolbarMessage"));
    lblToolbarMessage->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    // What is being done has a line of its own below the tool bar, centred
    // and wrapped when the window is narrow: beside Save and Cancel it
    // shared the row with the form's buttons and lost its end ("Modifying
    // record 3, 5-9 of 20" grows with the records chosen).
    lblToolbarMessage->setWordWrap(true);
    lblToolbarMessage->setAlignment(Qt::AlignCenter);
    lblToolbarMessage->hide();
    jRecordSelector1 = new jRecordSelector(this);
    jRecordSelector1->setClickChecks(true);
    jDBNavigator1 = jRecordSelector1->jDBNavigator1;
    jDBFind1 = jRecordSelector1->jDBFind1;
    jRecordList1 = jRecordSelector1->jRecordList1;
    m_listColumns = std::make_unique<RecordListColumns>(this, jRecordList1);
    modFlexGrid::subclassFlexGrid(m_listColumns.get());
    // The list's action menu: what the user may do with the records, by a
    // right click.
    mnuAction = new QMenu(this);
    mnuAction->setObjectName(QStringLiteral("mnuAction"));
    mnuDeleteRecords = mnuAction->addAction(QStringLiteral("&Delete Records..."));
    mnuDeleteRecords->setObjectName(QStringLiteral("mnuDeleteRecords"));
    mnuPrint = mnuAction->addAction(QStringLiteral("&Print..."));
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    mnuAddNewRecordSeparator = mnuAction->addSeparator();
    mnuAddNewRecordSeparator->setObjectName(QStringLiteral("mnuAddNewRecordSeparator"));
    mnuAddNewRecord = mnuAction->addAction(QStringLiteral("Add &New Record..."));
    mnuAddNewRecord->setObjectName(QStringLiteral("mnuAddNewRecord"));
    connect(mnuAddNewRecord, &QAction::triggered, this, &jDBEditor::executeAdd);
    connect(mnuDeleteRecords, &QAction::triggered, this, &jDBEditor::executeDelete);
    connect(mnuPrint, &QAction::triggered, this, &jDBEditor::executePrint);
    jRecordList1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(jRecordList1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showActionMenu(jRecordList1->viewport()->mapToGlobal(at)); });

    jRecordData1 = new jRecordData;
    auto* panel = new QScrollArea(this);
    panel->setObjectName(QStringLiteral("fraRecordData"));
    panel->setWidgetResizable(true);
    // The frame shows no focus of its own: Tab goes straight to its fields,
    // and the frame scrolls to the field that has the focus.
    panel->setFocusPolicy(Qt::NoFocus);
    panel->setWidget(jRecordData1);

    jDBView1 = new jDBView(this);
    jDBView1->initializeView(m_recordViewMode);
    connect(jDBView1, &jDBView::recordViewChanged, this, &jDBEditor::setRecordViewMode);
    connect(jRecordData1, &jRecordData::dropDownListsChanged, this, [this] {
        // A learned entry belongs to the record view: the design changed.
        if (m_view && m_lists) {
            m_view->setDropDownListsBlock(m_lists->writeObject());
            m_viewChanged = true;
        }
    });

    // The footnote: a line with the button that expands or collapses it,
    // and the frame with its text below.
    fraFootnote = new QFrame(this);
    fraFootnote->setObjectName(QStringLiteral("fraFootnote"));
    lblFootnote = new QLabel(fraFootnote);
    lblFootnote->setObjectName(QStringLiteral("lblFootnote"));
    lblFootnote->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    lblFootnote->setWordWrap(true);
    lblFootnote->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(fraFootnote))->addWidget(lblFootnote);
    fraFootnote->layout()->setContentsMargins(0, 0, 0, 0);
    fraSeparator = new QFrame(this);
    fraSeparator->setObjectName(QStringLiteral("fraSeparator"));
    fraSeparator->setFrameShape(QFrame::HLine);
    fraSeparator->setFrameShadow(QFrame::Sunken);
    cmdToggle = new QToolButton(this);
    cmdToggle->setObjectName(QStringLiteral("cmdToggle"));
    cmdToggle->setAutoRaise(true);
    cmdToggle->setProperty("tag", QStringLiteral("1"));
    connect(cmdToggle, &QToolButton::clicked, this, [this] {
        cmdToggle->setProperty("tag", isFootnoteExpanded() ? QStringLiteral("0") : QStringLiteral("1"));
        layoutFootnote();
    });
    setKvqFootnoteForeColor(255);

    // The action toolbar: New, Edit, Delete and Print while browsing; Save,
    // Cancel and what is being done while a record is entered.
    fraToolbar = new QFrame(this);
    fraToolbar->setObjectName(QStringLiteral("fraToolbar"));
    fraModifyButtons = new QFrame(fraToolbar);
    fraModifyButtons->setObjectName(QStringLiteral("fraModifyButtons"));
    auto* modifyRow = new QHBoxLayout(fraModifyButtons);
    modifyRow->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : {cmdAdd, cmdModify, cmdDelete, cmdPrint})
        modifyRow->addWidget(w);
    fraSaveButtons = new QFrame(fraToolbar);
    fraSaveButtons->setObjectName(QStringLiteral("fraSaveButtons"));
    auto* saveRow = new QHBoxLayout(fraSaveButtons);
    saveRow->setContentsMargins(0, 0, 0, 0);
    saveRow->addWidget(cmdSave);
    saveRow->addWidget(cmdCancel);
    saveRow->addStretch(1);
    // Browsing, the row holds from left to right the record buttons, the
    // navigator, the filter choice, the find box, the form's own commands
    // and the view switch; the navigator and the find box share the room
    // left over equally. While a record is entered Save and Cancel take the
    // row, and what only browsing offers is hidden.
    // Where the row is narrower than all of it needs (a screen of 1024
    // pixels, a longer language), the form's commands and the view switch
    // go to a second row beneath, flush right.
    auto* rows = new QVBoxLayout(fraToolbar);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(0, 0, 0, 0);
    rows->addLayout(toolbar);
    auto* formCommandsRow = new QHBoxLayout;
    formCommandsRow->setContentsMargins(0, 0, 0, 0);
    rows->addLayout(formCommandsRow);
    toolbar->addWidget(fraModifyButtons);
    toolbar->addWidget(fraSaveButtons, 1);
    jRecordSelector1->placeTopRowElsewhere();
    toolbar->addWidget(jDBNavigator1, 1);
    dOZFilterChoiceSelection1 = new dOZFilterChoiceSelection(this);
    dOZFilterChoiceSelection1->hide();
    toolbar->addWidget(dOZFilterChoiceSelection1);
    toolbar->addWidget(jDBFind1, 1);
    toolbar->addWidget(cmdTabOrder);
    toolbar->addWidget(cmdCustomizeLayout);
    toolbar->addWidget(jDBView1);
    new clsWrappingRow(fraToolbar, toolbar, formCommandsRow, {cmdTabOrder, cmdCustomizeLayout, jDBView1});
    // The filter choice is offered once its host gives it a command.
    connect(dOZFilterChoiceSelection1, &dOZFilterChoiceSelection::uiDataChanged, this,
            &jDBEditor::refreshBrowseControls);
    // Tab goes along the row as it is seen: the form's commands and the view
    // switch were made before the navigator and the find box they follow.
    QWidget* previous = lastInFocusChain(jDBFind1);
    for (QWidget* w : {static_cast<QWidget*>(cmdTabOrder), static_cast<QWidget*>(cmdCustomizeLayout),
                       static_cast<QWidget*>(jDBView1->cmdSingleView),
                       static_cast<QWidget*>(jDBView1->cmdSpreadsheetView)}) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(jRecordSelector1);
    split->addWidget(panel);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setChildrenCollapsible(false);
    // A field or two stay in view however the grid is dragged.
    panel->setMinimumHeight(fontMetrics().height() * 5);
    m_split = split;
    m_formPaneHeight = modProgramSettings::value(kFormPaneKey, 0).toInt();
    connect(split, &QSplitter::splitterMoved, this, [this] {
        if (m_recordViewMode != 1 || m_split->sizes().size() < 2)
            return;
        m_formPaneHeight = m_split->sizes().at(1);
        modProgramSettings::setValue(kFormPaneKey, m_formPaneHeight);
    });
    fraPreview = new QWidget(this);
    fraPreview->setObjectName(QStringLiteral("fraPreview"));
    jDocumentPreview1 = new jDocumentPreview(fraPreview);
    (new QVBoxLayout(fraPreview))->addWidget(jDocumentPreview1);
    fraPreview->hide();
    auto* top = new QVBoxLayout(this);
    top->addWidget(fraToolbar);
    top->addWidget(lblToolbarMessage);
    top->addWidget(split, 1);
    top->addWidget(fraPreview, 1);
    auto* line = new QHBoxLayout;
    line->addWidget(fraSeparator, 1);
    line->addWidget(cmdToggle);
    top->addLayout(line);
    top->addWidget(fraFootnote);

    connect(cmdAdd, &QPushButton::clicked, this, &jDBEditor::executeAdd);
    connect(cmdModify, &QPushButton::clicked, this, &jDBEditor::executeModify);
    connect(cmdDelete, &QPushButton::clicked, this, &jDBEditor::executeDelete);
    connect(cmdPrint, &QPushButton::clicked, this, &jDBEditor::executePrint);
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        if (confirmApplyChanges())
            executeSave();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &jDBEditor::executeCancel);
    connect(cmdTabOrder, &QPushButton::clicked, this, &jDBEditor::showTabOrder);
    connect(cmdCustomizeLayout, &QPushButton::clicked, this, &jDBEditor::showRecordViewCustomizationDialog);
    connect(jRecordSelector1, &jRecordSelector::selectionChanged, this, &jDBEditor::refreshUI);
    connect(jRecordSelector1, &jRecordSelector::currentRecordChanged, this, [this] {
        if (m_action != ActionView)
            return;
        showCurrentInPanel();
        refreshUI();
    });
    // The find box tells a search that found nothing in a message of its
    // own; the footnote keeps the state of the data.
    connect(jRecordSelector1, &jRecordSelector::matchFound, this, [this](bool found, const QString&) { emit matchFound(found); });
    // A record's number opens it alone in the form.
    connect(jRecordSelector1, &jRecordSelector::viewRecord, this, [this](const QVariant& key) {
        if (m_action != ActionView || !jRecordSelector1->showRecordByKey(key))
            return;
        setRecordViewMode(0);
        showCurrentInPanel();
    });
    modL10::localizeForm(this);
    // The view the user chose last; a user whose options hold none, or no
    // user, gets the single record view.
    const auto user = modApp::getPrdUser();
    const auto options = user ? user->getOptionsDatabase() : nullptr;
    // A view other than the first refreshes the editor as it shows.
    const int32_t firstView = m_recordViewMode;
    setRecordViewMode(options ? options->getRecordView() : 0);
    if (m_recordViewMode == firstView)
        refreshUI();
}

jDBEditor::~jDBEditor()
{
    // Before the grid goes with the children.
    modFlexGrid::unsubclassFlexGrid(m_listColumns.get());
}

void jDBEditor::savePreferences() const
{
    const auto user = modApp::getPrdUser();
    if (const auto options = user ? user->getOptionsDatabase() : nullptr)
        options->setRecordView(m_recordViewMode);
}

void jDBEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_paneApplied) {
        m_paneApplied = true;
        applyFormPaneHeight();
    }
}

void jDBEditor::keyPressEvent(QKeyEvent* event)
{
    // F3 and Shift+F3 from the find box on the toolbar row, as from the
    // list; a record being entered is not searched from.
    if (m_action == ActionView && !m_forCheckIn && jDBFind1->processFindKey(event))
        return;
    // Esc that no entry took gives up the record being entered, as Cancel
    // does; while browsing it goes on to the host.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_action != ActionView) {
        event->accept();
        executeCancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void jDBEditor::applyFormPaneHeight()
{
    const int total = m_split->height();
    if (total <= 0)
        return;
    if (m_recordViewMode == 0 || jRecordSelector1->isHidden()) {
        // Alone, the form takes the room the grid had.
        m_split->setSizes({0, total});
        return;
    }
    const int form = formPaneHeightIn(total);
    m_split->setSizes({total - form, form});
}

int jDBEditor::formPaneHeightIn(int total) const
{
    // The height the user gave the form, else two fifths of the room, or
    // the height the form needs to show whole (its fields and the card's
    // preview beside them) where four fifths of the room hold it.
    int form = m_formPaneHeight > 0 ? std::min(m_formPaneHeight, total * 4 / 5) : total * 2 / 5;
    if (m_formPaneHeight <= 0) {
        const auto* pane = qobject_cast<const QScrollArea*>(m_split->widget(1));
        const int needs = pane && pane->widget() ? pane->widget()->sizeHint().height() + 2 * pane->frameWidth() : 0;
        form = std::max(form, std::min(needs, total * 4 / 5));
    }
    return form;
}

// The panes keep their heights as the editor's size changes: the form its
// own (the height the user gave it or the one its fields need), the grid
// the rest. Shared out by the split's proportions instead, a smaller window
// would squeeze the form below what its fields and the card's preview need
// while the grid kept room to spare.
void jDBEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_paneApplied)
        applyFormPaneHeight();
}

int jDBEditor::formPaneMinimumShortfall() const
{
    const auto* pane = qobject_cast<const QScrollArea*>(m_split->widget(1));
    if (m_recordViewMode != 1 || !pane || !pane->widget() || !m_split->isVisibleTo(this))
        return 0;
    const int needs = pane->widget()->sizeHint().height() + 2 * pane->frameWidth();
    return std::max(0, needs - pane->minimumSizeHint().expandedTo(pane->minimumSize()).height());
}

int jDBEditor::listShortfall(int rows) const
{
    const QTableView* grid = jRecordSelector1->jRecordList1;
    const int total = m_split->height();
    if (m_recordViewMode != 1 || !grid->isVisible() || total <= 0 || m_split->sizes().size() < 2)
        return 0;
    // What the grid's pane holds besides the rows: the headings, the
    // frame and the counter's line below.
    const int besides = m_split->sizes().at(0) - grid->viewport()->height();
    const int wanted = besides + rows * grid->verticalHeader()->defaultSectionSize();
    for (int room = total; room < total + 4 * wanted; ++room)
        if (room - m_split->handleWidth() - formPaneHeightIn(room) >= wanted)
            return room - total;
    return 0;
}

QSize jDBEditor::formShortfall() const
{
    const auto* pane = qobject_cast<const QScrollArea*>(m_split->widget(1));
    const int total = m_split->height();
    if (!pane || !pane->widget() || total <= 0)
        return {};
    const QSize form = pane->widget()->sizeHint() + QSize(2 * pane->frameWidth(), 2 * pane->frameWidth());
    const int wide = form.width() - pane->width();
    if (m_recordViewMode == 0)
        return {std::max(0, wide), std::max(0, form.height() - pane->height())};
    // The pane takes at most four fifths of the room (applyFormPaneHeight).
    // Where that is too low for it, the room grows by what the pane lacks
    // and the grid keeps the three fifths it has by default.
    const int wanted = m_formPaneHeight > 0 ? m_formPaneHeight : form.height();
    if (wanted <= total * 4 / 5)
        return {std::max(0, wide), 0};
    const int tall = std::max(wanted + (total * 3 + 4) / 5, (wanted * 5 + 3) / 4) - total;
    return {std::max(0, wide), std::max(0, tall)};
}

bool jDBEditor::initializeDBEditor(std::shared_ptr<clsKeyedTable> table, const Rights& rights, infRecordEditorHost* host,
                                   const std::vector<clsZDOColumnAttributes>& attributes)
{
    m_table = std::move(table);
    m_columnTypes.clear();
    m_columnTypesRead = false;
    m_rights = rights;
    m_host = host;
    m_action = ActionView;
    m_attributes = std::make_shared<const std::vector<clsZDOColumnAttributes>>(attributes);
    if (!m_table || (!m_table->isOpen() && !m_table->open())) {
        lblFootnote->setText(noDataFootnote());
        jRecordSelector1->initializeRecordSelector(nullptr, true, true);
        refreshUI();
        return false;
    }
    buildForm();
    // The form's fields are known: the pane takes the room they need.
    if (m_paneApplied)
        applyFormPaneHeight();
    // The list's own column widths are none the user gave.
    m_applyingView = true;
    jRecordSelector1->initializeRecordSelector(m_table, true, true);
    m_applyingView = false;
    // Without a record view of its own the list still shows the columns
    // the form shows, in the form's order, with their captions and display
    // formats: those of the layout the host gives.
    if (!m_view)
        applyRecordView();
    refreshUI();
    return true;
}

void jDBEditor::showForCheckIn(bool show)
{
    m_action = ActionView;
    m_updateKeys.clear();
    m_forCheckIn = show;
    showCurrentInPanel();
    refreshUI();
}

void jDBEditor::refreshUI()
{
    const bool browsing = m_action == ActionView;
    const bool bound = m_table && m_table->isOpen();
    // A record shows (the preview gives way to it) and Print has records
    // to print; in the spreadsheet view it says when none is checked.
    const bool hasRecord = bound && currentKey().isValid();
    // A button the user may not use is not offered; hidden buttons leave
    // no gap. Edit and Delete wait for a record to act on.
    cmdAdd->setVisible(browsing && getAddButtonVisibility());
    cmdModify->setVisible(browsing && getModifyButtonVisibility());
    cmdDelete->setVisible(browsing && getDeleteButtonVisibility());
    cmdPrint->setVisible(browsing && getPrintButtonVisibility());
    cmdSave->setVisible(!browsing);
    cmdCancel->setVisible(!browsing);
    cmdAdd->setEnabled(getAddButtonVisibility());
    cmdModify->setEnabled(getModifyButtonVisibility() && getModifyButtonOperability());
    cmdDelete->setEnabled(getDeleteButtonVisibility() && getDeleteButtonOperability());
    cmdPrint->setEnabled(hasRecord && getPrintButtonVisibility());
    fraModifyButtons->setVisible(browsing);
    fraSaveButtons->setVisible(!browsing);
    refreshBrowseControls();
    jRecordData1->jrmRecordsControl->setEditable(!browsing);
    jRecordData1->reconfigureUIForRecordAction(m_action);
    jDBView1->initializeView(m_recordViewMode);
    cmdTabOrder->setVisible(m_view != nullptr);
    cmdTabOrder->setEnabled(browsing && bound);
    cmdCustomizeLayout->setVisible(m_view != nullptr);
    cmdCustomizeLayout->setEnabled(browsing && bound);
    if (browsing)
        lblToolbarMessage->clear();
    lblToolbarMessage->setVisible(!browsing);
    // For a check-in the record is only looked at: no command, no way to
    // another record, and the form greyed.
    fraToolbar->setVisible(!m_forCheckIn);
    jRecordData1->setEnabled(!m_forCheckIn);
    if (bound) {
        // Every refresh while browsing opens the footnote again.
        lblFootnote->setText(browsing ? browseFootnote() : QString());
        if (browsing)
            cmdToggle->setProperty("tag", QStringLiteral("1"));
    }
    layoutFootnote();
    const bool preview = m_document && browsing && !hasRecord;
    m_split->setVisible(!preview);
    fraPreview->setVisible(preview);
    if (preview)
        jDocumentPreview1->refreshDocumentPreview();
    emit stateChanged();
}

void jDBEditor::refreshBrowseControls()
{
    // Hidden, not greyed, while a record is entered: the form alone shows
    // the record, and nothing moves to another record or view under it.
    const bool browsing = m_action == ActionView && !m_forCheckIn;
    jDBNavigator1->setVisible(browsing);
    jDBFind1->setVisible(browsing);
    dOZFilterChoiceSelection1->setVisible(browsing && m_table && m_table->isOpen()
                                          && dOZFilterChoiceSelection1->hasCommand());
    jDBView1->setVisible(browsing);
    // The list and its bar show in the spreadsheet view while browsing; an
    // entry started there shows the form alone and the list comes back after.
    const bool list = browsing && m_recordViewMode == 1;
    if (jRecordSelector1->isHidden() == list) {
        jRecordSelector1->setVisible(list);
        applyFormPaneHeight();
    }
}

QSize jDBEditor::minimumSizeHint() const
{
    return QWidget::minimumSizeHint().expandedTo(
        QSize(modTwips::toPixels(kMinimumWidth), modTwips::toPixels(kMinimumHeight)));
}

bool jDBEditor::isWritable() const
{
    return m_table && m_table->isOpen() && !m_table->isReadOnly();
}

bool jDBEditor::getAddButtonVisibility() const { return m_rights.allowAdd && isWritable(); }
bool jDBEditor::getModifyButtonVisibility() const { return m_rights.allowModify && isWritable(); }
bool jDBEditor::getDeleteButtonVisibility() const { return m_rights.allowDelete && isWritable(); }
bool jDBEditor::getPrintButtonVisibility() const { return m_rights.allowPrint && m_rights.allowPrinting && m_host; }
bool jDBEditor::getModifyButtonOperability() const { return m_table && m_table->isOpen() && !getActionSelection().isEmpty(); }
bool jDBEditor::getDeleteButtonOperability() const { return getModifyButtonOperability(); }

bool jDBEditor::isFootnoteShown() const
{
    return !lblFootnote->text().isEmpty() && m_rights.allowPrinting;
}

bool jDBEditor::isFootnoteExpanded() const
{
    return cmdToggle->property("tag").toString().toInt() != 0;
}

void jDBEditor::layoutFootnote()
{
    const bool shown = isFootnoteShown();
    cmdToggle->setVisible(shown);
    fraSeparator->setVisible(shown);
    fraFootnote->setVisible(shown);
    // Collapsed, the footnote is the line alone.
    lblFootnote->setVisible(shown && isFootnoteExpanded());
    cmdToggle->setArrowType(isFootnoteExpanded() ? Qt::DownArrow : Qt::UpArrow);
}

void jDBEditor::setKvqFootnoteForeColor(int32_t colour)
{
    // The colour as the form stores it: 0x00BBGGRR.
    m_footnoteColour = colour;
    lblFootnote->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3)")
                                   .arg(colour & 0xFF)
                                   .arg((colour >> 8) & 0xFF)
                                   .arg((colour >> 16) & 0xFF));
}

void jDBEditor::setShowListPictures(bool show)
{
    listModel()->setShowPictures(show);
}

void jDBEditor::setLayoutDocument(const std::shared_ptr<clsDocument>& document)
{
    m_layoutDocument = document;
    if (!m_document)
        jRecordData1->setDocument(document);
}

void jDBEditor::setDocument(const std::shared_ptr<clsDocument>& document)
{
    m_document = document;
    jDocumentPreview1->initializeData(document, false);
    jRecordData1->setDocument(document ? document : m_layoutDocument);
    // The badge beside the form is drawn for the list's current record,
    // not for the one the design's own records stand on.
    if (m_action == ActionView && m_table && m_table->isOpen())
        showCurrentInPanel();
    refreshUI();
}

QList<QVariant> jDBEditor::getActionSelection() const
{
    if (m_action == ActionUpdateSelected)
        return m_updateKeys;
    // The form alone acts on the record it shows; the spreadsheet view on
    // the checked records only, never on the row the cursor happens to be
    // on (a record being added or edited alone is the current one).
    const QVariant current = currentKey();
    if (m_recordViewMode == 0 || m_action == ActionModify)
        return current.isValid() ? QList<QVariant>{current} : QList<QVariant>{};
    return listModel()->selectedKeys();
}

clsRecordPageModel* jDBEditor::listModel() const
{
    return jRecordSelector1->listModel();
}

QVariant jDBEditor::currentKey() const
{
    return jRecordSelector1->currentKey();
}

void jDBEditor::setCurrentKey(const QVariant& key)
{
    // The record's page is shown with it, so that the navigator and the list
    // name the record the form shows (a record the Find dialog found on
    // another page was shown while the navigator still said "1 of 5").
    if (!jRecordSelector1->showRecordByKey(key))
        jRecordSelector1->setCurrentKey(key);
}

void jDBEditor::showCurrentInPanel()
{
    clsKeyedTable::Row row;
    const QVariant key = currentKey();
    if (m_table && key.isValid() && (listModel()->takeFreshRow(key, row) || m_table->readRow(key, row)))
        jRecordData1->showRow(&row, m_table->columns());
    else if (m_table && key.isValid() && key == m_shownRow.key && m_table->connection()
             && !m_table->connection()->isOpen())
        // The record shown could not be read again because the connection
        // went with its server: it stays shown, as the list keeps its page.
        return;
    else
        jRecordData1->showRow(nullptr, m_table ? m_table->columns() : QStringList());
    m_shownRow = row;
}

QString jDBEditor::rangeText(const QList<QVariant>& keys) const
{
    // The records' places in the list's order, as the list numbers them.
    return jRecordSelector1->rangeTextOf(keys);
}

QString jDBEditor::browseFootnote()
{
    if (!m_table || !m_table->isOpen())
        return noDataFootnote();
    const bool readOnly = m_table->isReadOnly();
    if (m_table->rowCount() == 0) {
        if (m_table->isFiltered())
            return modMSGDB::getMessageNoRecordsMatchFilter();
        return readOnly ? modMSGDB::getMessageNoRecordsInReadOnlyDatabase() : modMSGDB::getMessageNoRecordsInLinkedTable();
    }
    if (readOnly)
        return modMSGDB::getMessageDataSourceReadOnly();
    if (m_document && !m_document->isLinkedWithDB())
        return modCaptionsCommon::getMessageNoDatabaseLinkedFields();
    // At the operator's desk: what the user may not do with the records.
    if (modTextsHost::isOperatorInterface()) {
        const modCaptionsCommon::RecordRights rights{m_rights.allowAdd, m_rights.allowModify, m_rights.allowDelete};
        return modCaptionsCommon::getMessageNoRecordPermission(&rights);
    }
    return QString();
}

QString jDBEditor::noDataFootnote() const
{
    if (!m_table)
        return modMSGDB::getMessageRecordsetNotOpen();
    const auto connection = m_table->connection();
    if (!connection || !connection->isOpen())
        return modMSGDB::getMessageConnectionNotEstablished();
    // The table the records are linked to is gone from the database.
    if (!connection->database().tables(QSql::AllTables).contains(m_table->tableName(), Qt::CaseInsensitive)
        && !connection->database().record(m_table->tableName()).count())
        return modMSGDB::getMessageLinkedTableMissing(m_table->tableName());
    return m_table->lastError();
}

void jDBEditor::showTableError()
{
    // Told in the user's words, naming the database and its server (a
    // server that stopped answering, a locked file), never the engine's
    // English alone.
    const QString engineText = m_table ? m_table->lastError() : QString();
    if (!engineText.isEmpty())
        modCaptionsCommon::showDataErrorText(modDatabaseErrors::describeOn(m_table->connection().get(), engineText));
}

void jDBEditor::showDataError(const QString& text)
{
    if (!text.isEmpty())
        modCaptionsCommon::showDataErrorText(text);
}

bool jDBEditor::allowed(bool right, int32_t hostAction, bool askHost)
{
    if (!m_table || !m_table->isOpen())
        return false;
    if (hostAction != infRecordEditorHost::ActionPrint && m_table->isReadOnly()) {
        showDataError(modMSGDB::getMessageRecordsCannotBeModified());
        return false;
    }
    if (!right) {
        modCaptionsCommon::RecordRights missing{true, true, true};
        if (hostAction == infRecordEditorHost::ActionAdd)
            missing.allowAdd = false;
        else if (hostAction == infRecordEditorHost::ActionDelete)
            missing.allowDelete = false;
        else
            missing.allowModify = false;
        showDataError(modCaptionsCommon::getMessageNoRecordPermission(&missing));
        return false;
    }
    return !askHost || !m_host || m_host->requestActionPermission(hostAction);
}

void jDBEditor::executeAdd()
{
    if (m_action != ActionView || !allowed(m_rights.allowAdd, infRecordEditorHost::ActionAdd, false))
        return;
    m_action = ActionAdd;
    jRecordData1->jrmRecordsControl->clearEntries(true);
    refreshUI();
    lblToolbarMessage->setText(modMSGDB::getMessageRecordProgress(ActionAdd, QString(), m_table->rowCount()));
    emit recordActionChanged(m_action);
    // What the user types next goes into the new record's first field.
    jRecordData1->jrmRecordsControl->focusFirstEntry();
}

void jDBEditor::executeModify()
{
    const QList<QVariant> keys = getActionSelection();
    if (m_action != ActionView || keys.isEmpty()
        || !allowed(m_rights.allowModify, infRecordEditorHost::ActionModify, false))
        return;
    if (keys.size() == 1) {
        if (keys.first() != currentKey())
            jRecordSelector1->showRecordByKey(keys.first());
        m_action = ActionModify;
        showCurrentInPanel();
    } else {
        m_action = ActionUpdateSelected;
        m_updateKeys = keys;
        jRecordData1->jrmRecordsControl->clearEntries();
        jRecordData1->jrmRecordsControl->setUpdateTicks(true);
    }
    refreshUI();
    lblToolbarMessage->setText(modMSGDB::getMessageRecordProgress(m_action, rangeText(keys), m_table->rowCount()));
    emit recordActionChanged(m_action);
    // The find box, which often has the focus, is shut while editing: what
    // the user types next goes into the record's first field, as for a new
    // record, not nowhere.
    jRecordData1->jrmRecordsControl->focusFirstEntry();
}

bool jDBEditor::confirmApplyChanges()
{
    const QList<QVariant> keys = getActionSelection();
    if (m_action == ActionUpdateSelected)
        return !keys.isEmpty() && modMSGDB::confirmUpdateRecords(rangeText(keys));
    return m_action == ActionAdd || !keys.isEmpty();
}

bool jDBEditor::executeSave()
{
    if (!m_table || m_action == ActionView)
        return false;
    const int32_t action = m_action;
    QList<QVariant> keys;
    // A value the column cannot hold was refused where it was entered; the
    // entry stays open with what the user typed.
    if (const QStringList refused = jRecordData1->jrmRecordsControl->refusals(); !refused.isEmpty()) {
        showDataError(refused.join(QLatin1Char('\n')));
        return false;
    }
    // Several records updated at once: only the ticked fields are written,
    // and with none ticked there is nothing to save.
    if (action == ActionUpdateSelected && jRecordData1->jrmRecordsControl->values(true).isEmpty()) {
        modMessages::showNoFieldsSelectedMessage();
        return false;
    }
    // A required field left empty is refused; several records updated at
    // once ask only for the fields ticked, the others keep what they hold.
    if (const QStringList missing = jRecordData1->jrmRecordsControl->missingRequired(); !missing.isEmpty()) {
        modMSGDB::showRequiredFieldsMissingMessage(missing.join(QLatin1Char(',')));
        return false;
    }
    if (action == ActionAdd) {
        if (!allowed(m_rights.allowAdd, infRecordEditorHost::ActionAdd))
            return false;
        QHash<QString, QVariant> values = jRecordData1->jrmRecordsControl->values(false);
        // An empty entry leaves the column to its default (a key the
        // database numbers itself).
        for (auto it = values.begin(); it != values.end();)
            it = it->isNull() ? values.erase(it) : std::next(it);
        storePicturesAsChosen(values);
        const QVariant key = m_table->insert(values);
        if (!key.isValid()) {
            showTableError();
            return false;
        }
        keys << key;
    } else {
        if (!allowed(m_rights.allowModify, infRecordEditorHost::ActionModify))
            return false;
        keys = getActionSelection();
        // Only what the user changed is written: a column nobody touched
        // keeps what another desk may have written meanwhile.
        QHash<QString, QVariant> values = jRecordData1->jrmRecordsControl->values(true);
        storePicturesAsChosen(values);
        // One record changed: each column the user changed must still hold
        // what the panel showed, or another desk's save of it meanwhile
        // would be undone without a word to either.
        QHash<QString, QVariant> shown;
        if (action == ActionModify && keys.size() == 1 && m_shownRow.key == keys.first()) {
            const QStringList columns = m_table->columns();
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                if (const qsizetype at = columns.indexOf(it.key()); at >= 0 && at < m_shownRow.values.size())
                    shown.insert(it.key(), m_shownRow.values.at(at));
        }
        const int32_t changed = shown.isEmpty() ? m_table->update(keys, values)
                                                : m_table->updateIfUnchanged(keys.first(), values, shown);
        if (changed == clsKeyedTable::kChangedElsewhere) {
            showDataError(modCatalogue::text(modRecordsTexts::key::recordChangedElsewhere));
            executeCancel();
            refreshRecordset();
            return false;
        }
        if (changed < 0) {
            showTableError();
            return false;
        }
        // The one record being edited is gone (another desk deleted it):
        // say so rather than report a save that wrote nothing.
        if (action == ActionModify && changed == 0 && !values.isEmpty()) {
            showDataError(keys.size() == 1 ? modCatalogue::text(modRecordsTexts::key::recordDeletedElsewhere)
                                           : modMSGDB::getMessageRecordsNotSaved());
            executeCancel();
            refreshRecordset();
            return false;
        }
    }
    // Texts typed into drop-downs whose lists learn them join the lists.
    jRecordData1->jrmRecordsControl->learnDropDownEntries();
    m_action = ActionView;
    m_updateKeys.clear();
    jRecordData1->jrmRecordsControl->setUpdateTicks(false);
    requeryDesignRecords();
    refreshRecordset();
    // The record added is the one the insert returned, wherever it sorts;
    // in the spreadsheet view it is the one ticked, so that Edit or Print
    // next take it.
    if (action == ActionAdd) {
        jRecordSelector1->showRecordByKey(keys.first());
        if (m_recordViewMode == 1)
            listModel()->setSelectedKeys(keys);
    }
    showCurrentInPanel();
    if (m_host) {
        m_host->logRecords(action == ActionAdd ? infRecordEditorHost::LogAdd : infRecordEditorHost::LogModify, keys);
        if (action == ActionAdd)
            m_host->actionCompleted(infRecordEditorHost::ActionAdd, keys);
        else if (action == ActionModify)
            m_host->actionCompleted(infRecordEditorHost::ActionModify, keys);
    }
    refreshUI();
    emit recordActionChanged(m_action);
    jDBFind1->setFocusToFindBox();
    return true;
}

void jDBEditor::executeCancel()
{
    if (m_action == ActionView)
        return;
    m_action = ActionView;
    m_updateKeys.clear();
    jRecordData1->jrmRecordsControl->setUpdateTicks(false);
    showCurrentInPanel();
    refreshUI();
    emit recordActionChanged(m_action);
    jDBFind1->setFocusToFindBox();
}

bool jDBEditor::executePendingAction()
{
    if (m_action == ActionView || !m_table)
        return true;
    const QList<QVariant> keys = getActionSelection();
    const bool yes = m_action == ActionUpdateSelected ? modMSGDB::confirmSaveChangesToRecords(rangeText(keys))
                                                      : modMSGDB::confirmSaveRecord();
    if (yes)
        return executeSave();
    executeCancel();
    return true;
}

void jDBEditor::executeDelete()
{
    if (m_action != ActionView || !m_table || !m_table->isOpen())
        return;
    if (m_table->rowCount() == 0) {
        modMSGDB::showTableHasNoRecordsMessage();
        return;
    }
    const QList<QVariant> keys = getActionSelection();
    if (keys.isEmpty())
        return;
    // Asked before the question, as the buttons ask the host first.
    if (!allowed(m_rights.allowDelete, infRecordEditorHost::ActionDelete))
        return;
    if (!modMSGDB::confirmDeleteRecords(rangeText(keys)))
        return;
    int32_t removed = -1;
    const bool ok = m_table->inWriteTransaction([&] {
        if (m_host && !m_host->removeRecordDependants(keys))
            return false;
        removed = m_table->remove(keys);
        return removed >= 0;
    });
    if (!ok) {
        showTableError();
    } else if (m_host) {
        m_host->actionCompleted(infRecordEditorHost::ActionDelete, keys);
        m_host->logRecords(infRecordEditorHost::LogDelete, keys);
    }
    if (ok) {
        // The deleted records leave the checks; the others stay checked (the
        // form deletes the record it shows, not those checked in the list).
        QSet<QString> gone;
        for (const QVariant& key : keys)
            gone.insert(key.toString());
        QList<QVariant> kept;
        for (const QVariant& key : listModel()->selectedKeys())
            if (!gone.contains(key.toString()))
                kept << key;
        listModel()->setSelectedKeys(kept);
        requeryDesignRecords();
    }
    refreshRecordset();
}

void jDBEditor::executePrint()
{
    // The single-record view prints the record it shows, whatever the
    // list has checked.
    const QList<QVariant> keys = getActionSelection();
    if (m_action != ActionView || !m_host)
        return;
    if (keys.isEmpty()) {
        modMSGDB::showNoRecordsSelectedForPrintingMessage();
        return;
    }
    if (!m_rights.allowPrint || !m_host->requestActionPermission(infRecordEditorHost::ActionPrint))
        return;
    if (!m_host->printRecords(keys))
        return;
    m_host->logRecords(infRecordEditorHost::LogPrint, keys);
    m_host->actionCompleted(infRecordEditorHost::ActionPrint, keys);
}

void jDBEditor::moveToFirst() { jDBNavigator1->moveToFirst(); }
void jDBEditor::moveToPrevious() { jDBNavigator1->moveToPrevious(); }
void jDBEditor::moveToNext() { jDBNavigator1->moveToNext(); }
void jDBEditor::moveToLast() { jDBNavigator1->moveToLast(); }

void jDBEditor::findRecord(int32_t direction)
{
    if (m_action == ActionView)
        jRecordSelector1->findRecord(direction);
}

bool jDBEditor::findMatchingRecord(const QString& column, const QString& value, bool display)
{
    const bool found = jRecordSelector1->findMatchingRecord(column, value, display);
    // A record found to be shown (a swiped or typed ID, a log entry's
    // cardholder) opens alone in the form, as a record the list asks to
    // view: the actions then take it whatever was ticked in the list.
    if (found && display && m_recordViewMode == 1 && currentKey().isValid())
        setRecordViewMode(0);
    if (found)
        emit matchFound(true);
    return found;
}

void jDBEditor::requeryDesignRecords()
{
    const auto& document = m_document ? m_document : m_layoutDocument;
    const auto session = document ? document->getZDOSession() : nullptr;
    if (infZDORecordset* records = session ? session->getRecordset() : nullptr; records && records->isRecordsetOpen())
        records->requeryRecordset();
}

void jDBEditor::refreshRecordset()
{
    jRecordSelector1->refreshRecordset();
    showCurrentInPanel();
    // The footnote, the buttons and the preview follow what is left.
    refreshUI();
}

void jDBEditor::setRecordViewMode(int32_t recordView)
{
    const int32_t mode = recordView != 0 ? 1 : 0;
    jDBView1->initializeView(mode);
    if (mode == m_recordViewMode)
        return;
    m_recordViewMode = mode;
    // The form shows the current record in both views; the grid only in
    // the spreadsheet view. Alone, the form pages one record at a time, so
    // the navigator moves from record to record.
    const QVariant key = currentKey();
    if (mode == 0)
        m_gridPageSize = listModel()->pageSize();
    listModel()->setPageSize(mode == 0 ? 1 : m_gridPageSize);
    jRecordSelector1->setListVisible(mode == 1);
    jDBNavigator1->setRecordMode(mode == 0);
    refreshBrowseControls();
    applyFormPaneHeight();
    if (!key.isValid() || !jRecordSelector1->showRecordByKey(key))
        jRecordSelector1->refreshRecordset();
    if (m_action == ActionView)
        showCurrentInPanel();
    // What Edit, Delete and Print act on changed with the view.
    refreshUI();
}

void jDBEditor::setRecordView(clsZDORecordView* view)
{
    m_view = view;
    m_lists = std::make_shared<clsDropDownLists>();
    if (view)
        m_lists->readObject(view->getDropDownListsBlock());
    jRecordData1->setDropDownLists(m_lists);
    if (m_table && m_table->isOpen()) {
        buildForm();
        refreshUI();
        showCurrentInPanel();
    }
    QHeaderView* header = jRecordList1->horizontalHeader();
    header->setContextMenuPolicy(view ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    disconnect(header, nullptr, this, nullptr);
    header->setSectionsMovable(view != nullptr);
    if (!view)
        return;
    applyRecordView();
    connect(header, &QHeaderView::customContextMenuRequested, this, [this, header](const QPoint& at) {
        const QString column = columnOfSection(header->logicalIndexAt(at));
        const auto attributes = m_view && !column.isEmpty() ? m_view->getColumnAttributes(column) : nullptr;
        if (!attributes)
            return;
        QMenu menu(this);
        QAction* format = menu.addAction(modL10::tr(QStringLiteral("Field &Format...")));
        format->setEnabled(m_action == ActionView
                           && modZDOColumnDialogs::hasColumnFormatDialog(attributes->getColumnType()));
        if (menu.exec(header->mapToGlobal(at)) == format)
            showColumnFormat(column);
    });
    // Dragging a header moves the column in the view: the grid's, the
    // form's and the tab order follow. A drag onto the check column or the
    // column itself changes nothing.
    connect(header, &QHeaderView::sectionMoved, this, [this, header](int logical, int, int newVisual) {
        if (m_applyingView || !m_view)
            return;
        if (newVisual < clsRecordPageModel::kFirstDataColumn || logical < clsRecordPageModel::kFirstDataColumn) {
            // Nothing goes before the check and number columns, and they
            // stay where they are: the order is put back.
            QSignalBlocker block(header);
            header->moveSection(header->visualIndex(clsRecordPageModel::kCheckColumn), clsRecordPageModel::kCheckColumn);
            header->moveSection(header->visualIndex(clsRecordPageModel::kNumberColumn), clsRecordPageModel::kNumberColumn);
            applyRecordView();
            return;
        }
        if (m_view->repositionColumnByName(columnOfSection(logical), newVisual - clsRecordPageModel::kFirstDataColumn + 1))
            m_viewChanged = true;
    });
}

void jDBEditor::recordListColumnsResized()
{
    if (!m_view || m_applyingView || !m_table)
        return;
    const QHeaderView* header = jRecordList1->horizontalHeader();
    const QStringList columns = m_table->columns();
    for (int i = 0; i < columns.size(); ++i) {
        const auto attributes = m_view->getColumnAttributes(columns[i]);
        const int size = header->sectionSize(i + clsRecordPageModel::kFirstDataColumn);
        if (!attributes || size <= 0 || header->isSectionHidden(i + clsRecordPageModel::kFirstDataColumn))
            continue;
        // Widths are stored in twips.
        const int32_t twips = size * 1440 / std::max(1, logicalDpiX());
        if (twips == attributes->getFlexGridColumnWidth())
            continue;
        attributes->setFlexGridColumnWidth(twips);
        m_viewChanged = true;
    }
}

void jDBEditor::storePicturesAsChosen(QHash<QString, QVariant>& values) const
{
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it->typeId() != QMetaType::QByteArray || it->toByteArray().isEmpty() || !m_table->isBinaryColumn(it.key()))
            continue;
        if (const auto stored = modAccessBitmapObject::valueForColumn(*it, m_imageFormat))
            *it = *stored;
    }
}

QStringList jDBEditor::pictureColumns() const
{
    QStringList pictures;
    if (m_table)
        for (const QString& c : m_table->columns())
            if (m_table->isBinaryColumn(c))
                pictures << c;
    return pictures;
}

const QHash<QString, int32_t>& jDBEditor::columnTypes()
{
    if (m_columnTypesRead || !m_table || !m_table->isOpen())
        return m_columnTypes;
    m_columnTypesRead = true;
    // A join (read only) has no table of its own to ask the schema about.
    QList<ado::ColumnInfo> infos;
    if (m_table->isJoin() || !m_table->connection()
        || !ado::columns(*m_table->connection(), m_table->tableName(), infos))
        return m_columnTypes;
    for (const ado::ColumnInfo& info : std::as_const(infos)) {
        // Typed as the catalogue types a column it reads.
        clsZDOXColumn column;
        column.setFromColumnInfo(info);
        m_columnTypes.insert(info.name, column.getColumnType());
    }
    return m_columnTypes;
}

QString jDBEditor::columnOfSection(int section) const
{
    return listModel()->nameOfColumn(section);
}

void jDBEditor::applyRecordView()
{
    // The editor's own record view, else the layout of the form its host
    // gives: the grid shows the columns the form shows, in its order.
    const clsZDORecordView* view = m_view ? m_view : m_layoutView;
    if (!view || !m_table)
        return;
    m_applyingView = true;
    QHeaderView* header = jRecordList1->horizontalHeader();
    const QStringList columns = m_table->columns();
    // The view's order: each column at its entry's position, columns
    // without an entry after them.
    std::vector<std::pair<int32_t, int>> order;
    for (int i = 0; i < columns.size(); ++i) {
        const auto attributes = view->getColumnAttributes(columns[i]);
        const int32_t position = attributes ? view->getColumnAttributePosition(attributes->getColumnName()) : 0;
        const int section = i + clsRecordPageModel::kFirstDataColumn;
        order.push_back({position > 0 ? position : int32_t(columns.size()) + 1 + i, section});
        // A column the view does not describe shows, as on the form.
        header->setSectionHidden(section, attributes && !attributes->getIsVisible());
        if (!attributes)
            continue;
        if (attributes->getFlexGridColumnWidth() >= 300)
            header->resizeSection(section, attributes->getFlexGridColumnWidth() * logicalDpiX() / 1440);
    }
    std::stable_sort(order.begin(), order.end());
    for (size_t v = 0; v < order.size(); ++v)
        header->moveSection(header->visualIndex(order[v].second), int(v) + clsRecordPageModel::kFirstDataColumn);
    if (auto* model = listModel())
        model->showColumnsAs(view);
    // A column the user never sized shows its whole caption.
    for (int i = 0; i < columns.size(); ++i) {
        const auto attributes = view->getColumnAttributes(columns[i]);
        if (!attributes || attributes->getFlexGridColumnWidth() < 300)
            jRecordSelector1->fitColumnToHeading(i + clsRecordPageModel::kFirstDataColumn);
    }
    m_applyingView = false;
}

bool jDBEditor::showColumnFormat(const QString& columnName)
{
    const auto attributes = m_view ? m_view->getColumnAttributes(columnName) : nullptr;
    QString lists;
    if (!attributes || m_action != ActionView
        || !modZDOColumnDialogs::showZDOColumnAttributesDialog(attributes.get(), this, m_view, &lists))
        return false;
    m_viewChanged = true;
    applyRecordView();
    // The value lists its Setup changed belong to the record view.
    if (!lists.isEmpty()) {
        m_view->setDropDownListsBlock(lists);
        m_lists->readObject(lists);
    }
    rebuildForm();
    showCurrentInPanel();
    return true;
}

void jDBEditor::rebuildForm()
{
    if (!m_view)
        return;
    std::vector<clsZDOColumnAttributes> attributes;
    const clsZDOColumnAttributesList& list = m_view->getColumnAttributesList();
    for (int32_t i = 1; i <= list.getNumberOfItems(); ++i)
        if (const auto a = list.getColumnAttriubtesAtIndex(i))
            attributes.push_back(*a);
    m_attributes = std::make_shared<const std::vector<clsZDOColumnAttributes>>(std::move(attributes));
    buildForm();
    refreshUI();
}

bool jDBEditor::showTabOrder()
{
    if (!m_view || m_action != ActionView || !modRecordFormDialogs::showTabOrderDialog(m_view, this))
        return false;
    m_viewChanged = true;
    rebuildForm();
    applyRecordView();
    showCurrentInPanel();
    return true;
}

void jDBEditor::buildForm()
{
    clsZDORecordView* layout = m_view ? m_view : m_layoutView;
    jRecordData1->setStoredPlaces(usesStoredPlaces());
    jRecordData1->setRecordView(layout);
    jRecordData1->setKeyColumn(m_table && m_table->keyIsColumn() ? m_table->keyColumn() : QString());
    jRecordData1->setColumns(m_table ? m_table->columns() : QStringList(), m_attributes, pictureColumns(), columnTypes());
    jRecordData1->jrmRecordsControl->setReadOnlySource(m_table && m_table->isReadOnly());
}

bool jDBEditor::usesStoredPlaces() const
{
    const clsZDORecordView* layout = m_view ? m_view : m_layoutView;
    return layout && !layout->getUseDefaultPositions();
}

bool jDBEditor::customizeLayout(clsZDORecordView* view)
{
    if (!view || !m_table || !m_table->isOpen())
        return false;
    // A pending entry is given up first, as the dialog rebuilds the form.
    if (m_action != ActionView)
        executeCancel();
    return modRecordFormDialogs::showRecordViewCustomizationDialog(
        view, m_table->columns(), pictureColumns(), jRecordData1->jrmRecordsControl->values(false),
        m_document ? m_document : m_layoutDocument, this);
}

bool jDBEditor::showRecordViewCustomizationDialog()
{
    if (!m_view || !customizeLayout(m_view))
        return false;
    m_viewChanged = true;
    rebuildForm();
    applyRecordView();
    showCurrentInPanel();
    return true;
}

bool jDBEditor::prepareActionMenu()
{
    const bool writable = m_table && m_table->isOpen() && !m_table->isReadOnly();
    mnuAddNewRecord->setVisible(m_rights.allowAdd && writable);
    mnuDeleteRecords->setVisible(m_rights.allowDelete && writable);
    mnuDeleteRecords->setEnabled(!listModel()->selectedKeys().isEmpty());
    mnuPrint->setVisible(getPrintButtonVisibility());
    mnuAddNewRecordSeparator->setVisible(mnuAddNewRecord->isVisible()
                                         && (mnuDeleteRecords->isVisible() || mnuPrint->isVisible()));
    return mnuAddNewRecord->isVisible() || mnuDeleteRecords->isVisible() || mnuPrint->isVisible();
}

void jDBEditor::showActionMenu(const QPoint& globalPosition)
{
    if (m_action == ActionView && prepareActionMenu())
        mnuAction->popup(globalPosition);
}
