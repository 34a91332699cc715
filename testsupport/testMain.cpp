// Entry point of every test program: a QApplication on the offscreen
// platform and private application data and settings folders, so tests
// never touch the user's files or need a display, and what one run's
// dialogs keep (the file dialog's last folder and column widths) never
// reaches another run. Scanners are SANE's test backend alone,
// so no test probes the machine's or the network's devices.
#include "platform/ado/adoSqlDrivers.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir appData;
    qputenv("QUILLORY_APPDATA", appData.path().toUtf8());
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QTemporaryDir saneConfig;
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
