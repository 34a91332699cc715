// The barcode design object: symbology defaults, the check-digit rule,
// stored blocks read and written byte for byte (also inside an object
// wrapper), refusals told with their message, and the box fitted to data.
#include "barcode/modBarcodeRegistration.h"
#include "barcode/symbologies/clsBarcodeAustraliaPost.h"
#include "barcode/symbologies/clsBarcodeCode128.h"
#include "barcode/symbologies/clsBarcodeLinear.h"
#include "barcode/symbologies/clsBarcodeIsbn.h"
#include "barcode/symbologies/clsBarcodeUcc128.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "barcode/tests/barcodeTestSupport.h"
#include "document/clsObject.h"
#include "document/modObjectKinds.h"

#include <QPrinter>
#include <QTemporaryDir>

using namespace modBarcodeAttributes;

// Runs clsBarcode through setup, storage, validation and drawing. Setup starts with setSymbology,
// because that call brings the default data and the symbology object whose settings are changed
// afterwards. Stored text is then read, copied or wrapped and written again for comparison, while
// data passed to validation and drawing is judged by the issue code, the recorded message and the
// pixels. The fixture registers the barcode classes first, which lets the factory for object kinds
// deliver a real clsBarcode.
class BarcodeObject : public BarcodeTest {
protected:
    void SetUp() override
    {
        BarcodeTest::SetUp();
        modBarcodeRegistration::registerClasses();
    }
};

TEST_F(BarcodeObject, SymbologyBringsItsDefaultsAndCheckDigitRule)
{
    clsBarcode b;
    b.setSymbology(Code128);
    EXPECT_EQ(b.getStaticData(), QStringLiteral("00000"));
    b.includeCheckDigit(false);
    EXPECT_TRUE(b.isCheckDigitIncluded()) << "a mandatory check digit is always included";
    // Data already typed does not survive a change of symbology: the next call puts eleven zeros
    // in its place, a UPC-A number without its twelfth digit, the check digit.
    b.setStaticData(QStringLiteral("typed"));
    b.setSymbology(UpcA);
    EXPECT_EQ(b.getStaticData(), QStringLiteral("00000000000"));
    EXPECT_EQ(b.getBarcodeProperties()->getHRTextProperties()->getTextStyle(), 1);
    // This is the reverse of Code 128: here the request to include a check digit has no effect.
    b.setSymbology(Supplement2);
    b.includeCheckDigit(true);
    EXPECT_FALSE(b.isCheckDigitIncluded());
    // The number is kept as the symbology although it brings neither default data nor a check
    // digit, so callers must cope with empty data here.
    b.setSymbology(21);
    EXPECT_EQ(b.getSymbology(), 21);
    EXPECT_TRUE(b.getStaticData().isEmpty());
    EXPECT_FALSE(b.isCheckDigitIncluded());
}

TEST_F(BarcodeObject, BlocksRoundTripByteForByte)
{
    // The retail numbers are given without their final check digit, for example 12 digits for
    // EAN-13 and 7 for EAN-8. The stored text has to keep them as entered.
    struct Case {
        int32_t symbology;
        const char* data;
    } cases[] = {{Code128, "ABC-123"}, {Ucc128, "(01)0950600013435"}, {UpcA, "03600029145"}, {Ean13, "400638133393"},
                 {Isbn, "978-0-30-640615"}, {Issn, "0317-847-00"}, {UpcE, "01234500006"}, {Ean8, "9638507"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        clsBarcode b;
        b.setSymbology(c.symbology);
        b.setStaticData(QString::fromLatin1(c.data));
        b.getBarcodeProperties()->setAngle(90);
        b.getBarcodeProperties()->setBarRatio(2.5);
        // The backslash keeps the two question marks and the bracket after them from forming a
        // trigraph, which would change the string.
        b.getBarcodeProperties()->setEan13ExtFormat(QStringLiteral("<$?\?>"));
        // The cast finds out whether the current symbology has this setting; the others are left
        // alone. It must follow setSymbology, which determines the object returned here.
        if (auto* code128 = dynamic_cast<clsBarcodeCode128*>(b.getBarcodeObject()))
            code128->setCode128CodeSet(2);
        if (auto* isbn = dynamic_cast<clsBarcodeIsbn*>(b.getBarcodeObject()))
            isbn->setIsISBN13Format(false);
        // This text is the reference for what follows. The comparison shows what reading loses or
        // alters; a setting that was never written would be missing from both texts.
        const QString text = b.writeObject();

        // The object comes from the factory instead of a constructor, so a missing registration is
        // noticed here as well.
        const DesignObjectPtr read = modObjectKinds::createObject(infDesignObject::otBarcode);
        ASSERT_TRUE(std::dynamic_pointer_cast<clsBarcode>(read)) << "documents load real barcode objects";
        read->readObject(text);
        EXPECT_EQ(read->writeObject().toStdString(), text.toStdString());

        // The block is now nested in the wrapper's own text, so the wrapper must find where it
        // ends and hand it on unchanged.
        clsObject wrapper;
        wrapper.setObjectData(infDesignObject::otBarcode, &b);
        const QString wrapped = wrapper.writeObject();
        clsObject again;
        ASSERT_TRUE(again.readObject(wrapped));
        EXPECT_EQ(again.writeObject().toStdString(), wrapped.toStdString());
    }
    clsBarcode plain;
    plain.setSymbology(UpcA);
    EXPECT_TRUE(plain.writeObject().endsWith(QStringLiteral("\r\n\r\n</Barcode>\r\n")))
        << "a symbology without settings writes an empty line";
}

TEST_F(BarcodeObject, SettingsOfEverySymbologyRoundTripByteForByte)
{
    struct Case {
        int32_t symbology;
        int32_t setting; // check-digit method or Australia Post format; -1 none
        const char* data;
        const char* block; // the symbology's own block, empty for none
    } cases[] = {
        {Code39, 3, "1234", "<Code 39><CheckDigitMethod>3</CheckDigitMethod>\r\n</Code 39>\r\n"},
        {Code39FullAscii, 4, "12345", "<Code 39 Full Ascii><CheckDigitMethod>4</CheckDigitMethod>\r\n</Code 39 Full Ascii>\r\n"},
        {Codabar, 6, "A123B", "<Codabar><CheckDigitMethod>6</CheckDigitMethod>\r\n</Codabar>\r\n"},
        {AustraliaPost, 2, "32211324AB1", "<Australia Post><AustraliaPostFormat>2</AustraliaPostFormat>\r\n</Australia Post>\r\n"},
        {Postnet, -1, "12345-6789", ""},         {Industrial2Of5, -1, "123", ""}, {Interleaved2Of5, -1, "1234", ""},
        {Code93, -1, "TEST93", ""},              {Msi, -1, "12345", ""},          {Code93FullAscii, -1, "ab", ""},
        {RoyalMail, -1, "SN34RD1A", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        clsBarcode b;
        b.setSymbology(c.symbology);
        b.setStaticData(QString::fromLatin1(c.data));
        // Requested for every case, though a symbology with a fixed rule may ignore it, as
        // Supplement2 does.
        b.includeCheckDigit(true);
        if (auto* m = dynamic_cast<clsBarcodeWithMethod*>(b.getBarcodeObject()))
            m->setCheckDigitMethod(c.setting);
        if (auto* post = dynamic_cast<clsBarcodeAustraliaPost*>(b.getBarcodeObject()))
            post->setAustraliaPostFormat(c.setting);
        const QString text = b.writeObject();
        // The end of the block is checked literally: a blank line after the composite field, the
        // symbology's own block, a line break and the closing tag. With an empty block only the
        // line breaks remain, and they must not be dropped.
        EXPECT_TRUE(text.endsWith(QStringLiteral("</CompositeField>\r\n\r\n") + QString::fromLatin1(c.block) +
                                  QStringLiteral("\r\n</Barcode>\r\n")))
            << text.toStdString();
        clsBarcode read;
        read.readObject(text);
        EXPECT_EQ(read.writeObject().toStdString(), text.toStdString());
        // Equal text shows only that the settings are stored. Equal refined data shows that the
        // object read back also applies them to the data in the same way.
        EXPECT_EQ(read.getRefinedData(read.getStaticData()), b.getRefinedData(b.getStaticData()));

        // Copied onto a barcode of another symbology, the settings come along.
        clsBarcode copy;
        // Starting as Code 128 forces the assignment to change the symbology as well; copying
        // settings into the present symbology object would not be enough.
        copy.setSymbology(Code128);
        copy.assignObject(b);
        EXPECT_EQ(copy.writeObject().toStdString(), text.toStdString());
        const Decoded drawn = drawAndDecode(read, read.getStaticData(), 300);
        EXPECT_TRUE(drawn.drawn);
    }
}

TEST_F(BarcodeObject, DataTheSecondSymbologiesCannotCarryIsRefused)
{
    // Some data is refused only because of the setting: 12A consists of valid Code 39 characters,
    // but method 1 does not accept the letter. A setting of -1 leaves the check-digit method at
    // its default.
    struct Case {
        int32_t symbology;
        int32_t setting;
        const char* data;
        // The same code is expected from validateData and, after the attempt to draw, from
        // lastDrawIssue.
        int32_t issue;
        // Only the beginning of the message is compared, so some entries stop in mid-sentence. In
        // format 1, nine digits exceed the limit of eight and six letters the limit of five,
        // whereas -125 is short enough for format 2 and fails because of its hyphen.
        const char* message;
    } cases[] = {
        {Code39, -1, "AB_C", diInvalidData, "The data entered is invalid for Code 39."},
        {Code39, -1, "AB*C", diInvalidData, "The data entered is invalid for Code 39."},
        {Code39, 1, "12A", diInvalidData, "The data entered is invalid for Code 39."},
        {Code39FullAscii, -1, "tab\there", diInvalidData, "The data entered is invalid for Code 39 - Full ASCII."},
        {Code93, -1, "a_b", diInvalidData, "The data entered is invalid for Code 93."},
        {Code93FullAscii, -1, "caf\xe9", diInvalidData, "The data entered is invalid for Code 93 - Full ASCII."},
        {Msi, -1, "12A", diInvalidData, "The data entered is invalid for MSI Plessy."},
        {Codabar, -1, "A1B2C", diInvalidData, "The data entered is invalid for Codabar."},
        {Codabar, -1, "12x", diInvalidData, "The data entered is invalid for Codabar."},
        {Interleaved2Of5, -1, "12-34", diInvalidData, "The data entered is invalid for Interleaved 2 of 5."},
        {Industrial2Of5, -1, "1 2", diInvalidData, "The data entered is invalid for Industrial 2 of 5."},
        {Postnet, -1, "12345A", diInvalidData, "The data entered is invalid for POSTNET."},
        {UpcA, -1, "0360002914A", diInvalidData, "The data entered is invalid for UPC-A."},
        {Ean13, -1, "400638133393X", diInvalidData, "The data entered is invalid for EAN-13."},
        {UpcE, -1, "0123A45", diInvalidData, "The data entered is invalid for UPC-E."},
        {Postnet, -1, "1234567", diPostalLength, "POSTNET data must have 5, 9 or 11 digits; 1234567 has 7."},
        {Postnet, -1, "123456789012", diPostalLength, "POSTNET data must have 5, 9 or 11 digits; 123456789012 has 12."},
        {RoyalMail, -1, "AB12", diPostalLength, "Royal Mail data must have 7 to 12 letters and digits; AB12 has 4."},
        {RoyalMail, -1, "ABCDEFGHIJKLM", diPostalLength, "Royal Mail data must have 7 to 12 letters and digits; ABCDEFGHIJKLM has 13."},
        {RoyalMail, -1, "SN34-RD1A", diInvalidData, "The data entered is invalid for Royal Mail."},
        {AustraliaPost, 0, "1234567", diDpid, "The delivery point identifier (DPID) of an Australia Post barcode must be exactly 8 digits; 1234567 is not."},
        {AustraliaPost, 0, "1234567A", diDpid, "The delivery point identifier (DPID) of an Australia Post barcode must be exactly 8 digits; 1234567A is not."},
        {AustraliaPost, 0, "12345678X", diCustomerInformation, "The chosen Australia Post format takes no customer information after the 8-digit DPID: X cannot be encoded."},
        {AustraliaPost, 1, "12345678123456789", diCustomerInformation, "The customer information 123456789 does not fit the chosen Australia Post format, which takes at most 8 digits or 5 letters"},
        {AustraliaPost, 1, "12345678ABCDEF", diCustomerInformation, "The customer information ABCDEF does not fit"},
        {AustraliaPost, 2, "12345678-125", diCustomerInformation, "The customer information -125 does not fit the chosen Australia Post format, which takes at most 15 digits or 10"},
        {AustraliaPost, 1, "12345678A_1", diCustomerInformation, "The customer information A_1 does not fit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        clsBarcode b;
        b.setSymbology(c.symbology);
        // The method is set only when the case names one, so -1 never reaches the symbology
        // object.
        if (auto* m = dynamic_cast<clsBarcodeWithMethod*>(b.getBarcodeObject()); m && c.setting >= 0)
            m->setCheckDigitMethod(c.setting);
        if (auto* post = dynamic_cast<clsBarcodeAustraliaPost*>(b.getBarcodeObject()))
            post->setAustraliaPostFormat(c.setting);
        // The recorder keeps messages across cases; without clearing it, the count of one below
        // would fail from the second case on.
        modMessageBox::recorder().clear();
        // The data is passed in directly and never stored in the object, so the check must work on
        // its argument and not on the static data. Latin-1 conversion turns the byte e9 into a
        // letter outside ASCII, which the full ASCII symbologies must refuse.
        EXPECT_EQ(b.validateData(QString::fromLatin1(c.data), true), c.issue);
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_TRUE(shown().front().text.startsWith(QString::fromLatin1(c.message))) << shown().front().text.toStdString();
        EXPECT_EQ(shown().front().title, b.getBarcodeIdentifier());
        // Drawing has to refuse the data by itself, since a caller may draw without validating
        // first.
        const Decoded d = drawAndDecode(b, QString::fromLatin1(c.data), 300);
        EXPECT_FALSE(d.drawn);
        EXPECT_EQ(b.lastDrawIssue(), c.issue);
        EXPECT_FALSE(d.found);
    }
}

TEST_F(BarcodeObject, PostalBarsKeepTheirFixedSizes)
{
    struct Case {
        int32_t symbology;
        const char* data;
        // POSTNET has two frame bars and five bars for each of five digits and the check digit: 2
        // + 6 * 5 = 32. Royal Mail has four bars for each of eight characters and the check
        // character, plus start and stop: 4 * 9 + 2 = 38.
        int32_t bars;
        int32_t tallestMils;
        // POSTNET bars share their lower edge, so the row lies low in the symbol. In the
        // four-state codes it runs through the middle, which every bar crosses.
        int32_t inkRowMils; // a row every bar reaches, from the box's top
    } cases[] = {
        {Postnet, "12345", 32, 125, 100},
        {AustraliaPost, "12345678", 37, 200, 100},
        {RoyalMail, "SN34RD1A", 4 * 9 + 2, 200, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        clsBarcode b;
        b.setSymbology(c.symbology);
        // The readable text would add ink of its own and spoil both the count of bars and the
        // height measured.
        b.getBarcodeProperties()->getHRTextProperties()->setTextDisplayed(false);
        QImage picture;
        ASSERT_TRUE(drawAndDecode(b, QString::fromLatin1(c.data), 300, 50, &picture).drawn);
        // The box's top is 300 mils down the picture, 90 dots at 300 dpi.
        const int row = 90 + c.inkRowMils * 300 / 1000;
        int runs = 0;
        bool dark = false;
        for (int x = 0; x < picture.width(); ++x) {
            const bool ink = qGray(picture.pixel(x, row)) < 128;
            // A bar is counted only at its first dark pixel, when the pixel to the left was light;
            // a bar several dots wide therefore still counts once.
            runs += ink && !dark;
            dark = ink;
        }
        EXPECT_EQ(runs, c.bars);
        // The dark pixels of each column are added up, and the largest sum is the height of a full
        // bar.
        int tallest = 0;
        for (int x = 0; x < picture.width(); ++x) {
            int height = 0;
            for (int y = 0; y < picture.height(); ++y)
                height += qGray(picture.pixel(x, y)) < 128;
            tallest = std::max(tallest, height);
        }
        // The integer division gives 37 dots for 125 mils and 60 for 200; one dot either way is
        // allowed for rounding.
        EXPECT_NEAR(tallest, c.tallestMils * 300 / 1000, 1);
    }
}

TEST_F(BarcodeObject, OlderBlocksAndOlderUccData)
{
    clsBarcode b;
    b.readObject(QStringLiteral("<#BTYPE#>5<##BTYPE##><#COORDI#>1000|2000|100|200<##COORDI##>"));
    EXPECT_EQ(b.getSymbology(), 5);
    // The old block stores the four numbers in another order than the constructor takes them:
    // 1000|2000|100|200 becomes 100, 200, 2000, 1000.
    EXPECT_EQ(*b.getPhysicalBoundingBox(), clsBoundingBox(100, 200, 2000, 1000));

    clsBarcode ucc;
    ucc.setSymbology(Ucc128);
    // The older spelling separates the identifier from its data with a hyphen. After writing and
    // reading, the identifier 01 stands in parentheses and the hyphen is gone.
    ucc.setStaticData(QStringLiteral("01-12345"));
    clsBarcode read;
    read.readObject(ucc.writeObject());
    EXPECT_EQ(read.getStaticData(), QStringLiteral("(01)12345"));
}

TEST_F(BarcodeObject, RefusedDataIsToldAndNeverDrawn)
{
    // The code set decides what is allowed: 12AB fails in set C, which encodes pairs of digits,
    // and a{b fails in set A, which has no lower-case letters. The UPC-E number lacks the run of
    // zeros that its short form leaves out.
    struct Case {
        int32_t symbology;
        int32_t codeSet;
        const char* data;
        int32_t issue;
        const char* messageStart;
    } cases[] = {
        {Code128, 3, "12AB", diInvalidCharacters, "The data entered is invalid for Code Set C."},
        {Code128, 1, "a{b", diInvalidCharacters, "The data entered is invalid for Code Set A."},
        {Code128, 0, "caf\xe9", diInvalidCharacters, "The data entered is invalid for Code Set Auto."},
        {Ucc128, 0, "(88)123", diUnknownAI, "The application identifier (88) is not known."},
        {UpcE, 0, "01234567890", diNotCompressible, "The data 01234567890 cannot be written as UPC-E"},
    };
    // One table serves all cases. It must be set on the UCC object, since with an empty table (88)
    // would be reported as a missing table and not as an unknown identifier.
    const auto table = seedTable();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        clsBarcode b;
        b.setSymbology(c.symbology);
        if (auto* code128 = dynamic_cast<clsBarcodeCode128*>(b.getBarcodeObject()))
            code128->setCode128CodeSet(c.codeSet);
        if (auto* ucc = dynamic_cast<clsBarcodeUcc128*>(b.getBarcodeObject()))
            ucc->setAITable(table);
        modMessageBox::recorder().clear();
        EXPECT_EQ(b.validateData(QString::fromLatin1(c.data), true), c.issue);
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_TRUE(shown().front().text.startsWith(QString::fromLatin1(c.messageStart))) << shown().front().text.toStdString();
        QImage picture;
        const Decoded d = drawAndDecode(b, QString::fromLatin1(c.data), 300, 15, &picture);
        EXPECT_FALSE(d.drawn);
        EXPECT_EQ(b.lastDrawIssue(), c.issue);
        EXPECT_FALSE(d.found) << "nothing readable is drawn for refused data";
    }
}

TEST_F(BarcodeObject, WithoutAnIdentifierTableGs1IsRefused)
{
    clsBarcode b;
    b.setSymbology(Ucc128);
    auto* ucc = dynamic_cast<clsBarcodeUcc128*>(b.getBarcodeObject());
    // An empty table is set on purpose, so the outcome does not depend on any table the object may
    // have had before.
    ucc->setAITable(std::make_shared<clsUccAIDB>());
    EXPECT_EQ(b.validateData(QStringLiteral("(00)123"), true), diNoAITable);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown().front().text.startsWith(QStringLiteral("The application identifier table")));
    // Without a table the data cannot be split into identifiers, and the result is an empty string
    // instead of a partly processed one.
    EXPECT_TRUE(b.getRefinedData(QStringLiteral("(00)123")).isEmpty());
}

TEST_F(BarcodeObject, APrinterThatCannotGiveEveryModuleADotIsTold)
{
    // The directory and the PDF in it are removed when the test ends.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    // PDF output needs no real printer, and the resolution can be set to that of a coarse device.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));
    printer.setResolution(203);
    clsBarcode b;
    b.setSymbology(Code128);
    b.setStaticData(QStringLiteral("A very long piece of Code 128 data"));
    // 300 mils at 203 dpi are about 60 dots, while 34 characters of 11 modules each need more than
    // 300, so a module cannot get a whole dot.
    b.setWidth(300);
    b.setHeight(500);
    {
        clsDrawTarget target(&printer);
        target.setScaleMode(clsScaleSurface::smUser);
        // The scale makes one user unit a thousandth of an inch, the unit in which the object's
        // width and height are given: dots * 1000 / dots per inch.
        target.setScaleWidth(printer.width() * 1000.0 / printer.resolution());
        target.setScaleHeight(printer.height() * 1000.0 / printer.resolution());
        EXPECT_FALSE(b.renderSymbol(&target, b.getStaticData()));
    }
    EXPECT_EQ(b.lastDrawIssue(), diTooSmall);
}

TEST_F(BarcodeObject, BoxFitsTheDataAroundItsAnchor)
{
    clsBarcode b;
    b.setSymbology(Code128);
    b.setStaticData(QStringLiteral("1234"));
    b.setLeft(1000);
    b.setTop(1000);
    // The width is far too small on purpose. It puts the right edge at 1000 + 10 = 1010, and with
    // the alignment set below this edge must stay in place while the box grows to the left.
    b.setWidth(10);
    b.getBarcodeProperties()->setHAlign(2);
    b.adjustBounds(b.getStaticData());
    // In code set C the four digits take two symbols. Start, two data symbols and the check symbol
    // have 11 modules each and the stop has 13: 4 * 11 + 13 = 57.
    EXPECT_EQ(b.getWidth(), 57) << "never narrower than one mil per module";
    EXPECT_EQ(b.getLeft() + b.getWidth(), 1010) << "the right edge is the anchor";
    // From here the bar width is fixed at 10 mils, so the width follows from the data alone: 57 *
    // 10 = 570.
    b.getBarcodeProperties()->setBarWidthOption(1);
    b.getBarcodeProperties()->setBarWidth(10);
    b.adjustBounds(b.getStaticData());
    EXPECT_EQ(b.getWidth(), 570);

    // The physical box is kept unturned, and getBoundingBox exchanges width and height for a
    // quarter turn. 44 degrees is nearer to 0 than to 90, so nothing is exchanged.
    b.getBarcodeProperties()->setAngle(90);
    EXPECT_EQ(b.getBoundingBox()->getWidth(), b.getPhysicalBoundingBox()->getHeight());
    b.getBarcodeProperties()->setAngle(44);
    EXPECT_EQ(b.getBoundingBox()->getWidth(), b.getPhysicalBoundingBox()->getWidth());

    const int32_t height = b.getHeight();
    // Moving must change only the position; the height is compared again further down to show the
    // effect of the font.
    b.move(5, 5);
    EXPECT_EQ(b.getHeight(), height);
    EXPECT_TRUE(b.setProperty(infDesignObject::pidFontSize, 24));
    EXPECT_GT(b.getHeight(), height) << "a larger readable font grows the box";
    // Setting a property to the value it already has returns false, so a caller can tell that
    // nothing changed.
    EXPECT_FALSE(b.setProperty(infDesignObject::pidPenColor, b.getBarcodeProperties()->getForeColor()));
}

TEST_F(BarcodeObject, OneQuarterTurnRuleForTheBoxAndTheBars)
{
    // The page box and the bars take the same quarter turn of the angle.
    const double angles[] = {0, 44, 46, 90, 180, -90, 270, 315, 405};
    for (double angle : angles) {
        SCOPED_TRACE(angle);
        clsBarcode b;
        b.setSymbology(Code39);
        b.setStaticData(QStringLiteral("TURN-39"));
        b.getBarcodeProperties()->setAngle(angle);
        b.setLeft(500);
        b.setTop(500);
        b.setWidth(1800);
        b.setHeight(600);
        // At 300 dpi the 900 pixels measure three inches, which matches the 3000 user units set
        // below: one unit is 0.3 pixel.
        QImage image(900, 900, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(300 / 0.0254));
        image.setDotsPerMeterY(qRound(300 / 0.0254));
        image.fill(Qt::white);
        {
            // The target lives in its own block, so drawing has ended before the pixels are read.
            clsDrawTarget target(&image);
            target.setScaleMode(clsScaleSurface::smUser);
            target.setScaleWidth(3000);
            target.setScaleHeight(3000);
            ASSERT_TRUE(b.renderSymbol(&target, b.getStaticData()));
        }
        // Starts as a null rectangle. Uniting it with each dark pixel leaves the smallest
        // rectangle that holds all the ink.
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        const BoundingBoxPtr page = b.getBoundingBox();
        // The page box is converted to pixels, multiplying before dividing so that whole numbers
        // lose little: a side of 1800 becomes 540.
        const QRect box(page->getX() * 3 / 10, page->getY() * 3 / 10, page->getWidth() * 3 / 10, page->getHeight() * 3 / 10);
        // One pixel of slack on each side allows for rounding. Bars left unturned would be 540
        // pixels wide and stick out of a turned box 180 wide.
        EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                                                             << ink.height();
        // Lying inside the box is not enough: a symbol shrunk to fit across a turned box would
        // pass that check, but cover far less than half of the area.
        EXPECT_GT(ink.width() * ink.height(), box.width() * box.height() / 2) << "the bars fill the turned box";
    }
}
