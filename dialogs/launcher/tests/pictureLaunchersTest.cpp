// The picture launchers: each opens its dialog and Cancel gives nothing; a
// capture is written under the target with its format's extension, and a
// capture whose file could not be written gives no path.
#include "dialogs/launcher/modDialogs.h"
#include "images/acquire/frmCaptureImage.h"
#include "images/acquire/modCaptureImage.h"
#include "images/editor/frmImageEditor.h"
#include "shell/tests/modalDriver.h"
#include "shell/tests/shellTestSupport.h"
#include "testsupport/waitFor.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A camera that hands over one picture.
class StillCamera : public infImageSource {
public:
    explicit StillCamera(QImage image) : m_image(std::move(image)) {}
    QString name() const override { return QStringLiteral("Lobby camera"); }
    QImage acquire(std::atomic<bool>&, QString&) override { return m_image; }

private:
    QImage m_image;
};

QImage photo()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

class PictureLaunchers : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        modCaptureImage::addSource(std::make_shared<StillCamera>(photo()));
    }
    void TearDown() override
    {
        modCaptureImage::removeSource(QStringLiteral("Lobby camera"));
        FreshAppData::TearDown();
    }
};

TEST_F(PictureLaunchers, EachOpensItsDialogAndCancelGivesNothing)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("badge"));
    struct Case {
        const char* launcher;
        std::function<void()> expectCancelled;
    };
    const auto cancelCapture = [] {
        whenDialogShows<frmCaptureImage>([](frmCaptureImage* d) { QTest::mouseClick(d->cmdCancel, Qt::LeftButton); });
    };
    const auto cancelEditor = [] {
        whenDialogShows<frmImageEditor>([](frmImageEditor* d) { QTest::mouseClick(d->cmdCancel, Qt::LeftButton); });
    };
    const Case cases[] = {
        {"showCaptureImageDialog", [&] {
             cancelCapture();
             EXPECT_EQ(modDialogs::showCaptureImageDialog(QString(), true, 1, nullptr), nullptr);
         }},
        {"showCaptureImageDialog, editor cancelled", [&] {
             // The picture was taken, but the editor after it was cancelled.
             whenDialogShows<frmCaptureImage>([&](frmCaptureImage* d) {
                 cancelEditor();
                 // The device box is usable once the list is in.
                 WAIT_FOR_TRUE(d->cboDeviceList->isEnabled());
                 ASSERT_TRUE(d->setAcquisitionDevice(QStringLiteral("Lobby camera")));
                 QTest::mouseClick(d->cmdCapture, Qt::LeftButton);
             });
             EXPECT_EQ(modDialogs::showCaptureImageDialog(QString(), true, 1, nullptr), nullptr);
         }},
        {"showImageEditorDialog", [&] {
             cancelEditor();
             EXPECT_EQ(modDialogs::showImageEditorDialog(makePicture(photo()), true, nullptr, nullptr), nullptr);
         }},
        {"captureImageToFile", [&] {
             cancelCapture();
             EXPECT_TRUE(modDialogs::captureImageToFile(target, 1, QString(), true, true, nullptr).isEmpty());
             EXPECT_TRUE(QDir(folder.path()).isEmpty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.launcher);
        c.expectCancelled();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST_F(PictureLaunchers, ACaptureIsWrittenUnderTheTargetWithItsFormatsExtension)
{
    QTemporaryDir folder;
    struct Case {
        const char* target;
        int32_t format;
        const char* written;
    } cases[] = {
        {"badge", 1, "badge.jpg"},
        {"BADGE.JPG", 1, "BADGE.JPG"},
        {"badge.jpeg", 2, "badge.jpeg.png"},
        {"badge", 0, "badge.bmp"},
        {"badge.tif", 3, "badge.tif"},
        {"badge.png", 7, "badge.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const QString target = folder.filePath(QString::fromLatin1(c.target));
        const QString written = modDialogs::captureImageToFile(target, c.format, QStringLiteral("Lobby camera"),
                                                               false, false, nullptr);
        EXPECT_EQ(written, folder.filePath(QString::fromLatin1(c.written)));
        const QImage back(written);
        EXPECT_EQ(back.size(), QSize(40, 30));
    }
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST_F(PictureLaunchers, ACaptureWhoseFileWasNotWrittenGivesNoPath)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("gone/badge"));
    EXPECT_TRUE(
        modDialogs::captureImageToFile(target, 2, QStringLiteral("Lobby camera"), false, false, nullptr).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral(".png")));
    // The user is told that the picture was not saved.
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1U);
}

} // namespace
