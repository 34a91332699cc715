/*
 * Adapts the SMTP login to the password store used for databases, by wrapping server and user name
 * in a data source address that serves as the lookup key. Keeping and finding build that key the
 * same way from the settings, so a password is found again only under the same host text and user.
 */
#include "visitor/mail/modMailSecrets.h"

#include "shell/databases/modDatabaseSecrets.h"

namespace modMailSecrets {
namespace {

// The mail server's login as the password store knows accounts: a type
// code no data source uses, the server and the user name.
class clsMailServerAccount final : public infDataSourceAddress {
public:
    static constexpr int32_t kMailServerType = -25;
    explicit clsMailServerAccount(const clsSmtpMail& s) : m_host(s.getHostName()), m_user(s.getUserName()) {}
    QString className() const override { return QStringLiteral("clsMailServerAccount"); }
    QString writeObject() const override { return QString(); }
    bool readObject(const QString&) override { return false; }
    bool assignObject(const infPersistent&) override { return false; }
    int32_t getDBType() const override { return kMailServerType; }
    void setDBType(int32_t) override {}
    QString getConnectionSettings() const override { return m_host; }
    void setConnectionSettings(const QString& settings) override { m_host = settings; }
    QString getUserID() const override { return m_user; }
    void setUserID(const QString& user) override { m_user = user; }
    // The password is handed to the store as a separate argument, so the key itself carries none.
    QString getUserPassword() const override { return QString(); }
    void setUserPassword(const QString&) override {}

private:
    QString m_host;
    QString m_user;
};

} // namespace

void keepPassword(const clsSmtpMail& settings)
{
    if (!settings.getUserName().isEmpty() && !settings.getPassword().isEmpty())
        modDatabaseSecrets::keepPassword(clsMailServerAccount(settings), settings.getPassword(), true);
}

// Fills a gap only: a password already in the settings, such as one just typed, is not replaced by
// the kept one.
void providePassword(clsSmtpMail& settings)
{
    if (!settings.getUserName().isEmpty() && settings.getPassword().isEmpty())
        settings.setPassword(modDatabaseSecrets::findPassword(clsMailServerAccount(settings)));
}

} // namespace modMailSecrets
