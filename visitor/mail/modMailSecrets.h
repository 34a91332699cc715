#pragma once
// The SMTP login's password, kept like the passwords of cardholder
// databases: for the run and in the desktop keyring, under the server and
// the user name; never in the company file.
#include "visitor/mail/clsSmtpMail.h"

namespace modMailSecrets {

// Keeps the settings' password (nothing when there is no user or password).
void keepPassword(const clsSmtpMail& settings);
// Puts the kept password into settings that name a user but hold none.
void providePassword(clsSmtpMail& settings);

} // namespace modMailSecrets
