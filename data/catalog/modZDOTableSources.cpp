#include "data/catalog/modZDOTableSources.h"

#include "core/collections/clsBoxList.h"
#include "texts/modCaptionsCommon.h"

namespace modZDOTableSources {

QString getJoinSourceName(const QString& name)
{
    return name.startsWith(u'$') ? name : QStringLiteral("$") + name;
}

bool isJoinSourceName(const QString& name)
{
    return name.size() > 1 && name.startsWith(u'$');
}

QString getJoinBaseName()
{
    return QStringLiteral("$") + modCaptionsCommon::getCaptionJoin();
}

QString getTableNameWithCategory(const QString& name, int32_t category)
{
    return modCaptionsCommon::getTableSourceKindLabel(category) + name;
}

QString getTableNameWithoutCategory(const QString& name, int32_t category)
{
    return name.mid(modCaptionsCommon::getTableSourceKindLabel(category).size());
}

clsBoxList listTableTypeCategories(int32_t category)
{
    clsBoxList box;
    for (const int32_t c : {-1, 0, 1, 3}) {
        const int32_t index = box.addItem(modCaptionsCommon::getTableSourceKindPluralCaption(c), c);
        if (c == category)
            box.selectIndex(index);
    }
    box.selectFirstWhenNone();
    return box;
}

int32_t getTableTypeCategory(int32_t tableType)
{
    return tableType == 1 || tableType == 2 ? tableType : 0;
}

int32_t getTableTypeFromCategory(int32_t category)
{
    return category == 1 || category == 2 ? category : 0;
}

bool isTableTypeListed(int32_t tableType)
{
    return tableType == 0 || tableType == 1;
}

bool isTableTypeTable(int32_t tableType)
{
    return tableType == 0;
}

} // namespace modZDOTableSources
