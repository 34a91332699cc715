#include "shell/modDataSourceAddress.h"

#include "core/modFilePathsCommon.h"
#include "shell/clsDataSourceAddress.h"

namespace modDataSourceAddress {
namespace {

struct Makers {
    Maker newAddress;
    Maker sampleAddress;
};

Makers& makers()
{
    static Makers m;
    return m;
}

} // namespace

void setMakers(Maker newAddressMaker, Maker sampleAddressMaker)
{
    makers() = Makers{std::move(newAddressMaker), std::move(sampleAddressMaker)};
}

DataSourceAddressPtr newAddress()
{
    if (makers().newAddress)
        if (DataSourceAddressPtr address = makers().newAddress())
            return address;
    return std::make_shared<clsDataSourceAddress>();
}

DataSourceAddressPtr getSampleDatabaseAddress()
{
    if (makers().sampleAddress)
        if (DataSourceAddressPtr address = makers().sampleAddress())
            return address;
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
