// A file the programs write at a name where a link stands (planted there,
// or left by a user) replaces the link with the new file: what the link
// names is never written through, and stays as it was.
#include "app/clsZDOConnectPrompt.h"
#include "core/files/modFilePathsCommon.h"
#include "document/clsDocument.h"
#include "document/modDocumentFile.h"
#include "shell/tests/shellTestSupport.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"
#include "visitor/store/modCompanyServerFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

// A file that can't be opened reads as empty bytes, the same as an empty file. Opening follows
// links, so a path that is still a link yields its target's bytes.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LinkAtFileName : public FreshAppData {};

TEST_F(LinkAtFileName, TheFileWrittenReplacesTheLinkAndItsTargetStaysAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("someone else's file"));
    // The writers capture by reference or nothing and run later in the loop, while the folder they
    // use still exists.
    const struct {
        const char* name;
        QString path;
        std::function<bool()> write;
        QByteArray holds;
    } cases[] = {
        {"the data sources this workstation knows",
         modFilePathsCommon::getAppDataFolder() + QStringLiteral("/KnownDataSources.txt"),
         [] {
             // The reply is queued before the call, so it is already waiting if the call asks.
             modMessageBox::recorder().queueReply(mb::Yes);
             return clsZDOConnectPrompt().approveNewSource(QStringLiteral("db1.example.org"));
         },
         "db1.example.org"},
        {"a company server file", dir.filePath(QStringLiteral("company.kvs")),
         [&] {
             QString why;
             return modCompanyServerFile::write(dir.filePath(QStringLiteral("company.kvs")),
                                                {QStringLiteral("db1.example.org"), 5432, QStringLiteral("company"),
                                                 QStringLiteral("desk")},
                                                &why);
         },
         "db1.example.org"},
        {"a design", dir.filePath(QStringLiteral("card.kvq")),
         [&] { return modDocumentFile::saveDocument(clsDocument(), dir.filePath(QStringLiteral("card.kvq"))); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The inner block closes the file, so "kept" is flushed to disk before the permissions
            // change and the link is made.
            QFile kept(target);
            ASSERT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
            kept.write("kept");
        }
        // Read-only as another user's file is: a link to it is replaced all
        // the same.
        ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        ASSERT_TRUE(QFileInfo(c.path).absoluteDir().exists());
        // Linking fails if the name is already taken, so each round needs its path free.
        ASSERT_TRUE(QFile::link(target, c.path));
        EXPECT_TRUE(c.write());
        // This check can't be left to isFile below, which follows links and would also be true for
        // a link to the target.
        EXPECT_FALSE(QFileInfo(c.path).isSymLink());
        EXPECT_TRUE(QFileInfo(c.path).isFile());
        EXPECT_TRUE(bytesOf(c.path).contains(c.holds)) << bytesOf(c.path).toStdString();
        // Had the link survived, reading this path would give the target's "kept".
        EXPECT_NE(bytesOf(c.path), QByteArray("kept"));
        EXPECT_EQ(bytesOf(target), QByteArray("kept"));
        QFile::remove(c.path);
        // The next round truncates the same target, and that open would fail on a read-only file
        // and end the test.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
}

} // namespace
