// The desk on its first day with what the program installs: the sample
// company's group Visitors, whose badge is the sample Visitor Badge over the
// sample database's Visitors table. Once Local Settings puts the desk at the
// sample's location, a visitor checked in gets a badge, printed to PDF and
// read back with poppler, that shows the visitor's own record.
#include "app/tests/halvernTestSupport.h"
#include "app/tests/headlessProgram.h"
#include "app/tests/shownTexts.h"
#include "app/tests/keyboardDriving.h"
#include "core/files/modFilePathsCommon.h"
#include "document/clsDocument.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/printers/modKVH.h"
#include "print/tests/cupsTestSupport.h"
#include "records/editor/jDBEditor.h"
#include "records/list/clsRecordPageModel.h"
#include "visitor/groups/clsCardholderGroupBinding.h"
#include "windows/desk/frmCompanyLocalSettings.h"
#include "windows/accounts/frmAuthorizationSetupInvitation.h"
#include "windows/desk/frmHalvern.h"
#include "windows/desk/frmHalvernWizard.h"
#include "windows/print/frmPrint.h"
#include "testsupport/pdfPages.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modPrintTextsKeys.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class SampleBadgeDesk : public HalvernProgram {
protected:
    bool startsWithTheShippedSample() const override { return true; }

    // Local Settings from the banner: the desk at the sample's front desk.
    void atTheFrontDesk(frmHalvern* w)
    {
        // The banner's button in the desk's language.
        ASSERT_EQ(w->jMessage1->cmdButton->text(), modL10::getLocalizedString(QStringLiteral("Local Settings...")));
        onDialog<frmCompanyLocalSettings>([](frmCompanyLocalSettings* d) {
            EXPECT_GE(d->cboCurrentLocation->findText(QStringLiteral("Main Reception")), 0);
            d->cboCurrentLocation->setCurrentText(QStringLiteral("Main Reception"));
            QTest::mouseClick(d->cmdSave, Qt::LeftButton);
        });
        QTest::mouseClick(w->jMessage1->cmdButton, Qt::LeftButton);
        ASSERT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();
    }

    // The desk at the sample's front desk, the group Visitors chosen: the
    // group.
    CardholderGroupPtr visitorsAtTheFrontDesk(frmHalvern* w)
    {
        atTheFrontDesk(w);
        const int index = w->cboCardSource->findText(QStringLiteral("Visitors"));
        EXPECT_GE(index, 0);
        w->cboCardSource->setCurrentIndex(index);
        emit w->cboCardSource->activated(index);
        return w->getSelectedCardSource();
    }

    // The desk on its first day, the welcome gone on with Enter and the
    // invitation to set up accounts left for later with Escape, at the
    // front desk with the group Visitors, on the Records tab by Ctrl+R with
    // the first visitor shown and checked.
    void startAtTheFirstVisitorsRecord(frmHalvern*& w)
    {
        using K = KeyboardDriving;
        bool welcomed = false;
        K::byKeys<frmHalvernWizard>(welcomed, [](frmHalvernWizard*) { K::key(Qt::Key_Return); });
        bool invited = false;
        K::byKeys<frmAuthorizationSetupInvitation>(invited,
                                                   [](frmAuthorizationSetupInvitation*) { K::key(Qt::Key_Escape); });
        w = start();
        ASSERT_TRUE(w);
        WAIT_FOR_TRUE(welcomed);
        WAIT_FOR_TRUE(invited);
        WAIT_FOR_TRUE(!QApplication::activeModalWidget());
        const CardholderGroupPtr group = visitorsAtTheFrontDesk(w);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(group && group->isLinked()) << (group ? group->getError().toStdString() : std::string());
        K::activate(w);
        K::key(Qt::Key_R, Qt::ControlModifier);
        ASSERT_EQ(w->getSelectedTab(), frmHalvern::PersonRecords);
        w->edtRecords->setCurrentKey(1LL);
        w->edtRecords->listModel()->setSelectedKeys({1LL});
    }

    // The queue chosen in a printer list by the arrow keys; false when the
    // list does not offer it.
    static bool chooseByKeys(QComboBox* printers, const QString& queue)
    {
        const int index = printers->findText(queue);
        for (int guard = 0; index >= 0 && printers->currentIndex() != index && guard < 200; ++guard)
            KeyboardDriving::key(printers->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
        return index >= 0 && printers->currentIndex() == index;
    }

    // The first visitor's badge printed from the Records tab's Print dialog
    // on the printer named (a PDF file given for the PDF printer).
    static bool printFirstBadge(frmHalvern* w, const CardholderGroupPtr& group, const QString& printerName,
                                const QString& pdf = QString(), qlonglong key = 1)
    {
        w->selectTab(frmHalvern::PersonRecords);
        jDBEditor* editor = w->edtRecords;
        editor->setCurrentKey(key);
        editor->listModel()->setSelectedKeys({key});
        PrinterPtr printer = printerName == clsPrinter::pdfPrinterName()
                                 ? std::make_shared<clsPrinter>(printerName)
                                 : modKVH::kvhSelectPrinter(printerName);
        if (!printer)
            return false;
        printer->setOutputFileName(pdf);
        const auto settings = clsPrinterSettings::ofDocument(*group->getDocument());
        settings->setPrinterName(printer->deviceName());
        settings->setPrinterObject(printer);
        bool printed = false;
        onDialog<frmPrint>([&printed](frmPrint* d) {
            auto* print = d->findChild<QPushButton*>(QStringLiteral("cmdPrint"));
            printed = print != nullptr;
            if (printed)
                QTest::mouseClick(print, Qt::LeftButton);
            else
                d->reject();
        });
        editor->executePrint();
        return printed;
    }
};

// Where pdftotext -bbox found a word on the first page, its markup's
// entities read back ("d&apos;Auvergne" is d'Auvergne).
QRectF wordBox(const PdfLayout& layout, const QString& text)
{
    for (const PdfWord& w : layout.words.value(0)) {
        QString word = w.text;
        word.replace(QStringLiteral("&apos;"), QStringLiteral("'")).replace(QStringLiteral("&#39;"), QStringLiteral("'"));
        word.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        if (word == text)
            return w.box;
    }
    return {};
}

QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The sample company's group Visitors is the sample Visitors table keyed by
// its card number, with the sample Visitor Badge as its design: the badge
// of Hana Sato, checked in with card V2001, carries her name, her company
// and her card number instead of the design's placeholders. Its group
// Employees reads the Employees table the same way.
TEST_F(SampleBadgeDesk, AVisitorCheckedInGetsABadgeOfTheirOwnRecord)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler's pdftotext is not installed";
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    EXPECT_EQ(modFilePathsCommon::getAdminDBPath(), modFilePathsCommon::getSampleCompanyFilePath());
    atTheFrontDesk(w);
    if (HasFatalFailure())
        return;

    // Each group fills the company's report fields (First Name, Last Name,
    // Company, Department) from its own columns: the logs and the equipment
    // desk name the person.
    const struct {
        const char* name;
        const char* idColumn;
        const char* firstID;
        const char* reported[4];
    } groups[] = {{"Employees", "EmployeeNumber", "E1001", {"Nadia", "Okafor", "", "Engineering"}},
                  {"Visitors", "CardNumber", "V2001", {"Hana", "Sato", "Northwind Freight", ""}}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g.name);
        const int index = w->cboCardSource->findText(QString::fromLatin1(g.name));
        ASSERT_GE(index, 0);
        w->cboCardSource->setCurrentIndex(index);
        emit w->cboCardSource->activated(index);
        const CardholderGroupPtr group = w->getSelectedCardSource();
        ASSERT_TRUE(group && group->isLinked()) << (group ? group->getError().toStdString() : std::string());
        EXPECT_EQ(group->getName(), QString::fromLatin1(g.name));
        EXPECT_EQ(group->getIDField(), QString::fromLatin1(g.idColumn));
        EXPECT_EQ(group->getZDOSession()->getAddress()->getFilePath(), modFilePathsCommon::getSampleDatabasePath());
        EXPECT_TRUE(group->findCardholder(QString::fromLatin1(g.firstID)));
        const std::array<QString, 8> reported = group->readReportFieldValues(QString::fromLatin1(g.firstID));
        for (size_t k = 0; k < 4; ++k)
            EXPECT_EQ(reported[k], QString::fromLatin1(g.reported[k])) << "report field " << k + 1;
    }
    const CardholderGroupPtr group = w->getSelectedCardSource();

    w->selectTab(frmHalvern::PersonInOut);
    scan(w, QStringLiteral("V2001"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    EXPECT_EQ(w->lblScanMessage->text(), QStringLiteral("Access Granted"));

    // Her badge, from the Records tab, to a PDF file.
    const QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("badge.pdf"));
    ASSERT_TRUE(printFirstBadge(w, group, clsPrinter::pdfPrinterName(), pdf));
    EXPECT_NE(w->edtRecords->lblFootnote->text(), QStringLiteral("Document does not contain any database-linked fields."));
    const QString text = pdfText(pdf);
    for (const char* shown : {"VISITOR", "Hana Sato", "Northwind Freight", "Valid today only", "V2001"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(shown))) << shown << " in:\n" << text.toStdString();
    for (const char* placeholder : {"Name", "Host", "V-000123", "Omar"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(placeholder))) << placeholder << " in:\n" << text.toStdString();
}

// The visitor's badge printed on an office queue of Letter paper (a PDF
// driver whose printable area starts 0.25 in from the left and 0.5 in from
// the top) lands inside that area: its "VISITOR" band is in the job, where
// the PDF printer's badge has it moved by the printable corner, and drawn
// as the PDF printer draws it.
TEST_F(SampleBadgeDesk, ABadgeOnALetterQueueKeepsItsTopBandInsideThePrintableArea)
{
    for (const char* tool : {"pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    printTest::SocketPrinter socket;
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    const QString queue = QStringLiteral("FrontDeskLetter");
    ASSERT_EQ(scheduler.addPpdQueue(queue, socket.uri(), printTest::letterAndA4Ppd(QStringLiteral("Office PDF"))),
              QString());
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const CardholderGroupPtr group = visitorsAtTheFrontDesk(w);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(group && group->isLinked()) << (group ? group->getError().toStdString() : std::string());

    const QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("badge.pdf"));
    ASSERT_TRUE(printFirstBadge(w, group, clsPrinter::pdfPrinterName(), pdf));
    ASSERT_TRUE(printFirstBadge(w, group, queue));
    ASSERT_TRUE(socket.waitForJobs(1)) << scheduler.log().right(2000).toStdString();
    const QString job = dir.filePath(QStringLiteral("job.pdf"));
    {
        QFile f(job);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(socket.jobs().front());
    }
    // The job carries the visitor's own record, as the PDF printer's badge
    // does.
    const QString sheetText = pdfText(job);
    for (const char* shown : {"Hana Sato", "Northwind Freight", "V2001"})
        EXPECT_TRUE(sheetText.contains(QString::fromLatin1(shown))) << shown << " in:\n" << sheetText.toStdString();
    const PdfLayout badge(pdf);
    const PdfLayout sheet(job);
    ASSERT_EQ(sheet.pages.size(), 1);
    EXPECT_NEAR(sheet.pages[0].width(), 612, 0.5);
    EXPECT_NEAR(sheet.pages[0].height(), 792, 0.5);
    const QPointF corner(18, 36);
    const QRectF expected = badge.box(0, QStringLiteral("VISITOR"));
    const QRectF printed = sheet.box(0, QStringLiteral("VISITOR"));
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_FALSE(printed.isEmpty()) << "the band's word is not in the job";
    EXPECT_NEAR(printed.left(), expected.left() + corner.x(), 1.0);
    EXPECT_NEAR(printed.top(), expected.top() + corner.y(), 1.0);

    // The band down to its word's foot, pixel by pixel, is the PDF badge's.
    const QImage badgePicture = pdfPicture(pdf);
    const QImage sheetPicture = pdfPicture(job);
    ASSERT_FALSE(badgePicture.isNull());
    ASSERT_FALSE(sheetPicture.isNull());
    const QPoint offset(qRound(corner.x() * 100 / 72), qRound(corner.y() * 100 / 72));
    const int bandFoot = qRound(expected.bottom() * 100 / 72);
    int differing = 0;
    int looked = 0;
    for (int y = 2; y < bandFoot; ++y)
        for (int x = 2; x < badgePicture.width() - 2; ++x) {
            const QColor a = badgePicture.pixelColor(x, y);
            const QColor b = sheetPicture.pixelColor(x + offset.x(), y + offset.y());
            ++looked;
            if (std::abs(a.red() - b.red()) > 24 || std::abs(a.green() - b.green()) > 24
                || std::abs(a.blue() - b.blue()) > 24)
                ++differing;
        }
    EXPECT_LT(differing, looked / 50) << "of " << looked << " pixels of the band";
}

// The badge's queue is removed while the Print dialog shows it (a desk
// whose office printer was taken away): Print says that the queue is not
// installed and which printer the badge now goes to, and the dialog stays
// open with that printer, where the job went on to the PDF printer and
// failed with "No file was chosen for the PDF." about a file nobody was
// asked for.
TEST_F(SampleBadgeDesk, AQueueRemovedWhileThePrintDialogIsOpenIsToldAndTheDialogStays)
{
    printTest::SocketPrinter socket;
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    const QString queue = QStringLiteral("FrontDeskBadges");
    ASSERT_EQ(scheduler.addModelQueue(queue, socket.uri(), QStringLiteral("drv:///sample.drv/generic.ppd")),
              QString());
    using K = KeyboardDriving;
    frmHalvern* w = nullptr;
    startAtTheFirstVisitorsRecord(w);
    ASSERT_FALSE(HasFatalFailure());

    QStringList boxes;
    bool chosen = false;
    bool stayed = false;
    QString printerShown;
    onDialog<frmPrint>([&](frmPrint* d) {
        K::activate(d);
        auto* printers = d->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
        ASSERT_TRUE(printers);
        ASSERT_EQ(QApplication::focusWidget(), printers) << K::focusName();
        chosen = chooseByKeys(printers, queue);
        if (chosen && scheduler.lpadmin({QStringLiteral("-x"), queue}).isEmpty()) {
            modMessageBox::recorder().clear();
            // Print is the dialog's default: Enter from the printer list.
            K::key(Qt::Key_Return);
            QTest::qWaitFor([&] { return !shown().empty() && QApplication::activeModalWidget() == d; }, 60000);
            for (const auto& box : shown())
                boxes << box.text;
            // Nothing else is asked: no file dialog, no second box.
            stayed = d->isVisible() && QApplication::activeModalWidget() == d;
            printerShown = printers->currentText();
        }
        d->reject();
    });
    // The Records tab's Print button by its access key.
    K::accessKey(w->edtRecords->cmdPrint->text());
    ASSERT_TRUE(chosen) << "the Print dialog did not offer " << queue.toStdString();
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("\"%1\" of this document is not installed").arg(queue)))
        << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("\"%1\"").arg(clsPrinter::pdfPrinterName()))) << boxes[0].toStdString();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(printerShown, queue);
    EXPECT_TRUE(socket.jobs().isEmpty());
}

namespace {

// The desk in a language chosen on an earlier run.
class SampleBadgeDeskInLanguage : public SampleBadgeDesk, public ::testing::WithParamInterface<int32_t> {
protected:
    void SetUp() override
    {
        SampleBadgeDesk::SetUp();
        headlessProgram::chooseLanguage(modMainHalvern::registerProgram, GetParam());
    }
};

// The jobs the scheduler still holds for the queue, as lpstat lists them.
QString heldJobs(const printTest::LocalScheduler& scheduler, const QString& queue)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), scheduler.server());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

// The desk's badge queue is stopped (cupsdisable): the scheduler would take
// the job and hold it, and the badge was logged as printed though none came
// out. Print now tells, in the user's language, that the printer is not
// printing and why, sends nothing and the dialog stays; the history has no
// print of the record.
TEST_P(SampleBadgeDeskInLanguage, ABadgeForAStoppedQueueIsToldAndNeitherSentNorLogged)
{
    printTest::SocketPrinter socket;
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    const QString queue = QStringLiteral("FrontDeskBadges");
    ASSERT_EQ(scheduler.addModelQueue(queue, socket.uri(), QStringLiteral("drv:///sample.drv/generic.ppd")),
              QString());
    const QString disable = QStandardPaths::findExecutable(QStringLiteral("cupsdisable"),
                                                           {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    ASSERT_FALSE(disable.isEmpty());
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), scheduler.server());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(disable, {queue});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    }
    using K = KeyboardDriving;
    frmHalvern* w = nullptr;
    const std::string logBefore = personLog(QStringLiteral("ActionID"));
    startAtTheFirstVisitorsRecord(w);
    ASSERT_FALSE(HasFatalFailure());

    QStringList boxes;
    bool chosen = false;
    bool stayed = false;
    onDialog<frmPrint>([&](frmPrint* d) {
        K::activate(d);
        auto* printers = d->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
        ASSERT_TRUE(printers);
        chosen = chooseByKeys(printers, queue);
        if (chosen) {
            modMessageBox::recorder().clear();
            K::key(Qt::Key_Return);
            QTest::qWaitFor([&] { return !shown().empty() || !d->isVisible(); }, 60000);
            for (const auto& box : shown())
                boxes << box.text;
            stayed = d->isVisible() && QApplication::activeModalWidget() == d;
        }
        if (d->isVisible())
            d->reject();
    });
    K::accessKey(w->edtRecords->cmdPrint->text());
    ASSERT_TRUE(chosen) << "the Print dialog did not offer " << queue.toStdString();
    // Nothing waits in the queue, nothing reached the printer, and the
    // history has no print of the record.
    EXPECT_EQ(heldJobs(scheduler, queue), QString());
    EXPECT_TRUE(socket.jobs().isEmpty());
    EXPECT_EQ(personLog(QStringLiteral("ActionID")), logBefore);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QStringLiteral(" | ")).toStdString();
    // The catalogue's sentence in the desk's language, with the printer's
    // name, and the scheduler's reason in words of ours.
    const QString told = modCatalogue::text(modPrintTexts::key::printerHoldsJobs, {queue, QString()});
    EXPECT_TRUE(boxes[0].contains(told)) << boxes[0].toStdString() << " lacks " << told.toStdString();
    const QString stopped = inLanguage(QStringLiteral("The printer is stopped."), GetParam());
    EXPECT_TRUE(boxes[0].contains(stopped)) << boxes[0].toStdString();
    if (GetParam() != 0)
        EXPECT_FALSE(boxes[0].contains(QStringLiteral("not printing now"))) << boxes[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(EnglishAndFrench, SampleBadgeDeskInLanguage, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& p) {
                             return std::string(p.param == 0 ? "English" : "French");
                         });

// A visitor whose name is wider than the badge's name box: the sample badge
// reduces the font, as a text field inserted in the designer does, so the
// whole name stands on one line inside the box, where it wrapped and its
// second line fell below the box and was lost on the printed badge.
TEST_F(SampleBadgeDesk, ALongNameIsReducedToOneLineInsideTheBadgesNameBox)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler's pdftotext is not installed";
    const struct {
        qlonglong key;
        const char* first;
        const char* last;
        const char* lastWord;
    } names[] = {{1, "Alexandrine-Marguerite", "de la Tour d'Auvergne", "d'Auvergne"},
                 {2, "हिन्दी", "O'Brien-Castellanos", "O'Brien-Castellanos"}};
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    for (const auto& n : names)
        runSql(modFilePathsCommon::getSampleDatabasePath(),
               {QStringLiteral("UPDATE Visitors SET FirstName = ?, LastName = ? WHERE ID = ?")},
               {{QString::fromUtf8(n.first), QString::fromUtf8(n.last), n.key}});
    ASSERT_FALSE(HasFatalFailure());
    const CardholderGroupPtr group = visitorsAtTheFrontDesk(w);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(group && group->isLinked()) << (group ? group->getError().toStdString() : std::string());
    // The name box of the sample badge, in points of the printed card.
    const QRectF nameBox(1200 * 0.072, 700 * 0.072, 2000 * 0.072, 300 * 0.072);
    const QTemporaryDir dir;
    for (const auto& n : names) {
        SCOPED_TRACE(n.first);
        const QString pdf = dir.filePath(QStringLiteral("badge%1.pdf").arg(n.key));
        ASSERT_TRUE(printFirstBadge(w, group, clsPrinter::pdfPrinterName(), pdf, n.key));
        const PdfLayout badge(pdf);
        ASSERT_EQ(badge.words.size(), 1);
        const QRectF last = wordBox(badge, QString::fromUtf8(n.lastWord));
        ASSERT_FALSE(last.isEmpty()) << "the end of the name is not on the badge:\n" << pdfText(pdf).toStdString();
        EXPECT_TRUE(nameBox.adjusted(-1.5, -1.5, 1.5, 1.5).contains(last))
            << last.left() << "," << last.top() << " " << last.width() << "x" << last.height();
        // Every word of the name on the line of its last word.
        for (const QString& word : (QString::fromUtf8(n.first) + QLatin1Char(' ') + QString::fromUtf8(n.last))
                                       .split(QLatin1Char(' '))) {
            const QRectF box = wordBox(badge, word);
            if (box.isEmpty())
                continue; // a Devanagari word pdftotext reads back in another order
            EXPECT_NEAR(box.center().y(), last.center().y(), 1.5) << word.toStdString();
            EXPECT_TRUE(nameBox.adjusted(-1.5, -1.5, 1.5, 1.5).contains(box)) << word.toStdString();
        }
    }
}
