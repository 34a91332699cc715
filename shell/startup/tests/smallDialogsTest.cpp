#include "texts/modTextsHost.h"
#include "testsupport/fakeTextsServices.h"
#include "testsupport/fakeShellServices.h"
#include "texts/modL10.h"
#include "shell/startup/frmAddL10DB.h"
#include "shell/startup/frmVerifyPassword.h"
#include "shell/filedialogs/modBrowse.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/clsRecordingMessageBox.h"

#include "shell/tests/modalDriver.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(PasswordPromptTest, OkFollowsTheEntryAndOnlyTheExactPasswordOpens)
{
    testfakes::installTextsFakes();
    modMessageBox::recorder().clear();
    frmVerifyPassword dialog;
    dialog.setFilePath(QStringLiteral("/cards/badge.kvq"));
    dialog.setPasswordCheck([](const QString& typed) { return typed == QStringLiteral("Secret"); });
    dialog.show();
    EXPECT_EQ(dialog.txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(dialog.cmdOK->isEnabled());
    QTest::keyClicks(dialog.txtPassword, QStringLiteral("s"));
    EXPECT_TRUE(dialog.cmdOK->isEnabled());
    QTest::keyClick(dialog.txtPassword, Qt::Key_Backspace);
    EXPECT_FALSE(dialog.cmdOK->isEnabled());

    QTest::keyClicks(dialog.txtPassword, QStringLiteral("secret"));
    QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.getExitStatus());
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    const auto& box = modMessageBox::recorder().last();
    EXPECT_EQ(box.title, QStringLiteral("Incorrect Password"));
    EXPECT_EQ(box.text, QStringLiteral("The password is incorrect. Quillory cannot open the document.\r\n"
                                       "(/cards/badge.kvq)"));
    EXPECT_EQ(dialog.txtPassword->selectedText(), QStringLiteral("secret"));

    QTest::keyClicks(dialog.txtPassword, QStringLiteral("Secret"));
    QTest::keyClick(dialog.txtPassword, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.getExitStatus());
}

// Shown as the launcher shows it: whether the typed password passed.
bool askPassword(std::function<bool(const QString&)> check)
{
    frmVerifyPassword dialog;
    dialog.setFilePath(QStringLiteral("a.kvq"));
    if (check)
        dialog.setPasswordCheck(std::move(check));
    dialog.exec();
    return dialog.getExitStatus();
}

TEST(PasswordPromptTest, CancelAndEscapeLeaveTheDocumentClosedAndNoCheckOpensNothing)
{
    testfakes::installTextsFakes();
    const auto isPw = [](const QString& typed) { return typed == QStringLiteral("pw"); };
    for (bool escape : {false, true}) {
        whenModalShows([escape](QWidget* modal) {
            auto* dialog = qobject_cast<frmVerifyPassword*>(modal);
            ASSERT_NE(dialog, nullptr);
            QTest::keyClicks(dialog->txtPassword, QStringLiteral("pw"));
            if (escape)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
        });
        EXPECT_FALSE(askPassword(isPw));
    }
    const auto typePw = [](QWidget* modal) {
        auto* dialog = qobject_cast<frmVerifyPassword*>(modal);
        ASSERT_NE(dialog, nullptr);
        QTest::keyClicks(dialog->txtPassword, QStringLiteral("pw"));
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        // A refused password keeps the prompt open: Cancel ends it.
        if (dialog->isVisible())
            QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton);
    };
    whenModalShows(typePw);
    EXPECT_TRUE(askPassword(isPw));
    whenModalShows(typePw);
    EXPECT_FALSE(askPassword(nullptr)) << "a prompt with nothing to check against lets nothing through";
}

TEST(PasswordPromptTest, LongPathsShowTheirEndAndAmpersandsShowAsTyped)
{
    struct Case {
        QString path;
        QString shown;
    };
    const QString fifty = QString(46, QLatin1Char('a')) + QStringLiteral(".kvq");
    const QString fiftyOne = QStringLiteral("b") + fifty;
    const Case cases[] = {
        {fifty, fifty},
        {fiftyOne, QStringLiteral("...") + fiftyOne.right(47)},
        {QStringLiteral("/cards/Smith & Jones.kvq"), QStringLiteral("/cards/Smith & Jones.kvq")},
    };
    for (const auto& c : cases) {
        frmVerifyPassword dialog;
        dialog.setFilePath(c.path);
        EXPECT_EQ(dialog.lblFilePath->text(), c.shown);
        EXPECT_EQ(dialog.lblFilePath->textFormat(), Qt::PlainText);
    }
}

TEST(TranslationEntryTest, OkStoresCancelDoesNotAndAFailedStoreKeepsTheDialog)
{
    // Without a language database in use nothing can be stored: the dialog stays.
    modL10::releaseLanguageDatabase();
    frmAddL10DB refused;
    refused.initializeUI(QStringLiteral("Open"), 1);
    refused.show();
    refused.txtTranslatedText->setText(QStringLiteral("Ouvrir"));
    QTest::mouseClick(refused.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(refused.isVisible());
    EXPECT_FALSE(refused.getExitStatus());
    EXPECT_TRUE(refused.getTranslatedText().isEmpty());

    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("strings.dat"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLORY_BUILT_LANGUAGE_DATABASE), copy));
    QFile(copy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    testfakes::session().ready = true;
    modL10::openLanguageDatabaseAt(copy, 1);

    frmAddL10DB dialog;
    dialog.initializeUI(QStringLiteral("Zebra crossing"), 1);
    dialog.show();
    EXPECT_EQ(dialog.lblTranslateMessage->text(), QStringLiteral("Please translate the following to French:"));
    EXPECT_EQ(dialog.lblTranslateTo->text(), QStringLiteral("Enter here French text :"));
    EXPECT_EQ(dialog.txtTranslate->text(), QStringLiteral("Zebra crossing"));
    dialog.txtTranslatedText->setText(QStringLiteral("Passage pour piétons"));
    QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.getExitStatus());
    EXPECT_EQ(dialog.getTranslatedText(), QStringLiteral("Passage pour piétons"));
    EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("Zebra crossing")), QStringLiteral("Passage pour piétons"));

    frmAddL10DB cancelled;
    cancelled.initializeUI(QStringLiteral("Lorry"), 1);
    cancelled.show();
    cancelled.txtTranslatedText->setText(QStringLiteral("Camion"));
    QTest::mouseClick(cancelled.cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(cancelled.getExitStatus());
    EXPECT_EQ(modL10::getLocalizedString(QStringLiteral("Lorry")), QStringLiteral("Lorry"));
    modL10::releaseLanguageDatabase();
    modL10::clearStrings();
}

TEST(FolderBrowserTest, StartFolderFollowsTheStartPath)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    QFile file(folder + QStringLiteral("/card.kvq"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    modShellUiHost::setWorkingDirectory(folder + QStringLiteral("/"));
    struct Case {
        QString start;
        QString expected;
    };
    const Case cases[] = {
        {QString(), folder},
        {folder + QStringLiteral("/card.kvq"), folder},
        {folder + QStringLiteral("/"), folder},
        {folder + QStringLiteral("\\"), folder},
        {QStringLiteral("/no/such/folder"), QStringLiteral("/no/such/folder")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modBrowse::resolveStartFolder(c.start), c.expected) << c.start.toStdString();
    testfakes::installShellFakes();
}

TEST(FolderBrowserTest, OpensOnTheStartFolderAndReturnsTheChoice)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("photos")));
    QString seenFolder;
    whenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Browse"));
        seenFolder = dialog->directory().absolutePath();
        // The folder's name typed into the name box, which has the focus.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        ASSERT_EQ(QApplication::focusWidget(), name);
        QTest::keyClicks(name, QStringLiteral("photos"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(modBrowse::browseForFolder(dir.path() + QStringLiteral("/"), nullptr, QStringLiteral("Browse")),
              dir.path() + QStringLiteral("/photos"));
    EXPECT_EQ(seenFolder, dir.path());

    whenModalShows([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_TRUE(modBrowse::browseForFolder(dir.path(), nullptr, QStringLiteral("Browse")).isEmpty());
}

} // namespace
