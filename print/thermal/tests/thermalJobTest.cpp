// A whole label job on a thermal printer: the print engine drives the raw
// job, the objects hand themselves to the thermal output, and the stream
// arrives in the printer's file byte for byte; cancelling leaves no job.
#include "graphics/clsDrawContext.h"
#include "print/engine/clsPrintEngine.h"
#include "print/printers/modKVH.h"
#include "print/tests/printTestSupport.h"
#include "print/thermal/clsThermalOutput.h"
#include "print/thermal/modThermalJob.h"
#include "texts/modServices.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace printTest;

namespace {

const Stock kLabel{2000, 1000, 1, 1, 2000, 1000};

class ThermalJob : public ::testing::Test {
protected:
    void SetUp() override
    {
        modServices::Service<infThermalOutput>::install(std::make_shared<clsThermalOutput>());
    }
    std::shared_ptr<clsDocument> labelDocument(int32_t printerType)
    {
        auto document = makeDocument(kLabel, 0);
        auto printer = std::make_shared<clsPrinter>(QStringLiteral("Thermal_Test_Queue"));
        printer->setOutputFileName(path());
        settingsOf(*document)->setPrinterName(printer->deviceName());
        settingsOf(*document)->setPrinterObject(printer);
        settingsOf(*document)->setPrinterType(printerType);
        return document;
    }
    QString path() const { return dir.filePath(QStringLiteral("job.prn")); }
    QByteArray written() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_F(ThermalJob, ZPL2LabelJobArrivesWithHeaderFormatAndQuantity)
{
    auto document = labelDocument(modThermalJob::ptZPL2);
    optionsOf(*document)->setCopies(3);
    // One label per page: three pages.
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 203, false, false));
    const QByteArray job = written();
    // The header once, then one stored format holding the black box over
    // the left half of the label (1000 x 1000 mils: 203 x 203 dots in rows
    // of 28 bytes), recalled once and deleted.
    const QByteArray header = "^XA\r\n^MCY\r\n^XZ\r\n^XA\r\n^MTD^PW406^LH0,0\r\n^PR6,6,6^MD0^PON^MNW^MMT,Y^JSN\r\n^XZ\r\n";
    ASSERT_TRUE(job.startsWith(header + "^XA\r\n^DFR:QL2_FMT.ZPL\r\n^FO0,0^GFA,5684,5684,28,\r\n")) << job.left(300).data();
    EXPECT_TRUE(job.endsWith("^XZ\r\n^XA\r\n^XFR:QL2_FMT.ZPL\r\n^PQ1,0,0,N\r\n^XZ\r\n^XA\r\n^IDR:QL2_FMT.ZPL\r\n^XZ\r\n"));
    // The header once; the engine sends each of the three labels.
    EXPECT_EQ(job.count("^MCY"), 1);
    EXPECT_EQ(job.count("^DFR:QL2_FMT.ZPL"), 3);
    EXPECT_EQ(job.count("^IDR:QL2_FMT.ZPL"), 3);
    // A black first row: 203 set dots, then white padding to 224.
    const QByteArray firstRow = QByteArray(50, 'F') + "E0" + QByteArray(4, '0');
    EXPECT_TRUE(job.contains("\r\n" + firstRow + "\r\n"));
}

TEST_F(ThermalJob, EPL2LabelJobClearsAndPrintsEachPage)
{
    auto document = labelDocument(modThermalJob::ptEPL2);
    optionsOf(*document)->setCopies(2);
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 203, false, false));
    const QByteArray job = written();
    ASSERT_TRUE(job.startsWith("\r\nOD\r\nQ203,25\r\nq406\r\nS3\r\nD7\r\nZT\r\nJF\r\nN\r\nGW0,0,28,203,")) << job.left(80).data();
    EXPECT_TRUE(job.endsWith("\r\nP1\r\n"));
    EXPECT_EQ(job.count("\r\nP1\r\n"), 2);
    EXPECT_EQ(job.count("\r\nN\r\nGW"), 2);
}

TEST_F(ThermalJob, ThePrinterMakesTheDuplicateCopiesThroughItsQuantity)
{
    auto document = labelDocument(modThermalJob::ptZPL2);
    clsDrawContext context;
    clsPrintEngine().prepareDrawContext(context, document, nullptr, nullptr, clsDrawContext::dmLiveData,
                                        clsDrawDevice::dtPrinter);
    ASSERT_TRUE(modKVH::kvhStartDoc(context));
    context.getPrintContext().setDuplicateCopies(5);
    EXPECT_EQ(modKVH::kvhApplyCopies(context), 5);
    ASSERT_TRUE(modKVH::kvhStartPage(context));
    ASSERT_TRUE(modKVH::kvhEndPage(context));
    ASSERT_TRUE(modKVH::kvhEndDoc(context));
    EXPECT_TRUE(written().endsWith("^XA\r\n^DFR:QL2_FMT.ZPL\r\n^XZ\r\n^XA\r\n^XFR:QL2_FMT.ZPL\r\n^PQ5,0,0,N\r\n"
                                   "^XZ\r\n^XA\r\n^IDR:QL2_FMT.ZPL\r\n^XZ\r\n"));
}

TEST_F(ThermalJob, AbortCancelsTheJobWithoutPrintingThePage)
{
    auto document = labelDocument(modThermalJob::ptZPL2);
    clsDrawContext context;
    clsPrintEngine().prepareDrawContext(context, document, nullptr, nullptr, clsDrawContext::dmLiveData,
                                        clsDrawDevice::dtPrinter);
    ASSERT_TRUE(modKVH::kvhStartDoc(context));
    EXPECT_NE(context.getDrawDevice().getHPrinter(), 0);
    ASSERT_TRUE(modKVH::kvhStartPage(context));
    EXPECT_TRUE(modKVH::kvhAbortDoc(context));
    EXPECT_EQ(context.getDrawDevice().getHPrinter(), 0);
    EXPECT_FALSE(QFile::exists(path()));
    // Nothing more happens without an open job.
    EXPECT_FALSE(modThermalJob::endRawDocument(context));
    EXPECT_FALSE(modThermalJob::startRawPage(context));
}

TEST_F(ThermalJob, UnreachablePrinterStartsNoJob)
{
    auto document = labelDocument(modThermalJob::ptZPL2);
    settingsOf(*document)->getPrinterObject()->setOutputFileName(QStringLiteral("/nonexistent-dir/x/job.prn"));
    clsDrawContext context;
    clsPrintEngine().prepareDrawContext(context, document, nullptr, nullptr, clsDrawContext::dmLiveData,
                                        clsDrawDevice::dtPrinter);
    EXPECT_FALSE(modThermalJob::startRawDocument(context));
    EXPECT_EQ(context.getDrawDevice().getHPrinter(), 0);
}

} // namespace
