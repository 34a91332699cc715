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
        QDate stored = QDate::fromString(QString::fromLatin1(c.lastServed), Qt::ISODate);
        QDateTime now;
        clsAutoCheckOut timer;
        timer.setTimeOfDay(c.setTime);
        timer.setClock([&now] { return now; });
        timer.setLastRunStore([&stored] { return stored; }, [&stored](const QDate& d) { stored = d; });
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
    QDate stored(2026, 12, 17);
    QDateTime now(QDate(2026, 12, 18), QTime(18, 0, 10));
    clsAutoCheckOut timer;
    timer.setTimeOfDay(QTime(18, 0));
    timer.setClock([&now] { return now; });
    timer.setLastRunStore([&stored] { return stored; }, [&stored](const QDate& d) { stored = d; });
    EXPECT_TRUE(timer.isDue());
    now = now.addSecs(60);
    EXPECT_TRUE(timer.isDue());
    timer.markDone();
    EXPECT_EQ(stored, QDate(2026, 12, 18));
    EXPECT_FALSE(timer.isDue());
}

} // namespace
