// The desk on its first day with what the program installs: the sample
// company's group Visitors, whose badge is the sample Visitor Badge over the
// sample database's Visitors table. Once Local Settings puts the desk at the
// sample's location, a visitor checked in gets a badge, printed to PDF and
// read back with poppler, that shows the visitor's own record.
#include "app/tests/halvernTestSupport.h"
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
        ASSERT_EQ(w->jMessage1->cmdButton->text(), QStringLiteral("Local Settings..."));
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

    // The first visitor's badge printed from the Records tab's Print dialog
    // on the printer named (a PDF file given for the PDF printer).
    static bool printFirstBadge(frmHalvern* w, const CardholderGroupPtr& group, const QString& printerName,
                                const QString& pdf = QString())
    {
        w->selectTab(frmHalvern::PersonRecords);
        jDBEditor* editor = w->edtRecords;
        editor->setCurrentKey(1LL);
        editor->listModel()->setSelectedKeys({1LL});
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
    ASSERT_EQ(scheduler.lpadmin({QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"), socket.uri(),
                                 QStringLiteral("-P"),
                                 scheduler.write(QStringLiteral("letter.ppd"),
                                                 printTest::letterAndA4Ppd(QStringLiteral("Office PDF"), QString()))}),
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
    ASSERT_EQ(scheduler.lpadmin({QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"), socket.uri(),
                                 QStringLiteral("-m"), QStringLiteral("drv:///sample.drv/generic.ppd")}),
              QString());
    using K = KeyboardDriving;
    // The welcome goes on with Enter; the invitation to set up accounts is
    // left for later with Escape.
    bool welcomed = false;
    K::byKeys<frmHalvernWizard>(welcomed, [](frmHalvernWizard*) { K::key(Qt::Key_Return); });
    bool invited = false;
    K::byKeys<frmAuthorizationSetupInvitation>(invited, [](frmAuthorizationSetupInvitation*) { K::key(Qt::Key_Escape); });
    frmHalvern* w = start();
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

    QStringList boxes;
    bool chosen = false;
    bool stayed = false;
    QString printerShown;
    onDialog<frmPrint>([&](frmPrint* d) {
        K::activate(d);
        auto* printers = d->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
        ASSERT_TRUE(printers);
        ASSERT_EQ(QApplication::focusWidget(), printers) << K::focusName();
        const int index = printers->findText(queue);
        for (int guard = 0; index >= 0 && printers->currentIndex() != index && guard < 200; ++guard)
            K::key(printers->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
        chosen = index >= 0 && printers->currentIndex() == index;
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
