// The program's own settings file (kvq.ini in the application data folder):
// what an older release wrote reads as before; anything at its name but a
// small regular file is no settings, read without waiting on it; and a
// change replaces whatever stands at the name, a link included, without
// writing into what the link names.
#include "core/files/modProgramSettings.h"
#include "testsupport/hangWatchdog.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray contentsOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void plantFile(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

TEST(ProgramSettings, TheFileAnOlderReleaseWroteReadsAndKeepsItsOtherKeys)
{
    const QString file = modProgramSettings::path();
    ::unlink(QFile::encodeName(file).constData());
    EXPECT_EQ(modProgramSettings::value(QStringLiteral("options/tip count"), 0).toInt(), 0);
    plantFile(file, "[options]\ntip%20count=5\n\n[record%20editor]\nform%20pane%20height=240\n");
    EXPECT_EQ(modProgramSettings::value(QStringLiteral("options/tip count"), 0).toInt(), 5);
    ASSERT_TRUE(modProgramSettings::setValue(QStringLiteral("options/tip count"), 6));
    EXPECT_EQ(modProgramSettings::value(QStringLiteral("options/tip count"), 0).toInt(), 6);
    EXPECT_EQ(modProgramSettings::value(QStringLiteral("record editor/form pane height"), 0).toInt(), 240);
    ::unlink(QFile::encodeName(file).constData());
}

// A pipe, a link to a device that never ends or a huge sparse file at the
// name: the defaults, at once; a change then writes a settings file of its
// own in its place.
TEST(ProgramSettings, WhatIsNoSmallRegularFileIsNoSettingsAndAChangeReplacesIt)
{
    const QString file = modProgramSettings::path();
    const QByteArray native = QFile::encodeName(file);
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("mine.ini"));
    struct Case {
        const char* name;
        std::function<bool()> plant;
        int stored; // what the file gives before the change
    };
    const Case cases[] = {
        {"a pipe", [&] { return ::mkfifo(native.constData(), 0600) == 0; }, 0},
        {"a link to /dev/zero", [&] { return ::symlink("/dev/zero", native.constData()) == 0; }, 0},
        {"a sparse file of 4 GB",
         [&] {
             QFile f(file);
             return f.open(QIODevice::WriteOnly) && f.resize(qint64(4) << 30);
         },
         0},
        {"a link to a settings file elsewhere",
         [&] {
             plantFile(target, "[options]\ntip%20count=3\n");
             return ::symlink(QFile::encodeName(target).constData(), native.constData()) == 0;
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(native.constData());
        ASSERT_TRUE(c.plant());
        {
            const HangWatchdog watchdog(std::string("reading the settings over ") + c.name);
            EXPECT_EQ(modProgramSettings::value(QStringLiteral("options/tip count"), 0).toInt(), c.stored);
            ASSERT_TRUE(modProgramSettings::setValue(QStringLiteral("options/tip count"), 9));
        }
        const QFileInfo info(file);
        EXPECT_FALSE(info.isSymLink());
        EXPECT_TRUE(info.isFile());
        EXPECT_LT(info.size(), 1024);
        EXPECT_EQ(modProgramSettings::value(QStringLiteral("options/tip count"), 0).toInt(), 9);
    }
    // The file the link named is as it was.
    EXPECT_EQ(contentsOf(target), QByteArray("[options]\ntip%20count=3\n"));
    ::unlink(native.constData());
}

} // namespace
