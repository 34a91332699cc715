// Mouse capture, confinement and pointer swaps of one control, asked for
// through the holder's answer to eveGetCursorOwner.
#include "testsupport/waitFor.h"
#include "widgets/controls/clsCursorControl.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A control in a window, and the instance that acts on it.
struct Owned {
    QWidget window;
    QWidget owner{&window};
    clsCursorControl control;
    bool answers = true;
    Owned()
    {
        QObject::connect(&control, &clsCursorControl::eveGetCursorOwner,
                         [this](QWidget** o) { *o = answers ? &owner : nullptr; });
        window.resize(300, 200);
        owner.setGeometry(40, 30, 200, 100);
        window.show();
    }
};

TEST(CursorControl, SwappedPointersComeBackToTheShapeFromBeforeTheFirstSwap)
{
    Owned o;
    o.owner.setCursor(Qt::IBeamCursor);
    o.control.restoreOriginalCursor();
    EXPECT_EQ(o.control.getOriginalPointer(), -1) << "a fresh instance has nothing to restore";
    EXPECT_EQ(o.owner.cursor().shape(), Qt::IBeamCursor);

    o.control.showNewCursor(clsCursorControl::kSizePointer, QString());
    EXPECT_EQ(o.owner.cursor().shape(), Qt::SizeAllCursor);
    o.control.showNewCursor(clsCursorControl::kCustomPointer, QStringLiteral("HAND"));
    EXPECT_EQ(o.owner.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(o.control.getOriginalPointer(), 3) << "the I-beam the owner had";
    o.control.restoreOriginalCursor();
    EXPECT_EQ(o.owner.cursor().shape(), Qt::IBeamCursor);
    // The saved shape stays: a later swap and restore return to it again.
    o.control.showNewCursor(12, QString());
    EXPECT_EQ(o.owner.cursor().shape(), Qt::ForbiddenCursor);
    o.control.restoreToNormal();
    EXPECT_EQ(o.owner.cursor().shape(), Qt::IBeamCursor);

    // A custom shape without a name keeps the picture the owner shows.
    o.control.showNewCursor(clsCursorControl::kCustomPointer, QString());
    EXPECT_EQ(o.owner.cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(o.owner.property("MousePointer").toInt(), clsCursorControl::kCustomPointer);

    // An owner without a cursor of its own gets none back.
    Owned plain;
    plain.control.showNewCursor(2, QString());
    EXPECT_EQ(plain.control.getOriginalPointer(), clsCursorControl::kDefaultPointer);
    plain.control.restoreOriginalCursor();
    EXPECT_FALSE(plain.owner.testAttribute(Qt::WA_SetCursor));
}

TEST(CursorControl, CaptureEndsWithEitherReleaseAndEveryCallWithoutAnOwnerDoesNothing)
{
    Owned o;
    o.control.captureCursorEvents();
    EXPECT_TRUE(o.control.getIsCaptured());
    EXPECT_EQ(QWidget::mouseGrabber(), &o.owner);
    o.control.restoreToNormal();
    EXPECT_FALSE(o.control.getIsCaptured());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // A user that captures only while not captured captures again.
    if (!o.control.getIsCaptured())
        o.control.captureCursorEvents();
    EXPECT_TRUE(o.control.getIsCaptured());
    clsCursorControl copy;
    copy.assignObject(o.control);
    EXPECT_TRUE(copy.getIsCaptured());
    o.control.releaseCursorCapture();
    EXPECT_FALSE(o.control.getIsCaptured());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    o.answers = false;
    EXPECT_EQ(o.control.getCursorOwner(), nullptr);
    o.control.captureCursorEvents();
    EXPECT_FALSE(o.control.getIsCaptured());
    o.control.showNewCursor(clsCursorControl::kSizePointer, QString());
    EXPECT_EQ(o.control.getOriginalPointer(), -1);
    o.control.restrictCursorToOwner();
    EXPECT_FALSE(clsCursorControl::confinement());
}

// The rectangle is kept as asked for until any instance releases it; off
// X11 (the offscreen platform the suite runs on) the pointer stays free.
TEST(CursorControl, ConfinementIsHeldUntilReleasedAndAppliedOnlyWhereTheDisplayAllows)
{
    EXPECT_EQ(clsCursorControl::canConfine(), QGuiApplication::platformName() == QLatin1String("xcb"))
        << qPrintable(QGuiApplication::platformName());
    Owned o;
    o.control.restrictCursorToArea(300, 200, 100, 50);
    EXPECT_EQ(clsCursorControl::confinement(), QRect(QPoint(100, 50), QPoint(300, 200)));
    o.control.restrictCursorToOwner();
    EXPECT_EQ(clsCursorControl::confinement(), QRect(o.owner.mapToGlobal(QPoint(0, 0)), QSize(200, 100)));
    // Another instance's release ends it: it belongs to the whole program.
    clsCursorControl other;
    other.restoreToNormal();
    EXPECT_FALSE(clsCursorControl::confinement());

    o.control.captureCursorEvents();
    o.control.restrictCursorToArea(0, 0, 10, 10);
    o.control.showNewCursor(2, QString());
    clsCursorControl::releaseAll();
    EXPECT_FALSE(clsCursorControl::confinement());
    EXPECT_FALSE(o.control.getIsCaptured());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_FALSE(o.owner.testAttribute(Qt::WA_SetCursor));
}

// On an X11 display the pointer cannot be taken out of the rectangle, not
// even by a warp, until the confinement ends. The suite runs offscreen and
// skips it; on a display (Xvfb will do) run the test program with
// "-platform xcb".
TEST(CursorControl, OnX11ThePointerStaysInTheRectangleUntilReleased)
{
    if (!clsCursorControl::canConfine())
        GTEST_SKIP() << "the display does not let a program confine the pointer: "
                     << qPrintable(QGuiApplication::platformName());
    Owned o;
    o.window.activateWindow();
    QApplication::setActiveWindow(&o.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&o.window, kWaitForDefaultMs));
    const QRect area(QPoint(100, 100), QPoint(199, 149));
    QCursor::setPos(150, 120);
    o.control.restrictCursorToArea(area.left(), area.top(), area.right(), area.bottom());
    QCursor::setPos(600, 400);
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(QCursor::pos())) << QCursor::pos().x() << "," << QCursor::pos().y();
    o.control.restoreToNormal();
    QCursor::setPos(600, 400);
    QApplication::processEvents();
    EXPECT_EQ(QCursor::pos(), QPoint(600, 400));
}

} // namespace
