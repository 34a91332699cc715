// The Records tab of the visitor desk as a receptionist new to it uses it:
// the list of visitors reached and ticked from the keyboard, an entry left
// with Escape, and a list that shows the records it counts.
#include "testsupport/waitFor.h"
#include "app/tests/halvernTestSupport.h"
#include "app/tests/headlessProgram.h"
#include "app/tests/keyboardDriving.h"
#include "records/editor/jDBFind.h"
#include "records/editor/jDBNavigator.h"
#include "records/editor/jPictureEntry.h"
#include "records/editor/jRecordData.h"
#include "records/list/clsRecordPageModel.h"
#include "records/list/jRecordSelector.h"
#include "shell/preferences/clsOptionsPGAutoSelect.h"
#include "shell/preferences/clsOptionsPGLog.h"
#include "shell/preferences/clsReportFields.h"
#include "shell/startup/modFirstUseDialogs.h"
#include "texts/modCaptionsCommon.h"
#include "visitor/company/clsLookupSettings.h"
#include "visitor/company/clsPGKeyFields.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTableView>
#include "records/query/dOZFilterChoiceSelection.h"
#include "records/forms/jDBView.h"
#include "records/forms/frmZDORecordViewCustomization.h"
#include "records/forms/jRecordCustomize.h"
#include "records/forms/jRecordFrame.h"
#include "widgets/controls/modTwips.h"
#include <QToolButton>
#include <algorithm>
#include <tuple>

namespace {

class DeskRecords : public HalvernProgram {
protected:
    // The desk as it opens, on its Records tab in the spreadsheet view over
    // four visitors, the second of them with a photo; the statements
    // given run on their table before the desk opens it.
    frmHalvern* openRecords(const QStringList& changes = {})
    {
        modFirstUseDialogs::setWanted(false);
        m_quiet = std::shared_ptr<void>(nullptr, [](void*) { modFirstUseDialogs::setWanted(true); });
        frmHalvern* w = start();
        if (!w)
            return nullptr;
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, kWaitForDefaultMs));
        QImage photo(8, 8, QImage::Format_RGB32);
        photo.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "PNG");
        runSql(appData() + QStringLiteral("/visitors.db"),
               {QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT, Photo BLOB)"),
                QStringLiteral("INSERT INTO Visitors VALUES ('1', 'Ada', NULL)"),
                QStringLiteral("INSERT INTO Visitors VALUES ('2', 'Grace', ?)"),
                QStringLiteral("INSERT INTO Visitors VALUES ('3', 'Edsger', x'')"),
                QStringLiteral("INSERT INTO Visitors VALUES ('4', 'Barbara', NULL)")},
               {{}, {}, {png}});
        if (!changes.isEmpty())
            runSql(appData() + QStringLiteral("/visitors.db"), changes);
        setUpLobbyDesk(w, {QStringLiteral("SELECT 1")}, false);
        w->selectTab(frmHalvern::PersonRecords);
        w->edtRecords->setRecordViewMode(1);
        QApplication::processEvents();
        return w;
    }

    // The desk as openRecords opens it, checking visitors in (and out, where
    // it records check-outs) from the single record view of the Records tab;
    // with an alert at each check-in where asked.
    frmHalvern* openRecordForCheckIn(bool recordCheckOuts, bool escortAlert)
    {
        frmHalvern* w = openRecords();
        if (!w)
            return nullptr;
        if (escortAlert)
            alertAtCheckIn(3, QStringLiteral("Escort"), QStringLiteral("Escort required"));
        modDeskOptions::hvLocal()->setEnableCheckOut(recordCheckOuts);
        modDeskOptions::hvLocal()->setEnableManualCheckIn(true);
        w->reloadUI();
        w->selectTab(frmHalvern::PersonRecords);
        KeyboardDriving::activate(w);
        w->edtRecords->setRecordViewMode(0);
        QApplication::processEvents();
        return w;
    }

private:
    std::shared_ptr<void> m_quiet;
};

// Tab from the find box reaches the list of visitors; there Space ticks
// the current visitor (whose badge Print then prints) and unticks it again.
TEST_F(DeskRecords, TabReachesTheListAndSpaceTicksTheCurrentVisitor)
{
    frmHalvern* w = openRecords();
    ASSERT_TRUE(w);
    jDBEditor* e = w->edtRecords;
    e->jDBFind1->setFocusToFindBox();
    QWidget* start = QApplication::focusWidget();
    ASSERT_TRUE(start);
    for (int i = 0; i < 40 && QApplication::focusWidget() != e->jRecordList1; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            break;
    }
    ASSERT_EQ(QApplication::focusWidget(), e->jRecordList1) << "Tab never reached the list";
    QTest::keyClick(e->jRecordList1, Qt::Key_Down);
    const QVariant current = e->currentKey();
    ASSERT_TRUE(current.isValid());
    QTest::keyClick(e->jRecordList1, Qt::Key_Space);
    EXPECT_EQ(e->listModel()->selectedKeys(), QList<QVariant>{current});
    EXPECT_EQ(e->getActionSelection(), QList<QVariant>{current});
    QTest::keyClick(e->jRecordList1, Qt::Key_Space);
    EXPECT_TRUE(e->listModel()->selectedKeys().isEmpty());
}

// Esc in the new visitor's entry gives the entry up as Cancel does: the
// desk browses again and nothing was added.
TEST_F(DeskRecords, EscapeCancelsAddingAVisitor)
{
    frmHalvern* w = openRecords();
    ASSERT_TRUE(w);
    jDBEditor* e = w->edtRecords;
    ASSERT_TRUE(e->cmdAdd->isVisible());
    QTest::mouseClick(e->cmdAdd, Qt::LeftButton);
    ASSERT_EQ(e->getRecordAction(), jDBEditor::ActionAdd);
    QWidget* entry = QApplication::focusWidget();
    ASSERT_TRUE(entry);
    QTest::keyClicks(entry, QStringLiteral("99"));
    QTest::keyClick(entry, Qt::Key_Escape);
    EXPECT_EQ(e->getRecordAction(), jDBEditor::ActionView);
    EXPECT_TRUE(e->cmdAdd->isVisible());
    EXPECT_EQ(sqlite3(appData() + QStringLiteral("/visitors.db"), QStringLiteral("SELECT count(*) FROM Visitors")), "4");
    // Browsing, Esc leaves the desk as it is.
    QTest::keyClick(e->jRecordList1, Qt::Key_Escape);
    EXPECT_EQ(e->getRecordAction(), jDBEditor::ActionView);
    EXPECT_TRUE(w->isVisible());
}

// Edit Record (Ctrl+E) from the find box, in either view, leaves the focus
// on the record's first field, where the receptionist begins to type, as
// adding a visitor does; the find box it came from is shut while editing,
// and the focus went with it to nowhere.
TEST_F(DeskRecords, EditRecordPutsTheFocusOnTheFirstField)
{
    frmHalvern* w = openRecords();
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    jDBEditor* e = w->edtRecords;
    // Ada's row, ticked: the spreadsheet view edits the ticked records.
    e->jRecordList1->setFocus();
    QTest::keyClick(e->jRecordList1, Qt::Key_Down);
    QTest::keyClick(e->jRecordList1, Qt::Key_Space);
    ASSERT_EQ(e->getActionSelection().size(), 1);
    for (const int view : {1, 0}) {
        SCOPED_TRACE(view == 0 ? "single record" : "list and form");
        e->setRecordViewMode(view);
        QApplication::processEvents();
        e->jDBFind1->setFocusToFindBox();
        ASSERT_TRUE(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
        ASSERT_EQ(e->getRecordAction(), jDBEditor::ActionModify);
        QWidget* entry = QApplication::focusWidget();
        ASSERT_TRUE(entry) << "nothing has the focus";
        EXPECT_TRUE(e->jRecordData1->isAncestorOf(entry)) << entry->objectName().toStdString();
        QTest::keyClick(entry, Qt::Key_Escape);
        EXPECT_EQ(e->getRecordAction(), jDBEditor::ActionView);
    }
}

// The Records tab's bar: the record buttons, the navigator, the filter
// choice, the find box and the view switch on one row, left to right.
// Adding a visitor hides all of them but Save and Cancel, and the list with
// them (the form alone shows the entry); Cancel brings them back in the
// view the desk was in.
TEST_F(DeskRecords, AnEntryHidesTheBarsBrowsingControlsAndTheListUntilItEnds)
{
    frmHalvern* w = openRecords();
    ASSERT_TRUE(w);
    jDBEditor* e = w->edtRecords;
    QWidget* const row[] = {e->fraModifyButtons, e->jDBNavigator1, e->dOZFilterChoiceSelection1, e->jDBFind1,
                            e->jDBView1};
    const auto checkRow = [&] {
        int right = -1;
        for (QWidget* c : row) {
            SCOPED_TRACE(c->objectName().toStdString());
            ASSERT_TRUE(c->isVisible());
            EXPECT_EQ(c->parentWidget(), e->fraToolbar);
            EXPECT_GT(c->x(), right);
            right = c->geometry().right();
        }
        EXPECT_EQ(right, e->fraToolbar->width() - 1) << "the view switch stands at the right end";
        EXPECT_TRUE(e->jRecordList1->isVisible());
    };
    checkRow();
    const QSize least(modTwips::toPixels(9180), modTwips::toPixels(3630));
    EXPECT_EQ(e->minimumSizeHint().expandedTo(least), e->minimumSizeHint());

    QTest::mouseClick(e->cmdAdd, Qt::LeftButton);
    ASSERT_EQ(e->getRecordAction(), jDBEditor::ActionAdd);
    for (QWidget* c : {row[1], row[2], row[3], row[4]})
        EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    EXPECT_FALSE(e->jRecordList1->isVisible());
    EXPECT_TRUE(e->jRecordData1->isVisible());
    EXPECT_TRUE(e->cmdSave->isVisible());
    QTest::mouseClick(e->cmdCancel, Qt::LeftButton);
    ASSERT_EQ(e->getRecordAction(), jDBEditor::ActionView);
    EXPECT_EQ(e->getRecordViewMode(), 1);
    QApplication::processEvents();
    checkRow();
}

// Tab goes along the record navigator and the find bar as they are seen,
// left to right: each box is made after its bar's buttons, and Tab went
// from Previous to Next and Last before it reached the box between them.
TEST_F(DeskRecords, TabGoesAlongTheRecordBarsFromLeftToRight)
{
    frmHalvern* w = openRecords();
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    jDBEditor* e = w->edtRecords;
    // One record at a time, on the second: every button of the bars is on.
    e->setRecordViewMode(0);
    QApplication::processEvents();
    e->jDBNavigator1->cmdNext->click();
    QApplication::processEvents();
    for (QWidget* bar : {static_cast<QWidget*>(e->jDBNavigator1), static_cast<QWidget*>(e->jDBFind1)}) {
        SCOPED_TRACE(bar->objectName().toStdString());
        QList<QWidget*> stops;
        for (QWidget* c : bar->findChildren<QWidget*>())
            if (c->isVisibleTo(w) && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus))
                stops << c;
        ASSERT_GE(stops.size(), 2);
        std::sort(stops.begin(), stops.end(),
                  [bar](QWidget* a, QWidget* b) { return a->mapTo(bar, QPoint()).x() < b->mapTo(bar, QPoint()).x(); });
        QStringList seen, reached;
        for (QWidget* c : stops)
            seen << c->objectName();
        stops.first()->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < stops.size(); ++i) {
            QWidget* at = QApplication::focusWidget();
            ASSERT_TRUE(at);
            reached << at->objectName();
            QTest::keyClick(at, Qt::Key_Tab);
        }
        EXPECT_EQ(reached.join(u' ').toStdString(), seen.join(u' ').toStdString());
    }
}

// A new visitor's photo box, a Tab stop, shows when it has the focus, and
// stands level with its caption and its first button (it sat centred
// beside the buttons' column, lower than both).
TEST_F(DeskRecords, ThePhotoBoxShowsTheFocusAndStandsLevelWithItsButtons)
{
    frmHalvern* w = openRecords();
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    jDBEditor* e = w->edtRecords;
    e->setRecordViewMode(0);
    QApplication::processEvents();
    QTest::mouseClick(e->cmdAdd, Qt::LeftButton);
    ASSERT_EQ(e->getRecordAction(), jDBEditor::ActionAdd);
    // The entry of the form shown (the other view has its own).
    jPictureEntry* photo = nullptr;
    for (jPictureEntry* p : e->jRecordData1->findChildren<jPictureEntry*>())
        if (p->isVisible())
            photo = p;
    ASSERT_TRUE(photo);
    ASSERT_TRUE(photo->cmdBrowse->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(photo->imgRecord->mapTo(photo, QPoint()).y(), photo->cmdBrowse->mapTo(photo, QPoint()).y());
    ASSERT_NE(QApplication::focusWidget(), photo->imgRecord);
    const QImage unfocused = photo->imgRecord->grab().toImage();
    photo->imgRecord->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), photo->imgRecord);
    EXPECT_NE(photo->imgRecord->grab().toImage(), unfocused) << "the focused photo box looks as it does without the focus";
    QTest::keyClick(photo->imgRecord, Qt::Key_Escape);
    EXPECT_EQ(e->getRecordAction(), jDBEditor::ActionView);
}

// View > Check In/Out's Ctrl+C works from a box with nothing selected in
// it (the find box claimed the key for copying nothing); with text
// selected, the key copies it and the tab stays.
TEST_F(DeskRecords, CtrlCInABoxWithNothingSelectedOpensCheckInOut)
{
    frmHalvern* w = openRecords();
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    QLineEdit* find = w->edtRecords->jDBFind1->txtFindWhat;
    find->setFocus();
    find->setText(QStringLiteral("Grace"));
    find->selectAll();
    QApplication::clipboard()->clear();
    QTest::keyClick(find, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(w->getSelectedTab(), frmHalvern::PersonRecords);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Grace"));
    find->deselect();
    QTest::keyClick(find, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(w->getSelectedTab(), frmHalvern::PersonInOut);
}

} // namespace

namespace {

// On the list of visitors, Shift+F10 and the context-menu key (which the
// window system hands the window as a keyboard request for a menu) open the
// list's action menu at the current row, as a right click does; Esc closes
// it and the list keeps the focus.
TEST_F(DeskRecords, BothMenuKeysOpenTheListsActionMenu)
{
    frmHalvern* w = openRecords();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(KeyboardDriving::activate(w));
    jDBEditor* e = w->edtRecords;
    QTableView* list = e->jRecordList1;
    const std::function<void()> presses[] = {
        [] { KeyboardDriving::key(Qt::Key_F10, Qt::ShiftModifier); },
        [w] {
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            QApplication::sendEvent(w->windowHandle(), &menuKey);
        },
    };
    for (size_t k = 0; k < std::size(presses); ++k) {
        SCOPED_TRACE(k == 0 ? "Shift+F10" : "context-menu key");
        list->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), list);
        KeyboardDriving::key(Qt::Key_Down);
        presses[k]();
        WAIT_FOR_TRUE(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_EQ(popup, e->mnuAction);
        EXPECT_TRUE(e->mnuAddNewRecord->isVisible());
        // At the current row, not at a corner of the screen.
        const QRect row(list->viewport()->mapToGlobal(list->visualRect(list->currentIndex()).topLeft()),
                        list->visualRect(list->currentIndex()).size());
        EXPECT_TRUE(row.contains(popup->geometry().topLeft())) << "the menu is not at the current row";
        KeyboardDriving::key(Qt::Key_Escape);
        WAIT_FOR_TRUE(!QApplication::activePopupWidget());
        EXPECT_EQ(QApplication::focusWidget(), list);
    }
}

// Tools > Customize Layout by keys: the photo's "..." button stands beside
// the photo's box inside the field's frame (it was as wide as a word's
// button and covered the right side of the box).
TEST_F(DeskRecords, ThePhotosButtonStandsClearOfItsBoxInTheLayoutEditor)
{
    frmHalvern* w = openRecords();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(KeyboardDriving::activate(w));
    bool shown = false;
    KeyboardDriving::byKeys<frmZDORecordViewCustomization>(shown, [](frmZDORecordViewCustomization* d) {
        jRecordCustomize* e = d->jRecordCustomize1;
        const int32_t index = e->indexOfColumn(QStringLiteral("Photo"));
        ASSERT_GE(index, 0);
        jRecordFrame* field = e->frame(index);
        auto* photo = field->findChild<jPictureEntry*>();
        ASSERT_TRUE(photo);
        ASSERT_TRUE(photo->cmdImageEditor->isVisible());
        const QRect box(photo->imgRecord->mapTo(field, QPoint()), photo->imgRecord->size());
        const QRect button(photo->cmdImageEditor->mapTo(field, QPoint()), photo->cmdImageEditor->size());
        EXPECT_FALSE(box.intersects(button)) << "the button covers the photo's box";
        EXPECT_TRUE(field->rect().adjusted(1, 1, -1, -1).contains(button)) << "the button leaves the field's frame";
        KeyboardDriving::key(Qt::Key_Escape);
    });
    ASSERT_NO_FATAL_FAILURE(KeyboardDriving::menu(Qt::Key_T, Qt::Key_L));
    EXPECT_TRUE(shown);
}

// Two visitors given the same card ID: Barbara, shown on the Records tab,
// checked in by Ctrl+I stays the visitor the desk shows and the one the
// log names, where the check-in went to the first record with her card
// (Ada's), whose badge then showed beside Barbara's fields.
TEST_F(DeskRecords, CheckingInTheShownVisitorKeepsHerWhenAnotherSharesHerCard)
{
    // Keyed by an ID of their own, as a group's table made by the program is.
    frmHalvern* w = openRecords({QStringLiteral("DROP TABLE Visitors"),
                                 QStringLiteral("CREATE TABLE Visitors (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                                                "CardID TEXT, Name TEXT)"),
                                 QStringLiteral("INSERT INTO Visitors (CardID, Name) VALUES ('1', 'Ada')"),
                                 QStringLiteral("INSERT INTO Visitors (CardID, Name) VALUES ('2', 'Grace')"),
                                 QStringLiteral("INSERT INTO Visitors (CardID, Name) VALUES ('1', 'Barbara')")});
    ASSERT_TRUE(w);
    clsPGKeyFields keys;
    keys.setKeyField(clsPGKeyFields::ID, QStringLiteral("CardID"));
    clsReportFields reportFields;
    reportFields.setField(1, QStringLiteral("Name"));
    runSql(modFilePathsCommon::getAdminDBPath(), {QStringLiteral("UPDATE resCardSource SET Contents = ? WHERE ID = 3")},
           {{clsCardholderGroupBinding::writeContents(keys, clsLookupSettings(), &reportFields,
                                                     clsOptionsPGAutoSelect(), clsOptionsPGLog(), 1)}});
    modDeskOptions::hvLocal()->setEnableManualCheckIn(true);
    w->reloadUI();
    w->selectTab(frmHalvern::PersonRecords);
    ASSERT_NO_FATAL_FAILURE(KeyboardDriving::activate(w));
    jDBEditor* e = w->edtRecords;
    // The single record view, where a visitor is checked in from her record.
    e->setRecordViewMode(0);
    e->moveToLast();
    QApplication::processEvents();
    ASSERT_TRUE(w->cmdRecordsCheckIn->isVisible() && w->cmdRecordsCheckIn->isEnabled());
    // The badge beside her fields is drawn from the group's own records,
    // put on her row as the form's preview puts them.
    const CardholderGroupPtr group = w->getSelectedCardSource();
    ASSERT_TRUE(group && group->getRecordset());
    ASSERT_TRUE(group->getRecordset()->setAbsolutePosition(3));
    ASSERT_EQ(group->getRecordset()->getFieldValue(QStringLiteral("Name")).toString(), "Barbara");
    const QVariant shown = e->currentKey();
    KeyboardDriving::key(Qt::Key_I, Qt::ControlModifier);
    WAIT_FOR_TRUE(!personLog(QStringLiteral("ID")).empty());
    EXPECT_EQ(personLog(QStringLiteral("CardHolderID, RF1")), "1|Barbara");
    EXPECT_EQ(group->getRecordset()->getFieldValue(QStringLiteral("Name")).toString(), "Barbara")
        << "the badge beside her fields is drawn from this record";
    EXPECT_EQ(e->currentKey(), shown);
}

// A visitor checked out from her record with Alt+K, then in again with
// Alt+C, while the keys are in the cardholder group selector: the focus is
// there again once each is done. The selector is disabled while the attempt
// runs, and the focus had gone on to the desk's Close Company button and
// stayed there, so the next Space closed the company.
TEST_F(DeskRecords, TheFocusComesBackOnceACheckOutOrCheckInHasRun)
{
    frmHalvern* w = openRecordForCheckIn(true, false);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->cmdRecordsCheckOut->isVisible() && w->cmdRecordsCheckOut->isEnabled());
    KeyboardDriving::key(Qt::Key_G, Qt::AltModifier);
    QWidget* selector = QApplication::focusWidget();
    ASSERT_TRUE(selector && w->cboCardSource->isAncestorOf(selector)) << KeyboardDriving::focusName();
    for (const auto& [key, button, action] : {std::tuple{Qt::Key_K, w->cmdRecordsCheckOut, "5"},
                                               std::tuple{Qt::Key_C, w->cmdRecordsCheckIn, "4"}}) {
        const std::string before = personLog(QStringLiteral("ActionID"));
        KeyboardDriving::key(key, Qt::AltModifier);
        WAIT_FOR_TRUE(personLog(QStringLiteral("ActionID")) != before);
        WAIT_FOR_TRUE(!w->jHVMessengerRecords->isWaiting() && button->isEnabled() && w->cboCardSource->isEnabled());
        const std::string log = personLog(QStringLiteral("ActionID"));
        EXPECT_EQ(log.substr(log.rfind('\n') + 1), action);
        EXPECT_EQ(QApplication::focusWidget(), selector) << KeyboardDriving::focusName();
    }
}

// While a check-in from the record waits on its alert, the desk's Close
// Company button is disabled with the tabs and the group selector, as the
// strip it closes: reached by Shift+Tab, its Space closed the company in
// the middle of the check-in (logged as refused).
TEST_F(DeskRecords, NoCompanyIsClosedWhileACheckInWaitsOnItsAlert)
{
    frmHalvern* w = openRecordForCheckIn(false, true);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->cmdCloseCompany->isVisible() && w->cmdCloseCompany->isEnabled());
    KeyboardDriving::key(Qt::Key_C, Qt::AltModifier);
    WAIT_FOR_TRUE(w->jHVMessengerRecords->isWaiting());
    EXPECT_FALSE(w->cmdCloseCompany->isEnabled());
    w->jHVMessengerRecords->cmdAlertAck->click();
    WAIT_FOR_TRUE(!w->jHVMessengerRecords->isWaiting() && w->cmdRecordsCheckIn->isEnabled());
    EXPECT_EQ(personLog(QStringLiteral("ActionID, ResultID")), "6|1");
    EXPECT_TRUE(w->cmdCloseCompany->isEnabled());
    EXPECT_TRUE(modFileCompany::isCompanyLoaded());
}

} // namespace
