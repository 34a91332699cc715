#include "core/helpers/modLocale.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace modLocale;

namespace {

// Sets the user's locale for one test and puts the previous one back.
class UserLocale : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(m_saved); }
    void use(const QLocale& l) { QLocale::setDefault(l); }

private:
    QLocale m_saved;
};

} // namespace

TEST_F(UserLocale, SettingsOfTheUsersLocale)
{
    struct Case {
        QLocale locale;
        const char* decimal;
        const char* thousands;
        const char* symbol;
        int32_t digits;
        int32_t positive;
        int32_t negative;
    };
    const Case cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), ",", ".", "\u20AC", 2, 3, 8},
        {QLocale(QLocale::English, QLocale::UnitedStates), ".", ",", "$", 2, 0, 0},
        {QLocale(QLocale::Dutch, QLocale::Netherlands), ",", ".", "\u20AC", 2, 2, 14},
        {QLocale(QLocale::Japanese, QLocale::Japan), ".", ",", "\uFFE5", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        use(c.locale);
        EXPECT_EQ(getDecimalSeparator(), QString::fromUtf8(c.decimal));
        EXPECT_EQ(getCurrencyDecimalSeparator(), QString::fromUtf8(c.decimal));
        EXPECT_EQ(getCurrencyThousandSeparator(), QString::fromUtf8(c.thousands));
        EXPECT_EQ(getCurrencySymbol(), QString::fromUtf8(c.symbol));
        EXPECT_EQ(getCurrencyDigits(), c.digits);
        EXPECT_EQ(getPositiveCurrencyFormat(), c.positive);
        EXPECT_EQ(getNegativeCurrencyFormat(), c.negative);
        EXPECT_EQ(getNumberOfDecimalDigits(), 2);
        EXPECT_TRUE(usesLeadingZero());
    }
}

TEST_F(UserLocale, ShortDatePatternUsesDoubleQuotes)
{
    use(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(getShortDateFormat(), QStringLiteral("dd.MM.yy"));
    use(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
    EXPECT_EQ(getShortDateFormat(), QString::fromUtf8("d.MM.yy \"\u0433\"."));
}

TEST_F(UserLocale, ItemsTheLocaleLacksTakeTheDefaults)
{
    // The C locale names no currency, so its currency items read empty.
    use(QLocale::c());
    EXPECT_TRUE(getLocaleInfoText(itemCurrencySymbol).isEmpty());
    EXPECT_EQ(getCurrencySymbol(), QStringLiteral("$"));
    EXPECT_EQ(getCurrencyDigits(), 2);
    EXPECT_EQ(getPositiveCurrencyFormat(), 0);
    EXPECT_EQ(getNegativeCurrencyFormat(), 1);
    EXPECT_TRUE(getLocaleInfoText(itemDecimalDigits).isEmpty());
    EXPECT_TRUE(getLocaleInfoText(9999).isEmpty());
}
