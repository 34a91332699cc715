// The weekend boxes follow the system's week: a week that starts on Monday
// lists Monday first and ticks the sixth and seventh boxes for Saturday
// and Sunday; saving stores the ticked days in box order.
#include "windows/logs/jWeekdaySettings.h"
#include "visitor/settings/clsOptionsCalendar.h"

#include <QCheckBox>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The default locale for one test, put back after it.
class WeekdaySettings : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(m_saved); }
    void useLocale(QLocale::Language language, QLocale::Territory territory)
    {
        QLocale::setDefault(QLocale(language, territory));
    }

private:
    QLocale m_saved;
};

QList<bool> ticks(const jWeekdaySettings& control)
{
    QList<bool> out;
    for (int i = 1; i <= 7; ++i)
        out << control.chkWeekend[static_cast<size_t>(i)]->isChecked();
    return out;
}

TEST_F(WeekdaySettings, TheBoxesFollowTheSystemsFirstDayOfTheWeek)
{
    struct Case {
        const char* name;
        QLocale::Language language;
        QLocale::Territory territory;
        QList<int32_t> tags;
        QList<bool> weekendTicks;
    };
    const Case cases[] = {
        {"a week from Sunday", QLocale::English, QLocale::UnitedStates, {1, 2, 3, 4, 5, 6, 7},
         {true, false, false, false, false, false, true}},
        {"a week from Monday", QLocale::French, QLocale::France, {2, 3, 4, 5, 6, 7, 1},
         {false, false, false, false, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useLocale(c.language, c.territory);
        jWeekdaySettings control;
        const clsOptionsCalendar calendar;
        control.initializeUI(&calendar);
        QList<int32_t> tags;
        for (int i = 1; i <= 7; ++i)
            tags << control.weekdayOfBox(i);
        EXPECT_EQ(tags, c.tags);
        EXPECT_EQ(ticks(control), c.weekendTicks);
        // The first box is named for the locale's first day, in its language.
        const QLocale locale;
        EXPECT_EQ(control.chkWeekend[1]->text().toLower(), locale.dayName(locale.firstDayOfWeek()).toLower());
    }
}

TEST_F(WeekdaySettings, SavingStoresTheTickedDaysInBoxOrder)
{
    useLocale(QLocale::English, QLocale::UnitedStates);
    jWeekdaySettings control;
    clsOptionsCalendar calendar; // 7, 1
    control.initializeUI(&calendar);
    ASSERT_TRUE(control.savePreferences(&calendar));
    EXPECT_EQ(calendar.getWeekends(), (QVariantList{QStringLiteral("1"), QStringLiteral("7")}))
        << "box order, not the order they were stored in";

    // Friday and Saturday by the keyboard: Sunday off, Friday on.
    control.chkWeekend[1]->setFocus();
    QTest::keyClick(control.chkWeekend[1], Qt::Key_Space);
    QTest::keyClick(control.chkWeekend[6], Qt::Key_Space);
    ASSERT_TRUE(control.savePreferences(&calendar));
    EXPECT_EQ(calendar.getWeekends(), (QVariantList{QStringLiteral("6"), QStringLiteral("7")}));
    EXPECT_EQ(calendar.getWeekdays(), (QVariantList{1, 2, 3, 4, 5}));

    for (int i = 1; i <= 7; ++i)
        control.chkWeekend[static_cast<size_t>(i)]->setChecked(false);
    ASSERT_TRUE(control.savePreferences(&calendar));
    EXPECT_TRUE(calendar.getWeekends().isEmpty());

    // Showing a weekend never unticks a box; a day that is no number
    // ticks none.
    const QVariantList odd{QStringLiteral("x"), 3};
    clsOptionsCalendar other;
    other.setWeekends(&odd);
    control.chkWeekend[7]->setChecked(true);
    control.writeValuesToUI(&other);
    EXPECT_EQ(ticks(control), (QList<bool>{false, false, true, false, false, false, true}));
}

} // namespace
