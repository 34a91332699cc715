// Signature capture: a scripted signature written with the mouse and with
// pen-tablet events in both signature dialogs and saved at the size and in
// the format the settings and the file name ask; Ok without a signature
// saves nothing; the pad settings keep a stored choice the lists lack.
#include "testsupport/waitFor.h"
#include "images/acquire/modCaptureImage.h"
#include "images/editor/modImageDialogs.h"
#include "images/signature/clsSignatureSource.h"
#include "images/signature/frmSignatureCapture.h"
#include "images/signature/frmSignaturePadSettings.h"
#include "images/signature/jSignaturePad.h"
#include "texts/clsRecordingMessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QImageReader>
#include <QPushButton>
#include <QTabletEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// One press, 26 moves and one release, so the pad should see a single stroke. The points zigzag
// between y 100 and 116: x 50 gives 5 % 3 = 2 and y 116, x 60 gives y 100, x 70 gives y 108. The
// pad must reach past x 300, so callers resize their dialog first.
void signWithMouse(jSignaturePad* pad)
{
    QTest::mousePress(pad, Qt::LeftButton, {}, QPoint(40, 100));
    for (int x = 50; x <= 300; x += 10)
        QTest::mouseMove(pad, QPoint(x, 100 + (x / 10 % 3) * 8));
    QTest::mouseRelease(pad, Qt::LeftButton, {}, QPoint(300, 100));
}

// Builds the tablet events by hand because QTest's mouse helpers produce mouse events. sendEvent
// delivers each one before it returns, so the whole stroke has reached the pad when this function
// ends.
void signWithPen(jSignaturePad* pad)
{
    const QPointingDevice* pen = QPointingDevice::primaryPointingDevice();
    const auto send = [&](QEvent::Type type, QPointF at, qreal pressure) {
        QTabletEvent e(type, pen, at, pad->mapToGlobal(at), pressure, 0, 0, 0, 0, 0, Qt::NoModifier,
                       Qt::LeftButton, type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton);
        QApplication::sendEvent(pad, &e);
    };
    send(QEvent::TabletPress, QPointF(60, 60), 0.4);
    // x / 20 divides whole numbers, so y climbs in steps: x 70 gives 63 and the last move, x 250,
    // gives 72, the point where the pen is lifted.
    for (int x = 70; x <= 250; x += 15)
        send(QEvent::TabletMove, QPointF(x, 60 + x / 20), 0.9);
    send(QEvent::TabletRelease, QPointF(250, 72), 0.0);
}

int darkPixels(const QImage& image)
{
    int dark = 0;
    // Each comparison adds 0 or 1. A threshold at mid grey instead of pure black also counts ink
    // whose edges are smoothed or whose colours JPEG has shifted.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

TEST(Signature, BothDialogsSaveAScriptedSignature)
{
    QTemporaryDir dir;
    struct Case {
        const char* file;
        bool topaz;
        bool pen;
    } cases[] = {{"mouse.png", false, false}, {"pen.jpg", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::unique_ptr<frmSignatureCapture> dialog;
        if (c.topaz)
            dialog = std::make_unique<frmTopaz>();
        else
            dialog = std::make_unique<frmIntegriSign>();
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        dialog->setFilePath(path);
        dialog->show();
        dialog->resize(500, 260);
        // Signing waits until the window is exposed, since the strokes use pad coordinates that
        // hold only once the resized dialog is laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), kWaitForDefaultMs));
        c.pen ? signWithPen(dialog->eSign) : signWithMouse(dialog->eSign);
        EXPECT_EQ(dialog->eSign->strokeCount(), 1);
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        ASSERT_TRUE(dialog->getExitStatus());
        QImageReader reader(path);
        // Qt names the format jpeg although the file name ends in jpg.
        EXPECT_EQ(QString::fromLatin1(reader.format()), c.pen ? "jpeg" : "png");
        const QImage saved = reader.read();
        // No workstation settings: the medium picture.
        EXPECT_EQ(saved.size(), QSize(425, 165));
        EXPECT_GT(darkPixels(saved), 100);
    }
}

TEST(Signature, OkWithoutASignatureSavesNothing)
{
    QTemporaryDir dir;
    clsRecordingMessageBox& messages = modMessageBox::recorder();
    // The recorder may already hold messages from other tests, so only the growth from this count
    // is checked, not an absolute number.
    const size_t before = messages.shown().size();
    frmTopaz topaz;
    topaz.setFilePath(dir.filePath(QStringLiteral("none.png")));
    topaz.cmdOK_Click();
    EXPECT_FALSE(topaz.getExitStatus());
    EXPECT_EQ(messages.shown().size(), before + 1);  // "Signature Required"
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.png"))));
    frmIntegriSign pad;
    pad.setFilePath(dir.filePath(QStringLiteral("none.png")));
    pad.cmdOK_Click();
    EXPECT_FALSE(pad.getExitStatus());
    // frmIntegriSign refuses without a message: the count still holds just the one from frmTopaz.
    EXPECT_EQ(messages.shown().size(), before + 1);

    // A file that cannot be written is a failure, told, and the dialog stays.
    frmIntegriSign blocked;
    // The temporary folder has no missing/folder inside it, so the write fails. The pad is signed
    // first; otherwise the click would end at the missing signature and never try to write.
    blocked.setFilePath(dir.filePath(QStringLiteral("missing/folder/sig.png")));
    blocked.resize(500, 260);
    signWithMouse(blocked.eSign);
    blocked.cmdOK_Click();
    EXPECT_FALSE(blocked.getExitStatus());
    EXPECT_EQ(messages.shown().size(), before + 2);
}

TEST(Signature, SizesAndQualitiesFollowTheirOptions)
{
    struct Case {
        int32_t option;
        QSize size;
        int quality;
    } cases[] = {{0, {213, 83}, 10}, {1, {425, 165}, 50}, {2, {850, 330}, 100}, {7, {0, 0}, 0}};
    // Option 7 is outside the known ones and must give a size of 0 by 0; a default QSize is -1 by
    // -1 and would not compare equal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        EXPECT_EQ(frmSignatureCapture::imageSize(c.option), c.size);
        EXPECT_EQ(frmSignatureCapture::imageQuality(c.option), c.quality);
    }
}

} // namespace

namespace {

// A stored choice the settings' lists do not have is shown as no choice and
// kept when the user confirms without picking one.
TEST(Signature, ThePadSettingsKeepAStoredChoiceTheyCannotShow)
{
    frmSignaturePadSettings settings;
    frmSignaturePadSettings::selectPosition(settings.cboImageSize, 7);
    EXPECT_EQ(settings.cboImageSize->currentIndex(), -1);
    // With nothing selected, the second argument, the stored value, comes back; once index 4 is
    // picked below, that index wins over the stored 1.
    EXPECT_EQ(frmSignaturePadSettings::chosenPosition(settings.cboImageSize, 7), 7);
    frmSignaturePadSettings::selectPosition(settings.cboLineThickness, 1);
    settings.cboLineThickness->setCurrentIndex(4);
    EXPECT_EQ(frmSignaturePadSettings::chosenPosition(settings.cboLineThickness, 1), 4);
}

} // namespace

namespace {

// The signature pad listed among the capture devices: taking a picture from
// it opens the signature dialog, and what was signed there comes back.
TEST(Signature, ThePadAmongTheCaptureDevicesDeliversWhatWasSigned)
{
    modCaptureImage::initializeAcquisitionDevices();
    const QString pad = clsSignatureSource::deviceName();
    ASSERT_TRUE(modCaptureImage::getAcquisitionDevices().contains(pad));
    for (const bool sign : {false, true}) {
        SCOPED_TRACE(sign);
        QString seen;
        QTimer answer;
        answer.setInterval(10);
        // showCaptureImageDialog does not return until the dialog is closed, so the answer has to
        // come from a timer that ticks while the call is running.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<frmSignatureCapture*>(QApplication::activeModalWidget());
            // Ticks before the dialog is up are ignored, and the timer tries again 10 ms later.
            if (!dialog || !dialog->isVisible())
                return;
            // Stopped before the clicks so that no later tick answers the dialog twice.
            answer.stop();
            seen = dialog->windowTitle();
            if (!sign) {
                dialog->cmdCancel->click();
                return;
            }
            dialog->resize(500, 260);
            signWithMouse(dialog->eSign);
            dialog->cmdOK->click();
        });
        answer.start();
        const PicturePtr picture = modImageDialogs::showCaptureImageDialog(pad, false, false, nullptr);
        // The title is caught while the dialog is open; an empty text here would mean that the
        // timer never met one.
        EXPECT_EQ(seen, pad);
        if (!sign) {
            EXPECT_EQ(picture, nullptr);
            continue;
        }
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->image().size(), QSize(425, 165));
        EXPECT_GT(darkPixels(picture->image()), 100);
    }
}

} // namespace
