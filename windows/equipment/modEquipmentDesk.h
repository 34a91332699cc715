#pragma once
// What the equipment windows share: the open company's resource and log
// stores, the company's ID tag generator, the words shown for an item's
// location, kind and state, and the equipment history.
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/settings/clsSerialAssetTag.h"

#include <QString>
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
// The same for a failure's text kept before a later look-up.
void showStoreError(const QString& text);

// The item's history in the History window, for users who may see the
// logs (all of them or their location's).
void showEquipmentHistory(QWidget* owner, int32_t equipmentID, int32_t locationID, int32_t cardSourceID);

} // namespace modEquipmentDesk
