// Saves in Tessary's designer that cannot be made, started as the program
// starts: the user is told the file cannot be saved, in the file messages'
// own words, and the design, its file and the working folder stay as they
// were.
#include "app/tests/designerWindowFixture.h"
#include "designer/files/frmSaveDPI.h"
#include "shell/launch/modLaunch.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/clsRecordingMessageBox.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace {

class DesignerSaveFailures : public DesignerWindowFixture {
protected:
    void SetUp() override
    {
        DesignerWindowFixture::SetUp();
        main->show();
        clickNew();
        w = main->activeDocumentWindow();
        ASSERT_TRUE(w);
    }
    void TearDown() override
    {
        modDialogs::setBeforeShow({});
        DesignerWindowFixture::TearDown();
    }

    static QString accessDenied(const QString& path)
    {
        return QStringLiteral("Cannot save %1: Access is denied.\r\n\r\nVerify that the disk is not full or "
                              "write-protected\r\nand that the file is not currently in use.")
            .arg(path);
    }

    frmOUDoc* w = nullptr;
};

// A design whose folder went away since it was saved: Save cannot write it.
TEST_F(DesignerSaveFailures, ASaveThatCannotBeWrittenSaysTheFileCannotBeSaved)
{
    const QString folder = appData() + QStringLiteral("/cards");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/card.kvq");
    answerFile(path);
    click("tlbMenuOptions", "SAVE");
    ASSERT_TRUE(QFile::exists(path));
    ASSERT_EQ(w->getDocumentData()->getFilePath(), path);

    click("tlbToolboxObjects", "RECTANGLE");
    drag(w, {200, 200}, {900, 900});
    ASSERT_TRUE(w->isModified());
    ASSERT_TRUE(QDir(folder).removeRecursively());
    auto& box = modMessageBox::recorder();
    box.clear();
    click("tlbMenuOptions", "SAVE");
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.last().text, accessDenied(path));
    EXPECT_EQ(box.last().title, QStringLiteral("Error Saving File"));
    EXPECT_EQ(box.last().style & 0x70, 0x30) << "a warning";
    // Nothing was saved: the changes wait, under the same name.
    EXPECT_TRUE(w->isModified());
    EXPECT_EQ(w->getDocumentData()->getFilePath(), path);
    EXPECT_FALSE(QFile::exists(path));
}

// Save As a picture whose Save Options dialog fails while it shows: nothing
// is written, the user is told, and the working folder stays where it was.
TEST_F(DesignerSaveFailures, AFailedSaveOptionsDialogEndsThePictureExport)
{
    const QString before = modShellUiHost::getWorkingDirectory();
    const QString folder = appData() + QStringLiteral("/pictures");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_NE(QDir::cleanPath(before), QDir::cleanPath(folder));
    const QString png = folder + QStringLiteral("/card.png");
    bool failed = false;
    modDialogs::setBeforeShow([&failed](QDialog& dialog) {
        if (qobject_cast<frmSaveDPI*>(&dialog)) {
            failed = true;
            throw std::runtime_error("the form failed");
        }
    });
    auto& box = modMessageBox::recorder();
    box.clear();
    answerFile(png, {}, 4);
    main->action(QStringLiteral("FileSaveAs"))->trigger();
    ASSERT_TRUE(failed);
    EXPECT_FALSE(QFile::exists(png));
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.last().text, accessDenied(png));
    EXPECT_EQ(box.last().title, QStringLiteral("Error Saving File"));
    EXPECT_EQ(modShellUiHost::getWorkingDirectory(), before);

    // Cancel in the same dialog is no failure: nothing is written, nothing
    // said, and the folder chosen becomes the working folder.
    modDialogs::setBeforeShow({});
    box.clear();
    answerFile(png, [] { whenDialogShows<frmSaveDPI>([](frmSaveDPI* d) { d->cmdCancel->click(); }); }, 4);
    main->action(QStringLiteral("FileSaveAs"))->trigger();
    EXPECT_FALSE(QFile::exists(png));
    EXPECT_TRUE(box.shown().empty());
    EXPECT_EQ(QDir::cleanPath(modShellUiHost::getWorkingDirectory()), QDir::cleanPath(folder));
}

} // namespace
