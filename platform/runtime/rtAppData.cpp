/*
 * Works out the data folder from the environment or Qt's standard location, and checks that same
 * path afresh on each call.
 */
#include "platform/runtime/rtAppData.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace rt {

QString applicationDataFolder()
{
    const QString fromEnv = qEnvironmentVariable("QUILLORY_APPDATA");
    if (!fromEnv.isEmpty())
        return QDir::cleanPath(fromEnv);
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Application Data");
}

bool isApplicationDataFolderRefused()
{
    const QByteArray native = QFile::encodeName(applicationDataFolder());
    struct stat st {};
    // lstat looks at a link itself, not its target, so a link to a folder fails S_ISDIR below.
    if (native.isEmpty() || ::lstat(native.constData(), &st) != 0)
        return false;
    return !S_ISDIR(st.st_mode) || st.st_uid != ::getuid();
}

} // namespace rt
