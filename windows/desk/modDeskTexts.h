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
QString notYetAvailable();
// The logged-in user may not do what was asked (or, when the company's
// server does not answer, that it does not).
void showNotPermitted();
// Shows that the company's server does not answer; false (nothing shown)
// while it answers.
bool showCompanyUnreachable();
// This desk has no valid location: check-ins wait for Local Settings.
void showNoLocation();

} // namespace modDeskTexts
