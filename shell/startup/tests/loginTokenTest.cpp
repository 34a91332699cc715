// One-time login tokens: a token logs its own user in once, before it
// expires, and only from an entry nobody else could have written.
#include "core/files/modFilePathsCommon.h"
#include "shell/startup/modLoginToken.h"
#include "shell/tests/shellTestSupport.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {

class LoginToken : public FreshAppData {
protected:
    // The entry of a token, rewritten with other content or permissions.
    static QString entryOf(const QString& token)
    {
        const QDir temp(modFilePathsCommon::getTempFolder());
        return temp.filePath(QStringLiteral("$$login-") +
                             QString::fromLatin1(
                                 QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex()));
    }
};

TEST_F(LoginToken, ATokenLogsItsOwnUserInOnceBeforeItExpires)
{
    const QString token = modLoginToken::issue(QStringLiteral("Anna"));
    ASSERT_EQ(token.size(), 64);
    EXPECT_NE(modLoginToken::issue(QStringLiteral("Anna")), token);
    EXPECT_FALSE(QFile::exists(QDir(modFilePathsCommon::getTempFolder()).filePath(token))) << "no entry is named by the token itself";
    EXPECT_TRUE(modLoginToken::redeem(QStringLiteral("Anna"), token));
    EXPECT_FALSE(modLoginToken::redeem(QStringLiteral("Anna"), token)) << "a second time";

    struct Case {
        const char* what;
        const char* redeemAs;
        // Rewrites the entry before the redeem; nullptr keeps it.
        void (*tamper)(const QString& entry);
    };
    const Case cases[] = {
        {"another user", "Bert", nullptr},
        {"the name in another case", "anna", nullptr},
        {"expired", "Anna",
         [](const QString& entry) {
             QFile f(entry);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write("Anna\n" + QByteArray::number(QDateTime::currentSecsSinceEpoch() - 1));
         }},
        {"readable by others", "Anna",
         [](const QString& entry) {
             QFile::setPermissions(entry, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString fresh = modLoginToken::issue(QStringLiteral("Anna"));
        if (c.tamper)
            c.tamper(entryOf(fresh));
        EXPECT_FALSE(modLoginToken::redeem(QString::fromLatin1(c.redeemAs), fresh));
        EXPECT_FALSE(QFile::exists(entryOf(fresh))) << "a refused token is spent too";
    }
    // Texts that are no token never reach the file system.
    for (const char* text : {"", "../../etc/passwd", "ABCDEF"})
        EXPECT_FALSE(modLoginToken::redeem(QStringLiteral("Anna"), QString::fromLatin1(text))) << text;
}

} // namespace
