// The tools besides the pointer: their cursors, the zoom tool and the
// colour picker.
#include "designer/surface/modToolCursors.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "objects/text/clsTextField.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Each test starts from the fixture's fresh window, with the pointer tool chosen and one pixel to
// four mils, so a zoom, tool or hidden layer set by one test does not reach the next.
class Tools : public surfaceTest::SurfaceTest {};

TEST_F(Tools, EachToolShowsItsOwnCursorAndAHiddenLayerRefusesDrawing)
{
    struct Case {
        DesignTool tool;
        bool visible;
        int x, y;
    };
    // Hiding the layer moves the hot spot of the text tool from 15,16 to 12,7, while the zoom tool
    // and the colour picker, which draw nothing, keep theirs. Neighbouring rows name different
    // tools, so each pass really changes the tool.
    const Case cases[] = {
        {DesignTool::Line, true, 9, 17},    {DesignTool::Rectangle, true, 9, 17}, {DesignTool::Zoom, true, 13, 14},
        {DesignTool::Text, true, 15, 16},   {DesignTool::Barcode, true, 11, 21},  {DesignTool::Barcode2D, true, 10, 20},
        {DesignTool::ColorPicker, true, 9, 18}, {DesignTool::Text, false, 12, 7}, {DesignTool::Zoom, false, 13, 14},
        {DesignTool::ColorPicker, false, 9, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.tool) << (c.visible ? " shown" : " hidden"));
        // Visibility is set before the tool is chosen, so the cursor read below answers to both.
        surface()->currentLayer()->setVisible(c.visible);
        window->setToolSelected(c.tool);
        const QCursor cursor = surface()->cursor();
        ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_FALSE(cursor.pixmap().isNull());
        EXPECT_EQ(cursor.hotSpot(), QPoint(c.x, c.y));
    }
    // The last row leaves the layer hidden, so it is shown again before the pointer's cursor is
    // checked.
    surface()->currentLayer()->setVisible(true);
    window->setToolSelected(DesignTool::Pointer);
    EXPECT_NE(surface()->cursor().shape(), Qt::BitmapCursor);

    // On a hidden layer the drawing tools add nothing.
    surface()->currentLayer()->setVisible(false);
    window->setToolSelected(DesignTool::Rectangle);
    dragFromTo(400, 400, 800, 800);
    EXPECT_EQ(objects()->getNumberOfObjects(), 0);
}

// A left click steps in and a right click steps out by the same factor: 100 becomes 125, then 100
// again.
TEST_F(Tools, ZoomToolStepsAndFitsTheDraggedBox)
{
    surface()->setZoom(100);
    window->setToolSelected(DesignTool::Zoom);
    // After a step the cursor shows which way the last one went.
    auto showsCursor = [this](const char* name) {
        // Pixmaps have no equality operator, so the two cursors are compared as images, pixel by
        // pixel.
        return surface()->cursor().pixmap().toImage() ==
               modToolCursors::namedCursor(QString::fromLatin1(name)).pixmap().toImage();
    };
    click(1000, 1000);
    EXPECT_DOUBLE_EQ(window->zoom(), 125);
    EXPECT_TRUE(showsCursor("ZOOMP"));
    press(1000, 1000, {}, Qt::RightButton);
    release(1000, 1000, {}, Qt::RightButton);
    EXPECT_DOUBLE_EQ(window->zoom(), 100);
    EXPECT_TRUE(showsCursor("ZOOMM"));
    // Shows that the two cursor images differ; if they were alike, the checks by name would prove
    // nothing.
    EXPECT_FALSE(showsCursor("ZOOMP"));
    // Also at the limit, where the step changes nothing.
    surface()->setZoom(surface()->minimumZoom());
    press(1000, 1000, {}, Qt::RightButton);
    release(1000, 1000, {}, Qt::RightButton);
    EXPECT_TRUE(showsCursor("ZOOMM"));
    click(1000, 1000);
    EXPECT_TRUE(showsCursor("ZOOMP"));
    surface()->setZoom(100);
    // A box dragged over a part of the page fills the canvas with it.
    dragFromTo(1000, 600, 1500, 900);
    EXPECT_GT(window->zoom(), 100);
    EXPECT_EQ(objects()->getNumberOfObjects(), 0);
    // The limits hold.
    surface()->setZoom(1e6);
    EXPECT_DOUBLE_EQ(window->zoom(), surface()->maximumZoom());
    surface()->setZoom(0.01);
    EXPECT_DOUBLE_EQ(window->zoom(), surface()->minimumZoom());
}

// The object list counts from 1 with the rearmost first, so selecting 2 selects b. Moving onto b
// therefore outlines nothing and also takes the outline off a.
TEST_F(Tools, ThePointerOutlinesTheUnselectedObjectUnderIt)
{
    ObjectPtr a = add(1, 400, 400, 200, 200);
    ObjectPtr b = add(1, 1000, 400, 200, 200);
    surface()->selectObjectAt(2, 0);
    QTest::mouseMove(surface(), px(500, 500));
    EXPECT_EQ(surface()->highlightedObject(), a);
    EXPECT_TRUE(a->isHightlighted());
    QTest::mouseMove(surface(), px(1100, 500));
    EXPECT_EQ(surface()->highlightedObject(), nullptr);
    EXPECT_FALSE(a->isHightlighted());
    // The outline is put back on a first, so that the change of tool has one to clear. The next
    // move goes to a new position, still inside a.
    QTest::mouseMove(surface(), px(500, 500));
    window->setToolSelected(DesignTool::Rectangle);
    QTest::mouseMove(surface(), px(510, 500));
    EXPECT_EQ(surface()->highlightedObject(), nullptr);

    // Over a selection handle nothing is outlined, even where the handle
    // lies on an unselected object.
    window->setToolSelected(DesignTool::Pointer);
    surface()->selectObjectAt(2, 0);
    // The top left corner of c is the bottom right corner of the selected b, 1200,600, where b has
    // a handle.
    ObjectPtr c = add(1, 1200, 600, 200, 200);
    // The middle of c is tried first: it shows that c can be outlined, so the empty result at
    // 1202,602 comes from the handle and not from c.
    QTest::mouseMove(surface(), px(1300, 700));
    ASSERT_EQ(surface()->highlightedObject(), c);
    QTest::mouseMove(surface(), px(1202, 602));
    EXPECT_EQ(surface()->highlightedObject(), nullptr);
}

// The pointer passing over a document window behind the active one
// outlines nothing and moves no ruler marker; the active one does both.
TEST_F(Tools, AWindowBehindTheActiveOneOutlinesNothingUnderThePointer)
{
    ObjectPtr a = add(1, 400, 400, 200, 200);
    QMdiArea area;
    area.resize(1400, 1000);
    QMdiSubWindow* mine = area.addSubWindow(window.get());
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    area.show();
    mine->show();
    other->show();
    area.setActiveSubWindow(other);
    QApplication::processEvents();
    int moves = 0;
    QObject::connect(surface(), &jDesignSurface::cursorPositionChanged, surface(), [&moves] { ++moves; });
    const auto hover = [this](int32_t x, int32_t y) {
        // Sent straight to the surface with no button held, so the event arrives there whichever
        // subwindow is active.
        QMouseEvent move(QEvent::MouseMove, QPointF(px(x, y)), surface()->mapToGlobal(QPointF(px(x, y))),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(surface(), &move);
    };
    hover(500, 500);
    EXPECT_EQ(surface()->highlightedObject(), nullptr);
    EXPECT_EQ(moves, 0);
    area.setActiveSubWindow(mine);
    QApplication::processEvents();
    hover(510, 500);
    EXPECT_EQ(surface()->highlightedObject(), a);
    EXPECT_GT(moves, 0);
    // The fixture's unique_ptr owns the window, but the area made it a child of its subwindow. It
    // must be taken out before the area is destroyed, or it would be deleted twice. The checks
    // above are EXPECTs for that reason too: a failing ASSERT would return before this line.
    area.removeSubWindow(window.get());
}

// The outline of the object under the pointer follows its shape: an oval
// for an ellipse and for a text set on a circle, the box for the others.
TEST_F(Tools, TheOutlineUnderThePointerIsAnOvalForEllipsesAndCircularTexts)
{
    surface()->setZoom(100);
    struct Case {
        const char* what;
        int32_t type;
        // -1 marks a shape that is created without a text object.
        int32_t textStyle;
        bool oval;
    };
    const Case cases[] = {
        {"rectangle", infDesignObject::otRectangle, -1, false},
        {"ellipse", infDesignObject::otEllipse, -1, true},
        {"text box", infDesignObject::otTextField, clsText::tsTextBox, false},
        {"circular text", infDesignObject::otTextField, clsText::tsCircular, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (objects()->getNumberOfObjects() > 0)
            objects()->removeObject(1);
        ObjectPtr object = std::make_shared<clsObject>();
        clsTextField text;
        if (c.textStyle >= 0)
            text.getTextProperties().setTextStyle(c.textStyle);
        object->setObjectData(c.type, c.textStyle >= 0 ? &text : nullptr);
        object->reshape(400, 400, 800, 800);
        objects()->addObjectToBottom(object);
        // Read back from the object, so the points below fit the box it really has, even if that
        // differs from the one asked for.
        const auto box = object->getBoundingBox();
        // Starts off the object, so the next move enters it from outside.
        QTest::mouseMove(surface(), px(100, 100));
        QTest::mouseMove(surface(), px((box->getXMin() + box->getXMax()) / 2, (box->getYMin() + box->getYMax()) / 2));
        ASSERT_EQ(surface()->highlightedObject(), object);
        const QPoint corner = px(box->getXMin(), box->getYMin());
        const QImage shown = surface()->grab().toImage();
        // The outline's orange near the box's top left corner: a box's
        // outline runs through it, an oval's passes well inside.
        bool orangeAtCorner = false;
        // Looks at 25 pixels, to allow for rounding and line width. An ellipse in an 800 mil box
        // passes about 117 mils in from the corner both ways, well beyond this patch.
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const QColor pixel = shown.pixelColor(corner + QPoint(dx, dy));
                // The ranges leave room for blending at the edges: 255,128,0 passes, while white
                // fails on green and blue.
                orangeAtCorner |= pixel.red() > 220 && pixel.green() > 100 && pixel.green() < 160 && pixel.blue() < 60;
            }
        EXPECT_EQ(orangeAtCorner, !c.oval);
    }
}

TEST_F(Tools, ZoomStepsKeepThePointUnderThePointer)
{
    surface()->setZoom(400);
    window->setToolSelected(DesignTool::Zoom);
    QApplication::processEvents();
    // Positions are taken in the parent's coordinates, because the canvas itself grows and shifts
    // when the zoom changes.
    auto* scroll = surface()->parentWidget();
    const QPoint point(2000, 1200);
    const QPoint before = surface()->mapTo(scroll, px(point.x(), point.y()));
    click(point.x(), point.y());
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(window->zoom(), 500);
    const QPoint after = surface()->mapTo(scroll, px(point.x(), point.y()));
    // Allows two pixels in total, since px() rounds to whole pixels at both zooms.
    EXPECT_LE((after - before).manhattanLength(), 2);
}

// A left pick reports false for fill and a right pick true. Colours carry red in the lowest byte,
// so 0x0000FF is pure red.
TEST_F(Tools, ColourPickerHandsOnTheColourUnderThePointer)
{
    ObjectPtr box = add(1, 1000, 600, 800, 400);
    box->setProperty(infDesignObject::pidFillPattern, 0);
    box->setProperty(infDesignObject::pidFillColor, 0x0000FF);
    // The properties were set on the object directly, so the canvas is drawn again before a colour
    // is picked from it.
    surface()->renderCanvas();
    window->setToolSelected(DesignTool::ColorPicker);
    std::vector<std::pair<int32_t, bool>> picked;
    QObject::connect(surface(), &jDesignSurface::colorPicked,
                     [&picked](int32_t color, bool fill) { picked.emplace_back(color, fill); });
    click(1400, 800);
    press(2600, 1600, {}, Qt::RightButton);
    release(2600, 1600, {}, Qt::RightButton);
    // Two clicks give exactly two picks: press and release together count once.
    ASSERT_EQ(picked.size(), 2U);
    EXPECT_EQ(picked[0], std::make_pair(int32_t(0x0000FF), false));
    EXPECT_EQ(picked[1], std::make_pair(int32_t(0xFFFFFF), true));

    // The middle button, both buttons held, and the pointer outside the
    // canvas pick nothing; the left button held over the canvas keeps
    // picking.
    picked.clear();
    press(1400, 800, {}, Qt::MiddleButton);
    release(1400, 800, {}, Qt::MiddleButton);
    // Takes canvas pixels rather than mils, so that a point outside the canvas can be given, and
    // states the held buttons in the event itself, without a press before it.
    auto moveWith = [this](QPoint pixel, Qt::MouseButtons buttons) {
        QMouseEvent move(QEvent::MouseMove, QPointF(pixel), surface()->mapToGlobal(QPointF(pixel)), Qt::NoButton,
                         buttons, {});
        QApplication::sendEvent(surface(), &move);
    };
    moveWith(px(1400, 800), Qt::LeftButton | Qt::RightButton);
    moveWith(QPoint(-5, 10), Qt::LeftButton);
    EXPECT_TRUE(picked.empty());
    moveWith(px(2600, 1600), Qt::LeftButton);
    moveWith(px(1400, 800), Qt::LeftButton);
    ASSERT_EQ(picked.size(), 2U);
    EXPECT_EQ(picked[1], std::make_pair(int32_t(0x0000FF), false));

    // The reserved mask colour on the canvas is handed on as its stand-in.
    const gdi::ColorRef reserved = modColor::reservedColor;
    ASSERT_NE(reserved, 0U);
    box->setProperty(infDesignObject::pidFillColor, static_cast<int32_t>(reserved));
    surface()->renderCanvas();
    // Makes sure the reserved colour really reached the canvas unchanged; otherwise the pick below
    // would not test the replacement.
    ASSERT_EQ(surface()->backBuffer().pixelColor(px(1400, 800)),
              QColor(reserved & 0xFF, (reserved >> 8) & 0xFF, (reserved >> 16) & 0xFF));
    picked.clear();
    click(1400, 800);
    ASSERT_EQ(picked.size(), 1U);
    EXPECT_EQ(picked[0].first, static_cast<int32_t>(modColor::getUnreservedColor(reserved)));
    EXPECT_NE(picked[0].first, static_cast<int32_t>(reserved));
}

} // namespace
