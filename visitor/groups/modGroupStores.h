#pragma once
// The company's stores by their own types, for the cardholder-group and
// check-in code: nullptr while no company is open.
#include <memory>

class clsAdminDBIAcc;
class clsAdminDBILog;
class clsAdminDBIRes;

namespace modGroupStores {

std::shared_ptr<clsAdminDBIRes> resources();
std::shared_ptr<clsAdminDBILog> logs();
std::shared_ptr<clsAdminDBIAcc> accounts();

} // namespace modGroupStores
