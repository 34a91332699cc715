// The watch list kept in the company: what a keeper changes in Manage
// Watch List (a column's caption, a column hidden, the watch-list settings)
// goes back into the company's watch-list settings and is there after the
// visitor program was closed and started again.
#include "app/tests/halvernTestSupport.h"
#include "app/tests/recordListHeaderMenu.h"
#include "app/tests/programRun.h"

#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDOSession.h"
#include "windows/desk/frmCompanySetup.h"
#include "windows/desk/frmManageWatchList.h"
#include "windows/desk/frmWatchListSettings.h"
#include "windows/desk/jWatchListSettings.h"
#include "records/editor/jDBEditor.h"
#include "records/format/frmZDOColumnFormatText.h"
#include "records/list/clsRecordPageModel.h"
#include "records/source/frmDBSetup.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/startup/modApp.h"
#include "visitor/company/clsWatchListSettings.h"

#include <QHeaderView>
#include <QTableView>
#include <QToolButton>

namespace {

// Drives the program's own windows by clicks and menu triggers, then checks both what the record
// list shows and what the company's settings hold. Each test starts the lobby desk, makes a Banned
// table in banned.db and has the company watch it, and only then opens Manage Watch List, from the
// desk's menu or from Company Setup. A dialog's handler is given to onDialog before the action
// that opens it, so nested dialogs have nested handlers. Flags set inside the handlers tell the
// test body that the windows really came up.
class WatchListKept : public HalvernProgram {
protected:
    // The closed program started again on the same application data.
    frmHalvern* restart()
    {
        // The running program has to end before another starts. The caller must go on with the
        // returned window, as the restart pass does by assigning it to w.
        programRun::end(programRun::ShellServices);
        return start();
    }

    // The header menu's "Field Format..." of a column of the record list,
    // its dialog filled by `fill` and confirmed.
    static void formatColumn(jDBEditor* editor, const QString& column, std::function<void(frmZDOColumnFormatText*)> fill)
    {
        // The handler captures this flag and fill by reference, so the function may not return
        // before the handler has run; the wait at the end sees to that.
        bool filled = false;
        onDialog<frmZDOColumnFormatText>([&](frmZDOColumnFormatText* d) {
            fill(d);
            filled = true;
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        chooseFirstHeaderMenuItem(editor, column);
        WAIT_FOR_TRUE(filled);
    }

    // Asks for the settings anew on each call, so a call after a restart gives what the newly
    // started program holds.
    static std::shared_ptr<clsWatchListSettings> companySettings() { return modManageWatchList::companyWatchList(); }

    static const clsZDORecordView* viewOf(const clsWatchListSettings& settings)
    {
        // The cast gives null when the session's record view is of another type or there is none,
        // so callers assert the result before using it.
        return dynamic_cast<const clsZDORecordView*>(settings.getZDOSession()->getRecordView());
    }
};

TEST_F(WatchListKept, ColumnsCaptionsAndSettingsChangedInManageWatchListSurviveARestart)
{
    frmHalvern* w = startLobbyDesk({QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)")}, true);
    ASSERT_TRUE(w);
    const QString list = appData() + QStringLiteral("/banned.db");
    runSql(list, {QStringLiteral("CREATE TABLE Banned (Given TEXT, Family TEXT, Notes TEXT)"),
                  QStringLiteral("INSERT INTO Banned VALUES ('Anna', 'Leeds', 'seen twice')")});
    // Held until the end of the test. While this pointer keeps the old object alive, its address
    // can't be given to a new one, so the later comparison of pointers really tells two objects
    // apart.
    const auto settings = watchBannedList(list);
    ASSERT_TRUE(settings);

    // In Manage Watch List: the watch-list settings map the last name to
    // Notes, then Family is captioned "Surname" and Notes hidden.
    bool managed = false;
    onDialog<frmDBSetup>([&](frmDBSetup* m) {
        // Set first, because an ASSERT inside the handler leaves only the handler, not the test.
        // The flag thus says that the window opened, not that all its steps passed.
        managed = true;
        ASSERT_TRUE(m->cmdWatchListSettings->isVisible());
        onDialog<frmWatchListSettings>([](frmWatchListSettings* d) {
            jWatchListSettings* c = d->jWatchListSettings1;
            // The last name starts out as Family, so finding Notes later can only come from the
            // change made here.
            EXPECT_EQ(c->cboLastNameField->currentText(), QStringLiteral("Family"));
            c->cboLastNameField->setCurrentText(QStringLiteral("Notes"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(m->cmdWatchListSettings, Qt::LeftButton);
        m->mnuSpreadsheetView->trigger();
        jDBEditor* editor = m->jDBEditor1;
        ASSERT_FALSE(editor->isHidden());
        formatColumn(editor, QStringLiteral("Family"), [](frmZDOColumnFormatText* d) {
            d->txtCaption->setText(QStringLiteral("Surname"));
        });
        formatColumn(editor, QStringLiteral("Notes"), [](frmZDOColumnFormatText* d) {
            // A click toggles the box, so it is clicked only while checked; clicking an unchecked
            // one would show the column again.
            if (d->chkFieldVisible->isChecked())
                d->chkFieldVisible->click();
        });
        // Columns are found by their name in the table, not by their caption: Family still finds
        // the column whose header now reads Surname.
        const int family = editor->listModel()->columnOfName(QStringLiteral("Family"));
        EXPECT_EQ(editor->listModel()->headerData(family, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Surname"));
        QTest::mouseClick(m->cmdClose, Qt::LeftButton);
    });
    // Triggering a disabled action does nothing, so the handler would never run; this check tells
    // that case apart.
    ASSERT_TRUE(w->mnuToolsManageWatchList->isEnabled());
    w->mnuToolsManageWatchList->trigger();
    // If the window didn't open, the first message shown is printed as a hint. The empty case is
    // tested first because front() needs an element.
    ASSERT_TRUE(managed) << (shown().empty() ? std::string() : shown().front().text.toStdString());

    // The company's settings hold them now, and after a restart.
    for (const char* when : {"before the restart", "after the restart"}) {
        SCOPED_TRACE(when);
        if (std::string(when) == "after the restart") {
            w = restart();
            ASSERT_TRUE(w);
        }
        const auto kept = companySettings();
        ASSERT_TRUE(kept);
        if (std::string(when) == "after the restart") {
            EXPECT_NE(kept, settings) << "read again from the company";
        }
        EXPECT_TRUE(kept->getEnableWatchList());
        EXPECT_EQ(kept->getKeyFields().getKeyField(clsPGKeyFields::LastName), QStringLiteral("Notes"));
        const clsZDORecordView* view = viewOf(*kept);
        ASSERT_TRUE(view);
        const auto family = view->getColumnAttributes(QStringLiteral("Family"));
        const auto notes = view->getColumnAttributes(QStringLiteral("Notes"));
        ASSERT_TRUE(family && notes);
        EXPECT_EQ(family->getCaption(), QStringLiteral("Surname"));
        EXPECT_FALSE(notes->getIsVisible());
    }

    // Manage Watch List shows the list as it was left.
    bool reopened = false;
    onDialog<frmDBSetup>([&](frmDBSetup* m) {
        reopened = true;
        m->mnuSpreadsheetView->trigger();
        jDBEditor* editor = m->jDBEditor1;
        ASSERT_FALSE(editor->isHidden());
        clsRecordPageModel* model = editor->listModel();
        EXPECT_EQ(model->headerData(model->columnOfName(QStringLiteral("Family")), Qt::Horizontal, Qt::DisplayRole).toString(),
                  QStringLiteral("Surname"));
        // The hidden column keeps its place in the model, so its index can still be looked up and
        // asked of the header.
        EXPECT_TRUE(editor->jRecordList1->horizontalHeader()->isSectionHidden(model->columnOfName(QStringLiteral("Notes"))));
        // A caption changed before the watch-list settings are confirmed
        // is kept with them.
        formatColumn(editor, QStringLiteral("Given"), [](frmZDOColumnFormatText* d) {
            d->txtCaption->setText(QStringLiteral("Forename"));
        });
        onDialog<frmWatchListSettings>([](frmWatchListSettings* d) { QTest::mouseClick(d->cmdOK, Qt::LeftButton); });
        QTest::mouseClick(m->cmdWatchListSettings, Qt::LeftButton);
        m->mnuSpreadsheetView->trigger();
        // The model is fetched again rather than reusing the pointer taken before the settings
        // were confirmed and the view chosen anew.
        model = editor->listModel();
        EXPECT_EQ(model->headerData(model->columnOfName(QStringLiteral("Given")), Qt::Horizontal, Qt::DisplayRole).toString(),
                  QStringLiteral("Forename"));
        QTest::mouseClick(m->cmdClose, Qt::LeftButton);
    });
    w->mnuToolsManageWatchList->trigger();
    EXPECT_TRUE(reopened);
    const clsZDORecordView* view = viewOf(*companySettings());
    ASSERT_TRUE(view && view->getColumnAttributes(QStringLiteral("Given")));
    EXPECT_EQ(view->getColumnAttributes(QStringLiteral("Given"))->getCaption(), QStringLiteral("Forename"));
    // Confirming the settings a second time must not undo the caption given before the restart.
    EXPECT_EQ(view->getColumnAttributes(QStringLiteral("Family"))->getCaption(), QStringLiteral("Surname"));
}

// Manage Watch List opened from Company Setup: the caption given there is
// still the company's after Company Setup closes, which stores the page's
// own settings (an ID column chosen on the page is kept with it).
// Manage Watch List prints nothing, so its empty list shows no footnote and
// no Print; the desk's own records, which print, tell the same empty table.
TEST_F(WatchListKept, ManageWatchListShowsNoFootnoteWhereTheDeskThatPrintsTellsTheEmptyTable)
{
    frmHalvern* w = startLobbyDesk({QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)")}, true);
    ASSERT_TRUE(w);
    const QString list = appData() + QStringLiteral("/banned.db");
    // No row is inserted, so the watch list is empty, as is the desk's Visitors table.
    runSql(list, {QStringLiteral("CREATE TABLE Banned (Given TEXT, Family TEXT, Notes TEXT)")});
    ASSERT_TRUE(watchBannedList(list));
    const QString empty = QStringLiteral("There are no records present in the linked database table.");

    bool managed = false;
    onDialog<frmDBSetup>([&](frmDBSetup* m) {
        managed = true;
        jDBEditor* editor = m->jDBEditor1;
        // Both views are tried, since each switch could bring the footnote back.
        for (QAction* view : {m->mnuSpreadsheetView, m->mnuSingleRecordView}) {
            view->trigger();
            EXPECT_FALSE(editor->isFootnoteShown()) << view->objectName().toStdString();
            // isHidden tells that the widget itself was hidden, whereas isVisible is also false
            // when just a parent is not shown.
            EXPECT_TRUE(editor->fraFootnote->isHidden());
            EXPECT_TRUE(editor->cmdToggle->isHidden());
            EXPECT_TRUE(editor->cmdPrint->isHidden());
            EXPECT_FALSE(editor->lblFootnote->isVisible());
        }
        QTest::mouseClick(m->cmdClose, Qt::LeftButton);
    });
    w->mnuToolsManageWatchList->trigger();
    ASSERT_TRUE(managed) << (shown().empty() ? std::string() : shown().front().text.toStdString());

    jDBEditor* desk = w->edtRecords;
    ASSERT_TRUE(desk);
    // The same emptiness is told here, so the missing footnote above belongs to Manage Watch List
    // and not to empty tables in general.
    EXPECT_EQ(desk->lblFootnote->text(), empty);
    EXPECT_TRUE(desk->isFootnoteShown());
}

TEST_F(WatchListKept, AViewChangedInManageWatchListFromCompanySetupOutlastsItsClose)
{
    frmHalvern* w = startLobbyDesk({QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)")}, true);
    ASSERT_TRUE(w);
    const QString list = appData() + QStringLiteral("/banned.db");
    runSql(list, {QStringLiteral("CREATE TABLE Banned (Given TEXT, Family TEXT, Notes TEXT)"),
                  QStringLiteral("INSERT INTO Banned VALUES ('Anna', 'Leeds', 'seen twice')")});
    ASSERT_TRUE(watchBannedList(list));

    bool managed = false;
    onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
        jWatchListSettings* c = d->jWatchListSettings1;
        // Chosen before Manage Watch List opens and not yet stored. The page's choice and the
        // caption made in the inner window must both survive: a page storing an older view would
        // lose Surname, a page reloaded on return would lose Notes.
        c->cboIDField->setCurrentText(QStringLiteral("Notes"));
        onDialog<frmDBSetup>([&](frmDBSetup* m) {
            managed = true;
            // Opened from Company Setup the button is absent, while from the desk's menu it is
            // visible.
            EXPECT_FALSE(m->cmdWatchListSettings->isVisible());
            m->mnuSpreadsheetView->trigger();
            formatColumn(m->jDBEditor1, QStringLiteral("Family"), [](frmZDOColumnFormatText* f) {
                f->txtCaption->setText(QStringLiteral("Surname"));
            });
            QTest::mouseClick(m->cmdClose, Qt::LeftButton);
        });
        QTest::mouseClick(c->cmdManageWatchList, Qt::LeftButton);
        EXPECT_TRUE(managed);
        // Closed last, after the caption was changed, so that whatever the page stores comes after
        // the inner window's change.
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    ASSERT_TRUE(managed);

    const auto kept = companySettings();
    ASSERT_TRUE(kept);
    // The ID column comes from the page and the caption below from the inner window; only together
    // do they show that neither overwrote the other.
    EXPECT_EQ(kept->getKeyFields().getKeyField(clsPGKeyFields::ID), QStringLiteral("Notes"));
    const clsZDORecordView* view = viewOf(*kept);
    ASSERT_TRUE(view && view->getColumnAttributes(QStringLiteral("Family")));
    EXPECT_EQ(view->getColumnAttributes(QStringLiteral("Family"))->getCaption(), QStringLiteral("Surname"));
}

} // namespace
