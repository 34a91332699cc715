#pragma once
// The open company's visitor stores and the visitor's members of the
// company record, each as its own type. The start-up object holds the
// stores as the company database holder's parts and the members as the
// record's stored objects; here each is converted once, checked: a store
// or member that is missing, or of another class (a part standing in before
// the visitor store is installed, a member kept as its stored block), gives
// nullptr.
#include <memory>

class clsAdminDBIAcc;
class clsAdminPrdGlobal;
class clsAdminPrdLocal;
class clsAdminDBILog;
class clsAdminDBIRes;
class clsOptionsCalendar;
class clsOptionsHVGlobal;
class clsSerialAssetTag;
class clsSmtpMail;
class clsWatchListSettings;

namespace modVisitorStores {

std::shared_ptr<clsAdminDBIAcc> accounts();
std::shared_ptr<clsAdminDBILog> logs();
std::shared_ptr<clsAdminDBIRes> resources();

// The members of the open company's record.
std::shared_ptr<clsOptionsHVGlobal> optionsHVGlobal();
std::shared_ptr<clsSerialAssetTag> serialAssetTag();
std::shared_ptr<clsSmtpMail> smtpMail();
std::shared_ptr<clsWatchListSettings> watchListSettings();
// The same members of the given record.
std::shared_ptr<clsOptionsHVGlobal> optionsHVGlobal(const clsAdminPrdGlobal& record);
std::shared_ptr<clsSerialAssetTag> serialAssetTag(const clsAdminPrdGlobal& record);
std::shared_ptr<clsSmtpMail> smtpMail(const clsAdminPrdGlobal& record);
std::shared_ptr<clsWatchListSettings> watchListSettings(const clsAdminPrdGlobal& record);

// The working week of the workstation's location (its local record), or of
// the given local record.
std::shared_ptr<clsOptionsCalendar> optionsCalendar();
std::shared_ptr<clsOptionsCalendar> optionsCalendar(const clsAdminPrdLocal& record);

} // namespace modVisitorStores
