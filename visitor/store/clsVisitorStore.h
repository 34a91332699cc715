#pragma once
// The visitor store as the company database holder asks for it: the
// account, log and resource interfaces of the company's tables, and the
// opening of a company file or of the company a server file names.
#include "shell/databases/infCompanyStore.h"

class clsVisitorStore : public infCompanyStore {
public:
    AdminDBPartPtr makePart(clsAdminDBPart::Kind kind) const override;
    DBSessionPtr openSession(const QString& path, bool exclusive, QString* error, bool* busy) const override;
};
