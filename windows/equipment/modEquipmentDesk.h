#pragma once
// What the equipment windows share: the open company's resource and log
// stores, the company's ID tag generator, the words shown for an item's
// location, kind and state, and the opener of the equipment dialog.
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/settings/clsSerialAssetTag.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace modEquipmentDesk {

// nullptr while no company is open.
std::shared_ptr<clsAdminDBIRes> resources();
std::shared_ptr<clsAdminDBILog> logs();
// The company's own generator in its settings record; nullptr without one.
std::shared_ptr<clsSerialAssetTag> companyTagGenerator();
// Copies the generator into the company's settings and stores them.
bool storeCompanyTagGenerator(const clsSerialAssetTag& generator);

// The location's name, or "<Location Not Found>".
QString locationText(int32_t locationID);
// "Company" or "Card Holder".
QString kindText(bool internal);
// "Checked In" or "Checked Out".
QString statusText(bool checkedIn);
// The store's refusal in a message box (the fallback when it gave none).
void showStoreError(const clsCompanyStore* store);

// The history of one item, shown in the window that shows logs.
using HistoryOpener = std::function<void(QWidget* owner, int32_t equipmentID, int32_t locationID, int32_t cardSourceID)>;
const HistoryOpener& historyOpener();

} // namespace modEquipmentDesk
