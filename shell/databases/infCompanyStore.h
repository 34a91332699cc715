#pragma once
// What the company database holder asks of the visitor store, which owns
// the company's tables: the account, log and resource interfaces of each
// new holder, and the opening of a company (an SQLite file, or the database
// a company server file names, brought up to date). The composition root
// installs the visitor store's; without one (the shell on its own) the
// holder makes plain interfaces and opens the company as an SQLite file.
#include "shell/databases/clsAdminDBPart.h"
#include "shell/databases/clsDBSession.h"

#include <QString>

class infCompanyStore {
public:
    static constexpr const char* serviceName = "infCompanyStore";
    virtual ~infCompanyStore() = default;
    // The interface of that kind (accounts, logs or resources); nullptr
    // leaves the holder's plain one.
    virtual AdminDBPartPtr makePart(clsAdminDBPart::Kind kind) const = 0;
    // Opens the company at path (shared or exclusive): the session of a
    // database that holds every table of clsAdminDB::requiredTables(), or
    // nullptr with the reason in *error and *busy set when another program
    // held the file beyond the busy time-out.
    virtual DBSessionPtr openSession(const QString& path, bool exclusive, QString* error, bool* busy) const = 0;
};
