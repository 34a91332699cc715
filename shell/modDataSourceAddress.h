#pragma once
// Makes data-source addresses for the preference records. The data layer
// registers its own address class at start-up; until then the shell's
// stand-in (clsDataSourceAddress) is made.
#include "shell/infDataSourceAddress.h"

#include <functional>

namespace modDataSourceAddress {

using Maker = std::function<DataSourceAddressPtr()>;

// Empty makers restore the stand-in.
void setMakers(Maker newAddress, Maker sampleAddress);

// A new address: type 0, empty settings, no user or password. Never nullptr.
DataSourceAddressPtr newAddress();
// A new address of the sample database: type 0 with the sample database's
// path as its settings. Never nullptr.
DataSourceAddressPtr getSampleDatabaseAddress();
// A deep copy of the address (a new address filled by assignObject).
DataSourceAddressPtr copyOf(const infDataSourceAddress& address);

} // namespace modDataSourceAddress
