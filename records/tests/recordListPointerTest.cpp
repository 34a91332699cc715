// The pointer over the record list: the hand while the mouse is over a
// record's number, which opens the record; the list's own pointer over the
// other cells, once the mouse has left the rows and when the list shows
// again after it was hidden.
#include "testsupport/waitFor.h"
#include "records/list/clsRecordPageModel.h"
#include "records/list/jRecordSelector.h"
#include "records/tests/recordTestSupport.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(RecordListPointer, TheHandShowsOnlyWhileTheMouseIsOverARecordsNumber)
{
    recordTests::PeopleDatabase people;
    QString why;
    ASSERT_TRUE(people.open("sqlite", 30, &why)) << why.toStdString();
    auto table = std::make_shared<clsKeyedTable>(people.desk, QStringLiteral("people"));
    ASSERT_TRUE(table->open());
    jRecordSelector selector;
    selector.resize(700, 500);
    selector.initializeRecordSelector(table, true, false);
    selector.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&selector, kWaitForDefaultMs));
    QWidget* rows = selector.jRecordList1->viewport();
    const auto cell = [&](int column) {
        return selector.jRecordList1->visualRect(selector.listModel()->index(2, column)).center();
    };
    const auto hand = [rows] { return rows->cursor().shape() == Qt::PointingHandCursor; };
    const int number = clsRecordPageModel::kNumberColumn;
    const int name = number + 1;

    QTest::mouseMove(rows, cell(number));
    EXPECT_TRUE(hand());
    QTest::mouseMove(rows, cell(name));
    EXPECT_FALSE(hand());

    QTest::mouseMove(rows, cell(number));
    ASSERT_TRUE(hand());
    QTest::mouseMove(selector.txtSelectedRecords, QPoint(2, 2));
    EXPECT_FALSE(hand()) << "the hand outlasted the mouse leaving the rows";

    QTest::mouseMove(rows, cell(number));
    ASSERT_TRUE(hand());
    selector.hide();
    selector.show();
    EXPECT_FALSE(hand()) << "the hand outlasted the list being hidden";

    // Without record links a number is a plain cell.
    selector.listModel()->setShowRecordLinks(false);
    QTest::mouseMove(rows, cell(number) + QPoint(1, 1));
    EXPECT_FALSE(hand());
}

} // namespace
