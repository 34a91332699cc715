#include "platform/runtime/rtAppData.h"

#include <QDir>
#include <QStandardPaths>

namespace rt {

QString applicationDataFolder()
{
    const QString fromEnv = qEnvironmentVariable("QUILLORY_APPDATA");
    if (!fromEnv.isEmpty())
        return QDir::cleanPath(fromEnv);
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Application Data");
}

} // namespace rt
