#pragma once
// The one application object and the accessors through which every part of
// the programs reaches it. Each accessor answers its empty value (nullptr,
// 0, false) when the object or a link of its chain is missing; none lets an
// error out.
#include "shell/startup/clsApp.h"

#include <cstdint>
#include <memory>

class clsAdminDBIPrd;
class clsAdminPrdGlobal;
class clsAdminPrdLocal;
class clsAdminPrdUser;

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
// The company database's parts whose classes the visitor store makes, and
// the databases made by a higher layer's class: each layer hands them out
// as its own types (modVisitorStores, clsUccAIDB::getApplicationTable,
// clsTemplateDB::getApplicationCatalogue).
AdminDBPartPtr getDBIAcc();
AdminDBPartPtr getDBILog();
AdminDBPartPtr getDBIRes();
ProgramDatabasePtr getBarcodeDB();
ProgramDatabasePtr getLabelsDB();
// The shell's own preference store.
std::shared_ptr<clsAdminDBIPrd> getDBIPrd();
std::shared_ptr<clsRegistryDB> getRegistryDB();

// The preference holder the application was made with: clsAppPrds, or a
// test's stand-in.
AppPrdsPtr getAppPrds();
// The holder that reads the records from the company file and saves them;
// nullptr while a stand-in holds the records.
std::shared_ptr<clsAppPrds> getStoredPrds();
// Its three records (the company's, the workstation location's and the
// logged-in user's); nullptr without them.
std::shared_ptr<clsAdminPrdGlobal> getPrdGlobal();
std::shared_ptr<clsAdminPrdLocal> getPrdLocal();
std::shared_ptr<clsAdminPrdUser> getPrdUser();
// What the preference dialogs edit of the records, and the holder's resets,
// whichever holder holds them; nullptr where it offers none.
std::shared_ptr<infGlobalPreferenceEditing> getPrdGlobalEditing();
std::shared_ptr<infLocalPreferenceEditing> getPrdLocalEditing();
std::shared_ptr<infUserPreferenceEditing> getPrdUserEditing();
std::shared_ptr<infPreferenceResets> getPrdResets();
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
