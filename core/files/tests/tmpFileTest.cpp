/*
 * Exercises the temporary folders, the temporary file names and clsTmpFile on the real file
 * system, looking at owners, permission bits and links as well as returned paths. Scratch files
 * live in a QTemporaryDir that clears itself, while clsTmpFile works in the user's own temporary
 * folder. A clsTmpFile owns its file: renaming changes what getFileName returns, so the tests ask
 * again after each change, and the file goes with the object.
 */
#include "core/files/clsTmpFile.h"
#include "core/files/modBasicFileOperations.h"
#include "core/files/modFilePathsCommon.h"
#include "core/files/modSystemDirectoryPathOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <unistd.h>

namespace sdo = modSystemDirectoryPathOperations;

TEST(TempFolders, ArePrivateToTheUser)
{
    const QString dir = sdo::getTempDirectory();
    ASSERT_FALSE(dir.isEmpty());
    EXPECT_TRUE(dir.startsWith(QStandardPaths::writableLocation(QStandardPaths::TempLocation)));
    // The user id at the end of the name keeps users who share one temporary location in separate
    // folders.
    EXPECT_TRUE(dir.endsWith(QLatin1Char('-') + QString::number(::getuid())));
    const QFileInfo info(dir);
    EXPECT_TRUE(info.isDir());
    // isDir follows links, so a link to a folder would pass the check above; this one tells them
    // apart.
    EXPECT_FALSE(info.isSymLink());
    EXPECT_EQ(info.ownerId(), ::getuid());
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                    | QFileDevice::WriteOther),
              0);

    // A folder of ours left open to others is closed again; a link is refused.
    QTemporaryDir scratch;
    const QString open = scratch.path() + QStringLiteral("/open");
    ASSERT_TRUE(QDir().mkdir(open));
    // 0x7777 sets every read, write and execute bit Qt knows, for owner, user, group and others.
    QFile::setPermissions(open, QFileDevice::Permissions(0x7777));
    EXPECT_TRUE(modFilePathsCommon::ensurePrivateFolder(open));
    EXPECT_EQ(QFileInfo(open).permissions() & QFileDevice::ReadOther, 0);
    const QString link = scratch.path() + QStringLiteral("/link");
    // The link leads to the folder that was accepted just above, so the refusal can only come from
    // its being a link.
    ASSERT_TRUE(QFile::link(open, link));
    EXPECT_FALSE(modFilePathsCommon::ensurePrivateFolder(link));
}

TEST(TempFolders, AppDataFolderFollowsTheEnvironment)
{
    const QString appData = qEnvironmentVariable("QUILLORY_APPDATA");
    // An unset variable reads as empty and stops the test here, so the test run has to set it.
    ASSERT_FALSE(appData.isEmpty());
    // cleanPath drops a trailing slash, so a value such as "/x/" is expected back as "/x" and its
    // temporary folder as "/x/Temp".
    EXPECT_EQ(modFilePathsCommon::getAppDataFolder(), QDir::cleanPath(appData));
    EXPECT_EQ(modFilePathsCommon::getTempFolder(), QDir::cleanPath(appData) + QStringLiteral("/Temp"));
    EXPECT_EQ(modFilePathsCommon::getLanguageDatabasePath(),
              QDir::cleanPath(appData) + QStringLiteral("/tarvelLanguageStrings.dat"));
}

TEST(TempFileNames, AreUniqueNewEmptyOwnerOnlyFiles)
{
    QTemporaryDir dir;
    std::set<QString> names;
    for (int i = 0; i < 20; ++i) {
        const QString name = sdo::getTempFileName(dir.path() + QLatin1Char('\\'), QStringLiteral("kvqextra"));
        ASSERT_FALSE(name.isEmpty());
        // insert reports false for a name already in the set, so a repeat within the twenty calls
        // fails here.
        EXPECT_TRUE(names.insert(name).second);
        const QFileInfo info(name);
        EXPECT_TRUE(info.fileName().startsWith(QStringLiteral("kvq")));
        EXPECT_EQ(info.suffix(), QStringLiteral("tmp"));
        EXPECT_EQ(info.size(), 0);
        EXPECT_EQ(info.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    }
    // A missing folder gives an empty name; it is neither created nor replaced by another folder.
    EXPECT_EQ(sdo::getTempFileName(dir.path() + QStringLiteral("/missing"), QStringLiteral("kvq")), QString());
}

TEST(TmpFile, LivesAsLongAsItsObject)
{
    QString path;
    {
        auto tmp = std::make_shared<clsTmpFile>();
        path = tmp->getFileName();
        ASSERT_FALSE(path.isEmpty());
        EXPECT_TRUE(QFileInfo::exists(path));
        EXPECT_TRUE(path.startsWith(sdo::getTempDirectory()));
        auto second = tmp;
        tmp.reset();
        // The second pointer still shares the object, so dropping the first must not delete the
        // file. Only the end of this block releases the last owner, and path is declared outside
        // it so that the name can still be checked afterwards.
        EXPECT_TRUE(QFileInfo::exists(path));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(TmpFile, ChangeExtensionAndRename)
{
    clsTmpFile tmp;
    const QString original = tmp.getFileName();
    {
        // The inner block closes the file, which writes its seven bytes out before the first
        // rename.
        QFile f(original);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("picture");
    }
    ASSERT_TRUE(tmp.changeExtension(QStringLiteral("bmp")));
    const QString bmp = tmp.getFileName();
    // Cutting three characters takes off "tmp" and leaves the dot, so only the extension may
    // differ.
    EXPECT_EQ(bmp, original.left(original.size() - 3) + QStringLiteral("bmp"));
    EXPECT_FALSE(QFileInfo::exists(original));

    // The same extension again must not lose the file.
    EXPECT_TRUE(tmp.changeExtension(QStringLiteral("bmp")));
    // Seven bytes is the length of "picture". Clearing the target before renaming would delete the
    // file itself here, as source and target are the same.
    EXPECT_EQ(QFileInfo(bmp).size(), 7);

    ASSERT_TRUE(tmp.renameFile(QStringLiteral("photo")));
    // The given name replaces the whole old one, extension included.
    EXPECT_EQ(QFileInfo(tmp.getFileName()).fileName(), QStringLiteral("photo"));
    // Without an extension the new one is added to the name, not the folder.
    ASSERT_TRUE(tmp.changeExtension(QStringLiteral("jpg")));
    EXPECT_EQ(QFileInfo(tmp.getFileName()).fileName(), QStringLiteral("photo.jpg"));

    // Names that would leave the folder are refused; the file stays put.
    const QString before = tmp.getFileName();
    EXPECT_FALSE(tmp.renameFile(QStringLiteral("../escaped")));
    EXPECT_FALSE(tmp.changeExtension(QStringLiteral("x/../../y")));
    // A refused change must leave the stored name alone too, or the object would lose track of its
    // file.
    EXPECT_EQ(tmp.getFileName(), before);
    EXPECT_TRUE(QFileInfo::exists(before));

    EXPECT_TRUE(tmp.deleteFile());
    // The first call removed the file, so a second has nothing to delete and says so.
    EXPECT_FALSE(tmp.deleteFile());
}

TEST(DirectoryTests, FolderOfPathAndShortNames)
{
    QTemporaryDir dir;
    // Opening for writing creates the empty file, and the unnamed QFile closes it at the end of
    // the statement.
    QFile(dir.path() + QStringLiteral("/short.txt")).open(QIODevice::WriteOnly);
    QFile(dir.path() + QStringLiteral("/muchlonger.txt")).open(QIODevice::WriteOnly);

    EXPECT_TRUE(sdo::doesFileDirectoryExist(dir.path() + QStringLiteral("/whatever.kvq")));
    // A bare name has no folder part, and the current folder is not assumed for it.
    EXPECT_FALSE(sdo::doesFileDirectoryExist(QStringLiteral("bare.kvq")));
    EXPECT_TRUE(sdo::isShortFileName(dir.path() + QStringLiteral("/short.txt")));
    EXPECT_FALSE(sdo::isShortFileName(dir.path() + QStringLiteral("/muchlonger.txt")));
    // "gone" is shorter than "short", yet a file that does not exist is not reported as short.
    EXPECT_FALSE(sdo::isShortFileName(dir.path() + QStringLiteral("/gone.txt")));

    // The spaces have to go first, because only then is the slash the last character and can be
    // dropped.
    EXPECT_EQ(sdo::getValidDirectoryPath(QLatin1Char(' ') + dir.path() + QStringLiteral("/ ")), dir.path());
    // A missing or empty folder falls back to the program's own folder instead of giving an empty
    // path.
    EXPECT_EQ(sdo::getValidDirectoryPath(dir.path() + QStringLiteral("/missing")), modFilePathsCommon::getAppPath());
    EXPECT_EQ(sdo::getValidDirectoryPath(QString()), modFilePathsCommon::getAppPath());
}
