#include "objects/images/modPicturePaths.h"

#include "objects/images/modDBRTF.h"

#include "core/files/modBasicFileOperations.h"
#include "graphics/clsDrawContext.h"
#include "platform/runtime/rtError.h"
#include "shell/startup/infShellHost.h"
#include "texts/modCLShare.h"
#include "texts/modServices.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace modPicturePaths {

namespace {

// The job a refusal belongs to: the print controller of a job, else the
// document drawn. Held weakly, so a later job at the same address counts
// as new.
struct JobKey {
    std::weak_ptr<const void> owner;
    bool operator==(const JobKey& o) const
    {
        return !owner.owner_before(o.owner) && !o.owner.owner_before(owner) && !owner.expired();
    }
};

JobKey keyOf(const clsDrawContext* context)
{
    if (!context)
        return {};
    if (auto controller = context->getPrintContext().getPrintController())
        return {std::shared_ptr<const void>(controller)};
    if (auto document = context->getDocument())
        return {std::shared_ptr<const void>(document)};
    return {};
}

void reportRefused(const QString& path, const clsDrawContext* context)
{
    static JobKey lastReported;
    const JobKey key = keyOf(context);
    if (!key.owner.expired() && key == lastReported)
        return;
    lastReported = key;
    rt::raise(rt::errPermissionDenied,
              rt::standardDescription(rt::errPermissionDenied) + QStringLiteral(": ") + path);
    modCLShare::reportError(QStringLiteral("modPicturePaths.readOutsidePicture"), rt::errPermissionDenied);
}

QStringList configuredFolders(bool& allowWeb)
{
    allowWeb = false;
    auto* host = modServices::Service<infShellHost>::get("modPicturePaths.readOutsidePicture");
    if (!host)
        return {};
    allowWeb = host->readSetting(QString::fromLatin1(kWebSetting), false).toBool();
    const QString folders = host->readSetting(QString::fromLatin1(kFoldersSetting), QString()).toString();
    return folders.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

bool isWebAddress(const QString& path)
{
    const QString lower = path.trimmed().toLower();
    return lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://"));
}

} // namespace

QString resolveInside(const QString& path, const QStringList& folders)
{
    QString local = path.trimmed();
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString canonical = QFileInfo(local).canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isFile())
        return {};
    for (const QString& folder : folders) {
        QString f = folder.trimmed();
        f.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString root = QFileInfo(f).canonicalFilePath();
        if (root.isEmpty())
            continue;
        const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        if (canonical.startsWith(prefix))
            return canonical;
    }
    return {};
}

QByteArray readOutsidePicture(const QString& path, const clsDrawContext* context)
{
    if (path.trimmed().isEmpty())
        return {};
    bool allowWeb = false;
    const QStringList folders = configuredFolders(allowWeb);
    if (isWebAddress(path)) {
        if (allowWeb)
            return modBasicFileOperations::readWebFileBytes(path.trimmed());
        reportRefused(path, context);
        return {};
    }
    QString local = path.trimmed();
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!QFileInfo::exists(local))
        return {};
    const QString resolved = resolveInside(path, folders);
    if (resolved.isEmpty()) {
        reportRefused(path, context);
        return {};
    }
    return modBasicFileOperations::readLocalFileBytes(resolved);
}

bool isSafePathValue(const QString& value)
{
    for (const QChar ch : value)
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch == QLatin1Char(':') || ch.unicode() == 0)
            return false;
    return !value.contains(QLatin1String(".."));
}

QByteArray readRecordPicture(const QString& dbText,
                             const std::function<std::optional<QString>(const QString&)>& value,
                             const clsDrawContext* context)
{
    QString unsafe;
    const QString path = modDBRTF::fillDBFields(dbText, [&](const QString& name) -> std::optional<QString> {
        std::optional<QString> v = value ? value(name) : std::nullopt;
        if (v && !isSafePathValue(*v)) {
            unsafe = *v;
            return QString();
        }
        return v;
    });
    if (!unsafe.isNull()) {
        reportRefused(unsafe, context);
        return {};
    }
    return readOutsidePicture(path, context);
}

} // namespace modPicturePaths
