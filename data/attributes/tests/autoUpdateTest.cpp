// Auto-update rules: the typed values they compute, when a printing rule
// fires, and the keyed writes that two desks (two processes) make at once
// without losing an increment, on SQLite and on PostgreSQL.
#include "data/attributes/modZDOAutoUpdateField.h"
#include "testsupport/tempPostgres.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using modZDOAutoUpdateField::ColumnRule;
using modZDOAutoUpdateField::PrintPosition;

// The last two arguments matter for printing rules; the others can leave them at their defaults.
clsZDOAutoFieldUpdate rule(int32_t action, int32_t formula, const QString& value, int32_t updateOn = 0, int32_t every = 1)
{
    clsZDOAutoFieldUpdate r;
    r.setUpdateOnAction(action);
    r.setFormula(formula);
    r.setValue(value);
    r.setUpdateOn(updateOn);
    r.setUpdateEvery(every);
    return r;
}

// The end of a month and a late hour, so that adding a month, days or hours crosses a boundary.
const QDateTime kNow(QDate(2026, 1, 31), QTime(23, 0, 0));
// The date that carries a time of day without a date. 23:00 plus two hours therefore lands on 31
// December 1899 at 01:00.
const QDate kDayZero(1899, 12, 30);

TEST(AutoUpdateRule, ComputesTypedValues)
{
    // An invalid old value and a null one are different cases: adding 1 to the null stays null,
    // adding it to the invalid one gives 1.0.
    const QVariant none;
    const QVariant null(QMetaType::fromType<double>());
    struct Case {
        int32_t formula;
        QString value;
        QVariant old;
        QVariant expected; // invalid: writes nothing; null: clears
    };
    // In 5d$2h the day part and the time part are added in turn: 31 January 23:00 becomes 5
    // February 23:00 and then 6 February 01:00. One month after 31 January is cut to 28 February.
    // A number without a unit yields nothing, while a unit without a number leaves the date as it
    // is.
    const Case cases[] = {
        {0, "x", none, none},
        {1, "", QVariant(QByteArray("img")), QVariant(QMetaType::fromType<QString>())},
        {4, "", none, QDateTime(QDate(2026, 1, 31), QTime(0, 0))},
        {5, "", none, QDateTime(kDayZero, QTime(23, 0))},
        {6, "1m", none, QDateTime(QDate(2026, 2, 28), QTime(0, 0))},
        {6, "5", none, none},
        {6, "d", none, QDateTime(QDate(2026, 1, 31), QTime(0, 0))},
        {7, "1yyyy", none, QDateTime(QDate(2025, 1, 31), QTime(0, 0))},
        {8, "2h", none, QDateTime(QDate(1899, 12, 31), QTime(1, 0))},
        {9, "30n", none, QDateTime(kDayZero, QTime(22, 30))},
        {10, "", none, kNow},
        {11, "5d$2h", none, QDateTime(QDate(2026, 2, 6), QTime(1, 0))},
        {13, "1d$1h", none, QDateTime(QDate(2026, 1, 30), QTime(22, 0))},
        {11, "5d", none, none},
        {15, "2d", none, QDateTime(QDate(2026, 2, 2), QTime(23, 0))},
        {18, "1h", none, QDateTime(QDate(2026, 1, 31), QTime(22, 0))},
        {19, "Guest", none, "Guest"},
        {20, "-B", QVariant(QMetaType::fromType<QString>()), "-B"},
        {20, "-B", "A", "A-B"},
        {22, "-12.5", none, -12.5},
        {23, "-1.5", 4, 2.5},
        {23, "1", "3", 4.0},
        {23, "1", null, null},
        {23, "1", none, 1.0},
        {23, "one", 4, none},
        {24, "", 4, QVariant(QMetaType::fromType<QString>())},
        {25, "", 4, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        SCOPED_TRACE(c.value.toStdString());
        const QVariant got = rule(0, c.formula, c.value).getUpdatedValue(c.old, kNow);
        EXPECT_EQ(got.isValid(), c.expected.isValid());
        EXPECT_EQ(got.isNull(), c.expected.isNull());
        // Type and value are compared only where there is a value; for a null it is enough that
        // the result is null too.
        if (c.expected.isValid() && !c.expected.isNull()) {
            // Dates and numbers come typed, never as regional text.
            EXPECT_EQ(got.typeId(), c.expected.typeId());
            EXPECT_EQ(got, c.expected);
        }
    }
}

TEST(AutoUpdateRule, BlockRoundTripAndMissingKeys)
{
    // The value holds markup characters, so the round trip fails if the block does not escape
    // them.
    const clsZDOAutoFieldUpdate r = rule(1, 19, "Day <&> pass", 2, 3);
    clsZDOAutoFieldUpdate back;
    ASSERT_TRUE(back.readObject(r.writeObject()));
    EXPECT_TRUE(back.isSameAs(&r));
    EXPECT_EQ(back.writeObject(), r.writeObject());
    clsZDOAutoFieldUpdate empty;
    empty.readObject(QStringLiteral("<ZDOAutoFieldUpdate></ZDOAutoFieldUpdate>"));
    EXPECT_EQ(empty.getUpdateOnAction(), 0);
    EXPECT_EQ(empty.getUpdateEvery(), 0);
    clsZDOAutoFieldUpdate other = r;
    // The texts differ in case alone, so this pins the comparison as case-sensitive.
    other.setValue(QStringLiteral("Day <&> pass").toUpper());
    EXPECT_FALSE(other.isSameAs(&r));
    EXPECT_FALSE(r.isSameAs(nullptr));
}

TEST(AutoUpdateRule, PrintingRulesFireOnTheirCount)
{
    struct Case {
        int32_t updateOn;
        int32_t every;
        std::vector<int32_t> firesAfterLabels; // of a run of 3 records x 2 copies
    };
    // In the first case the rule is due at the second record and waits for its last copy, label 4.
    // An interval of 0 and an unknown updateOn never fire.
    const Case cases[] = {
        {0, 2, {4}},
        {2, 1, {1, 2, 3, 4, 5, 6}},
        {1, 5, {5}},
        {0, 0, {}},
        {7, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.updateOn);
        const clsZDOAutoFieldUpdate r = rule(2, 23, "1", c.updateOn, c.every);
        std::vector<int32_t> fired;
        // Labels 1 and 2 belong to record 1, labels 3 and 4 to record 2, and so on. Label 3 gives
        // record 2, copy 1; label 4 gives record 2, copy 2.
        for (int32_t label = 1; label <= 6; ++label)
            if (r.isPrintUpdateDue((label + 1) / 2, label, (label - 1) % 2 + 1, 2))
                fired.push_back(label);
        EXPECT_EQ(fired, c.firesAfterLabels);
    }
}

// The database of a test: a SQLite file or the PostgreSQL server.
QString openDatabase(const std::string& engine, QTemporaryDir& dir, TempPostgres& server, QString* why)
{
    if (engine == "sqlite") {
        const QString path = dir.filePath(QStringLiteral("counters.db"));
        // Creates an empty file, which SQLite accepts as a new database; the temporary QFile
        // closes it again at once.
        QFile(path).open(QIODevice::WriteOnly);
        return QStringLiteral("Data Source=") + path;
    }
    // An empty string tells the caller that no server could be started, and the test is then
    // skipped with the reason.
    return server.start(why) ? server.connectionString() : QString();
}

void run(const std::shared_ptr<ado::Connection>& c, const QString& sql)
{
    QSqlQuery q(c->database());
    // A failing ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
}

class AutoUpdateWrites : public ::testing::TestWithParam<std::string> {};

TEST_P(AutoUpdateWrites, FiringRulesAreWrittenByKeyInOneStatement)
{
    // The directory and the server are declared before the connection, so they are destroyed after
    // it and outlive its use.
    QTemporaryDir dir;
    TempPostgres server;
    QString why;
    const QString cs = openDatabase(GetParam(), dir, server, &why);
    if (cs.isEmpty())
        GTEST_SKIP() << why.toStdString();
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(cs)) << c->lastError().toStdString();
    run(c, QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, visits INTEGER, note VARCHAR(40), seen TIMESTAMP)"));
    // Record 2 holds NULLs to show how adding and appending treat them. Record 3 is not among the
    // keys of the first write and must stay as it is.
    run(c, QStringLiteral("INSERT INTO people VALUES (1, 3, 'a', NULL), (2, NULL, NULL, NULL), (3, 7, 'c', NULL)"));
    clsKeyedTable table(c, QStringLiteral("people"));
    ASSERT_TRUE(table.open());
    const std::vector<ColumnRule> rules = {
        {QStringLiteral("visits"), rule(0, 23, "1")},
        {QStringLiteral("visits"), rule(0, 22, "100")}, // a second rule of a column is ignored
        {QStringLiteral("note"), rule(0, 20, "+in")},
        {QStringLiteral("seen"), rule(0, 10, "")},
        {QStringLiteral("visits"), rule(2, 23, "50")}, // printing only
        {QStringLiteral("missing"), rule(0, 19, "x")},
    };
    ASSERT_TRUE(modZDOAutoUpdateField::updateAutoUpdateFields(table, {1, 2}, rules, 0, nullptr, kNow))
        << table.lastError().toStdString();
    QSqlQuery q(c->database());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT id, visits, note, seen FROM people ORDER BY id")));
    ASSERT_TRUE(q.next());
    // 3 + 1 = 4: neither the second rule's 100 nor the printing rule's 50 has been applied.
    EXPECT_EQ(q.value(1).toInt(), 4);
    EXPECT_EQ(q.value(2).toString(), "a+in");
    EXPECT_EQ(q.value(3).toDateTime(), kNow);
    ASSERT_TRUE(q.next());
    // NULL + 1 stays NULL, while the append below treats NULL as empty text.
    EXPECT_TRUE(q.value(1).isNull());
    EXPECT_EQ(q.value(2).toString(), "+in");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toInt(), 7);
    EXPECT_TRUE(q.value(3).isNull());

    // A print rule that is not due writes nothing.
    const PrintPosition notDue{1, 1, 1, 2};
    EXPECT_TRUE(modZDOAutoUpdateField::updateAutoUpdateFields(table, {3}, rules, 2, &notDue, kNow));
    EXPECT_TRUE(modZDOAutoUpdateField::buildUpdate(table, rules, 2, &notDue, kNow).sql.isEmpty());
    // The second of two copies completes the record, which makes the rule due; the first copy
    // above did not.
    const PrintPosition due{1, 2, 2, 2};
    EXPECT_TRUE(modZDOAutoUpdateField::updateAutoUpdateFields(table, {3}, rules, 2, &due, kNow));
    q.exec(QStringLiteral("SELECT visits FROM people WHERE id = 3"));
    ASSERT_TRUE(q.next());
    // 7 + 50 from the printing rule; the check-in rules do not fire for action 2.
    EXPECT_EQ(q.value(0).toInt(), 57);
}

// Two processes add 1 to the same records' counters 150 times each.
TEST_P(AutoUpdateWrites, TwoDesksNeverLoseAnIncrement)
{
    QTemporaryDir dir;
    TempPostgres server;
    QString why;
    const QString cs = openDatabase(GetParam(), dir, server, &why);
    if (cs.isEmpty())
        GTEST_SKIP() << why.toStdString();
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(cs));
    run(c, QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, visits INTEGER)"));
    run(c, QStringLiteral("INSERT INTO people VALUES (1, 0), (2, 0), (3, 0)"));
    std::vector<std::unique_ptr<QProcess>> desks;
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The variable carries the connection string to the child and also switches its test on.
        env.insert(QStringLiteral("QUILLORY_COUNTER_DESK"), cs);
        p->setProcessEnvironment(env);
        // The child is this same program, and the filter limits it to the desk test, so it does
        // not start further children.
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=AutoUpdateDesk.*")});
        desks.push_back(std::move(p));
    }
    // Both processes are started before either is waited for, so that their writes can overlap.
    for (auto& p : desks) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
    }
    QSqlQuery q(c->database());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT SUM(visits), MIN(visits) FROM people")));
    ASSERT_TRUE(q.next());
    // The sum is 3 records x 2 desks x 150 = 900. With a minimum of 300 as well, each record must
    // stand at exactly 300, so a loss on one cannot be hidden by another.
    EXPECT_EQ(q.value(0).toInt(), 3 * 2 * 150);
    EXPECT_EQ(q.value(1).toInt(), 2 * 150);
}

// The engine's name becomes part of the test name, so a failure shows which database it concerns.
INSTANTIATE_TEST_SUITE_P(Engines, AutoUpdateWrites, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

// One desk of the test above, run in its own process.
TEST(AutoUpdateDesk, PrintsAndChecksIn)
{
    const QString cs = qEnvironmentVariable("QUILLORY_COUNTER_DESK");
    // In an ordinary run the variable is not set, and the test is skipped.
    if (cs.isEmpty())
        GTEST_SKIP() << "run by TwoDesksNeverLoseAnIncrement";
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(cs)) << c->lastError().toStdString();
    clsKeyedTable table(c, QStringLiteral("people"));
    ASSERT_TRUE(table.open());
    // Set to fire at every label, so that each printing step of the loop counts.
    const std::vector<ColumnRule> printed = {{QStringLiteral("visits"), rule(2, 23, "1", 1, 1)}};
    const std::vector<ColumnRule> checkedIn = {{QStringLiteral("visits"), rule(0, 23, "1")}};
    for (int32_t i = 1; i <= 150; ++i) {
        const PrintPosition label{1, i, 1, 1};
        // Odd steps print and even steps check in, 75 of each. Both kinds add 1 to all three
        // records, which makes 150 per record from one desk.
        const bool ok = i % 2 ? modZDOAutoUpdateField::updateAutoUpdateFields(table, {1, 2, 3}, printed, 2, &label, kNow)
                              : modZDOAutoUpdateField::updateAutoUpdateFields(table, {1, 2, 3}, checkedIn, 0, nullptr, kNow);
        ASSERT_TRUE(ok) << table.lastError().toStdString();
    }
}

} // namespace
