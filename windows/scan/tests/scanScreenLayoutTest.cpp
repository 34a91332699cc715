// The Company Setup page of the scan screen's look: defaults for a missing
// record, a hidden picture that keeps its picture and position, Browse
// (taken or cancelled) and Default.
#include "windows/scan/jAdminScanScreenLayout.h"
#include "windows/scan/tests/fileDialogAnswer.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "shell/preferences/clsHalvernGeneralOptions.h"
#include "visitor/settings/clsOptionsHVGlobal.h"
#include "widgets/controls/jColorLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The pointer goes in null by reference, and initializeUI must both create the record and show its
// defaults on the page.
TEST(ScanScreenLayout, AMissingRecordIsMadeWithTheDefaultsAndHandedBack)
{
    jAdminScanScreenLayout page;
    std::shared_ptr<clsOptionsHVGlobal> options;
    page.initializeUI(options);
    ASSERT_TRUE(options);
    EXPECT_EQ(page.txtScanScreenText->text(), QStringLiteral("Please swipe your card"));
    // The list index follows the numbering of jHVScanScreen::placeGraphic, where 7 is the bottom
    // right corner as well.
    EXPECT_EQ(page.cboScanScreenGraphicPosition->currentIndex(), 7);
    EXPECT_EQ(page.cboScanScreenGraphicPosition->currentText(), QStringLiteral("Bottom Right"));
    EXPECT_TRUE(page.chkScanScreenGraphic->isChecked());
    EXPECT_EQ(page.jclScanScreenBackground->getBackColor(), 0xFFFFFF);
    page.resize(10, 10);
    EXPECT_GE(page.width(), page.minimumWidth());

    // An empty text is stored empty; the scan screen then shows the prompt.
    page.txtScanScreenText->clear();
    // A null pointer again, this time to getOptions, which must set it and return the same object:
    // the check after it compares pointers, not contents.
    std::shared_ptr<clsOptionsHVGlobal> none;
    const auto collected = page.getOptions(none);
    ASSERT_EQ(collected, none);
    EXPECT_EQ(collected->getScanScreenText(), QStringLiteral("Please swipe your card"));
}

// Unticking the picture box only disables the controls beside it. The red picture and position 3,
// both unlike the defaults, must come back out of getOptions, so that ticking the box again loses
// nothing.
TEST(ScanScreenLayout, AHiddenPictureKeepsItsPictureAndPosition)
{
    auto options = std::make_shared<clsOptionsHVGlobal>();
    QImage own(40, 30, QImage::Format_RGB32);
    own.fill(Qt::red);
    options->setScanScreenGraphic(std::make_shared<QImage>(own));
    options->setScanScreenText(QStringLiteral("Welcome"));
    options->setScanScreenGraphicPosition(3);
    jAdminScanScreenLayout page;
    page.initializeUI(options);
    // The page starts with the box ticked, so this click unticks it; click() also emits clicked,
    // which setChecked would not.
    page.chkScanScreenGraphic->click();
    for (QWidget* w : std::initializer_list<QWidget*>{page.cmdBrowseImage, page.cmdDefaultImage,
                                                      page.cboScanScreenGraphicPosition})
        EXPECT_FALSE(w->isEnabled());
    page.getOptions(options);
    EXPECT_FALSE(options->getShowScanScreenGraphic());
    EXPECT_EQ(options->getScanScreenGraphicPosition(), 3);
    // Compares the images' contents, so a copy passes as well as the same object.
    EXPECT_EQ(*options->getScanScreenGraphic(), own);
    page.chkScanScreenGraphic->click();
    EXPECT_TRUE(page.cmdBrowseImage->isEnabled());
}

// Runs the real file dialog twice on one page: first taken, then cancelled. The second round
// matters only because the first has already replaced the preview.
TEST(ScanScreenLayout, BrowseTakesAPictureCancelKeepsItAndDefaultRestoresTheBuiltInOne)
{
    QTemporaryDir dir;
    QImage chosen(64, 48, QImage::Format_RGB32);
    chosen.fill(Qt::blue);
    // The picture is written to disk because the dialog is answered with a path. PNG is lossless,
    // so the blue pixel can be compared exactly further down.
    const QString path = dir.filePath(QStringLiteral("lobby.png"));
    ASSERT_TRUE(chosen.save(path));
    auto options = std::make_shared<clsOptionsHVGlobal>();
    jAdminScanScreenLayout page;
    page.show();
    page.initializeUI(options);

    // The answer is armed before the click: the modal dialog holds control inside mouseClick until
    // it closes, and the answering timer fires from the dialog's own event loop.
    fileDialogAnswer::answer(path);
    QTest::mouseClick(page.cmdBrowseImage, Qt::LeftButton);
    EXPECT_EQ(page.getPreviewPicture().size(), chosen.size());
    fileDialogAnswer::answer(QString());
    QTest::mouseClick(page.cmdBrowseImage, Qt::LeftButton);
    EXPECT_EQ(page.getPreviewPicture().size(), chosen.size()) << "cancelled: the picture stays";
    page.getOptions(options);
    // The size checks show only that some 64 by 48 picture is there; the pixel shows that it is
    // the chosen one and that getOptions stored it.
    EXPECT_EQ(options->getScanScreenGraphic()->pixel(0, 0), chosen.pixel(0, 0));

    QTest::mouseClick(page.cmdDefaultImage, Qt::LeftButton);
    const auto builtIn = clsHalvernGeneralOptions::getBuiltInScanImage();
    // Checked before the comparison, which dereferences the pointer and would prove little against
    // a null image.
    ASSERT_TRUE(builtIn && !builtIn->isNull());
    EXPECT_EQ(page.getPreviewPicture(), *builtIn);
}

} // namespace
