// Picking records in the record selector as a user does: clicks with and
// without Ctrl and Shift, Shift+arrows, Space and the check boxes, across
// pages, with several records allowed or one.
#include "testsupport/waitFor.h"
#include "records/list/clsRecordPageModel.h"
#include "records/list/jRecordSelector.h"
#include "records/tests/recordTestSupport.h"

#include <QHeaderView>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <algorithm>

namespace {

// Gestures that need a target row read Step::record. The header click, the keys and NextPage
// ignore it and act on the header, the list's current row or the page.
enum class Gesture { HeaderCheckClick, Click, CtrlClick, ShiftClick, CheckBoxClick, Space, ShiftDown, ShiftUp, Down, NextPage };

struct Step {
    Gesture gesture;
    // Stays 0 for gestures that aim at no row, such as {Gesture::Space}.
    int record = 0; // counted from 1 in the table's order ("#"); the page must show it
};

class RecordPicking : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running. The window must be exposed before any
    // gesture, because clicks are aimed at rectangles taken from the laid-out view.
    void SetUp() override
    {
        QString why;
        ASSERT_TRUE(people.open("sqlite", 30, &why)) << why.toStdString();
        table = std::make_shared<clsKeyedTable>(people.desk, QStringLiteral("people"));
        ASSERT_TRUE(table->open());
        selector.resize(700, 500);
        selector.initializeRecordSelector(table, true, false);
        selector.listModel()->setPageSize(10);
        selector.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&selector, kWaitForDefaultMs));
    }

    // Gives the cell's rectangle in viewport coordinates, which is why the mouse events go to the
    // viewport and not to the list itself. It holds only for the page and layout of the moment, so
    // it is worked out anew for each gesture.
    QRect cell(int record, int column) const
    {
        // The rows stand from the page's last record to its first.
        const int row = selector.listModel()->rowOfPosition(record);
        return selector.jRecordList1->visualRect(selector.listModel()->index(row, column));
    }

    void perform(const Step& step)
    {
        QTableView* list = selector.jRecordList1;
        QWidget* area = list->viewport();
        switch (step.gesture) {
        case Gesture::Click: QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, cell(step.record, 2).center()); break;
        case Gesture::CtrlClick: QTest::mouseClick(area, Qt::LeftButton, Qt::ControlModifier, cell(step.record, 2).center()); break;
        case Gesture::ShiftClick: QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, cell(step.record, 2).center()); break;
        // Sends two presses in a row on the same check box, so the record's state must flip twice
        // and end where it began.
        case Gesture::CheckBoxClick: QTest::mouseDClick(area, Qt::LeftButton, Qt::NoModifier, cell(step.record, 0).center()); break;
        // Keys go to the list, not its viewport, and act from the current row that an earlier
        // click or arrow left behind.
        case Gesture::Space: QTest::keyClick(list, Qt::Key_Space); break;
        case Gesture::ShiftDown: QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier); break;
        case Gesture::ShiftUp: QTest::keyClick(list, Qt::Key_Up, Qt::ShiftModifier); break;
        case Gesture::Down: QTest::keyClick(list, Qt::Key_Down); break;
        case Gesture::HeaderCheckClick: {
            QHeaderView* header = list->horizontalHeader();
            // Aims at the middle of section 0, away from its edges, where a header may take a
            // press as the start of a resize.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, header->height() / 2));
            break;
        }
        case Gesture::NextPage: selector.listModel()->showPage(selector.listModel()->currentPage() + 1); break;
        }
    }

    // Turns the picked keys, from whatever page, into record numbers. positionOfKey counts from 0
    // and the cases count from 1, hence the + 1. Sorting makes the comparison independent of the
    // order in which the keys are returned.
    QList<int> picked() const
    {
        QList<int> records;
        for (const QVariant& key : selector.listModel()->selectedKeys())
            records << table->positionOfKey(key) + 1;
        std::sort(records.begin(), records.end());
        return records;
    }

    // Members are destroyed in reverse order, so the selector goes first, then this reference to
    // the table, and the database last. Keep them declared this way round.
    recordTests::PeopleDatabase people;
    std::shared_ptr<clsKeyedTable> table;
    jRecordSelector selector;
};

TEST_F(RecordPicking, GesturesPickWhatTheUserPointsAt)
{
    struct Case {
        const char* what;
        bool multiple;
        std::vector<Step> steps;
        QList<int> picked;
    };
    // In the second case, click 2 and Shift+click 5 give 2 to 5, Ctrl+click drops 3 and 4, and
    // Ctrl+click 7 adds one: 2, 5, 7. In the Space case, two Shift+Down from 3 reach 1, and Space
    // drops it, leaving 2 and 3. In the last case each pick replaces the one before: 3, then 5,
    // then Down moves to 4.
    const Case cases[] = {
        {"a click picks and a second one drops", true, {{Gesture::Click, 2}, {Gesture::Click, 4}, {Gesture::Click, 2}}, {4}},
        {"Shift+click picks from the last click, Ctrl+click drops",
         true,
         {{Gesture::Click, 2}, {Gesture::ShiftClick, 5}, {Gesture::CtrlClick, 3}, {Gesture::CtrlClick, 4},
          {Gesture::CtrlClick, 7}},
         {2, 5, 7}},
        // The arrows walk the rows as shown: down to the earlier records.
        {"Shift+Down extends from the last click, Space drops the current",
         true,
         {{Gesture::Click, 3}, {Gesture::ShiftDown}, {Gesture::ShiftDown}, {Gesture::Space}},
         {2, 3}},
        {"Shift+Up extends upwards", true, {{Gesture::Click, 6}, {Gesture::ShiftUp}, {Gesture::ShiftUp}}, {6, 7, 8}},
        {"Shift+click across pages", true, {{Gesture::Click, 8}, {Gesture::NextPage}, {Gesture::ShiftClick, 13}},
         {8, 9, 10, 11, 12, 13}},
        {"a double click on a check box picks once and drops once", true, {{Gesture::CheckBoxClick, 6}}, {}},
        {"the check-box column's header picks all, then none",
         true,
         {{Gesture::Click, 2}, {Gesture::HeaderCheckClick}},
         [] {
             QList<int> all;
             // The bound must match the 30 records SetUp asks for. With ten to a page, the header
             // has to pick records on pages not shown too.
             for (int i = 1; i <= 30; ++i)
                 all << i;
             return all;
         }()},
        {"and none when all are picked", true, {{Gesture::HeaderCheckClick}, {Gesture::HeaderCheckClick}}, {}},
        {"one record at a time", false, {{Gesture::Click, 3}, {Gesture::CtrlClick, 5}, {Gesture::Down}}, {4}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // All cases share one selector, so each starts by setting it up again. The case across
        // pages, for example, ends with record 13 in view, while the next one clicks record 6.
        selector.initializeRecordSelector(table, true, false);
        selector.listModel()->setPageSize(10);
        selector.setPickMode(k.multiple);
        // Starts from nothing picked, so that a case's result comes from its own steps alone.
        selector.listModel()->setSelectedKeys({});
        for (const Step& step : k.steps)
            perform(step);
        EXPECT_EQ(picked(), k.picked);
        // The rows show what is picked, not where the cursor is.
        EXPECT_TRUE(selector.jRecordList1->selectionModel()->selectedRows().isEmpty());
        // Checks both directions on the page in view: a picked row must have a background and an
        // unpicked one must have none. After the case across pages, that means 11 to 13 are shaded
        // and the page's other rows are not.
        for (int row = 0; row < selector.listModel()->rowCount(); ++row) {
            const QVariant key = selector.listModel()->keyAt(row);
            const QVariant shade = selector.listModel()->index(row, 2).data(Qt::BackgroundRole);
            EXPECT_EQ(shade.isValid(), selector.listModel()->isChecked(key)) << row;
        }
    }
}

// A Shift+click range over pages the list never read, in a sorted list of
// a larger table, picks every record between the two clicks and no other,
// on SQLite and PostgreSQL.
TEST(RecordPickingRange, ShiftClickAcrossPagesNeverReadPicksTheWholeRange)
{
    for (const char* engine : {"sqlite", "postgres"}) {
        SCOPED_TRACE(engine);
        recordTests::PeopleDatabase people;
        QString why;
        if (!people.open(engine, 5000, &why)) {
            // A database that could not be opened is passed over only if it was marked as skipped.
            // Otherwise the test fails with the reason.
            ASSERT_TRUE(people.skipped) << why.toStdString();
            continue;
        }
        auto table = std::make_shared<clsKeyedTable>(people.desk, QStringLiteral("people"));
        ASSERT_TRUE(table->open());
        jRecordSelector selector;
        selector.resize(700, 500);
        selector.initializeRecordSelector(table, true, false);
        selector.listModel()->setPageSize(10);
        selector.setPickMode(true);
        selector.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&selector, kWaitForDefaultMs));
        clsRecordPageModel* model = selector.listModel();
        // Sorting comes before the first click, since it decides which record stands in which row.
        model->sort(model->columnOfName(QStringLiteral("name")), Qt::DescendingOrder);
        QWidget* area = selector.jRecordList1->viewport();
        // Takes a row of the current page, not a record number, so it must be called after
        // showPage.
        const auto at = [&](int row) { return selector.jRecordList1->visualRect(model->index(row, 2)).center(); };
        // Record 3, then record 3,995 on page 400.
        QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, at(2));
        // Pages count from 0, so row 4 here is place 399 * 10 + 5 = 3995. Nothing shows the pages
        // in between.
        model->showPage(399);
        QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, at(4));
        // Sorted by name downwards, places 3 to 3,995 hold Person 4998 down
        // to Person 1006.
        QList<qlonglong> picked;
        for (const QVariant& key : model->selectedKeys())
            picked << key.toLongLong();
        std::sort(picked.begin(), picked.end());
        // The expected ids come from a plain query on the other connection, not through the keyed
        // table that the selector uses.
        QSqlQuery q(people.other->database());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT id FROM people WHERE name BETWEEN 'Person 1006' AND 'Person 4998' "
                                          "ORDER BY id")));
        QList<qlonglong> expected;
        while (q.next())
            expected << q.value(0).toLongLong();
        // Places 3 to 3995 make 3995 - 3 + 1 = 3993 records. BETWEEN compares names as text, so
        // this count also guards the query itself before its result is used as the yardstick.
        ASSERT_EQ(expected.size(), 3993);
        // Both lists are in id order, so a missing, extra or repeated key shows up as a
        // difference.
        EXPECT_EQ(picked, expected);
        // The text gives places in the sorted list, not ids, and joins the unbroken run into one
        // range.
        EXPECT_EQ(selector.selectionRangeText(), QStringLiteral("3-3995"));
    }
}

} // namespace
