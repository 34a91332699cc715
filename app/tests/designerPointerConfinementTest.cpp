// The pointer stays on the visible canvas while the user drags an object
// or one of its handles in the running designer, and is free again when
// the button goes up, or when an error is reported mid-drag (no message
// box under a confined pointer).
#include "app/tests/designerWindowFixture.h"
#include "widgets/controls/clsCursorControl.h"
#include "document/clsCollObj.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "platform/runtime/rtError.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modCLShare.h"

namespace {

class DesignerPointerConfinement : public DesignerWindowFixture {};

// A recording message box that notes whether the pointer was confined
// while each box showed.
class ConfinementAtShow : public clsRecordingMessageBox {
public:
    int32_t show(const QString& text, int32_t style, const QString& title) override
    {
        confinedAtShow.push_back(clsCursorControl::confinement());
        return clsRecordingMessageBox::show(text, style, title);
    }
    std::vector<std::optional<QRect>> confinedAtShow;
};

TEST_F(DesignerPointerConfinement, ADragKeepsThePointerOnTheCanvasUntilTheReleaseOrAnError)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    click("tlbToolboxObjects", "RECTANGLE");
    drag(w, {400, 400}, {1000, 800});
    ASSERT_EQ(w->getCurrentLayer()->getObjects()->getNumberOfObjects(), 1);
    EXPECT_FALSE(clsCursorControl::confinement()) << "drawing a shape leaves the pointer free";
    click("tlbToolboxObjects", "POINTER");
    jDesignSurface* s = w->surface();
    const QRect visible = s->visibleRegion().boundingRect();
    const QRect canvas(s->mapToGlobal(visible.topLeft()), visible.size());
    const auto pixel = [s](QPoint mils) { return s->milsToPixels(mils.x(), mils.y()).toPoint(); };

    // Moving the object.
    QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, pixel({700, 600}));
    QTest::mouseMove(s, pixel({800, 700}));
    EXPECT_EQ(clsCursorControl::confinement(), canvas);
    QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, pixel({800, 700}));
    EXPECT_FALSE(clsCursorControl::confinement());
    ObjectPtr box = w->getCurrentLayer()->getObjects()->getObjectItem(1);
    ASSERT_TRUE(box->isSelected());

    // Resizing it by a handle; an error reported on the way frees the
    // pointer before its message shows.
    const std::vector<QPoint> handles = s->selectionHandles(*box);
    ASSERT_FALSE(handles.empty());
    QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, pixel(handles.back()));
    QTest::mouseMove(s, pixel(handles.back() + QPoint(200, 0)));
    EXPECT_EQ(clsCursorControl::confinement(), canvas);
    auto probe = std::make_shared<ConfinementAtShow>();
    modMessageBox::setService(probe);
    rt::raise(rt::errFileNotFound);
    modCLShare::reportError(QStringLiteral("DesignerPointerConfinement"), rt::errFileNotFound);
    modMessageBox::setService(nullptr);
    ASSERT_EQ(probe->confinedAtShow.size(), 1u);
    EXPECT_FALSE(probe->confinedAtShow[0]) << "the message showed under a confined pointer";
    EXPECT_FALSE(clsCursorControl::confinement());
    QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, pixel(handles.back() + QPoint(200, 0)));
    EXPECT_FALSE(clsCursorControl::confinement());
}

} // namespace
