// The Equipment tab listing 5,000 items of three locations, a fifth of
// them lent out and a tenth of the cardholders' items on site, in the
// visitor program started headless on its sample company; anchor: the one
// joined query of items, location names and loan states run alone through
// Qt SQL, reading every value. Both sides run in turn in the same loop.
// The tab's list makes a cell's text when its view asks for it: here the
// rows the column widths are measured on, on screen the rows in sight, so
// the refresh is the store's query and reading its rows, as the anchor is.
// Both sides end holding every item's values (ours in the list's entries,
// the anchor in rows of values), the output the tab's view reads from.
#include "bench/benchAnchor.h"
#include "bench/benchProgram.h"

#include "app/modMainHalvern.h"
#include "shell/startup/modFilePathsProgram.h"
#include "windows/equipment/jEquipmentManager.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>

#include <cstdio>

namespace {

constexpr int kItems = 5000;

const char* const kJoined =
    "SELECT r.ID, r.AssetID, r.LocationID, r.IsInternal, r.Name, r.Description, r.LoanPeriod, r.Owner, "
    "r.AllowCheckOut, r.DeleteOnCheckOut, l.Name, "
    "(SELECT MAX(e.DueDate) FROM logEquipment e WHERE e.EquipmentID = r.ID AND e.FlagID = 2), "
    "(SELECT COUNT(*) FROM logEquipment e WHERE e.EquipmentID = r.ID AND e.FlagID = 1) "
    "FROM resEquipment r LEFT JOIN resLocation l ON l.ID = r.LocationID ORDER BY r.ID";

bool fill(QSqlDatabase& db)
{
    QSqlQuery q(db);
    if (!db.transaction()) {
        std::fprintf(stderr, "%s\n", qPrintable(db.lastError().text()));
        return false;
    }
    // The sample company may hold items and locations already.
    for (const char* sql : {"DELETE FROM logEquipment", "DELETE FROM resEquipment"})
        if (!q.exec(QString::fromLatin1(sql))) {
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            return false;
        }
    for (const char* name : {"Bench Lobby", "Bench Dock", "Bench Lab"})
        if (!q.exec(QStringLiteral("INSERT INTO resLocation (Name) VALUES ('%1')").arg(QString::fromLatin1(name))))
            return false;
    q.prepare(QStringLiteral("INSERT INTO resEquipment (AssetID, LocationID, IsInternal, Name, Description, LoanPeriod, "
                             "AllowCheckOut, Owner) VALUES (?, ?, ?, ?, ?, 7, 1, ?)"));
    for (int i = 1; i <= kItems; ++i) {
        q.addBindValue(QStringLiteral("EQ%1").arg(i, 5, 10, QLatin1Char('0')));
        q.addBindValue(i % 3 + 1);
        q.addBindValue(i % 2 == 0);
        q.addBindValue(QStringLiteral("Item %1").arg(i));
        q.addBindValue(QStringLiteral("Description of item %1").arg(i));
        q.addBindValue(i % 2 == 0 ? QStringLiteral("") : QStringLiteral("Owner %1").arg(i));
        if (!q.exec()) {
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            return false;
        }
    }
    if (!q.exec(QStringLiteral("INSERT INTO logPerson (ID, ActionID, CardSourceID, CardHolderID) VALUES (1, 10, 1, 'A')")))
        return false;
    q.prepare(QStringLiteral("INSERT INTO logEquipment (PersonLogID, EquipmentID, DueDate, FlagID) VALUES (1, ?, ?, ?)"));
    for (int i = 1; i <= kItems; ++i) {
        const bool lent = i % 2 == 0 && i % 5 == 0;
        const bool inside = i % 2 == 1 && i % 10 == 1;
        if (!lent && !inside)
            continue;
        q.addBindValue(i);
        q.addBindValue(QDateTime(QDate(2026, 12, 18).addDays(i % 20), QTime(0, 0)));
        q.addBindValue(lent ? 2 : 1);
        if (!q.exec()) {
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            return false;
        }
    }
    if (!db.commit()) {
        std::fprintf(stderr, "%s\n", qPrintable(db.lastError().text()));
        return false;
    }
    return true;
}

void BM_EquipmentTabListing(benchmark::State& state)
{
    const QString company = modFilePathsCommon::getAdminDBPath();
    QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("anchor"));
    plain.setDatabaseName(company);
    static bool filled = false;
    if (!plain.open() || (!filled && !(filled = fill(plain)))) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(company), qPrintable(plain.lastError().text()));
        state.SkipWithError("the company file could not be filled");
        return;
    }
    jEquipmentManager manager;
    // The view holds the list, as on the tab shown: each refresh sizes the
    // columns to the first rows.
    manager.prepareListView();
    manager.refreshLocationBox();
    if (manager.equipmentList()->rowCount() != kItems) {
        state.SkipWithError("the equipment tab does not list the items");
        return;
    }
    double ours = 0;
    double anchor = 0;
    int n = 0;
    // The anchor keeps its rows until the next run, as the tab's list keeps
    // its items for the view.
    QList<QVariantList> anchorRows;
    for (auto _ : state) {
        const auto runOurs = [&] {
            const double start = benchAnchor::cpuNow();
            manager.refreshEquipmentList();
            ours += benchAnchor::secondsSince(start);
        };
        const auto runAnchor = [&] {
            const double start = benchAnchor::cpuNow();
            QSqlQuery q(plain);
            q.exec(QString::fromLatin1(kJoined));
            // The width read once: QSqlQuery::record() copies the current
            // row's values each time it is called.
            const int columns = q.record().count();
            anchorRows.clear();
            while (q.next()) {
                QVariantList row;
                row.reserve(columns);
                for (int c = 0; c < columns; ++c)
                    row.append(q.value(c));
                anchorRows.append(std::move(row));
            }
            benchmark::DoNotOptimize(anchorRows.size());
            anchor += benchAnchor::secondsSince(start);
        };
        state.PauseTiming();
        // The side that goes first changes from run to run.
        if (n++ % 2 == 0) {
            state.ResumeTiming();
            runOurs();
            state.PauseTiming();
            runAnchor();
        } else {
            runAnchor();
            state.ResumeTiming();
            runOurs();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    if (anchorRows.size() != manager.equipmentList()->rowCount())
        state.SkipWithError("the two sides list different items");
    benchAnchor::setRatio(state, "joined_query", ours, anchor);
    benchAnchor::setTarget(state, "joined_query", 1.3);
    std::printf("equipment tab / joined query alone: %.2f\n", anchor > 0 ? ours / anchor : 0.0);
}

BENCHMARK(BM_EquipmentTabListing)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) { return benchProgram::runInProgram(argc, argv, modMainHalvern::registerProgram); }
