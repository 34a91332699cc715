// The desk on its first day with what the program installs: the sample
// company's group Visitors, whose badge is the sample Visitor Badge over the
// sample database's Visitors table. Once Local Settings puts the desk at the
// sample's location, a visitor checked in gets a badge, printed to PDF and
// read back with poppler, that shows the visitor's own record.
#include "app/tests/halvernTestSupport.h"
#include "core/files/modFilePathsCommon.h"
#include "document/clsDocument.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/clsPrinterSettings.h"
#include "records/editor/jDBEditor.h"
#include "records/list/clsRecordPageModel.h"
#include "visitor/groups/clsCardholderGroupBinding.h"
#include "windows/desk/frmCompanyLocalSettings.h"
#include "windows/desk/frmHalvern.h"
#include "windows/print/frmPrint.h"

#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class SampleBadgeDesk : public HalvernProgram {
protected:
    bool startsWithTheShippedSample() const override { return true; }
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
    // Local Settings from the banner: the desk at the sample's front desk.
    ASSERT_EQ(w->jMessage1->cmdButton->text(), QStringLiteral("Local Settings..."));
    onDialog<frmCompanyLocalSettings>([](frmCompanyLocalSettings* d) {
        EXPECT_GE(d->cboCurrentLocation->findText(QStringLiteral("Main Reception")), 0);
        d->cboCurrentLocation->setCurrentText(QStringLiteral("Main Reception"));
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
    });
    QTest::mouseClick(w->jMessage1->cmdButton, Qt::LeftButton);
    ASSERT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();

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
