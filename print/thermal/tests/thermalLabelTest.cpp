// Whole labels on the label printers, through the design objects' own
// draw: the stream that arrives in the printer's file is compared byte for
// byte with one written by hand from the language guides (texts, drawn at
// the printer's resolution, are checked for their place, size and turn).
#include "graphics/clsDrawContext.h"
#include "core/taggedtext/modBufferIO.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "fields/modFieldsRegistration.h"
#include "graphics/clsStdPicture.h"
#include "objects/text/clsCompositeField.h"
#include "objects/modObjectsRegistration.h"
#include "objects/richtext/modRTF.h"
#include "platform/gdi/gdiTypes.h"
#include "platform/rtf/rtfWriter.h"
#include "objects/text/clsText.h"
#include "barcode/modBarcodeRegistration.h"
#include "objects/shapes/clsLine.h"
#include "print/engine/clsPrintEngine.h"
#include "print/printers/modKVH.h"
#include "print/tests/printTestSupport.h"
#include "print/thermal/clsThermalOutput.h"
#include "print/thermal/modThermalBits.h"
#include "print/thermal/modThermalJob.h"
#include "print/thermal/modThermalLayout.h"
#include "print/thermal/tests/thermalBarcodeSupport.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modServices.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

using namespace printTest;

namespace {

const Stock kLabel{2000, 1000, 1, 1, 2000, 1000};
constexpr int32_t Ean13Symbol = 2, Code128Symbol = 8, Ucc128Symbol = 12;

// A graphic of the stream read back: its place and its dots.
struct Graphic {
    int x = 0;
    int y = 0;
    QImage image;
};

class ThermalLabel : public ThermalBarcodeTest {
protected:
    void SetUp() override
    {
        ThermalBarcodeTest::SetUp();
        modObjectsRegistration::registerFontSubstitutions();
        modServices::Service<infThermalOutput>::install(std::make_shared<clsThermalOutput>());
    }

    // One label drawn by `draw` with `copies` duplicate copies.
    QByteArray job(int32_t printerType, int32_t copies, const std::function<void(clsDrawContext&)>& draw)
    {
        auto document = makeDocument(kLabel, 0);
        auto printer = std::make_shared<clsPrinter>(QStringLiteral("Thermal_Label_Queue"));
        printer->setOutputFileName(dir.filePath(QStringLiteral("job.prn")));
        settingsOf(*document)->setPrinterName(printer->deviceName());
        settingsOf(*document)->setPrinterObject(printer);
        settingsOf(*document)->setPrinterType(printerType);
        clsDrawContext context;
        clsPrintEngine().prepareDrawContext(context, document, nullptr, nullptr, clsDrawContext::dmLiveData,
                                            clsDrawDevice::dtPrinter);
        EXPECT_TRUE(modKVH::kvhStartDoc(context));
        context.getPrintContext().setDuplicateCopies(copies);
        EXPECT_TRUE(modKVH::kvhStartPage(context));
        draw(context);
        EXPECT_TRUE(modKVH::kvhEndPage(context));
        EXPECT_TRUE(modKVH::kvhEndDoc(context));
        QFile file(printer->outputFileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void drawShapes(clsDrawContext& context)
    {
        auto* thermal = modServices::Service<infThermalOutput>::get("ThermalLabel");
        ASSERT_NE(thermal, nullptr);
        EXPECT_TRUE(thermal->printLine(context, 500, 1000, 3500, 1000, 20));
        auto outline = filledBox(100, 100, 1800, 800, 0);
        EXPECT_TRUE(thermal->printRectangle(context, *outline, 100, 100, 1900, 900, 10, 1, 0));
        // 16 x 2 dots: the left half of the first row and all the second
        // row black.
        QImage picture(16, 2, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int x = 0; x < 16; ++x) {
            picture.setPixel(x, 1, qRgb(0, 0, 0));
            if (x < 8)
                picture.setPixel(x, 0, qRgb(0, 0, 0));
        }
        EXPECT_TRUE(thermal->printImage(context, std::make_shared<clsStdPicture>(picture), 0, 0, 79, 10, false));
    }

    static std::unique_ptr<clsText> text(double angle)
    {
        auto t = std::make_unique<clsText>();
        t->setTextStyle(clsText::tsStraight);
        rtf::CharFormat f;
        f.fontName = QStringLiteral("Arial");
        f.points = 14;
        t->setTextRTF(rtf::write(rtf::Document::fromPlainText(QStringLiteral("MMMM......."), f)));
        t->setAngle(angle);
        t->setCoordinates(1200, 1200, 1000, 200);
        t->recalculateBounds();
        return t;
    }

    QTemporaryDir dir;
};

// The ZPL graphic fields of a stream, decoded.
QList<Graphic> zplGraphics(const QByteArray& stream)
{
    QList<Graphic> out;
    static const QRegularExpression field(
        QStringLiteral("\\^FO(\\d+),(\\d+)\\^GFA,(\\d+),\\d+,(\\d+),((?:\\r\\n[0-9A-F]+)+)\\^FS\\r\\n"));
    auto it = field.globalMatch(QString::fromLatin1(stream));
    while (it.hasNext()) {
        const auto m = it.next();
        const int rowBytes = m.captured(4).toInt();
        const QStringList rows = m.captured(5).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        Graphic g{m.captured(1).toInt(), m.captured(2).toInt(), QImage(rowBytes * 8, int(rows.size()), QImage::Format_Mono)};
        g.image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)}); // a set bit prints
        for (int y = 0; y < rows.size(); ++y) {
            const QByteArray bytes = QByteArray::fromHex(rows[y].toLatin1());
            for (int x = 0; x < rowBytes * 8; ++x)
                g.image.setPixel(x, y, (bytes[x / 8] >> (7 - x % 8)) & 1 ? 1 : 0);
        }
        out << g;
    }
    return out;
}

// The commands of a stream one a line, a graphic by its header alone (the
// ZPL field's rows of digits left out, the EPL2 command cut after its
// sizes).
QStringList commandLines(const QByteArray& stream)
{
    static const QRegularExpression row(QStringLiteral("^[0-9A-F]+(\\^FS)?$"));
    QStringList out;
    for (QString line : QString::fromLatin1(stream).split(QStringLiteral("\r\n"))) {
        if (row.match(line).hasMatch())
            continue;
        if (line.startsWith(QLatin1String("GW")))
            line = line.section(QLatin1Char(','), 0, 3) + QLatin1Char(',');
        out << line;
    }
    return out;
}

// Where most ink lies: the sign of its centre's offset from the middle.
QPoint heavySide(const QImage& image)
{
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                sx += x;
                sy += y;
                ++n;
            }
    if (n == 0)
        return {};
    const double cx = sx / n - image.width() / 2.0;
    const double cy = sy / n - image.height() / 2.0;
    auto sign = [](double v, int size) { return std::abs(v) < size * 0.1 ? 0 : (v < 0 ? -1 : 1); };
    return {sign(cx, image.width()), sign(cy, image.height())};
}

TEST_F(ThermalLabel, ZPL2LabelOfShapesTextsAndBarcodesWithCopies)
{
    const QByteArray stream = job(modThermalJob::ptZPL2, 3, [this](clsDrawContext& context) {
        drawShapes(context);
        for (double angle : {0.0, 90.0, 180.0, 270.0})
            text(angle)->draw(context);
        barcode({Code128Symbol, "Lot a>1"})->draw(context);
        barcode({.symbology = Ean13Symbol, .data = "59012341234512", .addOn = 1})->draw(context);
        barcode({Ucc128Symbol, "(01)12345678901231(10)AB1"})->draw(context);
        auto matrix = barcode2d(1, 20);
        matrix->setStaticData(QStringLiteral("Lot ^XZ~\\"));
        matrix->draw(context);
        auto pdf = barcode2d(0, 10);
        pdf->setAngle(90);
        pdf->draw(context);
    });
    const QByteArray header = "^XA\r\n^MCY\r\n^XZ\r\n^XA\r\n^MTD^PW406^LH0,0\r\n^PR6,6,6^MD0^PON^MNW^MMT,Y^JSN\r\n^XZ\r\n"
                              "^XA\r\n^DFR:QL2_FMT.ZPL\r\n";
    // The line's width centred on it, square ends; the outline's pen on
    // the box's edge dots.
    const QByteArray shapes = "^FO100,201^GB613,4,4^FS\r\n"
                              "^FO19,19^GB367,164,2,B,0^FS\r\n"
                              "^FO0,0^GFA,8,8,4,\r\nFF000000\r\nFFFF0000^FS\r\n";
    ASSERT_TRUE(stream.startsWith(header + shapes)) << stream.left(400).constData();
    const qsizetype barcodes = stream.indexOf("^FO132,244^BY");
    ASSERT_GT(barcodes, 0) << stream.constData();
    // Each barcode: its readable line (and the guard bars reaching into
    // it) as the program draws it, then its bars; the 2D symbols at their
    // own corner inside the quiet zone, the Data Matrix with its shape.
    const QStringList expected{"^FO204,344^GFA,192,192,12,",
                               "^FO132,244^BY2,2.0^BCN,90,N,N,N,N^FH\\^FD>:Lot a><1^FS",
                               "^FO112,254^GFA,3392,3392,32,",
                               "^FO125,244^BY2,2.0^BEN,90,N,N^FH\\^FD590123412345^FS",
                               "^FO331,276^BY2,2.0^BSN,58,N,N^FH\\^FD12^FS",
                               "^FO91,343^GFA,760,760,40,",
                               "^FO149,244^BY1,2.0^BCN,90,N,N,N,N^FH\\^FD>;>8011234567890123110>6AB1^FS",
                               "^FO59,59^BXN,4,200,32,8,6,`,2^FH\\^FD\\4C\\6F\\74\\20\\5E\\58\\5A\\7E\\5C^FS",
                               "^FO55,278^BY2^B7B,6,2,1,12,N^FH\\^FD\\31\\32\\33\\34\\35^FS",
                               "^XZ", "^XA", "^XFR:QL2_FMT.ZPL", "^PQ3,0,0,N", "^XZ", "^XA", "^IDR:QL2_FMT.ZPL",
                               "^XZ", ""};
    EXPECT_EQ(commandLines(stream.mid(stream.lastIndexOf("\r\n^FO", barcodes - 3) + 2)), expected);
    EXPECT_EQ(stream.count("^XZ"), 5) << "the data's ^XZ never reaches the stream as a command";

    // The four texts: graphic fields at the text's box, turned
    // counter-clockwise by their quarter turns as on the screen.
    const QList<Graphic> graphics = zplGraphics(stream.left(barcodes));
    ASSERT_EQ(graphics.size(), 6) << "the picture, four texts, the first barcode's readable line";
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i * 90);
        const auto t = text(i * 90.0);
        const auto box = t->getBoundingBox();
        const Graphic& g = graphics[i + 1];
        EXPECT_EQ(g.x, modThermalLayout::pixelOf(box->getX(), 203));
        EXPECT_EQ(g.y, modThermalLayout::pixelOf(box->getY(), 203));
        const int w = modThermalBits::milsToDots(box->getWidth(), 203);
        const int h = modThermalBits::milsToDots(box->getHeight(), 203);
        ASSERT_EQ(g.image.height(), h);
        ASSERT_EQ(g.image.width(), modThermalBits::rowBytes(w) * 8);
        const QImage dots = g.image.copy(0, 0, w, h).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(i % 2 == 0, w > 2 * h) << "upright texts are wide, turned ones tall";
        // The heavy "MMMM" end: left upright, then bottom, right, top.
        const QPoint sides[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
        EXPECT_EQ(heavySide(dots), sides[i]);
    }
}

TEST_F(ThermalLabel, EPL2LabelOfShapesTextsAndBarcodesWithCopies)
{
    const QByteArray stream = job(modThermalJob::ptEPL2, 3, [this](clsDrawContext& context) {
        drawShapes(context);
        text(90)->draw(context);
        barcode({Code128Symbol, "Say \"hi\" \\"})->draw(context);
        barcode({Ucc128Symbol, "(01)12345678901231(10)AB1(21)X9"})->draw(context);
        auto pdf = barcode2d(0, 15);
        pdf->setStaticData(QStringLiteral("a\\b\"c"));
        pdf->draw(context);
        // Data Matrix, and PDF417 with a line break, go as graphics.
        barcode2d(1, 20)->draw(context);
        auto lines = barcode2d(0, 15);
        lines->setStaticData(QStringLiteral("line 1\r\nline 2"));
        lines->draw(context);
    });
    QByteArray picture = "GW0,0,4,2,";
    picture += QByteArray::fromHex("00FFFFFF0000FFFF") + "\r\n";
    const QByteArray start = "\r\nOD\r\nQ203,25\r\nq406\r\nS3\r\nD7\r\nZT\r\nJF\r\nN\r\n"
                             "LO100,201,613,4\r\n"
                             "X19,19,2,386,183\r\n" + picture;
    ASSERT_TRUE(stream.startsWith(start)) << stream.left(200).toHex().constData();
    // The text, then each barcode's readable line as a graphic before its
    // bars; PDF417 at its corner inside the quiet zone; Data Matrix, and
    // PDF417 with a line break, as the drawn symbol.
    const QStringList expected{"GW244,36,8,208,",
                               "GW192,343,16,21,",
                               "B171,244,0,1,1,2,90,N,\"Say \\\"hi\\\" \\\\\"",
                               "GW57,343,48,19,",
                               "B116,244,0,1E,1,2,90,N,\"011234567890123110AB1\x06" "21X9\"",
                               "b57,57,P,262,146,x3,y9,\"a\\\\b\\\"c\"",
                               "GW51,51,8,57,",
                               "GW51,51,36,204,",
                               "P3",
                               ""};
    EXPECT_EQ(commandLines(stream.mid(start.size())), expected);
    EXPECT_FALSE(stream.contains("line 1"));
}

// The languages have no ellipse: it goes as the program draws it, outline
// and all, at its place on the label.
TEST_F(ThermalLabel, AnEllipseGoesAsItIsDrawn)
{
    const auto draw = [](clsDrawContext& context) {
        auto ellipse = std::make_shared<clsObject>();
        ellipse->setObjectData(infDesignObject::otEllipse, nullptr);
        ellipse->reshape(500, 300, 1000, 600);
        ellipse->setProperty(infDesignObject::pidPenColor, 0);
        ellipse->setProperty(infDesignObject::pidFillPattern, 1);
        ellipse->setProperty(infDesignObject::pidOutlineWidth, 20.0);
        ellipse->draw(context);
    };
    const QList<Graphic> graphics = zplGraphics(job(modThermalJob::ptZPL2, 1, draw));
    ASSERT_EQ(graphics.size(), 1);
    const Graphic& g = graphics[0];
    // The box's dots, 101 to 304 across and 61 to 183 down at 203 dots an
    // inch: the outline reaches its edges, the middle stays white.
    const auto black = [&](int x, int y) { return g.image.pixelIndex(x - g.x, y - g.y) == 1; };
    EXPECT_NEAR(g.x, 99, 2);
    EXPECT_NEAR(g.y, 59, 2);
    EXPECT_TRUE(black(102, 122));
    EXPECT_TRUE(black(303, 122));
    EXPECT_TRUE(black(203, 62));
    EXPECT_TRUE(black(203, 182));
    EXPECT_FALSE(black(203, 122));
    const QStringList epl2 = commandLines(job(modThermalJob::ptEPL2, 1, draw));
    EXPECT_EQ(epl2.filter(QRegularExpression(QStringLiteral("^GW\\d+,\\d+,"))).size(), 1) << epl2.join(u'|').toStdString();
}

} // namespace

namespace {

TEST_F(ThermalLabel, DataWithALineBreakIsRefusedWithAMessageAndTheLabelGoesOn)
{
    const QByteArray stream = job(modThermalJob::ptZPL2, 1, [this](clsDrawContext& context) {
        barcode({Code128Symbol, "Line 1\r\n^XZ~JR"})->draw(context);
        barcode({Code128Symbol, "Next"})->draw(context);
    });
    EXPECT_FALSE(stream.contains("Line 1"));
    EXPECT_TRUE(stream.contains("^FH\\^FD>:Next^FS\r\n^XZ\r\n^XA\r\n^XFR:QL2_FMT.ZPL\r\n^PQ1,0,0,N\r\n"));
    EXPECT_EQ(stream.count("^XZ"), 5);
    // Refused as on a card printer: the symbol cannot carry the data.
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, QStringLiteral("Code 128"));
    EXPECT_EQ(shown()[0].text.toStdString(), modCaptionsCommon::getMessageInvalidCode128Data(0).toStdString());
}

} // namespace

namespace {

// A record value reaches the barcode's field as data only: a serial number
// whose prefix and suffix hold a format end, a control prefix, quotes and
// backslashes.
TEST_F(ThermalLabel, FieldValuesOfTheLabelAreDataNeverCommands)
{
    modFieldsRegistration::registerClasses();
    clsCompositeField field;
    field.setCompositeText(QStringLiteral("<<Badge>>"));
    auto serial = std::make_shared<clsVFSerialNumber>();
    serial->setStart(QStringLiteral("4711"));
    serial->setPrefix(QStringLiteral("^XZ~JR\\\""));
    serial->setSuffix(QStringLiteral("\"\\^FS"));
    ASSERT_TRUE(field.getVFList()->addVariableField(QStringLiteral("Badge"), serial));
    auto draw = [&](clsDrawContext& context) {
        auto b = barcode({Code128Symbol, "x"});
        b->setCompositeField(&field);
        b->draw(context);
    };
    const QByteArray zpl = job(modThermalJob::ptZPL2, 1, draw);
    EXPECT_TRUE(zpl.contains("^BCN,90,N,N,N,N^FH\\^FD>:\\5EXZ\\7EJR\\5C\">54711>6\"\\5C\\5EFS^FS\r\n")) << zpl.constData();
    EXPECT_EQ(zpl.count("^XZ"), 5);
    const QByteArray epl = job(modThermalJob::ptEPL2, 1, draw);
    EXPECT_TRUE(epl.contains(",N,\"^XZ~JR\\\\\\\"4711\\\"\\\\^FS\"\r\nP1\r\n")) << epl.constData();
}

} // namespace

namespace {

// A whole 4 x 2 inch label through the print engine: boxes in its four
// corners and its middle, a line across it and a barcode near its far
// corner. Every object reaches the stream, in the layer's order.
class ThermalLabelJob : public ThermalLabel {
protected:
    void SetUp() override
    {
        ThermalLabel::SetUp();
        modBarcodeRegistration::registerClasses();
    }

    QByteArray print(int32_t printerType)
    {
        const Stock stock{4000, 2000, 1, 1, 4000, 2000};
        auto document = makeDocument(stock, 0);
        const auto designs = clsCollDesigns::ofDocument(*document);
        const auto objects = designs->getCurrentDesign()->getLayers(DesignSide::front)->getLayerItem(1)->getObjects();
        objects->clearAllObjects();
        for (const QPoint& corner : {QPoint(100, 100), QPoint(3500, 100), QPoint(100, 1500), QPoint(3500, 1500),
                                     QPoint(1800, 900)}) {
            ObjectPtr box = filledBox(corner.x(), corner.y(), 400, 400, 0);
            box->setProperty(infDesignObject::pidFillPattern, 1);
            // The middle box's outline is dotted.
            if (corner == QPoint(1800, 900))
                box->setProperty(infDesignObject::pidOutlinePattern, gdi::psDot);
            objects->addObjectToBottom(box);
        }
        clsLine dashed;
        dashed.setX1(200);
        dashed.setY1(1800);
        dashed.setX2(1500);
        dashed.setY2(1800);
        dashed.getDrawProperties().setDrawPattern(gdi::psDash);
        ObjectPtr dashes = std::make_shared<clsObject>();
        dashes->setObjectData(infDesignObject::otLine, &dashed);
        objects->addObjectToBottom(dashes);
        clsLine across;
        across.setX1(200);
        across.setY1(1000);
        across.setX2(3800);
        across.setY2(1000);
        ObjectPtr line = std::make_shared<clsObject>();
        line->setObjectData(infDesignObject::otLine, &across);
        objects->addObjectToBottom(line);
        auto code = barcode({.symbology = Code128Symbol, .data = "FAR", .left = 2600, .top = 1300, .width = 800,
                             .height = 400});
        ObjectPtr wrapped = std::make_shared<clsObject>();
        wrapped->setObjectData(infDesignObject::otBarcode, code.get());
        objects->addObjectToBottom(wrapped);

        auto printer = std::make_shared<clsPrinter>(QStringLiteral("Thermal_Label_Queue"));
        printer->setOutputFileName(dir.filePath(QStringLiteral("engine.prn")));
        settingsOf(*document)->setPrinterName(printer->deviceName());
        settingsOf(*document)->setPrinterObject(printer);
        settingsOf(*document)->setPrinterType(printerType);
        clsPrintEngine engine;
        EXPECT_TRUE(engine.printPages(document, 1, 1, PrintSide::front, false, 203, false, false));
        EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::printed);
        QFile file(printer->outputFileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// The stream of a job, one command a line, to be compared line by line.
QStringList commandsOf(const QByteArray& stream)
{
    return QString::fromLatin1(stream).split(QStringLiteral("\r\n"));
}

TEST_F(ThermalLabelJob, EveryObjectOfTheLabelReachesTheZPL2Stream)
{
    // 203 dots an inch. The boxes: their outlines one dot wide on the box's
    // edge dots. The line: its width centred on it, its ends square. The
    // dashed line and the dotted outline: as the program draws them, gaps
    // and all. The
    // barcode: 68 modules of 2 dots centred in its 162-dot box, bars above
    // the readable line's 32-dot band; the line itself, in the design's
    // font, a graphic before it.
    const QStringList expected{
        "^XA", "^MCY", "^XZ", "^XA", "^MTD^PW812^LH0,0", "^PR6,6,6^MD0^PON^MNW^MMT,Y^JSN", "^XZ",
        "^XA", "^DFR:QL2_FMT.ZPL",
        "^FO585,322^GFA,136,136,8,",
        "^FO541,264^BY2,2.0^BCN,49,N,N,N,N^FH\\^FD>:FAR^FS",
        "^FO41,203^GB732,1,1^FS",
        "^FO41,366^GFA,36,36,36,",
        "^FO366,183^GFA,972,972,12,",
        "^FO711,305^GB81,81,1,B,0^FS",
        "^FO20,305^GB81,81,1,B,0^FS",
        "^FO711,20^GB81,81,1,B,0^FS",
        "^FO20,20^GB81,81,1,B,0^FS",
        "^XZ", "^XA", "^XFR:QL2_FMT.ZPL", "^PQ1,0,0,N", "^XZ", "^XA", "^IDR:QL2_FMT.ZPL", "^XZ", ""};
    // The graphic's rows of hexadecimal digits left out.
    static const QRegularExpression row(QStringLiteral("^[0-9A-F]+(\\^FS)?$"));
    QStringList commands = commandsOf(print(modThermalJob::ptZPL2));
    commands.removeIf([](const QString& line) { return row.match(line).hasMatch(); });
    EXPECT_EQ(commands, expected);
}

TEST_F(ThermalLabelJob, EveryObjectOfTheLabelReachesTheEPL2Stream)
{
    const QStringList expected{"", "OD", "Q406,25", "q812", "S3", "D7", "ZT", "JF", "N",
                               "GW585,322,8,17,",
                               "B541,264,0,1,2,4,49,N,\"FAR\"",
                               "LO41,203,732,1",
                               "GW41,366,36,1,",
                               "GW366,183,12,81,",
                               "X711,305,1,792,386",
                               "X20,305,1,101,386",
                               "X711,20,1,792,101",
                               "X20,20,1,101,101",
                               "P1", ""};
    // The graphic's bytes left out.
    QStringList commands = commandsOf(print(modThermalJob::ptEPL2));
    for (QString& line : commands)
        if (line.startsWith(QLatin1String("GW")))
            line = line.section(QLatin1Char(','), 0, 3) + QLatin1Char(',');
    EXPECT_EQ(commands, expected);
}

} // namespace

namespace {

// EPL2's PDF417 takes its quoted data as bytes: a name the printer's code
// page holds goes in it as before, a name beyond it (Polish, Hindi) as its
// UTF-8 bytes, in the printer's own PDF417 command, not refused and not
// sent as a drawn symbol.
TEST_F(ThermalLabel, EPL2PDF417CarriesNamesBeyondTheCodePageAsUTF8)
{
    const struct {
        QString name;
        QByteArray quoted;
    } cases[] = {
        {QStringLiteral("Ren\u00E9e \"Dubois\""), QByteArray("Ren\xE9" "e \\\"Dubois\\\"")},
        {QStringLiteral("\u0141ukasz \u017B\u00F3\u0142\u0107"), QStringLiteral("\u0141ukasz \u017B\u00F3\u0142\u0107").toUtf8()},
        {QStringLiteral("\u0905\u0928\u093F\u0932"), QStringLiteral("\u0905\u0928\u093F\u0932").toUtf8()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        modMessageBox::recorder().clear();
        const QByteArray stream = job(modThermalJob::ptEPL2, 1, [&](clsDrawContext& context) {
            auto pdf = barcode2d(0, 15);
            pdf->setStaticData(c.name);
            pdf->draw(context);
        });
        EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
        const qsizetype at = stream.indexOf("\r\nb");
        ASSERT_GE(at, 0) << "no PDF417 command";
        const QByteArray command = stream.mid(at + 2, stream.indexOf("\r\n", at + 2) - at - 2);
        EXPECT_TRUE(command.endsWith(",\"" + c.quoted + "\"")) << command.toStdString();
        EXPECT_FALSE(stream.contains("\r\nGW")) << "the symbol went as a drawing";
    }
}

} // namespace
