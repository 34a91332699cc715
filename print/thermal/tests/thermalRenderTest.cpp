// Whole labels printed in ZPL II and drawn by an independent renderer: every
// object lands where the program's own drawing of the label puts it (within
// one dot, at the printer's resolution and at every quarter turn), nothing
// prints that the design does not show, and every barcode of the rendered
// label decodes, with zxing-cpp, to the value it was given (a field's
// value for the label where the design holds a field).
#define ZX_USE_UTF8
#include "barcode/encoders/modBarcode.h"
#include "barcode/modBarcodeRegistration.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "fields/modFieldsRegistration.h"
#include "objects/text/clsCompositeField.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/clsStdPicture.h"
#include "objects/images/clsImage.h"
#include "objects/richtext/modRTF.h"
#include "objects/shapes/clsLine.h"
#include "objects/shapes/clsRectangle.h"
#include "objects/text/clsText.h"
#include "platform/gdi/gdiTypes.h"
#include "platform/rtf/rtfWriter.h"
#include "print/engine/clsPrintEngine.h"
#include "print/printers/modKVH.h"
#include "print/tests/printTestSupport.h"
#include "print/thermal/clsThermalOutput.h"
#include "print/thermal/modThermalJob.h"
#include "print/thermal/tests/thermalBarcodeSupport.h"
#include "texts/modServices.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <ZXing/ReadBarcode.h>
#include <functional>

using namespace printTest;

namespace {

// A 6 x 3.6 inch label of fifteen cells, one object each (the PDF417 symbol
// takes two).
constexpr int32_t kLabelWidth = 6000, kLabelHeight = 3600, kCell = 1200;

struct Placed {
    std::string name;
    std::unique_ptr<infDesignObject> object;
    std::string decoded; // what the symbol reads as; empty for no symbol
    ZXing::BarcodeFormat format = ZXing::BarcodeFormat::None;
    bool dotForDot = false; // every printed dot where the drawing has one, and no other (within 1 dot)
};

QRect inkBox(const QImage& image, const QRect& within)
{
    const QRect area = within.intersected(image.rect());
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(line[x]) < 128) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

bool inked(const QImage& image, int x, int y)
{
    return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128;
}

// The dots within `area` one picture has that the other has none of within
// one dot: how many, and the first of them.
int unmatched(const QImage& from, const QImage& in, const QRect& area, QPoint& first)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!inked(from, x, y))
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = inked(in, x + dx, y + dy);
            if (!near && n++ == 0)
                first = QPoint(x, y);
        }
    return n;
}

std::string rectText(const QRect& r)
{
    return r.isNull() ? std::string("nothing")
                      : QStringLiteral("(%1,%2)-(%3,%4)")
                            .arg(r.left())
                            .arg(r.top())
                            .arg(r.right())
                            .arg(r.bottom())
                            .toStdString();
}

class ThermalRender : public ThermalBarcodeTest {
protected:
    void SetUp() override
    {
        ThermalBarcodeTest::SetUp();
        modObjectsRegistration::registerFontSubstitutions();
        modBarcodeRegistration::registerClasses();
        modServices::Service<infThermalOutput>::install(std::make_shared<clsThermalOutput>());
        modFieldsRegistration::registerClasses();
        m_badge.setCompositeText(QStringLiteral("<<Badge>>"));
        auto serial = std::make_shared<clsVFSerialNumber>();
        serial->setStart(QStringLiteral("4711"));
        serial->setPrefix(QStringLiteral("SN-"));
        ASSERT_TRUE(m_badge.getVFList()->addVariableField(QStringLiteral("Badge"), serial));
    }

    // Node and the renderer that scripts/setup installs.
    QString renderer()
    {
        return QStringLiteral(QUILLORY_ZPL_RENDERER "/render.js");
    }

    // The label's objects in cells: column c, row r, at the angle.
    std::vector<Placed> label(double angle, int32_t /*dpi*/)
    {
        std::vector<Placed> out;
        auto cell = [](int c, int r) { return QPoint(c * kCell + 100, r * kCell + 100); };
        auto linear = [&](const char* name, int32_t symbology, const char* data, QPoint at, const char* decoded,
                          ZXing::BarcodeFormat format, bool check = false) {
            auto b = barcode({.symbology = symbology, .data = data, .left = at.x(), .top = at.y(), .width = 800,
                              .height = 500, .angle = angle, .check = check});
            out.push_back({name, std::move(b), decoded, format});
        };
        linear("Code 128", 8, "Lot 42 A", cell(0, 0), "Lot 42 A", ZXing::BarcodeFormat::Code128);
        {
            // Code 39 from a field of the label: the symbol reads as the
            // field's value, never as the tag.
            auto b = barcode({.symbology = 5, .data = "x", .left = cell(1, 0).x(), .top = cell(1, 0).y(),
                              .width = 800, .height = 500, .angle = angle});
            b->setCompositeField(&m_badge);
            out.push_back({"Code 39", std::move(b), "SN-4711", ZXing::BarcodeFormat::Code39});
        }
        linear("EAN-13", 2, "590123412345", cell(2, 0), "5901234123457", ZXing::BarcodeFormat::EAN13);
        linear("UPC-A", 0, "03600029145", cell(3, 0), "036000291452", ZXing::BarcodeFormat::UPCA);
        linear("Interleaved 2 of 5", 10, "1234567890", cell(4, 0), "1234567890", ZXing::BarcodeFormat::ITF);
        linear("GS1-128", 12, "(01)12345678901231", cell(0, 1), "0112345678901231", ZXing::BarcodeFormat::Code128);
        {
            // The renderer reads no column or row count from the command: it
            // chooses its own (for this data at 203 dpi the design's two
            // columns and seven rows, at 300 dpi others). Its corner is
            // compared at both, its size where the counts agree.
            // Centred in the empty block of columns 1-2 and rows 1-2, so
            // that it stays clear of the others at every turn.
            auto pdf = barcode2d(0, 10);
            pdf->setStaticData(QStringLiteral("PDF 417"));
            pdf->setNumOfDataCodewordColsOption(1);
            pdf->setNumOfDataCodewordCols(2);
            pdf->adjustBounds(pdf->getStaticData());
            pdf->setLeft(2 * kCell - pdf->getWidth() / 2);
            pdf->setTop(2 * kCell - pdf->getHeight() / 2);
            pdf->setAngle(angle);
            out.push_back({"PDF417", std::move(pdf), "PDF 417", ZXing::BarcodeFormat::PDF417});
        }
        {
            auto matrix = barcode2d(1, 20);
            matrix->setStaticData(QStringLiteral("DM 12345"));
            matrix->setLeft(cell(3, 1).x());
            matrix->setTop(cell(3, 1).y());
            matrix->setAngle(angle);
            out.push_back({"Data Matrix", std::move(matrix), "DM 12345", ZXing::BarcodeFormat::DataMatrix});
        }
        {
            auto t = std::make_unique<clsText>();
            t->setTextStyle(clsText::tsStraight);
            rtf::CharFormat f;
            f.fontName = QStringLiteral("Arial");
            f.points = 14;
            t->setTextRTF(rtf::write(rtf::Document::fromPlainText(QStringLiteral("Label"), f)));
            t->setAngle(angle);
            t->setCoordinates(cell(4, 1).x(), cell(4, 1).y() + 250, 700, 200);
            t->recalculateBounds();
            out.push_back({"text", std::move(t), {}, {}});
        }
        // A line from (x1, y1) to (x2, y2) mils, `width` mils wide.
        auto line = [&](const char* name, int32_t x1, int32_t y1, int32_t x2, int32_t y2, double width,
                        int32_t pattern, bool dotForDot) {
            auto l = std::make_unique<clsLine>();
            l->setX1(x1);
            l->setY1(y1);
            l->setX2(x2);
            l->setY2(y2);
            l->getDrawProperties().setDrawWidth(width);
            l->getDrawProperties().setDrawPattern(pattern);
            out.push_back({name, std::move(l), {}, {}, dotForDot});
        };
        const QPoint lines = cell(0, 2);
        line("line", lines.x(), lines.y() + 300, lines.x() + 700, lines.y() + 300, 20, gdi::psSolid, true);
        line("slanted line", lines.x() + 100, lines.y() + 450, lines.x() + 800, lines.y() + 550, 15, gdi::psSolid,
             false);
        {
            // An outline, and beside it in the same cell a box whose outline
            // is invisible and whose fill is transparent: it shows nothing.
            auto box = std::make_unique<clsRectangle>();
            box->reshape(cell(3, 2).x(), cell(3, 2).y(), 500, 300);
            box->getDrawProperties().setDrawWidth(15);
            box->getFillProperties().setfillPattern(1);
            out.push_back({"outline", std::move(box), {}, {}, true});
            auto hidden = std::make_unique<clsRectangle>();
            hidden->reshape(cell(3, 2).x() + 100, cell(3, 2).y() + 450, 500, 300);
            hidden->getDrawProperties().setDrawPattern(gdi::psNull);
            hidden->getFillProperties().setfillPattern(1);
            out.push_back({"invisible outline", std::move(hidden), {}, {}});
        }
        {
            // A dashed line and a dotted outline print their gaps, dot for
            // dot as the program draws them.
            line("dashed line", cell(1, 2).x(), cell(1, 2).y() + 1000, cell(1, 2).x() + 900, cell(1, 2).y() + 1000,
                 15, gdi::psDash, true);
            auto dotted = std::make_unique<clsRectangle>();
            dotted->reshape(cell(2, 2).x() + 500, cell(2, 2).y() + 650, 500, 300);
            dotted->getDrawProperties().setDrawWidth(10);
            dotted->getDrawProperties().setDrawPattern(gdi::psDot);
            dotted->getFillProperties().setfillPattern(1);
            out.push_back({"dotted outline", std::move(dotted), {}, {}, true});
            // Past the label's left edge: cut there, its dashes where the
            // drawing has them.
            line("dashed line past the edge", -230, lines.y() + 1000, lines.x() + 500, lines.y() + 1000, 15,
                 gdi::psDash, true);
        }
        {
            // A picture whose frame is invisible: only its dots print.
            QImage dots(40, 20, QImage::Format_RGB32);
            dots.fill(Qt::white);
            for (int y = 5; y < 15; ++y)
                for (int x = 10; x < 30; ++x)
                    dots.setPixel(x, y, qRgb(0, 0, 0));
            auto image = std::make_unique<clsImage>();
            image->setOriginalImage(std::make_shared<clsStdPicture>(dots));
            image->reshape(cell(4, 2).x(), cell(4, 2).y(), 600, 300);
            clsDrawProperties frame;
            frame.setDrawPattern(gdi::psNull);
            image->setDrawProperties(&frame);
            out.push_back({"picture", std::move(image), {}, {}});
        }
        {
            // A filled box reaching past the label's left edge: cut there.
            auto edge = std::make_unique<clsRectangle>();
            edge->reshape(-150, cell(0, 2).y() + 700, 400, 200);
            edge->getFillProperties().setfillPattern(0);
            edge->getFillProperties().setFillColor(0);
            out.push_back({"past the edge", std::move(edge), {}, {}, true});
        }
        {
            // A Data Matrix reaching past the label's top edge: cut there.
            auto matrix = barcode2d(1, 20);
            matrix->setStaticData(QStringLiteral("EDGE 1"));
            matrix->setLeft(920);
            matrix->setTop(-150);
            matrix->setAngle(angle);
            out.push_back({"Data Matrix past the edge", std::move(matrix), {}, {}});
        }
        return out;
    }

    // The objects drawn into a job for a printer of `dpi` (ZPL2 unless
    // another type is named).
    QByteArray job(int32_t dpi, std::vector<Placed>& objects, int32_t printerType = modThermalJob::ptZPL2)
    {
        const Stock stock{kLabelWidth, kLabelHeight, 1, 1, kLabelWidth, kLabelHeight};
        auto document = makeDocument(stock, 0);
        auto printer = std::make_shared<clsPrinter>(QStringLiteral("Thermal_Label_Queue"));
        printer->setOutputFileName(dir.filePath(QStringLiteral("job.zpl")));
        printer->setPrintQuality(static_cast<int16_t>(dpi));
        settingsOf(*document)->setPrinterName(printer->deviceName());
        settingsOf(*document)->setPrinterObject(printer);
        settingsOf(*document)->setPrinterType(printerType);
        clsDrawContext context;
        clsPrintEngine().prepareDrawContext(context, document, nullptr, nullptr, clsDrawContext::dmLiveData,
                                            clsDrawDevice::dtPrinter);
        EXPECT_TRUE(modKVH::kvhStartDoc(context));
        context.getPrintContext().setDuplicateCopies(1);
        EXPECT_TRUE(modKVH::kvhStartPage(context));
        for (Placed& p : objects)
            p.object->draw(context);
        EXPECT_TRUE(modKVH::kvhEndPage(context));
        EXPECT_TRUE(modKVH::kvhEndDoc(context));
        QFile file(printer->outputFileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The program's own drawing of one object on the whole label at dpi.
    static QImage drawn(infDesignObject& object, int32_t dpi)
    {
        QImage image(kLabelWidth * dpi / 1000, kLabelHeight * dpi / 1000, QImage::Format_RGB32);
        image.fill(Qt::white);
        // At the printer's resolution: a size in points (a barcode's
        // readable line) takes as many dots as on the printer.
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        {
            // A label printer gives a linear symbol's modules whole dots, so
            // the program draws them so for its job (beside those bars).
            const modBarcode::WholeDotModules wholeDots;
            auto target = std::make_shared<clsDrawTarget>(&image);
            target->setScaleLeft(0);
            target->setScaleTop(0);
            target->setScaleWidth(kLabelWidth);
            target->setScaleHeight(kLabelHeight);
            clsDrawContext scratch;
            scratch.setDrawMode(clsDrawContext::dmLiveData);
            scratch.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
            object.draw(scratch);
        }
        return image;
    }

    // The job rendered by the independent renderer: its one label.
    QImage render(const QByteArray& zpl, int32_t dpi)
    {
        const QString path = dir.filePath(QStringLiteral("render.zpl"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(zpl);
        file.close();
        QProcess node;
        // The renderer takes whole dots a millimetre; the label's size in
        // dots is what counts, so the millimetres follow from it.
        const int dotsPerMm = dpi == 300 ? 12 : 8;
        node.start(QStringLiteral("node"),
                   {renderer(), path, QString::number(kLabelWidth * dpi / 1000), QString::number(kLabelHeight * dpi / 1000),
                    QString::number(dotsPerMm), dir.filePath(QStringLiteral("label"))});
        EXPECT_TRUE(node.waitForFinished(-1));
        EXPECT_EQ(node.exitCode(), 0) << node.readAllStandardError().constData();
        EXPECT_EQ(node.readAllStandardOutput().trimmed(), "1");
        return QImage(dir.filePath(QStringLiteral("label-0.png"))).convertToFormat(QImage::Format_RGB32);
    }

    static ZXing::Result decode(const QImage& label, const QRect& area, ZXing::BarcodeFormat format)
    {
        // The cell on a white ground wide enough for every quiet zone.
        QImage crop(area.width() + 80, area.height() + 80, QImage::Format_Grayscale8);
        crop.fill(255);
        {
            QPainter p(&crop);
            p.drawImage(QPoint(40, 40), label.copy(area));
        }
        ZXing::DecodeHints hints;
        hints.setTryHarder(true);
        hints.setTryRotate(true);
        hints.setFormats(format);
        const ZXing::ImageView view(crop.constBits(), crop.width(), crop.height(), ZXing::ImageFormat::Lum,
                                    static_cast<int>(crop.bytesPerLine()));
        return ZXing::ReadBarcode(view, hints);
    }

    QTemporaryDir dir;
    clsCompositeField m_badge;
};

TEST_F(ThermalRender, EveryObjectOfAZPL2LabelLandsWhereTheProgramDrawsItAndEverySymbolReads)
{
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
        GTEST_SKIP() << "Node is not installed: the ZPL renderer runs under Node (scripts/setup installs the "
                        "renderer where Node is present)";
    // scripts/setup installs the renderer from the npm registry; where it
    // could not (no registry reachable), setup said so and this case says
    // why it did not run.
    if (!QFile::exists(QStringLiteral(QUILLORY_ZPL_RENDERER "/node_modules/zpl-renderer-js/package.json")))
        GTEST_SKIP() << "the ZPL renderer is not installed in testsupport/zpl (scripts/setup could not install it)";
    for (const int32_t dpi : {203, 300}) {
        for (const double angle : {0.0, 90.0, 180.0, 270.0}) {
            SCOPED_TRACE(QStringLiteral("%1 dpi, %2 degrees").arg(dpi).arg(angle).toStdString());
            std::vector<Placed> objects = label(angle, dpi);
            const QByteArray zpl = job(dpi, objects);
            ASSERT_FALSE(zpl.isEmpty());
            const QImage printed = render(zpl, dpi);
            ASSERT_FALSE(printed.isNull());
                    QVector<QRect> designed;
            for (Placed& p : objects) {
                SCOPED_TRACE(p.name);
                const QImage own = drawn(*p.object, dpi);
                const QRect mine = inkBox(own, own.rect());
                if (!mine.isNull())
                    designed << mine.adjusted(-1, -1, 1, 1);
                if (p.name == "invisible outline") {
                    EXPECT_TRUE(mine.isNull());
                    continue;
                }
                // Turned about its anchor, the symbol past the edge may lie
                // off the label whole: then nothing of it prints (the stray
                // dots below).
                if (mine.isNull() && p.name == "Data Matrix past the edge")
                    continue;
                ASSERT_FALSE(mine.isNull());
                // Around the object on the rendered label: the objects stand
                // far enough apart.
                const QRect around = mine.adjusted(-15, -15, 15, 15);
                const QRect theirs = inkBox(printed, around);
                // A printer's 2D module is a whole number of dots; the
                // program's is the design's mils: their sizes part by what
                // that rounding adds up to over the symbol.
                int slack = 1;
                if (const auto* symbol = dynamic_cast<const clsBarcode2d*>(p.object.get())) {
                    const double m = symbol->getModuleWidth() * dpi / 1000.0;
                    slack += static_cast<int>(std::ceil(std::max(mine.width(), mine.height()) *
                                                        std::fabs(m - std::round(m)) / m));
                }
                const std::string both = rectText(theirs) + " vs " + rectText(mine);
                EXPECT_LE(std::abs(theirs.left() - mine.left()), 1) << both;
                EXPECT_LE(std::abs(theirs.top() - mine.top()), 1) << both;
                if (p.name != "PDF417" || dpi == 203) {
                    EXPECT_LE(std::abs(theirs.width() - mine.width()), slack) << both;
                    EXPECT_LE(std::abs(theirs.height() - mine.height()), slack) << both;
                }
                if (p.dotForDot) {
                    // The gaps print as gaps: a solid bar would fill them.
                    QPoint at;
                    EXPECT_EQ(unmatched(printed, own, around, at), 0)
                        << "printed, not drawn, first at " << at.x() << "," << at.y();
                    EXPECT_EQ(unmatched(own, printed, around, at), 0)
                        << "drawn, not printed, first at " << at.x() << "," << at.y();
                }
                if (!p.decoded.empty()) {
                    const ZXing::Result result = decode(printed, around, p.format);
                    EXPECT_TRUE(result.isValid()) << "no " << p.name << " found";
                    EXPECT_EQ(result.text(), p.decoded);
                }
            }
            // Nothing prints outside what the program draws.
            int stray = 0;
            QPoint first;
            for (int y = 0; y < printed.height(); ++y)
                for (int x = 0; x < printed.width(); ++x)
                    if (qGray(reinterpret_cast<const QRgb*>(printed.constScanLine(y))[x]) < 128 &&
                        std::none_of(designed.begin(), designed.end(), [&](const QRect& r) { return r.contains(x, y); }))
                        if (stray++ == 0)
                            first = QPoint(x, y);
            EXPECT_EQ(stray, 0) << "first at " << first.x() << "," << first.y();
            if (HasFailure()) {
                printed.save(QDir::tempPath() + QStringLiteral("/thermal-render-%1-%2.png").arg(dpi).arg(angle));
                QFile keep(QDir::tempPath() + QStringLiteral("/thermal-render-%1-%2.zpl").arg(dpi).arg(angle));
                if (keep.open(QIODevice::WriteOnly))
                    keep.write(zpl);
                return;
            }
        }
    }
}

// The commands of a stream one a line, a graphic by its header alone.
QStringList commandLines(const QByteArray& stream)
{
    QStringList out;
    for (QString line : QString::fromLatin1(stream).split(QStringLiteral("\r\n")))
        out << (line.startsWith(QLatin1String("GW")) ? line.section(QLatin1Char(','), 0, 3) + QLatin1Char(',') : line);
    return out;
}

// No independent EPL2 renderer exists: the same labels' EPL2 streams are
// compared command by command with streams worked out by the same rules
// the ZPL2 jobs above are checked against the program's drawing by.
TEST_F(ThermalRender, EPL2LabelsAreTheGoldenStreams)
{
    struct Case {
        int32_t dpi;
        double angle;
        QStringList expected;
    };
    const QStringList header{"", "OD", "Q731,25", "q1218", "S3", "D7", "ZT", "JF", "N"};
    const Case cases[] = {
        // The 1D symbols the printer's command cannot give the program's
        // module (EAN-13 and UPC-A at one dot a module, below the
        // printer's two) go as drawn; the others have their bars at the
        // ZPL2 fields' corners, anchored where the printer turns them. The
        // box past the left edge and the Data Matrix past the top edge
        // (upright) are cut there, and so is the GS1-128 readable line,
        // wider than its box, at the left edge. A readable line is as tall
        // as its font's points at the printer's dots an inch. The dashed
        // line and the dotted outline go as drawn, never as a line or box
        // command.
        {203, 0,
         {"GW56,99,12,17,",
          "B39,20,0,1,1,2,70,N,\"Lot 42 A\"",
          "GW289,99,16,17,",
          "B287,20,0,3,1,2,70,N,\"SN-4711\"",
          "GW508,20,24,102,",
          "GW751,20,24,102,",
          "GW1014,100,16,16,",
          "B998,20,0,2,2,4,70,N,\"1234567890\"",
          "GW0,344,28,18,",
          "B34,264,0,1E,1,2,70,N,\"0112345678901231\"",
          "b383,466,P,209,43,x2,y6,l2,\"PDF 417\"",
          "GW751,264,12,73,",
          "GW995,315,12,51,",
          "LO18,567,147,4",
          "GW40,598,20,23,",
          "X750,507,3,853,569",
          "GW263,710,24,3,",
          "GW609,640,16,61,",
          "GW0,710,16,3,",
          "GW995,508,16,61,",
          "GW0,650,8,40,",
          "GW187,0,12,43,",
          "P1",
          ""}},
        {203, 90,
         {"GW99,57,4,89,",
          "B20,163,3,1,1,2,70,N,\"Lot 42 A\"",
          "GW343,46,4,111,",
          "B264,159,3,3,1,2,70,N,\"SN-4711\"",
          "GW508,20,16,162,",
          "GW751,20,16,162,",
          "GW1075,38,4,124,",
          "B995,179,3,2,2,4,70,N,\"1234567890\"",
          "GW99,239,4,215,",
          "B20,412,3,1E,1,2,70,N,\"0112345678901231\"",
          "b383,675,P,43,209,x2,y6,l2,o3,\"PDF 417\"",
          "GW751,597,12,73,",
          "GW995,219,8,96,",
          "LO18,567,147,4",
          "GW40,598,20,23,",
          "X750,507,3,853,569",
          "GW263,710,24,3,",
          "GW609,640,16,61,",
          "GW0,710,16,3,",
          "GW995,508,16,61,",
          "GW0,650,8,40,",
          "GW187,303,12,73,",
          "P1",
          ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        std::vector<Placed> objects = label(c.angle, c.dpi);
        const QStringList commands = commandLines(job(c.dpi, objects, modThermalJob::ptEPL2));
        EXPECT_EQ(commands.join(QLatin1Char('\n')).toStdString(), (header + c.expected).join(QLatin1Char('\n')).toStdString());
    }
}

} // namespace
