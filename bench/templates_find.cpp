// Find Template as a user types a product name ("av", "ave", "aver", ...)
// and searches after each letter on the full label-stock catalogue, against the anchor: the same prepared
// SQLite query run alone through Qt SQL for the same words, reading every
// row once.
#include "app/modAppRoot.h"
#include "bench/benchProgram.h"
#include "benchAnchor.h"
#include "core/files/modFilePathsCommon.h"
#include "shell/databases/modSeedDatabase.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/catalogue/modTemplateQueries.h"
#include "templates/chooser/frmFindTemplate.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

QString catalogueFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("templates.dat"));
    modSeedDatabase::createDatabaseFromSeed(path,
                                            modFilePathsCommon::getSeedSqlPath(QStringLiteral("tarvelLabelTemplates.sql")));
    return path;
}

QString searchSql()
{
    for (const auto& q : modTemplateQueries::kQueries)
        if (q.name == std::u16string_view(u"qryGetListMapForSelectedCriteria"))
            return QString::fromUtf16(q.sql.data(), qsizetype(q.sql.size()));
    return QString();
}

// The words typed, one per round, so each round searches anew.
const char* const kWords[] = {"avery", "herma", "online", "zweckform", "maco", "uline"};

} // namespace

static void BM_FindTemplateWhileTyping(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = catalogueFile(dir);
    auto catalogue = std::make_shared<clsTemplateDB>();
    catalogue->openFile(path);
    frmFindTemplate dialog(catalogue, QStringLiteral("Labels"));

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_anchor"));
    db.setDatabaseName(path);
    db.open();
    QSqlQuery query(db);
    query.prepare(searchSql());

    size_t round = 0;
    qsizetype found = 0;
    double oursTotal = 0;
    double anchorTotal = 0;
    for (auto _ : state) {
        const QString word = QString::fromLatin1(kWords[round++ % std::size(kWords)]);
        auto ours = [&] {
            // The box still holds the previous run's word: each text below
            // differs from the one before, so each is one search.
            for (int n = 2; n <= word.size(); ++n) {
                dialog.txtProductName->setText(word.left(n));
                dialog.cmdSearch->click();
            }
            found = dialog.lsvProductMap->topLevelItemCount();
        };
        auto anchor = [&] {
            for (int n = 2; n <= word.size(); ++n) {
                query.bindValue(QStringLiteral(":product_name_"), clsTemplateDB::likePattern(word.left(n)));
                for (const char* p : {":category_name_", ":width_", ":height_", ":rows_", ":columns_", ":wild_character_"})
                    query.bindValue(QString::fromLatin1(p), QStringLiteral("%"));
                query.bindValue(QStringLiteral(":group_name_"), QStringLiteral("labels"));
                query.exec();
                QStringList rows;
                while (query.next())
                    rows << query.value(1).toString();
            }
        };
        // The side that goes first swapped from one iteration to the next.
        oursTotal += benchAnchor::inTurn(
            round, [&] { return benchAnchor::meanSeconds(ours, 3); },
            [&] { anchorTotal += benchAnchor::meanSeconds(anchor, 3); });
    }
    benchAnchor::setRatio(state, "sqlite_query", oursTotal, anchorTotal);
    state.counters["products_found"] = double(found);
    query = QSqlQuery();
    db.close();
}
BENCHMARK(BM_FindTemplateWhileTyping)->Unit(benchmark::kMillisecond)->Iterations(6);

int main(int argc, char** argv) { return benchProgram::runAssembled(argc, argv); }
