#pragma once
// The company's watch list, record by record: the persons the desk warns
// about, kept in the watch-list database that Company Setup names. The
// records are edited in Database Setup over a copy of the company's
// watch-list session; users with the watch-list role add, change and
// delete them, and the role is checked again at every action.
#include <QtGlobal>
#include <cstdint>
#include <memory>

class QWidget;
class clsWatchListSettings;

namespace modManageWatchList {

// Tools > Manage Watch List: refused without the role or an open company,
// and with a word on where to choose the list when the company names none.
// With the settings button the settings can be changed from the window,
// and the records follow.
void showManageWatchListDialog(QWidget* parent, bool showSettingsButton = true);
// The company-wide watch-list settings; nullptr without an open company.
std::shared_ptr<clsWatchListSettings> companyWatchList();
// Whether the logged-in user may run the record action (jDBEditor's
// numbers) on the watch list: never print, change only with the role.
bool mayChangeRecords(int32_t action);

} // namespace modManageWatchList
