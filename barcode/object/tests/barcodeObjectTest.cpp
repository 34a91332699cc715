// The barcode design object: symbology defaults, the check-digit rule,
// stored blocks read and written byte for byte (also inside an object
// wrapper), refusals told with their message, and the box fitted to data.
#include "barcode/modBarcodeRegistration.h"
#include "barcode/symbologies/clsBarcodeCode128.h"
#include "barcode/symbologies/clsBarcodeIsbn.h"
#include "barcode/symbologies/clsBarcodeUcc128.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "barcode/tests/barcodeTestSupport.h"
#include "document/clsObject.h"
#include "document/modObjectKinds.h"

#include <QPrinter>
#include <QTemporaryDir>

using namespace modBarcodeAttributes;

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
    b.setStaticData(QStringLiteral("typed"));
    b.setSymbology(UpcA);
    EXPECT_EQ(b.getStaticData(), QStringLiteral("00000000000"));
    EXPECT_EQ(b.getBarcodeProperties()->getHRTextProperties()->getTextStyle(), 1);
    b.setSymbology(Supplement2);
    b.includeCheckDigit(true);
    EXPECT_FALSE(b.isCheckDigitIncluded());
    b.setSymbology(21);
    EXPECT_EQ(b.getSymbology(), 21);
    EXPECT_TRUE(b.getStaticData().isEmpty());
    EXPECT_FALSE(b.isCheckDigitIncluded());
}

TEST_F(BarcodeObject, BlocksRoundTripByteForByte)
{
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
        b.getBarcodeProperties()->setEan13ExtFormat(QStringLiteral("<$?\?>"));
        if (auto* code128 = dynamic_cast<clsBarcodeCode128*>(b.getBarcodeObject()))
            code128->setCode128CodeSet(2);
        if (auto* isbn = dynamic_cast<clsBarcodeIsbn*>(b.getBarcodeObject()))
            isbn->setIsISBN13Format(false);
        const QString text = b.writeObject();

        const DesignObjectPtr read = modObjectKinds::createObject(infDesignObject::otBarcode);
        ASSERT_TRUE(std::dynamic_pointer_cast<clsBarcode>(read)) << "documents load real barcode objects";
        read->readObject(text);
        EXPECT_EQ(read->writeObject().toStdString(), text.toStdString());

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

TEST_F(BarcodeObject, SymbologiesNotDrawnYetKeepTheirBlockAndDrawNothing)
{
    clsBarcode code39;
    code39.setSymbology(Code39);
    QString text = code39.writeObject();
    ASSERT_TRUE(text.endsWith(QStringLiteral("</CompositeField>\r\n\r\n\r\n</Barcode>\r\n")));
    text.replace(QStringLiteral("\r\n\r\n\r\n</Barcode>"),
                 QStringLiteral("\r\n\r\n<Code 39><CheckDigitMethod>3</CheckDigitMethod>\r\n</Code 39>\r\n\r\n</Barcode>"));
    clsBarcode read;
    read.readObject(text);
    EXPECT_EQ(read.getSymbology(), Code39);
    EXPECT_EQ(read.writeObject().toStdString(), text.toStdString());
    EXPECT_TRUE(read.getRefinedData(QStringLiteral("ABC")).isEmpty());
    const Decoded d = drawAndDecode(read, QStringLiteral("ABC"), 300);
    EXPECT_FALSE(d.drawn);
    EXPECT_FALSE(d.found) << "never drawn as bars of another symbology";
}

TEST_F(BarcodeObject, OlderBlocksAndOlderUccData)
{
    clsBarcode b;
    b.readObject(QStringLiteral("<#BTYPE#>5<##BTYPE##><#COORDI#>1000|2000|100|200<##COORDI##>"));
    EXPECT_EQ(b.getSymbology(), 5);
    EXPECT_EQ(*b.getPhysicalBoundingBox(), clsBoundingBox(100, 200, 2000, 1000));

    clsBarcode ucc;
    ucc.setSymbology(Ucc128);
    ucc.setStaticData(QStringLiteral("01-12345"));
    clsBarcode read;
    read.readObject(ucc.writeObject());
    EXPECT_EQ(read.getStaticData(), QStringLiteral("(01)12345"));
}

TEST_F(BarcodeObject, RefusedDataIsToldAndNeverDrawn)
{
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
    ucc->setAITable(std::make_shared<clsUccAIDB>());
    EXPECT_EQ(b.validateData(QStringLiteral("(00)123"), true), diNoAITable);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown().front().text.startsWith(QStringLiteral("The application identifier table")));
    EXPECT_TRUE(b.getRefinedData(QStringLiteral("(00)123")).isEmpty());
}

TEST_F(BarcodeObject, APrinterThatCannotGiveEveryModuleADotIsTold)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));
    printer.setResolution(203);
    clsBarcode b;
    b.setSymbology(Code128);
    b.setStaticData(QStringLiteral("A very long piece of Code 128 data"));
    b.setWidth(300);
    b.setHeight(500);
    {
        clsDrawTarget target(&printer);
        target.setScaleMode(clsScaleSurface::smUser);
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
    b.setWidth(10);
    b.getBarcodeProperties()->setHAlign(2);
    b.adjustBounds(b.getStaticData());
    EXPECT_EQ(b.getWidth(), 57) << "never narrower than one mil per module";
    EXPECT_EQ(b.getLeft() + b.getWidth(), 1010) << "the right edge is the anchor";
    b.getBarcodeProperties()->setBarWidthOption(1);
    b.getBarcodeProperties()->setBarWidth(10);
    b.adjustBounds(b.getStaticData());
    EXPECT_EQ(b.getWidth(), 570);

    b.getBarcodeProperties()->setAngle(90);
    EXPECT_EQ(b.getBoundingBox()->getWidth(), b.getPhysicalBoundingBox()->getHeight());
    b.getBarcodeProperties()->setAngle(44);
    EXPECT_EQ(b.getBoundingBox()->getWidth(), b.getPhysicalBoundingBox()->getWidth());

    const int32_t height = b.getHeight();
    b.move(5, 5);
    EXPECT_EQ(b.getHeight(), height);
    EXPECT_TRUE(b.setProperty(infDesignObject::pidFontSize, 24));
    EXPECT_GT(b.getHeight(), height) << "a larger readable font grows the box";
    EXPECT_FALSE(b.setProperty(infDesignObject::pidPenColor, b.getBarcodeProperties()->getForeColor()));
}
