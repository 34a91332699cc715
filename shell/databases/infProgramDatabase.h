#pragma once
// A program database that the program databases holder opens at start-up
// besides the settings store and the company file (the barcode identifier
// table, the template catalogue). Their classes live in higher layers and
// are registered with clsAppDatabases.
#include "core/taggedtext/infKvqObject.h"

#include <memory>

class infProgramDatabase : public infKvqObject {
public:
    // Opens the database; false when it could not (reported by itself).
    virtual bool loadDB() = 0;
    // Makes the database's missing file (a first run) without opening it:
    // the first use opens it as every later run does. By default the
    // database is opened, which makes it.
    virtual void makeFile() { loadDB(); }
    // Copies another holder of the same class; nullptr changes nothing.
    virtual void assignObject(const infProgramDatabase* other) = 0;
};

using ProgramDatabasePtr = std::shared_ptr<infProgramDatabase>;
