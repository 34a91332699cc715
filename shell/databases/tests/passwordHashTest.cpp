/*
 * Checks that a stored password form accepts the password it was made from and refuses others,
 * through one table of entered and stored pairs given to verifyPassword. The table also covers an
 * empty stored form and one holding the password as plain text.
 */
#include "shell/databases/modPasswordHash.h"

#include <gtest/gtest.h>

namespace hash = modPasswordHash;

TEST(PasswordHash, StoredFormsVerifyOnlyTheirOwnPassword)
{
    const QString stored = hash::hashPassword(QStringLiteral("Secret"), 1000);
    EXPECT_TRUE(hash::isHashForm(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("Secret")));
    // A fresh salt every time.
    EXPECT_NE(stored, hash::hashPassword(QStringLiteral("Secret"), 1000));

    struct Case {
        const char* what;
        QString entered;
        QString stored;
        bool verifies;
    };
    // Swapping the third character from the end for 'A', or for 'B' where it is 'A' already,
    // always changes the form and keeps its length.
    QString damaged = stored;
    damaged[damaged.size() - 3] = damaged[damaged.size() - 3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    // The last row keeps what follows the second '$' of the good form behind a huge work factor,
    // which must be refused.
    const Case cases[] = {
        {"hash, right", QStringLiteral("Secret"), stored, true},
        {"hash, letter case", QStringLiteral("secret"), stored, false},
        {"hash, empty entry", QString(), stored, false},
        {"hash damaged", QStringLiteral("Secret"), damaged, false},
        {"hash text typed as password", stored, stored, false},
        {"no password, empty entry", QString(), QString(), true},
        {"no password, any entry", QStringLiteral("x"), QString(), false},
        {"typed by an earlier version", QStringLiteral("Secret"), QStringLiteral("Secret"), true},
        {"typed, letter case", QStringLiteral("secret"), QStringLiteral("Secret"), false},
        {"absurd work factor", QStringLiteral("Secret"),
         QStringLiteral("pbkdf2-sha256$2000000000$") + stored.section(QLatin1Char('$'), 2), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hash::verifyPassword(c.entered, c.stored), c.verifies) << c.what;
    // An empty password gives an empty form, which the table shows to accept an empty entry.
    EXPECT_TRUE(hash::hashPassword(QString()).isEmpty());
}
