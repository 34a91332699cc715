#pragma once
// The one application object and the accessors through which every part of
// the programs reaches it. Each accessor answers its empty value (nullptr,
// 0, false) when the object or a link of its chain is missing; none lets an
// error out.
#include "shell/startup/clsApp.h"

#include <cstdint>
#include <memory>

namespace modApp {

// Creates the application object (releasing an earlier one) and loads it:
// databases, then preferences. Registers the providers through which the
// lower layers ask about the running application.
bool initApp();
// Saves the preferences first when save is set; then releases the object.
void terminateApp(bool save);

std::shared_ptr<clsApp> getApp();
AdminAccUserPtr getAdminAccUser();
// nullptr makes the logged-in account blank (the same object, emptied).
void setAdminAccUser(AdminAccUserPtr user);
std::shared_ptr<clsAppStartup> getAppStartup();

AdminDBPtr getAdminDB();
AdminDBPartPtr getDBIAcc();
AdminDBPartPtr getDBILog();
AdminDBPartPtr getDBIPrd();
AdminDBPartPtr getDBIRes();
std::shared_ptr<clsRegistryDB> getRegistryDB();
ProgramDatabasePtr getBarcodeDB();
ProgramDatabasePtr getLabelsDB();

AppPrdsPtr getAppPrds();
KvqObjectPtr getPrdGlobal();
KvqObjectPtr getPrdLocal();
KvqObjectPtr getPrdUser();
std::shared_ptr<infAppClipboard> getClipboard();

// The start-up record's interface (0 design, 1 operator) and design mode
// (0 full, 1 edit only, 3 equipment label); 0 without an application.
int32_t getAppInterface();
void setAppInterface(int32_t value);
int32_t getAppDesignMode();
void setAppDesignMode(int32_t value);
bool isFullDesignMode();
bool isNotEquipmentLabelMode();
// False without an application; else true unless the label build runs.
bool isDoubleSidedAllowed();
bool isMagStripeAllowed();

} // namespace modApp
