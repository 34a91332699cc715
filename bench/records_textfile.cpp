// Text File Format on a CSV file of 100,000 lines without a schema.ini, as
// a user previews it: the dialog opened on the file, Auto Scan Fields, then
// Preview (the settings shown written to the schema.ini, the file read
// through it and the first rows put in the preview grid), then Cancel, which
// removes the schema.ini again. Anchor: a plain reader that does the same
// reading on its own: the file decoded, split into lines and fields (the
// quoted note with its comma kept as one field), every row put into an
// in-memory SQLite table of six columns by one prepared INSERT in one
// transaction, then the first rows read back as a preview shows them.
// Nothing of our data layer runs in it. The sides run interleaved in one
// process, each file by both, and every file is unlike the others.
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

#include <QSqlDatabase>
#include <QSqlQuery>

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

// One line's fields, split at commas outside double quotes.
QStringList splitLine(QStringView line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == u'"') {
                field += c;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == u',' && !quoted) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

// The anchor: the file read into SQLite by a plain CSV split and insert.
bool plainRead(const QString& path)
{
    bool ok = false;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QString text = QString::fromLatin1(file.readAll());
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plainCsv"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("CREATE TABLE people (CardID TEXT, First TEXT, Last TEXT, Visits INTEGER, "
                                       "Since DATETIME, Note TEXT)"));
            db.transaction();
            ok = q.prepare(QStringLiteral("INSERT INTO people VALUES (?, ?, ?, ?, ?, ?)")) && ok;
            bool header = true;
            for (QStringView line : QStringView(text).tokenize(u'\n')) {
                if (line.endsWith(u'\r'))
                    line.chop(1);
                if (line.isEmpty())
                    continue;
                if (header) {
                    header = false;
                    continue;
                }
                const QStringList fields = splitLine(line);
                for (int i = 0; i < 6; ++i)
                    q.bindValue(i, i == 3 ? QVariant(fields.value(i).toInt()) : QVariant(fields.value(i)));
                ok = q.exec() && ok;
            }
            ok = db.commit() && ok;
            QSqlQuery preview(db);
            ok = preview.exec(QStringLiteral("SELECT * FROM people LIMIT 100")) && preview.next() && ok;
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plainCsv"));
    return ok;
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
        state, "plain_reader", kFiles, 1, first, [&](size_t i) { ok = previewFile(paths[i]) && ok; },
        [&](size_t i) { ok = plainRead(paths[i]) && ok; });
    if (!ok)
        state.SkipWithError("a file was not read");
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
