// Taking pictures: SANE's test backend listed and scanned off the
// user-interface thread, a file-backed source in a camera's place, the
// Capture Image dialog showing while the devices are read and remembering
// only a device that delivered, a source
// that delivers nothing reported as a failure, and cameras through the camera
// stack loaded on first use.
#include "images/acquire/clsCameraImageSource.h"
#include "images/acquire/frmCaptureImage.h"
#include "images/acquire/modCaptureImage.h"
#include "images/editor/modImageDialogs.h"
#include "platform/scanner/saneScanner.h"
#include "texts/clsRecordingMessageBox.h"
#include "testsupport/waitFor.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <pthread.h>

#include <gtest/gtest.h>

namespace {

// Plays a camera: a picture from a file, or nothing with a reason.
class FileSource : public infImageSource {
public:
    FileSource(QString name, QImage image) : m_name(std::move(name)), m_image(std::move(image)) {}
    QString name() const override { return m_name; }
    QImage acquire(std::atomic<bool>&, QString& error) override
    {
        if (m_image.isNull())
            error = QStringLiteral("The camera is covered.");
        return m_image;
    }

private:
    QString m_name;
    QImage m_image;
};

QString saneTestDevice()
{
    for (const QString& name : modCaptureImage::getAcquisitionDevices())
        if (name.contains(QLatin1String("(test:0)")))
            return name;
    return {};
}

TEST(Capture, SanesTestBackendDeliversAPage)
{
    QString error;
    const auto devices = saneScanner::listDevices(&error);
    ASSERT_FALSE(devices.empty()) << error.toStdString();
    saneScanner::ScanRequest request;
    request.device = devices.front().name;
    request.dpi = 50;
    char before[16] = {}, after[16] = {};
    pthread_getname_np(pthread_self(), before, sizeof before);
    const QImage page = saneScanner::scan(request, &error);
    ASSERT_FALSE(page.isNull()) << error.toStdString();
    EXPECT_GT(page.width(), 100);
    EXPECT_GT(page.height(), 100);
    // The scanning thread has its own name back, and none of the threads
    // the backend read in is left.
    pthread_getname_np(pthread_self(), after, sizeof after);
    EXPECT_STREQ(after, before);
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        EXPECT_FALSE(name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "quillory-scan") << task.toStdString();
    }

    // Listed with the other sources, and scanned through the same call the
    // dialog uses.
    modCaptureImage::initializeAcquisitionDevices();
    const QString device = saneTestDevice();
    ASSERT_FALSE(device.isEmpty());
    std::atomic<bool> cancel{false};
    const QImage image = modCaptureImage::acquireImage(device, cancel, error);
    EXPECT_FALSE(image.isNull()) << error.toStdString();

    // A scan told to stop before it starts delivers nothing and says so.
    std::atomic<bool> stop{true};
    request.cancel = &stop;
    EXPECT_TRUE(saneScanner::scan(request, &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}

TEST(Capture, TheDialogRemembersOnlyADeviceThatDelivered)
{
    clsRecordingMessageBox& messages = modMessageBox::recorder();
    const size_t before = messages.shown().size();
    QImage photo(64, 80, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    modCaptureImage::addSource(std::make_shared<FileSource>(QStringLiteral("Front desk camera"), photo));
    modCaptureImage::addSource(std::make_shared<FileSource>(QStringLiteral("Covered camera"), QImage()));

    frmCaptureImage dialog;
    // The device box is usable once the list is in.
    WAIT_FOR_TRUE(dialog.cboDeviceList->isEnabled());
    ASSERT_TRUE(dialog.setAcquisitionDevice(QStringLiteral("Covered camera")));
    QTest::mouseClick(dialog.cmdCapture, Qt::LeftButton);
    EXPECT_TRUE(dialog.getAcquiredImage().isNull());
    EXPECT_EQ(messages.shown().size(), before + 1);

    ASSERT_TRUE(dialog.setAcquisitionDevice(QStringLiteral("Front desk camera")));
    QTest::mouseClick(dialog.cmdCapture, Qt::LeftButton);
    EXPECT_EQ(dialog.getAcquiredImage().size(), QSize(64, 80));
    // A device that is not listed leaves the first one chosen.
    ASSERT_TRUE(dialog.setAcquisitionDevice(QStringLiteral("Covered camera")));
    ASSERT_GT(dialog.cboDeviceList->currentIndex(), 0);
    EXPECT_FALSE(dialog.setAcquisitionDevice(QStringLiteral("Gone")));
    EXPECT_EQ(dialog.cboDeviceList->currentIndex(), 0);

    // The launcher takes a picture at once from a listed device.
    const PicturePtr direct = modImageDialogs::showCaptureImageDialog(QStringLiteral("Front desk camera"), false, false, nullptr);
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->image().pixel(10, 10), photo.pixel(10, 10));
    modCaptureImage::removeSource(QStringLiteral("Front desk camera"));
    modCaptureImage::removeSource(QStringLiteral("Covered camera"));
}

// The window shows while SANE reads its devices, its device box saying so;
// the list fills it when it comes, with the device chosen meanwhile
// selected, and a window closed before that is not reached. Read again
// with Refresh, the list keeps the device the user picked.
TEST(Capture, TheWindowShowsWhileTheDevicesAreReadAndKeepsTheDeviceChosen)
{
    const QString camera = QStringLiteral("Front desk camera");
    QImage photo(32, 24, QImage::Format_RGB32);
    photo.fill(Qt::darkMagenta);
    modCaptureImage::addSource(std::make_shared<FileSource>(camera, photo));
    QSignalSpy listed(&modCaptureImage::devicesListed(), &modCaptureImage::clsAcquisitionDevicesListed::listed);
    // After another test of this program the list is in already: read
    // again, it is met being read as at a run's first Capture Image.
    modCaptureImage::refreshAcquisitionDevices();

    // Nothing else runs while the windows are built.
    bool ranMeanwhile = false;
    QMetaObject::invokeMethod(qApp, [&] { ranMeanwhile = true; }, Qt::QueuedConnection);
    auto* closedEarly = new frmCaptureImage;
    frmCaptureImage dialog;
    EXPECT_FALSE(ranMeanwhile);
    dialog.show();
    EXPECT_EQ(dialog.cboDeviceList->count(), 0);
    EXPECT_EQ(dialog.cboDeviceList->placeholderText(), QStringLiteral("Looking for capture devices..."));
    for (QWidget* control : {static_cast<QWidget*>(dialog.cboDeviceList), static_cast<QWidget*>(dialog.cmdCapture),
                             static_cast<QWidget*>(dialog.cmdRefresh)})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(dialog.cmdCancel->isEnabled());
    EXPECT_FALSE(dialog.setAcquisitionDevice(camera));
    delete closedEarly;

    ASSERT_TRUE(listed.wait(kWaitForDefaultMs));
    const QString scanner = saneTestDevice();
    ASSERT_FALSE(scanner.isEmpty());
    EXPECT_GE(dialog.cboDeviceList->findText(scanner), 0);
    EXPECT_EQ(dialog.cboDeviceList->currentText(), camera);
    EXPECT_TRUE(dialog.cboDeviceList->placeholderText().isEmpty());
    EXPECT_TRUE(dialog.cmdCapture->isEnabled());
    EXPECT_TRUE(dialog.cmdRefresh->isEnabled());

    // The user picks the first device and has the list read again.
    QTest::keyClick(dialog.cboDeviceList, Qt::Key_Home);
    const QString picked = dialog.cboDeviceList->currentText();
    ASSERT_NE(picked, camera);
    QTest::mouseClick(dialog.cmdRefresh, Qt::LeftButton);
    EXPECT_EQ(dialog.cboDeviceList->count(), 0);
    EXPECT_FALSE(dialog.cmdCapture->isEnabled());
    ASSERT_TRUE(listed.wait(kWaitForDefaultMs));
    EXPECT_EQ(dialog.cboDeviceList->currentText(), picked);
    modCaptureImage::removeSource(camera);
}

// A picture taken at once from a named device while the list is being read
// (a run's first capture) never holds the program up: the window shows
// meanwhile, saying the devices are being looked for, and takes the picture
// as soon as the list holds the device. A device the list lacks leaves the
// window for the user's choice; a window cancelled before the list came
// takes nothing.
TEST(Capture, APictureTakenAtOnceBeforeTheListIsInShowsTheWindowMeanwhile)
{
    const QString camera = QStringLiteral("Front desk camera");
    QImage photo(32, 24, QImage::Format_RGB32);
    photo.fill(Qt::darkYellow);
    modCaptureImage::addSource(std::make_shared<FileSource>(camera, photo));
    struct Case {
        const char* name;
        const char* device;
        bool cancelWhileRead;
        bool taken;
    } cases[] = {{"listed", "Front desk camera", false, true},
                 {"not listed", "Unplugged scanner", false, false},
                 {"cancelled", "Front desk camera", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modCaptureImage::refreshAcquisitionDevices();
        ASSERT_TRUE(modCaptureImage::readingAcquisitionDevices());
        bool shownWhileRead = false;
        bool leftForChoice = false;
        // Told before the window is, so it sees the window as it waited.
        const QMetaObject::Connection seen = QObject::connect(
            &modCaptureImage::devicesListed(), &modCaptureImage::clsAcquisitionDevicesListed::listed, [&] {
                auto* window = qobject_cast<frmCaptureImage*>(QApplication::activeModalWidget());
                if (!window)
                    return;
                shownWhileRead = window->isVisible() && window->cboDeviceList->count() == 0
                                 && window->cboDeviceList->placeholderText()
                                        == QStringLiteral("Looking for capture devices...");
                if (c.cancelWhileRead)
                    QTest::keyClick(window, Qt::Key_Escape);
                else if (!c.taken)
                    QMetaObject::invokeMethod(
                        window, [&, window] {
                            leftForChoice = window->isVisible() && window->cboDeviceList->isEnabled()
                                            && window->cmdCapture->isEnabled();
                            QTest::keyClick(window, Qt::Key_Escape);
                        },
                        Qt::QueuedConnection);
            });
        const PicturePtr picture =
            modImageDialogs::showCaptureImageDialog(QString::fromLatin1(c.device), false, false, nullptr);
        QObject::disconnect(seen);
        EXPECT_TRUE(shownWhileRead);
        EXPECT_EQ(picture != nullptr, c.taken);
        if (picture) {
            EXPECT_EQ(picture->image().pixel(5, 5), photo.pixel(5, 5));
        }
        EXPECT_EQ(leftForChoice, !c.taken && !c.cancelWhileRead);
    }
    modCaptureImage::removeSource(camera);
}

// Opened while the list is being read, the window can give the focus only
// to Cancel and Help; once the list is in, the focus is on the device box,
// so that the arrows choose a device and Enter starts the capture rather
// than closing the window.
TEST(Capture, OnceTheListIsInTheKeysChooseADeviceAndEnterCaptures)
{
    const QString camera = QStringLiteral("Front desk camera");
    QImage photo(16, 12, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    modCaptureImage::addSource(std::make_shared<FileSource>(camera, photo));
    // The window is active from the moment it shows, as the window
    // manager makes it: run first in its own event loop, before the
    // list's notice, which the look-up below posts after it.
    QApplication::processEvents();
    QString focusedWhileRead;
    QMetaObject::invokeMethod(
        qApp, [&] {
            if (auto* window = qobject_cast<frmCaptureImage*>(QApplication::activeModalWidget())) {
                QApplication::setActiveWindow(window);
                focusedWhileRead = window->focusWidget() ? window->focusWidget()->objectName() : QString();
            }
        },
        Qt::QueuedConnection);
    modCaptureImage::refreshAcquisitionDevices();
    ASSERT_TRUE(modCaptureImage::readingAcquisitionDevices());
    QString focused;
    const QMetaObject::Connection seen = QObject::connect(
        &modCaptureImage::devicesListed(), &modCaptureImage::clsAcquisitionDevicesListed::listed, [&] {
            auto* window = qobject_cast<frmCaptureImage*>(QApplication::activeModalWidget());
            if (!window)
                return;
            // After the window has taken the list in.
            QMetaObject::invokeMethod(
                window, [&, window] {
                    QWidget* focus = window->focusWidget();
                    focused = focus ? focus->objectName() : QString();
                    if (!focus)
                        return static_cast<QDialog*>(window)->reject();
                    // The added camera is listed last.
                    QTest::keyClick(focus, Qt::Key_End);
                    QTest::keyClick(window->focusWidget(), Qt::Key_Return);
                    if (window->isVisible())
                        static_cast<QDialog*>(window)->reject();
                },
                Qt::QueuedConnection);
        });
    const PicturePtr picture = modImageDialogs::showCaptureImageDialog(QString(), true, false, nullptr);
    QObject::disconnect(seen);
    EXPECT_EQ(focusedWhileRead, QStringLiteral("cmdCancel"));
    EXPECT_EQ(focused, QStringLiteral("cboDeviceList"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->image().pixel(3, 3), photo.pixel(3, 3));
    modCaptureImage::removeSource(camera);
}

TEST(Capture, CamerasComeThroughTheCameraStackLoadedOnFirstUse)
{
    QString reason;
    ASSERT_TRUE(clsCameraImageSource::available(&reason)) << reason.toStdString();
    EXPECT_TRUE(reason.isEmpty());
    // This machine may have no camera; those listed carry their names.
    for (const ImageSourcePtr& camera : clsCameraImageSource::cameras())
        EXPECT_FALSE(camera->name().isEmpty());

    // A camera that has gone is reported by the stack, not taken.
    clsCameraImageSource gone(QByteArrayLiteral("/dev/no-such-camera"), QStringLiteral("Unplugged camera"));
    std::atomic<bool> cancel{false};
    QString error;
    EXPECT_TRUE(gone.acquire(cancel, error).isNull());
    EXPECT_EQ(error, QStringLiteral("The camera is no longer connected."));
}

TEST(Capture, SignaturePadsAreToldByTheirNames)
{
    struct Case {
        const char* name;
        bool integriSign, topaz;
    } cases[] = {{"Interlink ePad", true, false},
                 {"IntegriSign pad", true, false},
                 {"Topaz Signature Pad", false, true},
                 {"topaz signature pad", false, false},
                 {"Noname frontend-tester virtual device (test:0)", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(modCaptureImage::isIntegriSignDevice(QString::fromLatin1(c.name)), c.integriSign);
        EXPECT_EQ(modCaptureImage::isTopazDevice(QString::fromLatin1(c.name)), c.topaz);
        EXPECT_EQ(modCaptureImage::isSignaturePadDevice(QString::fromLatin1(c.name)), c.integriSign || c.topaz);
    }
}

} // namespace
