// Find Next in the record list of 20,000 visitors (an SQLite file of
// people: id, name, badge, visits), as the desk's find box searches: the
// name typed letter by letter ("l", "le", "lew", "lewi", "lewis"), each
// text searched for from the record the last one found, in any part of any
// column, without regard to case; and a text found nowhere ("zq"), which
// reads the whole table from the current record to its end and again from
// its start. In key order, and sorted by name as a header click sorts the
// list (the found rows walked in the list's order). Anchor for the key
// order: the same search run alone through Qt SQL, the next matching id by
// one SELECT of the lowered columns matched by LIKE, from the current id,
// then from the start when none is found; both sides must find the same
// records. The sorted list's search has no plain anchor of its own: its
// time is given with the key order's as the wait a user has. Target 1.3x.
#include "bench/benchAnchor.h"
#include "bench/benchPeople.h"
#include "bench/benchProgram.h"
#include "data/recordpages/clsKeyedTable.h"

#include <QSqlQuery>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kVisitors = 20000;

const std::shared_ptr<ado::Connection>& connection()
{
    static const auto c = benchPeople::makePeople(QStringLiteral("visitors.db"), kVisitors, QString());
    return c;
}

const QStringList kTyped = {QStringLiteral("l"), QStringLiteral("le"), QStringLiteral("lew"), QStringLiteral("lewi"),
                            QStringLiteral("lewis"), QStringLiteral("zq")};

// The next id from `from` (none: the start) whose columns hold the text,
// from the start again past the end.
QVariant anchorFind(const QString& text, const QVariant& from)
{
    const auto next = [&](const QVariant& after) {
        QSqlQuery q(connection()->database());
        q.prepare(QStringLiteral("SELECT id FROM people WHERE (LOWER(CAST(id AS TEXT)) LIKE ? OR LOWER(name) LIKE ? OR "
                                 "LOWER(badge) LIKE ? OR LOWER(CAST(visits AS TEXT)) LIKE ?)%1 ORDER BY id LIMIT 1")
                      .arg(after.isValid() ? QStringLiteral(" AND id > ?") : QString()));
        for (int k = 0; k < 4; ++k)
            q.addBindValue(QLatin1Char('%') + text + QLatin1Char('%'));
        if (after.isValid())
            q.addBindValue(after);
        return q.exec() && q.next() ? q.value(0) : QVariant();
    };
    QVariant found = next(from);
    if (!found.isValid() && from.isValid())
        found = next(QVariant());
    return found;
}

QVariant oursFind(clsKeyedTable& table, const QString& text, const QVariant& from)
{
    QVariant found = table.findText(text, QString(), from, true, 0, false);
    if (!found.isValid() && from.isValid())
        found = table.findText(text, QString(), QVariant(), true, 0, false);
    return found;
}

} // namespace

static void BM_FindNextTypedLetterByLetter(benchmark::State& state)
{
    clsKeyedTable table(connection(), QStringLiteral("people"));
    if (!table.open()) {
        state.SkipWithError("the list did not open");
        return;
    }
    // Each side's search from the record its last one found.
    QVariant oursAt = 1, anchorAt = 1;
    std::vector<double> ours(size_t(kTyped.size()), 0), anchor(size_t(kTyped.size()), 0);
    bool same = true;
    size_t rounds = 0;
    for (auto _ : state) {
        double before = 0;
        for (const double t : ours)
            before += t;
        for (qsizetype i = 0; i < kTyped.size(); ++i) {
            QVariant o, a;
            const auto runOurs = [&] {
                const double start = benchAnchor::wallNow();
                o = oursFind(table, kTyped[i], oursAt);
                ours[size_t(i)] += benchAnchor::wallNow() - start;
            };
            const auto runAnchor = [&] {
                const double start = benchAnchor::wallNow();
                a = anchorFind(kTyped[i], anchorAt);
                anchor[size_t(i)] += benchAnchor::wallNow() - start;
            };
            benchAnchor::inTurn(rounds + size_t(i), [&] { runOurs(); return 0; }, runAnchor);
            if (o != a && same)
                std::fprintf(stderr, "'%s' from %s/%s: ours %s, plain %s\n", qPrintable(kTyped[i]),
                             qPrintable(oursAt.toString()), qPrintable(anchorAt.toString()), qPrintable(o.toString()),
                             qPrintable(a.toString()));
            same = same && o == a;
            if (o.isValid())
                oursAt = o;
            if (a.isValid())
                anchorAt = a;
        }
        double after = 0;
        for (const double t : ours)
            after += t;
        state.SetIterationTime(after - before);
        ++rounds;
    }
    double oursTotal = 0, anchorTotal = 0;
    for (qsizetype i = 0; i < kTyped.size(); ++i) {
        oursTotal += ours[size_t(i)];
        anchorTotal += anchor[size_t(i)];
        state.counters["ms_" + kTyped[i].toStdString()] = ours[size_t(i)] * 1e3 / double(rounds);
    }
    benchAnchor::sameOutput(state, same, "the list's search and the plain query found other records");
    benchAnchor::setRatio(state, "qt_sql", oursTotal, anchorTotal);
    benchAnchor::setTarget(state, "qt_sql", 1.3);
}
BENCHMARK(BM_FindNextTypedLetterByLetter)->Unit(benchmark::kMillisecond)->UseManualTime();

static void BM_FindNextTypedLetterByLetterSortedByName(benchmark::State& state)
{
    clsKeyedTable table(connection(), QStringLiteral("people"));
    table.setSort(QStringLiteral("name"), false);
    if (!table.open()) {
        state.SkipWithError("the list did not open");
        return;
    }
    QVariant at = table.page(0, 1).isEmpty() ? QVariant() : table.page(0, 1).front().key;
    std::vector<double> waits(size_t(kTyped.size()), 0);
    size_t rounds = 0;
    for (auto _ : state) {
        for (qsizetype i = 0; i < kTyped.size(); ++i) {
            const double start = benchAnchor::wallNow();
            const QVariant found = oursFind(table, kTyped[i], at);
            waits[size_t(i)] += benchAnchor::wallNow() - start;
            if (found.isValid())
                at = found;
        }
        ++rounds;
    }
    for (qsizetype i = 0; i < kTyped.size(); ++i)
        state.counters["ms_" + kTyped[i].toStdString()] = waits[size_t(i)] * 1e3 / double(rounds);
}
BENCHMARK(BM_FindNextTypedLetterByLetterSortedByName)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchProgram::runAssembled(argc, argv); }
