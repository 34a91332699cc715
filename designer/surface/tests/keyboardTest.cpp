// Keys on the canvas: nudges and Shift resizes in steps of ten mils that
// end as one step when the key is released, Esc abandoning them, Delete,
// and the letter keys that align, group and switch tools.
#include "designer/surface/tests/surfaceTestSupport.h"

using surfaceTest::boxOf;

namespace {

class Keyboard : public surfaceTest::SurfaceTest {
protected:
    void presses(Qt::Key key, int times, Qt::KeyboardModifiers keys = {})
    {
        for (int n = 0; n < times; ++n)
            QTest::keyPress(surface(), key, keys);
    }
};

TEST_F(Keyboard, ArrowsNudgeTheSelectionAsOneStepAndEscAbandons)
{
    ObjectPtr a = add(1, 400, 400, 200, 200);
    ObjectPtr b = add(2, 1000, 400, 200, 200);
    window->selectAll();

    presses(Qt::Key_Right, 5);
    EXPECT_EQ(boxOf(a, 0), 400) << "the ghost moves, the objects wait for the release";
    QTest::keyRelease(surface(), Qt::Key_Right);
    EXPECT_EQ(boxOf(a, 0), 450);
    EXPECT_EQ(boxOf(b, 0), 1050);
    EXPECT_EQ(surface()->history().getBackwardHistoryCount(), 1);
    EXPECT_EQ(surface()->history().getPreviousOperationType(), clsEditOperation::ModifyLayer);

    presses(Qt::Key_Up, 3);
    QTest::keyPress(surface(), Qt::Key_Escape);
    QTest::keyRelease(surface(), Qt::Key_Up);
    EXPECT_EQ(boxOf(a, 1), 400);
    EXPECT_EQ(surface()->history().getBackwardHistoryCount(), 1);
    EXPECT_EQ(surface()->selectedCount(), 2);

    // Undoing a layer step puts copies of the objects back.
    ASSERT_TRUE(window->undo());
    EXPECT_EQ(boxOf(objects()->getObjectItem(1), 0), 400);
    EXPECT_EQ(boxOf(objects()->getObjectItem(2), 0), 1000);
}

TEST_F(Keyboard, ShiftArrowsResizeOnTheRightThenTheBottomHandle)
{
    ObjectPtr box = add(1, 400, 400, 200, 200);
    ObjectPtr line = add(0, 1200, 400, 400, 0);
    surface()->selectObjectAt(1, 0);
    presses(Qt::Key_Right, 5, Qt::ShiftModifier);
    // Changing the arrow commits the resize so far and goes on downwards.
    presses(Qt::Key_Down, 2, Qt::ShiftModifier);
    QTest::keyRelease(surface(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(boxOf(box, 0), 400);
    EXPECT_EQ(boxOf(box, 2), 250);
    EXPECT_EQ(boxOf(box, 3), 220);
    EXPECT_EQ(surface()->history().getBackwardHistoryCount(), 2);

    // On a line Shift moves the second end.
    window->unselectAll();
    surface()->selectObjectAt(2, 0);
    presses(Qt::Key_Up, 3, Qt::ShiftModifier);
    QTest::keyRelease(surface(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(line->getX1(), 1200);
    EXPECT_EQ(line->getY1(), 400);
    EXPECT_EQ(line->getY2(), 370);
}

TEST_F(Keyboard, DeleteAlignGroupAndToolKeys)
{
    ObjectPtr a = add(1, 400, 400, 200, 200);
    ObjectPtr b = add(1, 1000, 800, 200, 200);
    window->selectAll();
    const QString start = documentText();

    // L aligns the selection on the page's left edge.
    QTest::keyClick(surface(), Qt::Key_L);
    EXPECT_EQ(boxOf(a, 0), surface()->documentBounds().getXMin());
    // G groups the two into one object, U splits it again.
    QTest::keyClick(surface(), Qt::Key_G);
    ASSERT_EQ(objects()->getNumberOfObjects(), 1);
    EXPECT_EQ(objects()->getObjectItem(1)->getObjectType(), infDesignObject::otObjectGroup);
    QTest::keyClick(surface(), Qt::Key_U);
    ASSERT_EQ(objects()->getNumberOfObjects(), 2);
    EXPECT_EQ(surface()->selectedCount(), 2);
    QTest::keyClick(surface(), Qt::Key_Delete);
    EXPECT_EQ(objects()->getNumberOfObjects(), 0);

    while (window->undo()) {
    }
    EXPECT_EQ(documentText(), start);

    QTest::keyClick(surface(), Qt::Key_Z);
    EXPECT_EQ(window->toolSelected(), DesignTool::Zoom);
    QTest::keyClick(surface(), Qt::Key_S);
    EXPECT_EQ(window->toolSelected(), DesignTool::Pointer);
    // Esc unselects.
    window->selectAll();
    QTest::keyClick(surface(), Qt::Key_Escape);
    EXPECT_EQ(surface()->selectedCount(), 0);
}

TEST_F(Keyboard, HighlightWalkSpaceSelectsAndStretchKeys)
{
    ObjectPtr a = add(1, 400, 400, 200, 200);
    ObjectPtr b = add(1, 1000, 400, 200, 200);
    ObjectPtr c = add(1, 1600, 400, 300, 100);
    // N starts at the bottom-most object and walks to the front, wrapping.
    const ObjectPtr walk[] = {c, b, a, c};
    for (const ObjectPtr& expected : walk) {
        QTest::keyClick(surface(), Qt::Key_N);
        EXPECT_EQ(surface()->highlightedObject(), expected);
    }
    QTest::keyClick(surface(), Qt::Key_P);
    EXPECT_EQ(surface()->highlightedObject(), a);
    QTest::keyClick(surface(), Qt::Key_Space);
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(surface()->highlightedObject(), nullptr);

    // W stretches the one selected object across the page; Shift+H gives
    // the selection the active object's height.
    const clsBoundingBox page = surface()->documentBounds();
    QTest::keyClick(surface(), Qt::Key_W);
    EXPECT_EQ(boxOf(a, 0), page.getXMin());
    EXPECT_EQ(boxOf(a, 2), page.getWidth());
    surface()->selectObjectAt(3, 2);
    surface()->selectObjectAt(1, 0);
    QTest::keyClick(surface(), Qt::Key_H, Qt::ShiftModifier);
    EXPECT_EQ(boxOf(objects()->getObjectItem(3), 3), 200);
    EXPECT_EQ(surface()->history().getBackwardHistoryCount(), 2);
}

TEST_F(Keyboard, StretchSymmetryAndGroupPlaces)
{
    const clsBoundingBox page = surface()->documentBounds();
    struct Case {
        double outline;
        int32_t inset;
    };
    for (const Case& c : {Case{3, 2}, {1, 0}, {5, 2}}) {
        ObjectPtr box = add(1, 400, 400, 200, 100);
        box->setProperty(infDesignObject::pidOutlineWidth, c.outline);
        window->unselectAll();
        surface()->selectObjectAt(objects()->getNumberOfObjects(), 0);
        ASSERT_TRUE(window->stretchToPage(0)) << c.outline;
        EXPECT_EQ(boxOf(box, 0), c.inset);
        EXPECT_EQ(boxOf(box, 2), page.getWidth() - 2 * c.inset);
        EXPECT_EQ(boxOf(box, 1), 400);
    }
    ObjectPtr line = add(0, 500, 300, -300, -200);
    window->unselectAll();
    surface()->selectObjectAt(objects()->getNumberOfObjects(), 0);
    ASSERT_TRUE(window->stretchToPage(1));
    EXPECT_EQ(line->getY1(), page.getHeight());
    EXPECT_EQ(line->getY2(), 0);
    EXPECT_EQ(line->getX1(), 500);

    ObjectPtr wide = add(1, 400, 400, 100, 40);
    window->unselectAll();
    surface()->selectObjectAt(objects()->getNumberOfObjects(), 0);
    QTest::keyClick(surface(), Qt::Key_O, Qt::ShiftModifier);
    EXPECT_EQ(boxOf(wide, 2), 100);
    EXPECT_EQ(boxOf(wide, 3), 100);

    // Five objects: grouping 2 and 4 puts the group in front; ungrouping it
    // puts its members back in their order, each freshly named.
    window->selectAll();
    window->deleteSelection();
    for (int n = 0; n < 5; ++n)
        add(1, 300 * n, 100, 200, 200);
    const ObjectPtr second = objects()->getObjectItem(2);
    const ObjectPtr fourth = objects()->getObjectItem(4);
    surface()->selectObjectAt(2, 0);
    surface()->selectObjectAt(4, 2);
    ASSERT_TRUE(window->group());
    ASSERT_EQ(objects()->getNumberOfObjects(), 4);
    EXPECT_EQ(objects()->getObjectItem(1)->getObjectType(), infDesignObject::otObjectGroup);
    window->arrange(ArrangeCommand::SendBackward);
    ASSERT_TRUE(window->ungroup());
    ASSERT_EQ(objects()->getNumberOfObjects(), 5);
    EXPECT_EQ(boxOf(objects()->getObjectItem(2), 0), boxOf(second, 0));
    EXPECT_EQ(boxOf(objects()->getObjectItem(3), 0), boxOf(fourth, 0));
    EXPECT_EQ(objects()->getActiveObjectIndex(), 2);
    EXPECT_NE(objects()->getObjectItem(2)->getObjectName(), second->getObjectName());
}

TEST_F(Keyboard, ArrangementMovesTheActiveObjectInTheStack)
{
    ObjectPtr a = add(1, 400, 400, 200, 200);
    ObjectPtr b = add(1, 500, 500, 200, 200);
    ObjectPtr c = add(1, 600, 600, 200, 200);
    struct Case {
        ArrangeCommand command;
        int32_t from;
        int32_t to;
    };
    const Case cases[] = {
        {ArrangeCommand::BringToFront, 3, 1}, {ArrangeCommand::SendToBack, 1, 3},
        {ArrangeCommand::BringForward, 3, 2}, {ArrangeCommand::SendBackward, 2, 3},
    };
    for (const Case& c : cases) {
        const ObjectPtr moved = objects()->getObjectItem(c.from);
        window->unselectAll();
        surface()->selectObjectAt(c.from, 0);
        const QString before = documentText();
        ASSERT_TRUE(window->arrange(c.command));
        EXPECT_EQ(objects()->getObjectItem(c.to), moved);
        EXPECT_EQ(objects()->getActiveObject(), moved);
        ASSERT_TRUE(window->undo());
        EXPECT_EQ(documentText(), before);
        ASSERT_TRUE(window->redo());
    }
    // Nothing to do at the edge: no step.
    window->unselectAll();
    surface()->selectObjectAt(1, 0);
    const int32_t steps = surface()->history().getBackwardHistoryCount();
    EXPECT_FALSE(window->arrange(ArrangeCommand::BringToFront));
    EXPECT_EQ(surface()->history().getBackwardHistoryCount(), steps);
}

} // namespace

namespace {

// Enter with a drawing tool places its object in the middle of the page,
// half the page's size, as the keyboard's way to add one; the pointer is
// the tool afterwards, and Enter then adds nothing.
TEST_F(Keyboard, EnterWithADrawingToolPlacesItsObjectInTheMiddleOfThePage)
{
    const auto page = surface()->document()->getBoundingBox();
    ASSERT_TRUE(page);
    for (const DesignTool tool : {DesignTool::Rectangle, DesignTool::Ellipse}) {
        SCOPED_TRACE(static_cast<int>(tool));
        const int32_t before = objects()->getNumberOfObjects();
        window->setToolSelected(tool);
        QTest::keyClick(surface(), Qt::Key_Return);
        ASSERT_EQ(objects()->getNumberOfObjects(), before + 1);
        const auto box = objects()->getObjectItem(objects()->getNumberOfObjects())->getBoundingBox();
        EXPECT_NEAR(box->getX() + box->getWidth() / 2.0, page->getX() + page->getWidth() / 2.0, 1);
        EXPECT_NEAR(box->getY() + box->getHeight() / 2.0, page->getY() + page->getHeight() / 2.0, 1);
        EXPECT_EQ(surface()->tool(), DesignTool::Pointer);
        surface()->unselectAll();
        QTest::keyClick(surface(), Qt::Key_Return);
        EXPECT_EQ(objects()->getNumberOfObjects(), before + 1);
    }
}

} // namespace

namespace {

using Arrangement = surfaceTest::SurfaceTest;

// Lined up with an active object standing in the margin beside the page,
// an object stays lined up with it; made the same size, an object wholly
// beside the page comes back to the page's edge.
TEST_F(Arrangement, AlignmentKeepsToTheCanvasAndSameSizeToThePage)
{
    const int32_t right = surface()->documentBounds().getXMax();
    ObjectPtr other = add(1, 100, 400, 200, 200);
    ObjectPtr active = add(1, right + 20, 400, 150, 100);
    surface()->selectObjectAt(1, 0);
    surface()->selectObjectAt(2, 1);
    ASSERT_EQ(surface()->currentObjects()->getActiveObject(), active);
    ASSERT_TRUE(window->align(1, 0, AlignReference::ActiveObject));
    // Lined up by their outlines, which may differ by a unit.
    EXPECT_NEAR(boxOf(other, 0), right + 20, 1);
    ASSERT_TRUE(window->undo());

    // Now the object in the margin takes the width of one on the page.
    other = objects()->getObjectItem(1);
    active = objects()->getObjectItem(2);
    window->unselectAll();
    surface()->selectObjectAt(2, 0);
    surface()->selectObjectAt(1, 1);
    ASSERT_EQ(surface()->currentObjects()->getActiveObject(), other);
    ASSERT_TRUE(window->makeSameSize(clsCollObj::ssWidth));
    EXPECT_EQ(boxOf(active, 2), 200);
    EXPECT_EQ(boxOf(active, 0), right);
}

} // namespace
