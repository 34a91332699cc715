#pragma once
// What the company's administration windows share: the stores of the open
// company file, the check of the right to change the company setup (made
// by every command that stores something).
#include <functional>
#include <memory>
#include <QString>

class QWidget;
class clsAdminDBIAcc;
class clsAdminDBIRes;

namespace modAdminWindows {

// nullptr when no company file is open.
std::shared_ptr<clsAdminDBIRes> resourceStore();
std::shared_ptr<clsAdminDBIAcc> accountStore();
// The logged-in user may change the company setup; tells why not when not.
bool mayChangeCompanySetup();
// Shows a store's refusal (or the fallback when it gave no text).
void showStoreError(const QString& text, const QString& fallback);
// After the user confirmed: checks the right to change the company setup
// and runs remove on the open company's store; a refusal is shown with
// the store's text. True when it was removed.
bool removeFromStore(const std::function<bool(clsAdminDBIRes&)>& remove, const QString& fallback);

} // namespace modAdminWindows
