#include "records/source/frmDBSetup.h"

#include "data/session/modZDOMisc.h"
#include "core/files/modFilePathsCommon.h"

#include "data/catalog/clsZDOSchema.h"
#include "data/command/clsZDOCommand.h"
#include "core/collections/clsSelectionList.h"
#include "data/session/clsZDOSession.h"
#include "data/session/modZDORecordIdentity.h"
#include "data/select/clsZDOSelectChoices.h"
#include "data/select/clsZDOSelectStatement.h"
#include "designer/main/infPrintDialogs.h"
#include "data/sources/clsZDOAddress.h"
#include "document/clsDocument.h"
#include "images/editor/modImageDialogs.h"
#include "records/clsRecordsWindow.h"
#include "records/editor/clsCancelOnUndoKey.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jDBFind.h"
#include "records/editor/jDBNavigator.h"
#include "records/editor/jRecordData.h"
#include "records/list/clsRecordPageModel.h"
#include "records/list/jRecordSelector.h"
#include "records/query/dOZFilterChoiceSelection.h"
#include "records/schema/modSchemaDialogs.h"
#include "records/source/modDataSourceDialogs.h"
#include "records/structure/frmZDOTableSetup.h"
#include "shell/help/modHelp.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "texts/modServices.h"
#include "texts/modCaptionsCommon.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "widgets/controls/jMessage.h"
#include "widgets/controls/modSvgIcons.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modPermission.h"
#include "widgets/kit/modWindowKit.h"

#include <QAction>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

frmDBSetup::frmDBSetup(QWidget* parent) : frmRecords(parent)
{
    setObjectName(QStringLiteral("frmDBSetup"));
    setWindowTitle(QStringLiteral("Database Setup"));
    mnuBar = new QMenuBar(this);
    mnuBar->setObjectName(QStringLiteral("mnuBar"));
    auto item = [](QMenu* menu, const char* name, const char* caption, const QKeySequence& key = {}) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        return a;
    };
    QMenu* file = mnuBar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuDataSource = item(file, "mnuDataSource", "&Database source...", QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuTableSetup = item(file, "mnuTableSetup", "&Table Setup...");
    mnuCustomJoins = item(file, "mnuCustomJoins", "Custom &Joins...");
    mnuLinkedTable = item(file, "mnuLinkedTable", "&Linked Table...");
    mnuPrint = item(file, "mnuPrint", "&Print", QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuPrintSeparator = file->addSeparator();
    mnuPrintSeparator->setObjectName(QStringLiteral("mnuPrintSeparator"));
    mnuClose = item(file, "mnuClose", "Clos&e", QKeySequence(Qt::CTRL | Qt::Key_W));
    QMenu* view = mnuBar->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    mnuSingleRecordView = item(view, "mnuSingleRecordView", "&Single Record View");
    mnuSpreadsheetView = item(view, "mnuSpreadsheetView", "S&preadsheet View");
    view->addSeparator()->setObjectName(QStringLiteral("mnuSpreadsheetViewSeparator"));
    mnuFirst = item(view, "mnuFirst", "&First Record");
    mnuPrevious = item(view, "mnuPrevious", "P&revious Record");
    mnuNext = item(view, "mnuNext", "&Next Record");
    mnuLast = item(view, "mnuLast", "&Last Record");
    QMenu* records = mnuBar->addMenu(QStringLiteral("&Records"));
    records->setObjectName(QStringLiteral("mnuRecords"));
    mnuFind = item(records, "mnuFind", "&Find", QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuFindPrevious = item(records, "mnuFindPrevious", "Find &Previous", QKeySequence(Qt::SHIFT | Qt::Key_F3));
    mnuFindNext = item(records, "mnuFindNext", "Find &Next", QKeySequence(Qt::Key_F3));
    records->addSeparator()->setObjectName(QStringLiteral("mnuFindSeparator"));
    mnuSelectFilter = item(records, "mnuSelectFilter", "Select Filt&er...");
    records->addSeparator()->setObjectName(QStringLiteral("mnuFilterSeparator"));
    mnuModifyRecord = item(records, "mnuModifyRecord", "&Modify Record");
    mnuDeleteRecords = item(records, "mnuDeleteRecords", "&Delete Records");
    mnuNewRecord = item(records, "mnuNewRecord", "&Add New Record", QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuSave = item(records, "mnuSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuCancel = item(records, "mnuCancel", "&Cancel", QKeySequence(Qt::CTRL | Qt::Key_Z));
    new clsCancelOnUndoKey(this, mnuCancel);
    QMenu* tools = mnuBar->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    mnuCaptureImage = item(tools, "mnuCaptureImage", "Capt&ure Image...", QKeySequence(Qt::CTRL | Qt::Key_I));
    mnuToolsSeparator = tools->addSeparator();
    mnuToolsSeparator->setObjectName(QStringLiteral("mnuToolsSeparator"));
    mnuCustomizeLayout = item(tools, "mnuCustomizeLayout", "Customize &Layout...", QKeySequence(Qt::CTRL | Qt::Key_L));
    // Whatever changed the items, an opening menu shows its separators
    // only between shown items.
    for (QMenu* menu : {file, view, records, tools})
        connect(menu, &QMenu::aboutToShow, this, &frmDBSetup::tidyMenuSeparators);

    // The menu pictures, from the icon theme.
    struct MenuIcon {
        QAction* item;
        const char* icon;
    };
    // The view items have the pictures of the editor's view buttons.
    const MenuIcon icons[] = {
        {mnuDataSource, "network-server"},
        {mnuPrint, "document-print"},
        {mnuSingleRecordView, "x-office-document"},
        {mnuSpreadsheetView, "x-office-spreadsheet"},
        {mnuFirst, "go-first"},
        {mnuPrevious, "go-previous"},
        {mnuNext, "go-next"},
        {mnuLast, "go-last"},
    };
    for (const MenuIcon& m : icons)
        m.item->setIcon(QIcon::fromTheme(QString::fromLatin1(m.icon)));
    // The themes have no filter picture: the funnel of the filter button.
    mnuSelectFilter->setIcon(
        modSvgIcons::icon(modFilePathsCommon::getResourcesFolder() + QStringLiteral("/Images/records/filter-on.svg")));

    // The banner's frame takes the editor's place while the banner shows.
    fraTableMessage = new QFrame(this);
    fraTableMessage->setObjectName(QStringLiteral("fraTableMessage"));
    auto* banner = new QVBoxLayout(fraTableMessage);
    banner->setContentsMargins(0, 0, 0, 0);
    jMessage1 = new jMessage(fraTableMessage);
    jMessage1->setObjectName(QStringLiteral("jMessage1"));
    jMessage1->setMessage(QString(), QString());
    banner->addWidget(jMessage1);
    jMessage1->hide();
    fraTableMessage->hide();
    constexpr auto plain = modWindowKit::Enter::LeavesToDefault;
    // Alt+O is Sort's here, beside the editor's Tab Order (which takes A)
    // and its Find Previous (U).
    cmdDataSource = modWindowKit::button(this, "cmdDataSource", QStringLiteral("Data&base Source..."), plain);
    cmdWatchListSettings =
        modWindowKit::button(this, "cmdWatchListSettings", QStringLiteral("&Watch List Settings..."), plain);
    cmdWatchListSettings->hide();
    jMessage1->setButtonCaption(cmdDataSource->text());
    cmdHelp = modWindowKit::button(this, "cmdHelp", QStringLiteral("Help"), plain);
    // The Records window's layout: the editor, then its button row.
    auto* top = qobject_cast<QVBoxLayout*>(layout());
    top->setMenuBar(mnuBar);
    top->insertWidget(1, fraTableMessage, 1);
    if (auto* buttons = qobject_cast<QBoxLayout*>(top->itemAt(top->count() - 1)->layout())) {
        buttons->insertWidget(0, cmdDataSource);
        // Beside the source button, or in its place when that is hidden.
        buttons->insertWidget(1, cmdWatchListSettings);
        buttons->addWidget(cmdHelp);
        clsDialogButtons::tabAlong(buttons);
    }

    connect(mnuDataSource, &QAction::triggered, this, &frmDBSetup::cmdDataSource_Click);
    connect(cmdDataSource, &QPushButton::clicked, this, &frmDBSetup::cmdDataSource_Click);
    connect(cmdWatchListSettings, &QPushButton::clicked, this, &frmDBSetup::cmdWatchListSettings_Click);
    connect(jMessage1, &jMessage::buttonClicked, this, &frmDBSetup::cmdDataSource_Click);
    connect(mnuTableSetup, &QAction::triggered, this, &frmDBSetup::mnuTableSetup_Click);
    connect(mnuCustomJoins, &QAction::triggered, this, &frmDBSetup::mnuCustomJoins_Click);
    connect(mnuLinkedTable, &QAction::triggered, this, &frmDBSetup::mnuLinkedTable_Click);
    connect(mnuPrint, &QAction::triggered, jDBEditor1, &jDBEditor::executePrint);
    connect(mnuClose, &QAction::triggered, this, &frmDBSetup::reject);
    // However the window closes, the record view shown is the user's next.
    connect(this, &QDialog::finished, this, [this] { jDBEditor1->savePreferences(); });
    connect(mnuSingleRecordView, &QAction::triggered, this, [this] { setRecordView(0); });
    connect(mnuSpreadsheetView, &QAction::triggered, this, [this] { setRecordView(1); });
    connect(mnuFind, &QAction::triggered, this, [this] { jDBEditor1->jDBFind1->setFocusToFindBox(); });
    connect(mnuSelectFilter, &QAction::triggered, this, [this] {
        if (jDBEditor1->getRecordAction() == jDBEditor::ActionView)
            jDBEditor1->dOZFilterChoiceSelection1->showFilterSelection();
    });
    connect(mnuCustomizeLayout, &QAction::triggered, this, [this] {
        if (jDBEditor1->getRecordAction() == jDBEditor::ActionView)
            jDBEditor1->showRecordViewCustomizationDialog();
    });
    connect(jDBEditor1, &jDBEditor::stateChanged, this, &frmDBSetup::refreshViewMenu);
    connect(jDBEditor1, &jDBEditor::stateChanged, this, [this] {
        const int32_t view = jDBEditor1->getRecordViewMode();
        const bool turned = m_shownView == 0 && view == 1;
        m_shownView = view;
        // Once the list's pane is laid out.
        if (turned && !m_listFitted)
            QMetaObject::invokeMethod(this, &frmDBSetup::makeRoomForTheList, Qt::QueuedConnection);
    });
    connect(mnuFirst, &QAction::triggered, jDBEditor1, &jDBEditor::moveToFirst);
    connect(mnuPrevious, &QAction::triggered, jDBEditor1, &jDBEditor::moveToPrevious);
    connect(mnuNext, &QAction::triggered, jDBEditor1, &jDBEditor::moveToNext);
    connect(mnuLast, &QAction::triggered, jDBEditor1, &jDBEditor::moveToLast);
    connect(mnuFindPrevious, &QAction::triggered, this, [this] { jDBEditor1->findRecord(1); });
    connect(mnuFindNext, &QAction::triggered, this, [this] { jDBEditor1->findRecord(0); });
    connect(mnuModifyRecord, &QAction::triggered, jDBEditor1, &jDBEditor::executeModify);
    connect(mnuDeleteRecords, &QAction::triggered, jDBEditor1, &jDBEditor::executeDelete);
    connect(mnuNewRecord, &QAction::triggered, jDBEditor1, &jDBEditor::executeAdd);
    connect(mnuSave, &QAction::triggered, this, [this] {
        if (jDBEditor1->confirmApplyChanges())
            jDBEditor1->executeSave();
    });
    connect(mnuCancel, &QAction::triggered, jDBEditor1, &jDBEditor::executeCancel);
    connect(jDBEditor1, &jDBEditor::recordActionChanged, this, &frmDBSetup::reconfigureActionMenu);
    connect(cmdHelp, &QPushButton::clicked, this, &frmDBSetup::cmdHelp_Click);
    connect(mnuCaptureImage, &QAction::triggered, this, &frmDBSetup::mnuCaptureImage_Click);
    // Ctrl+F is the Find item's here (the find box); a second owner of the
    // key would leave it to neither.
    if (auto* findKey = findChild<QShortcut*>(QStringLiteral("findShortcut")))
        findKey->setEnabled(false);
    // The navigator and the list tell where the user is and how many
    // records there are.
    connect(jDBEditor1->jDBNavigator1, &jDBNavigator::valuesChanged, this, &frmDBSetup::refreshNavigationMenu);
    connect(jDBEditor1, &jDBEditor::matchFound, this, &frmDBSetup::refreshNavigationMenu);
    modL10::localizeForm(this);
    followLayoutMinimum();
    // Alt+F opens the File menu here, and I and N are the keys of Find's
    // box and of New: Find takes D, Delete takes L in its stead and
    // Customize Layout Y (each language marks letters of its own words
    // where they are free), none of them Save's, shown while a record is
    // entered.
    cmdFindDialog->setText(modL10::getLocalizedString(QStringLiteral("Fin&d...")));
    jDBEditor1->cmdDelete->setText(modL10::getLocalizedString(QStringLiteral("De&lete")));
    jDBEditor1->cmdCustomizeLayout->setText(modL10::getLocalizedString(QStringLiteral("Customize La&yout...")));
    jDBEditor1->cmdTabOrder->setText(modL10::getLocalizedString(QStringLiteral("T&ab Order...")));
    reconfigureActionMenu(jDBEditor::ActionView);
}

void frmDBSetup::initializeEditor(std::shared_ptr<clsDocument> document, bool showPreview, bool allowPrinting,
                                  bool allowDataManagement, bool showWatchListSettings)
{
    if (!document)
        return;
    m_document = std::move(document);
    m_showPreview = showPreview;
    m_allowPrinting = allowPrinting;
    m_allowDataManagement = allowDataManagement;
    m_showWatchListSettings = showWatchListSettings && modAdminAccRoles::getAllowCompanySetup();
    configureEditorUI();
}

bool frmDBSetup::isRecordViewChanged() const
{
    return m_viewChanged || jDBEditor1->isRecordViewChanged() || isQueryChanged();
}

void frmDBSetup::configureEditorUI()
{
    mnuDataSource->setVisible(m_allowDataManagement);
    mnuTableSetup->setVisible(m_allowDataManagement);
    mnuCustomJoins->setVisible(m_allowDataManagement);
    mnuLinkedTable->setVisible(m_allowDataManagement);
    cmdDataSource->setVisible(m_allowDataManagement);
    cmdWatchListSettings->setVisible(m_showWatchListSettings);
    clsZDOSession* session = m_document->getZDOSession().get();
    // A design just opened from its file has not fetched its records yet:
    // they are fetched here, so that the card preview draws the current
    // record into the objects bound to its columns, not only the others. A
    // source that cannot give them is named in a box before the banner.
    if (session && session->getRecordset() && !session->getRecordset()->isRecordsetOpen())
        modZDOMisc::fetchRecordsOrTell(session);
    else if (session)
        session->synchronize(false);
    if (!session || !session->isLinked() || !session->getSchema()) {
        showTableMessage(modMSGDB::getCaptionConnectionError(), modMSGDB::getMessageConnectionNotEstablished());
        return;
    }
    if (!session->getSchema()->containsTables()) {
        showTableMessage(modMSGDB::getCaptionNoTablesDefined(), modMSGDB::getMessageNoTablesDefined());
        return;
    }
    const std::shared_ptr<clsKeyedTable> table = clsRecordsWindow::sessionTable(session);
    if (!table) {
        showTableMessage(modMSGDB::getCaptionDatabaseError(), modMSGDB::getMessageInvalidSourceTable());
        return;
    }
    m_viewChanged = m_viewChanged || jDBEditor1->isRecordViewChanged();
    // A window shown with the banner was sized for the banner alone.
    const bool fromBanner = jDBEditor1->isHidden() && m_openedToFit && isVisible();
    // Read again over the same table (after Table Setup, say), the list
    // keeps the records ticked so far; over another it shows the design's
    // print selection.
    const QString source = session->getAddress()->getConnectionSettings() + QChar(0x1f) + table->tableName();
    const bool sameTable = source == m_boundSource && jDBEditor1->listModel();
    const QList<QVariant> ticked = sameTable ? jDBEditor1->listModel()->selectedKeys() : QList<QVariant>();
    clsRecordsWindow::bindWindow(*this, session, table, m_allowPrinting, this);
    m_boundSource = source;
    checkPrintSelection(session);
    if (sameTable && jDBEditor1->listModel())
        jDBEditor1->listModel()->setSelectedKeys(ticked);
    jDBEditor1->setLayoutDocument(m_document);
    jDBEditor1->jRecordData1->showHideDocumentPreview(m_showPreview);
    jMessage1->hide();
    fraTableMessage->hide();
    jDBEditor1->show();
    if (fromBanner)
        QMetaObject::invokeMethod(this, &frmDBSetup::openToFit, Qt::QueuedConnection);
    cmdFindDialog->show();
    cmdDataSource->setVisible(m_allowDataManagement);
    cmdWatchListSettings->setVisible(m_showWatchListSettings);
    enableRecordMenus(true);
    reconfigureActionMenu(jDBEditor1->getRecordAction());
    // The title names the table the list shows: the one the command is
    // linked to, or the one a table command names (a watch list's).
    const clsZDOAddress* address = session->getAddress();
    const QString name = address->isFlatFileDatabase()
        ? QFileInfo(address->getFilePath()).fileName()
        : modCaptionsCommon::getTableSourceKindLabel(session->getSchema()->getTableTypeCategory(table->tableName()))
            + table->tableName();
    setWindowTitle(name.isEmpty() ? modL10::tr(QStringLiteral("Database Setup"))
                                  : modL10::tr(QStringLiteral("Database Setup")) + QStringLiteral(" [") + name
                                        + QStringLiteral("]"));
}

void frmDBSetup::showTableMessage(const QString& title, const QString& text)
{
    jMessage1->setMessage(title, text);
    fraTableMessage->show();
    jMessage1->show();
    jDBEditor1->hide();
    setQueryCommand(nullptr);
    setTextFileSource(QString(), {});
    cmdFindDialog->hide();
    // The banner's own button leads to Database Source.
    cmdDataSource->hide();
    cmdWatchListSettings->hide();
    jMessage1->setKvqShowButton(m_allowDataManagement);
    enableRecordMenus(false);
    tidyMenuSeparators();
    setWindowTitle(modL10::tr(QStringLiteral("Database Setup")));
}

// A separator shows only between two groups of shown items: none at the
// top or bottom of a menu, and one where hidden items left two together.
void frmDBSetup::tidyMenuSeparators()
{
    for (QAction* menuAction : mnuBar->actions()) {
        QMenu* menu = menuAction->menu();
        if (!menu)
            continue;
        QAction* pending = nullptr;
        bool itemBefore = false;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) {
                a->setVisible(false);
                if (itemBefore && !pending)
                    pending = a;
            } else if (a->isVisible()) {
                if (pending)
                    pending->setVisible(true);
                pending = nullptr;
                itemBefore = true;
            }
        }
    }
}

void frmDBSetup::enableRecordMenus(bool enable)
{
    for (QAction* a : {mnuFirst, mnuPrevious, mnuNext, mnuLast, mnuFind, mnuFindPrevious, mnuFindNext, mnuNewRecord,
                       mnuModifyRecord, mnuDeleteRecords, mnuPrint, mnuSave, mnuCancel, mnuSingleRecordView,
                       mnuSpreadsheetView, mnuSelectFilter, mnuCustomizeLayout})
        a->setEnabled(enable);
    if (enable)
        refreshViewMenu();
}

void frmDBSetup::setRecordView(int32_t view)
{
    if (jDBEditor1->getRecordAction() != jDBEditor::ActionView)
        return;
    jDBEditor1->setRecordViewMode(view);
    refreshViewMenu();
}

bool frmDBSetup::isBrowsing() const
{
    return jDBEditor1->getRecordAction() == jDBEditor::ActionView && !jDBEditor1->isHidden();
}

// The navigation items move by record in the single-record view and by
// page in the spreadsheet view; the view items offer the other view.
void frmDBSetup::refreshViewMenu()
{
    const bool browsing = isBrowsing();
    const int32_t view = jDBEditor1->getRecordViewMode();
    const bool single = view == 0;
    modWindowKit::setNavigationCaptions(mnuFirst, mnuPrevious, mnuNext, mnuLast, single ? 0 : 1);
    mnuSingleRecordView->setEnabled(browsing && !single);
    mnuSpreadsheetView->setEnabled(browsing && single);
    mnuCustomizeLayout->setEnabled(browsing);
    // The record items follow the editor's buttons: shown and usable as
    // they are (the rights and a read-only source decide there).
    const auto mirror = [this, browsing](QAction* item, const QPushButton* button) {
        item->setVisible(browsing && button->isVisibleTo(jDBEditor1));
        item->setEnabled(button->isEnabled());
    };
    mirror(mnuNewRecord, jDBEditor1->cmdAdd);
    mirror(mnuModifyRecord, jDBEditor1->cmdModify);
    mirror(mnuDeleteRecords, jDBEditor1->cmdDelete);
    mirror(mnuPrint, jDBEditor1->cmdPrint);
    if (!m_allowPrinting)
        mnuPrint->setVisible(false);
    tidyMenuSeparators();
    refreshNavigationMenu();
}

void frmDBSetup::refreshNavigationMenu()
{
    const bool browsing = isBrowsing();
    const jDBNavigator* navigator = jDBEditor1->jDBNavigator1;
    const int32_t count = navigator->totalItems();
    const int32_t position = std::min(navigator->currentItem(), count);
    const bool placed = browsing && count > 0 && position > 0;
    mnuFirst->setEnabled(placed && position != 1);
    mnuPrevious->setEnabled(placed && position != 1);
    mnuNext->setEnabled(placed && position != count);
    mnuLast->setEnabled(placed && position != count);
    const bool hasRecords = jDBEditor1->listModel() && jDBEditor1->listModel()->rowCount() > 0;
    for (QAction* find : {mnuFind, mnuFindNext, mnuFindPrevious})
        find->setEnabled(browsing && hasRecords);
    // Without records a filter that is on can still be switched off.
    bool filterOn = false;
    if (clsZDOSession* session = m_document ? m_document->getZDOSession().get() : nullptr)
        if (clsZDOCommand* command = session->getCommand())
            filterOn = command->getSelectStatement()->getSelectFilterChoice()->getFilterChoice() != 0;
    mnuSelectFilter->setEnabled(browsing && (hasRecords || filterOn));
}

void frmDBSetup::reconfigureActionMenu(int32_t action)
{
    const bool browsing = action == jDBEditor::ActionView;
    mnuSave->setVisible(!browsing);
    mnuCancel->setVisible(!browsing);
    refreshViewMenu();
    const bool mayChangeSource = browsing && modDataSourceDialogs::maySetUpDataSource();
    mnuDataSource->setEnabled(mayChangeSource);
    mnuTableSetup->setEnabled(mayChangeSource);
    mnuCustomJoins->setEnabled(mayChangeSource);
    mnuLinkedTable->setEnabled(mayChangeSource);
    cmdDataSource->setEnabled(mayChangeSource);
    cmdWatchListSettings->setEnabled(browsing && modAdminAccRoles::getAllowCompanySetup());
    jMessage1->enableButton(modDataSourceDialogs::maySetUpDataSource());
}

void frmDBSetup::checkPrintSelection(clsZDOSession* session)
{
    // Only a design printed from here has a print selection to keep.
    clsRecordPageModel* list = jDBEditor1->listModel();
    if (!m_allowPrinting || !list || !session->getPrintSelection())
        return;
    if (!m_openedPrintRangesRead) {
        m_openedPrintRanges = session->getPrintSelection()->getRangeList();
        m_openedPrintRangesRead = true;
    }
    list->setSelectedKeys(modZDORecordIdentity::printSelectionIdentities(*session));
}

void frmDBSetup::keepCheckedRecords()
{
    clsZDOSession* session = m_document ? m_document->getZDOSession().get() : nullptr;
    clsRecordPageModel* list = jDBEditor1->listModel();
    if (!m_allowPrinting || !m_openedPrintRangesRead || !session || !list || jDBEditor1->isHidden()
        || !session->getPrintSelection())
        return;
    // The places of the records checked move with the records added,
    // changed or deleted here and with another filter or sort: found again
    // by their keys, they stay the records the user checked.
    const QList<QVariant> keys = list->selectedKeys();
    if (keys.isEmpty() && session->getPrintSelection()->getNumberOfItems() == 0)
        return;
    if (modZDORecordIdentity::selectForPrinting(*session, keys) < 0)
        return;
    m_printSelectionChanged = session->getPrintSelection()->getRangeList() != m_openedPrintRanges;
}

void frmDBSetup::done(int result)
{
    keepCheckedRecords();
    frmRecords::done(result);
}

void frmDBSetup::keyPressEvent(QKeyEvent* event)
{
    // While a record is entered Esc does not close the window: Save or
    // Cancel ends the entry first.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
        && jDBEditor1->getRecordAction() != jDBEditor::ActionView) {
        event->accept();
        return;
    }
    frmRecords::keyPressEvent(event);
}

// The window opens large enough for its record form's fields and what
// stands around them, within the screen's free area (the window frame
// included): the smallest size its rows fit in would cut the fields.
void frmDBSetup::openToFit()
{
    QSize wanted = size().expandedTo(sizeHint());
    if (auto* panel = jDBEditor1->findChild<QScrollArea*>(QStringLiteral("fraRecordData")); panel && panel->widget()) {
        const QSize form = panel->widget()->sizeHint();
        const QSize room = panel->viewport()->size();
        wanted += QSize(std::max(0, form.width() - room.width()), std::max(0, form.height() - room.height()));
    }
    if (const QScreen* shown = screen()) {
        const QSize frame = frameGeometry().size() - size();
        wanted = wanted.boundedTo(shown->availableGeometry().size() - frame);
    }
    if (wanted != size())
        resize(wanted.expandedTo(minimumSize()));
    // Opened on the spreadsheet view, the list beside the form wants its
    // rows too.
    if (jDBEditor1->getRecordViewMode() == 1 && !jDBEditor1->isHidden() && !m_listFitted)
        QMetaObject::invokeMethod(this, &frmDBSetup::makeRoomForTheList, Qt::QueuedConnection);
}

void frmDBSetup::makeRoomForTheList()
{
    if (!isVisible() || isMaximized() || isFullScreen() || jDBEditor1->getRecordViewMode() != 1)
        return;
    m_listFitted = true;
    // As many rows as the visitor desk's list shows.
    const int lacks = jDBEditor1->listShortfall(8);
    QSize wanted = size() + QSize(0, lacks);
    if (const QScreen* shown = screen()) {
        const QSize frame = frameGeometry().size() - size();
        wanted = wanted.boundedTo(shown->availableGeometry().size() - frame);
    }
    wanted = wanted.expandedTo(size());
    if (wanted != size())
        resize(wanted);
}

// A minimum set on the window holds instead of its layout's, so it is set
// again each time the layout is (the application hands the layout its
// request before the window sees it).
void frmDBSetup::followLayoutMinimum()
{
    // Designed as 11250 by 5800 twips.
    const QSize designed(11250 * logicalDpiX() / 1440, 5800 * logicalDpiY() / 1440);
    QSize needs = layout() ? designed.expandedTo(layout()->totalMinimumSize()) : designed;
    // The record form beside the list at its smallest keeps the height its
    // fields and the card's preview need, within the screen's free area.
    if (layout()) {
        int tall = layout()->totalMinimumSize().height() + jDBEditor1->formPaneMinimumShortfall();
        if (const QScreen* shown = screen())
            tall = std::min(tall, shown->availableGeometry().height() - (frameGeometry().height() - height()));
        needs.setHeight(std::max(needs.height(), tall));
    }
    if (needs != minimumSize())
        setMinimumSize(needs);
}

bool frmDBSetup::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        followLayoutMinimum();
    if (event->type() == QEvent::Show && !m_openedToFit) {
        m_openedToFit = true;
        followLayoutMinimum();
        openToFit();
    }
    const bool handled = frmRecords::event(event);
    if (event->type() == QEvent::WindowActivate && isBrowsing())
        jDBEditor1->jDBFind1->setFocusToFindBox();
    return handled;
}

void frmDBSetup::mnuCaptureImage_Click()
{
    modImageDialogs::captureImageToFile(QString(), QString(), true, true, this);
}

void frmDBSetup::cmdDataSource_Click()
{
    if (!m_document || jDBEditor1->getRecordAction() != jDBEditor::ActionView)
        return;
    if (modDataSourceDialogs::showDatabaseSourceDialog(m_document, this)) {
        m_sourceChanged = true;
        // A source of the user's own choosing is no watch list any more.
        m_showWatchListSettings = false;
        configureEditorUI();
    }
}

void frmDBSetup::cmdWatchListSettings_Click()
{
    if (!m_document || !m_watchListSettings || jDBEditor1->getRecordAction() != jDBEditor::ActionView
        || !modAdminAccRoles::getAllowCompanySetup())
        return;
    if (!m_watchListSettings(this, *m_document))
        return;
    if (clsZDOSession* session = m_document->getZDOSession().get())
        session->synchronize(true);
    configureEditorUI();
}

void frmDBSetup::mnuTableSetup_Click()
{
    if (!m_document || !m_allowDataManagement || jDBEditor1->getRecordAction() != jDBEditor::ActionView)
        return;
    if (!modDataSourceDialogs::maySetUpDataSource()) {
        modPermission::showNotPermitted();
        return;
    }
    clsZDOSession* session = m_document->getZDOSession().get();
    const QString linked = session ? session->getCommand()->getLinkedTable() : QString();
    const frmZDOTableSetup::Result result = frmZDOTableSetup::showTableSetup(this, m_document, linked, false);
    if (!result.tableModified)
        return;
    if (result.associatedTableChanged)
        m_sourceChanged = true;
    configureEditorUI();
}

void frmDBSetup::mnuCustomJoins_Click()
{
    if (!m_document || jDBEditor1->getRecordAction() != jDBEditor::ActionView)
        return;
    if (modSchemaDialogs::showManageCustomJoinsDialog(m_document, this)) {
        m_sourceChanged = true;
        configureEditorUI();
    }
}

void frmDBSetup::mnuLinkedTable_Click()
{
    if (!m_document || !m_allowDataManagement || jDBEditor1->getRecordAction() != jDBEditor::ActionView)
        return;
    if (modSchemaDialogs::showLinkedTableDialog(m_document, this)) {
        m_sourceChanged = true;
        configureEditorUI();
    }
}

void frmDBSetup::cmdHelp_Click() { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); }


// The records become the document's print selection, found in its own
// recordset read again so the job prints what was just saved. In the
// single-record view the current record prints alone and the design keeps
// the selection it had.
bool frmDBSetup::printRecords(const QList<QVariant>& keys)
{
    clsZDOSession* session = m_document && m_allowPrinting ? m_document->getZDOSession().get() : nullptr;
    if (!session)
        return false;
    auto* dialogs = modServices::Service<infPrintDialogs>::get("frmDBSetup.printRecords");
    if (!dialogs)
        return false;
    const bool single = jDBEditor1->getRecordViewMode() == 0;
    clsSelectionList before;
    if (const auto selection = session->getPrintSelection())
        before.assignObject(*selection);
    const int32_t found = modZDORecordIdentity::selectForPrinting(*session, keys);
    if (found < 0) {
        modCaptionsCommon::showDataErrorText(session->readErrorMessage());
        return false;
    }
    if (found == 0) {
        modMSGDB::showNoRecordsSelectedForPrintingMessage();
        return false;
    }
    // The dialog names the records by the places this list shows them at,
    // which a click on a heading may have ordered otherwise than the design.
    const QString places = jDBEditor1->jRecordSelector1->rangeTextOf(keys);
    const int32_t rows = jDBEditor1->table() ? jDBEditor1->table()->rowCount() : 0;
    const infPrintDialogs::Result result = dialogs->printSelectedRecords(m_document, this, places, rows);
    if (single)
        session->setPrintSelection(&before);
    return result.printed;
}
