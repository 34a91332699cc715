// The table report printed to PDF through the real print layer and read
// back with poppler: 50,000 log rows of 12 columns, every page numbered
// "Page n of m" with m the pages the PDF holds, every record on the pages
// of every column range, binary columns blank.
#include "app/tests/headlessTessary.h"
#include "windows/report/clsReportPrint.h"
#include "windows/report/frmReportPrint.h"
#include "print/printers/clsPrinterSettings.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/preferences/clsOptionsPrinter.h"
#include "shell/startup/modApp.h"
#include "print/tests/cupsTestSupport.h"
#include "graphics/modColor.h"
#include "platform/gdi/gdiColor.h"
#include "testsupport/pdfPages.h"
#include "widgets/controls/jFontSize.h"
#include <QLabel>
#include <QTimer>
#include <QApplication>
#include "print/printers/clsPrinter.h"
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoRecordset.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int kRows = 50000;

class ReportPrint : public HeadlessTessary {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
        HeadlessTessary::SetUp();
    }

    // A log of `rows` entries: an ID, ten texts and a picture.
    QString makeLog(int rows)
    {
        const QString path = dir.filePath(QStringLiteral("log.db"));
        {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reportFixture"));
            db.setDatabaseName(path);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QStringLiteral(
                "CREATE TABLE Log (ID INTEGER PRIMARY KEY, Action TEXT, Result TEXT, Location TEXT, Operator TEXT, "
                "Grp TEXT, Card TEXT, First TEXT, Last TEXT, Comments TEXT, Desk TEXT, Photo BLOB)")));
            db.transaction();
            q.prepare(QStringLiteral("INSERT INTO Log VALUES (?, 'Print Record', 'Succeeded', 'Lobby', 'ann', 'Staff', "
                                     "?, 'Ann', ?, 'ok', 'D1', ?)"));
            for (int id = 1; id <= rows; ++id) {
                q.addBindValue(id);
                q.addBindValue(QStringLiteral("C%1").arg(id));
                q.addBindValue(QStringLiteral("Lee%1").arg(id));
                q.addBindValue(QByteArray("BLOBDATA"));
                EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
            }
            db.commit();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("reportFixture"));
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(ReportPrint, FiftyThousandRowsNumberEveryPageOfTheWholeReport)
{
    auto connection = std::make_shared<ado::Connection>();
    ASSERT_TRUE(connection->open(QStringLiteral("Data Source=") + makeLog(kRows)));
    ado::Recordset records;
    ASSERT_TRUE(records.open(connection, QStringLiteral("SELECT * FROM Log ORDER BY ID")));
    QList<modZDOExport::Column> columns;
    for (const QString& name : records.fieldNames())
        columns.append({name, name, name == QLatin1String("Photo") ? 205 : 202});
    ASSERT_EQ(columns.size(), 12);

    const QString pdf = dir.filePath(QStringLiteral("log.pdf"));
    auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    printer->setOutputFileName(pdf);
    clsReportPrint report;
    report.initializePrint(&records, printer, columns);
    clsReportPrint::Options options;
    options.grid = 3;
    report.setOptions(options);
    ASSERT_TRUE(report.printReport()) << report.lastError().toStdString();

    const int32_t ranges = static_cast<int32_t>(report.plan().ranges.size());
    const int32_t pages = report.plan().pagesPerCopy();
    EXPECT_EQ(report.pagesPrinted(), pages);
    const QStringList texts = pdfPageTexts(pdf);
    ASSERT_EQ(texts.size(), pages);
    const QRegularExpression pageOf(QStringLiteral("Page (\\d+) of (\\d+)"));
    const QRegularExpression row(QStringLiteral("^\\s*(\\d+)\\s"), QRegularExpression::MultilineOption);
    std::vector<int> seen(kRows + 1, 0);
    for (int i = 0; i < texts.size(); ++i) {
        const auto m = pageOf.match(texts[i]);
        ASSERT_TRUE(m.hasMatch()) << "page " << i + 1;
        ASSERT_EQ(m.captured(1).toInt(), i + 1);
        ASSERT_EQ(m.captured(2).toInt(), pages);
        for (auto it = row.globalMatch(texts[i]); it.hasNext();) {
            const int id = it.next().captured(1).toInt();
            ASSERT_TRUE(id >= 1 && id <= kRows) << id;
            ++seen[id];
        }
    }
    // The ID column is the first: it is on the pages of every range.
    for (int id = 1; id <= kRows; ++id)
        ASSERT_EQ(seen[id], ranges) << "record " << id;
    EXPECT_FALSE(texts.join(QString()).contains(QStringLiteral("BLOBDATA")));
    EXPECT_TRUE(texts.last().contains(QStringLiteral("Lee%1").arg(kRows)) || ranges > 1);
}

// The dialog opens with the user's layout choices, Print keeps the changed
// ones in the user's printer options and prints with them.
TEST_F(ReportPrint, TheDialogKeepsTheUsersLayoutChoices)
{
    const auto user = modApp::getPrdUser();
    ASSERT_TRUE(user);
    const auto options = user->getOptionsPrinter();
    options->setGridLineOption(2);
    options->setPrintColumnCaptions(false);
    options->setReprintFirstCol(true);
    options->setPrinterFontSize(12);
    options->setNumberOfCopies(3);
    auto connection = std::make_shared<ado::Connection>();
    ASSERT_TRUE(connection->open(QStringLiteral("Data Source=") + makeLog(5)));
    ado::Recordset records;
    ASSERT_TRUE(records.open(connection, QStringLiteral("SELECT ID, Last FROM Log")));
    const QString pdf = dir.filePath(QStringLiteral("dialog.pdf"));

    frmReportPrint dialog;
    dialog.initializeDialog(&records, {{QStringLiteral("ID"), QStringLiteral("ID"), 3},
                                       {QStringLiteral("Last"), QStringLiteral("Last"), 202}},
                            1, 1);
    EXPECT_EQ(dialog.cboLineOptions->currentIndex(), 2);
    EXPECT_EQ(dialog.cboLineOptions->currentText(), QStringLiteral("Show Vertical Lines"));
    EXPECT_FALSE(dialog.chkPrintColumnCaptions->isChecked());
    EXPECT_TRUE(dialog.chkPrintFirstColumn->isChecked());
    EXPECT_EQ(dialog.jFontSize1->getFontSize(), 12);
    EXPECT_EQ(dialog.jSpinNumCopies->value(), 3);

    dialog.cboLineOptions->setCurrentIndex(3);
    EXPECT_EQ(dialog.cboLineOptions->currentText(), QStringLiteral("Show Both"));
    dialog.chkPrintColumnCaptions->setChecked(true);
    dialog.jSpinNumCopies->setValue(2);
    auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    printer->setOutputFileName(pdf);
    dialog.printerSettings()->setPrinterObject(printer);
    QTest::mouseClick(dialog.cmdPrint, Qt::LeftButton);
    EXPECT_TRUE(dialog.isPrinted());
    EXPECT_EQ(options->getGridLineOption(), 3);
    EXPECT_TRUE(options->getPrintColumnCaptions());
    EXPECT_EQ(options->getNumberOfCopies(), 2);
    // Two copies, each numbered from its own first page.
    const QStringList texts = pdfPageTexts(pdf);
    ASSERT_EQ(texts.size(), 2);
    for (const QString& page : texts)
        EXPECT_TRUE(page.contains(QStringLiteral("Page 1 of 1"))) << page.toStdString();
    // The choices are written with Print: a program ended without its clean
    // exit starts the next report with them.
    modApp::terminateApp(false);
    ASSERT_TRUE(modApp::initApp());
    const auto prds = modApp::getStoredPrds();
    ASSERT_TRUE(prds);
    const auto stored = prds->getAdminPrdUser()->getOptionsPrinter();
    EXPECT_EQ(stored->getGridLineOption(), 3);
    EXPECT_TRUE(stored->getPrintColumnCaptions());
    EXPECT_TRUE(stored->getReprintFirstCol());
    EXPECT_EQ(stored->getPrinterFontSize(), 12);
    EXPECT_EQ(stored->getNumberOfCopies(), 2);
}

// A report without rows, or with a column the rows do not have, sends
// nothing to the printer.
TEST_F(ReportPrint, NothingIsPrintedForNoRowsOrAnUnknownColumn)
{
    auto connection = std::make_shared<ado::Connection>();
    ASSERT_TRUE(connection->open(QStringLiteral("Data Source=") + makeLog(3)));
    struct Case {
        const char* name;
        QString sql;
        QString column;
    };
    const Case cases[] = {
        {"no rows", QStringLiteral("SELECT * FROM Log WHERE ID < 0"), QStringLiteral("ID")},
        {"unknown column", QStringLiteral("SELECT * FROM Log"), QStringLiteral("Missing")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ado::Recordset records;
        ASSERT_TRUE(records.open(connection, c.sql));
        const QString pdf = dir.filePath(QStringLiteral("none.pdf"));
        auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
        printer->setOutputFileName(pdf);
        clsReportPrint report;
        report.initializePrint(&records, printer, {{c.column, c.column, 202}});
        EXPECT_FALSE(report.printReport());
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

// A report cancelled from its progress after two pages sends nothing to
// the CUPS queue: the scheduler lists no job and the printer behind it
// gets none; printed whole, the same report arrives as one job. The
// earlier PDF of the PDF printer stays as it was after a cancel.
TEST_F(ReportPrint, ACancelledReportSendsNothingToTheQueueOrThePdfFile)
{
    auto connection = std::make_shared<ado::Connection>();
    ASSERT_TRUE(connection->open(QStringLiteral("Data Source=") + makeLog(400)));
    const QList<modZDOExport::Column> columns = {{QStringLiteral("ID"), QStringLiteral("ID"), 3},
                                                 {QStringLiteral("Last"), QStringLiteral("Last"), 202}};
    // Prints the log to the printer; the progress cancels at that page
    // (never with -1). True when the job ended normally.
    const auto print = [&](const PrinterPtr& printer, int cancelAtPage, bool* cancelled) {
        ado::Recordset records;
        EXPECT_TRUE(records.open(connection, QStringLiteral("SELECT ID, Last FROM Log ORDER BY ID")));
        clsReportPrint report;
        report.initializePrint(&records, printer, columns);
        report.setProgress([cancelAtPage](clsReportPrint::Stage stage, int32_t done, int32_t) {
            return cancelAtPage < 0 || stage != clsReportPrint::Stage::printing || done < cancelAtPage;
        });
        const bool printed = report.printReport();
        *cancelled = report.wasCancelled();
        return printed;
    };
    bool cancelled = false;

    const QString pdf = dir.filePath(QStringLiteral("kept.pdf"));
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older report");
    }
    auto file = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    file->setOutputFileName(pdf);
    EXPECT_FALSE(print(file, 2, &cancelled));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(file->pagesInJob(), 2);
    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("older report"));

    printTest::SocketPrinter socket;
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    const QString queueName = QStringLiteral("QuilloryReports");
    ASSERT_EQ(scheduler.addRawQueue(queueName, socket.uri()),
              QString());
    const auto jobsAtQueue = [&queueName] {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queueName.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
        cupsFreeJobs(count, jobs);
        return count;
    };
    auto queue = std::make_shared<clsPrinter>(queueName);
    EXPECT_FALSE(print(queue, 2, &cancelled));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(queue->lastJobId(), 0);
    EXPECT_EQ(jobsAtQueue(), 0);

    EXPECT_TRUE(print(queue, -1, &cancelled)) << queue->lastError().toStdString();
    EXPECT_FALSE(cancelled);
    EXPECT_GT(queue->lastJobId(), 0);
    ASSERT_TRUE(socket.waitForJobs(1)) << scheduler.log().right(2000).toStdString();
    EXPECT_EQ(jobsAtQueue(), 1);
    EXPECT_EQ(socket.jobs().size(), 1);
    EXPECT_TRUE(socket.jobs().front().startsWith("%PDF"));
}

// Setup confirmed with another printer: the dialog shows it and the next
// report opens on it.
TEST_F(ReportPrint, ThePrinterChosenInSetupServesTheNextReport)
{
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    const QString queueName = QStringLiteral("QuilloryLogs");
    ASSERT_EQ(scheduler.addRawQueue(queueName, QStringLiteral("file:/dev/null")),
              QString());
    auto connection = std::make_shared<ado::Connection>();
    ASSERT_TRUE(connection->open(QStringLiteral("Data Source=") + makeLog(3)));
    ado::Recordset records;
    ASSERT_TRUE(records.open(connection, QStringLiteral("SELECT ID FROM Log")));
    const QList<modZDOExport::Column> columns = {{QStringLiteral("ID"), QStringLiteral("ID"), 3}};
    QString before, chosen;
    {
        frmReportPrint dialog;
        dialog.initializeDialog(&records, columns, 1, 1);
        before = dialog.findChild<QLabel*>(QStringLiteral("lblPrinter"))->text();
        chosen = before == queueName ? clsPrinter::pdfPrinterName() : queueName;
        QTimer::singleShot(0, [&] {
            QWidget* options = QApplication::activeModalWidget();
            ASSERT_TRUE(options);
            auto* names = options->findChild<QComboBox*>(QStringLiteral("cboPrinterNames"));
            ASSERT_TRUE(names);
            names->setCurrentIndex(names->findText(chosen));
            QTest::mouseClick(options->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        });
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdPrintSetup")), Qt::LeftButton);
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblPrinter"))->text(), chosen);
        EXPECT_EQ(dialog.printerSettings()->getPrinterName(), chosen);
    }
    frmReportPrint next;
    next.initializeDialog(&records, columns, 1, 1);
    EXPECT_EQ(next.findChild<QLabel*>(QStringLiteral("lblPrinter"))->text(), chosen);
    EXPECT_EQ(next.printerSettings()->getPrinterObject()->deviceName(), chosen);
}

// On a queue whose paper has unprintable margins the report is laid out
// in the printable area: the first text 870 twips right of its left edge,
// the rows of a page ending with the one that carries them past 1440
// twips above its bottom, however much paper lies below.
TEST_F(ReportPrint, RowsEndAnInchAboveThePrintableAreasBottom)
{
    printTest::SocketPrinter socket;
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    // Letter with a quarter inch at the sides and half an inch at the top
    // and bottom that the printer cannot print.
    const QString queueName = QStringLiteral("QuilloryMargins");
    ASSERT_EQ(
        scheduler.addPpdQueue(queueName, socket.uri(), printTest::letterAndA4Ppd(QStringLiteral("Quillory Margins"))),
        QString());
    auto connection = std::make_shared<ado::Connection>();
    ASSERT_TRUE(connection->open(QStringLiteral("Data Source=") + makeLog(100)));
    ado::Recordset records;
    ASSERT_TRUE(records.open(connection, QStringLiteral("SELECT ID FROM Log ORDER BY ID")));
    auto queue = std::make_shared<clsPrinter>(queueName);
    ASSERT_TRUE(queue->setPaperSize(1));
    clsReportPrint report;
    report.initializePrint(&records, queue, {{QStringLiteral("ID"), QStringLiteral("ID"), 3}});
    ASSERT_TRUE(report.printReport()) << report.lastError().toStdString();
    ASSERT_TRUE(socket.waitForJobs(1)) << scheduler.log().right(2000).toStdString();
    const QString pdf = dir.filePath(QStringLiteral("queue.pdf"));
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(socket.jobs().front());
    }
    const PdfLayout layout(pdf);
    ASSERT_GE(layout.pages.size(), 2);
    // The printable area's top-left corner and the page bottom, in twips
    // of the paper.
    const QPointF origin(18 * 20, 36 * 20);
    const double bottom = origin.y() + (756 - 36) * 20 - 1440;
    double first = 0;
    double last = 0;
    double rowHeight = 0;
    int rows = 0;
    for (const PdfWord& w : layout.words.first()) {
        bool number = false;
        w.text.toInt(&number);
        if (!number || w.box.top() * 20 < origin.y() + 770 + 100)
            continue;
        if (rows == 1)
            rowHeight = w.box.top() * 20 - first;
        if (rows++ == 0) {
            first = w.box.top() * 20;
            // The cell starts 870 twips in, a blank before the number.
            EXPECT_NEAR(w.box.left() * 20 - origin.x(), 870 + 50, 6);
        }
        last = std::max(last, w.box.top() * 20);
    }
    ASSERT_GT(rowHeight, 0);
    EXPECT_LE(last, bottom);
    EXPECT_GT(last + rowHeight, bottom);
}

// A column whose caption is blank is headed by its name; the rules are
// drawn in the system's grey-text colour.
TEST_F(ReportPrint, ABlankCaptionShowsTheColumnNameAndTheRulesAreGreyText)
{
    auto connection = std::make_shared<ado::Connection>();
    ASSERT_TRUE(connection->open(QStringLiteral("Data Source=") + makeLog(3)));
    ado::Recordset records;
    ASSERT_TRUE(records.open(connection, QStringLiteral("SELECT ID, Last FROM Log ORDER BY ID")));
    const QString pdf = dir.filePath(QStringLiteral("rules.pdf"));
    auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    printer->setOutputFileName(pdf);
    clsReportPrint report;
    report.initializePrint(&records, printer,
                           {{QStringLiteral("ID"), QStringLiteral("Log"), 3}, {QStringLiteral("Last"), QString(), 202}});
    clsReportPrint::Options options;
    options.grid = 3;
    report.setOptions(options);
    ASSERT_TRUE(report.printReport()) << report.lastError().toStdString();

    const PdfLayout layout(pdf);
    ASSERT_EQ(layout.pages.size(), 1);
    const QRectF caption = layout.box(0, QStringLiteral("Last"));
    ASSERT_FALSE(caption.isNull()) << pdfPageTexts(pdf).join(u'|').toStdString();
    EXPECT_NEAR(caption.top() * 20, 770, 2);
    EXPECT_LT(caption.left(), layout.box(0, QStringLiteral("Lee1")).left() + 1);

    // The left rule at 720 twips, read at 400 dots an inch below the
    // caption row.
    QProcess render;
    const QString stem = dir.filePath(QStringLiteral("rules"));
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("400"), QStringLiteral("-singlefile"),
                                              QStringLiteral("-png"), pdf, stem});
    ASSERT_TRUE(render.waitForFinished(120000));
    const QImage page(stem + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    const QColor grey = gdi::toQColor(modColor::translateOleColor(0x80000011u, 0));
    const QColor rule = page.pixelColor(720 * 400 / 1440, 1100 * 400 / 1440);
    EXPECT_NEAR(rule.red(), grey.red(), 6) << rule.name().toStdString() << " " << grey.name().toStdString();
    EXPECT_NEAR(rule.green(), grey.green(), 6);
    EXPECT_NEAR(rule.blue(), grey.blue(), 6);
}

} // namespace
