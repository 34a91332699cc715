// The pointer tool and the drawing tools as a user drives them with the
// mouse: geometry is checked in document mils.
#include "designer/dialogs/frmDBImage.h"
#include "designer/dialogs/frmUserImage.h"
#include "designer/panels/jSelectDBField.h"
#include "designer/surface/modToolCursors.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "objects/images/clsDBImage.h"
#include "widgets/fields/jDataSource.h"
#include "widgets/textinput/jRichTextBox.h"

#include <QBackingStore>
#include <QPushButton>
#include <QRadioButton>

using surfaceTest::boxOf;
using surfaceTest::PropertyDialogAnswerer;
using surfaceTest::typeInto;

namespace {

class PointerTool : public surfaceTest::SurfaceTest {};

TEST_F(PointerTool, DrawingToolsAddTheirShapeWithShiftAndCtrlConstraints)
{
    struct Case {
        DesignTool tool;
        Qt::KeyboardModifiers keys;
        int32_t x1, y1, x2, y2;
        int32_t type, x, y, w, h;
    };
    const Case cases[] = {
        {DesignTool::Rectangle, {}, 400, 400, 1000, 800, 1, 400, 400, 600, 400},
        {DesignTool::Rectangle, Qt::ShiftModifier, 1000, 1000, 400, 1600, 1, 400, 1000, 600, 600},
        {DesignTool::Rectangle, Qt::ControlModifier, 1000, 1000, 1120, 1080, 1, 880, 920, 240, 160},
        {DesignTool::Ellipse, Qt::ShiftModifier | Qt::ControlModifier, 1000, 1000, 1120, 1080, 2, 920, 920, 160, 160},
        // A dragged box smaller than the minimum grows to it.
        {DesignTool::Rectangle, {}, 400, 400, 420, 432, 1, 400, 400, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
        window->setToolSelected(c.tool);
        const int32_t before = objects()->getNumberOfObjects();
        dragFromTo(c.x1, c.y1, c.x2, c.y2, c.keys);
        ASSERT_EQ(objects()->getNumberOfObjects(), before + 1);
        ObjectPtr added = objects()->getObjectItem(1);
        EXPECT_EQ(added->getObjectType(), c.type);
        EXPECT_EQ(boxOf(added, 0), c.x);
        EXPECT_EQ(boxOf(added, 1), c.y);
        EXPECT_EQ(boxOf(added, 2), c.w);
        EXPECT_EQ(boxOf(added, 3), c.h);
        EXPECT_TRUE(added->isSelected());
        EXPECT_EQ(window->toolSelected(), DesignTool::Pointer);
    }
    // A click without a drag, or a drag along one edge only, draws no shape
    // and no line.
    const struct {
        DesignTool tool;
        int32_t x2, y2;
    } none[] = {{DesignTool::Rectangle, 500, 500}, {DesignTool::Rectangle, 900, 500},
                {DesignTool::Ellipse, 500, 900},   {DesignTool::Ellipse, 500, 500},
                {DesignTool::Line, 500, 500}};
    for (const auto& c : none) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.tool) << " to " << c.x2 << "," << c.y2);
        window->setToolSelected(c.tool);
        const int32_t before = objects()->getNumberOfObjects();
        if (c.x2 == 500 && c.y2 == 500) {
            press(500, 500);
            release(500, 500);
        } else {
            dragFromTo(500, 500, c.x2, c.y2);
        }
        EXPECT_EQ(objects()->getNumberOfObjects(), before);
    }
}

TEST_F(PointerTool, BoxToolsPlaceTextsBarcodesAndPictures)
{
    QImage photo(40, 20, QImage::Format_RGB32);
    photo.fill(Qt::red);
    bool cancel = false;
    surface()->setPictureChooser([&](QString& path) {
        path = QStringLiteral("/pictures/photo.png");
        return cancel ? QImage() : photo;
    });
    // The picture comes from a file; after a cancelled file the source
    // question is answered with Cancel.
    int32_t sourceAsked = 0;
    surface()->setImageSourceChooser([&] { return cancel && sourceAsked++ > 0 ? -1 : 0; });
    // Each new box's dialog is taken as it comes.
    PropertyDialogAnswerer answerer(surfaceTest::clickOk);
    struct Case {
        DesignTool tool;
        int32_t type;
    };
    for (const Case& c : {Case{DesignTool::Text, 25}, {DesignTool::Barcode, 7}, {DesignTool::Barcode2D, 16},
                          {DesignTool::Image, 4}}) {
        SCOPED_TRACE(static_cast<int>(c.tool));
        window->setToolSelected(c.tool);
        const int32_t before = objects()->getNumberOfObjects();
        dragFromTo(400, 400, 700, 1200);
        ASSERT_EQ(objects()->getNumberOfObjects(), before + 1);
        EXPECT_EQ(objects()->getObjectItem(1)->getObjectType(), c.type);
        EXPECT_EQ(window->toolSelected(), DesignTool::Pointer);
        ASSERT_TRUE(window->undo());
        EXPECT_EQ(objects()->getNumberOfObjects(), before);
        ASSERT_TRUE(window->redo());
    }
    // A picture box narrower than the smallest object is widened to it.
    EXPECT_EQ(boxOf(objects()->getObjectItem(1), 0), 400);
    EXPECT_GE(boxOf(objects()->getObjectItem(1), 2), 500);

    // A text takes the box the band showed: the square Shift made, even
    // when Shift is let go before the button.
    window->setToolSelected(DesignTool::Text);
    press(400, 400);
    drag(1400, 1000, Qt::ShiftModifier);
    release(1400, 1000);
    EXPECT_EQ(boxOf(objects()->getObjectItem(1), 0), 400);
    EXPECT_EQ(boxOf(objects()->getObjectItem(1), 1), 400);
    EXPECT_EQ(boxOf(objects()->getObjectItem(1), 2), 600);
    EXPECT_EQ(boxOf(objects()->getObjectItem(1), 3), 600);

    // Cancelling the picture adds nothing and records nothing.
    cancel = true;
    const int32_t steps = surface()->history().getBackwardHistoryCount();
    window->setToolSelected(DesignTool::Image);
    dragFromTo(400, 400, 700, 1200);
    EXPECT_EQ(surface()->history().getBackwardHistoryCount(), steps);
    EXPECT_EQ(window->toolSelected(), DesignTool::Pointer);
    EXPECT_EQ(sourceAsked, 2);
}

// A kind with a dialog is added only when its dialog is accepted; a
// cancelled one adds nothing and records nothing. Shapes never ask.
TEST_F(PointerTool, KindsWithADialogAreAddedOnlyWhenItIsAccepted)
{
    bool accept = true;
    PropertyDialogAnswerer answerer([&](frmPropertyDialog& dialog) {
        (accept ? dialog.cmdOK : dialog.cmdCancel)->click();
    });
    struct Case {
        DesignTool tool;
        bool accept;
        bool added;
        int32_t dialogs;
    };
    for (const Case& c : {Case{DesignTool::Barcode, false, false, 1}, Case{DesignTool::Barcode, true, true, 1},
                          Case{DesignTool::Rectangle, false, true, 0}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.tool) << (c.accept ? " accepted" : " cancelled"));
        answerer.reset();
        accept = c.accept;
        const int32_t before = objects()->getNumberOfObjects();
        const int32_t steps = surface()->history().getBackwardHistoryCount();
        window->setToolSelected(c.tool);
        dragFromTo(400, 400, 1200, 1000);
        EXPECT_EQ(answerer.shown(), c.dialogs);
        EXPECT_EQ(objects()->getNumberOfObjects(), before + (c.added ? 1 : 0));
        EXPECT_EQ(surface()->history().getBackwardHistoryCount(), steps + (c.added ? 1 : 0));
        EXPECT_EQ(window->toolSelected(), DesignTool::Pointer);
    }
}

TEST_F(PointerTool, TheImageToolAsksForTheSourceAgainUntilOneIsAddedOrTheQuestionCancelled)
{
    surface()->setPictureChooser([](QString&) { return QImage(); });
    // The prompted image's dialog accepts; the database image's refuses
    // once, then accepts.
    int32_t dbDialogs = 0;
    PropertyDialogAnswerer answerer([&](frmPropertyDialog& dialog) {
        if (auto* prompted = qobject_cast<frmUserImage*>(&dialog)) {
            typeInto(prompted->jVFFillIn1->txtFieldName, QStringLiteral("Visitor photo"));
            prompted->cmdOK->click();
        } else if (auto* db = qobject_cast<frmDBImage*>(&dialog)) {
            // Whether this process reaches a data source is beside the point.
            emit db->jSelectDBField1->databaseError(false);
            db->jSelectDBField1->optMultiple->click();
            db->jSelectDBField1->rtbDBText->setText(QStringLiteral("<<Photo>>"));
            (++dbDialogs > 1 ? db->cmdOK : db->cmdCancel)->click();
        }
    });
    struct Case {
        const char* what;
        std::vector<int32_t> answers;
        int32_t addedType; // -1: nothing added
    };
    const Case cases[] = {
        {"file cancelled, then a database image", {0, 4}, infDesignObject::otDBImage},
        {"a prompted image", {5}, infDesignObject::otUserImage},
        {"database dialog cancelled, then the question", {4, -1}, -1},
        {"the question cancelled", {-1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dbDialogs = 0;
        if (c.addedType == infDesignObject::otDBImage)
            dbDialogs = 1;
        size_t asked = 0;
        surface()->setImageSourceChooser([&] { return asked < c.answers.size() ? c.answers[asked++] : -1; });
        const int32_t before = objects()->getNumberOfObjects();
        const int32_t steps = surface()->history().getBackwardHistoryCount();
        window->setToolSelected(DesignTool::Image);
        dragFromTo(400, 400, 1000, 1000);
        EXPECT_EQ(asked, c.answers.size());
        EXPECT_EQ(window->toolSelected(), DesignTool::Pointer);
        if (c.addedType < 0) {
            EXPECT_EQ(objects()->getNumberOfObjects(), before);
            EXPECT_EQ(surface()->history().getBackwardHistoryCount(), steps);
            continue;
        }
        ASSERT_EQ(objects()->getNumberOfObjects(), before + 1);
        ObjectPtr added = objects()->getObjectItem(1);
        EXPECT_EQ(added->getObjectType(), c.addedType);
        EXPECT_EQ(boxOf(added, 0), 400);
        EXPECT_EQ(boxOf(added, 2), 600);
        EXPECT_EQ(surface()->history().getBackwardHistoryCount(), steps + 1);
        if (auto image = dynamic_cast<clsDBImage*>(added->getObjectData().get())) {
            EXPECT_EQ(image->getDBText(), QStringLiteral("<<Photo>>"));
        }
        ASSERT_TRUE(window->undo());
        EXPECT_EQ(objects()->getNumberOfObjects(), before);
    }
}

TEST_F(PointerTool, LineToolSnapsWithShiftAndOtherwiseKeepsTheExactEnds)
{
    struct Case {
        Qt::KeyboardModifiers keys;
        int32_t dx, dy;
        int32_t ex, ey;
    };
    const Case cases[] = {
        {Qt::ShiftModifier, 400, 120, 400, 0},   {Qt::ShiftModifier, 400, 360, 360, 360},
        {Qt::ShiftModifier, 320, 400, 320, 320}, {Qt::ShiftModifier, 240, 400, 0, 400},
        {Qt::ShiftModifier, 400, -320, 320, -320}, {{}, 400, 120, 400, 120},
        {Qt::ControlModifier, 400, 120, 400, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " keys " << int(c.keys));
        window->setToolSelected(DesignTool::Line);
        dragFromTo(1000, 1000, 1000 + c.dx, 1000 + c.dy, c.keys);
        ObjectPtr line = objects()->getObjectItem(1);
        ASSERT_EQ(line->getObjectType(), infDesignObject::otLine);
        EXPECT_EQ(line->getX1(), 1000);
        EXPECT_EQ(line->getY1(), 1000);
        EXPECT_EQ(line->getX2(), 1000 + c.ex);
        EXPECT_EQ(line->getY2(), 1000 + c.ey);
    }
}

TEST_F(PointerTool, ShapesWithoutDrawingOptionsTakeTheBuiltInDefaults)
{
    // No user is logged in: there are no drawing options at all.
    for (int32_t type : {2, 0, 1}) {
        ASSERT_TRUE(surface()->addObject(type)) << type;
        EXPECT_EQ(objects()->getObjectItem(1)->getObjectType(), type);
    }
    // The first one in the half-size box centred on the page (the next
    // ones a step on from it).
    const clsBoundingBox page = surface()->documentBounds();
    ObjectPtr first = objects()->getObjectItem(3);
    ASSERT_EQ(first->getObjectType(), 2);
    EXPECT_EQ(boxOf(first, 2), page.getWidth() / 2);
    EXPECT_EQ(boxOf(first, 3), page.getHeight() / 2);
    EXPECT_EQ(boxOf(first, 0), page.getXMin() + (page.getWidth() - page.getWidth() / 2 + 1) / 2);
}

TEST_F(PointerTool, MarqueeSelectsWhatItTouchesAndShiftTogglesIt)
{
    ObjectPtr a = add(1, 400, 400, 200, 200);
    ObjectPtr b = add(1, 1000, 400, 200, 200);
    ObjectPtr c = add(1, 400, 1200, 200, 200);
    // The marquee's right edge lies on a's left edge: touching selects.
    dragFromTo(100, 100, 400, 800);
    EXPECT_TRUE(a->isSelected());
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(objects()->getActiveObject(), a);

    // Shift adds b and toggles a off; c untouched keeps its state.
    dragFromTo(300, 300, 1100, 500, Qt::ShiftModifier);
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(c->isSelected());

    // Over empty canvas without keys: nothing selected, no active object.
    dragFromTo(2000, 1600, 2400, 1800);
    EXPECT_EQ(surface()->selectedCount(), 0);
    EXPECT_EQ(objects()->getActiveObject(), nullptr);
    EXPECT_EQ(window->canUndo(), false);
}

TEST_F(PointerTool, ClicksSelectAndShiftOrCtrlToggle)
{
    ObjectPtr a = add(1, 400, 400, 200, 200);
    ObjectPtr b = add(1, 1000, 400, 200, 200);
    click(500, 500);
    click(1100, 500, Qt::ControlModifier);
    EXPECT_EQ(surface()->selectedCount(), 2);
    EXPECT_EQ(objects()->getActiveObject(), b);
    // A plain click on a member keeps the selection and makes it active.
    click(500, 500);
    EXPECT_EQ(surface()->selectedCount(), 2);
    EXPECT_EQ(objects()->getActiveObject(), a);
    // Ctrl on the active one drops it; the front-most remaining becomes active.
    click(500, 500, Qt::ControlModifier);
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(objects()->getActiveObject(), b);
    click(1100, 500, Qt::ShiftModifier);
    EXPECT_EQ(surface()->selectedCount(), 0);
    EXPECT_EQ(objects()->getActiveObject(), nullptr);
    EXPECT_FALSE(window->canUndo());
}

TEST_F(PointerTool, DraggingOneOrSeveralObjectsIsOneStepAndAClickIsNone)
{
    ObjectPtr a = add(1, 400, 400, 200, 200);
    ObjectPtr b = add(2, 1000, 400, 200, 200);
    ObjectPtr line = add(0, 400, 1200, 400, 0);
    const QString start = documentText();

    click(500, 500);
    EXPECT_FALSE(window->canUndo());
    EXPECT_FALSE(window->isModified());

    dragFromTo(500, 500, 620, 540);
    EXPECT_EQ(boxOf(a, 0), 520);
    EXPECT_EQ(boxOf(a, 1), 440);
    EXPECT_EQ(boxOf(b, 0), 1000);

    window->selectAll();
    dragFromTo(1100, 500, 1140, 500);
    EXPECT_EQ(boxOf(a, 0), 560);
    EXPECT_EQ(boxOf(b, 0), 1040);
    EXPECT_EQ(line->getX1(), 440);
    EXPECT_EQ(line->getX2(), 840);
    EXPECT_TRUE(window->isModified());

    ASSERT_TRUE(window->undo());
    ASSERT_TRUE(window->undo());
    EXPECT_EQ(documentText(), start);
    EXPECT_FALSE(window->undo());
}

TEST_F(PointerTool, WhatTheWindowShowsWhileDraggingIsWhatAWholeRepaintShows)
{
    // Each move repaints only the ghost's old and new places: what the
    // window then shows (its backing store, rulers included) must be what
    // painting the whole window again shows, with no ghost left behind.
    add(1, 400, 400, 200, 200);
    add(2, 1000, 400, 300, 200);
    add(0, 400, 1200, 400, 0);
    window->selectAll();
    QApplication::processEvents();
    const auto shown = [&] {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        const auto* image = dynamic_cast<const QImage*>(window->backingStore()->paintDevice());
        return image ? image->copy() : QImage();
    };
    press(500, 500);
    for (const QPoint to : {QPoint(520, 500), QPoint(900, 760), QPoint(880, 740), QPoint(300, 300), QPoint(500, 500)}) {
        SCOPED_TRACE(testing::Message() << to.x() << "," << to.y());
        drag(to.x(), to.y());
        const QImage moved = shown();
        ASSERT_FALSE(moved.isNull());
        window->update();
        surface()->update();
        EXPECT_TRUE(moved == shown());
    }
    release(500, 500);
}

TEST_F(PointerTool, TheMoveCursorShowsWhileTheMouseMovesTheSelection)
{
    add(1, 400, 400, 200, 200);
    const Qt::CursorShape idle = surface()->cursor().shape();
    ASSERT_NE(idle, Qt::SizeAllCursor);
    press(500, 500);
    EXPECT_EQ(surface()->cursor().shape(), Qt::SizeAllCursor);
    drag(700, 500);
    EXPECT_EQ(surface()->cursor().shape(), Qt::SizeAllCursor);
    release(700, 500);
    EXPECT_EQ(surface()->cursor().shape(), idle);
    // A press on empty canvas draws a marquee, with the tool's cursor.
    press(2000, 1500);
    EXPECT_EQ(surface()->cursor().shape(), idle);
    release(2000, 1500);
    // Locked objects show the lock as soon as the drag moves.
    window->getDocumentSettings()->setLockObjects(true);
    press(700, 500);
    drag(900, 500);
    EXPECT_EQ(surface()->cursor().pixmap().toImage(),
              modToolCursors::namedCursor(QStringLiteral("LOCK")).pixmap().toImage());
    release(900, 500);
    EXPECT_EQ(surface()->cursor().shape(), idle);
}

TEST_F(PointerTool, HandlesResizeOneObjectTwoForALineEightOtherwise)
{
    ObjectPtr box = add(1, 400, 400, 400, 200);
    ObjectPtr line = add(0, 1200, 400, 400, 400);
    EXPECT_EQ(surface()->selectionHandles(*line).size(), 2U);
    EXPECT_EQ(surface()->selectionHandles(*box).size(), 8U);

    struct Case {
        int32_t handle;
        Qt::KeyboardModifiers keys;
        int32_t dx, dy;
        int32_t x, y, w, h;
    };
    const Case cases[] = {
        {5, {}, 80, 40, 400, 400, 480, 240},
        {1, {}, -40, -40, 360, 360, 440, 240},
        {4, {}, -80, 0, 400, 400, 320, 200},
        // Shift keeps the proportions, Ctrl keeps the centre.
        {5, Qt::ShiftModifier, 200, 0, 400, 400, 600, 300},
        {4, Qt::ControlModifier, 40, 0, 360, 400, 480, 200},
        // With Alt held as well the box follows the pointer freely.
        {5, Qt::ShiftModifier | Qt::AltModifier, 200, 0, 400, 400, 600, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "handle " << c.handle);
        box->reshape(400, 400, 400, 200);
        window->unselectAll();
        click(600, 500);
        const QPoint h = surface()->selectionHandles(*box).at(c.handle - 1);
        dragFromTo(h.x(), h.y(), h.x() + c.dx, h.y() + c.dy, c.keys);
        EXPECT_EQ(boxOf(box, 0), c.x);
        EXPECT_EQ(boxOf(box, 1), c.y);
        EXPECT_EQ(boxOf(box, 2), c.w);
        EXPECT_EQ(boxOf(box, 3), c.h);
    }

    // The line's second handle moves only its second end.
    window->unselectAll();
    click(1400, 600);
    ASSERT_EQ(surface()->selectedCount(), 1);
    dragFromTo(1600, 800, 1680, 760);
    EXPECT_EQ(line->getX1(), 1200);
    EXPECT_EQ(line->getY1(), 400);
    EXPECT_EQ(line->getX2(), 1680);
    EXPECT_EQ(line->getY2(), 760);
    EXPECT_EQ(window->surface()->history().getPreviousOperationType(), clsEditOperation::ModifyObject);

    // With two objects selected a handle resizes nothing, and a drag from
    // it moves nothing either.
    window->selectAll();
    const QString before = documentText();
    const int32_t steps = surface()->history().getBackwardHistoryCount();
    dragFromTo(400, 400, 300, 300);
    EXPECT_EQ(documentText(), before);
    EXPECT_EQ(surface()->history().getBackwardHistoryCount(), steps);
    EXPECT_EQ(surface()->selectedCount(), 2);
}

TEST_F(PointerTool, LockedObjectsStayPutForMouseKeysArrangementAndPropertyBar)
{
    ObjectPtr a = add(1, 400, 400, 200, 200);
    ObjectPtr b = add(1, 1000, 400, 200, 200);
    window->getDocumentSettings()->setLockObjects(true);
    const QString start = documentText();
    window->selectAll();

    dragFromTo(500, 500, 700, 700);
    QTest::keyPress(surface(), Qt::Key_Right);
    QTest::keyRelease(surface(), Qt::Key_Right);
    QTest::keyClick(surface(), Qt::Key_L);
    EXPECT_FALSE(window->align(1, 0, AlignReference::Page));
    EXPECT_FALSE(surface()->moveObject(a, 100, 0));
    EXPECT_FALSE(surface()->resizeObject(a, 900, 900));
    QTest::keyClick(surface(), Qt::Key_Delete);
    EXPECT_FALSE(window->cut());

    EXPECT_EQ(documentText(), start);
    EXPECT_FALSE(window->canUndo());
    EXPECT_EQ(objects()->getNumberOfObjects(), 2);
}

} // namespace
