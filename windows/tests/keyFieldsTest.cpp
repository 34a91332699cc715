// The key columns of a cardholder group survive their stored block, names
// with tag characters included, and only the eight roles exist.
#include "visitor/company/clsPGKeyFields.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(KeyFields, EveryRoleSurvivesItsBlockAndOnlyEightRolesExist)
{
    clsPGKeyFields keys;
    const QStringList names = {QStringLiteral("Card <ID>"), QStringLiteral("E-mail"), QStringLiteral("Active & valid"),
                               QStringLiteral("Expires"),  QStringLiteral("First"),  QStringLiteral("Last"),
                               QStringLiteral("Born"),     QStringLiteral("</SSNField>")};
    for (int i = 0; i < names.size(); ++i)
        keys.setKeyField(i, names[i]);
    keys.setKeyField(8, QStringLiteral("ignored"));
    keys.setKeyField(-1, QStringLiteral("ignored"));

    clsPGKeyFields read;
    ASSERT_TRUE(read.readObject(keys.writeObject()));
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(read.getKeyField(i), names[i]) << i;
    EXPECT_EQ(read.getKeyField(8), QString());
    EXPECT_EQ(read.getIDFieldValue(nullptr), QString());

    // A block without some keys leaves those roles unmapped; empty text
    // changes nothing.
    ASSERT_TRUE(read.readObject(QStringLiteral("<PGKeyFields><IDField>Badge</IDField>\r\n</PGKeyFields>")));
    EXPECT_EQ(read.getIDField(), QStringLiteral("Badge"));
    EXPECT_EQ(read.getActiveField(), QString());
    EXPECT_FALSE(read.readObject(QString()));
    EXPECT_EQ(read.getIDField(), QStringLiteral("Badge"));
}

} // namespace
