#pragma once
// The texts the visitor desk sets at run time and the boxes it shows of its
// own, each in the user's language.
#include <QString>

namespace modDeskTexts {

QString accessGranted();
QString accessDenied();
QString checkOutSuccessful();
QString checkOutFailed();
QString checkInNotDone();
// "Check In Cancelled" or "Check Out Cancelled", and why.
QString actionCancelled(bool checkIn);
QString notYetAvailable();
// The logged-in user may not do what was asked.
void showNotPermitted();
// This desk has no valid location: check-ins wait for Local Settings.
void showNoLocation();

} // namespace modDeskTexts
