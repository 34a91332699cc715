// Text File Format on a CSV file of 100,000 lines without a schema.ini, as
// a user previews it: the dialog opened on the file, Auto Scan Fields, then
// Preview (the settings shown written to the schema.ini, the file read
// through it and the first rows put in the preview grid), then Cancel, which
// removes the schema.ini again. Anchor: the data layer alone reading the
// same file into a database, interleaved with the dialog in one run. Each
// file is read by both sides and is unlike the others.
#include "bench/benchAnchor.h"
#include "bench/benchProgram.h"
#include "data/sources/modZDOFileImport.h"
#include "platform/ado/adoConnection.h"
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

// A header line and kLines records of a card ID, two names, a number of
// visits, a date and a note with the delimiter inside quotes; file k's
// values are its own.
QString makeFile(const QString& folder, int k)
{
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/people.csv");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    QByteArray text = "CardID,First,Last,Visits,Since,Note\r\n";
    text.reserve(kLines * 64);
    for (int i = 1; i <= kLines; ++i)
        text += QStringLiteral("C%1,Ann%2,Lee%3,%4,2024-%5-%6,\"seen %7, at desk %8\"\r\n")
                    .arg(k * kLines + i)
                    .arg(i % 97)
                    .arg((i * 7 + k) % 1013)
                    .arg((i + k) % 50)
                    .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                    .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                    .arg(i % 9 + k)
                    .arg(i % 5)
                    .toLatin1();
    f.write(text);
    return path;
}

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

bool previewFile(const QString& path)
{
    frmZDODefineTextFormat dialog;
    if (!dialog.initialize(path))
        return false;
    dialog.cmdAutoScanFields->click();
    const bool shown = dialog.lstFields->count() == 6 && dialog.preview() && dialog.jRecordSelector1->table()
        && dialog.jRecordSelector1->table()->rowCount() > 0;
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
        state, "data_layer", kFiles, 1, first, [&](size_t i) { ok = previewFile(paths[i]) && ok; },
        [&](size_t i) {
            ado::Connection memory;
            ok = memory.open(QStringLiteral("Data Source=:memory:"))
                && modZDOFileImport::importTextFile(paths[i], memory, nullptr) && ok;
        });
    if (!ok)
        state.SkipWithError("a file was not read");
    std::printf("%s: Text File Format scan and preview of %d lines / the data layer alone = %.2f\n",
                first ? "first" : "again", kLines, state.counters["x_data_layer"].value);
}

const bool registered = (benchAnchor::registerFirstAndRepeated("TextFilePreview", "100k_lines", textPreview), true);

} // namespace

int main(int argc, char** argv) { return benchProgram::runInProgram(argc, argv); }
