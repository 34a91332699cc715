#include "visitor/groups/modGroupStores.h"

#include "shell/startup/modApp.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/rules/clsAdminDBIRes.h"

// The application holds its stores as parts of one company database; the
// one conversion to their own types is here.
namespace modGroupStores {

std::shared_ptr<clsAdminDBIRes> resources() { return std::dynamic_pointer_cast<clsAdminDBIRes>(modApp::getDBIRes()); }

std::shared_ptr<clsAdminDBILog> logs() { return std::dynamic_pointer_cast<clsAdminDBILog>(modApp::getDBILog()); }

std::shared_ptr<clsAdminDBIAcc> accounts() { return std::dynamic_pointer_cast<clsAdminDBIAcc>(modApp::getDBIAcc()); }

} // namespace modGroupStores
