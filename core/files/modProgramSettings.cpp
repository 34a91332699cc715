#include "core/files/modProgramSettings.h"

#include "core/files/modBasicFileOperations.h"
#include "core/files/modFilePathsCommon.h"
#include "core/files/modRegularFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace modProgramSettings {
namespace {

// A few keys; a file past this was not written by the program.
constexpr int64_t kMaxSettingsBytes = 64 * 1024;

// The settings' bytes; none when the file is missing or is no small
// regular file.
QByteArray readBytes()
{
    QByteArray bytes;
    if (modRegularFile::read(path(), kMaxSettingsBytes, bytes) != modRegularFile::Status::Opened)
        return {};
    return bytes;
}

// The settings' bytes in a private copy, which QSettings reads and writes
// as an ordinary file (QSettings itself would open whatever the name holds
// and wait on a pipe for ever).
struct PrivateCopy {
    QTemporaryDir dir;
    QString file;

    explicit PrivateCopy(const QByteArray& bytes)
    {
        if (!dir.isValid())
            return;
        file = dir.filePath(QStringLiteral("settings.ini"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly) || out.write(bytes) != bytes.size())
            file.clear();
    }
};

} // namespace

QString path()
{
    return QDir(modFilePathsCommon::getAppDataFolder()).filePath(QStringLiteral("kvq.ini"));
}

QVariant value(const QString& key, const QVariant& defaultValue)
{
    const QByteArray bytes = readBytes();
    if (bytes.isEmpty())
        return defaultValue;
    const PrivateCopy copy(bytes);
    if (copy.file.isEmpty())
        return defaultValue;
    return QSettings(copy.file, QSettings::IniFormat).value(key, defaultValue);
}

bool setValue(const QString& key, const QVariant& value)
{
    const PrivateCopy copy(readBytes());
    if (copy.file.isEmpty())
        return false;
    {
        QSettings settings(copy.file, QSettings::IniFormat);
        settings.setValue(key, value);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    QFile written(copy.file);
    if (!written.open(QIODevice::ReadOnly))
        return false;
    // Renamed over the old file: a link there is replaced, not followed.
    return modBasicFileOperations::writeRemakeableFile(path(), written.readAll());
}

} // namespace modProgramSettings
