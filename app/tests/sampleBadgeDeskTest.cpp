// The desk on its first day with what the program installs: a group whose
// badge is the sample Visitor Badge over the sample database's Visitors
// table. A visitor checked in gets a badge, printed to PDF and read back
// with poppler, that shows the visitor's own record.
#include "app/tests/halvernTestSupport.h"
#include "core/files/modFilePathsCommon.h"
#include "document/clsDocument.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/clsPrinterSettings.h"
#include "records/editor/jDBEditor.h"
#include "records/list/clsRecordPageModel.h"
#include "visitor/groups/clsCardholderGroupBinding.h"
#include "windows/desk/frmHalvern.h"
#include "windows/print/frmPrint.h"

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class SampleBadgeDesk : public HalvernProgram {};

QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The receptionist's group is the sample Visitors table keyed by its card
// number, with the sample Visitor Badge as its design: the badge of Hana
// Sato, checked in with card V2001, carries her name, her company and her
// card number instead of the design's placeholders.
TEST_F(SampleBadgeDesk, AVisitorCheckedInGetsABadgeOfTheirOwnRecord)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler's pdftotext is not installed";
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    QFile sample(modFilePathsCommon::getSampleDesignsFolder(0) + QStringLiteral("/Visitor Badge.kvq"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly)) << sample.fileName().toStdString();
    const QString company = modFilePathsCommon::getAdminDBPath();
    runSql(company,
           {QStringLiteral("INSERT INTO resLocation (ID, Name) VALUES (5, 'Lobby')"),
            QStringLiteral("INSERT INTO accLocationPermission (LocationID, FunctionalGroupID) VALUES (5, -1)"),
            QStringLiteral("INSERT INTO resCardSource (ID, Name, Contents, Document) VALUES (3, 'Visitors', ?, ?)"),
            QStringLiteral("INSERT INTO accCardSourcePermission (CardSourceID, FunctionalGroupID) VALUES (3, -1)")},
           {{}, {},
            {clsCardholderGroupBinding::writeKeyFields(QStringLiteral("CardNumber"), QString(), QString()).toUtf8(),
             sample.readAll()}});
    ASSERT_TRUE(modApp::getRegistryDB()->getDBIApp()->writeLocationID(5));
    w->reloadUI();
    ASSERT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();
    const CardholderGroupPtr group = w->getSelectedCardSource();
    ASSERT_TRUE(group && group->isLinked()) << (group ? group->getError().toStdString() : std::string());
    EXPECT_EQ(group->getZDOSession()->getAddress()->getFilePath(), modFilePathsCommon::getSampleDatabasePath());

    w->selectTab(frmHalvern::PersonInOut);
    scan(w, QStringLiteral("V2001"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    EXPECT_EQ(w->lblScanMessage->text(), QStringLiteral("Access Granted"));

    // Her badge, from the Records tab, to a PDF file.
    w->selectTab(frmHalvern::PersonRecords);
    jDBEditor* editor = w->edtRecords;
    EXPECT_NE(editor->lblFootnote->text(), QStringLiteral("Document does not contain any database-linked fields."));
    editor->setCurrentKey(1LL);
    editor->listModel()->setSelectedKeys({1LL});
    const QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("badge.pdf"));
    auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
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
    ASSERT_TRUE(printed);
    const QString text = pdfText(pdf);
    for (const char* shown : {"VISITOR", "Hana Sato", "Northwind Freight", "Valid today only", "V2001"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(shown))) << shown << " in:\n" << text.toStdString();
    for (const char* placeholder : {"Name", "Host", "V-000123", "Omar"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(placeholder))) << placeholder << " in:\n" << text.toStdString();
}
