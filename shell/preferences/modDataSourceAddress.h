#pragma once
// Makes data-source addresses for the preference records: the data layer's
// address class ("clsZDOAddress") once it is registered with the object
// factory, else the shell's own clsDataSourceAddress.
#include "shell/preferences/infDataSourceAddress.h"

namespace modDataSourceAddress {

// A new address: type 0, empty settings, no user or password. Never nullptr.
DataSourceAddressPtr newAddress();
// A new address of the sample database: type 0 with the sample database's
// path as its settings. Never nullptr.
DataSourceAddressPtr getSampleDatabaseAddress();
// A deep copy of the address (a new address filled by assignObject).
DataSourceAddressPtr copyOf(const infDataSourceAddress& address);

// Connection settings that are a connection string may hold a password
// ("Password=", "PWD=", "Jet OLEDB:Database Password="). takePassword
// removes every such pair from the text, keeping the other pairs exactly as
// written, and gives the first password; false (nothing changed) when the
// text holds none.
bool takePassword(QString& settings, QString* password = nullptr);
bool holdsPassword(const QString& settings);

} // namespace modDataSourceAddress
