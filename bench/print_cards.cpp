// 10,000 database-bound CR80 cards printed to PDF through every real layer:
// a SQLite file of cardholders whose photos (50 distinct JPEG files) are
// BLOBs, a card with the photo, the names, a serial number and the date in
// text, a Code 128 of the record's id and a Data Matrix. Reported: cards per
// second (process CPU time), its ratio to the anchor the issue names (a
// widely used open-source label program merges such cards at 26 cards per
// second), the PDF's size and the number of image objects in it (each
// distinct photo is embedded once).
#include "app/modAppRoot.h"
#include "app/modMainCommon.h"
#include "app/modMainTessarySuite.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "barcode/twod/clsBarcode2d.h"
#include "bench/benchAnchor.h"
#include "bench/benchProgram.h"
#include "core/taggedtext/modBufferIO.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "fields/kinds/clsVFDate.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "objects/images/clsDBImage.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "platform/rtf/rtfWriter.h"
#include "print/engine/clsPrintEngine.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/clsPrinterSettings.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kCards = 10000;
constexpr int kPhotos = 50;
constexpr double kAnchorCardsPerSecond = 26.0;

QString makeDatabase(const QString& folder)
{
    const QString path = folder + QStringLiteral("/cards.db");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchCards"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE Cardholders (ID INTEGER PRIMARY KEY, First TEXT, Last TEXT, Photo BLOB)"));
        db.transaction();
        std::vector<QByteArray> photos;
        for (int i = 0; i < kPhotos; ++i)
            photos.push_back(benchProgram::photo(i, 300, 375));
        q.prepare(QStringLiteral("INSERT INTO Cardholders VALUES (?, ?, ?, ?)"));
        for (int id = 1; id <= kCards; ++id) {
            q.addBindValue(id);
            q.addBindValue(QStringLiteral("Ann%1").arg(id));
            q.addBindValue(QStringLiteral("Lee%1").arg(id * 7));
            q.addBindValue(photos[static_cast<size_t>(id % kPhotos)]);
            q.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchCards"));
    return path;
}

void addObject(clsDesign& design, int32_t type, const infDesignObject& data)
{
    auto object = std::make_shared<clsObject>();
    object->setObjectData(type, &data);
    design.getLayers(DesignSide::front)->getLayerItem(1)->getObjects()->addObject(object);
}

std::shared_ptr<clsVFDatabase> column(const QString& name)
{
    auto field = std::make_shared<clsVFDatabase>();
    field->setFieldName(name);
    return field;
}

void addText(clsDesign& design, int32_t y, const QString& text,
             const std::vector<std::pair<QString, VariableFieldPtr>>& fields)
{
    rtf::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.points = 9;
    clsTextField field;
    field.getTextProperties().setTextRTF(rtf::write(rtf::Document::fromPlainText(text, f, rtf::alignLeft)));
    field.getTextProperties().getTextBoxProperties().setFitToBox(false);
    field.getTextProperties().getTextBoxProperties().setBoxWidth(2000);
    field.getTextProperties().getTextBoxProperties().setBoxHeight(300);
    field.getTextProperties().setCoordinates(1250, y, 2000, 300);
    for (const auto& [name, value] : fields)
        field.getCompositeField().getVFList()->addVariableField(name, value);
    addObject(design, infDesignObject::otTextField, field);
}

std::shared_ptr<clsDocument> makeCard(const QString& database, const QString& pdf)
{
    auto document = benchProgram::boundCard(database);
    const auto session = std::dynamic_pointer_cast<clsZDOSession>(document->getZDOSession());

    clsDesign& design = *std::dynamic_pointer_cast<clsCollDesigns>(document->getDesigns())->getCurrentDesign();
    clsDBImage picture;
    picture.setDBText(QStringLiteral("<<Photo>>"));
    picture.reshape(125, 125, 1000, 1250);
    addObject(design, infDesignObject::otDBImage, picture);
    addText(design, 125, QStringLiteral("<<Last>>, <<First>>"),
            {{QStringLiteral("Last"), column(QStringLiteral("Last"))},
             {QStringLiteral("First"), column(QStringLiteral("First"))}});
    auto serial = std::make_shared<clsVFSerialNumber>();
    serial->setStart(QStringLiteral("100001"));
    serial->setMax(QStringLiteral("999999"));
    serial->setSerializeOn(1);
    auto date = std::make_shared<clsVFDate>();
    date->setFormatString(QStringLiteral("MM/DD/YYYY"));
    addText(design, 450, QStringLiteral("No. <<Serial>> of <<Issued>>"),
            {{QStringLiteral("Serial"), serial}, {QStringLiteral("Issued"), date}});

    clsCompositeField composite;
    composite.setCompositeText(QStringLiteral("<<ID>>"));
    composite.getVFList()->addVariableField(QStringLiteral("ID"), column(QStringLiteral("ID")));
    clsBarcode code128;
    code128.setSymbology(modBarcodeAttributes::Code128);
    code128.setCompositeField(&composite);
    code128.setLeft(1250);
    code128.setTop(900);
    code128.setWidth(1800);
    code128.setHeight(450);
    addObject(design, infDesignObject::otBarcode, code128);
    clsBarcode2d matrix;
    matrix.setCodeType(1);
    matrix.setStaticData(QStringLiteral("QUILLORY CARDHOLDER"));
    matrix.setLeft(200);
    matrix.setTop(1450);
    addObject(design, infDesignObject::otBarcode2d, matrix);

    auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    printer->setOutputFileName(pdf);
    std::dynamic_pointer_cast<clsPrinterSettings>(document->getPrinterSettings())->setPrinterObject(printer);
    const auto records = document->getSessionRecordset();
    records->getSelectionList()->clear();
    records->getSelectionList()->addRange(1, kCards);
    return document;
}

// Image objects of a PDF as QPdfWriter writes them.
int imageObjects(const QByteArray& pdf)
{
    return static_cast<int>(pdf.count("/Subtype /Image"));
}

} // namespace

static void BM_PrintDatabaseCardsToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString database = makeDatabase(dir.path());
    const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
    bool ok = true;
    const benchAnchor::LoopTimer timer;
    for (auto _ : state) {
        state.PauseTiming();
        auto document = makeCard(database, pdf);
        state.ResumeTiming();
        clsPrintEngine engine;
        ok = engine.printPages(document, 1, kCards, PrintSide::front, false, 300, false, false) && ok;
    }
    const double seconds = timer.perIteration(state);
    const double cardsPerSecond = seconds > 0 ? kCards / seconds : 0.0;
    QFile file(pdf);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    state.counters["cards_per_s"] = cardsPerSecond;
    state.counters["x_26_cards_per_s"] = cardsPerSecond / kAnchorCardsPerSecond;
    state.counters["pdf_MB"] = static_cast<double>(bytes.size()) / 1048576.0;
    state.counters["image_objects"] = imageObjects(bytes);
    state.counters["distinct_photos"] = kPhotos;
    if (!ok)
        state.SkipWithError("the print job failed");
    else if (imageObjects(bytes) != kPhotos)
        state.SkipWithError("the PDF does not hold each distinct photo exactly once");
    std::printf("%d cards: %.0f cards/s (%.1f x the 26 cards/s anchor), PDF %.1f MB, %d image objects for %d "
                "distinct photos\n",
                kCards, cardsPerSecond, cardsPerSecond / kAnchorCardsPerSecond,
                static_cast<double>(bytes.size()) / 1048576.0, imageObjects(bytes), kPhotos);
}
BENCHMARK(BM_PrintDatabaseCardsToPdf)->Unit(benchmark::kSecond)->Iterations(1);

// The peak memory a job of 1,000, 4,000 and 10,000 of the cards adds (the
// same 50 distinct photos throughout), each run apart in the same process;
// x_1000_cards is a job's peak over the 1,000-card job's (target: at most
// 1.15 for 10,000, so a job's memory does not grow with its records).
static void BM_PrintCardsPeak(benchmark::State& state)
{
    static QTemporaryDir dir;
    static const QString database = makeDatabase(dir.path());
    static double firstPeak = 0;
    const int cards = static_cast<int>(state.range(0));
    const QString pdf = dir.filePath(QStringLiteral("peak.pdf"));
    bool ok = true;
    double peak = 0;
    for (auto _ : state) {
        auto document = makeCard(database, pdf);
        const auto records = document->getSessionRecordset();
        records->getSelectionList()->clear();
        records->getSelectionList()->addRange(1, cards);
        peak = benchAnchor::peakBytes([&] {
            clsPrintEngine engine;
            ok = engine.printPages(document, 1, cards, PrintSide::front, false, 300, false, false) && ok;
        });
    }
    if (cards == 1000)
        firstPeak = peak;
    benchAnchor::setPeak(state, peak, 0);
    state.counters["x_1000_cards"] = firstPeak > 0 ? peak / firstPeak : 0.0;
    if (!ok)
        state.SkipWithError("the print job failed");
}
BENCHMARK(BM_PrintCardsPeak)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv) { return benchProgram::runInProgram(argc, argv); }
