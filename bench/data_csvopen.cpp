// Opening a CSV file without a schema.ini as a data source, as a user opens
// it: a data session on the file (a text file source) synchronized with its
// records, the number of records known and the first 50 records read with
// every column. The session copies the file (every record scanned for its
// fields' types, then typed and written in one transaction) into a private
// temporary SQLite database and opens its table's records there, a table
// without a key: so the time and the memory of opening that copy are in
// the figure, not only the import's. Over 25,000, 100,000 and 400,000
// lines whose dates of issue are spread over ten years, as cardholders'
// are. Anchor: a plain reader of the same lines through SQLite's own
// interface: the file read, split into lines and fields (a quoted note
// with its comma kept as one field), and every record inserted by one
// prepared statement in one transaction, each field bound as a text or,
// for the number of visits, as an integer. Nothing of our data layer or of
// Qt SQL runs in it. The sides run interleaved in one process, each file by
// both, every file unlike the others; both are checked to have stored every
// line. The same open is also measured for its growth at 25,000, 100,000
// and 400,000 lines (1x, 4x, 16x), each size in a process of its own
// (Growth/csv_source): the time per line flat means linear time, the peak
// the open adds flat means memory that does not grow with the file.
#include "bench/benchAnchor.h"
#include "bench/benchGrowth.h"
#include "bench/benchPeopleCsv.h"
#include "bench/benchProgram.h"
#include "bench/benchSessionOpen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kFilesPerSize = 2;

// The files of one size, made once for the run; the folder goes at exit.
const std::vector<QString>& files(int lines)
{
    static QTemporaryDir dir;
    static std::vector<std::pair<int, std::vector<QString>>> made;
    for (const auto& [n, paths] : made)
        if (n == lines)
            return paths;
    std::vector<QString> paths;
    for (int k = 0; k < kFilesPerSize; ++k)
        paths.push_back(benchPeopleCsv::makeFile(dir.filePath(QStringLiteral("csv%1_%2").arg(lines).arg(k)), k + lines / 1000, lines,
                                                     QStringLiteral("visitors.csv")));
    made.emplace_back(lines, std::move(paths));
    return made.back().second;
}

constexpr int kPage = 50;

// Ours: a data session on the file as a text file source, synchronized,
// its number of records read and its first 50 records with every column.
bool importRead(const QString& path, int lines)
{
    return benchSessionOpen::readsFirstPage(3, path, QStringLiteral("visitors.csv"), lines, kPage, 6);
}

void openCsv(benchmark::State& state)
{
    const int lines = int(state.range(0));
    const std::vector<QString>& paths = files(lines);
    for (const QString& path : paths)
        if (path.isEmpty()) {
            state.SkipWithError("the files were not made");
            return;
        }
    bool ok = true;
    benchAnchor::runInterleaved(
        state, "sqlite_c_reader", paths.size(), 1, false, [&](size_t i) { ok = importRead(paths[i], lines) && ok; },
        [&](size_t i) { ok = benchPeopleCsv::plainSqliteRead(paths[i], lines, "visitors", kPage) && ok; });
    if (!ok)
        state.SkipWithError("a file was not read whole");
    benchAnchor::setTarget(state, "sqlite_c_reader", 2.0);
    std::printf("CSV source of %d lines opened / a plain SQLite C reader = %.2f\n", lines,
                state.counters["x_sqlite_c_reader"].value);
}

const bool registered = (benchmark::RegisterBenchmark("CsvSourceOpen", openCsv)
                             ->Arg(25000)
                             ->Arg(100000)
                             ->Arg(400000)
                             ->UseManualTime()
                             ->Unit(benchmark::kMillisecond),
                         true);

// One file per size, unlike the files above; the folder goes at exit.
const bool growthRegistered =
    (benchGrowth::add("csv_source", 25000, "line",
                      {[](int64_t lines) {
                           static QTemporaryDir dir;
                           return benchPeopleCsv::makeFile(dir.filePath(QStringLiteral("growth%1").arg(lines)),
                                                           kFilesPerSize + int(lines / 25000), int(lines),
                                                           QStringLiteral("visitors.csv"));
                       },
                       [](const QString& path, int64_t lines) { return importRead(path, int(lines)); },
                       {}}),
     true);

} // namespace

int main(int argc, char** argv) { return benchProgram::runInProgram(argc, argv); }
