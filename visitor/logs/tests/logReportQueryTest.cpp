// Log reports on both engines: the query a definition makes, read page by
// page, returns exactly the rows, in the same order, that a hand-written
// query with the same meaning returns, over a log that spans months and
// years (and holds one entry without a date).
#include "visitor/logs/clsAdminLogDefinition.h"
#include "visitor/logs/modAdminQueriesLog.h"
#include "visitor/store/tests/companyStoreFixture.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

using storetest::CompanyStoreTest;

namespace {

// The moment is in local time, and a call without a time means midnight: at(2026, 1, 1) is the
// first moment of the year.
QDateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0) { return QDateTime(QDate(y, m, d), QTime(h, min, s)); }

// One row of the seeded log. SetUp stores the rows in array order, so a row's position gives the
// ID of its person entry, which conditions such as "p.ID IN (1, 2)" count on.
struct Seed {
    LogAction action;
    LogResult result;
    QDateTime when;
    int32_t user;
    int32_t location;
    int32_t group;
    // Holder A has entries 1 and 2, and the other letters have one entry each, so a hand-written
    // condition can pick out entries by holder.
    const char* holder;
    const char* rf1;
    const char* rf2;
    // 0 moves nothing. Otherwise it is the equipment ID and also the digit of the asset ID: 3 is
    // the item 'T3'.
    int32_t item = 0; // equipment moved by the entry
};

// Person entries 1 to 12 in this order (11 without a date, 12 at the same
// moment as 5); equipment entries 1 to 3 belong to person entries 7, 8
// and 9.
const Seed kSeeds[] = {
    {LogAction::CheckIn, LogResult::Succeeded, at(2025, 12, 31, 23, 59, 59), 1, 1, 1, "A", "Ada", "Lovelace"},
    {LogAction::CheckOut, LogResult::Succeeded, at(2026, 1, 1), 1, 1, 1, "A", "Ada", "Lovelace"},
    {LogAction::CheckIn, LogResult::Failed, at(2026, 1, 15, 8, 30), 2, 2, 1, "B", "Bob", "Marley_x"},
    {LogAction::CheckIn, LogResult::Succeeded, at(2026, 2, 1, 9), 2, 2, 2, "C", "Cy", "O'Hara"},
    {LogAction::AddRecord, LogResult::Succeeded, at(2026, 2, 15, 9), 1, 1, 1, "D", "Dee", "50%"},
    {LogAction::PrintReport, LogResult::Succeeded, at(2026, 2, 28, 18), 1, 2, 2, "E", "", nullptr},
    {LogAction::CheckOutEquipment, LogResult::Succeeded, at(2026, 2, 3, 10), 1, 1, 1, "F", "Fay", "", 1},
    {LogAction::CheckInEquipment, LogResult::Succeeded, at(2026, 2, 14), 1, 2, 2, "G", "Gil", "", 2},
    {LogAction::CheckOutEquipment, LogResult::Succeeded, at(2026, 2, 15, 8), 1, 1, 1, "H", "Hal", "", 3},
    {LogAction::CheckIn, LogResult::Succeeded, at(2024, 6, 1, 12), 1, 1, 1, "I", "Ida", "Ohm"},
    {LogAction::ModifyRecord, LogResult::Succeeded, QDateTime(), 2, 2, 2, "J", "Jo", "Ohm"},
    {LogAction::ModifyRecord, LogResult::Succeeded, at(2026, 2, 15, 9), 2, 2, 2, "K", "Kay", ""},
};

// A Sunday. With weeks that start on Sunday, the week to date is this single day, which holds
// entries 5, 9 and 12.
const QDateTime kNow = at(2026, 2, 15, 12);

// One definition and the condition that has to find the same rows. The condition goes into the
// text of the hand-written query, while its values are bound.
struct Case {
    const char* name;
    int32_t logType;
    // Changes a fresh definition that already has its ID and log type.
    std::function<void(clsAdminLogDefinition&)> define;
    // The condition of the hand-written query over p (person), e
    // (equipment) and the joined tables, with its values.
    QString where;
    // Bound to the question marks of the condition in order, so there must be as many values as
    // marks.
    QVariantList values;
    // Handed to the query apart from the definition. Empty means every cardholder.
    QString cardHolderID = QString();
};

// A new definition is limited to today. A case about another condition lifts that limit first, or
// only entries of 15 February would be left and entry 11, which has no date, could not appear.
void allDates(clsAdminLogDefinition& d) { d.getDateChoice().setDateOption(clsAdminLogChoiceDate::All); }

// Field counts from 1, as the columns do: field 2 gives "logPerson.RF2", which the seeds fill
// through reportFields[1].
clsZDOFilterCriteria criteria(int field, int32_t method, const QString& value)
{
    clsZDOFilterCriteria c;
    c.setColumnName(QStringLiteral("logPerson.RF%1").arg(field));
    c.setCompareMethod(method);
    c.getColumnValue()->setValue(value);
    return c;
}

// The list is built on the first call and shared by both engines' runs, so a case must not hold
// anything that belongs to one desk.
const std::vector<Case>& cases()
{
    using RF = clsAdminLogChoiceRFFilters;
    static const std::vector<Case> list = {
        {"every entry", 0, allDates, QStringLiteral("1=1"), {}},
        {"a new definition shows today", 0, [](clsAdminLogDefinition&) {},
         QStringLiteral("p.DateOfEvent BETWEEN ? AND ?"), {at(2026, 2, 15), at(2026, 2, 15, 23, 59, 59)}},
        {"this month", 0, [](clsAdminLogDefinition& d) { d.getDateChoice().setDateOption(clsAdminLogChoiceDate::ThisMonth); },
         QStringLiteral("p.DateOfEvent BETWEEN ? AND ?"), {at(2026, 2, 1), at(2026, 2, 28, 23, 59, 59)}},
        {"this year leaves the last second of the year before", 0,
         [](clsAdminLogDefinition& d) { d.getDateChoice().setDateOption(clsAdminLogChoiceDate::ThisYear); },
         QStringLiteral("p.DateOfEvent BETWEEN ? AND ?"), {at(2026, 1, 1), at(2026, 12, 31, 23, 59, 59)}},
        {"this week from Sunday", 0,
         [](clsAdminLogDefinition& d) { d.getDateChoice().setDateOption(clsAdminLogChoiceDate::ThisWeekToDate); },
         QStringLiteral("p.DateOfEvent BETWEEN ? AND ?"), {at(2026, 2, 15), at(2026, 2, 15, 23, 59, 59)}},
        {"a custom range across the new year, both ends included", 0,
         [](clsAdminLogDefinition& d) {
             // The two bounds are the exact moments of entries 1 and 2, one second apart. A
             // comparison that left out either end would lose one of them.
             d.getDateChoice().setDateOption(clsAdminLogChoiceDate::Custom);
             d.getDateChoice().setStartDate(at(2025, 12, 31, 23, 59, 59));
             d.getDateChoice().setEndDate(at(2026, 1, 1));
         },
         QStringLiteral("p.ID IN (1, 2)"), {}},
        {"check-ins and check-outs that succeeded", 0,
         [](clsAdminLogDefinition& d) {
             allDates(d);
             // Choice 1 means the listed actions. Numbers 4 and 5 are compared with the action
             // names in the hand-written query, so the case also ties the numbers to their names.
             // It expects entries 10, 1, 2 and 4; entry 3 is a check-in that failed.
             d.getActionChoice().setActionChoice(1);
             d.getActionChoice().setActionList({4, 5});
             d.getActionChoice().setActionResult(1);
         },
         QStringLiteral("a.Action IN ('Check In', 'Check Out') AND r.Result = 'Succeeded'"), {}},
        {"an empty selection of actions is every action", 0,
         [](clsAdminLogDefinition& d) {
             allDates(d);
             // Choice 1 without a list puts no condition on the action, so the result alone
             // decides.
             d.getActionChoice().setActionChoice(1);
             d.getActionChoice().setActionResult(2);
         },
         QStringLiteral("p.ResultID = 2"), {}},
        {"the current location", 0,
         [](clsAdminLogDefinition& d) {
             allDates(d);
             // Current is resolved from the context, whose location 1 is the Lobby, and not from
             // anything in the definition.
             d.getLocationChoice().setOption(clsAdminLogChoiceIDs::Current);
         },
         QStringLiteral("l.Name = 'Lobby'"), {}},
        {"selected groups", 0,
         [](clsAdminLogDefinition& d) {
             allDates(d);
             d.getCardSourceChoice().setOption(clsAdminLogChoiceIDs::Selected);
             d.getCardSourceChoice().setList({2});
         },
         QStringLiteral("g.Name = 'Staff'"), {}},
        {"selected groups with none listed", 0,
         [](clsAdminLogDefinition& d) {
             allDates(d);
             // An empty list lifts the condition. It does not mean that no group matches.
             d.getCardSourceChoice().setOption(clsAdminLogChoiceIDs::Selected);
         },
         QStringLiteral("1=1"), {}},
        {"the current user in the current group", 0,
         [](clsAdminLogDefinition& d) {
             allDates(d);
             // The two choices are joined by AND and leave entries 1, 2, 5, 7, 9 and 10. Entry 3
             // has the group but another user; entries 6 and 8 have the user but another group.
             d.getUserChoice().setOption(clsAdminLogChoiceIDs::Current);
             d.getCardSourceChoice().setOption(clsAdminLogChoiceIDs::Current);
         },
         QStringLiteral("u.UserName = 'Administrator' AND g.Name = 'Visitors'"), {}},
        {"a selected user", 0,
         [](clsAdminLogDefinition& d) {
             allDates(d);
             d.getUserChoice().setOption(clsAdminLogChoiceIDs::Selected);
             // No user has ID 99. It adds no rows and does no harm to the match on user 2, the
             // clerk.
             d.getUserChoice().setList({2, 99});
         },
         QStringLiteral("u.UserName = 'clerk'"), {}},
        {"who is checked in now", 0,
         [](clsAdminLogDefinition& d) {
             allDates(d);
             d.getFlagChoice().setFlagOption(clsAdminLogChoiceFlag::CheckedIn);
         },
         QStringLiteral("p.CardHolderID IN ('C', 'I')"), {}},
        {"report fields: a first name starting with a, any case", 0,
         [](clsAdminLogDefinition& d) {
             allDates(d);
             // The place of the text matters here: Fay, Hal, Ida and Kay also hold an a, but only
             // Ada begins with one.
             d.getReportFieldFilters().addFieldFilterCriteria(criteria(1, RF::StartsWith, QStringLiteral("a")));
         },
         QStringLiteral("p.RF1 = 'Ada'"), {}},
        {"report fields: wildcards in the text are plain characters", 0,
         [](clsAdminLogDefinition& d) {
             allDates(d);
             d.getReportFieldFilters().addFieldFilterCriteria(criteria(2, RF::Contains, QStringLiteral("_x")));
         },
         QStringLiteral("p.RF2 = 'Marley_x'"), {}},
        {"report fields: a percent sign and a quote", 0,
         [](clsAdminLogDefinition& d) {
             allDates(d);
             d.getReportFieldFilters().addFieldFilterCriteria(criteria(2, RF::EndsWith, QStringLiteral("0%")));
             // Several criteria are joined by AND. No first name equals this text, so the second
             // criterion removes nothing and entry 5 remains; with OR, every entry would come
             // back.
             d.getReportFieldFilters().addFieldFilterCriteria(criteria(1, RF::NotMatches, QStringLiteral("o'hara")));
         },
         QStringLiteral("p.RF2 = '50%'"), {}},
        {"report fields: a negation keeps empty fields", 0,
         [](clsAdminLogDefinition& d) {
             allDates(d);
             // The second field of entry 6 is NULL, and in SQL a negated comparison with NULL is
             // not true, so a plain NOT LIKE would drop the entry. It has to stay along with the
             // empty ones, which is why the hand-written condition uses COALESCE.
             d.getReportFieldFilters().addFieldFilterCriteria(criteria(2, RF::NotContains, QStringLiteral("O")));
         },
         QStringLiteral("COALESCE(p.RF2, '') NOT IN ('Lovelace', 'O''Hara', 'Ohm')"), {}},
        {"report fields beyond the named ones are ignored", 0,
         [](clsAdminLogDefinition& d) {
             allDates(d);
             // The context gives field 3 no name. Were the filter applied, no entry would match
             // "nobody"; since it is ignored, all twelve come back.
             d.getReportFieldFilters().addFieldFilterCriteria(criteria(3, RF::Matches, QStringLiteral("nobody")));
         },
         QStringLiteral("1=1"), {}},
        {"one cardholder", 0, allDates, QStringLiteral("p.CardHolderID = 'A'"), {}, QStringLiteral("A")},
        {"a cardholder ID is a value, never SQL", 0, allDates, QStringLiteral("1=0"), {},
         QStringLiteral("A' OR '1'='1")},
        {"the equipment log", 1, allDates, QStringLiteral("1=1"), {}},
        {"company equipment out", 1,
         [](clsAdminLogDefinition& d) {
             allDates(d);
             // The flag choice has a log type of its own beside the definition's, and the
             // equipment cases set both to 1.
             d.getFlagChoice().setLogType(1);
             // T1 and T3 were handed out as company items. T2 was brought in as a visitor's own,
             // so it does not count.
             d.getFlagChoice().setFlagOption(clsAdminLogChoiceFlag::CompanyEquipmentOut);
         },
         QStringLiteral("q.AssetID IN ('T1', 'T3')"), {}},
        {"company equipment overdue", 1,
         [](clsAdminLogDefinition& d) {
             allDates(d);
             d.getFlagChoice().setLogType(1);
             // Overdue is measured from the start of today: T1 was due on 10 February and T3 is
             // not due until 1 March.
             d.getFlagChoice().setFlagOption(clsAdminLogChoiceFlag::CompanyEquipmentOverdue);
         },
         QStringLiteral("e.DueDate < ? AND e.FlagID = 2"), {at(2026, 2, 15)}},
        {"personal equipment inside, this month", 1,
         [](clsAdminLogDefinition& d) {
             d.getDateChoice().setDateOption(clsAdminLogChoiceDate::ThisMonthToDate);
             d.getFlagChoice().setLogType(1);
             // In the equipment log this option finds visitors' items still inside, where in the
             // person log it finds open check-ins. T2 came in on 14 February, within the month to
             // date.
             d.getFlagChoice().setFlagOption(clsAdminLogChoiceFlag::CheckedIn);
         },
         QStringLiteral("q.AssetID = 'T2'"), {}},
    };
    return list;
}

} // namespace

// Fills a new company with the seeds on each engine and offers the two ways of reading them:
// reportKeys runs the query under test, handKeys the hand-written one. Both return keys in row
// order, so one comparison covers missing, repeated and misplaced rows.
class LogReportQuery_ : public CompanyStoreTest {
protected:
    void SetUp() override
    {
        CompanyStoreTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function only. Without
        // this check the lines below would go on to use a desk that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The first day of the week comes from the default locale, and US English starts it on
        // Sunday. The default holds for the whole process, so TearDown sets it again.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // In a new company the rows are numbered from 1 in the order written here: Visitors is
        // group 1, Staff group 2. The seeds refer to groups, locations and equipment by these
        // numbers.
        ASSERT_TRUE(desk->run(QStringLiteral("INSERT INTO resCardSource (Name) VALUES ('Visitors'), ('Staff')")));
        ASSERT_TRUE(desk->run(QStringLiteral("INSERT INTO resLocation (Name) VALUES ('Lobby'), ('Dock')")));
        ASSERT_TRUE(desk->run(QStringLiteral("INSERT INTO resEquipment (AssetID, Name, IsInternal) VALUES "
                                             "('T1', 'Laptop', TRUE), ('T2', 'Camera', FALSE), ('T3', 'Radio', TRUE)")));
        clsAdminAccUser clerk;
        clerk.setUserName(QStringLiteral("clerk"));
        ASSERT_TRUE(desk->acc->addUser(clerk));
        // The seeds name the clerk as user 2, next to the Administrator as user 1. Another number
        // would attach their entries to the wrong user, so the setup stops here.
        ASSERT_EQ(clerk.getUserID(), 2);
        for (const Seed& s : kSeeds) {
            clsAdminLogPerson e;
            e.action = s.action;
            e.result = s.result;
            e.dateOfEvent = s.when;
            e.userID = s.user;
            e.locationID = s.location;
            e.cardSourceID = s.group;
            e.cardHolderID = QString::fromLatin1(s.holder);
            e.reportFields[0] = QString::fromLatin1(s.rf1);
            if (s.rf2)
                e.reportFields[1] = QString::fromUtf8(s.rf2);
            QList<clsAdminLogEquipment> items(s.item ? 1 : 0);
            if (s.item) {
                items[0].equipmentID = s.item;
                items[0].assetID = QStringLiteral("T%1").arg(s.item);
                // Seen from 15 February, item 1 is five days late and the other two are not yet
                // due.
                items[0].dueDate = s.item == 1 ? at(2026, 2, 10) : at(2026, 3, 1);
            }
            // The last argument says whether an item belongs to the company, which is false for
            // item 2 alone. Entries that move nothing pass no list.
            ASSERT_TRUE(desk->log->addPersonLogEntry(e, s.item ? &items : nullptr, s.item != 2))
                << desk->log->lastError().toStdString();
        }
        // Items without a name in the seeds keep RF2 NULL.
        ASSERT_TRUE(desk->run(QStringLiteral("UPDATE logPerson SET RF2 = NULL WHERE CardHolderID = 'E'")));
        // A server's dates may be finer than a millisecond (written by
        // another program): pages must neither repeat nor skip them.
        if (GetParam() == storetest::Engine::PostgreSQL) {
            // D and K are entries 5 and 12, which share one moment and still share it after the
            // change. A QDateTime keeps milliseconds, so a page that resumed from such a value
            // would sit 123 microseconds too early and read both entries again.
            ASSERT_TRUE(desk->run(QStringLiteral("UPDATE logPerson SET DateOfEvent = DateOfEvent + INTERVAL '123 microseconds' "
                                                 "WHERE CardHolderID IN ('D', 'K')")));
        }
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    QSqlDatabase db() const { return desk->session()->connection()->database(); }

    // The keys of the report, read a few rows at a time as the view does.
    QList<qlonglong> reportKeys(const LogReportQuery& q)
    {
        QList<qlonglong> keys;
        LogReportQuery::Cursor cursor;
        // Each read moves the cursor on and sets atEnd after the last row.
        for (int pages = 0; !cursor.atEnd; ++pages) {
            // Twelve entries at two a page need only a handful of reads, so reaching this limit
            // means the cursor stands still. The test then fails instead of running forever.
            if (pages > 100) {
                ADD_FAILURE() << "the pages do not come to an end";
                break;
            }
            QList<QVariantList> rows;
            QString error;
            // A page of two rows makes most reports cross a page boundary, also near entries with
            // equal dates. The check is EXPECT because ASSERT cannot be used in a function that
            // returns a value.
            EXPECT_TRUE(q.readPage(db(), cursor, 2, rows, &error)) << q.sql.toStdString() << ": " << error.toStdString();
            if (!error.isEmpty())
                break;
            // The key stands right behind the display columns. With four names, at positions 0 to
            // 3, it is at position 4.
            for (const QVariantList& row : rows)
                keys.append(row.value(q.names.size()).toLongLong());
        }
        return keys;
    }

    QList<qlonglong> handKeys(int32_t logType, const QString& where, const QVariantList& values)
    {
        // These are inner joins: an entry whose action, result, location, user or group did not
        // exist would vanish from the expected rows. The counts of 12 and 3 checked after the
        // cases would reveal that.
        const QString joins = QStringLiteral(
            "JOIN defAction a ON a.ID = p.ActionID JOIN defResult r ON r.ID = p.ResultID "
            "JOIN resLocation l ON l.ID = p.LocationID JOIN accUser u ON u.ID = p.UserID "
            "JOIN resCardSource g ON g.ID = p.CardSourceID ");
        // SQLite sorts NULL first and PostgreSQL last, so the person query states the place of the
        // undated entry itself. The whole person log comes out as 11, 10, 1, 2, 3, 4, 7, 8, 9, 5,
        // 12, 6, with the ID deciding between 5 and 12. Equipment goes by ID alone.
        const QString sql = logType == 1
            ? QStringLiteral("SELECT e.ID FROM logEquipment e JOIN resEquipment q ON q.ID = e.EquipmentID "
                             "JOIN logPerson p ON p.ID = e.PersonLogID ")
                  + joins + QStringLiteral("WHERE %1 ORDER BY e.ID").arg(where)
            : QStringLiteral("SELECT p.ID FROM logPerson p ") + joins
                  + QStringLiteral("WHERE %1 ORDER BY p.DateOfEvent IS NULL DESC, p.DateOfEvent, p.ID").arg(where);
        QSqlQuery query(db());
        EXPECT_TRUE(query.prepare(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
        for (const QVariant& v : values)
            query.addBindValue(v);
        EXPECT_TRUE(query.exec()) << sql.toStdString() << ": " << query.lastError().text().toStdString();
        QList<qlonglong> keys;
        while (query.next())
            keys.append(query.value(0).toLongLong());
        return keys;
    }

    // What Current and today stand for in the cases: the Lobby, the Visitors, the Administrator
    // and the fixed moment, so the results do not depend on the day the test runs.
    LogQueryContext context() const
    {
        LogQueryContext c;
        c.locationID = 1;
        c.cardSourceID = 1;
        c.userID = 1;
        c.now = kNow;
        // Eight positions, of which the first two have names. An unnamed field is neither shown
        // nor filtered.
        c.reportFieldNames = {QStringLiteral("First Name"), QStringLiteral("Last Name"), QString(), QString(),
                              QString(),                    QString(),                   QString(), QString()};
        return c;
    }
};
STORE_TEST_ENGINES(LogReportQuery_);

TEST_P(LogReportQuery_, EveryDefinitionReturnsTheRowsOfItsHandWrittenQuery)
{
    const ado::Dialect dialect(desk->session()->connection()->driver());
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        clsAdminLogDefinition d;
        // Without an ID the definition counts as unsaved and yields an empty query.
        d.setID(1);
        d.setLogType(c.logType);
        c.define(d);
        const LogReportQuery q = modAdminQueriesLog::eventLogQuery(d, context(), c.cardHolderID, dialect);
        // Texts a user enters must travel as bound values. A quote is accepted in the SQL only
        // together with the ESCAPE clause of a text comparison, so a cardholder ID such as A' OR
        // '1'='1 pasted into a query without a text filter would be caught here.
        EXPECT_FALSE(q.sql.contains(u'\'') && !q.sql.contains(QStringLiteral("ESCAPE '\\'"))) << q.sql.toStdString();
        const QList<qlonglong> expected = handKeys(c.logType, c.where, c.values);
        EXPECT_EQ(reportKeys(q), expected) << q.sql.toStdString();
    }
    // The fixture itself: no case above is vacuous about the seeds.
    EXPECT_EQ(handKeys(0, QStringLiteral("1=1"), {}).size(), 12);
    EXPECT_EQ(handKeys(1, QStringLiteral("1=1"), {}).size(), 3);
}

TEST_P(LogReportQuery_, ColumnsAreNamedByTheirQualifiedNamesAndAlwaysCarryTheCardholder)
{
    const ado::Dialect dialect(desk->session()->connection()->driver());
    clsAdminLogDefinition d;
    d.setID(3);
    allDates(d);
    d.getDisplayColumnChoice().setColumnOption(clsAdminLogChoiceColumn::SelectedColumns);
    // Two columns are chosen and six come back: those two, the group and the cardholder, then the
    // key and the date that paging needs. The last two are not part of names, which is why
    // reportKeys finds the key at names.size().
    d.getDisplayColumnChoice().setColumnList({1, 2});
    const LogReportQuery q = modAdminQueriesLog::eventLogQuery(d, context(), QString(), dialect);
    QSqlQuery query(db());
    ASSERT_TRUE(query.prepare(q.orderedSql())) << query.lastError().text().toStdString();
    for (const QVariant& v : q.values)
        query.addBindValue(v);
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    // The names are read from the result itself, so they show what the engine returns for the
    // aliases, dots included.
    QStringList names;
    for (int i = 0; i < query.record().count(); ++i)
        names.append(query.record().fieldName(i));
    EXPECT_EQ(names, (QStringList{QStringLiteral("logPerson.DateOfEvent"), QStringLiteral("defAction.Action"),
                                  QStringLiteral("logPerson.CardSourceID"), QStringLiteral("logPerson.CardHolderID"),
                                  LogReportQuery::kKeyName, LogReportQuery::kDateName}));

    // All Columns: every column in use (report fields with a name only),
    // kept in the definition afterwards.
    clsAdminLogDefinition all;
    all.setID(4);
    // The definition is passed by reference, and building the query writes the resolved column
    // list into it, which the next check reads.
    const LogReportQuery equipment = modAdminQueriesLog::eventLogQuery(all, context(), QString(), dialect);
    EXPECT_EQ(all.getDisplayColumnChoice().getColumnList(), (QList<int32_t>{0, 1, 2, 3, 4, 5, 6, 8, 10, 11, 18}));
    EXPECT_EQ(equipment.names.last(), QStringLiteral("logPerson.CardHolderID"));

    // No ID is set here, unlike in the definitions above.
    clsAdminLogDefinition unsaved;
    EXPECT_TRUE(modAdminQueriesLog::eventLogQuery(unsaved, context(), QString(), dialect).isEmpty());
}

// Report field k filters the column RFk whatever the fields before it are
// called: with field 1 unnamed, a filter on field 2 still tests RF2 and one
// on field 1 takes no part.
TEST_P(LogReportQuery_, AReportFieldFilterTestsItsOwnColumnBehindAnUnnamedField)
{
    using RF = clsAdminLogChoiceRFFilters;
    const ado::Dialect dialect(desk->session()->connection()->driver());
    LogQueryContext gap = context();
    // Only the name goes; the RF1 values stay in the log. A filter that went by the position among
    // named fields would now take field 2 for the first one and test the wrong column.
    gap.reportFieldNames[0].clear();
    const struct {
        const char* name;
        clsZDOFilterCriteria criteria;
        QString where;
    } cases[] = {
        {"the named field behind the gap", criteria(2, RF::Contains, QStringLiteral("_x")), QStringLiteral("p.RF2 = 'Marley_x'")},
        {"the unnamed field", criteria(1, RF::StartsWith, QStringLiteral("a")), QStringLiteral("1=1")},
    };
    // The first case expects entry 3 alone. The second expects all twelve, where a filter still
    // applied to RF1 would leave just entries 1 and 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsAdminLogDefinition d;
        d.setID(1);
        allDates(d);
        d.getReportFieldFilters().addFieldFilterCriteria(c.criteria);
        const LogReportQuery q = modAdminQueriesLog::eventLogQuery(d, gap, QString(), dialect);
        EXPECT_EQ(reportKeys(q), handKeys(0, c.where, {})) << q.sql.toStdString();
    }
}

// A report-field filter folds the case of every letter, not only A to Z,
// and the same on both engines (the test server's locale is C, whose
// lower() folds A to Z only); accents stay, so "elodie" is another name.
TEST_P(LogReportQuery_, AReportFieldFilterFoldsTheCaseOfEveryLetterButKeepsAccents)
{
    using RF = clsAdminLogChoiceRFFilters;
    // New first names by holder; A's goes to both of its entries. E and K are not listed, so E
    // keeps an empty name and K stays Kay, which is why K turns up in the case for the letter k.
    const struct {
        const char* holder;
        const char* rf1;
    } names[] = {
        {"A", "Élodie"},  {"B", "ÉLODIE"}, {"C", "élodie"}, {"D", "Elodie"},
        {"F", "Straße"},  {"G", "STRASSE"}, {"H", "ΣΟΦΊΑΣ"}, {"I", "Σοφίας"},
        {"J", "\u212Aelvin"}, // its first letter the Kelvin sign, which folds to k
    };
    for (const auto& n : names) {
        QSqlQuery q(db());
        ASSERT_TRUE(q.prepare(QStringLiteral("UPDATE logPerson SET RF1 = ? WHERE CardHolderID = ?")));
        q.addBindValue(QString::fromUtf8(n.rf1));
        q.addBindValue(QString::fromLatin1(n.holder));
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    const ado::Dialect dialect(desk->session()->connection()->driver());
    // One letter folds to one letter. The sharp s stays a single letter, so "STRAßE" finds Straße
    // but not STRASSE. Capital sigma and both small forms fold alike, so "ΑΣ" finds the end of
    // ΣΟΦΊΑΣ and of Σοφίας. É and é meet, but neither becomes e.
    const struct {
        const char* name;
        int32_t method;
        const char* value;
        // Quoted SQL literals that go straight into the IN list of the hand-written query.
        const char* holders;
    } cases[] = {
        {"small letters find capitals", RF::Contains, "élodie", "'A', 'B', 'C'"},
        {"capitals find small letters", RF::StartsWith, "ÉLO", "'A', 'B', 'C'"},
        {"an unaccented name is another name", RF::Matches, "elodie", "'D'"},
        {"a negation leaves every spelling of the name out", RF::NotContains, "ÉLODIE",
         "'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K'"},
        {"a sharp s is not two letters", RF::EndsWith, "STRAßE", "'F'"},
        {"Greek in either case", RF::StartsWith, "ΣΟΦΊ", "'H', 'I'"},
        {"a final sigma is the same letter", RF::EndsWith, "ΑΣ", "'H', 'I'"},
        {"a letter that folds from a sign", RF::StartsWith, "k", "'J', 'K'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsAdminLogDefinition d;
        d.setID(1);
        allDates(d);
        // The texts hold letters outside ASCII and are UTF-8; read as Latin-1, É would turn into
        // two characters and match nothing.
        d.getReportFieldFilters().addFieldFilterCriteria(criteria(1, c.method, QString::fromUtf8(c.value)));
        const LogReportQuery q = modAdminQueriesLog::eventLogQuery(d, context(), QString(), dialect);
        // The expected rows are named by holder and never by comparing names, so they do not rest
        // on how the engine folds case. 'A', 'B', 'C' stands for entries 1, 2, 3 and 4.
        const QList<qlonglong> expected =
            handKeys(0, QStringLiteral("p.CardHolderID IN (%1)").arg(QString::fromLatin1(c.holders)), {});
        EXPECT_EQ(reportKeys(q), expected) << q.sql.toStdString();
    }
}
