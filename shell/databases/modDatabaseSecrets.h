#pragma once
// Passwords of cardholder databases. They are never written into the
// shared company file nor into documents (anyone who can read the file
// could read them): the program asks when it connects and keeps the
// password for the rest of the run, and in the desktop keyring (through
// QtKeychain: Secret Service or KWallet) where one runs and the user asks
// for it. A password read from a record an older release stored is kept the
// same way; the record's next save drops it from the company file.
//
// A password is kept under its data source: type code, connection settings
// and user ID.
#include "shell/preferences/infDataSourceAddress.h"

#include <QString>

namespace modDatabaseSecrets {

// The keyring service the passwords are stored under.
inline constexpr char kKeyringService[] = "Quillory cardholder databases";

QString keyFor(const infDataSourceAddress& address);
// True when a desktop keyring answers (checked once per run).
bool isKeyringAvailable();

// Keeps the password for this run, and in the keyring when toKeyring is
// set and one runs; true when it reached the keyring.
bool keepPassword(const infDataSourceAddress& address, const QString& password, bool toKeyring);
// This run's password for the source, else the keyring's; empty when none.
QString findPassword(const infDataSourceAddress& address);
// Forgets the password here and in the keyring (a refused login).
void forgetPassword(const infDataSourceAddress& address);

// Puts the password a connection needs into the address: the one the
// address holds, a kept one, else the user's answer through
// infDatabasePasswordPrompt. False when the user cancelled or nobody can
// ask.
bool providePasswordForConnecting(infDataSourceAddress& address);

// Forgets this run's passwords (tests).
void clearSessionPasswords();

} // namespace modDatabaseSecrets
