// The 2D barcode design object: defaults and limits, stored blocks read and
// written byte for byte (also inside an object wrapper and through the object
// kinds), missing keys keeping the defaults, the fitted boxes, the quadrants
// of the angle, and symbols drawn at 300 dpi and decoded by zxing-cpp.
#include "barcode/modBarcodeRegistration.h"
#include "barcode/tests/barcodeTestSupport.h"
#include "barcode/twod/clsBarcode2d.h"
#include "barcode/twod/modBarcode2dDataMatrix.h"
#include "barcode/twod/modBarcode2dPdf417.h"
#include "barcode/twod/tests/twodTestSupport.h"
#include "document/clsObject.h"
#include "document/modObjectKinds.h"
#include "graphics/clsDrawContext.h"
#include "graphics/modColor.h"
#include "platform/gdi/gdiSurface.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modL10.h"
#include "testsupport/fakeTextsServices.h"

namespace {

// Registration runs before each test because the tests create objects through modObjectKinds, and
// the reserved colours are set because one test uses a reserved colour as the background. The base
// SetUp comes first, so both build on an already prepared barcode test.
class Barcode2dObject : public BarcodeTest {
protected:
    void SetUp() override
    {
        BarcodeTest::SetUp();
        modBarcodeRegistration::registerClasses();
        modColor::initializeReservedColors();
    }
};

// Draws the object through a draw context on a white picture at `dpi` and
// decodes it.
TwodDecoded drawAndDecode2d(clsBarcode2d& b, double dpi = 300, QImage* keep = nullptr)
{
    // Fitted first: the alignment anchor moves the box with the angle.
    b.adjustBounds(b.getStaticData());
    // The position is set after the fit, so the second fit inside draw() meets the same data and
    // an unchanged size. The check after drawing relies on this: the left edge must still be 200.
    b.setLeft(200);
    b.setTop(200);
    const BoundingBoxPtr box = b.getDisplayBoundingBox();
    // The picture is 400 mils larger than the display box in each direction, to go with the offset
    // of 200 set above. The display box is used rather than the stored one, since a quarter turn
    // swaps width and height. A box of 660 mils gives 1060 mils, or 318 pixels at 300 dpi.
    const double widthMils = box->getWidth() + 400.0, heightMils = box->getHeight() + 400.0;
    QImage image(static_cast<int>(widthMils * dpi / 1000.0), static_cast<int>(heightMils * dpi / 1000.0),
                 QImage::Format_RGB32);
    // Qt keeps the resolution in dots per metre: 300 dpi becomes 300 / 0.0254, rounded to 11811.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    {
        // The inner block ends the life of the device and the context, which work on the image
        // through a pointer, before the image is copied or decoded.
        auto target = std::make_shared<clsDrawTarget>(&image);
        target->setScaleMode(clsScaleSurface::smUser);
        target->setScaleLeft(0);
        target->setScaleTop(0);
        // The scale is worked back from the whole pixels, not from widthMils, so that one user
        // unit stays exactly one mil although the pixel size was cut to an integer: 318 pixels
        // give 1060 units.
        target->setScaleWidth(image.width() * 1000.0 / dpi);
        target->setScaleHeight(image.height() * 1000.0 / dpi);
        clsDrawDevice device;
        device.setDeviceObject(clsDrawDevice::dtPictureBox, target);
        clsDrawContext context;
        context.setDrawDevice(&device);
        context.setDrawMode(clsDrawContext::dmLiveData);
        b.draw(context);
        EXPECT_EQ(b.getLeft(), 200) << "a second fit to the same data keeps the box";
    }
    // The copy is optional; callers that pass nothing get the decoded result alone.
    if (keep)
        *keep = image;
    return decodeImage(image);
}

// Checks the defaults of both symbologies, then the limits that the setters apply. Values out of
// range are pulled to the nearest limit instead of being refused.
TEST_F(Barcode2dObject, NewObjectsAndCodeTypesBringTheirDefaults)
{
    clsBarcode2d b;
    EXPECT_EQ(b.getCodeType(), 0);
    EXPECT_EQ(b.getStaticData(), QStringLiteral("12345"));
    EXPECT_EQ(b.getNumOfDataCodewordRows(), 0);
    EXPECT_EQ(b.getNumOfDataCodewordCols(), 1);
    EXPECT_EQ(b.getModuleWidth(), 15);
    EXPECT_EQ(b.getRowHeightInModules(), 3);
    EXPECT_EQ(b.getQuietZoneInModules(), 2);
    EXPECT_EQ(b.getBackColor(), 16777215);
    EXPECT_EQ(b.getWidth(), 2000);
    EXPECT_EQ(b.getHeight(), 90);
    // The data is changed first so that the next checks prove something: setCodeType() puts the
    // defaults of the new symbology over what was set, data and module width included. Code that
    // sets up an object must therefore choose the code type before the data, as the tests below
    // do.
    b.setStaticData(QStringLiteral("other"));
    b.setCodeType(1);
    EXPECT_TRUE(dynamic_cast<clsBarcode2dDataMatrix*>(b.getBarcodeObject()));
    EXPECT_EQ(b.getStaticData(), QStringLiteral("12345"));
    EXPECT_EQ(b.getModuleWidth(), 30);
    EXPECT_EQ(b.getRowHeightInModules(), 1);
    // Type 2 keeps its own number but is served by the same barcode class as type 1, so the class
    // alone does not tell the stored code type.
    b.setCodeType(2);
    EXPECT_EQ(b.getCodeType(), 2);
    EXPECT_TRUE(dynamic_cast<clsBarcode2dDataMatrix*>(b.getBarcodeObject()));

    clsBarcode2d p;
    const struct {
        double set;
        // Halves round to the even neighbour, so 15.5 gives 16 but 14.5 gives 14. The result is
        // then held between 1 and 1000 mils, which turns 0 into 1 and 5000 into 1000.
        double expected;
    } widths[] = {{15.5, 16}, {14.5, 14}, {0, 1}, {5000, 1000}};
    for (const auto& w : widths) {
        p.setModuleWidth(w.set);
        EXPECT_EQ(p.getModuleWidth(), w.expected) << w.set;
    }
    // Row height stops at 10 modules and the column count at 30; larger values are cut to these
    // without an error.
    p.setRowHeightInModules(20);
    EXPECT_EQ(p.getRowHeightInModules(), 10);
    p.setNumOfDataCodewordCols(40);
    EXPECT_EQ(p.getNumOfDataCodewordCols(), 30);
    // The count is set while its option is still 0 and survives the switch to 1. Switching the
    // option back to 0 is what clears the count. An option that merely stands at 0 does not hide a
    // count: BoxesFollowTheSymbol fits 10 rows that way.
    p.setNumOfDataCodewordRows(7);
    p.setNumOfDataCodewordRowsOption(1);
    EXPECT_EQ(p.getNumOfDataCodewordRows(), 7);
    p.setNumOfDataCodewordRowsOption(0);
    EXPECT_EQ(p.getNumOfDataCodewordRows(), 0);
    // The result of setProperty() tells whether the object has the property: a pen colour is
    // refused, an angle is taken.
    EXPECT_FALSE(p.setProperty(infDesignObject::pidPenColor, 0));
    EXPECT_TRUE(p.setProperty(infDesignObject::pidAngle, 90));
    EXPECT_EQ(p.getProperty(infDesignObject::pidAngle).toDouble(), 90);
    EXPECT_EQ(p.getProperty(8).toInt(), 0);
}

// Writes an object, reads the text back and writes it again; equal texts mean that no key was
// lost, reordered or reformatted. The same text is taken through the object kinds, through a
// clsObject wrapper and through assignObject().
TEST_F(Barcode2dObject, BlocksRoundTripByteForByte)
{
    clsBarcode2d fresh;
    const QString freshText = fresh.writeObject();
    // The literal fixes the order of the keys, their spelling and the CRLF line ends, which a pure
    // round trip would not notice if reading and writing changed together.
    EXPECT_TRUE(freshText.contains(QStringLiteral(
        "<CodeType>0</CodeType>\r\n<NumOfDataCodewordRows>0</NumOfDataCodewordRows>\r\n"
        "<NumOfDataCodewordRowsOption>0</NumOfDataCodewordRowsOption>\r\n<NumOfDataCodewordCols>1</NumOfDataCodewordCols>\r\n"
        "<NumOfDataCodewordColsOption>0</NumOfDataCodewordColsOption>\r\n<ModuleWidth>15</ModuleWidth>\r\n")));
    // The code type is set first in each pass, because setting it later would bring back the
    // default data. The values that follow differ from the defaults where defaults are checked
    // above, so a key that is dropped shows up as a difference.
    for (int32_t codeType : {0, 1}) {
        clsBarcode2d b;
        b.setCodeType(codeType);
        // The data holds doubled angle brackets, the characters that also delimit the keys of the
        // block, so reading must not take part of the data for a tag.
        b.setStaticData(QStringLiteral("Quillory <<Badge>> 42"));
        b.setAngle(270);
        b.setHAlign(1);
        b.setVAlign(2);
        b.setForeColor(0x123456);
        b.setDimensionsSpecificationOption(1);
        // The cast yields null for the other symbology, so each pass sets just the properties that
        // its own barcode object has.
        if (auto* pdf = dynamic_cast<clsBarcode2dPdf417*>(b.getBarcodeObject())) {
            pdf->setTruncated(true);
            pdf->setEccLevelOption(1);
            pdf->setEccLevel(5);
        }
        if (auto* dm = dynamic_cast<clsBarcode2dDataMatrix*>(b.getBarcodeObject()))
            dm->setPrefixOption(7);
        // The box is fitted before writing, so the text holds fitted sizes, and reading them back
        // has to give the same numbers.
        b.adjustBounds(b.getStaticData());
        const QString text = b.writeObject();
        EXPECT_TRUE(text.endsWith(QStringLiteral("</Barcode2d>\r\n")));

        const DesignObjectPtr read = modObjectKinds::createObject(infDesignObject::otBarcode2d);
        // The assertion stops the test here if the kind yields another class or null, since the
        // next line uses the pointer.
        ASSERT_TRUE(std::dynamic_pointer_cast<clsBarcode2d>(read)) << "documents load real 2D barcode objects";
        read->readObject(text);
        EXPECT_EQ(read->writeObject().toStdString(), text.toStdString());

        clsObject wrapper;
        // The wrapper is handed the address of a local object. That object is declared earlier in
        // the same pass and so outlives the wrapper.
        wrapper.setObjectData(infDesignObject::otBarcode2d, &b);
        const QString wrapped = wrapper.writeObject();
        clsObject again;
        ASSERT_TRUE(again.readObject(wrapped));
        EXPECT_EQ(again.writeObject().toStdString(), wrapped.toStdString());

        clsBarcode2d copy;
        copy.assignObject(b);
        EXPECT_EQ(copy.writeObject().toStdString(), text.toStdString());
    }
}

// A block that lacks keys keeps the symbology's defaults: never a
// black-on-black symbol without quiet zone and of one-mil modules.
TEST_F(Barcode2dObject, MissingKeysKeepTheDefaults)
{
    clsBarcode2d b;
    b.readObject(QStringLiteral("<Barcode2d>\r\n<CodeType>1</CodeType>\r\n</Barcode2d>\r\n"));
    EXPECT_EQ(b.getCodeType(), 1);
    // Data is the exception: a block without it reads as empty, not as the "12345" of a new
    // object.
    EXPECT_EQ(b.getStaticData(), QString());
    // The width is 30, the Data Matrix default, and not the 15 that the object had when it was
    // created. The defaults thus follow the code type found in the block.
    EXPECT_EQ(b.getModuleWidth(), 30);
    EXPECT_EQ(b.getQuietZoneInModules(), 2);
    EXPECT_EQ(b.getBackColor(), 16777215);
    EXPECT_EQ(b.getForeColor(), 0);
    auto* dm = dynamic_cast<clsBarcode2dDataMatrix*>(b.getBarcodeObject());
    ASSERT_TRUE(dm);
    EXPECT_EQ(dm->getPrefixOption(), 0);
    clsBarcode2d p;
    // Without a code type the object stays PDF417, the type of a new object, and the nested
    // properties reach its barcode object. The level, which is missing there, stays 0.
    p.readObject(QStringLiteral("<Barcode2d>\r\n<Pdf417Properties>\r\n<IsTruncated>True</IsTruncated>\r\n"
                                "</Pdf417Properties>\r\n</Barcode2d>\r\n"));
    auto* pdf = dynamic_cast<clsBarcode2dPdf417*>(p.getBarcodeObject());
    ASSERT_TRUE(pdf);
    EXPECT_TRUE(pdf->isTruncated());
    EXPECT_EQ(pdf->getEccLevel(), 0);
    // A damaged block with any number of rows, and data that cannot be
    // encoded: the box is fitted to what the object holds without overflow.
    clsBarcode2d damaged;
    // 2000000000 rows of 10 modules make 20000000000 modules, far beyond the 2147483647 that a
    // 32-bit integer holds, so the height has to be worked out in a wider type or be limited.
    damaged.readObject(QStringLiteral("<Barcode2d><NumOfDataCodewordRows>2000000000</NumOfDataCodewordRows>"
                                      "<RowHeightInModules>10</RowHeightInModules></Barcode2d>"));
    damaged.adjustBounds(QString(3000, QChar(0xE9)));
    EXPECT_EQ(damaged.getErrorMessage(), modBarcode2dPdf417::tooLongMessage());
    // The refused encoding yields no symbol to take a row count from, so the stored count stays as
    // it was read.
    EXPECT_EQ(damaged.getNumOfDataCodewordRows(), 2000000000);
}

TEST_F(Barcode2dObject, BoxesFollowTheSymbol)
{
    // PDF417, 4 data columns and 10 rows: 141 x 34 modules at 15 mils.
    clsBarcode2d p;
    p.setNumOfDataCodewordCols(4);
    p.setNumOfDataCodewordRows(10);
    // The argument true counts the quiet zone, 2 modules on each side. The width is 4 quiet, 17
    // for the start, 6 x 17 for four data columns and two row indicators, and 18 for the stop,
    // together 141. The height is 10 rows x 3 modules + 4 = 34.
    EXPECT_EQ(p.calculateWidthInModules(true), 141);
    EXPECT_EQ(p.calculateHeightInModules(true), 34);
    // At 15 mils a module, 141 x 15 = 2115 and 34 x 15 = 510.
    EXPECT_EQ(p.calculateWidth(), 2115);
    EXPECT_EQ(p.calculateHeight(), 510);
    // Truncated: the compact layout drops the right row indicator and has a
    // one-module stop bar.
    dynamic_cast<clsBarcode2dPdf417*>(p.getBarcodeObject())->setTruncated(true);
    EXPECT_EQ(p.calculateWidthInModules(true), 4 + 17 + 5 * 17 + 1);
    // Data Matrix 18 x 18 at 30 mils with the quiet zone: 660 x 660.
    clsBarcode2d d;
    d.setCodeType(1);
    d.setStaticData(QString(30, QLatin1Char('1'))); // 15 codewords: no, 18 x 18 holds 17-18
    // Digits pack in pairs, so 34 of them need 17 codewords, which is too many for the 16 x 16
    // symbol with its 12.
    d.setStaticData(QString(34, QLatin1Char('1')));
    d.adjustBounds(d.getStaticData());
    EXPECT_EQ(d.getNumOfDataCodewordRows(), 18);
    // The fitted box counts the quiet zone on both sides: (18 + 2 + 2) x 30 = 660.
    EXPECT_EQ(d.getWidth(), 660);
    EXPECT_EQ(d.getHeight(), 660);
    // The centre stays where it was when the data grows.
    d.setHAlign(1);
    d.setVAlign(1);
    // With both alignments at 1 the centre is the anchor, here 1000 + 660 / 2 = 1330.
    d.setLeft(1000);
    d.setTop(1000);
    // 100 digits are 50 codewords and lead to 32 x 32 modules, a box of 36 x 30 = 1080 mils. To
    // keep the centre at 1330 the fit has to move the left and top edges to 790.
    d.setStaticData(QString(100, QLatin1Char('1')));
    d.adjustBounds(d.getStaticData());
    EXPECT_EQ(d.getLeft() + d.getWidth() / 2, 1330);
    EXPECT_EQ(d.getTop() + d.getHeight() / 2, 1330);
    // Automatic module size: the module width follows the box.
    clsBarcode2d a;
    // With this option at 1 the calculation runs the other way: the box is given and the module
    // width derived. Four fixed columns make 141 modules, and 2115 / 141 = 15.
    a.setDimensionsSpecificationOption(1);
    a.setNumOfDataCodewordColsOption(1);
    a.setNumOfDataCodewordCols(4);
    a.setStaticData(QStringLiteral("PDF417 sized by its box, forty chars!"));
    a.setWidth(2115);
    a.setHeight(510);
    a.adjustBounds(a.getStaticData());
    EXPECT_EQ(a.getModuleWidth(), 15);
    // A move never encodes; a too-narrow box is widened to one mil a module.
    const QString before = a.writeObject();
    a.move(10, 0);
    EXPECT_EQ(a.getErrorMessage(), QString());
    a.resize(10, 10);
    EXPECT_EQ(a.getModuleWidth(), 1);
    // At one mil a module the width in mils equals the number of modules, so the two can be
    // compared directly.
    EXPECT_EQ(a.getWidth(), a.calculateWidthInModules(true));
    (void)before;
}

// The angle is brought into the range from 0 up to but not including 360, and the quadrant is the
// nearest quarter turn. The limits 45, 135, 225 and 315 belong to the next quadrant; 44.5 already
// counts as 45, while 44 does not. Of the negative angles, -46 becomes 314, just short of 315 and
// so quadrant 3, and -450 becomes 270.
TEST_F(Barcode2dObject, AnglesTurnInQuarterTurnsNegativeOnesToo)
{
    const struct {
        double angle;
        int32_t quadrant;
    } cases[] = {{0, 0},    {44, 0},  {44.5, 1}, {45, 1},  {90, 1},   {135, 2}, {180, 2}, {225, 3},
                 {270, 3},  {315, 0}, {359, 0},  {-90, 3}, {-180, 2}, {-270, 1}, {-46, 3}, {-450, 3}};
    for (const auto& c : cases) {
        clsBarcode2d b;
        b.setAngle(c.angle);
        EXPECT_EQ(b.quadrant(), c.quadrant) << c.angle;
        EXPECT_GE(b.getAngle(), 0);
        EXPECT_LT(b.getAngle(), 360);
    }
    clsBarcode2d b;
    b.setAngle(90);
    // Unequal sides make the swap visible: the stored box stays 600 x 200, and the display box at
    // 90 degrees is 200 x 600.
    b.setWidth(600);
    b.setHeight(200);
    EXPECT_EQ(b.getDisplayBoundingBox()->getWidth(), 200);
    EXPECT_EQ(b.getDisplayBoundingBox()->getHeight(), 600);
}

TEST_F(Barcode2dObject, DataThatDoesNotFitIsRefusedWithTheMessage)
{
    clsBarcode2d d;
    d.setCodeType(1);
    // The largest symbol holds 1558 codewords, or 3116 digits in pairs. One more digit needs a
    // codeword of its own and no longer fits.
    EXPECT_FALSE(d.encodeSymbol(QString(3117, QLatin1Char('7'))));
    EXPECT_EQ(d.getErrorMessage(), modBarcode2dDataMatrix::tooLongMessage());
    // Since reading clears the message, a caller that needs it twice must keep the string.
    EXPECT_EQ(d.getErrorMessage(), QString()) << "reading the message clears it";
    clsBarcode2d p;
    // Six bytes take five codewords, so 2000 characters need more than 1600, while a PDF417 symbol
    // holds at most 928.
    EXPECT_FALSE(p.encodeSymbol(QString(2000, QChar(0xE9))));
    EXPECT_EQ(p.getErrorMessage(), modBarcode2dPdf417::tooLongMessage());
    // Empty data is refused as well, but with the general encoding message instead of the one for
    // length.
    EXPECT_FALSE(p.encodeSymbol(QString()));
    EXPECT_TRUE(p.getEncodedSymbol().modules.empty()) << "a refused encoding keeps no modules";
    EXPECT_EQ(p.getErrorMessage(), modBarcode2dPdf417::encodingErrorMessage());
}

TEST_F(Barcode2dObject, ARefusalIsWordedInTheUsersLanguage)
{
    // The fake session is marked ready for as long as the language database is open, and both are
    // put back below because the state is shared with the other tests.
    testfakes::session().ready = true;
    modL10::openLanguageDatabaseAt(QStringLiteral(QUILLORY_BUILT_LANGUAGE_DATABASE), 1);
    clsBarcode2d d;
    d.setCodeType(1);
    d.encodeSymbol(QString(3117, QLatin1Char('7')));
    // Each message is fetched while the database is still open, and just once, as fetching clears
    // it.
    const QString matrixTooLong = d.getErrorMessage();
    clsBarcode2d p;
    p.encodeSymbol(QString());
    const QString nothingToEncode = p.getErrorMessage();
    auto* pdf = dynamic_cast<clsBarcode2dPdf417*>(p.getBarcodeObject());
    ASSERT_TRUE(pdf);
    pdf->setEccLevelOption(1);
    // Level 8 alone adds 512 codewords. 1000 letters take 500 more, so the total passes 928 and
    // the level is lowered. This is a notice about a symbol that was still made, not a refusal.
    pdf->setEccLevel(8);
    p.encodeSymbol(QString(1000, QLatin1Char('A')));
    const QString levelLowered = p.getErrorMessage();
    modL10::releaseLanguageDatabase();
    modL10::clearStrings();
    testfakes::session().ready = false;
    EXPECT_EQ(matrixTooLong, QStringLiteral("Les données à coder sont trop longues."));
    EXPECT_EQ(nothingToEncode, QStringLiteral("Une erreur s'est produite lors du codage des données saisies.  "
                                              "Vérifiez que les données du code sont valides."));
    EXPECT_EQ(levelLowered, QStringLiteral("Le niveau ECC choisi est trop élevé pour la quantité de données à coder. "
                                           "Le niveau ECC maximal a été appliqué."));
}

// Takes the whole path for each case: set up the object, fit, draw at four angles, decode,
// compare. A negative angle is among them to show that it draws like its positive counterpart.
TEST_F(Barcode2dObject, DrawnSymbolsDecodeAtEveryAngle)
{
    const struct {
        int32_t codeType;
        QString data;
        int32_t eccLevel; // PDF417, -1 automatic
        int32_t columns; // PDF417, 0 automatic
        bool truncated;
    } cases[] = {
        {1, QStringLiteral("12345"), -1, 0, false},
        {1, QStringLiteral("Quillory badge 0042, Hall B"), -1, 0, false},
        {1, QString::fromLatin1("Bytes \xe9\xfc\xdf\xff"), -1, 0, false},
        {1, QString(80, QLatin1Char('9')), -1, 0, false},
        {0, QStringLiteral("12345"), -1, 0, false},
        {0, QStringLiteral("Visitor: Ada Lovelace; host a.b@c.d"), -1, 0, false},
        {0, QString::fromLatin1("Caf\xe9 \xfc\xdf"), 4, 3, false},
        {0, QStringLiteral("0123456789012345678901234567890123456789"), 0, 2, true},
        {0, QStringLiteral("Truncated text"), 3, 4, true},
    };
    for (const auto& c : cases) {
        for (double angle : {0.0, 90.0, 180.0, -90.0}) {
            clsBarcode2d b;
            b.setCodeType(c.codeType);
            b.setStaticData(c.data);
            b.setAngle(angle);
            if (auto* pdf = dynamic_cast<clsBarcode2dPdf417*>(b.getBarcodeObject())) {
                pdf->setTruncated(c.truncated);
                // The -1 and 0 of the table turn into an option of 0, meaning automatic; the value
                // itself is then raised to the lowest that the setter takes, so no negative level
                // or zero column count is passed.
                pdf->setEccLevelOption(c.eccLevel >= 0 ? 1 : 0);
                pdf->setEccLevel(std::max(0, c.eccLevel));
                b.setNumOfDataCodewordColsOption(c.columns > 0 ? 1 : 0);
                b.setNumOfDataCodewordCols(std::max(1, c.columns));
            }
            const TwodDecoded d = drawAndDecode2d(b, 300);
            EXPECT_TRUE(d.found) << c.data.toStdString() << " at " << angle;
            EXPECT_EQ(d.text, c.data) << angle;
            // The level is compared for fixed PDF417 levels; with an automatic one the table has
            // no number to expect.
            if (c.codeType == 0 && c.eccLevel >= 0 && d.found) {
                EXPECT_EQ(d.ecLevel, std::to_string(c.eccLevel));
            }
        }
    }
}

} // namespace

namespace {

// A 300 dpi picture of 4 x 2 inches behind a draw context.
struct Canvas2d {
    // 1200 x 600 pixels at 300 dpi are 4000 x 2000 mils, the scale given to the target below. The
    // target gets the address of this member, so a copied canvas would go on drawing into the
    // picture of the first one.
    QImage image{1200, 600, QImage::Format_RGB32};
    clsDrawContext context;
    Canvas2d()
    {
        image.setDotsPerMeterX(qRound(300 / 0.0254));
        image.setDotsPerMeterY(qRound(300 / 0.0254));
        image.fill(Qt::white);
        auto target = std::make_shared<clsDrawTarget>(&image);
        target->setScaleMode(clsScaleSurface::smUser);
        target->setScaleWidth(4000);
        target->setScaleHeight(2000);
        clsDrawDevice device;
        device.setDeviceObject(clsDrawDevice::dtPictureBox, target);
        context.setDrawDevice(&device);
        context.setDrawMode(clsDrawContext::dmLiveData);
    }
    // Counts exact matches, so blended edge pixels are left out. An RGB32 pixel reads back with
    // full alpha, just as qRgb() makes its values, which is why a plain comparison works.
    int count(QRgb colour) const
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    }
};

TEST_F(Barcode2dObject, PrintPanelTwoTransparentBackAndEmptyData)
{
    clsBarcode2d b;
    b.setCodeType(1);
    b.setLeft(200);
    b.setTop(200);
    // The object's colours have red in the low byte, while QRgb has it in the third, hence
    // qRgb(255, 0, 0) in the check below.
    b.setForeColor(0x0000FF); // red
    b.setBackColor(static_cast<int32_t>(modColor::reservedColor));
    Canvas2d canvas;
    // A green ground is neither the black nor the red that is counted below, so pixels that the
    // drawing leaves alone can be told apart.
    canvas.image.fill(qRgb(0, 255, 0));
    // On panel two the symbol comes out black instead of in its own colour. The object must still
    // hold red afterwards, so a colour swapped for drawing has to be restored.
    canvas.context.getDrawAttributes().setPrintPanel(2);
    b.draw(canvas.context);
    EXPECT_EQ(b.getForeColor(), 0x0000FF);
    EXPECT_GT(canvas.count(qRgb(0, 0, 0)), 0);
    EXPECT_EQ(canvas.count(qRgb(255, 0, 0)), 0);
    EXPECT_GT(canvas.count(qRgb(0, 255, 0)), 1200 * 600 / 2) << "no background painted";

    clsBarcode2d empty;
    empty.setStaticData(QString());
    // The text is taken before drawing, so a box that was refitted for the empty data would show
    // as a difference.
    const QString before = empty.writeObject();
    Canvas2d untouched;
    empty.draw(untouched.context);
    EXPECT_EQ(untouched.count(qRgb(255, 255, 255)), 1200 * 600) << "empty data draws nothing";
    EXPECT_EQ(empty.writeObject(), before) << "and keeps the box";
}

} // namespace

namespace {

TEST_F(Barcode2dObject, ThumbnailPrintsTheTextAtTheDevicesPosition)
{
    clsBarcode2d b;
    b.setStaticData(QStringLiteral("<<Badge>> 42"));
    const QString before = b.writeObject();
    Canvas2d canvas;
    auto target = canvas.context.getDrawDevice().getDeviceObject();
    // The position is in the user units of the target, mils here, and not in pixels: 2000 x 1200 /
    // 4000 = 600.
    target->setCurrentX(2000);
    target->setCurrentY(1000);
    b.drawThumbnailPicture(canvas.context);
    // 4000 x 2000 mils on 1200 x 600 pixels: the text starts at (600, 300).
    EXPECT_EQ(darkIn(canvas.image, QRect(0, 0, 598, 600)), 0) << "nothing left of the position";
    EXPECT_EQ(darkIn(canvas.image, QRect(0, 0, 1200, 298)), 0) << "nothing above it";
    EXPECT_GT(darkIn(canvas.image, QRect(600, 300, 300, 60)), 30) << "the text, tags included, right of it";
    EXPECT_EQ(b.writeObject(), before) << "no symbol drawn, no box fitted";

    clsDrawContext noDevice;
    b.drawThumbnailPicture(noDevice); // nothing to draw on: nothing happens
}

// Sides of 600 and 300 with a quarter turn make the stored box and the display box differ, so an
// outline drawn from the stored one would not match.
TEST_F(Barcode2dObject, GhostOutlinesTheShiftedDisplayBox)
{
    clsBarcode2d b;
    b.setLeft(1000);
    b.setTop(500);
    b.setWidth(600);
    b.setHeight(300);
    b.setAngle(90); // a quarter turn shows the stored box as 300 wide, 600 high
    const QString before = b.writeObject();
    expectShiftedGhostOutline(b);
    EXPECT_EQ(b.writeObject(), before) << "the outline changes nothing of the object";
}

} // namespace
