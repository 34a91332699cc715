// Printer types from driver names, paper lookups, and the printers of this
// machine: the PDF printer always, CUPS queues where a scheduler runs.
#include "print/printers/modCups.h"
#include "print/printers/modKVH.h"
#include "print/printers/modPrinterTypes.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/modL10.h"

#include "print/printers/clsPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Matching depends on more than finding a word somewhere in the name, so a change to one rule can
// alter what another name yields. "Ultra LP2844" gives 2 although it also holds the LP2844 that
// gives 6 in "Zebra LP2844".
TEST(PrinterTypes, DriverNamesProposeTypesInRuleOrder)
{
    struct Case {
        const char* driver;
        int32_t code;
    };
    // Near twins pin the rules down: a trailing "-Z" turns 6 into 7, "P310 Card Printer" gives 0
    // but "Card P310" gives -1, and "SmartDriver 2" no longer counts as "SmartDriver". An empty or
    // unknown name gives -1.
    const Case cases[] = {
        {"Zebra LP2844-Z", 7}, {"Zebra LP2844", 6}, {"Zebra P330i Card Printer", 0}, {"Eltron P310", 0},
        {"P310 Card Printer", 0}, {"Card P310", -1}, {"Fargo DTC400", 1}, {"DTC550 Card Printer", 1},
        {"SmartDriver", 3}, {"SmartDriver 2", -1}, {"Magicard Ultra", 2}, {"Ultra LP2844", 2},
        {"Zebra 220Xiiii", 7}, {"Matica Chica", 4}, {"Evolis Pebble", 5}, {"Nisca PR5350", 11},
        {"J310 Javelin", 10}, {"EDIsecure XID 8300", 12}, {"", -1}, {"Generic PostScript Printer", -1},
        {"Zebra ZPL Label Printer", 7}, {"Zebra EPL2 Label Printer", 6}, {"Generic ZPL II label printer", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        EXPECT_EQ(modPrinterTypes::detectFromDriverName(QString::fromLatin1(c.driver)), c.code);
    }
    // With no printer at all the answer is 8, distinct from the -1 of an unrecognised driver name;
    // neither counts as a card printer.
    EXPECT_EQ(modKVH::kvhDetectPrinterType(nullptr), 8);
    for (int32_t code : {-1, 6, 7, 8, 9})
        EXPECT_FALSE(modPrinterTypes::isCardPrinterType(code)) << code;
    for (int32_t code : {0, 1, 2, 3, 4, 5, 10, 11, 12})
        EXPECT_TRUE(modPrinterTypes::isCardPrinterType(code)) << code;
    for (int32_t code = -1; code <= 12; ++code)
        EXPECT_EQ(modPrinterTypes::isThermalPrinterType(code), code == 6 || code == 7) << code;
}

TEST(PaperLookups, SizesMatchInTwoPassesAndLabelsFitNearMultiples)
{
    // The two lists run in parallel: number 9 is 8268 x 11693 mils, 1 is 8450 x 11040 and 5 is
    // 8600 x 14000.
    const QList<int16_t> numbers = {9, 1, 5};
    const QList<QSizeF> sizes = {{8268, 11693}, {8450, 11040}, {8600, 14000}};
    // The match has a tolerance: 8450 x 11040 is 50 narrower and 40 taller than the size asked
    // for, and still gives number 1.
    EXPECT_EQ(modKVH::findPaperNumberForSize(numbers, sizes, 8500, 11000, 1), 1);
    // Orientation 2 swaps the sides before the search, so 11000 x 8500 finds the same paper as
    // 8500 x 11000.
    EXPECT_EQ(modKVH::findPaperNumberForSize(numbers, sizes, 11000, 8500, 2), 1);
    // Same height, only wider: the second pass.
    EXPECT_EQ(modKVH::findPaperNumberForSize(numbers, sizes, 8500, 14000, 1), 5);
    // 0 means that no paper fits.
    EXPECT_EQ(modKVH::findPaperNumberForSize(numbers, sizes, 4000, 6000, 1), 0);
    // Three numbers against one size: lists of unequal length give 0, even though that size equals
    // the one asked for.
    EXPECT_EQ(modKVH::findPaperNumberForSize(numbers, {{1, 1}}, 1, 1, 1), 0);
    // 11250 lies 250 past 11 x 1000 and passes, 11400 lies 400 past it and fails. 400 is not near
    // either, being 600 short of one whole label.
    for (const auto& [length, near] : {std::pair{11000.0, true}, {11250.0, true}, {11400.0, false}, {400.0, false}})
        EXPECT_EQ(modKVH::isNearMultiple(length, 1000), near) << length;
}

TEST(PaperLookups, TheListsFallBackToTheirFixedEntries)
{
    // A null printer gives lists of one entry rather than empty ones, and the entries agree: the
    // 8500 x 11000 mils below are the 8.5 * 11 inches of the name.
    EXPECT_EQ(modKVH::getPaperNumbers(nullptr), QList<int16_t>{-10});
    EXPECT_EQ(modKVH::getPaperNames(nullptr), QStringList{QStringLiteral("Default Page (8.5 * 11 In.)")});
    EXPECT_EQ(modKVH::getPaperSizes(nullptr), (QList<QSizeF>{{8500, 11000}}));
    EXPECT_EQ(modKVH::getBinNumbers(nullptr), QList<int16_t>{7});
    EXPECT_EQ(modKVH::getMediaTypeNames(nullptr), QStringList{QStringLiteral("Plain Paper")});
    EXPECT_EQ(modKVH::getDeviceName(nullptr), QStringLiteral("Unknown Printer"));
    EXPECT_EQ(modKVH::getPortName(nullptr), QStringLiteral("Unknown Port"));
    // The PDF printer offers the standard papers: A4 is 8268 by 11693 mils.
    clsPrinter pdf(clsPrinter::pdfPrinterName());
    // Starting from 0 shows that the lookup itself wrote both sizes.
    double w = 0, h = 0;
    ASSERT_TRUE(modKVH::getPaperSize(&pdf, 9, w, h));
    EXPECT_EQ(w, 8268);
    EXPECT_EQ(h, 11693);
    const clsPaperMetrics letter = modKVH::getPaperMetrics(&pdf, 1);
    EXPECT_EQ(letter.width, 8500);
    EXPECT_EQ(letter.left_offset, 0);
}

// The paper, tray and media type a printer without its own names is
// offered are named in the user's language.
TEST(PaperLookups, TheFixedPaperTrayAndMediaTypeSpeakTheUsersLanguage)
{
    // Holds the language open for one scope. The destructor also runs when a check leaves the test
    // early, so the language can't leak into tests that expect the English names.
    struct Language {
        Language(int32_t code)
        {
            testfakes::session().ready = true;
            modL10::openLanguageDatabaseAt(QStringLiteral(QUILLORY_BUILT_LANGUAGE_DATABASE), code);
        }
        ~Language()
        {
            // Closing the database is followed by dropping the strings, which are state shared by
            // the whole process.
            modL10::releaseLanguageDatabase();
            modL10::clearStrings();
            testfakes::session().ready = false;
        }
    };
    const struct {
        int32_t code;
        const char* paper;
        const char* tray;
        const char* media;
    } cases[] = {{1, "Page par défaut (8,5 * 11 po)", "Sélection automatique", "Papier ordinaire"},
                 {4, "डिफ़ॉल्ट पृष्ठ (8.5 * 11 इंच)", "स्वचालित चयन", "सादा कागज़"}};
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so each language is closed before the next one opens.
        const Language language(c.code);
        EXPECT_EQ(modKVH::getPaperNames(nullptr), QStringList{QString::fromUtf8(c.paper)}) << c.code;
        EXPECT_EQ(modKVH::getBinNames(nullptr), QStringList{QString::fromUtf8(c.tray)}) << c.code;
        EXPECT_EQ(modKVH::getMediaTypeNames(nullptr), QStringList{QString::fromUtf8(c.media)}) << c.code;
    }
}

TEST(Printers, ThePdfPrinterAlwaysExistsAndSettingsAreVerified)
{
    const QStringList names = modKVH::kvhGetPrinterNames();
    ASSERT_FALSE(names.isEmpty());
    // The PDF printer stands last, after whatever queues the machine has, so its index varies from
    // machine to machine.
    EXPECT_EQ(names.last(), clsPrinter::pdfPrinterName());
    EXPECT_TRUE(modKVH::kvhIsNamedPrinterConnected(clsPrinter::pdfPrinterName()));
    // A name that is not a listed printer's gives null; there is no fallback to the default
    // printer.
    EXPECT_FALSE(modKVH::kvhSelectPrinter(QStringLiteral("pdf")));
    const PrinterPtr pdf = modKVH::kvhSelectPrinter(clsPrinter::pdfPrinterName());
    ASSERT_TRUE(pdf);
    EXPECT_TRUE(modKVH::setPaperNumber(pdf.get(), 9));
    EXPECT_FALSE(modKVH::setPaperNumber(pdf.get(), 9999));
    // Still 9: the refused 9999 left the earlier choice in place.
    EXPECT_EQ(modKVH::getPaperNumber(pdf.get()), 9);
    EXPECT_TRUE(modKVH::setPrintQuality(pdf.get(), -3));
    // Setting the value already held must report success too.
    EXPECT_TRUE(modKVH::setPrintQuality(pdf.get(), -3));
    EXPECT_TRUE(modKVH::setDuplex(pdf.get(), true));
    EXPECT_TRUE(modKVH::isDuplexOn(pdf.get()));
    EXPECT_TRUE(modKVH::setOrientation(pdf.get(), 2));
    EXPECT_EQ(modKVH::getOrientation(pdf.get()), 2);
    // With a scheduler running the default depends on the machine's own queues, so it can be
    // checked only without one.
    if (!modCups::isSchedulerRunning()) {
        EXPECT_EQ(modKVH::kvhGetDefaultPrinterName(), clsPrinter::pdfPrinterName());
    }
}


// The PDF printer's pages go into a part file beside the PDF that takes the
// PDF's place when the job ends: a link put at the part file's name during
// the job (to another whole PDF, say a colleague's private one) is never
// moved to the PDF's name, nor is the file it names touched (its mode
// kept); the job is refused instead.
TEST(Printers, APdfPartFileSwappedForALinkDuringTheJobNeverTakesThePdfsPlace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString other = dir.filePath(QStringLiteral("private.pdf"));
    {
        // The inner scope destroys this printer before the file's mode and bytes are taken as the
        // reference.
        clsPrinter first(clsPrinter::pdfPrinterName());
        first.setOutputFileName(other);
        ASSERT_TRUE(first.startDoc(QStringLiteral("Private"), 2125, 3375)) << first.lastError().toStdString();
        ASSERT_TRUE(first.endDoc()) << first.lastError().toStdString();
    }
    // Owner-only access makes a later change of mode visible, as group or other read bits would
    // appear.
    ASSERT_TRUE(QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner));
    const QByteArray before = [&] {
        QFile f(other);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QString out = dir.filePath(QStringLiteral("cards.pdf"));
    clsPrinter pdf(clsPrinter::pdfPrinterName());
    pdf.setOutputFileName(out);
    ASSERT_TRUE(pdf.startDoc(QStringLiteral("Cards"), 2125, 3375)) << pdf.lastError().toStdString();
    // The part file's name begins with a dot, so without QDir::Hidden the list would be empty. The
    // wildcard stands for the part of the name that isn't known beforehand.
    const QStringList parts = QDir(dir.path()).entryList({QStringLiteral(".cards.pdf.*.part")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(parts.size(), 1) << parts.join(u' ').toStdString();
    const QString part = dir.filePath(parts.first());
    // QFile::link doesn't replace an existing file, so the part file has to go first.
    ASSERT_TRUE(QFile::remove(part));
    ASSERT_TRUE(QFile::link(other, part));
    EXPECT_FALSE(pdf.endDoc());
    EXPECT_FALSE(pdf.lastError().isEmpty());
    // Both checks are needed: QFileInfo::exists follows links and would report false for a link
    // whose target is missing.
    EXPECT_FALSE(QFileInfo(out).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_FALSE(QFile::permissions(other) & (QFile::ReadGroup | QFile::ReadOther)) << "its mode was changed";
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}
