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

} // namespace
