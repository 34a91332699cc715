// A print job whose record view has a printing rule (a count of cards
// printed, written into each record after its card): 1,000 SQLite-bound
// cards to PDF against the anchor, the same job of 100 cards run in the
// same process; the ratio is the time per card of the large job to that
// of the small one, 1 when the job grows linearly (no requery of the table
// per card).
#include "bench/benchAnchor.h"
#include "bench/benchProgram.h"
#include "core/taggedtext/modBufferIO.h"
#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "platform/rtf/rtfWriter.h"
#include "print/engine/clsPrintEngine.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/clsPrinterSettings.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kCards = 1000;
constexpr int kSmallJob = 100;

QString makeDatabase(const QString& folder)
{
    const QString path = folder + QStringLiteral("/counted.db");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchCounted"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE Cardholders (ID INTEGER PRIMARY KEY, Last TEXT, Cards INTEGER DEFAULT 0)"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO Cardholders (ID, Last) VALUES (?, ?)"));
        for (int id = 1; id <= kCards; ++id) {
            q.addBindValue(id);
            q.addBindValue(QStringLiteral("Lee%1").arg(id));
            q.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchCounted"));
    return path;
}

std::shared_ptr<clsDocument> makeCard(const QString& database, const QString& pdf, int cards)
{
    auto document = benchProgram::boundCard(database);
    const auto session = std::dynamic_pointer_cast<clsZDOSession>(document->getZDOSession());
    clsZDOColumnAttributes counted;
    counted.setColumnInfo(QStringLiteral("Cards"), QStringLiteral("3"), false);
    counted.getAutoFieldUpdate().setUpdateOnAction(clsZDOAutoFieldUpdate::Printed);
    counted.getAutoFieldUpdate().setFormula(clsZDOAutoFieldUpdate::AddNumber);
    counted.getAutoFieldUpdate().setValue(QStringLiteral("1"));
    session->getRecordView()->readObject(modBufferIO::writeElement(u"ZDOColumnAttributesList", counted.writeObject()));

    clsDesign& design = *std::dynamic_pointer_cast<clsCollDesigns>(document->getDesigns())->getCurrentDesign();
    rtf::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.points = 9;
    clsTextField field;
    field.getTextProperties().setTextRTF(rtf::write(rtf::Document::fromPlainText(QStringLiteral("<<Last>>"), f, rtf::alignLeft)));
    field.getTextProperties().setCoordinates(250, 250, 2000, 300);
    auto last = std::make_shared<clsVFDatabase>();
    last->setFieldName(QStringLiteral("Last"));
    field.getCompositeField().getVFList()->addVariableField(QStringLiteral("Last"), last);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otTextField, &field);
    design.getLayers(DesignSide::front)->getLayerItem(1)->getObjects()->addObject(object);

    auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    printer->setOutputFileName(pdf);
    std::dynamic_pointer_cast<clsPrinterSettings>(document->getPrinterSettings())->setPrinterObject(printer);
    const auto records = document->getSessionRecordset();
    records->getSelectionList()->clear();
    records->getSelectionList()->addRange(1, cards);
    return document;
}

double printSeconds(const QString& database, const QString& pdf, int cards, bool& ok)
{
    auto document = makeCard(database, pdf, cards);
    const double start = benchAnchor::cpuNow();
    clsPrintEngine engine;
    ok = engine.printPages(document, 1, cards, PrintSide::front, false, 300, false, false) && ok;
    return benchAnchor::secondsSince(start);
}

} // namespace

static void BM_PrintWithAutoUpdate(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString database = makeDatabase(dir.path());
    const QString pdf = dir.filePath(QStringLiteral("counted.pdf"));
    bool ok = true;
    double small = 0;
    double large = 0;
    int runs = 0;
    for (auto _ : state) {
        // Interleaved: the anchor job, then the measured one.
        small += printSeconds(database, pdf, kSmallJob, ok);
        large += printSeconds(database, pdf, kCards, ok);
        ++runs;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchCheck"));
    int counted = 0;
    {
        db.setDatabaseName(database);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT SUM(Cards) FROM Cardholders"));
        counted = q.next() ? q.value(0).toInt() : 0;
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("benchCheck"));
    const double perCardSmall = small / (runs * kSmallJob);
    const double perCardLarge = large / (runs * kCards);
    state.counters["ms_per_card"] = perCardLarge * 1000;
    benchAnchor::setRatio(state, "100_card_job_per_card", perCardLarge, perCardSmall);
    if (!ok)
        state.SkipWithError("the print job failed");
    else if (counted != runs * (kSmallJob + kCards))
        state.SkipWithError("not every printed card was counted");
    std::printf("%d cards: %.3f ms per card, %d cards: %.3f ms per card (%.2f x); %d cards counted\n", kSmallJob,
                perCardSmall * 1000, kCards, perCardLarge * 1000, perCardLarge / perCardSmall, counted);
}
BENCHMARK(BM_PrintWithAutoUpdate)->Unit(benchmark::kSecond)->Iterations(2);

int main(int argc, char** argv) { return benchProgram::runInProgram(argc, argv); }
