// Saved filters as a user meets them: the Filter List with each filter's
// match condition, the one-line choice of a saved filter, and the filter
// button with Select Filter, whose Cancel changes nothing.
#include "core/collections/clsItemDesc.h"
#include "core/collections/clsItemDescList.h"
#include "data/command/clsZDOCommand.h"
#include "data/modDataRegistration.h"
#include "data/select/clsZDOSelectStatement.h"
#include "data/session/clsZDOConnection.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "records/query/dOZFilter.h"
#include "records/query/dOZFilterChoiceSelection.h"
#include "records/query/dOZFilterList.h"
#include "records/query/dOZFilterSelection.h"
#include "records/query/frmZDOFilterList.h"
#include "records/query/frmZDOSelectFilterChoice.h"
#include "records/query/modRecordsQuery.h"
#include "records/query/modFilterDialogs.h"
#include "records/tests/recordTestSupport.h"
#include "texts/clsRecordingMessageBox.h"
#include "widgets/lists/jItemDescList.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QIcon>
#include <QImage>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

std::shared_ptr<clsZDOFilter> visitsEqual(const QString& value)
{
    return std::make_shared<clsZDOFilter>(recordTests::criteriaFilter({{QStringLiteral("visits"), 2, value}}));
}

class SavedFilters : public ::testing::Test {
protected:
    void SetUp() override
    {
        modDataRegistration::registerClasses();
        recordTests::linkPeopleSession(
            dir.filePath(QStringLiteral("people.db")), session,
            {QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT, visits INTEGER)")});
        // Members (visits = 3), Nobody (no filter), Visitors (visits = 1).
        add(QStringLiteral("Members"), visitsEqual(QStringLiteral("3")));
        add(QStringLiteral("Nobody"), std::make_shared<clsZDOFilter>());
        add(QStringLiteral("Visitors"), visitsEqual(QStringLiteral("1")));
        modMessageBox::recorder().clear();
    }

    void add(const QString& name, const std::shared_ptr<clsZDOFilter>& filter)
    {
        clsItemDesc entry;
        entry.setName(name);
        entry.setItem(filter);
        list.addItemDesc(&entry);
    }

    // The data classes registered before the session is made, as the
    // programs register them at start-up: its filter choice is then made of
    // the filter class, whichever test of the program runs first.
    struct Registered {
        Registered() { modDataRegistration::registerClasses(); }
    } registered;
    QTemporaryDir dir;
    clsZDOSession session;
    clsItemDescList list;
};

TEST_F(SavedFilters, TheListShowsTheSelectedFiltersConditionAndDeletesOnlyOnYes)
{
    frmZDOFilterList dialog;
    dOZFilterList* editor = dialog.dOZFilterList1;
    dialog.show();
    dialog.initializeDialog(session.getCommand(), &list, QStringLiteral("MEMBERS"));
    EXPECT_EQ(editor->jidlFilterList->getSelectedItem()->getName(), "Members");
    EXPECT_TRUE(editor->fraFilterDescription->isVisible());
    EXPECT_FALSE(editor->lblErrorMessage->isVisible());
    EXPECT_EQ(editor->txtFilterDescription->toPlainText().trimmed(), "(\"visits\" = 3)");

    QTreeWidget* rows = editor->jidlFilterList->lsvItemDescs;
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->topLevelItem(1)).center());
    EXPECT_EQ(editor->txtFilterDescription->toPlainText(), "No Filter Set.");

    auto& box = modMessageBox::recorder();
    box.queueReply(mb::No);
    QTest::mouseClick(editor->jidlFilterList->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(box.last().text, "Are you sure you would like to delete the filter \"Nobody\"?");
    EXPECT_EQ(editor->getFilterList()->getNumberOfItemDescs(), 3);
    EXPECT_FALSE(dialog.getExitStatus());

    // Deleting every filter leaves the label that says so; the caller's
    // list is untouched until the launcher takes the result.
    for (int i = 0; i < 3; ++i) {
        box.queueReply(mb::Yes);
        QTest::mouseClick(editor->jidlFilterList->cmdDelete, Qt::LeftButton);
    }
    EXPECT_EQ(editor->getFilterList()->getNumberOfItemDescs(), 0);
    EXPECT_TRUE(dialog.getExitStatus());
    EXPECT_FALSE(editor->fraFilterDescription->isVisible());
    EXPECT_TRUE(editor->lblErrorMessage->isVisible());
    EXPECT_EQ(editor->lblErrorMessage->text(), "There are no filters present in the list.");
    EXPECT_FALSE(editor->jidlFilterList->cmdEdit->isEnabled());
    EXPECT_EQ(list.getNumberOfItemDescs(), 3);

    // A fresh list without a selection asks the user to pick one.
    dOZFilterList fresh;
    fresh.show();
    fresh.initializeUI(session.getCommand(), nullptr, QString());
    EXPECT_EQ(fresh.lblErrorMessage->text(), "There are no filters present in the list.");
}

TEST_F(SavedFilters, TheChoiceOfASavedFilterFollowsItsNameAndReportsEachChangeOnce)
{
    struct Case {
        const char* name;
        bool includeNone;
        const char* shown;
        const char* selected;
    };
    const Case cases[] = {
        {"Visitors", false, "Visitors", "Visitors"},
        {"visitors", false, "Visitors", "Visitors"},
        {"Gone", false, "Members", "Members"},
        {"", true, "<None>", ""},
        {"Nobody", true, "Nobody", "Nobody"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dOZFilterSelection selection;
        selection.initializeUI(session.getCommand(), &list, QString::fromLatin1(c.name), c.includeNone);
        EXPECT_EQ(selection.cboFilterList->currentText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(selection.getSelectedFilterName(), QString::fromLatin1(c.selected));
    }
    dOZFilterSelection empty;
    empty.initializeUI(session.getCommand(), nullptr, QStringLiteral("Members"), false);
    EXPECT_EQ(empty.cboFilterList->count(), 0);
    EXPECT_EQ(empty.getSelectedFilterName(), "");

    dOZFilterSelection selection;
    selection.show();
    selection.initializeUI(session.getCommand(), &list, QStringLiteral("Members"), false);
    QSignalSpy changed(&selection, &dOZFilterSelection::filterChanged);
    selection.cboFilterList->setFocus();
    QTest::keyClick(selection.cboFilterList, Qt::Key_Down);
    QTest::keyClick(selection.cboFilterList, Qt::Key_Down);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toString(), "Visitors");
    // The list is the control's own copy.
    EXPECT_NE(selection.getFilterList(), &list);

    // Without the right to set up databases there is no "..." and the list
    // takes the whole width; the Filter List refuses to open all the same.
    selection.setKvqAllowModification(false);
    EXPECT_FALSE(selection.cmdShowFilterList->isVisible());
    EXPECT_FALSE(modFilterDialogs::mayEditFilters());
    EXPECT_FALSE(modFilterDialogs::showFilterListDialog(session.getCommand(), &list, QString()));
    EXPECT_FALSE(modFilterDialogs::showStoredFilterDialog(session.getCommand(), &list, QString()));
    EXPECT_EQ(list.getNumberOfItemDescs(), 3);
}

TEST_F(SavedFilters, TheFilterButtonShowsTheChoiceAndReportsOnlyAcceptedChoices)
{
    clsZDOSelectFilterChoice choice;
    choice.setList(&list);
    choice.setStoredFilter(QStringLiteral("Visitors"));
    struct Case {
        int32_t code;
        const char* caption;
        const char* tip;
    };
    const Case cases[] = {
        {0, "Filter Off...", "Filter Off..."},
        {1, "Filter On...", "Filter On...: Custom Filter..."},
        {2, "Filter On...", "Filter On...: Visitors"},
        {3, "Filter On...", "Filter On...: Visitors"},
    };
    dOZFilterChoiceSelection button;
    button.show();
    // The picture: one for no filter, another for every filter in force,
    // drawn whatever icon theme the desktop has (here none).
    const QString theme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("no-such-theme"));
    const auto restoreTheme = qScopeGuard([&] { QIcon::setThemeName(theme); });
    QImage offPicture;
    QImage onPicture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        choice.setFilterChoice(c.code);
        button.setUIData(session.getCommand(), &choice);
        EXPECT_EQ(button.cmdFilterSelection->text(), c.caption);
        EXPECT_EQ(button.cmdFilterSelection->toolTip(), c.tip);
        const QImage picture = button.cmdFilterSelection->icon().pixmap(16, 16).toImage();
        ASSERT_FALSE(picture.isNull());
        QImage& expected = c.code == 0 ? offPicture : onPicture;
        if (expected.isNull())
            expected = picture;
        EXPECT_EQ(picture, expected);
    }
    EXPECT_NE(offPicture, onPicture);

    // The saved filter chosen and Ok: code 2 with its name, and the custom
    // filter the editor showed is kept.
    choice.setFilterChoice(0);
    clsZDOFilter own;
    own.setFilterOption(2);
    own.setCustomSQLFilter(QStringLiteral("[visits] > 4"));
    choice.setObject(&own);
    button.setUIData(session.getCommand(), &choice);
    QSignalSpy reported(&button, &dOZFilterChoiceSelection::filterChoiceChanged);
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<frmZDOSelectFilterChoice*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->dOZFilterSelection1->isEnabled());
        EXPECT_FALSE(d->dOZFilterSelection1->cmdShowFilterList->isVisible());
        QTest::mouseClick(d->optFilterStored, Qt::LeftButton);
        EXPECT_TRUE(d->dOZFilterSelection1->isEnabled());
        EXPECT_FALSE(d->dOZFilter1->isEnabled());
        d->dOZFilterSelection1->cboFilterList->setCurrentIndex(1);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(button.cmdFilterSelection, Qt::LeftButton);
    ASSERT_EQ(reported.count(), 1);
    const clsZDOSelectFilterChoice* result = button.getZDOSelectFilterChoice();
    EXPECT_EQ(result->getFilterChoice(), 2);
    EXPECT_EQ(result->getStoredFilter(), "Nobody");
    ASSERT_NE(dynamic_cast<const clsZDOFilter*>(result->getFilterObject()), nullptr);
    EXPECT_EQ(dynamic_cast<const clsZDOFilter*>(result->getFilterObject())->getCustomSQLFilter(), "[visits] > 4");
    EXPECT_EQ(button.cmdFilterSelection->toolTip(), "Filter On...: Nobody");

    // Cancel: the button, its choice and the caller's choice stay.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<frmZDOSelectFilterChoice*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        QTest::mouseClick(d->optFilterNone, Qt::LeftButton);
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    QTest::mouseClick(button.cmdFilterSelection, Qt::LeftButton);
    EXPECT_EQ(reported.count(), 1);
    EXPECT_EQ(button.getZDOSelectFilterChoice()->getFilterChoice(), 2);
    EXPECT_EQ(choice.getFilterChoice(), 0);

    // A command without a table: the dialog is refused with its message.
    clsZDOSession unlinked;
    button.setUIData(unlinked.getCommand(), &choice);
    modMessageBox::recorder().clear();
    QTest::mouseClick(button.cmdFilterSelection, Qt::LeftButton);
    EXPECT_EQ(modMessageBox::recorder().last().text, "No table is selected to filter.");
    EXPECT_EQ(reported.count(), 1);
}

} // namespace

// A filter chosen for the record list that the engine refuses is told with
// the engine's words, and the list shows all its records.
TEST_F(SavedFilters, AChosenFilterTheEngineRefusesIsToldAndTheListShowsAllRecords)
{
    recordTests::exec(session.getConnection()->getAdoConnection(),
         QStringLiteral("INSERT INTO people (name, visits) VALUES ('Ann', 1), ('Bob', 3)"));
    clsKeyedTable table(session.getConnection()->getAdoConnection(), QStringLiteral("people"));
    ASSERT_TRUE(table.open()) << table.lastError().toStdString();
    clsZDOSelectFilterChoice choice;
    choice.setFilterChoice(1);
    clsZDOFilter typed;
    typed.setFilterOption(2);
    typed.setCustomSQLFilter(QStringLiteral("[people].[nowhere] = 1"));
    choice.setObject(&typed);
    EXPECT_TRUE(modRecordsQuery::applyFilterChoice(session.getCommand(), &table, &choice));
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("nowhere")))
        << modMessageBox::recorder().last().text.toStdString();
    EXPECT_FALSE(table.isFiltered());
    EXPECT_EQ(table.rowCount(), 2);
}
