// Saves in Tessary's designer that cannot be made, started as the program
// starts: the user is told the file cannot be saved, in the file messages'
// own words, and the design, its file and the working folder stay as they
// were.
#include "app/tests/designerWindowFixture.h"
#include "app/tests/keyboardDriving.h"
#include "designer/files/frmSaveDPI.h"
#include "document/clsCollObj.h"
#include "graphics/clsBoundingBox.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "shell/launch/modLaunch.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/clsQtMessageBox.h"
#include "texts/clsRecordingMessageBox.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>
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

// A save refused because its folder cannot be written (write-protected with
// chattr +i, as root cannot write it either), by keys: Ctrl+S on a design
// not yet saved, and Save As a picture whose Save Options are taken with
// Enter. Once the box that tells it is closed with Enter, the keys are the
// design's again: the arrow keys move the selected rectangle.
TEST_F(DesignerSaveFailures, AfterARefusedSaveTheKeysAreTheDesignsAgain)
{
    const QString folder = appData() + QStringLiteral("/locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto chattr = [&folder](const char* flag) {
        return QProcess::execute(QStringLiteral("chattr"), {QString::fromLatin1(flag), folder}) == 0;
    };
    if (!chattr("+i"))
        GTEST_SKIP() << "chattr +i is not available here";
    const auto unlock = qScopeGuard([&] { chattr("-i"); });
    if (QFile probe(folder + QStringLiteral("/probe")); probe.open(QIODevice::WriteOnly))
        GTEST_SKIP() << "the write-protected folder can still be written here";

    click("tlbToolboxObjects", "RECTANGLE");
    drag(w, {200, 200}, {900, 900});
    const auto rectangle = w->getCurrentLayer()->getObjects()->getTopMostObject();
    ASSERT_TRUE(rectangle);
    modMessageBox::setService(std::make_shared<clsQtMessageBox>());
    const auto recorded = qScopeGuard([] { modMessageBox::setService(nullptr); });

    const struct Case {
        const char* name;
        QString file;
        int filter; // the file dialog's type, 1-based; 0 as it opens
        bool viaSaveAs;
        bool savedFirst; // saved where it can be before the refused save
    } cases[] = {{"Ctrl+S on a new design", folder + QStringLiteral("/Kaart van Zoë.kvq"), 0, false, false},
                 {"Save As a picture", folder + QStringLiteral("/Tarjeta de Nuño.png"), 4, true, false},
                 {"Save As of a saved design", folder + QStringLiteral("/Tarjeta de Nuño.kvq"), 0, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.savedFirst) {
            answerFile(appData() + QStringLiteral("/Kaart van Zoë.kvq"));
            KeyboardDriving::key(Qt::Key_S, Qt::ControlModifier);
            ASSERT_TRUE(QFile::exists(appData() + QStringLiteral("/Kaart van Zoë.kvq")));
        }
        KeyboardDriving::activate(main);
        w->surface()->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), w->surface());
        // The box that tells the refusal, closed with Enter once it shows.
        bool told = false;
        QString toldText;
        QTimer boxes;
        QObject::connect(&boxes, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible() && !told) {
                    told = true;
                    toldText = box->text();
                    KeyboardDriving::activate(box);
                    KeyboardDriving::key(Qt::Key_Return);
                }
        });
        boxes.start(20);
        answerFile(c.file, [&] {
            if (c.viaSaveAs)
                whenDialogShows<frmSaveDPI>([](frmSaveDPI* d) {
                    KeyboardDriving::activate(d);
                    KeyboardDriving::key(Qt::Key_Return);
                });
        }, c.filter);
        if (c.viaSaveAs)
            KeyboardDriving::menu(Qt::Key_F, Qt::Key_A);
        else
            KeyboardDriving::key(Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return told; }, kWaitForDefaultMs)) << "the refused save told nothing";
        boxes.stop();
        EXPECT_TRUE(toldText.contains(QFileInfo(c.file).fileName())) << toldText.toStdString();
        EXPECT_FALSE(QFile::exists(c.file));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w->surface(); }, kWaitForDefaultMs))
            << "keys on " << KeyboardDriving::focusName();
        const int32_t x = rectangle->getBoundingBox()->getX();
        KeyboardDriving::key(Qt::Key_Right);
        EXPECT_GT(rectangle->getBoundingBox()->getX(), x) << "Right did not move the selected rectangle";
    }
}

} // namespace
