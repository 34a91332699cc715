#include "platform/runtime/modLoadableModules.h"
#include "shell/databases/KeyringModule.h"
#include "shell/databases/modDatabaseSecrets.h"
#include "shell/preferences/clsAdminPrdUser.h"

#include <QLibrary>
#include <gtest/gtest.h>

// The keyring module is built beside the tests and exports its three jobs;
// on a desktop whose session bus holds no keyring, a job fails instead of
// hanging, and the passwords are kept for the run only, as before the
// keyring was loaded on first use.
TEST(DatabaseSecrets, WithoutAKeyringPasswordsAreKeptForTheRunOnly)
{
    QString error;
    QLibrary* module = modLoadableModules::open({QString::fromLatin1(kKeyringModule)}, &error);
    ASSERT_NE(module, nullptr) << error.toStdString();
    KeyringRead read = nullptr;
    KeyringWrite write = nullptr;
    KeyringDelete remove = nullptr;
    ASSERT_TRUE(modLoadableModules::resolveAll(module, &error, std::pair{&read, kKeyringRead},
                                               std::pair{&write, kKeyringWrite},
                                               std::pair{&remove, kKeyringDelete}))
        << error.toStdString();

    // No session bus to reach: no keyring answers.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quillory-test-bus");
    if (modDatabaseSecrets::isKeyringAvailable())
        GTEST_SKIP() << "a keyring answered earlier in this run";
    const QString service = QString::fromLatin1(modDatabaseSecrets::kKeyringService);
    QString text = QStringLiteral("untouched");
    EXPECT_EQ(read(service, QStringLiteral("missing"), 5000, &text), KeyringFailed);
    EXPECT_EQ(text, QStringLiteral("untouched"));
    EXPECT_EQ(write(service, QStringLiteral("missing"), QStringLiteral("pw"), 5000), KeyringFailed);

    clsAdminPrdUser record;
    const auto address = record.getOptionsDatabase()->getZDOAddress();
    address->setDBType(8);
    address->setConnectionSettings(QStringLiteral("Server=db;Database=cards"));
    address->setUserID(QStringLiteral("clerk"));
    modDatabaseSecrets::clearSessionPasswords();
    EXPECT_FALSE(modDatabaseSecrets::keepPassword(*address, QStringLiteral("s3cret"), true));
    EXPECT_EQ(modDatabaseSecrets::findPassword(*address), QStringLiteral("s3cret"));
    modDatabaseSecrets::forgetPassword(*address);
    EXPECT_TRUE(modDatabaseSecrets::findPassword(*address).isEmpty());
    modDatabaseSecrets::keepPassword(*address, QStringLiteral("s3cret"), true);
    modDatabaseSecrets::clearSessionPasswords();
    EXPECT_TRUE(modDatabaseSecrets::findPassword(*address).isEmpty());
}
