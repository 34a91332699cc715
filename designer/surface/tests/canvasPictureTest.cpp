// The canvas as a picture: page, shadow, grid, the objects drawn through
// the draw device, handles and the ghost of a drag, at 100 % and 400 %,
// written to PNG and read back pixel by pixel.
#include "designer/surface/tests/surfaceTestSupport.h"
#include "designer/docwindow/jRuler.h"
#include "designer/surface/modDocumentPreview.h"
#include "document/clsGridSettings.h"
#include "document/clsIDModules.h"
#include "document/clsPageSettings.h"
#include "core/taggedtext/modClasses.h"
#include "print/stripe/clsMagStripe.h"

#include <QDir>
#include <QImage>

namespace {

class CanvasPicture : public surfaceTest::SurfaceTest {
protected:
    QImage roundTrip(const QImage& image, const QString& name)
    {
        const QString folder = QDir::temp().filePath(QStringLiteral("quillory-canvas"));
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        EXPECT_TRUE(image.save(path));
        return QImage(path);
    }
    QColor at(const QImage& image, double x, double y) const
    {
        const QPointF p = surface()->milsToPixels(x, y);
        return image.pixelColor(static_cast<int>(p.x()), static_cast<int>(p.y()));
    }
};

TEST_F(CanvasPicture, PageGridObjectsHandlesAndGhostAtTwoZooms)
{
    auto grid = window->getGridSettings();
    grid->setGridVisibility(true);
    grid->setGridStyle(1);
    grid->setGridSize(100);
    grid->setGridColor(0x0000FF);
    ObjectPtr box = add(1, 1000, 600, 800, 400);
    box->setProperty(infDesignObject::pidFillPattern, 0);
    box->setProperty(infDesignObject::pidFillColor, 0x00FF00);
    box->setProperty(infDesignObject::pidPenColor, 0x00FF00);
    surface()->selectObjectAt(1, 0);
    const clsBoundingBox page = surface()->documentBounds();

    for (double zoom : {100.0, 400.0}) {
        SCOPED_TRACE(zoom);
        surface()->setZoom(zoom);
        QApplication::processEvents();
        const QImage image = roundTrip(surface()->renderCanvas(), QStringLiteral("canvas-%1").arg(zoom));
        ASSERT_FALSE(image.isNull());
        // The object drawn by the draw device, in its fill colour.
        EXPECT_EQ(at(image, 1400, 800), QColor(0, 255, 0));
        // Page white, backdrop grey, the shadow below and right of the page.
        EXPECT_EQ(at(image, 2650, 1450), QColor(Qt::white));
        EXPECT_EQ(at(image, -150, -150), QColor(0x80, 0x80, 0x80));
        EXPECT_EQ(at(image, page.getXMax() + 50, page.getYMax() + 50), QColor(192, 188, 180));
        // The label's outline, in the dark shade, along its left and bottom
        // edges.
        const QColor dark(0xA2, 0x9E, 0x96);
        const QPointF left = surface()->milsToPixels(0, 1000);
        const QPointF bottom = surface()->milsToPixels(1500, page.getYMax());
        bool leftEdge = false;
        bool bottomEdge = false;
        for (int d = -1; d <= 1; ++d) {
            leftEdge = leftEdge || image.pixelColor(int(left.x()) + d, int(left.y())) == dark;
            bottomEdge = bottomEdge || image.pixelColor(int(bottom.x()), int(bottom.y()) + d) == dark;
        }
        EXPECT_TRUE(leftEdge);
        EXPECT_TRUE(bottomEdge);
        // A grid dot in the grid colour, white between the dots.
        EXPECT_EQ(at(image, 199, 299), QColor(255, 0, 0));
        EXPECT_EQ(at(image, 150, 250), QColor(Qt::white));
        // The ruler's zero tick on the page's left edge, a major tick one
        // step further, nothing drawn between ticks.
        const QImage ruler = roundTrip(window->horizontalRuler()->grab().toImage(), QStringLiteral("ruler-%1").arg(zoom));
        const int depth = ruler.height() - 2;
        const double step = window->horizontalRuler()->majorStepMils();
        // (Where the ruler stands against the canvas, centred or scrolled,
        // is the document window's to keep; the ruler's own measure says
        // where it draws a position.)
        const int zero = int(window->horizontalRuler()->pixelAt(0));
        const int next = int(window->horizontalRuler()->pixelAt(step));
        EXPECT_LT(qGray(ruler.pixel(zero, depth)), 100);
        EXPECT_LT(qGray(ruler.pixel(next, depth)), 100);
        EXPECT_GT(qGray(ruler.pixel((3 * zero + next) / 4 + 1, 2)), 150);
        // The active object's handles: green inside, blue border.
        const QPointF h = surface()->milsToPixels(1000, 600);
        EXPECT_EQ(image.pixelColor(int(h.x()), int(h.y())), QColor(0, 255, 0));
        EXPECT_EQ(image.pixelColor(int(h.x()) - jDesignSurface::kHandlePixels / 2, int(h.y())), QColor(0, 0, 255));
    }

    // During a drag the handles go and a blue outline follows the pointer.
    press(1400, 800);
    drag(1400, 1400);
    const QImage ghost = roundTrip(surface()->renderCanvas(), QStringLiteral("canvas-ghost"));
    int blue = 0;
    const QPointF left = surface()->milsToPixels(1000, 1200);
    const QPointF right = surface()->milsToPixels(1800, 1200);
    for (int x = int(left.x()); x < int(right.x()); ++x)
        blue += ghost.pixelColor(x, int(left.y())) == QColor(0, 0, 255) ? 1 : 0;
    EXPECT_GT(blue, int(right.x() - left.x()) / 3);
    const QPointF handle = surface()->milsToPixels(1000, 600);
    EXPECT_NE(ghost.pixelColor(int(handle.x()), int(handle.y())), QColor(0, 255, 0));
    release(1400, 1400);
}

TEST_F(CanvasPicture, AnEditRedrawsItsTilesExactlyAsAWholeRedrawWould)
{
    auto grid = window->getGridSettings();
    grid->setGridVisibility(true);
    grid->setGridStyle(2);
    // The first object added lies in front.
    ObjectPtr moved = add(2, 1000, 700, 400, 300);
    moved->setProperty(infDesignObject::pidFillPattern, 0);
    moved->setProperty(infDesignObject::pidFillColor, 0x0000C0);
    ObjectPtr under = add(1, 600, 500, 1600, 900);
    under->setProperty(infDesignObject::pidFillPattern, 0);
    under->setProperty(infDesignObject::pidFillColor, 0x00C000);
    surface()->setZoom(200);
    surface()->repaint();
    // Moved over the other object and off the page's edge, then back.
    ASSERT_TRUE(surface()->moveObject(moved, 1200, 1100));
    QApplication::processEvents();
    QImage partial = surface()->backBuffer().copy();
    surface()->renderCanvas();
    EXPECT_EQ(partial, surface()->backBuffer());
    ASSERT_TRUE(window->undo());
    QApplication::processEvents();
    partial = surface()->backBuffer().copy();
    surface()->renderCanvas();
    EXPECT_EQ(partial, surface()->backBuffer());
    EXPECT_EQ(at(partial, 1200, 850), QColor(0xC0, 0, 0));
}

TEST_F(CanvasPicture, AnObjectOverThePagesEdgeLeavesNothingBehindWhenDeletedAndComesBackWholeOnUndo)
{
    const clsBoundingBox page = surface()->documentBounds();
    // A box whose lower part hangs below the page, over the backdrop.
    ObjectPtr box = add(1, 200, page.getYMax() - 400, 1500, 700);
    box->setProperty(infDesignObject::pidFillPattern, 0);
    box->setProperty(infDesignObject::pidFillColor, 0x000000);
    box->setProperty(infDesignObject::pidPenColor, 0x000000);
    surface()->setZoom(200);
    surface()->repaint();
    const int32_t below = page.getYMax() + 150;
    ASSERT_EQ(at(surface()->backBuffer(), 900, below), QColor(Qt::black));
    surface()->selectObjectAt(1, 0);
    // Each step's own repaint, compared with a whole redraw: the backdrop
    // below the page is grey once the box is gone and black again with it.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"Delete", [&] { QTest::keyClick(surface(), Qt::Key_Delete); }},
        {"undo", [&] { EXPECT_TRUE(window->undo()); }},
        {"redo", [&] { EXPECT_TRUE(window->redo()); }},
        {"undo again", [&] { EXPECT_TRUE(window->undo()); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        QApplication::processEvents();
        const QImage partial = surface()->backBuffer().copy();
        surface()->renderCanvas();
        EXPECT_EQ(at(partial, 900, below), at(surface()->backBuffer(), 900, below));
        EXPECT_EQ(partial, surface()->backBuffer());
    }
    EXPECT_EQ(objects()->getNumberOfObjects(), 1);
}

TEST_F(CanvasPicture, AnObjectSentToTheBackIsDrawnInFrontAgainWholeOnUndo)
{
    // A red box over a blue one, and a black box apart from both.
    const std::pair<int32_t, int32_t> corners[] = {{1200, 800}, {1000, 600}, {200, 200}};
    const int32_t colours[] = {0x0000FF, 0xFF0000, 0x000000};
    for (int i = 0; i < 3; ++i) {
        ObjectPtr box = add(1, corners[i].first, corners[i].second, i == 2 ? 300 : 800, i == 2 ? 300 : 600);
        box->setProperty(infDesignObject::pidFillPattern, 0);
        box->setProperty(infDesignObject::pidFillColor, colours[i]);
        box->setProperty(infDesignObject::pidPenColor, colours[i]);
    }
    surface()->setZoom(200);
    surface()->repaint();
    surface()->selectObjectAt(1, 0);
    // Each step's own repaint, compared with a whole redraw, where the two
    // boxes overlap: blue with the red box at the back, red otherwise.
    const std::tuple<const char*, std::function<void()>, QColor> steps[] = {
        {"send to back", [&] { EXPECT_TRUE(surface()->arrange(ArrangeCommand::SendToBack)); }, QColor(0, 0, 255)},
        {"undo", [&] { EXPECT_TRUE(window->undo()); }, QColor(255, 0, 0)},
        {"redo", [&] { EXPECT_TRUE(window->redo()); }, QColor(0, 0, 255)},
        {"undo again", [&] { EXPECT_TRUE(window->undo()); }, QColor(255, 0, 0)},
    };
    for (const auto& [name, step, overlap] : steps) {
        SCOPED_TRACE(name);
        step();
        QApplication::processEvents();
        const QImage partial = surface()->backBuffer().copy();
        EXPECT_EQ(at(partial, 1500, 1100), overlap);
        surface()->renderCanvas();
        EXPECT_EQ(partial, surface()->backBuffer());
    }
}

TEST_F(CanvasPicture, ASettingChangedOutsideTheSurfaceShowsAtTheNextPaint)
{
    auto grid = window->getGridSettings();
    grid->setGridVisibility(false);
    grid->setGridStyle(2);
    grid->setGridSize(100);
    grid->setGridColor(0x0000FF);
    surface()->setZoom(400);
    surface()->update();
    EXPECT_EQ(at(surface()->grab().toImage(), 299, 150), QColor(Qt::white));
    // Also when the surface has asked for a repaint of its own meanwhile.
    grid->setGridVisibility(true);
    add(1, 1000, 1000, 200, 200);
    surface()->update();
    surface()->selectObjectAt(1, 0);
    EXPECT_EQ(at(surface()->grab().toImage(), 299, 150), QColor(255, 0, 0));
}

TEST_F(CanvasPicture, PreviewsDrawEitherSideWithinTheAskedSize)
{
    const clsBoundingBox page = surface()->documentBounds();
    ObjectPtr front = add(1, 0, 0, 1000, page.getHeight());
    front->setProperty(infDesignObject::pidFillPattern, 0);
    front->setProperty(infDesignObject::pidFillColor, 0x0000FF);
    window->setDocumentDoubleSided(true);
    window->setCurrentDesignSide(DesignSide::back);
    ObjectPtr back = add(1, page.getWidth() - 1000, 0, 1000, page.getHeight());
    back->setProperty(infDesignObject::pidFillPattern, 0);
    back->setProperty(infDesignObject::pidFillColor, 0xFF0000);
    window->setCurrentDesignSide(DesignSide::front);

    const QImage a = modDocumentPreview::generateDocumentPreview(window->documentData(), DesignSide::front, 200, 200,
                                                                 Qt::gray, false);
    // Scaled to fill the width, the aspect kept.
    ASSERT_EQ(a.width(), 200);
    EXPECT_NEAR(a.height(), 200.0 * page.getHeight() / page.getWidth(), 1.0);
    EXPECT_EQ(a.pixelColor(10, 60), QColor(255, 0, 0));
    EXPECT_EQ(a.pixelColor(190, 60), QColor(Qt::white));
    const QImage b = modDocumentPreview::generateDocumentPreview(window->documentData(), DesignSide::back, 200, 200,
                                                                 Qt::gray, false);
    EXPECT_EQ(b.pixelColor(190, 60), QColor(0, 0, 255));
    EXPECT_EQ(b.pixelColor(10, 60), QColor(Qt::white));
    EXPECT_EQ(window->getCurrentDesignSide(), DesignSide::front);
    EXPECT_TRUE(
        modDocumentPreview::generateDocumentPreview(window->documentData(), DesignSide::front, 0, 100, Qt::gray, false)
            .isNull());
}

TEST_F(CanvasPicture, ARoundLabelCastsARoundShadowAndCutsItsGridAndPreview)
{
    // The label's outline made an ellipse over the whole page.
    const clsBoundingBox page = surface()->documentBounds();
    auto clip = window->documentData()->getPageSettings()->getTemplateInfo()->getClipObjects();
    clip->clearAllObjects();
    ObjectPtr round = surfaceTest::makeObject(infDesignObject::otEllipse, 0, 0, page.getWidth(), page.getHeight());
    clip->addObject(round);
    auto grid = window->getGridSettings();
    grid->setGridVisibility(true);
    grid->setGridStyle(2);
    grid->setGridColor(0x0000FF);
    ObjectPtr corner = add(1, 0, 0, 600, 600);
    corner->setProperty(infDesignObject::pidFillPattern, 0);
    corner->setProperty(infDesignObject::pidFillColor, 0x00FF00);
    surface()->setZoom(100);
    const QImage image = roundTrip(surface()->renderCanvas(), QStringLiteral("canvas-round"));
    const QColor backdrop(0x80, 0x80, 0x80);
    const QColor shade(192, 188, 180);
    // Inside the circle the label is white; its bounding box's corners are
    // backdrop, the shadow a circle offset right and down.
    EXPECT_EQ(at(image, page.getWidth() / 2 + 30, page.getHeight() / 2 + 30), QColor(Qt::white));
    EXPECT_EQ(at(image, page.getXMax() - 20, 20), backdrop);
    EXPECT_EQ(at(image, page.getXMax() - 20, page.getYMax() - 20), backdrop);
    EXPECT_EQ(at(image, page.getXMax() + 50, page.getHeight() / 2 + 100), shade);
    EXPECT_EQ(at(image, page.getWidth() / 2, page.getYMax() + 50), shade);
    // No grid line outside the circle: a whole row of the top-right
    // corner is backdrop.
    for (int32_t x = page.getXMax() - 300; x < page.getXMax(); x += 10)
        ASSERT_EQ(at(image, x, 40), backdrop) << x;
    // The design view shows objects beyond the label's edge.
    EXPECT_EQ(at(image, 40, 40), QColor(0, 255, 0));
    // The side's background colour takes the circle only.
    surface()->currentLayers()->setApplyBackgroundColor(true);
    surface()->currentLayers()->setBackgroundColor(0x00C0FF);
    const QImage tinted = surface()->renderCanvas();
    EXPECT_EQ(at(tinted, page.getWidth() / 2 + 30, page.getHeight() / 2 + 30), QColor(0xFF, 0xC0, 0));
    EXPECT_EQ(at(tinted, page.getXMax() - 20, 20), backdrop);
    EXPECT_EQ(at(tinted, page.getXMax() - 20, page.getYMax() - 20), backdrop);
    surface()->currentLayers()->setApplyBackgroundColor(false);

    // The preview keeps its background outside the label and cuts the
    // objects to it.
    const QImage preview = modDocumentPreview::generateDocumentPreview(window->documentData(), DesignSide::front, 400,
                                                                       400, Qt::gray, false);
    ASSERT_FALSE(preview.isNull());
    EXPECT_EQ(preview.pixelColor(2, 2), QColor(Qt::gray));
    EXPECT_EQ(preview.pixelColor(preview.width() - 3, preview.height() - 3), QColor(Qt::gray));
    EXPECT_EQ(preview.pixelColor(preview.width() / 2, preview.height() / 2), QColor(Qt::white));
    const int inside = int(preview.width() * 450.0 / page.getWidth());
    EXPECT_EQ(preview.pixelColor(inside, int(preview.height() * 500.0 / page.getHeight())), QColor(0, 255, 0));
    // The same object beyond the label's edge is cut off.
    EXPECT_EQ(preview.pixelColor(int(preview.width() * 50.0 / page.getWidth()), int(preview.height() * 50.0 / page.getHeight())), QColor(Qt::gray));
}

TEST_F(CanvasPicture, TheMagneticStripeShowsOnTheBackOnly)
{
    // A document that holds a real stripe, as the program's has.
    modClasses::registerClass<clsMagStripe>(QStringLiteral("clsMagStripe"));
    window = std::make_unique<frmOUDoc>();
    modClasses::unregisterClass(QStringLiteral("clsMagStripe"));
    window->resize(1200, 900);
    window->show();
    QApplication::processEvents();
    const clsBoundingBox page = surface()->documentBounds();
    clsMagStripe stripe;
    stripe.getTrackData(1)->setTrackEnabled(true);
    stripe.getTrackData(1)->getCompositeField().setCompositeText(QStringLiteral("AB"));
    window->documentData()->getIDModules()->assignMagStripe(&stripe);
    window->setDocumentDoubleSided(true);
    surface()->setZoom(100);
    // The band lies 250 to 750 mils from the card's top, its whole length;
    // its far end is clear of the track's text.
    const double x = page.getXMax() - 150;
    window->setCurrentDesignSide(DesignSide::back);
    QApplication::processEvents();
    const QImage back = surface()->renderCanvas();
    EXPECT_EQ(at(back, x, 600), QColor(Qt::black));
    EXPECT_EQ(at(back, x, 150), QColor(Qt::white));
    EXPECT_EQ(at(back, x, 900), QColor(Qt::white));
    window->setCurrentDesignSide(DesignSide::front);
    QApplication::processEvents();
    EXPECT_EQ(at(surface()->renderCanvas(), x, 600), QColor(Qt::white));
}

} // namespace
