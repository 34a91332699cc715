/*
 * Exercises rectifyDirectoryPath against real folders in a temporary directory and checks three
 * results of a call together: the returned flag, the path rewritten in place, and the boxes shown.
 * Boxes go to a shared recorder instead of the screen, so a test queues the user's answer first,
 * makes the call and then reads back texts, titles and styles. The second argument lets the call
 * offer to create a missing folder, and the third lets it fall back to the program folder. Because
 * the recorder keeps what it has seen, it is cleared before each test and between the steps that
 * count boxes.
 */
#include "core/files/modFilePathsCommon.h"
#include "core/files/modSystemDirectoryPathOperations.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"
#include "testsupport/builtLanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sdo = modSystemDirectoryPathOperations;

namespace {

// Fixture with a fresh temporary folder per test, removed again when the test object is destroyed.
class DirectoryPathCheck : public ::testing::Test {
protected:
    // The recorder outlives the fixture; without the clear, boxes from an earlier test would upset
    // the size checks.
    void SetUp() override { modMessageBox::recorder().clear(); }
    const std::vector<clsRecordingMessageBox::Shown>& shown() { return modMessageBox::recorder().shown(); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(DirectoryPathCheck, ExistingFolderPassesWithoutItsTrailingSeparator)
{
    // The path ends in a separator followed by a blank, so the blank has to go first for the
    // separator to be seen as trailing.
    QString path = m_dir.path() + QStringLiteral("/ ");
    EXPECT_TRUE(sdo::rectifyDirectoryPath(path, false, false));
    EXPECT_EQ(path, m_dir.path());
    EXPECT_TRUE(shown().empty());
}

TEST_F(DirectoryPathCheck, FailuresExplainOrReset)
{
    const QString missing = m_dir.path() + QStringLiteral("/missing");
    struct Case {
        QString path;
        bool reset;
        QString text;
        QString title;
    };
    // The box names the program folder in upper case, while the path variable receives it in its
    // normal spelling; the two are therefore compared with different strings.
    const QString appUpper = modFilePathsCommon::getAppPath().toUpper();
    const Case cases[] = {
        {QStringLiteral("  "), false, QStringLiteral("No destination directory has been specified."),
         QStringLiteral("Directory path")},
        {QString(), true,
         QStringLiteral("No destination directory has been specified.\r\n\r\nThe path was reset to ") + appUpper
             + QLatin1Char('.'),
         QStringLiteral("Directory path")},
        {missing, false, QStringLiteral("The specified directory does not exist."),
         QStringLiteral("Invalid directory path")},
        {missing, true,
         QStringLiteral("The specified directory does not exist.\r\n\r\nThe path was reset to ") + appUpper
             + QLatin1Char('.'),
         QStringLiteral("Invalid directory path")},
    };
    for (const Case& c : cases) {
        modMessageBox::recorder().clear();
        QString path = c.path;
        // A reset counts as success because the caller then holds a usable path: the missing
        // folder gives false without reset and true with it.
        EXPECT_EQ(sdo::rectifyDirectoryPath(path, false, c.reset), c.reset) << qPrintable(c.path);
        // Without a reset the path is still trimmed, so the two blanks of the first case come back
        // as an empty string.
        EXPECT_EQ(path, c.reset ? modFilePathsCommon::getAppPath() : c.path.trimmed());
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].text, c.text);
        EXPECT_EQ(shown()[0].title, c.title);
        EXPECT_EQ(shown()[0].style, mb::Information);
    }
    // None of the cases allowed creation, so checking the path must not have made the folder as a
    // side effect.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(DirectoryPathCheck, OffersToCreateAMissingFolder)
{
    // Two levels are missing here, so accepting the offer has to create the parent as well.
    const QString missing = m_dir.path() + QStringLiteral("/new/deeper");

    // The reply must be queued before the call, since the question is asked and answered inside
    // it.
    modMessageBox::recorder().queueReply(mb::No);
    QString path = missing;
    EXPECT_FALSE(sdo::rectifyDirectoryPath(path, true, false));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, QStringLiteral("The specified directory does not exist.\r\n\r\n"
                                              "Do you wish to create the specified directory?\r\n\r\n"));
    EXPECT_EQ(shown()[0].style, mb::YesNo | mb::Question);
    EXPECT_EQ(shown()[0].title, QStringLiteral("Invalid directory path"));
    EXPECT_FALSE(QFileInfo::exists(missing));

    // Declined with reset: only the reset sentence.
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::No);
    EXPECT_TRUE(sdo::rectifyDirectoryPath(path, true, true));
    // The first box is the question and the second the reset notice, which does not say again that
    // the folder is missing.
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[1].text,
              QStringLiteral("The path was reset to ") + modFilePathsCommon::getAppPath().toUpper() + QLatin1Char('.'));
    EXPECT_EQ(path, modFilePathsCommon::getAppPath());

    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Yes);
    // The reset above replaced the path with the program folder, so it is set anew, this time with
    // a trailing separator that must be gone afterwards.
    path = missing + QLatin1Char('/');
    EXPECT_TRUE(sdo::rectifyDirectoryPath(path, true, false));
    EXPECT_EQ(path, missing);
    EXPECT_TRUE(QFileInfo(missing).isDir());
    // Only the question was shown: a successful creation is not confirmed by a further box.
    EXPECT_EQ(shown().size(), 1u);
}

TEST_F(DirectoryPathCheck, FolderThatCannotBeCreated)
{
    // A plain file stands where a parent folder would be needed, so creation fails whatever rights
    // the user has. The unnamed QFile is closed at the end of the statement and leaves an empty
    // file behind.
    QFile(m_dir.path() + QStringLiteral("/file")).open(QIODevice::WriteOnly);
    QString path = m_dir.path() + QStringLiteral("/file/sub");
    modMessageBox::recorder().queueReply(mb::Yes);
    EXPECT_FALSE(sdo::rectifyDirectoryPath(path, true, false));
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[1].text, QStringLiteral("The directory path contains invalid characters."));
    EXPECT_EQ(shown()[1].title, QStringLiteral("Directory path"));
}

// Every box of the check speaks the user's language, its title as well.
TEST_F(DirectoryPathCheck, BoxesAndTitlesAreInTheUsersLanguage)
{
    const testfakes::BuiltLanguage french(1);
    QFile(m_dir.path() + QStringLiteral("/file")).open(QIODevice::WriteOnly);
    struct Case {
        QString path;
        bool offerToCreate;
        QString text;
        QString title;
    };
    const Case cases[] = {
        {QString(), false, QStringLiteral("Aucun dossier de destination n'a été indiqué."),
         QStringLiteral("Chemin du dossier")},
        {m_dir.path() + QStringLiteral("/missing"), false, QStringLiteral("Le dossier indiqué n'existe pas."),
         QStringLiteral("Chemin de dossier non valide")},
        {m_dir.path() + QStringLiteral("/file/sub"), true,
         QStringLiteral("Le chemin du dossier contient des caractères non valides."),
         QStringLiteral("Chemin du dossier")},
    };
    for (const Case& c : cases) {
        modMessageBox::recorder().clear();
        // The Yes takes the third case past the question to the failure box; the other two cases
        // offer no creation.
        modMessageBox::recorder().queueReply(mb::Yes);
        QString path = c.path;
        EXPECT_FALSE(sdo::rectifyDirectoryPath(path, c.offerToCreate, false));
        ASSERT_FALSE(shown().empty()) << qPrintable(c.path);
        // The last box is compared because the third case shows its question before the failure
        // text.
        EXPECT_EQ(shown().back().text, c.text);
        EXPECT_EQ(shown().back().title, c.title);
    }
}
