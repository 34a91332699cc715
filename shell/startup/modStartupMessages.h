#pragma once
// The boxes that start-up and the login show. Each English text is the key
// of the language database.
#include <QDateTime>
#include <QString>

namespace modStartupMessages {

// An error that reached the entry point: shown as it stands, never
// looked up or filled.
void showStartupErrorText(const QString& text);
// The SQLite driver of Qt SQL is missing; true on Yes (go on).
bool confirmRunAutoRepair(const QString& programName);
// The login refused the user name or the password.
void showInvalidPasswordMessage();
// The name takes no log-on at this workstation until the time given.
void showLogOnLockedMessage(const QDateTime& until);
// The company file's account table could not be read: nobody logs in.
void showAccountsUnreadableMessage(const QString& companyFilePath);

} // namespace modStartupMessages
