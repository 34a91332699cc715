// Find Template as a user types a product name ("av", "ave", "aver", ...)
// and searches after each letter on the full label-stock catalogue, against
// the anchor: the same prepared SQLite query run through Qt SQL for the
// same words, its rows put into a shown list of two columns. Target: 1.3x.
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
#include <QTreeWidgetItem>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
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

// The products' names the search runs over, read once from the catalogue
// by the anchor's connection: each of the first word of a distinct name,
// lower case, at least four letters, up to kWords of them, so each round
// types a word of its own.
constexpr size_t kWords = 48;

QStringList typedWords(QSqlQuery& query)
{
    query.bindValue(QStringLiteral(":product_name_"), QStringLiteral("%"));
    for (const char* p : {":category_name_", ":width_", ":height_", ":rows_", ":columns_", ":wild_character_"})
        query.bindValue(QString::fromLatin1(p), QStringLiteral("%"));
    query.bindValue(QStringLiteral(":group_name_"), QStringLiteral("labels"));
    query.exec();
    QStringList words;
    while (query.next() && size_t(words.size()) < kWords) {
        const QString word = query.value(1).toString().section(u' ', 0, 0).toLower();
        if (word.size() >= 4 && !words.contains(word))
            words << word;
    }
    return words;
}

// The anchor's list: a plain two-column QTreeWidget, shown, filled as a
// search's rows come.
struct PlainList {
    QTreeWidget tree;
    PlainList()
    {
        tree.setRootIsDecorated(false);
        tree.setUniformRowHeights(true);
        tree.setHeaderLabels({QStringLiteral("Category"), QStringLiteral("Product")});
        tree.resize(420, 300);
        tree.show();
    }
};

// A list's rows, each its two texts.
QStringList rowsOf(const QTreeWidget& tree)
{
    QStringList rows;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        rows << tree.topLevelItem(i)->text(0) + u'\t' + tree.topLevelItem(i)->text(1);
    return rows;
}

} // namespace

// Each round types a word of its own, a letter at a time from the second,
// searching after each: in the dialog (shown), its list filled and painted;
// in the anchor, the same prepared query run through Qt SQL and its rows put
// into a shown QTreeWidget of two columns, painted. The two sides take turns
// round by round (the first swapped), by the wall clock, as the user waits;
// after each round both lists must hold the same rows.
static void BM_FindTemplateWhileTyping(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = catalogueFile(dir);
    auto catalogue = std::make_shared<clsTemplateDB>();
    catalogue->openFile(path);
    frmFindTemplate dialog(catalogue, QStringLiteral("Labels"));
    dialog.show();
    PlainList plain;

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_anchor"));
    db.setDatabaseName(path);
    db.open();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(searchSql());
    const QStringList words = typedWords(query);
    if (words.size() < 8) {
        state.SkipWithError("the catalogue gave too few words");
        return;
    }
    QCoreApplication::processEvents();

    bool same = true;
    qsizetype found = 0;
    // The side that runs second in a round compares the two lists.
    size_t sidesDone = 0;
    const auto compareOnSecond = [&](const QString& word) {
        if (++sidesDone % 2 != 0)
            return;
        const QStringList ours = rowsOf(*dialog.lsvProductMap), theirs = rowsOf(plain.tree);
        if (same && (ours != theirs || ours.isEmpty())) {
            same = false;
            std::printf("\"%s\": the dialog lists %lld rows (first \"%s\"), the plain list %lld (first \"%s\")\n",
                        qPrintable(word), qlonglong(ours.size()), qPrintable(ours.value(0)), qlonglong(theirs.size()),
                        qPrintable(theirs.value(0)));
        }
        found += ours.size();
    };
    benchAnchor::runPaired(
        state, "sqlite_query",
        [&](size_t i) {
            const QString& word = words[qsizetype(i % size_t(words.size()))];
            // The box still holds the previous round's word: each text below
            // differs from the one before, so each is one search.
            for (int n = 2; n <= word.size(); ++n) {
                dialog.txtProductName->setText(word.left(n));
                dialog.cmdSearch->click();
                dialog.lsvProductMap->repaint();
            }
            compareOnSecond(word);
        },
        [&](size_t i) {
            const QString& word = words[qsizetype(i % size_t(words.size()))];
            for (int n = 2; n <= word.size(); ++n) {
                query.bindValue(QStringLiteral(":product_name_"), clsTemplateDB::likePattern(word.left(n)));
                for (const char* p : {":category_name_", ":width_", ":height_", ":rows_", ":columns_", ":wild_character_"})
                    query.bindValue(QString::fromLatin1(p), QStringLiteral("%"));
                query.bindValue(QStringLiteral(":group_name_"), QStringLiteral("labels"));
                query.exec();
                QList<QTreeWidgetItem*> items;
                while (query.next())
                    items << new QTreeWidgetItem(QStringList{query.value(0).toString(), query.value(1).toString()});
                plain.tree.setUpdatesEnabled(false);
                plain.tree.clear();
                plain.tree.addTopLevelItems(items);
                plain.tree.setUpdatesEnabled(true);
                if (!items.isEmpty())
                    plain.tree.setCurrentItem(items.first());
                plain.tree.repaint();
            }
            compareOnSecond(word);
        },
        benchAnchor::Clock::Wall);
    benchAnchor::setTarget(state, "sqlite_query", 1.3);
    benchAnchor::sameOutput(state, same, "the dialog and the plain list hold different rows");
    state.counters["products_found"] = double(found) / double(std::max<int64_t>(1, state.iterations()));
    query = QSqlQuery();
    db.close();
}
BENCHMARK(BM_FindTemplateWhileTyping)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(0.5);

int main(int argc, char** argv) { return benchProgram::runAssembled(argc, argv); }
