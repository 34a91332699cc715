// The filter and sort editors as a user drives them: the lists a cell
// offers, values kept in the source's form, rows added and cut through the
// Combine column, Escape leaving a cell as it was, the checks before Ok,
// and the names of stored filters.
#include "testsupport/waitFor.h"
#include "core/collections/clsItemDesc.h"
#include "core/collections/clsItemDescList.h"
#include "data/command/clsZDOCommand.h"
#include "data/modDataRegistration.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "records/query/dOZFilter.h"
#include "records/query/dOZSort.h"
#include "records/query/frmZDOFilter.h"
#include "records/query/dOZFilterSelection.h"
#include "records/query/frmZDOSelectFilterChoice.h"
#include "records/query/jCriteriaGrid.h"
#include "records/query/modFilterLists.h"
#include "texts/clsRecordingMessageBox.h"
#include "widgets/controls/modTwips.h"
#include "records/tests/criteriaGridDriver.h"
#include "records/tests/recordTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using criteriaGridDriver::choose;
using criteriaGridDriver::openCell;
using modFilterLists::Entry;

TEST(FilterLists, EachKindOfColumnOffersItsCompareMethods)
{
    struct Case {
        int32_t adoType;
        bool conditionMode;
        QList<int32_t> codes;
    };
    const Case cases[] = {
        {202, false, {12, 19, 13, 20, 15, 22, 14, 21}},
        {202, true, {12, 13, 15, 22, 14}},
        {3, false, {0, 2, 4, 1, 5, 3}},
        {0, false, {0, 2, 4, 1, 5, 3}},
        {135, false, {16, 17, 18, 23, 24, 25}},
        {11, false, {2, 3}},
        {205, false, {26, 27}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adoType);
        QList<int32_t> codes;
        for (const Entry& e : modFilterLists::compareMethods(c.adoType, c.conditionMode))
            codes << e.second;
        EXPECT_EQ(codes, c.codes);
    }
}

TEST(FilterLists, ValuesAreStoredInTheSourcesFormAndEveryStoredFormLoads)
{
    EXPECT_EQ(modFilterLists::booleanFromUI(QStringLiteral(" true "), modFilterLists::kFoxProSource), ".T.");
    EXPECT_EQ(modFilterLists::booleanFromUI(QStringLiteral("True"), modFilterLists::kAccessSource), "-1");
    EXPECT_EQ(modFilterLists::booleanFromUI(QStringLiteral("True"), 3), "1");
    EXPECT_EQ(modFilterLists::booleanFromUI(QStringLiteral("maybe"), 3), "0");
    struct Load {
        const char* stored;
        const char* shown;
    };
    // A filter saved on one kind of source shows on any other.
    const Load loads[] = {{".T.", "True"}, {".f.", "False"}, {"-1", "True"}, {"1", "True"}, {"0", "False"},
                          {"2", ""}, {"yes", ""}};
    for (const Load& l : loads)
        EXPECT_EQ(modFilterLists::valueToUI(0, QString::fromLatin1(l.stored), 2, 11), QString::fromLatin1(l.shown)) << l.stored;
    EXPECT_EQ(modFilterLists::valueToUI(0, QStringLiteral("null"), 27, 205), "Blank");
    EXPECT_EQ(modFilterLists::binaryFromUI(QStringLiteral("blank")), "NULL");

    struct Valid {
        const char* text;
        int32_t adoType;
        bool valid;
    };
    const Valid valid[] = {{"True", 11, true}, {"Yes", 11, false}, {"12", 3, true}, {"12a", 3, false},
                           {"2020-01-31", 135, true}, {"31/31/2020", 135, false}, {"anything", 202, true}};
    for (const Valid& v : valid)
        EXPECT_EQ(modFilterLists::isValidColumnValue(QString::fromLatin1(v.text), v.adoType), v.valid) << v.text;
}

// A session over a small SQLite people table, as the Records window has.
class FilterEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        recordTests::linkPeopleSession(
            dir.filePath(QStringLiteral("people.db")), session,
            {QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT, visits INTEGER, member BOOLEAN)")});
        modMessageBox::recorder().clear();
    }

    QTemporaryDir dir;
    clsZDOSession session;
};

TEST_F(FilterEditor, CellsBuildTheCriteriaAndCombineAddsAndCutsRows)
{
    dOZFilter editor;
    editor.show();
    clsZDOFilter empty;
    editor.initializeFilterData(session.getCommand(), &empty, 1, false);
    jCriteriaGrid* grid = editor.msgFilterCriteria;
    ASSERT_EQ(grid->rowCount(), 1);
    choose(grid, 0, 1, QStringLiteral("name"));
    choose(grid, 0, 2, QStringLiteral("Starts With"));
    choose(grid, 0, 3, QStringLiteral("Ann"));
    choose(grid, 0, 5, QStringLiteral("AND"));
    EXPECT_EQ(grid->rowCount(), 2);
    choose(grid, 1, 1, QStringLiteral("visits"));
    // Typing a letter into a number is refused by the key filter.
    choose(grid, 1, 3, QStringLiteral("4x2"));
    EXPECT_EQ(grid->cellText(1, 3), "42");
    // Escape hides the editor and keeps what was typed.
    choose(grid, 1, 3, QStringLiteral("7"), Qt::Key_Escape);
    EXPECT_EQ(grid->cellText(1, 3), "7");
    EXPECT_EQ(criteriaGridDriver::openEditor(grid), nullptr);
    EXPECT_EQ(editor.getFilter()->getFilterCriteriaList()->getFilterCriteria(2)->getColumnValue()->getValue(), "7");
    choose(grid, 1, 3, QStringLiteral("42"));
    choose(grid, 1, 2, QStringLiteral(">="));
    // Passing through a parenthesis cell picks nothing.
    choose(grid, 0, 0, QString());
    choose(grid, 1, 4, QString());

    ASSERT_TRUE(editor.isInputValid());
    const clsZDOFilter* f = editor.getFilter();
    EXPECT_EQ(f->getFilterOption(), 1);
    EXPECT_EQ(f->getFilterCriteriaList()->getNumberOfFilterCriteria(), 2);
    // The row without a Combine keyword ends the list.
    EXPECT_EQ(grid->cellText(1, 5), "END");
    // Each written row has its criterion's parentheses, which its cells do
    // not show until the filter is shown again.
    EXPECT_EQ(f->getMatchCondition(QStringLiteral("["), QStringLiteral("]")).simplified(),
              "([name] like 'Ann%') AND ([visits] >= 42)");
    EXPECT_EQ(editor.txtBuiltSQLExpression->text().simplified().toStdString(),
              "(\"name\" like 'Ann%') AND (\"visits\" >= 42)");
    EXPECT_EQ(grid->cellText(0, 0), "");
    {
        dOZFilter again;
        again.initializeFilterData(session.getCommand(), f, 1, false);
        EXPECT_EQ(again.msgFilterCriteria->cellText(0, 0), "(");
        EXPECT_EQ(again.msgFilterCriteria->cellText(1, 4), ")");
    }
    // The empty entry picked by keys takes the parenthesis away.
    auto* end = qobject_cast<QComboBox*>(openCell(grid, 1, 4));
    ASSERT_NE(end, nullptr);
    QTest::keyClick(end, Qt::Key_Down);
    QTest::keyClick(end, Qt::Key_Up);
    QTest::keyClick(end, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.getFilter()->getFilterCriteriaList()->getFilterCriteria(2)->getEndParenthesis(), "");
    choose(grid, 1, 4, QStringLiteral(")"));

    // Tab from the last cell leaves the grid for the next control, and
    // Shift+Tab from the first cell for the one before it: the grid never
    // keeps the focus going round.
    QApplication::setActiveWindow(&editor);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor, kWaitForDefaultMs));
    const auto outside = [grid](const QWidget* w) { return w && w != grid && !grid->isAncestorOf(w); };
    QWidget* combine = openCell(grid, 1, 5);
    ASSERT_NE(combine, nullptr);
    QTest::keyClick(combine, Qt::Key_Tab);
    QCoreApplication::processEvents();
    QWidget* after = QApplication::focusWidget();
    EXPECT_TRUE(outside(after)) << (after ? after->objectName().toStdString() : "nothing");
    EXPECT_EQ(criteriaGridDriver::openEditor(grid), nullptr);
    EXPECT_EQ(grid->cellText(1, 4), ")");
    QWidget* begin = openCell(grid, 0, 0);
    ASSERT_NE(begin, nullptr);
    QTest::keyClick(begin, Qt::Key_Backtab, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    QWidget* before = QApplication::focusWidget();
    EXPECT_TRUE(outside(before)) << (before ? before->objectName().toStdString() : "nothing");
    EXPECT_NE(before, after);
    EXPECT_EQ(criteriaGridDriver::openEditor(grid), nullptr);
    // Between the cells Tab still moves on, from the end of a row to the
    // next row's first cell.
    QWidget* rowEnd = openCell(grid, 0, 5);
    ASSERT_NE(rowEnd, nullptr);
    QTest::keyClick(rowEnd, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 0);
    if (QWidget* open = criteriaGridDriver::openEditor(grid))
        QTest::keyClick(open, Qt::Key_Escape);
    QCoreApplication::processEvents();

    // A field of another kind drops a condition it does not offer and a
    // value it cannot hold.
    choose(grid, 0, 1, QStringLiteral("visits"));
    EXPECT_EQ(grid->cellText(0, 2), "");
    EXPECT_EQ(grid->cellText(0, 3), "");
    // END in the first row cuts the rows below.
    choose(grid, 0, 5, QStringLiteral("END"));
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(editor.getFilter()->getFilterCriteriaList()->getNumberOfFilterCriteria(), 1);
}

// A date typed into a date column's value cell, in any form a user types
// one, the cell's own display among them, is shown as the program shows
// dates, passes Ok and is compared as the date it names.
TEST_F(FilterEditor, ADateCellTakesItsOwnDisplayAndTheDatesUsersType)
{
    clsZDOSession dated;
    recordTests::linkPeopleSession(dir.filePath(QStringLiteral("born.db")), dated,
                                   {QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT, born DATE)"),
                                    QStringLiteral("INSERT INTO people (name, born) VALUES ('Ann', '1980-01-01'), "
                                                   "('Ben', '1981-02-03')")});
    dOZFilter editor;
    editor.show();
    clsZDOFilter empty;
    editor.initializeFilterData(dated.getCommand(), &empty, 1, false);
    jCriteriaGrid* grid = editor.msgFilterCriteria;
    choose(grid, 0, 1, QStringLiteral("born"));
    choose(grid, 0, 2, QStringLiteral("On"));
    QString shown;
    for (const char* typed : {"1 Jan 1980", "1/1/1980", "January 1, 1980", "1980-01-01", "display"}) {
        SCOPED_TRACE(typed);
        const QString text = qstrcmp(typed, "display") == 0 ? shown : QString::fromLatin1(typed);
        choose(grid, 0, 3, text);
        if (shown.isEmpty())
            shown = grid->cellText(0, 3);
        EXPECT_EQ(grid->cellText(0, 3), shown);
        EXPECT_EQ(editor.getFilter()->getFilterCriteriaList()->getFilterCriteria(1)->getColumnValue()->getValue(),
                  "1980-01-01");
        modMessageBox::recorder().clear();
        EXPECT_TRUE(editor.isInputValid());
        EXPECT_TRUE(modMessageBox::recorder().shown().empty()) << modMessageBox::recorder().last().text.toStdString();
    }
    EXPECT_FALSE(shown.isEmpty());

    // The condition names the date in the form every source reads.
    EXPECT_EQ(editor.getFilter()->getMatchCondition(QStringLiteral("["), QStringLiteral("]")).simplified(),
              "([born] = #1980-01-01#)");

    // Shown again, the stored filter shows its date as the program does.
    dOZFilter again;
    again.initializeFilterData(dated.getCommand(), editor.getFilter(), 1, false);
    EXPECT_EQ(again.msgFilterCriteria->cellText(0, 3), shown);
}

TEST_F(FilterEditor, OkChecksTheCriteriaAndTypedSqlNeedsTheSetupRight)
{
    dOZFilter editor;
    editor.show();
    clsZDOFilter filter;
    editor.initializeFilterData(session.getCommand(), &filter, 0, false);
    auto& box = modMessageBox::recorder();
    // Unchecked: no filter, no question.
    EXPECT_TRUE(editor.isInputValid());
    EXPECT_EQ(editor.getFilter()->getFilterOption(), 0);
    EXPECT_TRUE(box.shown().empty());

    editor.chkApplyMatchCondition->click();
    box.queueReply(mb::No);
    EXPECT_FALSE(editor.isInputValid());
    EXPECT_EQ(box.last().title, "Incomplete Filter Criteria");
    choose(editor.msgFilterCriteria, 0, 1, QStringLiteral("name"));
    EXPECT_FALSE(editor.isInputValid());
    EXPECT_EQ(box.last().text, "One or more fields may be empty.");
    // Unbalanced parentheses are the criteria list's own message.
    choose(editor.msgFilterCriteria, 0, 2, QStringLiteral("Contains"));
    choose(editor.msgFilterCriteria, 0, 3, QStringLiteral("it's"));
    choose(editor.msgFilterCriteria, 0, 0, QStringLiteral("(("));
    choose(editor.msgFilterCriteria, 0, 4, QStringLiteral(")"));
    EXPECT_FALSE(editor.isInputValid());
    choose(editor.msgFilterCriteria, 0, 0, QStringLiteral("("));
    box.clear();
    EXPECT_TRUE(editor.isInputValid());
    EXPECT_TRUE(box.shown().empty());

    // Without the right the typed mode cannot be chosen, and a stored
    // typed filter is refused at Ok.
    EXPECT_FALSE(editor.optUseCustomFilter->isEnabled());
    clsZDOFilter typed;
    typed.setFilterOption(2);
    typed.setCustomSQLFilter(QStringLiteral("[visits] > 1"));
    dOZFilter other;
    other.initializeFilterData(session.getCommand(), &typed, 0, false);
    EXPECT_FALSE(other.isInputValid());
    EXPECT_TRUE(other.txtCustomFilter->isReadOnly());
    dOZFilter allowed;
    allowed.initializeFilterData(session.getCommand(), &typed, 0, true);
    EXPECT_TRUE(allowed.isInputValid());
    allowed.txtCustomFilter->setPlainText(QStringLiteral("[visits] > 1; DROP TABLE people"));
    box.clear();
    EXPECT_FALSE(allowed.isInputValid());
    EXPECT_FALSE(box.shown().empty());
}

TEST_F(FilterEditor, SortRowsFollowCombineAndDuplicatesAreRefusedWhateverTheirCase)
{
    dOZSort editor;
    editor.show();
    clsZDOSort sort;
    editor.initializeSortData(session.getCommand(), &sort);
    editor.chkSortFields->setChecked(true);
    jCriteriaGrid* grid = editor.msgSortCriteria;
    choose(grid, 0, 0, QStringLiteral("name"));
    choose(grid, 0, 1, QStringLiteral("Descending"));
    choose(grid, 0, 2, QStringLiteral("AND"));
    ASSERT_EQ(grid->rowCount(), 2);
    choose(grid, 1, 0, QStringLiteral("visits"));
    choose(grid, 1, 1, QStringLiteral("Ascending"));
    EXPECT_TRUE(editor.isInputValid());
    auto result = editor.getSort();
    ASSERT_EQ(result->getSortCriteriaList()->getNumberOfSortCriteria(), 2);
    EXPECT_EQ(result->getSortCriteriaList()->getSortCriteria(1)->getSortOrder(), 2);
    EXPECT_EQ(result->getSortCriteriaList()->getSortCriteria(2)->getLogicalOperation(), 1);
    // The given sort is never changed.
    EXPECT_EQ(sort.getSortCriteriaList()->getNumberOfSortCriteria(), 0);

    grid->setCell(1, 0, QStringLiteral("NAME"));
    clsZDOSortCriteriaList both;
    both.assignObject(result->getSortCriteriaList());
    both.getSortCriteria(2)->setColumnName(QStringLiteral("NAME"));
    auto columns = session.getCommand()->getZDOXColumnList();
    EXPECT_FALSE(both.isSortCriteriaValid(columns.get()));
    EXPECT_FALSE(both.readErrorMessage().isEmpty());

    choose(grid, 0, 2, QStringLiteral("END"));
    EXPECT_EQ(grid->rowCount(), 1);
}

// A right-button click on a cell opens no editor; the left button does.
TEST(SortEditor, OnlyTheLeftButtonOpensACellsList)
{
    dOZSort editor;
    editor.show();
    editor.chkSortFields->setChecked(true);
    jCriteriaGrid* grid = editor.msgSortCriteria;
    const QPoint order = grid->visualRect(grid->model()->index(0, 1)).center();
    ASSERT_EQ(criteriaGridDriver::openEditor(grid), nullptr);
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, order);
    EXPECT_EQ(criteriaGridDriver::openEditor(grid), nullptr);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, order);
    EXPECT_NE(criteriaGridDriver::openEditor(grid), nullptr);

    // A click on the header row opens the list of the current cell.
    QTest::keyClick(criteriaGridDriver::openEditor(grid), Qt::Key_Escape);
    QCoreApplication::processEvents();
    ASSERT_EQ(criteriaGridDriver::openEditor(grid), nullptr);
    QHeaderView* header = grid->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(2) + 5, header->height() / 2));
    QWidget* list = criteriaGridDriver::openEditor(grid);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->objectName(), "cboSortOrder");
}

// A filter or sort editor closed (its dialog's close box, Alt+F4) while a
// cell's list has the focus goes without the grid calling back into it.
TEST_F(FilterEditor, ADialogClosedWithACellsListOpenGoesCleanly)
{
    for (bool sort : {false, true}) {
        SCOPED_TRACE(sort);
        std::unique_ptr<QWidget> window;
        jCriteriaGrid* grid = nullptr;
        if (sort) {
            auto editor = std::make_unique<dOZSort>();
            editor->initializeSortData(session.getCommand(), nullptr);
            editor->chkSortFields->setChecked(true);
            grid = editor->msgSortCriteria;
            window = std::move(editor);
        } else {
            clsZDOFilter condition;
            auto editor = std::make_unique<dOZFilter>();
            editor->initializeFilterData(session.getCommand(), &condition, 1, false);
            grid = editor->msgFilterCriteria;
            window = std::move(editor);
        }
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), kWaitForDefaultMs));
        QWidget* list = openCell(grid, 0, 1);
        ASSERT_NE(list, nullptr);
        list->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), list);
        window.reset();
    }
}

// Made smaller than its least size, the sort editor keeps that size.
TEST(SortEditor, ASizeBelowItsLeastIsRaisedToIt)
{
    dOZSort editor;
    editor.resize(modTwips::toPixels(5000), modTwips::toPixels(1000));
    EXPECT_EQ(editor.width(), modTwips::toPixels(7590));
    EXPECT_EQ(editor.height(), modTwips::toPixels(2400));
}

TEST_F(FilterEditor, StoredFilterNamesAreTrimmedUniqueAndMayChangeTheirCase)
{
    // A stored entry copies its filter through the class registry.
    modDataRegistration::registerClasses();
    clsItemDescList list;
    clsItemDesc entry;
    entry.setName(QStringLiteral("Members"));
    entry.setItem(std::make_shared<clsZDOFilter>());
    list.addItemDesc(&entry);
    entry.setName(QStringLiteral("Visitors"));
    list.addItemDesc(&entry);
    auto& box = modMessageBox::recorder();
    struct Case {
        const char* editing;   // "" adds a new filter
        const char* typed;
        bool accepted;
    };
    const Case cases[] = {
        {"", "   ", false},
        {"", " visitors ", false},
        {"Members", "Visitors", false},
        {"Members", "MEMBERS", true},
        {"", "  Guests ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        frmZDOFilter dialog;
        dialog.initializeFilterData(session.getCommand(), &list, QString::fromLatin1(c.editing), nullptr, 0, false);
        dialog.txtDescName->setText(QString::fromLatin1(c.typed));
        box.clear();
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        EXPECT_EQ(dialog.getExitStatus(), c.accepted);
        EXPECT_EQ(box.shown().empty(), c.accepted) << (box.shown().empty() ? "" : box.last().text.toStdString());
    }
    ASSERT_EQ(list.getNumberOfItemDescs(), 3);
    EXPECT_TRUE(list.doesItemDescExist(QStringLiteral("Guests")));
    EXPECT_EQ(list.getItemDescByName(QStringLiteral("members"))->getName(), "MEMBERS");
}

// Escape while typed SQL has the focus leaves Filter Setup open with the
// text; once the focus has left the text, Escape cancels again.
TEST_F(FilterEditor, EscapeInTheTypedSqlDoesNotCancelFilterSetup)
{
    clsZDOFilter condition;
    frmZDOFilter dialog;
    dialog.initializeFilterData(session.getCommand(), nullptr, QString(), &condition, 1, true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, kWaitForDefaultMs));
    dOZFilter* editor = dialog.dOZFilter1;
    editor->optUseCustomFilter->click();
    editor->txtCustomFilter->setFocus();
    QTest::keyClicks(editor->txtCustomFilter, QStringLiteral("[visits] > 2"));
    QTest::keyClick(editor->txtCustomFilter, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(editor->txtCustomFilter->toPlainText(), "[visits] > 2");
    dialog.cmdCancel->setFocus();
    QTest::keyClick(dialog.cmdCancel, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.getExitStatus());
}

TEST_F(FilterEditor, SelectFilterKeepsTheChoiceOnCancelAndNoRowsOnOk)
{
    modDataRegistration::registerClasses();
    clsZDOSelectFilterChoice choice;
    choice.setFilterChoice(3);
    {
        frmZDOSelectFilterChoice d;
        d.setUIData(session.getCommand(), &choice, false);
        EXPECT_FALSE(d.optFilterNone->isChecked() || d.optFilterStored->isChecked() || d.optFilterObject->isChecked());
        EXPECT_FALSE(d.dOZFilterSelection1->kvqAllowModification());
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        ASSERT_TRUE(d.getExitStatus());
        EXPECT_EQ(d.getZDOSelectFilterChoice()->getFilterChoice(), 3);
    }
    {
        frmZDOSelectFilterChoice d;
        d.setUIData(session.getCommand(), &choice, false);
        d.optFilterNone->click();
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        EXPECT_FALSE(d.getExitStatus());
        EXPECT_EQ(choice.getFilterChoice(), 3);
    }
}

} // namespace
