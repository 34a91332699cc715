// The ID-document driver reading generated documents end to end: licence
// cards whose AAMVA barcode zint drew, passport pages whose zone is set in
// OCR-B, blank pages that must fail rather than give empty fields, a page
// from SANE's test scanner, and the readers' libraries loaded only when the
// scanner is.
#include "core/files/modSystemDirectoryPathOperations.h"
#include "images/idscan/clsScannerScanShell.h"
#include "images/idscan/modIdDocumentReader.h"
#include "images/idscan/modIdDocumentTable.h"
#include "images/idscan/modMrz.h"
#include "images/idscan/modScannerScanShell.h"
#include "images/idscan/tests/idDocumentFixtures.h"
#include "platform/scanner/saneScanner.h"
#include "testsupport/builtLanguage.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modL10.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>
#include <link.h>

#include <algorithm>

namespace {

using namespace modIdDocumentTable;
namespace drv = modScannerScanShell;

// The load state belongs to the driver module, not to a test, so whichever test runs first loads
// it and later ones return at once. A failed ASSERT here leaves just this helper; the calling test
// goes on.
void ensureLoaded()
{
    if (drv::isScanShellLoaded())
        return;
    // The reply is queued after the early return above. Queued on an already loaded driver, it
    // would stay unused and answer a later test's question, such as the one that is meant to get
    // No.
    modMessageBox::recorder().queueReply(mb::Yes);
    ASSERT_TRUE(drv::loadScanShellLibraries());
}

// The recorder is shared by the whole process and is not emptied between tests, so tests take this
// count before a step and compare the difference, not the total.
size_t shownCount() { return modMessageBox::recorder().shown().size(); }

// Scans the image through an image-file source.
void scanImage(const QImage& page, const QTemporaryDir& dir, const QString& name = QStringLiteral("page.png"))
{
    // A later scan into the same folder under the same name overwrites the earlier page. The
    // suffix also picks the file format: PNG is lossless, so barcode modules and zone letters
    // reach the reader with the pixels they were drawn with.
    const QString path = dir.filePath(name);
    ASSERT_TRUE(page.save(path));
    drv::setDocumentSource(path);
    // Setting the source is what makes paper available, and one scan uses it up. To feed another
    // page, even from the same path, the source has to be set again.
    ASSERT_TRUE(drv::isPaperLoaded());
    ASSERT_TRUE(drv::scanScanShellDocument());
    EXPECT_FALSE(drv::isPaperLoaded()) << "the same file is not fed twice";
}

// One card and what it must give. A field that is not in expected must come back empty and be
// reported as unread, so a new element in a case needs its value here too.
struct LicenceCase {
    const char* name;
    int version;
    std::vector<std::pair<const char*, const char*>> elements;
    std::map<int32_t, QString> expected;
};

TEST(IdDocuments, LicenceBarcodesFillEveryFieldTheyCarryAndReportTheRest)
{
    ensureLoaded();
    // The cases pin the conversions. In version 8, 12102030 is month first and gives 2030-12-10,
    // and 123459999 becomes 12345-9999; in version 1, 20280229 is year first and the postal code
    // 100010000 loses its four zeros to give 10001. DBC 1 is M and 2 is F. The given names MARIE
    // LOUISE in one element are split at the blank into first and middle name.
    const std::vector<LicenceCase> cases = {
        {"version 8, United States",
         8,
         {{"DAQ", "T64235789"}, {"DCS", "SAMPLE"}, {"DAC", "ANDREW"}, {"DAD", "JASON"}, {"DCU", "JR"},
          {"DAG", "123 MAIN STREET"}, {"DAI", "ANYTOWN"}, {"DAJ", "VA"}, {"DAK", "123459999"}, {"DCA", "D"},
          {"DBB", "06061986"}, {"DBA", "12102030"}, {"DBD", "01072020"}, {"DBC", "1"}, {"DCG", "USA"}},
         {{AddressLine1, "123 MAIN STREET"}, {City, "ANYTOWN"}, {Class, "D"}, {DateOfBirth, "1986-06-06"},
          {Expiration, "2030-12-10"}, {IssueDate, "2020-01-07"}, {License, "T64235789"},
          {FullName, "ANDREW JASON SAMPLE JR"}, {FirstName, "ANDREW"}, {MiddleName, "JASON"}, {LastName, "SAMPLE"},
          {Suffix, "JR"}, {Sex, "M"}, {State, "VA"}, {PostalCode, "12345-9999"}}},
        {"version 1, name in one element, dates year first",
         1,
         {{"DAA", "PUBLIC,JANE,Q"}, {"DAG", "1 PARK AVE"}, {"DAI", "NEW YORK"}, {"DAJ", "NY"}, {"DAK", "100010000"},
          {"DAQ", "123 456 789"}, {"DAR", "C"}, {"DBB", "19800229"}, {"DBA", "20280229"}, {"DBD", "20200101"},
          {"DBC", "F"}, {"DBK", "123456789"}},
         {{AddressLine1, "1 PARK AVE"}, {City, "NEW YORK"}, {Class, "C"}, {DateOfBirth, "1980-02-29"},
          {Expiration, "2028-02-29"}, {IssueDate, "2020-01-01"}, {License, "123 456 789"},
          {FullName, "JANE Q PUBLIC"}, {FirstName, "JANE"}, {MiddleName, "Q"}, {LastName, "PUBLIC"}, {Sex, "F"},
          {SocialSecurityNumber, "123456789"}, {State, "NY"}, {PostalCode, "10001"}}},
        {"version 3, Canada: given names together, dates year first",
         3,
         {{"DAQ", "S1234-56789-01234"}, {"DCS", "TREMBLAY"}, {"DCT", "MARIE LOUISE"}, {"DAJ", "ON"},
          {"DBB", "19901231"}, {"DBA", "20270115"}, {"DBC", "2"}, {"DCG", "CAN"}, {"DAK", "K1A0B1"}},
         {{DateOfBirth, "1990-12-31"}, {Expiration, "2027-01-15"}, {License, "S1234-56789-01234"},
          {FullName, "MARIE LOUISE TREMBLAY"}, {FirstName, "MARIE"}, {MiddleName, "LOUISE"}, {LastName, "TREMBLAY"},
          {Sex, "F"}, {State, "ON"}, {PostalCode, "K1A0B1"}}},
    };
    // The settings object is not handed any page. It reads whatever the driver scanned last, which
    // is why one scanner made before the loop serves all three cards.
    clsScannerScanShell scanner;
    scanner.setProcessingType(kBarcode);
    for (const LicenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QImage barcode = idfixtures::pdf417(idfixtures::aamvaText(c.version, c.elements), dir);
        ASSERT_FALSE(barcode.isNull()) << "zint made no barcode";
        // Taken before the scan, so that a message from scanning counts as well as one from
        // reading.
        const size_t before = shownCount();
        scanImage(idfixtures::licenceCard(barcode), dir);
        // Filled in the order the fields are asked for, because the list comparison below depends
        // on order. It also shows that a new scan starts a new unread list: fields missed on the
        // previous card would make the lists differ.
        QList<int32_t> missing;
        for (int32_t field : scanner.getTextFields()) {
            const auto it = c.expected.find(field);
            const QString want = it == c.expected.end() ? QString() : it->second;
            EXPECT_EQ(scanner.getTextData(field), want) << "field " << field;
            if (want.isEmpty())
                missing << field;
        }
        EXPECT_EQ(drv::getUnreadFields(), missing);
        EXPECT_EQ(shownCount(), before) << "a readable licence shows no message";
        // Pictures come through the licence getter whatever the processing.
        const modPictureFile::Picture face = scanner.getImageData(Face);
        // Stops the test on an empty picture, since the next line dereferences it. The portrait
        // has to be narrower than the barcode, which a crop running across the card's width would
        // not be.
        ASSERT_TRUE(face);
        EXPECT_LT(face->width(), barcode.width());
        EXPECT_TRUE(scanner.getImageData(Signature));
        EXPECT_TRUE(scanner.getImageData(ScannedDocument));
    }

    // Read as OCR, the same card adds the issuer's fields; what only the
    // front of the card carries is reported.
    scanner.setProcessingType(kOcr);
    // No new scan is made: this is still the last card of the loop, the Canadian one with DCG
    // "CAN". Moving another case to the end of the list changes what these lines must expect.
    EXPECT_EQ(scanner.getTextData(CountryShort), "CAN");
    EXPECT_EQ(scanner.getTextData(Jurisdiction), "Canada");
    EXPECT_EQ(scanner.getTextData(DocumentType), "DL");
    EXPECT_EQ(scanner.getTextData(1), QString());
    // A field enters the unread list when it is asked for, so the getter call for field 1 has to
    // come before this check.
    EXPECT_TRUE(drv::getUnreadFields().contains(1));
    // A passport's fields are no licence's.
    EXPECT_EQ(scanner.getTextData(PassportNumber), QString());
}

// Builds the second line of a passport zone: number 9 + digit 1, nation 3, birth 6 + 1, sex 1,
// expiry 6 + 1, personal number 14 + 1, composite 1, together 44 characters. Padding does not cut,
// so a number over 9 or a personal number over 14 characters makes the line too long.
QString zoneLine2(const QString& number, const QString& nation, const QString& birth, QChar sex,
                  const QString& expiry, const QString& personal)
{
    const auto digit = [](const QString& s) { return QString::number(modMrz::checkDigit(s)); };
    const QString n = number.leftJustified(9, QLatin1Char('<'));
    const QString p = personal.leftJustified(14, QLatin1Char('<'));
    // An unused personal number gets a filler in place of its check digit. Fillers count as zero
    // in the sum, so the composite digit is the same as it would be with a 0 there.
    const QString pc = personal.isEmpty() ? QStringLiteral("<") : digit(p);
    // The composite digit covers the three numbered parts and the personal number, each with its
    // own check digit, but neither the nation nor the sex. The inner digits must therefore be
    // worked out first.
    const QString composite = n + digit(n) + birth + digit(birth) + expiry + digit(expiry) + p + pc;
    return n + digit(n) + nation + birth + digit(birth) + sex + expiry + digit(expiry) + p + pc + digit(composite);
}

struct PassportCase {
    const char* name;
    QString line1, line2;
    std::map<int32_t, QString> expected;
};

TEST(IdDocuments, PassportZonesAreReadWithTheirCheckDigits)
{
    ensureLoaded();
    // The check digits of the zone's standard example.
    EXPECT_EQ(modMrz::checkDigit(u"L898902C3"), 6);
    // The weights 7, 3, 1 repeat over the characters: 7*7 + 4*3 + 0*1 + 8*7 + 1*3 + 2*1 = 122, and
    // the last digit, 2, is the check digit.
    EXPECT_EQ(modMrz::checkDigit(u"740812"), 2);
    // Letters count from A = 10 and fillers as 0, so the five fillers add nothing: the first nine
    // characters sum to 401, which gives 1.
    EXPECT_EQ(modMrz::checkDigit(u"ZE184226B<<<<<"), 1);

    // The zone has two-digit years, so the century is chosen by the reader: birth 740812 gives
    // 1974, expiry 320415 gives 2032. The second case leaves out MiddleName and PersonalNumber,
    // which must then be the unread fields.
    const std::vector<PassportCase> cases = {
        {"with a personal number",
         QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"),
         zoneLine2(QStringLiteral("L898902C3"), QStringLiteral("UTO"), QStringLiteral("740812"), QLatin1Char('F'),
                   QStringLiteral("320415"), QStringLiteral("ZE184226B")),
         {{Country, "UTO"}, {CountryLong, "Utopia"}, {DateOfBirth, "1974-08-12"}, {Expiration, "2032-04-15"},
          {FirstName, "ANNA"}, {MiddleName, "MARIA"}, {LastName, "ERIKSSON"}, {Nationality, "UTO"},
          {NationalityLong, "Utopia"}, {PassportNumber, "L898902C3"}, {PersonalNumber, "ZE184226B"}, {Sex, "F"}}},
        {"without a personal number or a middle name",
         QStringLiteral("P<GBRSMITH<<JOHN<<<<<<<<<<<<<<<<<<<<<<<<<<<<"),
         zoneLine2(QStringLiteral("123456789"), QStringLiteral("GBR"), QStringLiteral("850101"), QLatin1Char('M'),
                   QStringLiteral("300101"), QString()),
         {{Country, "GBR"}, {CountryLong, "United Kingdom"}, {DateOfBirth, "1985-01-01"}, {Expiration, "2030-01-01"},
          {FirstName, "JOHN"}, {LastName, "SMITH"}, {Nationality, "GBR"}, {NationalityLong, "United Kingdom"},
          {PassportNumber, "123456789"}, {Sex, "M"}}},
    };
    clsScannerScanShell scanner;
    scanner.setDocumentType(kPassport);
    scanner.setProcessingType(kBarcode); // a passport ignores it
    for (const PassportCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Guards the padding in zoneLine2: a part that is too long would shift the later columns,
        // and the failures below would then point at the reader instead of at the test data.
        ASSERT_EQ(c.line2.size(), 44);
        QTemporaryDir dir;
        const size_t before = shownCount();
        scanImage(idfixtures::passportPage(c.line1, c.line2), dir);
        QList<int32_t> missing;
        for (int32_t field : scanner.getTextFields()) {
            const auto it = c.expected.find(field);
            const QString want = it == c.expected.end() ? QString() : it->second;
            EXPECT_EQ(scanner.getTextData(field), want) << "field " << field;
            if (want.isEmpty())
                missing << field;
        }
        EXPECT_EQ(drv::getUnreadFields(), missing);
        EXPECT_EQ(shownCount(), before);
        EXPECT_TRUE(scanner.getImageData(Face));
        EXPECT_FALSE(scanner.getImageData(Signature)) << "a passport has no signature field";
        // Asked after the unread list has been compared, so that this request for a licence field
        // cannot disturb that comparison.
        EXPECT_EQ(scanner.getTextData(License), QString());
    }
}

// A clean scan of the zone, black on white: its fillers are never read as
// letters, so the names split at them, and the letters the engine takes a
// filler for ("K", "X") stay letters beside the fillers.
TEST(IdDocuments, TheZonesFillersSplitTheNamesAndAreNeverALetter)
{
    ensureLoaded();
    // One second line serves all the names, because its check digits do not cover the first line.
    const QString line2 = zoneLine2(QStringLiteral("L898902C3"), QStringLiteral("UTO"), QStringLiteral("740812"),
                                    QLatin1Char('F'), QStringLiteral("320415"), QStringLiteral("ZE184226B"));
    struct NameCase {
        const char* names; // after "P<UTO", filled to the line's end
        const char* last;
        const char* first;
        const char* middle;
    };
    // Two fillers part the surname from the given names and a single one parts words: MAX<KEK
    // stays one surname with a blank, while FELIX<KIRK gives a first and a middle name. K and X
    // stand right beside fillers on purpose.
    const NameCase cases[] = {
        {"ERIKSSON<<ANNA<MARIA", "ERIKSSON", "ANNA", "MARIA"},
        {"KOX<<FELIX<KIRK", "KOX", "FELIX", "KIRK"},
        {"MAX<KEK<<XENIA", "MAX KEK", "XENIA", ""},
    };
    // In the names a digit the engine read is the letter it looks like.
    const IdDocumentData typed =
        modMrz::parse({QStringLiteral("P<UT0ERIKSS0N<<ANNA<MAR1A<<<<<<<<<<<<<<<<<<<"), line2});
    // The first line has no check digit, so the zeros and the 1 put among its letters do not stop
    // the zone from being accepted; the second line's digits still match.
    ASSERT_TRUE(typed.read);
    EXPECT_EQ(typed.fields.value(Country), QStringLiteral("UTO"));
    EXPECT_EQ(typed.fields.value(LastName), QStringLiteral("ERIKSSON"));
    EXPECT_EQ(typed.fields.value(MiddleName), QStringLiteral("MARIA"));

    clsScannerScanShell scanner;
    scanner.setDocumentType(kPassport);
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.names);
        // Padding brings the line to the full 44 characters: "P<UTO" and ERIKSSON<<ANNA<MARIA make
        // 25, so 19 fillers follow.
        const QString line1 = (QStringLiteral("P<UTO") + QLatin1String(c.names)).leftJustified(44, QLatin1Char('<'));
        QTemporaryDir dir;
        scanImage(idfixtures::passportPage(line1, line2, true), dir);
        EXPECT_EQ(scanner.getTextData(LastName), QLatin1String(c.last));
        EXPECT_EQ(scanner.getTextData(FirstName), QLatin1String(c.first));
        EXPECT_EQ(scanner.getTextData(MiddleName), QLatin1String(c.middle));
        EXPECT_EQ(scanner.getTextData(PassportNumber), QStringLiteral("L898902C3"));
    }

    // A picture of the zone alone, as cut from a scan.
    const QImage page = idfixtures::passportPage(
        QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA").leftJustified(44, QLatin1Char('<')), line2, true);
    QTemporaryDir dir;
    // The page is 1039 pixels high, so 820 + 219 reaches its lower edge. Both baselines, at 900
    // and 990, stay inside the strip, and the reader must find the zone without a full page around
    // it.
    scanImage(page.copy(0, 820, page.width(), 219), dir);
    EXPECT_EQ(scanner.getTextData(LastName), QStringLiteral("ERIKSSON"));
    EXPECT_EQ(scanner.getTextData(FirstName), QStringLiteral("ANNA"));
    EXPECT_EQ(scanner.getTextData(MiddleName), QStringLiteral("MARIA"));
}

TEST(IdDocuments, AnUnreadableDocumentIsAFailureShownOncePerKind)
{
    // The order of steps matters from here on: one blank page is read first as a licence, then as
    // a passport, and is finally replaced by a source that does not exist.
    ensureLoaded();
    QTemporaryDir dir;
    QImage blank(1012, 638, QImage::Format_RGB32);
    blank.fill(Qt::white);
    scanImage(blank, dir);
    clsScannerScanShell scanner;
    scanner.setProcessingType(kBarcode);
    const size_t before = shownCount();
    // This call reads the page and shows the message. The three getters after it must reuse the
    // remembered failure, since the count may rise by one in all.
    EXPECT_FALSE(drv::processBarcodeData());
    for (int32_t field : {LastName, FirstName, License})
        EXPECT_EQ(scanner.getTextData(field), QString());
    ASSERT_EQ(shownCount(), before + 1);
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("could not be read")));
    EXPECT_EQ(drv::getUnreadFields(), (QList<int32_t>{LastName, FirstName, License}));
    EXPECT_FALSE(scanner.getImageData(Face));
    EXPECT_TRUE(scanner.getImageData(ScannedDocument)) << "the page itself is still there";

    // The passport reading of the same page fails on its own, once.
    scanner.setDocumentType(kPassport);
    EXPECT_EQ(scanner.getTextData(PassportNumber), QString());
    EXPECT_EQ(scanner.getTextData(LastName), QString());
    // Two passport fields are asked for but one message is added: the failure is remembered for
    // each kind of document, so changing the kind starts one fresh reading.
    EXPECT_EQ(shownCount(), before + 2);

    // A zone whose composite check digit is wrong is not read at all.
    QString line2 = zoneLine2(QStringLiteral("L898902C3"), QStringLiteral("UTO"), QStringLiteral("740812"),
                              QLatin1Char('F'), QStringLiteral("320415"), QStringLiteral("ZE184226B"));
    // Index 43 is the composite digit. Swapping 0 for 1, and anything else for 0, is certain to
    // change it, while the other check digits stay right, so the refusal can come from the
    // composite alone.
    line2[43] = line2[43] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    EXPECT_FALSE(modMrz::parse({QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"), line2}).read);

    // A source that is gone gives no scan, with a message; the previous
    // page is gone too.
    drv::setDocumentSource(dir.filePath(QStringLiteral("missing.png")));
    // Counted after the source is set, so that the message belongs to the failed scan.
    const size_t beforeScan = shownCount();
    EXPECT_FALSE(drv::scanScanShellDocument());
    EXPECT_EQ(shownCount(), beforeScan + 1);
    EXPECT_FALSE(scanner.getImageData(ScannedDocument));
}

TEST(IdDocuments, TheScannedPageLivesInThePrivateTemporaryFolderUntilReleased)
{
    ensureLoaded();
    QTemporaryDir dir;
    QImage page(300, 200, QImage::Format_RGB32);
    page.fill(Qt::gray);
    scanImage(page, dir);
    // The path has to be fetched while the scan is held, because it is needed after the release to
    // show that the file has gone.
    const QString file = drv::getLastScanFile();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(modSystemDirectoryPathOperations::getTempDirectory()).absoluteFilePath());
    // The page shows personal data, so neither the group nor other users may have read permission
    // on the file.
    EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    const modPictureFile::Picture first = drv::getPassportImage(ScannedDocument);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), page.size());
    drv::releaseLastScan();
    EXPECT_FALSE(drv::hasLastScan());
    EXPECT_FALSE(QFileInfo::exists(file));
    // The picture fetched earlier is still held in first, yet a new request gives nothing: release
    // removes both the file and the driver's page.
    EXPECT_FALSE(drv::getPassportImage(ScannedDocument));
}

TEST(IdDocuments, SanesTestScannerFeedsThePage)
{
    ensureLoaded();
    drv::setDocumentSource(QStringLiteral("sane:test:0"));
    // For a SANE source, false does not mean that there is nothing to scan, as the successful scan
    // below shows. Callers must not make it a condition for scanning.
    EXPECT_FALSE(drv::isPaperLoaded()) << "a SANE scanner cannot tell";
    EXPECT_FALSE(drv::getScannerModelName().isEmpty());
    ASSERT_TRUE(drv::scanScanShellDocument());
    const modPictureFile::Picture page = drv::getDriversLicenseImage(ScannedDocument, QStringLiteral("Auto-Detect"));
    ASSERT_TRUE(page);
    EXPECT_GT(page->width(), 100);
    drv::setDocumentSource(QStringLiteral("sane:no-such-device"));
    // The trailing blank is part of the expected text, and the comparison is exact.
    EXPECT_EQ(drv::getScannerModelName(), QStringLiteral("No Scanner Found "));
    // A device gone since it was listed is not found, whatever SANE says.
    QString error;
    // This goes straight to the SANE layer, where the device name stands without the "sane:" that
    // marks a driver source.
    saneScanner::ScanRequest gone;
    gone.device = QStringLiteral("test:9");
    EXPECT_TRUE(saneScanner::scan(gone, &error).isNull());
    EXPECT_EQ(error, QStringLiteral("No scanner was found."));
}

// A scanner that fails (feeder empty, jammed, busy, ...) is explained in
// the user's language: SANE's own status texts are English only.
TEST(IdDocuments, EveryReasonASaneScannerFailsReadsInTheUsersLanguage)
{
    EXPECT_TRUE(saneScanner::statusText(0).isEmpty()) << "success has no reason";
    // Starts with a reason that has no status number. With the 14 status texts the list holds 15
    // entries, each checked in four languages.
    QStringList reasons{QStringLiteral("The scanner sent no picture.")};
    for (int status = 1; status <= 14; ++status) {
        const QString reason = saneScanner::statusText(status);
        EXPECT_FALSE(reason.isEmpty()) << status;
        reasons << reason;
    }
    for (int32_t language = 1; language <= 4; ++language) {
        // Made anew for each pass and kept alive through the inner loop, so that the lookups run
        // in this language. A lookup that returns its own key counts as untranslated.
        const testfakes::BuiltLanguage shown(language);
        for (const QString& reason : reasons)
            EXPECT_NE(modL10::getLocalizedString(reason), reason)
                << "language " << language << ": " << reason.toStdString();
    }
}

// The file names of the shared libraries the process holds.
QStringList mappedLibraries()
{
    QStringList names;
    // The callback is a plain C function pointer, so the lambda captures nothing and gets the list
    // through the void pointer. It must return 0, because any other value ends the walk early.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            static_cast<QStringList*>(out)->append(QFileInfo(QString::fromLocal8Bit(info->dlpi_name)).fileName());
            return 0;
        },
        &names);
    return names;
}

// Taken before any test runs: what the process loaded at its start, as a
// program linking the same libraries does.
const QStringList librariesAtStart = mappedLibraries();

TEST(IdDocuments, TheReadersLibrariesLoadOnlyWhenTheScannerLoads)
{
    // Matches by prefix because the file names go on with a suffix and perhaps a version. The dot
    // in each prefix keeps out libraries whose names merely begin alike.
    const auto holds = [](const QStringList& names, const QString& prefix) {
        return std::any_of(names.begin(), names.end(), [&](const QString& n) { return n.startsWith(prefix); });
    };
    const QStringList libraries = {QStringLiteral("libtesseract."), QStringLiteral("libZXing."),
                                   QStringLiteral("quillory-idreader.")};
    // An empty list would let all the absence checks below pass without proving anything. The list
    // from process start is used because an earlier test may already have loaded the libraries.
    ASSERT_FALSE(librariesAtStart.isEmpty());
    for (const QString& library : libraries)
        EXPECT_FALSE(holds(librariesAtStart, library)) << library.toStdString() << " is loaded at start";
    ensureLoaded();
    const QStringList now = mappedLibraries();
    for (const QString& library : libraries)
        EXPECT_TRUE(holds(now, library)) << library.toStdString() << " is not loaded by the scanner";
}

TEST(IdDocuments, RefusingToLoadCreatesNothingAndAsksAgain)
{
    // Forces the question to be asked again even if an earlier test loaded the driver.
    drv::unloadScanShellLibraries();
    modMessageBox::recorder().queueReply(mb::No);
    const size_t before = shownCount();
    EXPECT_FALSE(drv::isScanShellReady());
    EXPECT_FALSE(drv::isScanShellLoaded());
    EXPECT_EQ(shownCount(), before + 1);
    modMessageBox::recorder().queueReply(mb::Yes);
    EXPECT_TRUE(drv::isScanShellReady());
    EXPECT_EQ(shownCount(), before + 2);
    // No reply is queued for this call: once loaded, the driver must answer without asking, and
    // the count stays at two.
    EXPECT_TRUE(drv::isScanShellReady()) << "loaded: no question";
    EXPECT_EQ(shownCount(), before + 2);
}

TEST(IdDocuments, WithoutTheOcrDataTheModuleIsNotInstalled)
{
    drv::unloadScanShellLibraries();
    QTemporaryDir empty;
    const QByteArray saved = qgetenv("TESSDATA_PREFIX");
    qputenv("TESSDATA_PREFIX", empty.path().toLocal8Bit());
    modMessageBox::recorder().queueReply(mb::Yes);
    const size_t before = shownCount();
    const bool loaded = drv::loadScanShellLibraries();
    // The variable is put back before the first check, since a failed ASSERT would return early
    // and leave later tests without their OCR data. qgetenv gives an empty array for an unset
    // variable, hence the unset.
    if (saved.isEmpty())
        qunsetenv("TESSDATA_PREFIX");
    else
        qputenv("TESSDATA_PREFIX", saved);
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(drv::isScanShellLoaded());
    // Two messages: the question, answered Yes, and then the notice whose title is checked below.
    ASSERT_EQ(shownCount(), before + 2);
    EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Card Scan Module Not Installed"));
}

} // namespace

namespace {

// The portrait of a licence is cut out without the barcode beside it, and
// a card whose region holds only print gives no portrait at all.
TEST(IdDocuments, ThePortraitOfALicenceHoldsNoneOfItsBarcode)
{
    QTemporaryDir dir;
    const QImage barcode = idfixtures::pdf417(idfixtures::aamvaText(8, {{"DAQ", "T1"}, {"DCS", "SAMPLE"}}), dir);
    ASSERT_FALSE(barcode.isNull()) << "zint";
    const QImage card = idfixtures::licenceCard(barcode);
    const QImage face = modIdDocumentReader::cropPortrait(card, kLicenseFace);
    ASSERT_FALSE(face.isNull());
    // The fixture paints the portrait 260 by 330, so the crop may lose some of its edge but not
    // most of it. The loop below then demands the painted colour in every pixel, which rules out
    // margin, print and barcode alike.
    EXPECT_GE(face.width(), 200);
    EXPECT_GE(face.height(), 150);
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            ASSERT_EQ(face.pixel(x, y), QColor(120, 90, 70).rgb()) << "at " << x << "," << y;

    // The back of a card: the barcode where a front has its portrait.
    QImage back(card.size(), QImage::Format_RGB32);
    back.fill(Qt::white);
    {
        // The block ends the painter before the image is read; an image should not be used
        // elsewhere while a painter is still active on it.
        QPainter p(&back);
        // On a card 638 high this puts the symbol's top at 159, near the left edge, where the
        // search for a portrait looks.
        p.drawImage(QPoint(40, int(back.height() * 0.25)), barcode.convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_TRUE(modIdDocumentReader::cropPortrait(back, kLicenseFace).isNull());
}

} // namespace

// The barcode reads the same from a page in whatever pixel layout the
// scanner or file gives it, turned or not, on tinted card stock: the
// symbol's own bytes, as zint was given them.
TEST(IdDocuments, TheLicenceBarcodeReadsFromEveryPixelLayoutAndTurn)
{
    QTemporaryDir dir;
    const QByteArray data = idfixtures::aamvaText(8, {{"DAQ", "T64235789"}, {"DCS", "SAMPLE"}, {"DAC", "ANDREW"}});
    const QImage barcode = idfixtures::pdf417(data, dir);
    ASSERT_FALSE(barcode.isNull()) << "zint made no barcode";
    QImage card = idfixtures::licenceCard(barcode);
    // Cream card stock: the symbol's light modules are not pure white.
    for (int y = 0; y < card.height(); ++y) {
        // The cast holds because licenceCard makes an RGB32 image, four bytes to a pixel. The
        // recolouring must come before the conversions below, some of which have other pixel
        // sizes.
        auto* line = reinterpret_cast<QRgb*>(card.scanLine(y));
        for (int x = 0; x < card.width(); ++x)
            if (line[x] == qRgb(255, 255, 255))
                line[x] = qRgb(250, 240, 205);
    }
    const QImage::Format formats[] = {QImage::Format_RGB32,      QImage::Format_RGB888, QImage::Format_Grayscale8,
                                      QImage::Format_ARGB32,     QImage::Format_ARGB32_Premultiplied,
                                      QImage::Format_Indexed8,   QImage::Format_BGR888, QImage::Format_RGBA8888};
    for (const QImage::Format format : formats) {
        for (const int turn : {0, 90, 180}) {
            SCOPED_TRACE(::testing::Message() << "format " << format << ", turned " << turn);
            // Turned first and converted last, so that the reader really gets the layout under
            // test; the next line confirms it. Eight layouts and three turns make 24 readings.
            const QImage page = card.transformed(QTransform().rotate(turn)).convertToFormat(format);
            ASSERT_EQ(page.format(), format);
            QString error;
            // Latin-1 maps each byte to one character, so this compares the whole symbol,
            // including the control characters in its header, and not just the printable elements.
            EXPECT_EQ(modIdDocumentReader::decodePdf417(page, &error), QString::fromLatin1(data));
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        }
    }
}
