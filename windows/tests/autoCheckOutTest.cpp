// When the timed check-out runs: at the first tick at or after the set
// time, once per set time, also when that tick comes after midnight or
// after the program was closed over the set time.
#include "windows/desk/clsAutoCheckOut.h"

#include <gtest/gtest.h>

namespace {

struct Tick {
    const char* at; // "yyyy-MM-dd HH:mm:ss"
    bool runs;
};

struct Case {
    const char* name;
    QTime setTime;
    const char* lastServed; // "" when the option was just turned on
    std::vector<Tick> ticks;
};

TEST(AutoCheckOut, RunsOncePerSetTimeAtTheFirstTickAtOrAfterIt)
{
    const Case cases[] = {
        {"the evening's ticks", QTime(18, 0), "2026-12-17",
         {{"2026-12-18 17:59:10", false}, {"2026-12-18 18:00:10", true}, {"2026-12-18 18:01:10", false},
          {"2026-12-18 23:59:10", false}, {"2026-12-19 18:00:00", true}}},
        {"a tick exactly at the set time", QTime(18, 0), "2026-12-17", {{"2026-12-18 18:00:00", true}}},
        {"the last second of the day, first tick after midnight", QTime(23, 59, 59), "2026-12-17",
         {{"2026-12-18 23:59:10", false}, {"2026-12-19 00:00:09", true}, {"2026-12-19 00:01:09", false}}},
        {"closed over the set time, started the next morning", QTime(18, 0), "2026-12-16",
         {{"2026-12-18 08:00:00", true}, {"2026-12-18 08:01:00", false}, {"2026-12-18 18:00:30", true}}},
        {"just turned on: nobody in this morning is checked out for yesterday", QTime(18, 0), "",
         {{"2026-12-18 10:00:00", false}, {"2026-12-18 17:00:00", false}, {"2026-12-18 18:00:05", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDateTime stored = clsAutoCheckOut::fromStored(QString::fromLatin1(c.lastServed));
        QDateTime now;
        clsAutoCheckOut timer;
        timer.setClock([&now] { return now; });
        timer.setLastRunStore([&stored] { return stored; }, [&stored](const QDateTime& d) { stored = d; });
        timer.setSchedule(true, c.setTime);
        for (const Tick& t : c.ticks) {
            SCOPED_TRACE(t.at);
            now = QDateTime::fromString(QString::fromLatin1(t.at), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            const bool due = timer.isDue();
            EXPECT_EQ(due, t.runs);
            if (due)
                timer.markDone();
        }
    }
}

// A run that failed is not marked done, so the next tick tries again.
TEST(AutoCheckOut, AFailedRunIsTriedAgainAtTheNextTick)
{
    QDateTime stored = clsAutoCheckOut::fromStored(QStringLiteral("2026-12-17"));
    QDateTime now(QDate(2026, 12, 18), QTime(18, 0, 10));
    clsAutoCheckOut timer;
    timer.setClock([&now] { return now; });
    timer.setLastRunStore([&stored] { return stored; }, [&stored](const QDateTime& d) { stored = d; });
    timer.setSchedule(true, QTime(18, 0));
    EXPECT_TRUE(timer.isDue());
    now = now.addSecs(60);
    EXPECT_TRUE(timer.isDue());
    timer.markDone();
    EXPECT_EQ(stored, QDateTime(QDate(2026, 12, 18), QTime(18, 0)));
    EXPECT_EQ(clsAutoCheckOut::fromStored(clsAutoCheckOut::toStored(stored)), stored);
    EXPECT_FALSE(timer.isDue());
}

// A schedule turned on or given another time while the desk runs counts
// from that moment: a set time still ahead runs when it comes, also on a
// day that already ran, and one already past waits for the next day.
TEST(AutoCheckOut, AScheduleChangedWhileTheDeskRunsCountsFromThatMoment)
{
    struct Step {
        const char* at;
        const char* setTime; // a schedule given then ("" none)
        bool runs;
    };
    struct ChangeCase {
        const char* name;
        bool onAtStart;
        const char* lastServed;
        std::vector<Step> steps;
    };
    const ChangeCase cases[] = {
        {"turned on ten seconds ahead of the set time", false, "",
         {{"2027-01-01 14:00:00", "14:00:10", false}, {"2027-01-01 14:01:00", "", true}, {"2027-01-01 14:02:00", "", false}}},
        {"a later time on a day that already ran", true, "2027-01-01T09:00:00",
         {{"2027-01-01 15:00:00", "16:00:00", false}, {"2027-01-01 15:59:30", "", false}, {"2027-01-01 16:00:30", "", true}}},
        {"a time already past waits for tomorrow", true, "2027-01-01T09:00:00",
         {{"2027-01-01 15:00:00", "14:30:00", false}, {"2027-01-01 15:01:00", "", false}, {"2027-01-02 14:30:30", "", true}}},
        {"the same schedule given again changes nothing", true, "2027-01-01T09:00:00",
         {{"2027-01-02 08:00:00", "09:00:00", false}, {"2027-01-02 09:00:30", "09:00:00", true}}},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        QDateTime stored = clsAutoCheckOut::fromStored(QString::fromLatin1(c.lastServed));
        QDateTime now = QDateTime::fromString(QString::fromLatin1(c.steps.front().at), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        clsAutoCheckOut timer;
        timer.setClock([&now] { return now; });
        timer.setLastRunStore([&stored] { return stored; }, [&stored](const QDateTime& d) { stored = d; });
        // The schedule the desk started with.
        timer.setSchedule(c.onAtStart, QTime(9, 0));
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.at);
            now = QDateTime::fromString(QString::fromLatin1(s.at), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (*s.setTime)
                timer.setSchedule(true, QTime::fromString(QString::fromLatin1(s.setTime), QStringLiteral("HH:mm:ss")));
            const bool due = timer.isDue();
            EXPECT_EQ(due, s.runs);
            if (due)
                timer.markDone();
        }
    }
}

} // namespace
