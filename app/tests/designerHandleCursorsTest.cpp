// The pointer over a selection handle in the running designer: the cursor
// says which way the handle resizes while one object is selected, and is
// the plain arrow while several are (their handles do not resize).
#include "app/tests/designerWindowFixture.h"
#include "document/clsCollObj.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"

#include <QMouseEvent>

namespace {

class DesignerHandleCursors : public DesignerWindowFixture {
protected:
    void TearDown() override
    {
        modMessageBox::recorder().queueReply(mb::No);
        DesignerWindowFixture::TearDown();
    }
    static QPoint pixelOf(frmOUDoc* w, QPoint mils) { return w->surface()->milsToPixels(mils.x(), mils.y()).toPoint(); }
    static Qt::CursorShape cursorAt(frmOUDoc* w, QPoint mils)
    {
        // A move with no button held, as the pointer passing over.
        const QPointF at = pixelOf(w, mils);
        QMouseEvent move(QEvent::MouseMove, at, w->surface()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w->surface(), &move);
        return w->surface()->cursor().shape();
    }
};

TEST_F(DesignerHandleCursors, EachHandleShowsItsResizeDirectionOnlyForASingleSelection)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    click("tlbToolboxObjects", "RECTANGLE");
    drag(w, {400, 400}, {1000, 800});
    click("tlbToolboxObjects", "LINE");
    drag(w, {1400, 300}, {1800, 700});
    auto objects = w->getCurrentLayer()->getObjects();
    ASSERT_EQ(objects->getNumberOfObjects(), 2);
    ObjectPtr line = objects->getObjectItem(1);
    ObjectPtr box = objects->getObjectItem(2);
    ASSERT_EQ(line->getObjectType(), infDesignObject::otLine);
    const Qt::CursorShape plain = w->surface()->cursor().shape();

    w->surface()->selectObjectAt(2, 0);
    const std::vector<QPoint> handles = w->surface()->selectionHandles(*box);
    ASSERT_EQ(handles.size(), 8u);
    const Qt::CursorShape expected[8] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                         Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                         Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    for (size_t i = 0; i < handles.size(); ++i)
        EXPECT_EQ(cursorAt(w, handles[i]), expected[i]) << "handle " << i + 1;
    EXPECT_EQ(cursorAt(w, {700, 600}), plain) << "inside the object, away from its handles";

    // Off a handle the cursor goes back; a line's ends move either way.
    w->surface()->unselectAll();
    w->surface()->selectObjectAt(1, 0);
    for (const QPoint& end : w->surface()->selectionHandles(*line))
        EXPECT_EQ(cursorAt(w, end), Qt::SizeAllCursor);

    // Two selected: their handles resize nothing and show the arrow.
    w->surface()->selectObjectAt(2, 1);
    ASSERT_EQ(w->surface()->selectedCount(), 2);
    EXPECT_EQ(cursorAt(w, handles[0]), plain);
    EXPECT_EQ(cursorAt(w, w->surface()->selectionHandles(*line)[1]), plain);
}

} // namespace
