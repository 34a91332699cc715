#pragma once
// Asks the user for a data source's password when a connection needs one
// that is not kept. The dialogs layer implements it; tests install a fake.
#include "shell/preferences/infDataSourceAddress.h"

#include <QString>

class infDatabasePasswordPrompt {
public:
    static constexpr const char* serviceName = "infDatabasePasswordPrompt";
    virtual ~infDatabasePasswordPrompt() = default;
    // False when the user cancelled. remember: keep the password in the
    // desktop keyring for the next connection.
    virtual bool askPassword(const infDataSourceAddress& address, QString& password, bool& remember) = 0;
};
