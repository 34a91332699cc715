// The scanner settings: defaults, the stored block (texts escaped like
// every stored block's), reading a damaged or partial block, the copy, and
// the catalogue lists the settings choose from.
#include "core/taggedtext/modClasses.h"
#include "document/clsDocument.h"
#include "images/idscan/clsScannerScanShell.h"
#include "images/idscan/modIdDocumentTable.h"
#include "images/idscan/modScanner.h"

#include <gtest/gtest.h>

namespace {

using namespace modIdDocumentTable;

TEST(ScannerSettings, DefaultsAndTheScannerTypes)
{
    // Type 0 is the one that yields a scanner here; type 1 gives null, so callers have to test the
    // result before using it.
    const ScannerPtr scanner = modScanner::createScanner(0);
    ASSERT_TRUE(scanner);
    EXPECT_EQ(scanner->getType(), 0);
    EXPECT_EQ(scanner->getDocumentType(), 0);
    EXPECT_EQ(scanner->getProcessingType(), 0);
    EXPECT_EQ(scanner->getRegion(), "United States");
    EXPECT_EQ(scanner->getCountry(), "United States");
    EXPECT_EQ(scanner->getState(), "Auto-Detect");
    EXPECT_TRUE(scanner->getAutoFeed());
    EXPECT_FALSE(modScanner::createScanner(1));
}

TEST(ScannerSettings, TheBlockKeepsEverySettingAndEscapesItsTexts)
{
    clsScannerScanShell written;
    written.setDocumentType(1);
    written.setProcessingType(1);
    written.setRegion(QStringLiteral("Canada"));
    // Text that looks like the block's own tags. Written unescaped, it would close the Country
    // element early and come back cut short.
    written.setCountry(QStringLiteral("<Country>x</Country>"));
    written.setState(QStringLiteral("Quebec & <Ontario>"));
    written.setAutoFeed(false);
    const QString block = written.writeObject();
    EXPECT_TRUE(block.startsWith(QStringLiteral("<ScannerScanShell>")));
    EXPECT_FALSE(block.contains(QStringLiteral("<Ontario>"))) << block.toStdString();

    clsScannerScanShell read;
    ASSERT_TRUE(read.readObject(block));
    // Comparing the written blocks covers every stored setting at once, including those without a
    // check of their own below.
    EXPECT_EQ(read.writeObject(), block);
    EXPECT_EQ(read.getCountry(), "<Country>x</Country>");
    EXPECT_EQ(read.getState(), "Quebec & <Ontario>");
    EXPECT_FALSE(read.getAutoFeed());

    struct Case {
        const char* name;
        QString block;
        int32_t type, documentType;
        bool autoFeed;
    };
    const Case cases[] = {
        {"missing keys", QStringLiteral("<ScannerScanShell><DocumentType>1</DocumentType></ScannerScanShell>"), 0, 1,
         true},
        {"any case, blanks around", QStringLiteral("<ScannerScanShell><Type> 0 </Type><AutoFeed> fALSE "
                                                   "</AutoFeed></ScannerScanShell>"),
         0, 0, false},
        {"not a number, not a flag", QStringLiteral("<ScannerScanShell><Type>x</Type><AutoFeed>no</AutoFeed>"
                                                    "</ScannerScanShell>"),
         0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsScannerScanShell s;
        // Type 5 and no auto feed differ from the defaults 0 and true. A missing or unreadable key
        // must bring the default back, not keep the old value: "no" is not a flag, so AutoFeed
        // ends up true.
        s.setType(5);
        s.setAutoFeed(false);
        ASSERT_TRUE(s.readObject(c.block));
        EXPECT_EQ(s.getType(), c.type);
        EXPECT_EQ(s.getDocumentType(), c.documentType);
        EXPECT_EQ(s.getAutoFeed(), c.autoFeed);
    }
    clsScannerScanShell untouched;
    // A text without the scanner's own block is refused, unlike a block that merely lacks keys.
    EXPECT_FALSE(untouched.readObject(QStringLiteral("<Other>1</Other>")));

    clsScannerScanShell copy;
    ASSERT_TRUE(copy.assignObject(read));
    EXPECT_EQ(copy.writeObject(), block);
}

TEST(ScannerSettings, EveryDocumentIsMadeWithScannerSettingsThatItsCopiesCarry)
{
    // Registration comes before the first document is made, so that the document's scanner member
    // can be of the registered class.
    modScanner::registerClasses();
    clsDocument doc;
    auto scanner = infScanner::ofDocument(doc);
    ASSERT_TRUE(scanner) << "the document's member is the scanner class";
    scanner->setDocumentType(kPassport);
    clsDocument copy;
    ASSERT_TRUE(copy.assignObject(doc));
    // A new scanner starts with document type 0, so finding the passport type here shows that the
    // setting was copied.
    EXPECT_EQ(infScanner::ofDocument(copy)->getDocumentType(), kPassport);
    // The settings travel with a copy in memory but not in the document's written text, so reading
    // a document back cannot restore them.
    EXPECT_FALSE(doc.writeObject().contains(QStringLiteral("ScannerScanShell"))) << "never written with the document";
}

TEST(ScannerSettings, TheListsFollowTheSettings)
{
    clsScannerScanShell s;
    struct Case {
        int32_t documentType, processingType;
        qsizetype text, image;
        QList<int32_t> processing;
    };
    // The processing type changes the text list for a licence alone, 44 fields against 16. A
    // passport keeps 12 fields and offers OCR, even when barcode is set.
    const Case cases[] = {
        {kDriversLicense, kOcr, 44, 3, {kOcr, kBarcode}},
        {kDriversLicense, kBarcode, 16, 3, {kOcr, kBarcode}},
        {kPassport, kOcr, 12, 2, {kOcr}},
        {kPassport, kBarcode, 12, 2, {kOcr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.documentType << "/" << c.processingType);
        s.setDocumentType(c.documentType);
        s.setProcessingType(c.processingType);
        const QList<int32_t> text = s.getTextFields();
        EXPECT_EQ(text.size(), c.text);
        EXPECT_TRUE(std::is_sorted(text.begin(), text.end()));
        EXPECT_EQ(s.getImageFields().size(), c.image);
        EXPECT_EQ(s.getProcessingTypes(), c.processing);
    }
    // A document type outside the catalogue gives empty results from the lists and getters instead
    // of falling back to the licence.
    s.setDocumentType(7);
    EXPECT_TRUE(s.getTextFields().isEmpty());
    EXPECT_EQ(s.getTextData(LastName), QString());
    EXPECT_FALSE(s.getImageData(ScannedDocument));

    EXPECT_EQ(s.getDocumentTypes(), (QList<int32_t>{kDriversLicense, kPassport}));
    s.setRegion(QStringLiteral("Canada"));
    EXPECT_EQ(s.getCountries(), QStringList{QStringLiteral("Canada")});
    s.setRegion(QStringLiteral("Atlantis"));
    EXPECT_TRUE(s.getCountries().isEmpty());
    // The region is still the unknown one, so the states must follow the country alone:
    // Auto-Detect and Canada's 13 provinces and territories make 14.
    s.setCountry(QStringLiteral("Canada"));
    EXPECT_EQ(s.getStates().size(), 14);
    EXPECT_EQ(s.getStates().front(), "Auto-Detect");
    s.setCountry(QStringLiteral("Atlantis"));
    // An unknown country still leaves Auto-Detect to choose, whereas an unknown region leaves no
    // countries at all.
    EXPECT_EQ(s.getStates(), QStringList{QStringLiteral("Auto-Detect")});
}

} // namespace
