// Opening a CSV file without a schema.ini as a data source: the program's
// text import (every record scanned for its fields' types, then typed and
// written into an in-memory SQLite database in one transaction) over
// 25,000, 100,000 and 400,000 lines. Anchor: a plain reader of the same
// lines through SQLite's own interface: the file read, split into lines and
// fields (a quoted note with its comma kept as one field), and every record
// inserted by one prepared statement in one transaction, each field bound
// as a text or, for the number of visits, as an integer. Nothing of our
// data layer or of Qt SQL runs in it. The sides run interleaved in one
// process, each file by both, every file unlike the others; both are
// checked to have stored every line.
#include "bench/benchAnchor.h"
#include "bench/benchPeopleCsv.h"
#include "bench/benchProgram.h"
#include "data/sources/modZDOFileImport.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoRecordset.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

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

// The anchor: the file's lines split at commas outside double quotes and
// inserted through SQLite's C interface.
bool plainRead(const QString& path, int lines)
{
    std::FILE* f = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!f)
        return false;
    std::string text;
    char buffer[1 << 16];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        text.append(buffer, got);
    std::fclose(f);
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    bool ok = sqlite3_exec(db,
                           "CREATE TABLE visitors (CardID TEXT, First TEXT, Last TEXT, Visits INTEGER, Since TEXT, "
                           "Note TEXT); BEGIN",
                           nullptr, nullptr, nullptr)
        == SQLITE_OK;
    sqlite3_stmt* st = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO visitors VALUES (?, ?, ?, ?, ?, ?)", -1, &st, nullptr) == SQLITE_OK;
    std::vector<std::string> fields(6);
    size_t at = text.find('\n');
    at = at == std::string::npos ? text.size() : at + 1; // the header
    while (ok && at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        size_t stop = end > at && text[end - 1] == '\r' ? end - 1 : end;
        int field = 0;
        bool quoted = false;
        for (std::string& s : fields)
            s.clear();
        for (size_t i = at; i < stop; ++i) {
            const char c = text[i];
            if (c == '"') {
                if (quoted && i + 1 < stop && text[i + 1] == '"') {
                    fields[field] += c;
                    ++i;
                } else {
                    quoted = !quoted;
                }
            } else if (c == ',' && !quoted) {
                if (++field == 6)
                    break;
            } else {
                fields[field] += c;
            }
        }
        for (int i = 0; i < 6; ++i) {
            if (i == 3)
                sqlite3_bind_int(st, 4, std::atoi(fields[i].c_str()));
            else
                sqlite3_bind_text(st, i + 1, fields[i].data(), int(fields[i].size()), SQLITE_TRANSIENT);
        }
        ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
        at = end + 1;
    }
    sqlite3_finalize(st);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* count = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM visitors", -1, &count, nullptr) == SQLITE_OK
        && sqlite3_step(count) == SQLITE_ROW && sqlite3_column_int(count, 0) == lines;
    sqlite3_finalize(count);
    sqlite3_close(db);
    return ok;
}

// Ours: the source opened as the data layer opens a text file.
bool importRead(const QString& path, int lines)
{
    ado::Connection c;
    if (!c.open(QStringLiteral("Data Source=:memory:")) || !modZDOFileImport::importTextFile(path, c, nullptr))
        return false;
    auto shared = std::shared_ptr<ado::Connection>(&c, [](ado::Connection*) {});
    ado::Recordset rs;
    return rs.open(shared, QStringLiteral("SELECT COUNT(*) FROM \"visitors.csv\"")) && !rs.isEOF()
        && rs.value(0).toInt() == lines;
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
        [&](size_t i) { ok = plainRead(paths[i], lines) && ok; });
    if (!ok)
        state.SkipWithError("a file was not read whole");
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

} // namespace

int main(int argc, char** argv) { return benchProgram::runInProgram(argc, argv); }
