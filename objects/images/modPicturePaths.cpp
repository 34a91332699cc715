#include "objects/images/modPicturePaths.h"

#include "objects/images/modDBRTF.h"

#include "core/container/modPictureFile.h"
#include "core/files/modBasicFileOperations.h"
#include "core/files/modRegularFile.h"
#include "graphics/clsDrawContext.h"
#include "shell/startup/infShellHost.h"
#include "texts/modCatalogue.h"
#include "texts/modMSGReliabilityKeys.h"
#include "texts/modServices.h"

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

// A picture that could not be read is told once for the job: the first
// one, named, in the user's language. Without a job or a document (a form
// browsing records) a refusal is told each time, a missing file not at all.
void tellNotRead(const QString& why, const clsDrawContext* context, bool missing)
{
    static JobKey lastTold;
    const JobKey key = keyOf(context);
    if (key.owner.expired()) {
        if (missing)
            return;
    } else {
        if (key == lastTold)
            return;
        lastTold = key;
    }
    modCatalogue::showFinished(modCatalogue::text(modMSGReliability::key::pictureLeftOut, {why}),
                               mb::OKOnly | mb::Exclamation, modMSGReliability::key::titlePictureNotRead);
}

bool webAllowed()
{
    auto* host = modServices::Service<infShellHost>::get("modPicturePaths.readOutsidePicture");
    return host && host->readSetting(QString::fromLatin1(kWebSetting), false).toBool();
}

bool isWebAddress(const QString& path)
{
    const QString lower = path.trimmed().toLower();
    return lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://"));
}

} // namespace

QByteArray readOutsidePicture(const QString& path, const clsDrawContext* context)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        return {};
    if (isWebAddress(trimmed)) {
        if (webAllowed())
            return modBasicFileOperations::readWebFileBytes(trimmed);
        tellNotRead(modCatalogue::text(modMSGReliability::key::pictureWebAddressRefused, {trimmed}), context, false);
        return {};
    }
    // Only a regular file is read, and no larger than a picture may be: a
    // pipe or a device would block the print, a huge file exhaust it.
    QByteArray bytes;
    const auto status = modRegularFile::read(trimmed, modPictureFile::kMaxFileBytes, bytes);
    if (status != modRegularFile::Status::Opened) {
        tellNotRead(modRegularFile::message(status, trimmed, modPictureFile::kMaxFileBytes), context,
                    status == modRegularFile::Status::Missing);
        return {};
    }
    return bytes;
}

QByteArray readRecordPicture(const QString& dbText,
                             const std::function<std::optional<QString>(const QString&)>& value,
                             const clsDrawContext* context)
{
    // A tag whose column the record lacks (a design drawn from a table
    // without its photo column) names no file: it gives no picture and no
    // message, rather than a missing file named by the tag's own text.
    bool lacking = false;
    const QString path = modDBRTF::fillDBFields(dbText, [&](const QString& name) {
        std::optional<QString> v = value ? value(name) : std::nullopt;
        if (!v)
            lacking = true;
        return v;
    });
    if (lacking)
        return {};
    return readOutsidePicture(path, context);
}

} // namespace modPicturePaths
