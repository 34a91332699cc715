// A location's weekend: its default, the working days it leaves, and its
// block, whose days come back as texts and still count as the same days.
#include "visitor/settings/clsOptionsCalendar.h"

#include <gtest/gtest.h>

namespace {

// Builds the days as QString variants, the form they have once a block has been read, where the
// other lists here hold numbers.
QVariantList texts(std::initializer_list<const char*> days)
{
    QVariantList out;
    for (const char* d : days)
        out.append(QString::fromLatin1(d));
    return out;
}

} // namespace

TEST(CalendarOptions, WeekdaysAreTheDaysNotInTheWeekendWhetherNumbersOrTexts)
{
    const clsOptionsCalendar fresh;
    EXPECT_EQ(fresh.getWeekends(), (QVariantList{7, 1}));
    EXPECT_EQ(fresh.getWeekdays(), (QVariantList{2, 3, 4, 5, 6}));
    EXPECT_EQ(clsOptionsCalendar::getEveryday(), (QVariantList{1, 2, 3, 4, 5, 6, 7}));

    struct Case {
        const char* name;
        QVariantList weekends;
        QVariantList weekdays;
    };
    // The weekdays are expected as numbers in rising order even when the weekend is given as
    // texts. The blanks in " 5 " must not stop it from matching day 5, which leaves 1, 2, 3, 4, 6,
    // 7.
    const Case cases[] = {
        {"texts", texts({"1", "7"}), {2, 3, 4, 5, 6}},
        {"a Friday-Saturday weekend", {6, 7}, {1, 2, 3, 4, 5}},
        {"no weekend", {}, {1, 2, 3, 4, 5, 6, 7}},
        {"a text with blanks", texts({" 5 "}), {1, 2, 3, 4, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsOptionsCalendar calendar;
        calendar.setWeekends(&c.weekends);
        // The weekend comes back just as it was given: texts stay texts and blanks stay in place,
        // so any matching by number belongs to getWeekdays.
        EXPECT_EQ(calendar.getWeekends(), c.weekends);
        EXPECT_EQ(calendar.getWeekdays(), c.weekdays);
    }
    clsOptionsCalendar kept;
    kept.setWeekends(nullptr);
    EXPECT_EQ(kept.getWeekends(), (QVariantList{7, 1})) << "nothing given changes nothing";
}

TEST(CalendarOptions, TheBlockKeepsTheDaysInOrderAndAnEmptyTextKeepsTheWeekend)
{
    clsOptionsCalendar written;
    // Three days out of numeric order, so a sorted or shortened list would show up in the count of
    // 3 or in the order read back.
    const QVariantList days{6, 7, 1};
    written.setWeekends(&days);
    const QString block = written.writeObject();
    EXPECT_TRUE(block.startsWith(QStringLiteral("<OptionsCalendar><Weekends><Collection><Count>3</Count>")))
        << block.toStdString();

    clsOptionsCalendar read;
    ASSERT_TRUE(read.readObject(block));
    EXPECT_EQ(read.getWeekends(), texts({"6", "7", "1"}));
    EXPECT_EQ(read.getWeekdays(), (QVariantList{2, 3, 4, 5}));
    // Written from texts this time and from numbers before: the block is the same for both.
    EXPECT_EQ(read.writeObject(), block);

    EXPECT_FALSE(read.readObject(QString()));
    EXPECT_EQ(read.getWeekends().size(), 3) << "an empty text keeps the weekend";
    // The Weekends element stands here without the OptionsCalendar element around it, and is still
    // read.
    ASSERT_TRUE(read.readObject(QStringLiteral("<Weekends><Collection><Count>0</Count>\r\n</Collection>\r\n</Weekends>")));
    EXPECT_TRUE(read.getWeekends().isEmpty()) << "a count of 0 empties it";
    // Filled again, since the count of 0 has just emptied the list and the next check would
    // otherwise pass without the read doing anything.
    read.setWeekends(&days);
    ASSERT_TRUE(read.readObject(QStringLiteral("<Other>1</Other>")));
    EXPECT_TRUE(read.getWeekends().isEmpty()) << "a block without the item empties it";

    clsOptionsCalendar copy;
    ASSERT_TRUE(copy.assignObject(written));
    // Assigned directly and not through a block, so the days are still numbers.
    EXPECT_EQ(copy.getWeekends(), days);
}
