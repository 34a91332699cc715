// A cardholder group read from the company file: the numbers of its stored
// block as a damaged row may hold them.
#include "app/tests/halvernTestSupport.h"

#include <gtest/gtest.h>

namespace {

using CardholderGroupBlock = HalvernProgram;

// The card type is rounded half to even; one that no 32-bit value holds
// reads as Internal (0), as a missing one does, not as whatever the
// conversion happens to give.
TEST_F(CardholderGroupBlock, TheStoredCardTypeIsRoundedAndAnOutOfRangeOneReadsAsMissing)
{
    ASSERT_TRUE(start());
    const QString company = modFilePathsCommon::getAdminDBPath();
    struct Case {
        const char* stored;
        int32_t cardType;
    } cases[] = {{"1", 1}, {"0.6", 1}, {"1.5", 2}, {"2.5", 2}, {"1e300", 0}, {"-1e19", 0}, {"2147483648", 0}};
    int32_t id = 10;
    for (const Case& c : cases) {
        const QString contents =
            QStringLiteral("<CardSource><CardSourceID>%1</CardSourceID>\r\n<CardType>%2</CardType>\r\n</CardSource>")
                .arg(id)
                .arg(QLatin1String(c.stored));
        runSql(company, {QStringLiteral("INSERT INTO resCardSource (ID, Name, Contents) VALUES (?, ?, ?)")},
               {{id, QStringLiteral("Group %1").arg(id), contents.toUtf8()}});
        const auto group = clsCardholderGroupBinding::load(id);
        ASSERT_TRUE(group) << c.stored;
        EXPECT_EQ(group->getCardType(), c.cardType) << c.stored;
        ++id;
    }
}

} // namespace
