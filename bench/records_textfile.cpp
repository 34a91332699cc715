// Text File Format on a CSV file of 100,000 lines without a schema.ini, as
// a user previews it: the dialog opened on the file, Auto Scan Fields, then
// Preview (the settings shown written to the schema.ini, the file read
// through it and the first rows put in the preview grid), then Cancel, which
// removes the schema.ini again. Anchor: a plain reader that does the same
// reading on its own through SQLite's C interface (benchPeopleCsv.h): the
// file split into lines and fields (the quoted note with its comma kept as
// one field), every row put into a SQLite table of six columns in a
// private temporary database, as the preview's, by one prepared INSERT in
// one transaction, its fields bound where they
// lie, then the first rows read back as a preview shows them. Nothing of
// our data layer or of Qt SQL runs in it (Qt SQL's binding cost is not the
// anchor's to pay: the program binds through SQLite's own interface). Both
// sides must store every line. The sides run interleaved in one process,
// each file by both, and every file is unlike the others. Target: 2x, as
// for opening the file as a data source.
#include "bench/benchAnchor.h"
#include "bench/benchGrowth.h"
#include "bench/benchPeopleCsv.h"
#include "bench/benchProgram.h"
#include "data/recordpages/clsKeyedTable.h"
#include "records/list/jRecordSelector.h"
#include "records/textfile/frmZDODefineTextFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>


#include <cstdio>
#include <vector>

namespace {

constexpr int kLines = 100000;
constexpr int kFiles = 4;

QString makeFile(const QString& folder, int k, int lines = kLines) { return benchPeopleCsv::makeFile(folder, k, lines); }

// The files, made once for both runs; the folder goes at exit.
const std::vector<QString>& files()
{
    static QTemporaryDir dir;
    static const std::vector<QString> made = [] {
        std::vector<QString> paths;
        for (int k = 0; k < kFiles; ++k)
            paths.push_back(makeFile(dir.filePath(QStringLiteral("source%1").arg(k)), k));
        return paths;
    }();
    return made;
}

// With `lines`, the preview's table must hold every line of the file.
bool previewFile(const QString& path, int64_t lines = 0)
{
    frmZDODefineTextFormat dialog;
    if (!dialog.initialize(path))
        return false;
    dialog.cmdAutoScanFields->click();
    const bool shown = dialog.lstFields->count() == 6 && dialog.preview() && dialog.jRecordSelector1->table()
        && dialog.jRecordSelector1->table()->rowCount() > 0
        && (lines == 0 || dialog.jRecordSelector1->table()->rowCount() == lines);
    dialog.cmdCancel->click();
    return shown && !QFile::exists(QFileInfo(path).dir().filePath(QStringLiteral("schema.ini")));
}

void textPreview(benchmark::State& state, bool first)
{
    const std::vector<QString>& paths = files();
    for (const QString& path : paths)
        if (path.isEmpty()) {
            state.SkipWithError("the files were not made");
            return;
        }
    bool ok = true;
    benchAnchor::runInterleaved(
        state, "plain_reader", kFiles, 1, first, [&](size_t i) { ok = previewFile(paths[i], kLines) && ok; },
        [&](size_t i) { ok = benchPeopleCsv::plainSqliteRead(paths[i], kLines, "people", 100) && ok; });
    benchAnchor::setTarget(state, "plain_reader", 2.0);
    benchAnchor::sameOutput(state, ok, "a side did not store every line of a file");
    std::printf("%s: Text File Format scan and preview of %d lines / a plain CSV reader into SQLite = %.2f\n",
                first ? "first" : "again", kLines, state.counters["x_plain_reader"].value);
}

const bool registered = (benchAnchor::registerFirstAndRepeated("TextFilePreview", "100k_lines", textPreview), true);

// The same scan and preview over 25,000, 100,000 and 400,000 lines (1x, 4x
// and 16x), each file its own and each size in a child process of its own
// (benchGrowth.h): the time per line flat means linear time, the peak the
// read adds flat means memory that does not grow with the file.
const bool growthRegistered = (benchGrowth::add("csv_preview", 25000, "line",
                                                {[](int64_t lines) {
                                                     static QTemporaryDir dir;
                                                     return makeFile(dir.filePath(QStringLiteral("growth%1").arg(lines)),
                                                                     kFiles + int(lines / 25000), int(lines));
                                                 },
                                                 [](const QString& path, int64_t lines) { return previewFile(path, lines); },
                                                 {}}),
                               true);

} // namespace

int main(int argc, char** argv) { return benchProgram::runInProgram(argc, argv); }
