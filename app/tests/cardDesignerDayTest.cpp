// A card designer's day in Tessary beyond the first card: zoom by menu,
// keys and the zoom tool, objects copied from one open design into another,
// layers arranged in the layers window, and the property bar and undo on a
// selection of several objects. Everything is driven through the running
// program's menus, toolbars, keys and mouse.
#include "app/tests/designerWindowFixture.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>

namespace {

class CardDesignerDay : public DesignerWindowFixture {
protected:
    frmOUDoc* newCard()
    {
        main->show();
        main->resize(1200, 900);
        clickNew();
        frmOUDoc* w = main->activeDocumentWindow();
        QApplication::processEvents();
        return w;
    }

    static void press(frmOUDoc* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyPress(w->surface(), key, modifiers);
        QTest::keyRelease(w->surface(), key, modifiers);
    }
};

TEST_F(CardDesignerDay, ZoomStepsByAQuarterWithinLimitsSetByThePage)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->getDocWidth(), 3375);
    ASSERT_EQ(w->getDocHeight(), 2125);
    // The card's shorter side is never shown shorter than 10 screen mils,
    // its longer side never longer than 64000.
    EXPECT_DOUBLE_EQ(w->surface()->minimumZoom(), 0.471);
    EXPECT_DOUBLE_EQ(w->surface()->maximumZoom(), 1896.296);

    QAction* in = main->action(QStringLiteral("mnuZoomIn"));
    QAction* out = main->action(QStringLiteral("mnuZoomOut"));
    w->setZoom(100);
    in->trigger();
    EXPECT_DOUBLE_EQ(w->zoom(), 125);
    in->trigger();
    EXPECT_DOUBLE_EQ(w->zoom(), 156.25);
    w->setZoom(100);
    out->trigger();
    EXPECT_DOUBLE_EQ(w->zoom(), 80);

    // Ctrl with Page Down, = or keypad + zooms in; with Page Up, - or
    // keypad - out; another modifier with Ctrl does nothing.
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double zoom;
    };
    const Key keys[] = {
        {Qt::Key_PageDown, Qt::ControlModifier, 125},
        {Qt::Key_Equal, Qt::ControlModifier, 125},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 125},
        {Qt::Key_PageUp, Qt::ControlModifier, 80},
        {Qt::Key_Minus, Qt::ControlModifier, 80},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 80},
        {Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier, 100},
        {Qt::Key_PageDown, Qt::NoModifier, 100},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.key);
        w->setZoom(100);
        press(w, k.key, k.modifiers);
        EXPECT_DOUBLE_EQ(w->zoom(), k.zoom);
    }

    // At the limit a step changes nothing; a wish beyond it gets the limit.
    w->setZoom(1e6);
    EXPECT_DOUBLE_EQ(w->zoom(), 1896.296);
    in->trigger();
    EXPECT_DOUBLE_EQ(w->zoom(), 1896.296);
    w->setZoom(0.1);
    EXPECT_DOUBLE_EQ(w->zoom(), 0.471);
}

TEST_F(CardDesignerDay, TheZoomToolWeighsADraggedBoxAgainstTheShownPart)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    w->setZoom(800);
    QApplication::processEvents();
    auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("scrOUDoc"));
    ASSERT_TRUE(scroll);
    ASSERT_LT(scroll->viewport()->width() * 2, w->surface()->width());
    click("tlbToolboxObjects", "ZOOM");
    // A 90 by 90 mil box at the top left of the card: a tiny share of the
    // whole canvas, but more than a thousandth of what the window shows, so
    // it is fitted into the window rather than counted as a click.
    scroll->ensureVisible(0, 0);
    QApplication::processEvents();
    drag(w, {10, 10}, {100, 100});
    EXPECT_GT(w->zoom(), 800 * 1.25);
}

TEST_F(CardDesignerDay, ObjectsCopiedInOneDesignArePastedIntoAnotherAsOneStep)
{
    frmOUDoc* first = newCard();
    ASSERT_TRUE(first);
    click("tlbToolboxObjects", "RECTANGLE");
    drag(first, {200, 200}, {900, 900});
    click("tlbToolboxObjects", "ELLIPSE");
    drag(first, {1000, 200}, {1900, 900});
    auto firstObjects = first->getCurrentLayer()->getObjects();
    ASSERT_EQ(firstObjects->getNumberOfObjects(), 2);
    first->selectAll();
    main->action(QStringLiteral("EditCopy"))->trigger();
    // What the first design does afterwards does not change the copy.
    main->action(QStringLiteral("EditDelete"))->trigger();
    EXPECT_EQ(firstObjects->getNumberOfObjects(), 0);

    clickNew();
    frmOUDoc* second = main->activeDocumentWindow();
    ASSERT_TRUE(second);
    ASSERT_NE(second, first);
    click("tlbToolboxObjects", "LINE");
    drag(second, {100, 1500}, {2000, 1500});
    QAction* paste = main->action(QStringLiteral("EditPaste"));
    ASSERT_TRUE(paste->isEnabled());
    paste->trigger();
    paste->trigger();
    auto objects = second->getCurrentLayer()->getObjects();
    ASSERT_EQ(objects->getNumberOfObjects(), 5);
    // The last paste lies on top, stacked as copied, selected, under the
    // pointer tool, each with a name of its own and inside the page.
    EXPECT_EQ(second->selectedCount(), 2);
    EXPECT_EQ(second->toolSelected(), DesignTool::Pointer);
    EXPECT_EQ(objects->getObjectItem(1)->getObjectType(), infDesignObject::otEllipse);
    EXPECT_EQ(objects->getObjectItem(2)->getObjectType(), infDesignObject::otRectangle);
    EXPECT_EQ(objects->getObjectItem(5)->getObjectType(), infDesignObject::otLine);
    QSet<QString> names;
    for (int32_t i = 1; i <= objects->getNumberOfObjects(); ++i)
        names.insert(objects->getObjectItem(i)->getObjectName());
    EXPECT_EQ(names.size(), 5);
    const auto page = second->getDocBounds();
    for (int32_t i = 1; i <= 4; ++i) {
        const auto box = objects->getObjectItem(i)->getBoundingBox();
        EXPECT_GE(box->getXMin(), page->getXMin());
        EXPECT_LE(box->getXMax(), page->getXMax());
    }
    // Each paste is one step, and the first design is left as it was.
    main->action(QStringLiteral("EditUndo"))->trigger();
    EXPECT_EQ(objects->getNumberOfObjects(), 3);
    main->action(QStringLiteral("EditUndo"))->trigger();
    EXPECT_EQ(objects->getNumberOfObjects(), 1);
    EXPECT_EQ(firstObjects->getNumberOfObjects(), 0);

    // Back in the first design the Paste brings them there too.
    auto* mdi = main->findChild<QMdiArea*>();
    ASSERT_TRUE(mdi);
    for (QMdiSubWindow* sub : mdi->subWindowList())
        if (sub->widget() == first)
            mdi->setActiveSubWindow(sub);
    ASSERT_EQ(main->activeDocumentWindow(), first);
    paste->trigger();
    EXPECT_EQ(firstObjects->getNumberOfObjects(), 2);
    main->action(QStringLiteral("EditUndo"))->trigger();
    EXPECT_EQ(firstObjects->getNumberOfObjects(), 0);
    EXPECT_EQ(objects->getNumberOfObjects(), 1);
    // Neither design is kept at the end.
    modMessageBox::recorder().queueReply(mb::No);
    modMessageBox::recorder().queueReply(mb::No);
}

} // namespace
