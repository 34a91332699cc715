// Entry point of every test program: a QApplication on the offscreen
// platform and private application data and settings folders, so tests
// never touch the user's files or need a display, and what one run's
// dialogs keep (the file dialog's last folder and column widths) never
// reaches another run. Scanners are SANE's test backend alone,
// so no test probes the machine's or the network's devices.
#include "platform/ado/adoSqlDrivers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The run's folders lie in one of its own. A test that starts this
    // program again as its second process hands it that folder, and the
    // child makes its own inside it: the parent removes them with its own
    // at its end, also where it ended the child by a signal, which leaves
    // no time for the child to remove anything.
    const QByteArray parentFolder = qgetenv("QUILLORY_TEST_FOLDER");
    QTemporaryDir own(parentFolder.isEmpty() ? QDir::tempPath() + QStringLiteral("/qt_temp-XXXXXX")
                                             : QString::fromUtf8(parentFolder) + QStringLiteral("/child-XXXXXX"));
    qputenv("QUILLORY_TEST_FOLDER", own.path().toUtf8());
    // Every other temporary file of the run lies there too: the folders a
    // test or a shared set-up (the ODBC data sources, a PostgreSQL server,
    // a print scheduler) makes where Qt puts temporary files, and those of
    // the processes it starts, which read the same variable. A set-up kept
    // in a function's static outlives main() and so this folder, and a
    // child ended by a signal removes nothing: neither leaves a folder in
    // the system's temporary folder.
    qputenv("TMPDIR", own.path().toUtf8());
    // Servers a test runs as another user (PostgreSQL as nobody under root,
    // the print scheduler's filters) reach their folders through it.
    QFile::setPermissions(own.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    QTemporaryDir appData(own.filePath(QStringLiteral("appdata-XXXXXX")));
    qputenv("QUILLORY_APPDATA", appData.path().toUtf8());
    QTemporaryDir settings(own.filePath(QStringLiteral("settings-XXXXXX")));
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QTemporaryDir saneConfig(own.filePath(QStringLiteral("sane-XXXXXX")));
    QFile dll(saneConfig.filePath(QStringLiteral("dll.conf")));
    if (dll.open(QIODevice::WriteOnly))
        dll.write("test\n");
    dll.close();
    qputenv("SANE_CONFIG_DIR", saneConfig.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuilloryTests"));
    // Tests make connections from threads of their own as well.
    ado::lookUpSqlDriversOnce();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
