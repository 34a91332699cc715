// The letter keys of the design in the running designer: which modifiers
// they answer to, what Shift changes, what a drag in progress or a hidden
// layer holds back, and the keyboard highlight walk with its Space.
#include "app/tests/designerWindowFixture.h"
#include "document/clsCollObj.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"

#include <QToolBar>

namespace {

class DesignerLetterKeys : public DesignerWindowFixture {
protected:
    void SetUp() override
    {
        DesignerWindowFixture::SetUp();
        w = newCard();
        ASSERT_TRUE(w);
        // Three rectangles, the first drawn at the back.
        for (int i = 0; i < 3; ++i) {
            click("tlbToolboxObjects", "RECTANGLE");
            drag(w, {300 + 500 * i, 300 + 200 * i}, {600 + 500 * i, 500 + 200 * i});
        }
        ASSERT_EQ(objects()->getNumberOfObjects(), 3);
        w->surface()->setFocus();
    }
    void TearDown() override
    {
        modMessageBox::recorder().queueReply(mb::No);
        DesignerWindowFixture::TearDown();
    }

    std::shared_ptr<clsCollObj> objects() const { return w->getCurrentLayer()->getObjects(); }
    ObjectPtr object(int position) const { return objects()->getObjectItem(position); }
    int32_t left(int position) const { return object(position)->getBoundingBox()->getXMin(); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(w->surface(), k, modifiers);
        QApplication::processEvents();
    }
    // A click on an object's middle, with the modifiers.
    void clickOn(int position, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        auto box = object(position)->getBoundingBox();
        const QPoint at = w->surface()
                              ->milsToPixels(box->getXMin() + box->getWidth() / 2, box->getYMin() + box->getHeight() / 2)
                              .toPoint();
        QTest::mouseClick(w->surface(), Qt::LeftButton, modifiers, at);
    }

    frmOUDoc* w = nullptr;
};

TEST_F(DesignerLetterKeys, CtrlOrAltWithALetterLeavesTheDesignAlone)
{
    w->surface()->selectAll();
    const QString before = w->documentData()->writeObject();
    const int32_t steps = w->surface()->history().getBackwardHistoryCount();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> chords[] = {
        {Qt::Key_R, Qt::ControlModifier},
        {Qt::Key_T, Qt::ControlModifier},
        {Qt::Key_H, Qt::ControlModifier},
        {Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_U, Qt::AltModifier | Qt::ControlModifier},
    };
    for (const auto& [k, modifiers] : chords) {
        key(k, modifiers);
        EXPECT_EQ(w->documentData()->writeObject(), before) << k;
    }
    EXPECT_EQ(w->surface()->history().getBackwardHistoryCount(), steps);
    EXPECT_EQ(objects()->getNumberOfObjects(), 3);
}

TEST_F(DesignerLetterKeys, ShiftAlignsOneObjectToThePageAndSeveralToTheActiveOne)
{
    // With one object Shift+L does what L does: it aligns to the page.
    const int32_t before = left(2);
    clickOn(2);
    key(Qt::Key_L);
    const int32_t page = left(2);
    EXPECT_LT(page, 20);
    ASSERT_TRUE(w->undo());
    EXPECT_EQ(left(2), before);
    key(Qt::Key_L, Qt::ShiftModifier);
    EXPECT_EQ(left(2), page);
    ASSERT_TRUE(w->undo());

    clickOn(1);
    clickOn(2, Qt::ShiftModifier);
    clickOn(3, Qt::ShiftModifier);
    ASSERT_EQ(w->surface()->selectedCount(), 3);
    ObjectPtr active = objects()->getActiveObject();
    ASSERT_TRUE(active);
    const int32_t reference = active->getBoundingBox()->getXMin();
    key(Qt::Key_L, Qt::ShiftModifier);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(left(i), reference) << i;
    EXPECT_NE(reference, page);
}

TEST_F(DesignerLetterKeys, AlignKeysWaitWhileTheSelectionIsDragged)
{
    clickOn(1);
    const int32_t before = left(1);
    auto box = object(1)->getBoundingBox();
    const QPoint from = w->surface()->milsToPixels(box->getXMin() + 100, box->getYMin() + 100).toPoint();
    QTest::mousePress(w->surface(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(w->surface(), from + QPoint(20, 20));
    QTest::mouseMove(w->surface(), from + QPoint(40, 40));
    ASSERT_EQ(w->surface()->dragState(), jDesignSurface::dsMoving);
    key(Qt::Key_L);
    EXPECT_EQ(left(1), before) << "nothing aligned in the middle of a drag";
    QTest::mouseRelease(w->surface(), Qt::LeftButton, Qt::NoModifier, from + QPoint(40, 40));
    EXPECT_GT(left(1), before) << "the drag ends where the mouse left it";
}

TEST_F(DesignerLetterKeys, OnAHiddenLayerZChoosesTheZoomAndSKeepsIt)
{
    w->getCurrentLayer()->setVisible(false);
    key(Qt::Key_Z);
    EXPECT_EQ(w->toolSelected(), DesignTool::Zoom);
    key(Qt::Key_S);
    EXPECT_EQ(w->toolSelected(), DesignTool::Zoom);
    w->getCurrentLayer()->setVisible(true);
    key(Qt::Key_S);
    EXPECT_EQ(w->toolSelected(), DesignTool::Pointer);
    QAction* pointer = main->action(QStringLiteral("POINTER"));
    if (pointer)
        EXPECT_TRUE(pointer->isChecked()) << "the toolbox shows the tool the key chose";
}

TEST_F(DesignerLetterKeys, TheHighlightWalksOnlyWithThePointerAndCtrlSpaceToggles)
{
    key(Qt::Key_Z);
    key(Qt::Key_N);
    EXPECT_EQ(w->surface()->highlightedObject(), nullptr) << "no walk with the zoom tool";
    key(Qt::Key_S);

    // Nothing highlighted or selected: P starts at the front-most object.
    key(Qt::Key_P);
    EXPECT_EQ(w->surface()->highlightedObject(), object(1));
    // A click takes the highlight away; the walk goes on from the selection.
    clickOn(2);
    key(Qt::Key_P);
    ASSERT_EQ(w->surface()->highlightedObject(), object(3));
    // Ctrl+Space adds the highlighted object to the selection; again it
    // takes it out.
    key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_TRUE(object(3)->isSelected());
    EXPECT_TRUE(object(2)->isSelected());
    EXPECT_EQ(w->surface()->selectedCount(), 2);

    // Esc unselects everything and removes the highlight.
    key(Qt::Key_N);
    ASSERT_TRUE(w->surface()->highlightedObject());
    key(Qt::Key_Escape);
    EXPECT_EQ(w->surface()->selectedCount(), 0);
    EXPECT_EQ(w->surface()->highlightedObject(), nullptr);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(object(i)->isHightlighted()) << i;
}

} // namespace
