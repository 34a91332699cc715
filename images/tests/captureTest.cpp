// Taking pictures: SANE's test backend listed and scanned off the
// user-interface thread, a file-backed source in a camera's place, the
// Capture Image dialog remembering only a device that delivered, a source
// that delivers nothing reported as a failure, and cameras through the camera
// stack loaded on first use.
#include "images/acquire/clsCameraImageSource.h"
#include "images/acquire/frmCaptureImage.h"
#include "images/acquire/modCaptureImage.h"
#include "images/editor/modImageDialogs.h"
#include "platform/scanner/saneScanner.h"
#include "texts/clsRecordingMessageBox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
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
