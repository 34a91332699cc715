/*
 * Splits and joins the settings text and looks version indexes up in the table the caller passes.
 * Both splitting functions cut at the last TAB, so they agree on where the path starts. The
 * lookups share one bounds check, so a bad index yields 0 or empty text.
 */
#include "data/sources/modZDOVersionedSettings.h"

#include "platform/runtime/rtVariant.h"

#include <algorithm>

namespace modZDOVersionedSettings {

int32_t fileType(const QString& settings)
{
    const qsizetype tab = settings.lastIndexOf(u'\t');
    // Text without a TAB is taken as a bare path: the type is 0 and filePath gives the whole text
    // back.
    if (tab < 0)
        return 0;
    return rt::roundToInt32(rt::val(settings.left(tab)));
}

QString filePath(const QString& settings)
{
    const qsizetype tab = settings.lastIndexOf(u'\t');
    return tab < 0 ? settings : settings.mid(tab + 1);
}

QString settings(int32_t fileType, const QString& path)
{
    return QString::number(fileType) + u'\t' + path;
}

QString baseName(const QString& path)
{
    // With neither separator both searches give -1, so mid(0) keeps the whole text.
    // "C:\data/cards.old.xls" gives "cards.old".
    const qsizetype slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    QString name = path.mid(slash + 1).trimmed();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

namespace {

const modZDODBTypesTable::VersionRow* versionAt(Versions versions, int32_t index)
{
    // The pointer leads into the caller's table.
    return index >= 0 && index < static_cast<int64_t>(versions.size()) ? &versions[static_cast<size_t>(index)] : nullptr;
}

} // namespace

int32_t driverId(Versions versions, int32_t fileType)
{
    const auto* v = versionAt(versions, fileType);
    return v ? v->driverId : 0;
}

QString driverFileTypeName(Versions versions, int32_t fileType)
{
    const auto* v = versionAt(versions, fileType);
    return v ? QString::fromLatin1(v->fil) : QString();
}

QString fileTypeName(Versions versions, int32_t fileType)
{
    const auto* v = versionAt(versions, fileType);
    return v ? QString::fromLatin1(v->listEntry) : QString();
}

clsBoxList listVersions(Versions versions, int32_t selected)
{
    clsBoxList box;
    for (const auto& v : versions)
        box.addItem(QString::fromLatin1(v.listEntry));
    box.selectIndex(selected);
    return box;
}

} // namespace modZDOVersionedSettings
