#include "shell/preferences/modDataSourceAddress.h"

#include "core/taggedtext/modClasses.h"
#include "core/files/modFilePathsCommon.h"
#include "shell/preferences/clsDataSourceAddress.h"

namespace modDataSourceAddress {
namespace {

constexpr char kDataLayerAddressClass[] = "clsZDOAddress";

} // namespace

DataSourceAddressPtr newAddress()
{
    const QString name = QString::fromLatin1(kDataLayerAddressClass);
    if (modClasses::isClassKnown(name))
        if (DataSourceAddressPtr address = modClasses::kvqCreateObjectAs<infDataSourceAddress>(name))
            return address;
    return std::make_shared<clsDataSourceAddress>();
}

DataSourceAddressPtr getSampleDatabaseAddress()
{
    DataSourceAddressPtr address = newAddress();
    address->setDBType(0);
    address->setConnectionSettings(modFilePathsCommon::getSampleDatabasePath());
    return address;
}

DataSourceAddressPtr copyOf(const infDataSourceAddress& address)
{
    DataSourceAddressPtr copy = newAddress();
    copy->assignObject(address);
    return copy;
}

} // namespace modDataSourceAddress
