/*
 * Hands out the open company's stores and record members under their own classes. The store
 * functions ask modApp for the current object, while the member functions look an object up in a
 * record, either the one passed in or the one modApp holds. Both routes end in a checked cast that
 * shares ownership with the object it came from and yields nullptr on a mismatch, so callers test
 * the result before use. Nothing is cached here, so a call made after the company changes sees
 * what modApp then holds.
 */
#include "visitor/store/modVisitorStores.h"

#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/startup/modApp.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/company/clsWatchListSettings.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/mail/clsSmtpMail.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/settings/clsOptionsCalendar.h"
#include "visitor/settings/clsOptionsHVGlobal.h"
#include "visitor/settings/clsSerialAssetTag.h"

namespace modVisitorStores {
namespace {

// The class and the member key are paired by hand at the call: a wrong pair still compiles and
// shows up at run time as nullptr. The cast needs the complete class, hence the includes above.
template <class T>
std::shared_ptr<T> member(const clsAdminPrdGlobal& record, clsAdminPrdGlobal::Member m)
{
    return std::dynamic_pointer_cast<T>(record.getMember(m));
}

template <class T>
std::shared_ptr<T> member(clsAdminPrdGlobal::Member m)
{
    const auto global = modApp::getPrdGlobal();
    // With no record there is nothing to dereference, so nullptr is returned; otherwise the
    // two-argument overload does the lookup.
    return global ? member<T>(*global, m) : nullptr;
}

} // namespace

std::shared_ptr<clsAdminDBIAcc> accounts() { return std::dynamic_pointer_cast<clsAdminDBIAcc>(modApp::getDBIAcc()); }
std::shared_ptr<clsAdminDBILog> logs() { return std::dynamic_pointer_cast<clsAdminDBILog>(modApp::getDBILog()); }
std::shared_ptr<clsAdminDBIRes> resources() { return std::dynamic_pointer_cast<clsAdminDBIRes>(modApp::getDBIRes()); }

std::shared_ptr<clsOptionsHVGlobal> optionsHVGlobal() { return member<clsOptionsHVGlobal>(clsAdminPrdGlobal::OptionsHVGlobal); }
std::shared_ptr<clsSerialAssetTag> serialAssetTag() { return member<clsSerialAssetTag>(clsAdminPrdGlobal::SerialAssetTag); }
// Key and class names differ here: the SmtpSettings member is held as a clsSmtpMail.
std::shared_ptr<clsSmtpMail> smtpMail() { return member<clsSmtpMail>(clsAdminPrdGlobal::SmtpSettings); }
std::shared_ptr<clsWatchListSettings> watchListSettings()
{
    return member<clsWatchListSettings>(clsAdminPrdGlobal::WatchListSettings);
}

std::shared_ptr<clsOptionsHVGlobal> optionsHVGlobal(const clsAdminPrdGlobal& record)
{
    return member<clsOptionsHVGlobal>(record, clsAdminPrdGlobal::OptionsHVGlobal);
}
std::shared_ptr<clsSerialAssetTag> serialAssetTag(const clsAdminPrdGlobal& record)
{
    return member<clsSerialAssetTag>(record, clsAdminPrdGlobal::SerialAssetTag);
}
std::shared_ptr<clsSmtpMail> smtpMail(const clsAdminPrdGlobal& record)
{
    return member<clsSmtpMail>(record, clsAdminPrdGlobal::SmtpSettings);
}
std::shared_ptr<clsWatchListSettings> watchListSettings(const clsAdminPrdGlobal& record)
{
    return member<clsWatchListSettings>(record, clsAdminPrdGlobal::WatchListSettings);
}

std::shared_ptr<clsOptionsCalendar> optionsCalendar()
{
    const auto local = modApp::getPrdLocal();
    // Passes the record to the overload below, so both calls share one cast.
    return local ? optionsCalendar(*local) : nullptr;
}

std::shared_ptr<clsOptionsCalendar> optionsCalendar(const clsAdminPrdLocal& record)
{
    return std::dynamic_pointer_cast<clsOptionsCalendar>(record.getOptionsCalendar());
}

} // namespace modVisitorStores
