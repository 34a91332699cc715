#include "core/helpers/clsMousePointer.h"
#include "core/helpers/modScreenPointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

struct MousePointer : ::testing::Test {
    void SetUp() override { modScreenPointer::setScreenPointer(0); }
    void TearDown() override
    {
        modScreenPointer::setScreenPointer(0);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    static Qt::CursorShape shownShape()
    {
        const QCursor* c = QGuiApplication::overrideCursor();
        return c ? c->shape() : Qt::BlankCursor;
    }
};

} // namespace

TEST_F(MousePointer, WaitingStateShowsTheHourglassAndReleaseRestoresTheDefault)
{
    {
        clsMousePointer pointer;
        pointer.showWaitingState();
        EXPECT_EQ(modScreenPointer::getScreenPointer(), 11);
        EXPECT_EQ(shownShape(), Qt::WaitCursor);
        EXPECT_EQ(pointer.getPreviousPointer(), 0);
        EXPECT_EQ(pointer.getCurrentPointer(), 11);
    }
    EXPECT_EQ(modScreenPointer::getScreenPointer(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MousePointer, NestedObjectsRestoreInReverseOrder)
{
    clsMousePointer outer;
    outer.showWaitingState();
    {
        // An inner wait under the hourglass saves the hourglass: nothing to
        // restore on release, so the caller's hourglass stays.
        clsMousePointer inner;
        inner.showWaitingState();
        EXPECT_EQ(inner.getPreviousPointer(), 11);
    }
    EXPECT_EQ(modScreenPointer::getScreenPointer(), 11);
    {
        // A prompt in the middle shows the default pointer until released.
        clsMousePointer prompt;
        prompt.showNormalState();
        EXPECT_EQ(modScreenPointer::getScreenPointer(), 0);
    }
    EXPECT_EQ(modScreenPointer::getScreenPointer(), 11);
    outer.restorePreviousState();
    EXPECT_EQ(modScreenPointer::getScreenPointer(), 0);
}

// A wait begun while another part of the program shows its own wait cursor
// takes its hourglass away when it ends: once that part ends too, no cursor
// is left (the hourglass once stayed for good).
TEST_F(MousePointer, AWaitUnderAnotherPartsCursorLeavesNoCursorBehind)
{
    for (const Qt::CursorShape theirs : {Qt::WaitCursor, Qt::ArrowCursor}) {
        SCOPED_TRACE(int(theirs));
        QGuiApplication::setOverrideCursor(QCursor(theirs));
        {
            clsMousePointer pointer;
            pointer.showWaitingState();
            EXPECT_EQ(shownShape(), Qt::WaitCursor);
            EXPECT_EQ(pointer.getPreviousPointer(), 0);
        }
        EXPECT_EQ(modScreenPointer::getScreenPointer(), 0);
        QGuiApplication::restoreOverrideCursor();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST_F(MousePointer, AssignCopiesTheSavedValuesWithoutTouchingTheScreen)
{
    clsMousePointer source;
    source.showWaitingState();
    clsMousePointer copy;
    modScreenPointer::setScreenPointer(3);
    copy.assignObject(source);
    EXPECT_EQ(copy.getPreviousPointer(), 0);
    EXPECT_EQ(copy.getCurrentPointer(), 11);
    EXPECT_EQ(modScreenPointer::getScreenPointer(), 3);
    copy.restorePreviousState();
    source.restorePreviousState();
}

TEST_F(MousePointer, ScreenPointerValuesReadBackAsSet)
{
    // 5 and 15 share a shape; each reads back as the value that was set.
    for (int32_t value : {1, 3, 5, 11, 13, 15, 0}) {
        modScreenPointer::setScreenPointer(value);
        EXPECT_EQ(modScreenPointer::getScreenPointer(), value);
    }
    modScreenPointer::setScreenPointer(11);
    modScreenPointer::setScreenPointer(77);
    EXPECT_EQ(modScreenPointer::getScreenPointer(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
