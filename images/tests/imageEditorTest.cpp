// The image editor: the exposure scale, the result at full size checked at
// pixels against the same operations done with QImage alone, the crop box
// limited to the picture and refused below its smallest size, drags of its
// handles and with the mouse, Cancel, and an invalid picture replaced by the sample.
#include "testsupport/builtLanguage.h"
#include "testsupport/waitFor.h"
#include "images/editor/frmImageEditor.h"
#include "images/editor/jCropPreview.h"
#include "images/editor/modImageDialogs.h"
#include "widgets/controls/clsCursorControl.h"
#include "widgets/controls/jDimensions.h"
#include "widgets/controls/jHyperLabel.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/controls/jTextbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A picture whose four quarters have four colours, at 100 dpi so a pixel
// is 10 mils.
PicturePtr quarters(int w = 200, int h = 100)
{
    // With the default size the top half is red then blue, the bottom half green then yellow. Each
    // quarter is one flat colour, so a single pixel read inside it tells where a flip, turn or
    // crop has put that quarter.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, x < w / 2 ? (y < h / 2 ? 0xFFFF0000 : 0xFF00FF00) : (y < h / 2 ? 0xFF0000FF : 0xFFFFFF00));
    // 3937 dots per metre is 100 dpi (3937 x 0.0254 = 99.9998), the figure also handed to
    // makePicture. The crop tests rely on it: 200 x 100 pixels are 2000 x 1000 mils.
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    return makePicture(image, 100, 100);
}

TEST(ImageEditor, ExposureMapsToGammaBothWays)
{
    // The expected scale is linear, gamma = 1 + exposure / 50, with a floor of 0.1: 25 gives 1.5,
    // -44 gives 0.12, -45 lands on 0.1 exactly, and -50 would give 0 but is held at 0.1.
    struct Case {
        int32_t exposure;
        double gamma;
    } cases[] = {{0, 1.0}, {50, 2.0}, {-50, 0.1}, {-45, 0.1}, {-44, 0.12}, {25, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exposure);
        EXPECT_DOUBLE_EQ(frmImageEditor::gammaForExposure(c.exposure), c.gamma);
    }
    // The way back is (gamma - 1) x 50, so 0.1 gives -45. Because of the floor, an exposure of -50
    // does not survive the round trip.
    EXPECT_EQ(frmImageEditor::exposureForGamma(0.1), -45);
    EXPECT_EQ(frmImageEditor::exposureForGamma(1.0), 0);
    EXPECT_EQ(frmImageEditor::exposureForGamma(1.5), 25);
}

TEST(ImageEditor, OkGivesTheFullSizeResultOfFlipTurnAndCrop)
{
    PicturePtr picture = quarters();
    clsImageAttributes start;
    frmImageEditor editor;
    editor.initializeDialog(picture, false, &start);
    EXPECT_FALSE(editor.jHyperLabel_ResetAll->isVisible());
    editor.cboFlip->setCurrentIndex(1);      // mirrored left to right
    editor.cboRotation->setCurrentIndex(1);  // a quarter turn
    // The handler is called directly on a dialog that was never shown. The result has to be
    // complete when it returns, since the next lines read it.
    editor.cmdOK_Click();
    ASSERT_TRUE(editor.getExitStatus());
    const QImage result = editor.getFinalImage()->image();
    // QImage alone: mirrored, then turned a quarter counter-clockwise.
    QTransform turn;
    // Qt's y axis points down, so a positive angle turns clockwise and -90 counter-clockwise; the
    // editor reports this same turn as 90. The order matters: mirroring first puts red top-left
    // and yellow bottom-right, turning first would swap those two.
    turn.rotate(-90);
    const QImage expected = picture->image().mirrored(true, false).transformed(turn);
    // The turn makes 200 x 100 into 100 x 200. Another size stops the test here, because the
    // points below, one in each colour, might then lie outside the picture.
    ASSERT_EQ(result.size(), expected.size());
    for (const QPoint p : {QPoint(5, 5), QPoint(95, 5), QPoint(5, 195), QPoint(95, 195)})
        EXPECT_EQ(result.pixel(p), expected.pixel(p)) << p.x() << "," << p.y();
    EXPECT_EQ(editor.getImageAttributes().getFlip(), 1);
    EXPECT_EQ(editor.getImageAttributes().getAngle(), 90);

    // The crop box on the top-left quarter (1000 x 500 mils): only red.
    frmImageEditor cropper;
    clsImageAttributes crop;
    // At 10 mils a pixel this box covers 100 x 50 pixels, the size expected of the result, and
    // (50, 25) is its middle.
    const clsBoundingBox box(0, 0, 1000, 500);
    crop.setCropBounds(&box);
    crop.setMaintainAspectRatio(false);
    cropper.initializeDialog(picture, true, &crop);
    EXPECT_TRUE(cropper.chkCropImage->isChecked());
    cropper.cmdOK_Click();
    const QImage red = cropper.getFinalImage()->image();
    EXPECT_EQ(red.size(), QSize(100, 50));
    EXPECT_EQ(red.pixel(50, 25), 0xFFFF0000u);
}

TEST(ImageEditor, EnhancementsShowResetAllAndBrightenThePicture)
{
    PicturePtr picture = quarters();
    clsImageAttributes neutral;
    frmImageEditor editor;
    editor.initializeDialog(picture, false, &neutral);
    editor.sldBrightness->setValue(30);
    EXPECT_EQ(editor.jstBrightness->getCurrentValue(), 30);
    // isHidden tells the link's own state. isVisible would be false here in either case, as the
    // dialog around it is not shown.
    EXPECT_FALSE(editor.jHyperLabel_ResetAll->isHidden());
    editor.jHyperLabel_ResetAll_Click();
    EXPECT_EQ(editor.sldBrightness->value(), 0);
    EXPECT_TRUE(editor.jHyperLabel_ResetAll->isHidden());
    // The reset has just put the slider back to 0, so the brightness is set again for Ok to apply.
    editor.sldBrightness->setValue(30);
    editor.cmdOK_Click();
    const QColor before = QColor::fromRgb(picture->image().pixel(150, 80));
    const QColor after = QColor::fromRgb(editor.getFinalImage()->image().pixel(150, 80));
    // Greater than the old sum less 1 means not below the old sum. The pixel is in the yellow
    // quarter, where red and green are already 255, so the sum must stay at 510 or more.
    EXPECT_GT(after.blue() + after.red() + after.green(), before.blue() + before.red() + before.green() - 1);
    EXPECT_EQ(editor.getImageAttributes().getBrightness(), 30);
}

TEST(ImageEditor, TheCropBoxStaysInThePictureAndFollowsItsHandles)
{
    // Each case starts from a 400 x 200 box at (100, 100). Handle 0 shifts it whole. The top-left
    // corner dragged by -50, -50 leaves the lower right at (500, 300). With the ratio kept, 200
    // more in width brings 100 more in height, shared above and below, so y goes from 100 to 50.
    struct Case {
        const char* name;
        int32_t handle, dx, dy;
        bool lock;
        int x, y, w, h;
    } cases[] = {
        {"move", 0, 100, 50, false, 200, 150, 400, 200},
        {"right edge", 4, 100, 0, false, 100, 100, 500, 200},
        {"top-left corner", 1, -50, -50, false, 50, 50, 450, 250},
        {"right edge, ratio kept", 4, 200, 0, true, 100, 50, 600, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const clsBoundingBox b = jCropPreview::draggedBox(clsBoundingBox(100, 100, 400, 200), c.handle, c.dx, c.dy, c.lock);
        EXPECT_EQ(b.getX(), c.x);
        EXPECT_EQ(b.getY(), c.y);
        EXPECT_EQ(b.getWidth(), c.w);
        EXPECT_EQ(b.getHeight(), c.h);
    }

    PicturePtr picture = quarters();
    clsImageAttributes attributes;
    attributes.setMaintainAspectRatio(false);
    frmImageEditor editor;
    editor.initializeDialog(picture, true, &attributes);
    // Dragged past the right edge: moved back inside the 2000 x 1000 picture.
    emit editor.picOriginalPreview->cropDragged(clsBoundingBox(1500, 0, 1000, 500));
    // The box asked for would end at 1500 + 1000 = 2500 mils, 500 beyond the picture.
    EXPECT_EQ(editor.picOriginalPreview->cropBounds().getX() + editor.picOriginalPreview->cropBounds().getWidth(), 2000);
    // Narrower than 25 mils: refused.
    const clsBoundingBox kept = editor.picOriginalPreview->cropBounds();
    // The signal is emitted by hand, so the editor's own check is what answers. A refused box
    // leaves the previous one standing; it is not widened to the minimum.
    emit editor.picOriginalPreview->cropDragged(clsBoundingBox(0, 0, 10, 500));
    EXPECT_TRUE(editor.picOriginalPreview->cropBounds().isSameAs(&kept));
}

// The first point of the preview (widget pixels) where the hit test finds
// that part of the crop box: 0 inside, 1 to 8 the handles.
QPoint firstPointOf(const jCropPreview* preview, int32_t part)
{
    // The scan goes row by row from the top, so the point found lies on the part's upper border.
    // Callers add a few pixels to get well inside it.
    for (int y = 0; y < preview->height(); ++y)
        for (int x = 0; x < preview->width(); ++x)
            if (preview->hitTest(QPoint(x, y)) == part)
                return {x, y};
    // No pixel belongs to that part; callers can tell by the negative x.
    return {-1, -1};
}

TEST(ImageEditor, TheCropBoxIsDraggedWithTheMouseAndItsPointerShowsHowItChanges)
{
    PicturePtr picture = quarters();
    clsImageAttributes attributes;
    attributes.setMaintainAspectRatio(false);
    // This leaves 1200 mils free to the right and 400 below for the drag towards the lower right.
    const clsBoundingBox start(200, 200, 600, 400);
    attributes.setCropBounds(&start);
    frmImageEditor editor;
    editor.initializeDialog(picture, true, &attributes);
    editor.resize(700, 600);
    editor.show();
    // The hit test works in widget pixels, so the dialog has to have its final size and be on
    // screen before points are looked up.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor, kWaitForDefaultMs));
    jCropPreview* preview = editor.picOriginalPreview;

    // Each handle shows the way it resizes.
    const struct {
        int32_t handle;
        Qt::CursorShape shape;
    } handles[] = {{1, Qt::SizeFDiagCursor}, {2, Qt::SizeVerCursor}, {3, Qt::SizeBDiagCursor}, {4, Qt::SizeHorCursor},
                   {5, Qt::SizeFDiagCursor}, {6, Qt::SizeVerCursor}, {7, Qt::SizeBDiagCursor}, {8, Qt::SizeHorCursor}};
    // Handles four numbers apart are opposite each other and share a pointer: 1 and 5, 2 and 6, 3
    // and 7, 4 and 8.
    for (const auto& h : handles) {
        SCOPED_TRACE(h.handle);
        const QPoint at = firstPointOf(preview, h.handle);
        ASSERT_GE(at.x(), 0);
        QTest::mouseMove(preview, at + QPoint(2, 2));
        EXPECT_EQ(preview->cursor().shape(), h.shape);
    }

    // Dragged from inside: the box moves, the four-way pointer shows while
    // it does, the entry follows, and the normal pointer is back at the end.
    const QPoint inside = firstPointOf(preview, 0) + QPoint(10, 10);
    QTest::mousePress(preview, Qt::LeftButton, {}, inside);
    QTest::mouseMove(preview, inside + QPoint(20, 10));
    EXPECT_EQ(preview->cursor().shape(), Qt::SizeAllCursor);
    // The preview holds the mouse and keeps the pointer over itself.
    EXPECT_EQ(QWidget::mouseGrabber(), preview);
    // The confinement is in screen coordinates, hence the mapping of the preview's corner.
    EXPECT_EQ(clsCursorControl::confinement(), QRect(preview->mapToGlobal(QPoint(0, 0)), preview->size()));
    QTest::mouseRelease(preview, Qt::LeftButton, {}, inside + QPoint(20, 10));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_FALSE(clsCursorControl::confinement());
    const clsBoundingBox& moved = preview->cropBounds();
    // How many mils 20 x 10 widget pixels make depends on the preview's scale, so only the
    // direction of the move is checked.
    EXPECT_GT(moved.getX(), start.getX());
    EXPECT_GT(moved.getY(), start.getY());
    EXPECT_EQ(moved.getWidth(), start.getWidth());
    EXPECT_EQ(moved.getHeight(), start.getHeight());
    EXPECT_TRUE(editor.jDimensions1->getBounds().isSameAs(&moved));
    EXPECT_EQ(preview->cursor().shape(), Qt::ArrowCursor);
}

TEST(ImageEditor, CancelGivesNothingAndABadPictureBecomesTheSample)
{
    clsImageAttributes attributes;
    attributes.setBrightness(7);
    // The call below blocks until the dialog closes. The timer is queued first and fires inside
    // the dialog's own event loop, where the editor is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<frmImageEditor*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->sldBrightness->setValue(40);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_EQ(modImageDialogs::showImageEditorDialog(quarters(), false, &attributes, nullptr), nullptr);
    // The slider stood at 40 when Esc came, yet the caller's 7 remains: the attributes are written
    // back on Ok, not while editing.
    EXPECT_EQ(attributes.getBrightness(), 7);

    PicturePtr none;
    frmImageEditor editor;
    // The null picture is passed by reference and filled in by the call, and null attributes are
    // accepted too.
    editor.initializeDialog(none, false, nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->image().isNull());
}

TEST(ImageEditor, OkShowsTheWaitInTheUsersLanguageAndHandsBackTheSameResult)
{
    const testfakes::BuiltLanguage french(1);
    const PicturePtr source = quarters(1200, 800);
    // A deep copy, so the comparison at the end shares no pixels with the source.
    const QImage before = source->image().copy();
    clsImageAttributes attributes;
    // Filled in while the dialog runs and checked after it closes. Each default is the opposite of
    // what is expected, so a signal that never comes fails the checks.
    struct Seen {
        bool applying = false;
        Qt::CursorShape cursor = Qt::ArrowCursor;
        QString status;
        bool controlsEnabled = true;
        bool openAfterEsc = false;
    } seen;
    clsImageAttributes chosen;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmImageEditor*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->sldBrightness->setValue(20);
        d->sldContrast->setValue(-10);
        d->sldExposure->setValue(10);
        d->cboFlip->setCurrentIndex(3);
        d->cboRotation->setCurrentIndex(3);
        // Connected before Ok is pressed, or the start would be missed. The dialog pointer is
        // captured by value because it is a local of the outer lambda.
        QObject::connect(d, &frmImageEditor::applyingChanged, d, [&seen, d](bool applying) {
            if (!applying)
                return;
            seen.applying = true;
            // overrideCursor returns null when no override is set.
            seen.cursor = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
            seen.status = d->lblStatus->isVisible() ? d->lblStatus->text() : QString();
            // One control still enabled makes this true, so the later check for false covers all
            // four.
            seen.controlsEnabled = d->cmdOK->isEnabled() || d->cmdCancel->isEnabled() || d->sldBrightness->isEnabled()
                || d->chkCropImage->isEnabled();
            // Esc while the result is computed does not throw it away.
            QTest::keyClick(d, Qt::Key_Escape);
            seen.openAfterEsc = d->isVisible();
        });
        QTest::keyClick(d->cmdOK, Qt::Key_Space);
    });
    const PicturePtr result = modImageDialogs::showImageEditorDialog(source, false, &chosen, nullptr);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(seen.applying);
    EXPECT_EQ(seen.cursor, Qt::WaitCursor);
    EXPECT_EQ(seen.status, QStringLiteral("Application des modifications à l'image..."));
    EXPECT_FALSE(seen.controlsEnabled);
    EXPECT_TRUE(seen.openAfterEsc);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Pixel for pixel what the adjustments, flip and turn give at full size.
    const QImage expected = frmImageEditor::processedImage(source->image(), chosen);
    ASSERT_FALSE(expected.isNull());
    // QImage's comparison also looks at the format, so both sides are brought to the same one
    // first.
    EXPECT_EQ(result->image().convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(chosen.getBrightness(), 20);
    // Each step in the rotation list is a quarter turn: index 3 gives 3 x 90.
    EXPECT_EQ(chosen.getAngle(), 270);
    // The picture the editor was given is left as it was.
    EXPECT_EQ(source->image(), before);
}

TEST(ImageEditor, TheCropBoxesShowZeroInEachLanguageWhenNothingIsCropped)
{
    // The zero is written with the language's own decimal sign.
    const struct {
        int32_t language;
        const char* zero;
    } cases[] = {{0, "0.0"}, {1, "0,0"}, {2, "0,0"}, {3, "0,0"}, {4, "0.0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Made before the dialogs and kept for the whole pass, so both editors are built in this
        // language.
        const testfakes::BuiltLanguage shown(c.language);
        PicturePtr picture = quarters();
        clsImageAttributes attributes;
        frmImageEditor editor;
        editor.initializeDialog(picture, false, &attributes);
        const jDimensions* boxes = editor.jDimensions1;
        for (const jTextbox* box : {boxes->jTextBoxX, boxes->jTextBoxY, boxes->jTextBoxW, boxes->jTextBoxH})
            EXPECT_EQ(box->txtNumber->text(), QString::fromLatin1(c.zero)) << box->objectName().toStdString();
        // A crop box of no size given in the settings shows as zero too.
        const clsBoundingBox none(0, 0, 0, 0);
        attributes.setCropBounds(&none);
        frmImageEditor cropping;
        cropping.initializeDialog(picture, true, &attributes);
        for (const jTextbox* box : {cropping.jDimensions1->jTextBoxW, cropping.jDimensions1->jTextBoxH})
            EXPECT_EQ(box->txtNumber->text(), QString::fromLatin1(c.zero)) << box->objectName().toStdString();
    }
}

} // namespace
