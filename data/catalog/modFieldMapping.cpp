#include "data/catalog/modFieldMapping.h"

#include "core/collections/clsTokenValuePair.h"
#include "core/collections/clsTokenValuePairList.h"
#include "data/catalog/modFieldMappingTable.h"
#include "platform/runtime/rtVariant.h"

namespace modFieldMapping {

namespace {

bool isUnmapped(const QVariant& value)
{
    if (rt::isEmpty(value))
        return true;
    return value.typeId() == QMetaType::QString && value.toString().isEmpty();
}

// The first name that answers the test is taken out and becomes the value.
template <class Test>
bool take(clsTokenValuePair& pair, QStringList& names, Test matches)
{
    for (int i = 0; i < names.size(); ++i) {
        if (matches(names[i])) {
            pair.setValue(names.takeAt(i));
            return true;
        }
    }
    return false;
}

} // namespace

QString normalizeName(const QString& name)
{
    QString out = name;
    out.replace(u'_', u' ');
    out.remove(u' ');
    return out;
}

const QStringList& buildSynonymTable()
{
    static const QStringList table = [] {
        QStringList t;
        for (const char* group : kSynonymGroups)
            t << QString::fromUtf8(group);
        return t;
    }();
    return table;
}

bool mapByExactName(clsTokenValuePair& pair, QStringList& names)
{
    const QString token = pair.getToken();
    return take(pair, names, [&](const QString& n) { return n.compare(token, Qt::CaseInsensitive) == 0; });
}

bool mapByNormalizedName(clsTokenValuePair& pair, QStringList& names)
{
    const QString token = normalizeName(pair.getToken());
    return take(pair, names,
                [&](const QString& n) { return normalizeName(n).compare(token, Qt::CaseInsensitive) == 0; });
}

bool mapBySynonym(clsTokenValuePair& pair, QStringList& names)
{
    const QString token = QStringLiteral("(") + normalizeName(pair.getToken()).toLower() + u')';
    const QStringList& groups = buildSynonymTable();
    return take(pair, names, [&](const QString& n) {
        const QString wrapped = QStringLiteral("(") + normalizeName(n).toLower() + u')';
        for (const QString& g : groups)
            if (g.contains(token) && g.contains(wrapped))
                return true;
        return false;
    });
}

bool autoMapFields(clsTokenValuePairList* fields, const QStringList* columnNames)
{
    if (!fields || !columnNames)
        return false;
    QStringList names = *columnNames;
    for (int32_t i = 1; i <= fields->getNumberOfTokenValuePairs(); ++i) {
        const auto pair = fields->getTokenValuePairAtIndex(i);
        if (!pair || !isUnmapped(pair->getValue()))
            continue;
        if (!mapByExactName(*pair, names) && !mapByNormalizedName(*pair, names))
            mapBySynonym(*pair, names);
    }
    return true;
}

} // namespace modFieldMapping
