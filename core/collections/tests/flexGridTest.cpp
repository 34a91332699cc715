/*
 * Sends mouse events to grid headers, resizes sections by code and counts how often modFlexGrid
 * tells a grid's control about it. The fixture shows a 3 by 3 table with a Control tied to it;
 * each test starts the watch itself, and TearDown ends it. A call needs a press, a width change
 * and a release in that order, and it arrives through the event loop, so the counts are read after
 * settle.
 */
#include "core/collections/infFlexGrid.h"
#include "core/collections/modFlexGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Counts the calls and keeps the key that modFlexGrid stores through setOriginalWinProc; the key
// is 0 while the grid is not watched.
class Control : public infFlexGrid {
public:
    explicit Control(QAbstractItemView* grid) : m_grid(grid) {}
    void columnResized() override { ++resized; }
    int32_t getOriginalWinProc() const override { return m_proc; }
    void setOriginalWinProc(int32_t value) override { m_proc = value; }
    QAbstractItemView* getMSFlexGrid() const override { return m_grid; }

    int resized = 0;

private:
    QAbstractItemView* m_grid;
    int32_t m_proc = 0;
};

void send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    // sendEvent delivers at once, so the target has handled the event when send returns.
    QApplication::sendEvent(target, &event);
}

struct GridColumnResize : ::testing::Test {
    void SetUp() override
    {
        table = std::make_unique<QTableWidget>(3, 3);
        table->resize(400, 200);
        table->show();
        header = table->horizontalHeader();
        control = std::make_unique<Control>(table.get());
    }
    // Runs while the control still exists. Where a test has already ended the watch, this is a
    // second call that must do nothing.
    void TearDown() override { modFlexGrid::unsubclassFlexGrid(control.get()); }

    // The point lies near the left edge of the first section, away from its divider, so a width
    // changes only when the test calls resizeSection.
    void press() { send(header->viewport(), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton); }
    void release() { send(header->viewport(), QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton); }
    void settle() { QCoreApplication::processEvents(); }

    std::unique_ptr<QTableWidget> table;
    QHeaderView* header = nullptr;
    std::unique_ptr<Control> control;
};

} // namespace

TEST_F(GridColumnResize, DraggingADividerCallsTheControlOnceAfterTheRelease)
{
    modFlexGrid::subclassFlexGrid(control.get());
    EXPECT_GT(control->getOriginalWinProc(), 0);

    QWidget* viewport = header->viewport();
    // Last pixel of section 0: a section starting at 0 and 100 wide gives 99, close enough to the
    // edge for the header to begin a resize.
    const int divider = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    const int y = header->height() / 2;
    const int before = header->sectionSize(0);
    send(viewport, QEvent::MouseButtonPress, {divider, y}, Qt::LeftButton, Qt::LeftButton);
    // A move has no causing button, so the held left button is passed in the buttons argument;
    // without it the header would drop the drag.
    send(viewport, QEvent::MouseMove, {divider + 20, y}, Qt::NoButton, Qt::LeftButton);
    send(viewport, QEvent::MouseMove, {divider + 40, y}, Qt::NoButton, Qt::LeftButton);
    settle();
    ASSERT_GT(header->sectionSize(0), before);
    // The width has changed and the events have run, but nothing is reported until the button goes
    // up.
    EXPECT_EQ(control->resized, 0);

    send(viewport, QEvent::MouseButtonRelease, {divider + 40, y}, Qt::LeftButton, Qt::NoButton);
    settle();
    EXPECT_EQ(control->resized, 1);
}

TEST_F(GridColumnResize, ClicksAndResizesByCodeCallNothing)
{
    modFlexGrid::subclassFlexGrid(control.get());
    // First a click without a width change, then a width change without a button held: neither
    // half is enough alone.
    press();
    release();
    header->resizeSection(1, 150);
    settle();
    EXPECT_EQ(control->resized, 0);

    press();
    header->resizeSection(1, 90);
    release();
    settle();
    EXPECT_EQ(control->resized, 1);
}

TEST_F(GridColumnResize, WatchingTwiceOrEndingTwiceIsHarmless)
{
    modFlexGrid::unsubclassFlexGrid(control.get());
    EXPECT_EQ(control->getOriginalWinProc(), 0);

    modFlexGrid::subclassFlexGrid(control.get());
    const int32_t key = control->getOriginalWinProc();
    // The second call keeps the key and adds no second watcher, or the drag below would count 2.
    modFlexGrid::subclassFlexGrid(control.get());
    EXPECT_EQ(control->getOriginalWinProc(), key);
    press();
    header->resizeSection(0, 120);
    release();
    settle();
    EXPECT_EQ(control->resized, 1);

    modFlexGrid::unsubclassFlexGrid(control.get());
    modFlexGrid::unsubclassFlexGrid(control.get());
    EXPECT_EQ(control->getOriginalWinProc(), 0);
    press();
    header->resizeSection(0, 60);
    release();
    settle();
    EXPECT_EQ(control->resized, 1);

    modFlexGrid::subclassFlexGrid(nullptr);
    modFlexGrid::unsubclassFlexGrid(nullptr);
}

TEST_F(GridColumnResize, EachGridReachesOnlyItsOwnControl)
{
    QTreeWidget tree;
    tree.setColumnCount(3);
    tree.show();
    Control treeControl(&tree);
    modFlexGrid::subclassFlexGrid(control.get());
    modFlexGrid::subclassFlexGrid(&treeControl);
    EXPECT_NE(treeControl.getOriginalWinProc(), control->getOriginalWinProc());

    press();
    header->resizeSection(2, 70);
    release();
    // A repaint of the other grid after the release must not reach its control.
    tree.header()->resizeSection(0, 80);
    tree.repaint();
    settle();
    EXPECT_EQ(control->resized, 1);
    EXPECT_EQ(treeControl.resized, 0);
    // The tree and its control are locals and TearDown knows only the fixture's control, so this
    // watch has to end here.
    modFlexGrid::unsubclassFlexGrid(&treeControl);
}

TEST_F(GridColumnResize, AGridClosedBeforeTheQueuedCallCallsNothing)
{
    modFlexGrid::subclassFlexGrid(control.get());
    press();
    header->resizeSection(0, 130);
    release();
    // The release has already queued the call, so the table goes while that call is pending.
    table.reset();
    settle();
    EXPECT_EQ(control->resized, 0);
    // The control still returns the address of the deleted table, so ending the watch must not
    // dereference it.
    modFlexGrid::unsubclassFlexGrid(control.get());
    EXPECT_EQ(control->getOriginalWinProc(), 0);
}
