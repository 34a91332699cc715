// Barcode commands of the label printer languages, written by hand from the
// published ZPL II and EPL2 programming guides: every symbology in its own
// command with its module width, ratio, height, readable line and turn;
// Code 128 letters as letters with the start and function codes the guide
// gives; GS1-128 with a leading FNC1 and FNC1 after variable-length
// elements; and record data that can never end or change a command.
#include "print/thermal/modEPL2Barcode.h"
#include "print/thermal/modZPL2Barcode.h"
#include "print/thermal/tests/thermalBarcodeSupport.h"


namespace {

using Symbology = int32_t;
constexpr Symbology UpcA = 0, Postnet = 1, Ean13 = 2, Isbn = 3, Issn = 4, Code39 = 5, Supplement5 = 6,
                    Supplement2 = 7, Code128 = 8, Standard2Of5 = 9, Interleaved2Of5 = 10, Codabar = 11,
                    Ucc128 = 12, UpcE = 13, Code39FullAscii = 14, Code93 = 15, Msi = 16, Ean8 = 17,
                    Code93FullAscii = 18, AustraliaPost = 19, RoyalMail = 20;

class ZPL2Barcodes : public ThermalBarcodeTest {};
class EPL2Barcodes : public ThermalBarcodeTest {};

// What lies between ^FD and ^FS of every field of a stream.
QList<QByteArray> fieldData(const QByteArray& stream)
{
    QList<QByteArray> out;
    qsizetype from = 0;
    while ((from = stream.indexOf("^FD", from)) >= 0) {
        const qsizetype end = stream.indexOf("^FS", from);
        out << stream.mid(from + 3, end - from - 3);
        from = end;
    }
    return out;
}

// At 203 dpi a box at (500, 1200) mils, 1400 x 600, is 284 x 122 dots at
// (102, 244): the module is the box's dots over the symbol's modules
// rounded down, the symbol centred in the box, the bars above the readable
// line's band (32 dots for its font), which the program draws itself.
TEST_F(ZPL2Barcodes, EverySymbologyInItsOwnCommand)
{
    struct Case {
        Spec spec;
        const char* expected;
    } cases[] = {
        {{UpcA, "01234567890"}, "^FO149,244^BY2,2.0^BEN,90,N,N^FH\\^FD001234567890^FS\r\n"},
        {{Ean13, "590123412345"}, "^FO153,244^BY2,2.0^BEN,90,N,N^FH\\^FD590123412345^FS\r\n"},
        {{Isbn, "9780306406157"}, "^FO153,276^BY2,2.0^BEN,58,N,N^FH\\^FD978030640615^FS\r\n"},
        {{Issn, "9771234567003"}, "^FO153,276^BY2,2.0^BEN,58,N,N^FH\\^FD977977123456^FS\r\n"},
        {{Code39, "ABC-12"}, "^FO141,244^BY2,2.0^B3N,N,90,N,N^FH\\^FDABC-12^FS\r\n"},
        {{Supplement5, "12345"}, "^FO103,244^BY6,2.0^BSN,90,N,N^FH\\^FD12345^FS\r\n"},
        {{Supplement2, "12"}, "^FO104,244^BY10,2.0^BSN,90,N,N^FH\\^FD12^FS\r\n"},
        // Letters as letters, start code B, ">" as "><"; "^", "~" and "\"
        // as hexadecimal escapes.
        {{Code128, "Hello>^~\\a"}, "^FO171,244^BY1,2.0^BCN,90,N,N,N,N^FH\\^FD>:Hello><\\5E\\7E\\5Ca^FS\r\n"},
        {{Standard2Of5, "123456"}, "^FO112,244^BY3,2.0^BJN,90,N,N^FH\\^FD123456^FS\r\n"},
        {{Interleaved2Of5, "1234567890"}, "^FO127,244^BY3,2.0^B2N,90,N,N,N^FH\\^FD1234567890^FS\r\n"},
        // Start and stop characters are the command's parameters.
        {{Codabar, "A123456B"}, "^FO122,244^BY3,2.0^BKN,N,90,N,N,A,B^FH\\^FD123456^FS\r\n"},
        {{UpcE, "01234500005"}, "^FO142,244^BY4,2.0^B9N,90,N,N,N^FH\\^FD1234500005^FS\r\n"},
        // Full ASCII Code 39: the guide's shift pairs.
        {{Code39FullAscii, "abc$%"}, "^FO166,244^BY1,2.0^B3N,N,90,N,N^FH\\^FD+A+B+C/D/E^FS\r\n"},
        {{Code93, "CODE-93"}, "^FO144,244^BY2,2.0^BAN,90,N,N,N^FH\\^FDCODE-93^FS\r\n"},
        // Full ASCII Code 93: the printer's shift characters, never "(+)A".
        {{Code93FullAscii, "a%b"}, "^FO121,244^BY3,2.0^BAN,90,N,N,N^FH\\^FD)A%)B^FS\r\n"},
        {{Msi, "12345"}, "^FO125,244^BY3,2.0^BMN,B,90,N,N,N^FH\\^FD12345^FS\r\n"},
        {{Ean8, "1234567"}, "^FO110,244^BY4,2.0^B8N,90,N,N^FH\\^FD1234567^FS\r\n"},
        // Not readable: the whole height for the bars; check digit asked.
        {{.symbology = Code39, .data = "ABC-12", .readable = false},
         "^FO141,244^BY2,2.0^B3N,N,122,N,N^FH\\^FDABC-12^FS\r\n"},
        {{.symbology = Code39, .data = "ABC-12", .check = true},
         "^FO128,244^BY2,2.0^B3N,Y,90,N,N^FH\\^FDABC-12^FS\r\n"},
        // A ratio past 3 is sent as 3.0.
        {{.symbology = Interleaved2Of5, .data = "1234567890", .ratio = 3.5},
         "^FO134,244^BY2,3.0^B2N,90,N,N,N^FH\\^FD1234567890^FS\r\n"},
        // Readable line above the bars: the field starts below its band.
        {{.symbology = Code39, .data = "ABC-12", .placement = 0},
         "^FO141,276^BY2,2.0^B3N,N,90,N,N^FH\\^FDABC-12^FS\r\n"},
        // The quarter turn of the screen (nearest quarter): 44 reads
        // normally, 46 bottom up, and so on.
        {{.symbology = Code39, .data = "ABC-12", .angle = 44}, "^FO141,244^BY2,2.0^B3N,N,90,N,N^FH\\^FDABC-12^FS\r\n"},
        {{.symbology = Code39, .data = "ABC-12", .angle = 46}, "^FO102,283^BY2,2.0^B3B,N,90,N,N^FH\\^FDABC-12^FS\r\n"},
        {{.symbology = Code39, .data = "ABC-12", .angle = 180}, "^FO141,276^BY2,2.0^B3I,N,90,N,N^FH\\^FDABC-12^FS\r\n"},
        {{.symbology = Code39, .data = "ABC-12", .angle = 270}, "^FO134,283^BY2,2.0^B3R,N,90,N,N^FH\\^FDABC-12^FS\r\n"},
        {{.symbology = Code39, .data = "ABC-12", .angle = -90}, "^FO134,283^BY2,2.0^B3R,N,90,N,N^FH\\^FDABC-12^FS\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec.data);
        SCOPED_TRACE(c.spec.symbology);
        auto b = barcode(c.spec);
        EXPECT_EQ(modZPL2::barcodeCommand(*b, b->getStaticData(), 203).toStdString(), std::string(c.expected));
    }
    // The postal symbols without a command write nothing.
    for (const Symbology s : {AustraliaPost, RoyalMail}) {
        auto b = barcode({s, "12345678"});
        EXPECT_EQ(modZPL2::barcodeCommand(*b, b->getStaticData(), 203), QByteArray());
        EXPECT_FALSE(modZPL2::isSymbologySupported(s));
    }
}

TEST_F(ZPL2Barcodes, Code128SubsetsAndFunctionCodesAsTheGuideGivesThem)
{
    struct Case {
        int32_t codeSet;
        const char* data;
        const char* expected;
    } cases[] = {
        {0, "abcdefghi", ">:abcdefghi"},
        {0, "Lot 12345678", ">:Lot >512345678"},
        {0, "12345678", ">;12345678"},
        {0, "AB[[FNC1]]12", ">:AB>5>812"},
        {2, "b[[FNC4]]`_", ">:b>6`_"},
        // Subset A takes digit pairs; its FNC4 is ">7".
        {1, "AB[[FNC4]]", ">93334>7"},
        {3, "[[FNC1]]1234", ">;>81234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        auto b = barcode({.symbology = Code128, .data = c.data, .codeSet = c.codeSet});
        const QByteArray command = modZPL2::barcodeCommand(*b, b->getStaticData(), 203);
        ASSERT_EQ(fieldData(command).size(), 1) << command.constData();
        EXPECT_EQ(fieldData(command)[0], QByteArray(c.expected));
    }
}

TEST_F(ZPL2Barcodes, Gs1DataStartsWithFnc1AndSeparatesVariableLengthElements)
{
    // (01) has a fixed length, (10) does not: FNC1 (">8") first, and after
    // the batch number; subset C for digit pairs, B (">6") for letters.
    auto b = barcode({Ucc128, "(01)12345678901231(10)AB1(21)X9"});
    EXPECT_EQ(modZPL2::barcodeCommand(*b, b->getStaticData(), 203).toStdString(),
              "^FO116,244^BY1,2.0^BCN,90,N,N,N,N^FH\\^FD>;>8011234567890123110>6AB1>5>821>6X9^FS\r\n");
    auto digits = barcode({Ucc128, "(00)123456789012345675"});
    const QList<QByteArray> data = fieldData(modZPL2::barcodeCommand(*digits, digits->getStaticData(), 203));
    ASSERT_EQ(data.size(), 1);
    EXPECT_EQ(data[0], ">;>800123456789012345675");
}

TEST_F(ZPL2Barcodes, AddOnIsASecondFieldBesideTheMainSymbol)
{
    // EAN-13 with a two-digit add-on in the extended text style: 133
    // modules in the 284-dot box, 2 dots each, centred (9 dots in) with the
    // bars 7 modules further right; the add-on 8 modules after the main
    // symbol's 95, its bars shortened by the readable line's band on the
    // other side (32 dots).
    auto b = barcode({.symbology = Ean13, .data = "59012341234512", .addOn = 1});
    EXPECT_EQ(modZPL2::barcodeCommand(*b, b->getStaticData(), 203).toStdString(),
              "^FO125,244^BY2,2.0^BEN,90,N,N^FH\\^FD590123412345^FS\r\n"
              "^FO331,276^BY2,2.0^BSN,58,N,N^FH\\^FD12^FS\r\n");
    EXPECT_EQ(b->getBarcodeProperties()->getEan13Ext(), 1) << "the add-on kind is kept";
    // A box too low for its readable line leaves no room for bars: no
    // barcode command (the symbol goes as the program draws it).
    auto low = barcode({.symbology = Ean13, .data = "59012341234512", .height = 10, .addOn = 1});
    EXPECT_EQ(modZPL2::barcodeCommand(*low, low->getStaticData(), 203), QByteArray());
    EXPECT_EQ(modEPL2::barcodeCommand(*low, low->getStaticData(), 203), QByteArray());
    // Turned half round the add-on lies to the left: the main field moves
    // right by the add-on's width.
    auto turned = barcode({.symbology = Ean13, .data = "59012341234512", .angle = 180, .addOn = 1});
    EXPECT_EQ(modZPL2::barcodeCommand(*turned, turned->getStaticData(), 203).toStdString(),
              "^FO173,276^BY2,2.0^BEI,90,N,N^FH\\^FD590123412345^FS\r\n"
              "^FO117,276^BY2,2.0^BSI,58,N,N^FH\\^FD12^FS\r\n");
}

TEST_F(ZPL2Barcodes, RecordDataCannotEndOrChangeTheFormat)
{
    // Every character that could end the field, start a command or an
    // escape travels as a hexadecimal escape; control characters (a line
    // break in a record) are refused.
    auto b = barcode({Code128, "A"});
    const QString hostile = QStringLiteral("x^XZ~JR\"q\\'^FS");
    const QByteArray command = modZPL2::barcodeCommand(*b, hostile, 203);
    EXPECT_EQ(fieldData(command), QList<QByteArray>{">:x\\5EXZ\\7EJR\"q\\5C'\\5EFS"});
    EXPECT_EQ(command.count('^'), 6) << "^FO ^BY ^BC ^FH ^FD ^FS and no other";
    EXPECT_FALSE(command.contains('~'));
    for (const char* data : {"A\r\nB", "A\nB", "A\tB"}) {
        EXPECT_EQ(modZPL2::barcodeCommand(*b, QString::fromLatin1(data), 203), QByteArray()) << data;
    }
    // Data without a byte of the printer's code page is refused too.
    EXPECT_EQ(modZPL2::barcodeCommand(*b, QStringLiteral("\u4E2D"), 203), QByteArray());
}

TEST_F(ZPL2Barcodes, TwoDimensionalSymbolsAreEncodedByThePrinter)
{
    auto pdf = barcode2d(0, 10);
    pdf->setRowHeightInModules(3);
    pdf->setNumOfDataCodewordCols(4);
    dynamic_cast<clsBarcode2dPdf417*>(pdf->getBarcodeObject())->setEccLevel(2);
    EXPECT_EQ(modZPL2::barcode2dCommand(*pdf, pdf->getStaticData(), 203).toStdString(),
              "^FO55,55^BY2^B7N,6,2,4,,N^FH\\^FD\\31\\32\\33\\34\\35^FS\r\n");
    auto matrix = barcode2d(1, 20);
    matrix->setNumOfDataCodewordCols(16);
    matrix->setNumOfDataCodewordRows(16);
    EXPECT_EQ(modZPL2::barcode2dCommand(*matrix, matrix->getStaticData(), 203).toStdString(),
              "^FO59,59^BXN,4,200,16,16,6^FH\\^FD\\31\\32\\33\\34\\35^FS\r\n");

    // Each byte of the data once, CR LF as CR; a tilde keeps its meaning as
    // data by naming another escape character for the symbol.
    EXPECT_EQ(modZPL2::barcode2dCommand(*matrix, QStringLiteral("A\\~\r\nB[[CR]]x\n^XZ"), 203).toStdString(),
              "^FO59,59^BXN,4,200,16,16,6,`^FH\\^FD\\41\\5C\\7E\\0D\\42\\0D\\78\\0A\\5E\\58\\5A^FS\r\n");
    EXPECT_EQ(modZPL2::barcode2dCommand(*pdf, QString(), 203).toStdString(), "^FO55,55^BY2^B7N,6,2,4,,N^FH\\^FD^FS\r\n");

    // Module width cut to 1 .. 10 dots; the quarter turn of the screen.
    struct Case {
        double moduleWidth;
        double angle;
        const char* start;
    } cases[] = {{0.5, 0, "^BXN,1,"}, {100, 0, "^BXN,10,"}, {20, 44, "^BXN,4,"},
                 {20, 46, "^BXB,4,"},  {20, 180, "^BXI,4,"}, {20, 270, "^BXR,4,"}};
    for (const Case& c : cases) {
        auto m = barcode2d(1, c.moduleWidth);
        m->setAngle(c.angle);
        m->setLeft(250);
        m->setTop(250);
        EXPECT_TRUE(modZPL2::barcode2dCommand(*m, m->getStaticData(), 203).contains(c.start))
            << c.moduleWidth << " " << c.angle;
    }
    auto other = barcode2d(1, 20);
    other->setCodeType(2);
    EXPECT_EQ(modZPL2::barcode2dCommand(*other, other->getStaticData(), 203), QByteArray());
}

// EPL2 at 203 dpi: the same boxes and the same rule for the bars.
TEST_F(EPL2Barcodes, EverySymbologyTheLanguageHas)
{
    struct Case {
        Spec spec;
        const char* expected;
    } cases[] = {
        {{UpcA, "01234567890"}, "B149,244,0,UA0,2,4,90,N,\"01234567890\"\r\n"},
        {{Ean13, "590123412345"}, "B153,244,0,E30,2,4,90,N,\"590123412345\"\r\n"},
        {{.symbology = Ean13, .data = "59012341234512", .addOn = 1},
         "B125,244,0,E32,2,4,90,N,\"59012341234512\"\r\n"},
        {{Code39, "ABC-12"}, "B141,244,0,3,2,4,90,N,\"ABC-12\"\r\n"},
        {{.symbology = Code39, .data = "ABC-12", .check = true}, "B128,244,0,3C,2,4,90,N,\"ABC-12\"\r\n"},
        {{Code128, "Hello>^~\\a"}, "B171,244,0,1,1,2,90,N,\"Hello>^~\\\\a\"\r\n"},
        {{.symbology = Code128, .data = "HELLO", .codeSet = 1}, "B109,244,0,1A,3,6,90,N,\"HELLO\"\r\n"},
        {{Interleaved2Of5, "1234567890"}, "B127,244,0,2,3,6,90,N,\"1234567890\"\r\n"},
        {{Codabar, "A123456B"}, "B122,244,0,K,3,6,90,N,\"A123456B\"\r\n"},
        {{UpcE, "01234500005"}, "B142,244,0,UE0,4,8,90,N,\"123455\"\r\n"},
        {{Code39FullAscii, "abc$%"}, "B166,244,0,3,1,2,90,N,\"+A+B+C/D/E\"\r\n"},
        {{Code93, "CODE-93"}, "B144,244,0,9,2,4,90,N,\"CODE-93\"\r\n"},
        // The printer's Code 93 writes Full ASCII itself: the text as it reads.
        {{Code93FullAscii, "a%b"}, "B121,244,0,9,3,6,90,N,\"a%b\"\r\n"},
        {{Msi, "12345"}, "B125,244,0,L,0,6,90,N,\"12345\"\r\n"},
        {{Ean8, "1234567"}, "B110,244,0,E80,4,8,90,N,\"1234567\"\r\n"},
        {{.symbology = Code39, .data = "ABC-12", .readable = false}, "B141,244,0,3,2,4,122,N,\"ABC-12\"\r\n"},
        // GS1: the printer's own FNC1 start; ASCII 6 ends a variable field.
        {{Ucc128, "(01)12345678901231(10)AB1(21)X9"},
         "B116,244,0,1E,1,2,90,N,\"011234567890123110AB1\x06" "21X9\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec.data);
        SCOPED_TRACE(c.spec.symbology);
        auto b = barcode(c.spec);
        EXPECT_EQ(modEPL2::barcodeCommand(*b, b->getStaticData(), 203).toStdString(), std::string(c.expected));
    }
    // No command for these: nothing, and a label that goes on.
    for (const Symbology s : {Standard2Of5, Supplement5, Supplement2, AustraliaPost, RoyalMail}) {
        auto b = barcode({s, "12345678"});
        EXPECT_EQ(modEPL2::barcodeCommand(*b, b->getStaticData(), 203), QByteArray()) << s;
        EXPECT_FALSE(modEPL2::isSymbologySupported(s));
    }
}

TEST_F(EPL2Barcodes, TurnsMoveTheAnchorTheWayThePrinterTurns)
{
    // Quarter turns counter-clockwise as on the screen; the printer turns
    // clockwise around the anchor.
    struct Case {
        int32_t turns;
        int32_t rotation, x, y;
    } cases[] = {{0, 0, 50, 60}, {1, 3, 50, 360}, {2, 2, 350, 160}, {3, 1, 150, 60}};
    for (const Case& c : cases) {
        int32_t x = 50, y = 60;
        EXPECT_EQ(modEPL2::getBarcodeRotation(c.turns, x, y, 300, 100), c.rotation);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    auto b = barcode({.symbology = Code39, .data = "ABC-12", .angle = 90});
    EXPECT_EQ(modEPL2::barcodeCommand(*b, b->getStaticData(), 203).toStdString(), "B102,489,3,3,2,4,90,N,\"ABC-12\"\r\n");
}

TEST_F(EPL2Barcodes, QuotedDataCannotEndTheCommand)
{
    auto b = barcode({Code128, "A"});
    EXPECT_EQ(modEPL2::barcodeCommand(*b, QStringLiteral("say \"hi\" \\n"), 203).toStdString(),
              "B166,244,0,1,1,2,90,N,\"say \\\"hi\\\" \\\\n\"\r\n");
    for (const char* data : {"A\r\nN\r\nP9", "A\nB", "A\x01"})
        EXPECT_EQ(modEPL2::barcodeCommand(*b, QString::fromLatin1(data), 203), QByteArray()) << data;

    // PDF417: the options in order, the data escaped the same way.
    auto pdf = barcode2d(0, 15);
    auto* symbology = dynamic_cast<clsBarcode2dPdf417*>(pdf->getBarcodeObject());
    symbology->setDataCompactionFormat(0);
    pdf->setLeft(493);
    pdf->setTop(246);
    pdf->setWidth(1970);
    pdf->setHeight(985);
    EXPECT_EQ(modEPL2::pdf417Command(*pdf, QStringLiteral("ABC"), 203).toStdString(), "b100,50,P,400,200,x3,y9,\"ABC\"\r\n");
    EXPECT_EQ(modEPL2::pdf417Command(*pdf, QStringLiteral("a\\b\"c"), 203).toStdString(),
              "b100,50,P,400,200,x3,y9,\"a\\\\b\\\"c\"\r\n");
    symbology->setEccLevelOption(1);
    symbology->setEccLevel(3);
    symbology->setDataCompactionFormat(1);
    pdf->setNumOfDataCodewordColsOption(1);
    pdf->setNumOfDataCodewordCols(5);
    pdf->setAngle(270);
    EXPECT_EQ(modEPL2::pdf417Command(*pdf, QStringLiteral("ABC"), 203).toStdString(),
              "b300,50,P,200,400,s3,c1,x3,y9,l5,o1,\"ABC\"\r\n");
    // A line break cannot travel inside the quotes: no command (the symbol
    // goes as a graphic instead).
    EXPECT_EQ(modEPL2::pdf417Command(*pdf, QStringLiteral("A\r\nB"), 203), QByteArray());
}

} // namespace
