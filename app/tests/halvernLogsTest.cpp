// Log reports in the running visitor program: a receptionist opens Tools >
// Log Reports, sets up a custom log in the Custom Log dialog, displays it
// and exports it; the Logs and Equipment Logs tabs show their logs; the
// dialog refuses what it cannot save; built-in logs stay whatever asks.
#include "testsupport/waitFor.h"
#include "app/tests/halvernTestSupport.h"
#include "app/tests/keyboardDriving.h"
#include "core/collections/clsItemDescList.h"
#include "core/helpers/modLocale.h"
#include "texts/modL10.h"
#include "windows/logs/clsLogReportModel.h"
#include "windows/logs/clsLogReportRows.h"
#include "windows/logs/frmAdminLogDefinition.h"
#include "windows/logs/frmAdminLogView.h"
#include "windows/logs/jAdminLogDefinitionList.h"
#include "windows/logs/jLogDateRange.h"
#include "windows/logs/jLogFilterLists.h"
#include "windows/logs/jLogFlags.h"
#include "windows/logs/jLogReportFilters.h"
#include "windows/logs/jLogView.h"
#include "records/editor/jDBFind.h"
#include "records/editor/jDBNavigator.h"
#include "windows/report/frmReportPrint.h"
#include "testsupport/pdfPages.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/clsPrinterSettings.h"
#include "widgets/progress/frmProcessProgress.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/startup/modFirstUseDialogs.h"
#include "visitor/accounts/clsAdminAccFunctionalGroup.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/accounts/modRolesTable.h"
#include "shell/preferences/clsReportFields.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "visitor/logs/clsAdminLogChoiceList.h"
#include "visitor/logs/modLogDefinitions.h"
#include "visitor/settings/clsOptionsHVGlobal.h"
#include "visitor/store/modVisitorStores.h"
#include "widgets/controls/modTwips.h"

#include <QDir>
#include <QRegularExpression>
#include <QLineEdit>
#include <QSet>
#include <QToolButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableView>

namespace {

class HalvernLogs : public HalvernProgram {
protected:
    frmHalvern* openDesk()
    {
        frmHalvern* w = start();
        if (!w)
            return nullptr;
        company = modFilePathsCommon::getAdminDBPath();
        const QDateTime now = QDateTime::currentDateTime();
        runSql(company,
               {QStringLiteral("INSERT INTO resLocation (ID, Name) VALUES (5, 'Lobby'), (6, 'Dock')"),
                QStringLiteral("INSERT INTO accLocationPermission (LocationID, FunctionalGroupID) VALUES (5, -1), (6, -1)"),
                QStringLiteral("INSERT INTO resCardSource (ID, Name) VALUES (3, 'Visitors')"),
                QStringLiteral("INSERT INTO accCardSourcePermission (CardSourceID, FunctionalGroupID) VALUES (3, -1)"),
                QStringLiteral("INSERT INTO resEquipment (ID, AssetID, Name, IsInternal) VALUES (1, 'T1', 'Laptop', TRUE)"),
                QStringLiteral("INSERT INTO logPerson (ActionID, ResultID, DateOfEvent, UserID, LocationID, CardSourceID, "
                               "CardHolderID, RF1, FlagID) VALUES (4, 1, ?, 1, 5, 3, '7', 'Ada', 1), "
                               "(4, 2, ?, 1, 5, 3, '8', '=cmd', 0), (4, 1, ?, 1, 5, 3, '9', 'Last, \"Year\"', 0), "
                               "(10, 1, ?, 1, 5, 3, '7', 'Ada', 0), (4, 1, ?, 1, 6, 3, 'X', 'Dock', 0)"),
                QStringLiteral("INSERT INTO logEquipment (PersonLogID, EquipmentID, DueDate, AssetID, Name, FlagID) "
                               "VALUES (4, 1, ?, 'T1', 'Laptop', 2)")},
               {{}, {}, {}, {}, {}, {now, now, now.addYears(-1), now, now}, {now.addDays(7)}});
        EXPECT_TRUE(modApp::getRegistryDB()->getDBIApp()->writeLocationID(5));
        const auto global = modApp::getPrdGlobal();
        if (const auto fields = global ? global->getReportFields() : nullptr)
            fields->setDefaultReportFields();
        w->reloadUI();
        return w;
    }

    // That many check-ins of today at the Lobby, cardholders C1, C2, ...
    void addCheckIns(int count)
    {
        runSql(company,
               {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                               "INSERT INTO logPerson (ActionID, ResultID, DateOfEvent, UserID, LocationID, "
                               "CardSourceID, CardHolderID, RF1, FlagID) "
                               "SELECT 4, 1, ?, 1, 5, 3, 'C' || i, 'Name ' || i, 0 FROM n")
                    .arg(count)},
               {{QDateTime::currentDateTime()}});
    }

    // New in the Logs window: a log of every entry at any date, displayed.
    static void displayEverything(jLogView* view)
    {
        onDialog<frmAdminLogDefinition>([](frmAdminLogDefinition* d) {
            d->txtLogDefinitionName->setText(QStringLiteral("Everything"));
            d->jLogDateRange1->cboDateRangeOption->setCurrentIndex(1);
            QTest::mouseClick(d->cmdSave, Qt::LeftButton);
        });
        QTest::mouseClick(view->jAdminLogDefinitionList1->cmdNew, Qt::LeftButton);
        QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
    }

    // A file of an earlier run in a folder of its own; empty when it could
    // not be written.
    static QString olderFile(const QString& folder, const QString& name, const QByteArray& bytes)
    {
        const QString path = folder + u'/' + name;
        QFile old(path);
        if (!QDir().mkpath(folder) || !old.open(QIODevice::WriteOnly) || old.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    // The names of the definitions of a log as the company file holds them:
    // the record in memory forgets them and is read again.
    static QStringList storedNames(int32_t logType)
    {
        modLogDefinitions::getLogDefinitions(logType)->clearList();
        const auto prds = modApp::getStoredPrds();
        EXPECT_TRUE(prds && prds->loadPrdGlobal());
        QStringList names;
        for (const AdminLogDefinitionPtr& d : modLogDefinitions::definitions(logType))
            names << d->getName();
        return names;
    }

    // A person log of the company, as the Custom Log dialog would store it.
    static void addLog(const QString& name, const std::function<void(clsAdminLogDefinition&)>& set = {})
    {
        clsAdminLogDefinition d;
        d.setName(name);
        if (set)
            set(d);
        QString error;
        EXPECT_TRUE(modLogDefinitions::addLogDefinition(0, d, &error)) << error.toStdString();
    }

    static void select(jLogView* view, const QString& name)
    {
        QListWidget* list = view->jAdminLogDefinitionList1->lsvLogs;
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list->setCurrentItem(found.first());
    }

    QString company;
};

} // namespace

TEST_F(HalvernLogs, AReceptionistSetsUpACustomLogDisplaysAndExportsIt)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    const QString csv = appData() + QStringLiteral("/lobby.csv");
    bool inWindow = false;
    onDialog<frmAdminLogView>([&](frmAdminLogView* logs) {
        inWindow = true;
        jLogView* view = logs->jLogView1;
        EXPECT_EQ(view->jAdminLogDefinitionList1->lsvLogs->count(), 0);
        EXPECT_FALSE(view->cmdExport->isEnabled());
        onDialog<frmAdminLogDefinition>([](frmAdminLogDefinition* d) {
            EXPECT_EQ(d->txtLogDefinitionName->text(), QStringLiteral("Log1"));
            EXPECT_EQ(d->focusWidget(), d->txtLogDefinitionName);
            d->txtLogDefinitionName->setText(QStringLiteral(" Lobby, this year "));
            d->jLogDateRange1->cboDateRangeOption->setCurrentIndex(7);
            d->jLogDateRange1->chkAllowOverride->setChecked(true);
            d->SSTab1->setCurrentIndex(1);
            d->jLogLocations1->cboOption->setCurrentIndex(d->jLogLocations1->cboOption->findData(0));
            EXPECT_FALSE(d->jLogLocations1->lstItems->isEnabled());
            QTest::mouseClick(d->cmdSave, Qt::LeftButton);
        });
        QTest::mouseClick(view->jAdminLogDefinitionList1->cmdNew, Qt::LeftButton);
        ASSERT_EQ(view->jAdminLogDefinitionList1->lsvLogs->count(), 1);
        EXPECT_EQ(view->jAdminLogDefinitionList1->lsvLogs->currentItem()->text(), QStringLiteral("Lobby, this year"));
        // The definition lets the viewer change its range: the panel shows.
        EXPECT_TRUE(view->fraDateRange->isVisible());
        EXPECT_FALSE(view->fraLocation->isVisible());
        QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
        EXPECT_EQ(view->stkLog->currentWidget(), view->jrsLog);
        // This year's entries at the Lobby, the equipment loan's person
        // entry included; last year's and the Dock's left out.
        EXPECT_EQ(view->reportModel()->rowCount(), 3);
        EXPECT_TRUE(view->cmdExport->isEnabled());
        EXPECT_TRUE(view->cmdPrint->isEnabled());
        EXPECT_FALSE(view->lblLastUpdated->text().isEmpty());
        // Widened to All in the panel and displayed again: the Dock stays
        // out, last year's entry comes in.
        view->jLogDateRange1->cboDateRangeOption->setCurrentIndex(1);
        QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
        EXPECT_EQ(view->reportModel()->rowCount(), 4);
        EXPECT_TRUE(view->exportDisplayedLogTo(csv));
        // The user puts the action first and widens it: the definition
        // keeps the layout for its next display.
        QHeaderView* header = view->jrsLog->horizontalHeader();
        header->moveSection(header->visualIndex(2), 0);
        header->resizeSection(2, 260);
        view->saveColumnLayout();
        QTest::mouseClick(logs->cmdClose, Qt::LeftButton);
    });
    w->mnuLogReports->trigger();
    ASSERT_TRUE(inWindow);
    EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();

    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Log ID"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("First Name"))) << lines[0].toStdString();
    // A text a spreadsheet would run is written as text; quotes doubled.
    EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("'=cmd")));
    EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("\"Last, \"\"Year\"\"\"")));

    // The definition is the company's: stored in its record at once.
    EXPECT_EQ(storedNames(0), QStringList{QStringLiteral("Lobby, this year")});
    ASSERT_EQ(modLogDefinitions::definitions(0).size(), 1);
    EXPECT_EQ(modLogDefinitions::definitions(0).first()->getID(), 1);
    const AdminLogDefinitionPtr stored = modLogDefinitions::definitions(0).first();
    EXPECT_EQ(stored->getLocationChoice().getOption(), clsAdminLogChoiceIDs::Current);
    const auto first = stored->getZDORecordView().getColumnAttributesList().getColumnAttriubtesAtIndex(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getColumnName(), QStringLiteral("defAction.Action"));
    // Shown again: the action comes first at its width.
    onDialog<frmAdminLogView>([](frmAdminLogView* logs) {
        jLogView* view = logs->jLogView1;
        QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
        EXPECT_EQ(view->jrsLog->horizontalHeader()->logicalIndex(0), 2);
        EXPECT_EQ(view->jrsLog->horizontalHeader()->sectionSize(2), 260);
        QTest::mouseClick(logs->cmdClose, Qt::LeftButton);
    });
    w->mnuLogReports->trigger();
}

// A long export runs in batches under a progress dialog. Cancel stops it
// and leaves no file behind, an older file at the path as it was; run to
// its end, the export holds every row, not only the pages the grid read.
TEST_F(HalvernLogs, ALogExportRunsInBatchesAndCancelLeavesNoPartialFile)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    constexpr int kExtra = 2 * jLogView::kExportBatch + 500;
    addCheckIns(kExtra);
    const QString dir = appData() + QStringLiteral("/exports");
    const QString csv = olderFile(dir, QStringLiteral("lobby.csv"), "older export");
    ASSERT_FALSE(csv.isEmpty());
    bool inWindow = false;
    QList<qint64> batches;
    onDialog<frmAdminLogView>([&](frmAdminLogView* logs) {
        inWindow = true;
        jLogView* view = logs->jLogView1;
        displayEverything(view);
        EXPECT_EQ(view->reportModel()->rowCount(), clsLogReportModel::kPageSize);

        // The user presses Cancel while the first batch is being written.
        auto cancel = QObject::connect(view, &jLogView::exportProgress, view, [&](qint64 written) {
            batches << written;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<frmProcessProgress*>(top); d && d->isVisible())
                    QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        });
        EXPECT_FALSE(view->exportDisplayedLogTo(csv));
        QObject::disconnect(cancel);
        EXPECT_EQ(batches, QList<qint64>{jLogView::kExportBatch});
        QFile kept(csv);
        EXPECT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("older export"));
        EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("lobby.csv")});

        batches.clear();
        QObject::connect(view, &jLogView::exportProgress, view, [&](qint64 written) { batches << written; });
        EXPECT_TRUE(view->exportDisplayedLogTo(csv));
        QTest::mouseClick(logs->cmdClose, Qt::LeftButton);
    });
    w->mnuLogReports->trigger();
    ASSERT_TRUE(inWindow);
    EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
    // The definition's defaults take in every entry: the five seeded ones
    // and the extra ones.
    const qint64 total = kExtra + 5;
    EXPECT_EQ(batches, (QList<qint64>{jLogView::kExportBatch, 2 * jLogView::kExportBatch, total}));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.size(), total + 1);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("lobby.csv")});
}

// A report longer than a page in the Logs window: the navigator turns its
// pages (the buttons and a typed page, the user's column order kept), and
// the find box finds an entry on another page, going round from the last
// page to the first, says when every match has been shown and when there
// is none.
TEST_F(HalvernLogs, TheLogsWindowPagesThroughAReportAndFindsInIt)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    addCheckIns(450);
    bool inWindow = false;
    onDialog<frmAdminLogView>([&](frmAdminLogView* logs) {
        inWindow = true;
        jLogView* view = logs->jLogView1;
        EXPECT_FALSE(view->fraReportBar->isVisible()) << "no report yet";
        displayEverything(view);
        const clsLogReportModel* model = view->reportModel();
        ASSERT_TRUE(view->fraReportBar->isVisible());
        EXPECT_EQ(view->jDBNavigator1->positionText(), QStringLiteral("1 of 3"));
        EXPECT_TRUE(view->jDBFind1->isEnabled());
        const auto holders = [model] {
            QSet<QString> ids;
            for (int row = 0; row < model->rowCount(); ++row)
                ids << model->value(row, QStringLiteral("logPerson.CardHolderID")).toString();
            return ids;
        };
        const QSet<QString> first = holders();
        ASSERT_EQ(first.size(), clsLogReportModel::kPageSize - 1) << "cardholder 7 twice on the first page";
        QHeaderView* header = view->jrsLog->horizontalHeader();
        const int action = static_cast<int>(model->query().names.indexOf(QStringLiteral("defAction.Action")));
        ASSERT_GE(action, 0);
        header->moveSection(header->visualIndex(action), 0);

        QTest::mouseClick(view->jDBNavigator1->cmdNext, Qt::LeftButton);
        EXPECT_EQ(view->jDBNavigator1->positionText(), QStringLiteral("2 of 3"));
        EXPECT_EQ(model->rowCount(), clsLogReportModel::kPageSize);
        EXPECT_FALSE(holders().intersects(first));
        EXPECT_EQ(header->logicalIndex(0), action) << "the user's order stays from page to page";
        QTest::mouseClick(view->jDBNavigator1->cmdLast, Qt::LeftButton);
        EXPECT_EQ(view->jDBNavigator1->positionText(), QStringLiteral("3 of 3"));
        EXPECT_EQ(model->rowCount(), 455 - 2 * clsLogReportModel::kPageSize);
        view->jDBNavigator1->txtCurrent->setFocus();
        view->jDBNavigator1->txtCurrent->selectAll();
        QTest::keyClicks(view->jDBNavigator1->txtCurrent, QStringLiteral("2"));
        QTest::keyClick(view->jDBNavigator1->txtCurrent, Qt::Key_Return);
        EXPECT_EQ(view->jDBNavigator1->positionText(), QStringLiteral("2 of 3"));

        // From page 2 the search runs on through page 3 and round to page 1.
        modMessageBox::recorder().clear();
        QTest::keyClicks(view->jDBFind1->txtFindWhat, QStringLiteral("=cmd"));
        QTest::keyClick(view->jDBFind1->txtFindWhat, Qt::Key_Return);
        EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
        EXPECT_EQ(view->jDBNavigator1->positionText(), QStringLiteral("1 of 3"));
        const auto current = [view, model] {
            return model->value(view->jrsLog->currentIndex().row(), QStringLiteral("logPerson.CardHolderID")).toString();
        };
        EXPECT_EQ(current(), QStringLiteral("8"));
        QTest::keyClick(view->jDBFind1->txtFindWhat, Qt::Key_Return);
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].text, QStringLiteral("The records have been searched."));
        EXPECT_EQ(current(), QStringLiteral("8"));
        view->jDBFind1->txtFindWhat->clear();
        QTest::keyClicks(view->jDBFind1->txtFindWhat, QStringLiteral("zzz"));
        QTest::keyClick(view->jDBFind1->txtFindWhat, Qt::Key_Return);
        ASSERT_EQ(shown().size(), 2u);
        EXPECT_EQ(shown()[1].text, QStringLiteral("Search text 'zzz' was not found."));
        EXPECT_EQ(current(), QStringLiteral("8"));
        // Back from the first page the search goes round to the last.
        view->jDBFind1->txtFindWhat->clear();
        QTest::keyClicks(view->jDBFind1->txtFindWhat, QStringLiteral("Name 450"));
        QTest::mouseClick(view->jDBFind1->cmdFindPrevious, Qt::LeftButton);
        EXPECT_EQ(shown().size(), 2u);
        EXPECT_EQ(view->jDBNavigator1->positionText(), QStringLiteral("3 of 3"));
        EXPECT_EQ(current(), QStringLiteral("C450"));
        // F3 and Shift+F3 find from the report as the buttons' tips say.
        view->jDBFind1->txtFindWhat->clear();
        QTest::keyClicks(view->jDBFind1->txtFindWhat, QStringLiteral("Name 449"));
        view->jrsLog->setFocus();
        QTest::keyClick(view->jrsLog, Qt::Key_F3);
        EXPECT_EQ(current(), QStringLiteral("C449"));
        EXPECT_EQ(shown().size(), 2u);
        // Back again from the one match it is found anew, then the round ends.
        QTest::keyClick(view->jrsLog, Qt::Key_F3, Qt::ShiftModifier);
        EXPECT_EQ(current(), QStringLiteral("C449"));
        QTest::keyClick(view->jrsLog, Qt::Key_F3, Qt::ShiftModifier);
        ASSERT_EQ(shown().size(), 3u);
        EXPECT_EQ(shown()[2].text, QStringLiteral("The records have been searched."));

        // From the report Tab goes along the buttons' row as it is seen:
        // Security Log at its left end, then Help and Close.
        ASSERT_TRUE(logs->cmdSecurityLog->isVisible());
        logs->activateWindow();
        QApplication::setActiveWindow(logs);
        ASSERT_TRUE(QTest::qWaitForWindowActive(logs, kWaitForDefaultMs));
        view->jrsLog->setFocus();
        QStringList round;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            round << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(round, (QStringList{QStringLiteral("cmdSecurityLog"), QStringLiteral("cmdHelp"), QStringLiteral("cmdClose")}));
        QTest::mouseClick(logs->cmdClose, Qt::LeftButton);
    });
    w->mnuLogReports->trigger();
    ASSERT_TRUE(inWindow);
}

// Printing a long log from the Logs window: the pages are made in a
// progress window that keeps taking events; Cancel there drops the job
// (the earlier PDF stays, nothing else is left beside it) and says so;
// printed whole, every page of the PDF says "Page n of m" with m the
// pages it holds. Each print is logged with its outcome.
TEST_F(HalvernLogs, ALongLogPrintsWithProgressAndCancelDropsTheJob)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    constexpr int kExtra = 50000;
    addCheckIns(kExtra);
    const QString dir = appData() + QStringLiteral("/reports");
    const QString pdf = olderFile(dir, QStringLiteral("lobby.pdf"), "older report");
    ASSERT_FALSE(pdf.isEmpty());

    // What the user sees of the progress window: the bar's values while
    // it is up; with cancelAt, Cancel is pressed once the bar reaches it.
    struct Watch {
        QList<int> values;
        int cancelAt = -1;
    };
    const auto watchProgress = [](Watch& watch) {
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, &watch] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<frmProcessProgress*>(top); d && d->isVisible() && d->barProgress->isVisible()) {
                    if (watch.values.isEmpty() || watch.values.last() != d->barProgress->value())
                        watch.values << d->barProgress->value();
                    if (watch.cancelAt >= 0 && d->barProgress->value() >= watch.cancelAt) {
                        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
                        timer->stop();
                    }
                }
        });
        timer->start();
        return timer;
    };
    // Display, then Print in the Print Report dialog to the PDF file.
    const auto print = [&](jLogView* view, Watch& watch) {
        bool dialogShown = false;
        onDialog<frmReportPrint>([&](frmReportPrint* d) {
            dialogShown = true;
            auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
            printer->setOutputFileName(pdf);
            d->printerSettings()->setPrinterObject(printer);
            QTest::mouseClick(d->cmdPrint, Qt::LeftButton);
        });
        std::unique_ptr<QTimer> timer(watchProgress(watch));
        QTest::mouseClick(view->cmdPrint, Qt::LeftButton);
        return dialogShown;
    };

    bool inWindow = false;
    Watch cancelled;
    cancelled.cancelAt = 3;
    Watch whole;
    std::vector<clsRecordingMessageBox::Shown> afterCancel;
    QByteArray keptAfterCancel;
    onDialog<frmAdminLogView>([&](frmAdminLogView* logs) {
        inWindow = true;
        jLogView* view = logs->jLogView1;
        displayEverything(view);
        ASSERT_TRUE(view->cmdPrint->isEnabled());

        modMessageBox::recorder().clear();
        EXPECT_TRUE(print(view, cancelled));
        afterCancel = shown();
        {
            QFile kept(pdf);
            EXPECT_TRUE(kept.open(QIODevice::ReadOnly));
            keptAfterCancel = kept.readAll();
        }
        modMessageBox::recorder().clear();
        EXPECT_TRUE(print(view, whole));
        QTest::mouseClick(logs->cmdClose, Qt::LeftButton);
    });
    w->mnuLogReports->trigger();
    ASSERT_TRUE(inWindow);

    ASSERT_FALSE(cancelled.values.isEmpty()) << "the progress window showed its pages";
    EXPECT_GE(cancelled.values.last(), 3);
    ASSERT_EQ(afterCancel.size(), 1u);
    EXPECT_EQ(afterCancel.front().text, QStringLiteral("Printing was cancelled. Nothing was sent to the printer."));
    EXPECT_EQ(keptAfterCancel, QByteArray("older report"));

    // The whole report: the bar moved while the pages were made.
    EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
    EXPECT_GT(whole.values.size(), 2);
    const QStringList texts = pdfPageTexts(pdf);
    ASSERT_GT(texts.size(), 100);
    const QRegularExpression pageOf(QStringLiteral("Page (\\d+) of (\\d+)"));
    for (int i = 0; i < texts.size(); ++i) {
        const auto m = pageOf.match(texts[i]);
        ASSERT_TRUE(m.hasMatch()) << "page " << i + 1;
        ASSERT_EQ(m.captured(1).toInt(), i + 1);
        ASSERT_EQ(m.captured(2).toInt(), texts.size());
    }
    EXPECT_TRUE(texts.join(QString()).contains(QStringLiteral("Name %1").arg(kExtra)));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("lobby.pdf")});
    // One "Print Report" entry per print: failed for the cancelled one.
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT group_concat(ResultID) FROM (SELECT ResultID FROM logPerson "
                                              "WHERE ActionID = 11 ORDER BY ID)")),
              "2,1");
}

TEST_F(HalvernLogs, TheCustomLogDialogListsWhatIsMissingAndRefusesATakenName)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    clsAdminLogDefinition taken;
    taken.setName(QStringLiteral("Visitors Today"));
    QString error;
    ASSERT_TRUE(modLogDefinitions::addLogDefinition(0, taken, &error)) << error.toStdString();
    ASSERT_FALSE(modLogDefinitions::addLogDefinition(0, taken, &error));
    EXPECT_EQ(error, QStringLiteral("A log named \"Visitors Today\" already exists."));

    w->selectTab(frmHalvern::PersonLogs);
    jLogView* view = w->jLogViewPerson;
    ASSERT_EQ(w->stkViews->currentWidget(), view);
    ASSERT_EQ(view->jAdminLogDefinitionList1->lsvLogs->count(), 1);
    modMessageBox::recorder().clear();
    onDialog<frmAdminLogDefinition>([this](frmAdminLogDefinition* d) {
        d->txtLogDefinitionName->setText(QStringLiteral("   "));
        d->jLogActions1->cboOption->setCurrentIndex(1);
        for (int i = 0; i < d->jLogActions1->lstItems->count(); ++i)
            d->jLogActions1->lstItems->item(i)->setCheckState(Qt::Unchecked);
        d->jLogActions1->chkActionResultSuccess->setChecked(false);
        d->jLogActions1->chkActionResultFailed->setChecked(false);
        // "Selected" keeps what the other option ticked: untick it all.
        const auto selectNone = [](jLogFilterList* list, int32_t code) {
            list->cboOption->setCurrentIndex(list->cboOption->findData(code));
            EXPECT_TRUE(list->lstItems->isEnabled());
            for (int i = 0; i < list->lstItems->count(); ++i)
                list->lstItems->item(i)->setCheckState(Qt::Unchecked);
        };
        selectNone(d->jLogLocations1, 2);
        selectNone(d->jLogCardholderGroups1, 2);
        selectNone(d->jLogUsers1, 2);
        selectNone(d->jLogDisplayColumns1, 1);
        // A report-field filter in use without a text.
        d->jLogReportFilters1->jReportFilter1[1]->chkUseReportFieldFilter->setChecked(true);
        d->jLogReportFilters1->jReportFilter1[1]->txtMatchString->setText(QStringLiteral("  "));
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].title, QStringLiteral("Incomplete Log Data"));
        EXPECT_EQ(shown()[0].style, mb::OKOnly);
        EXPECT_EQ(shown()[0].text,
                  QStringLiteral("Before saving this custom log, please do the following:\r\n\r\n"
                                 "- enter a name for the log\r\n- select at least one action action\r\n"
                                 "- select at least one action result\r\n- select at least one location\r\n"
                                 "- select at least one group\r\n- select at least one user\r\n"
                                 "- select at least one column to be displayed\r\n"
                                 "- at least one selected report field filter requires a value\r\n"));
        EXPECT_TRUE(d->isVisible());
        // Fixed, but named like the other log in another letter case.
        d->jLogActions1->cboOption->setCurrentIndex(0);
        d->jLogActions1->chkActionResultFailed->setChecked(true);
        d->jLogLocations1->cboOption->setCurrentIndex(d->jLogLocations1->cboOption->findData(1));
        d->jLogCardholderGroups1->cboOption->setCurrentIndex(1);
        d->jLogUsers1->cboOption->setCurrentIndex(1);
        d->jLogDisplayColumns1->cboOption->setCurrentIndex(0);
        d->jLogReportFilters1->jReportFilter1[1]->chkUseReportFieldFilter->setChecked(false);
        d->txtLogDefinitionName->setText(QStringLiteral("visitors TODAY"));
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
        ASSERT_EQ(shown().size(), 2u);
        EXPECT_EQ(shown()[1].title, QStringLiteral("Log Already Exists"));
        EXPECT_EQ(shown()[1].text, QStringLiteral("A log named \"visitors TODAY\" already exists."));
        EXPECT_EQ(shown()[1].style, mb::OKOnly);
        EXPECT_TRUE(d->isVisible());
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    QTest::mouseClick(view->jAdminLogDefinitionList1->cmdNew, Qt::LeftButton);
    EXPECT_EQ(view->jAdminLogDefinitionList1->lsvLogs->count(), 1) << "cancelled: nothing added";
    EXPECT_EQ(modLogDefinitions::definitions(0).size(), 1);
}

// The person log and the equipment log export their dates in the regional
// forms of the desk's language (the short date and the long time, a date at
// midnight as the date alone), though the company file keeps them as ISO
// text, and a date is not put in quotes.
TEST_F(HalvernLogs, BothLogsExportTheirDatesInTheLanguagesRegionalForms)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    const QDateTime when(QDate(2026, 12, 29), QTime(17, 52, 23, 45));
    const QDate midnight(2026, 12, 30);
    runSql(company, {QStringLiteral("UPDATE logPerson SET DateOfEvent = ?")}, {{when}});
    runSql(company, {QStringLiteral("UPDATE logPerson SET DateOfEvent = ? WHERE rowid = (SELECT MIN(rowid) FROM logPerson)")},
           {{QDateTime(midnight, QTime(0, 0))}});
    const QRegularExpression iso(QStringLiteral("\\d{4}-\\d\\d-\\d\\d"));
    QString error;
    for (int32_t logType : {0, 1}) {
        clsAdminLogDefinition everything;
        everything.setName(QStringLiteral("Everything"));
        everything.getDateChoice().setDateOption(clsAdminLogChoiceDate::All);
        everything.getFlagChoice().setLogType(logType);
        ASSERT_TRUE(modLogDefinitions::addLogDefinition(logType, everything, &error)) << error.toStdString();
    }
    const QLocale kept;
    for (int32_t language : {0, 1}) {
        QLocale::setDefault(modL10::getLocaleForCode(language));
        const QLocale locale;
        const QString timed = modLocale::shortDate(locale, when.date()) + u' ' + modLocale::longTime(locale, when.time());
        const QString dateAlone = modLocale::shortDate(locale, midnight);
        for (int32_t logType : {0, 1}) {
            SCOPED_TRACE((language ? "French, " : "English, ") + std::string(logType == 0 ? "person log" : "equipment log"));
            w->selectTab(logType == 0 ? frmHalvern::PersonLogs : frmHalvern::EquipmentLogs);
            jLogView* view = logType == 0 ? w->jLogViewPerson : w->jLogViewEquipment;
            ASSERT_TRUE(view);
            QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
            ASSERT_GT(view->reportModel()->rowCount(), 0);
            const QString csv = appData() + QStringLiteral("/log%1-%2.csv").arg(logType).arg(language);
            ASSERT_TRUE(view->exportDisplayedLogTo(csv));
            QFile file(csv);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            const QStringList cells = text.split(QRegularExpression(QStringLiteral("[,\r\n]")));
            EXPECT_TRUE(cells.contains(timed)) << timed.toStdString() << "\n" << text.toStdString();
            if (logType == 0) {
                EXPECT_TRUE(cells.contains(dateAlone)) << dateAlone.toStdString() << "\n" << text.toStdString();
            }
            EXPECT_FALSE(text.contains(iso)) << text.toStdString();
        }
    }
    QLocale::setDefault(kept);
}

TEST_F(HalvernLogs, BuiltInLogsStayWhateverAsksAndTheEquipmentTabShowsLoans)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    clsAdminLogDefinition builtIn;
    builtIn.setName(QStringLiteral("Out on loan"));
    builtIn.setIsBuiltIn(true);
    builtIn.getDateChoice().setDateOption(clsAdminLogChoiceDate::All);
    builtIn.getFlagChoice().setLogType(1);
    builtIn.getFlagChoice().setFlagOption(clsAdminLogChoiceFlag::CompanyEquipmentOut);
    QString error;
    ASSERT_TRUE(modLogDefinitions::addLogDefinition(1, builtIn, &error)) << error.toStdString();

    w->selectTab(frmHalvern::EquipmentLogs);
    jLogView* view = w->jLogViewEquipment;
    jAdminLogDefinitionList* list = view->jAdminLogDefinitionList1;
    ASSERT_EQ(list->lsvLogs->count(), 1);
    EXPECT_TRUE(list->cmdNew->isVisible());
    EXPECT_FALSE(list->cmdEdit->isVisible());
    EXPECT_FALSE(list->cmdDelete->isVisible());
    // The hidden button is no protection of its own: the commands refuse.
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Yes);
    view->deleteSelectedLogDefinition();
    view->editSelectedLogDefinition();
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(modLogDefinitions::deleteLogDefinition(1, builtIn.getID(), &error));
    EXPECT_EQ(error, QStringLiteral("A built-in log cannot be deleted."));
    EXPECT_EQ(modLogDefinitions::definitions(1).size(), 1);
    EXPECT_EQ(storedNames(1), QStringList{QStringLiteral("Out on loan")});

    QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
    ASSERT_EQ(view->reportModel()->rowCount(), 1);
    EXPECT_EQ(view->reportModel()->value(0, QStringLiteral("logEquipment.AssetID")).toString(), QStringLiteral("T1"));
    EXPECT_EQ(view->reportModel()->value(0, QStringLiteral("logPerson.CardHolderID")).toString(), QStringLiteral("7"));

    // Printed as a table report, which logs that a report was printed.
    const QString pdf = appData() + QStringLiteral("/loans.pdf");
    bool printed = false;
    onDialog<frmReportPrint>([&](frmReportPrint* d) {
        auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
        printer->setOutputFileName(pdf);
        d->printerSettings()->setPrinterObject(printer);
        QTest::mouseClick(d->cmdPrint, Qt::LeftButton);
        printed = d->isPrinted();
    });
    QTest::mouseClick(view->cmdPrint, Qt::LeftButton);
    EXPECT_TRUE(printed);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT COUNT(*) FROM logPerson WHERE ActionID = 11")), "1");
}

// The company keeps person logs (0) and equipment logs (1); another kind has
// no list, so nothing is added to, changed in or taken from the person logs
// by asking for it, and the company file keeps its logs.
TEST_F(HalvernLogs, ALogKindOtherThanPersonOrEquipmentHasNoListAndEveryOperationFails)
{
    ASSERT_TRUE(openDesk());
    addLog(QStringLiteral("Lobby"));
    const AdminLogDefinitionPtr lobby = modLogDefinitions::definitions(0).first();
    ASSERT_TRUE(modLogDefinitions::getLogDefinitions(1));
    EXPECT_EQ(modLogDefinitions::getLogDefinitions(2), nullptr);
    EXPECT_EQ(modLogDefinitions::getLogDefinitions(-1), nullptr);
    EXPECT_TRUE(modLogDefinitions::definitions(2).isEmpty());
    EXPECT_EQ(modLogDefinitions::definitionByID(2, lobby->getID()), nullptr);

    QString error;
    clsAdminLogDefinition other;
    other.setName(QStringLiteral("Parcels"));
    EXPECT_FALSE(modLogDefinitions::addLogDefinition(2, other, &error));
    EXPECT_EQ(error, QStringLiteral("There are no logs of the kind 2."));
    EXPECT_EQ(other.getID(), -1);
    clsAdminLogDefinition renamed = *lobby;
    renamed.setName(QStringLiteral("Hall"));
    EXPECT_FALSE(modLogDefinitions::modifyLogDefinition(2, renamed, &error));
    EXPECT_FALSE(modLogDefinitions::deleteLogDefinition(2, lobby->getID(), &error));
    EXPECT_EQ(storedNames(0), QStringList{QStringLiteral("Lobby")});
    EXPECT_TRUE(storedNames(1).isEmpty());
}

// Who may see which logs: a clerk who may view only this desk's log sees
// the logs of this location and cannot define any; a guard without a log
// right is told so and gets no window.
TEST_F(HalvernLogs, LogRightsDecideWhatTheLogsWindowOffers)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    QString error;
    clsAdminLogDefinition local;
    local.setName(QStringLiteral("Lobby only"));
    local.getLocationChoice().setOption(clsAdminLogChoiceIDs::Current);
    clsAdminLogDefinition everywhere;
    everywhere.setName(QStringLiteral("Everywhere"));
    ASSERT_TRUE(modLogDefinitions::addLogDefinition(0, everywhere, &error)) << error.toStdString();
    ASSERT_TRUE(modLogDefinitions::addLogDefinition(0, local, &error)) << error.toStdString();

    const auto addUser = [](const char* name, std::initializer_list<Role> roles) {
        HalvernProgram::addUser(QString::fromLatin1(name), QString::fromLatin1(name) + QStringLiteral("s"), roles,
                                QStringLiteral("pw"));
    };
    addUser("clerk", {Role::TrackPeople, Role::ViewLocalLog});
    addUser("guard", {Role::TrackPeople});
    runSql(company, {QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE UserName = 'Administrator')")},
           {{modPasswordHash::hashPassword(QStringLiteral("front desk"))}});
    const auto logIn = [&](const char* name) {
        scriptLogin(QString::fromLatin1(name), QStringLiteral("pw"));
        w->mnuLogOut->trigger();
        m_login.stop();
        ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), QString::fromLatin1(name));
    };

    logIn("clerk");
    QStringList listed;
    bool newShown = true;
    bool dialogOpened = false;
    QPointer<QTimer> watch = onDialog<frmAdminLogDefinition>([&](frmAdminLogDefinition* d) {
        dialogOpened = true;
        d->reject();
    });
    onDialog<frmAdminLogView>([&](frmAdminLogView* logs) {
        jAdminLogDefinitionList* list = logs->jLogView1->jAdminLogDefinitionList1;
        for (int i = 0; i < list->lsvLogs->count(); ++i)
            listed << list->lsvLogs->item(i)->text();
        newShown = list->cmdNew->isVisible();
        logs->jLogView1->createNewLogDefintion();
        QTest::mouseClick(logs->jLogView1->cmdDisplayLog, Qt::LeftButton);
        EXPECT_EQ(logs->jLogView1->reportModel()->rowCount(), 3) << "today at the Lobby";
        QTest::keyClick(logs, Qt::Key_Escape);
    });
    w->mnuLogReports->trigger();
    QApplication::processEvents();
    EXPECT_EQ(listed, QStringList{QStringLiteral("Lobby only")});
    EXPECT_FALSE(newShown);
    EXPECT_FALSE(dialogOpened);
    delete watch.data();

    logIn("guard");
    modMessageBox::recorder().clear();
    bool windowShown = false;
    QPointer<QTimer> window = onDialog<frmAdminLogView>([&](frmAdminLogView* logs) {
        windowShown = true;
        logs->reject();
    });
    w->mnuLogReports_Click();
    QApplication::processEvents();
    EXPECT_FALSE(windowShown);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().text, QStringLiteral("You do not have permissions to view the log."));
    delete window.data();
}

// Editing a log: Cancel leaves it as it was; Save stores what the tabs
// show, a custom range to the second and the special condition included.
TEST_F(HalvernLogs, EditingALogStoresWhatTheTabsShowAndCancelKeepsIt)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    clsAdminLogDefinition loans;
    loans.setName(QStringLiteral("Loans"));
    loans.setLogType(1);
    loans.getDateChoice().setDateOption(clsAdminLogChoiceDate::ThisMonth);
    loans.getFlagChoice().setLogType(1);
    loans.getFlagChoice().setFlagOption(clsAdminLogChoiceFlag::CompanyEquipmentOverdue);
    QString error;
    ASSERT_TRUE(modLogDefinitions::addLogDefinition(1, loans, &error)) << error.toStdString();
    const QString before = modLogDefinitions::definitions(1).first()->writeObject();

    w->selectTab(frmHalvern::EquipmentLogs);
    jLogView* view = w->jLogViewEquipment;
    onDialog<frmAdminLogDefinition>([](frmAdminLogDefinition* d) {
        EXPECT_EQ(d->jLogFlags1->cboLogFlags->currentText(), QStringLiteral("Overdue Company Equipment"));
        EXPECT_EQ(d->jLogFlags1->cboLogFlags->count(), 4);
        d->txtLogDefinitionName->setText(QStringLiteral("Changed"));
        d->jLogDateRange1->cboDateRangeOption->setCurrentIndex(1);
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    QTest::mouseClick(view->jAdminLogDefinitionList1->cmdEdit, Qt::LeftButton);
    EXPECT_EQ(modLogDefinitions::definitions(1).first()->writeObject(), before);

    const QDate today = QDate::currentDate();
    onDialog<frmAdminLogDefinition>([today](frmAdminLogDefinition* d) {
        jLogDateRange* range = d->jLogDateRange1;
        // A named range shows today's whole day in locked pickers; Custom
        // unlocks them and starts from there.
        EXPECT_FALSE(range->DTPicker_FromDate->isEnabled());
        EXPECT_EQ(range->DTPicker_FromDate->date(), today);
        range->cboDateRangeOption->setCurrentIndex(0);
        EXPECT_TRUE(range->DTPicker_FromTime->isEnabled());
        EXPECT_EQ(range->DTPicker_ToTime->time(), QTime(23, 59, 59));
        range->DTPicker_FromTime->setTime(QTime(8, 30, 15));
        d->jLogFlags1->cboLogFlags->setCurrentIndex(
            d->jLogFlags1->cboLogFlags->findData(clsAdminLogChoiceFlag::CompanyEquipmentOut));
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
    });
    QTest::mouseClick(view->jAdminLogDefinitionList1->cmdEdit, Qt::LeftButton);
    const AdminLogDefinitionPtr stored = modLogDefinitions::definitions(1).first();
    EXPECT_EQ(stored->getDateChoice().getDateOption(), clsAdminLogChoiceDate::Custom);
    EXPECT_EQ(stored->getDateChoice().getStartDate(), QDateTime(today, QTime(8, 30, 15)));
    EXPECT_EQ(stored->getDateChoice().getEndDate(), QDateTime(today, QTime(23, 59, 59)));
    EXPECT_EQ(stored->getFlagChoice().getFlagOption(), clsAdminLogChoiceFlag::CompanyEquipmentOut);
    EXPECT_EQ(storedNames(1), QStringList{QStringLiteral("Loans")});
    EXPECT_EQ(modLogDefinitions::definitions(1).first()->getDateChoice().getStartDate(), QDateTime(today, QTime(8, 30, 15)));
}

// Opening a logged person's row, in the Logs tab or the Log Reports window,
// makes the person's group current and shows their record on the Records
// tab; a person whose record is gone is reported; a row of a group this
// user may not open does nothing: the group and the tab stay.
TEST_F(HalvernLogs, ALoggedPersonOpensTheirGroupAndRecord)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString people =
        setUpLobbyDesk(w,
                       {QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)"),
                        QStringLiteral("INSERT INTO Visitors VALUES ('7', 'Ada'), ('8', 'Grace')"),
                        QStringLiteral("CREATE TABLE Staff (CardID TEXT, Name TEXT)"),
                        QStringLiteral("INSERT INTO Staff VALUES ('S1', 'Alan')")},
                       false);
    const QDateTime now = QDateTime::currentDateTime();
    runSql(modFilePathsCommon::getAdminDBPath(),
           {QStringLiteral("INSERT INTO resCardSource (ID, Name, Contents, Document) VALUES (4, 'Staff', ?, ?)"),
            QStringLiteral("INSERT INTO accCardSourcePermission (CardSourceID, FunctionalGroupID) VALUES (4, -1)"),
            QStringLiteral("INSERT INTO resCardSource (ID, Name) VALUES (6, 'Closed')"),
            QStringLiteral("INSERT INTO logPerson (ActionID, ResultID, DateOfEvent, UserID, LocationID, CardSourceID, "
                           "CardHolderID, FlagID) VALUES (4, 1, ?, 1, 5, 4, 'S1', 0), (4, 1, ?, 1, 5, 3, '8', 0), "
                           "(4, 1, ?, 1, 5, 3, '99', 0), (4, 1, ?, 1, 5, 6, 'S1', 0)")},
           {{clsCardholderGroupBinding::writeKeyFields(QStringLiteral("CardID"), QString(), QString()).toUtf8(),
             badgeDocument(people, QStringLiteral("Staff"))},
            {},
            {},
            {now, now, now, now}});
    clsAdminLogDefinition everything;
    everything.setName(QStringLiteral("Everything"));
    everything.getCardSourceChoice().setOption(clsAdminLogChoiceIDs::All);
    QString error;
    ASSERT_TRUE(modLogDefinitions::addLogDefinition(0, everything, &error)) << error.toStdString();
    w->reloadUI();
    w->cboCardSource->setCurrentIndex(w->cboCardSource->findData(3));
    w->cboCardSource_Click();

    // Displays the log and opens the person's row with Enter.
    const auto openRow = [](jLogView* view, int32_t group, const QString& cardHolderID) {
        QListWidget* list = view->jAdminLogDefinitionList1->lsvLogs;
        const auto found = list->findItems(QStringLiteral("Everything"), Qt::MatchExactly);
        if (found.isEmpty())
            return false;
        list->setCurrentItem(found.front());
        QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
        const clsLogReportModel* model = view->reportModel();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->value(row, QStringLiteral("logPerson.CardSourceID")).toInt() == group
                && model->value(row, QStringLiteral("logPerson.CardHolderID")).toString() == cardHolderID) {
                view->jrsLog->setCurrentIndex(view->jrsLog->model()->index(row, 0));
                QTest::keyClick(view->jrsLog, Qt::Key_Return);
                return true;
            }
        return false;
    };

    struct Case {
        const char* name;
        bool fromLogReports;
        int32_t loggedGroup;
        QString cardHolderID;
        int32_t group;
        const char* shownName;
        bool reported;
        int32_t tab;
    };
    const Case cases[] = {
        {"a person of another group, from the Logs tab", false, 4, QStringLiteral("S1"), 4, "Alan", false,
         frmHalvern::PersonRecords},
        {"back to the first group, from Log Reports", true, 3, QStringLiteral("8"), 3, "Grace", false,
         frmHalvern::PersonRecords},
        {"a person whose record is gone", false, 3, QStringLiteral("99"), 3, nullptr, true, frmHalvern::PersonRecords},
        {"a person of a group this user may not open", false, 6, QStringLiteral("S1"), 3, nullptr, false,
         frmHalvern::PersonLogs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modMessageBox::recorder().clear();
        bool opened = false;
        if (c.fromLogReports) {
            onDialog<frmAdminLogView>([&](frmAdminLogView* logs) {
                opened = openRow(logs->jLogView1, c.loggedGroup, c.cardHolderID);
                if (!opened)
                    logs->reject();
            });
            w->mnuLogReports->trigger();
            EXPECT_FALSE(qobject_cast<frmAdminLogView*>(QApplication::activeModalWidget())) << "the Logs window closed";
        } else {
            w->selectTab(frmHalvern::PersonLogs);
            opened = openRow(w->jLogViewPerson, c.loggedGroup, c.cardHolderID);
        }
        ASSERT_TRUE(opened) << "the person's row was not listed";
        EXPECT_EQ(w->getSelectedTab(), c.tab);
        EXPECT_EQ(w->cboCardSource->currentData().toInt(), c.group);
        if (c.shownName) {
            EXPECT_EQ(w->edtRecords->jRecordData1->jrmRecordsControl->entry(QStringLiteral("Name"))->text(),
                      QString::fromLatin1(c.shownName));
        }
        if (c.reported) {
            ASSERT_EQ(shown().size(), 1u);
            EXPECT_EQ(shown().front().text, QStringLiteral("Not a valid Cardholder ID."));
        } else {
            EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
        }
    }
}

// New in the Logs tab names the log after the highest numbered one, under
// the list's heading; each report-field filter is captioned with its own
// field and tests that field's column, also behind a field the company
// left unnamed.
TEST_F(HalvernLogs, ANewLogTakesTheNextNumberAndEachFilterTestsItsOwnField)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    const auto global = modApp::getPrdGlobal();
    const auto fields = global ? global->getReportFields() : nullptr;
    ASSERT_TRUE(fields);
    fields->setField(2, QString());
    const QDateTime now = QDateTime::currentDateTime();
    runSql(company,
           {QStringLiteral("INSERT INTO logPerson (ActionID, ResultID, DateOfEvent, UserID, LocationID, CardSourceID, "
                           "CardHolderID, RF2, RF3, FlagID) VALUES (4, 1, ?, 1, 5, 3, 'A1', 'Acme', 'Other', 0), "
                           "(4, 1, ?, 1, 5, 3, 'A2', '', 'Acme Ltd', 0)")},
           {{now, now}});
    for (const char* name : {"Log1", "Log7"}) {
        clsAdminLogDefinition d;
        d.setName(QString::fromLatin1(name));
        QString error;
        ASSERT_TRUE(modLogDefinitions::addLogDefinition(0, d, &error)) << error.toStdString();
    }
    w->selectTab(frmHalvern::PersonLogs);
    jLogView* view = w->jLogViewPerson;
    jAdminLogDefinitionList* list = view->jAdminLogDefinitionList1;
    ASSERT_EQ(list->lsvLogs->count(), 2);
    EXPECT_EQ(list->hdrLogs->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Logs"));
    EXPECT_FALSE(list->hdrLogs->isHidden());

    onDialog<frmAdminLogDefinition>([](frmAdminLogDefinition* d) {
        EXPECT_EQ(d->txtLogDefinitionName->text(), QStringLiteral("Log8"));
        d->jLogDateRange1->cboDateRangeOption->setCurrentIndex(1);
        d->SSTab1->setCurrentIndex(3);
        const QList<jReportFilter*>& filters = d->jLogReportFilters1->jReportFilter1;
        const struct {
            int field;
            const char* caption; // nullptr: hidden
        } rows[] = {{1, "First Name"}, {2, nullptr}, {3, "Company"}, {4, "Department"}, {5, nullptr}, {8, nullptr}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.field);
            const jReportFilter* filter = filters[row.field - 1];
            EXPECT_EQ(filter->isHidden(), row.caption == nullptr);
            if (row.caption) {
                EXPECT_EQ(filter->chkUseReportFieldFilter->text(), QString::fromLatin1(row.caption));
            }
        }
        jReportFilter* company = filters[2];
        EXPECT_FALSE(company->txtMatchString->isEnabled());
        company->chkUseReportFieldFilter->click();
        EXPECT_TRUE(company->txtMatchString->isEnabled());
        company->cboCompareMethod->setCurrentIndex(company->cboCompareMethod->findData(clsAdminLogChoiceRFFilters::StartsWith));
        QTest::keyClicks(company->txtMatchString, QStringLiteral("acme"));
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
    });
    QTest::mouseClick(list->cmdNew, Qt::LeftButton);
    ASSERT_EQ(list->lsvLogs->currentItem()->text(), QStringLiteral("Log8"));
    QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
    ASSERT_EQ(view->reportModel()->rowCount(), 1);
    EXPECT_EQ(view->reportModel()->value(0, QStringLiteral("logPerson.CardHolderID")).toString(), QStringLiteral("A2"));
    const AdminLogDefinitionPtr saved = view->selectedDefinition();
    ASSERT_TRUE(saved);
    const clsZDOFilterCriteria* criterion = saved->getReportFieldFilters().getFieldFilterCriteriaByIndex(3);
    ASSERT_TRUE(criterion);
    EXPECT_EQ(criterion->getColumnName(), QStringLiteral("logPerson.RF3"));
    EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
}

// Delete asks first, No being the answer Enter gives; No keeps the log, Yes
// removes it and the next log is chosen.
TEST_F(HalvernLogs, DeletingACustomLogAsksFirstWithNoAsTheDefault)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    addLog(QStringLiteral("Mornings"));
    addLog(QStringLiteral("Evenings"));
    w->selectTab(frmHalvern::PersonLogs);
    jLogView* view = w->jLogViewPerson;
    jAdminLogDefinitionList* list = view->jAdminLogDefinitionList1;
    select(view, QStringLiteral("Mornings"));
    modMessageBox::recorder().clear();
    QTest::mouseClick(list->cmdDelete, Qt::LeftButton);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, QStringLiteral("Delete Custom Log?"));
    EXPECT_EQ(shown()[0].text, QStringLiteral("Are you sure you would like to delete the custom log \"Mornings\"?"));
    EXPECT_EQ(shown()[0].style, mb::YesNo | mb::DefaultButton2) << "Yes and No, No by default, no icon";
    EXPECT_EQ(modLogDefinitions::definitions(0).size(), 2);

    modMessageBox::recorder().queueReply(mb::Yes);
    QTest::mouseClick(list->cmdDelete, Qt::LeftButton);
    ASSERT_EQ(list->lsvLogs->count(), 1);
    EXPECT_EQ(list->lsvLogs->currentItem()->text(), QStringLiteral("Evenings"));
    EXPECT_EQ(modLogDefinitions::definitions(0).size(), 1);

    // The last log gone, its report goes with it: nothing is left to
    // display, export or print, nor a panel of it to change.
    modLogDefinitions::definitions(0).first()->getDateChoice().setAllowOverride(true);
    view->initializeUI(3, 5, 0, true);
    QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
    ASSERT_TRUE(view->cmdExport->isEnabled());
    QSignalSpy menu(view, &jLogView::eveRefreshLogMenu);
    modMessageBox::recorder().queueReply(mb::Yes);
    QTest::mouseClick(list->cmdDelete, Qt::LeftButton);
    ASSERT_EQ(list->lsvLogs->count(), 0);
    EXPECT_EQ(view->stkLog->currentWidget(), view->msgNoRecords);
    EXPECT_FALSE(view->cmdDisplayLog->isEnabled());
    EXPECT_FALSE(view->cmdExport->isEnabled());
    EXPECT_FALSE(view->cmdPrint->isEnabled());
    EXPECT_FALSE(view->fraDateRange->isVisibleTo(view));
    EXPECT_FALSE(view->getIsPrintEnabled());
    EXPECT_GE(menu.size(), 1);
}

// A log that lets the viewer change only its location shows that panel
// alone, at the top of the parameter area; a log that lets nothing be
// changed shows none.
TEST_F(HalvernLogs, OnlyThePanelsALogLetsTheViewerChangeAreShownFromTheTop)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    addLog(QStringLiteral("Fixed"));
    addLog(QStringLiteral("Any desk"), [](clsAdminLogDefinition& d) { d.getLocationChoice().setAllowOverride(true); });
    w->selectTab(frmHalvern::PersonLogs);
    jLogView* view = w->jLogViewPerson;
    select(view, QStringLiteral("Fixed"));
    EXPECT_FALSE(view->fraDateRange->isVisible());
    EXPECT_FALSE(view->fraLocation->isVisible());
    EXPECT_FALSE(view->fraCardholderGroup->isVisible());
    select(view, QStringLiteral("Any desk"));
    EXPECT_FALSE(view->fraDateRange->isVisible());
    EXPECT_TRUE(view->fraLocation->isVisible());
    EXPECT_FALSE(view->fraCardholderGroup->isVisible());
    QApplication::processEvents();
    EXPECT_LE(view->fraLocation->y(), 12);
}

// A report without rows shows its empty grid and leaves Export and Print
// off; asked anyway, each says there is nothing.
TEST_F(HalvernLogs, AnEmptyReportLeavesExportAndPrintOff)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    addLog(QStringLiteral("Long ago"), [](clsAdminLogDefinition& d) {
        d.getDateChoice().setDateOption(clsAdminLogChoiceDate::Custom);
        d.getDateChoice().setStartDate(QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
        d.getDateChoice().setEndDate(QDateTime(QDate(2001, 1, 1), QTime(23, 59, 59)));
    });
    w->selectTab(frmHalvern::PersonLogs);
    jLogView* view = w->jLogViewPerson;
    QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
    EXPECT_EQ(view->stkLog->currentWidget(), view->jrsLog);
    EXPECT_EQ(view->reportModel()->rowCount(), 0);
    EXPECT_FALSE(view->cmdExport->isEnabled());
    EXPECT_FALSE(view->cmdPrint->isEnabled());
    EXPECT_TRUE(view->lblLastUpdated->text().startsWith(QStringLiteral("Last Updated: ")));
    modMessageBox::recorder().clear();
    view->exportDisplayedLog();
    view->printDisplayedLog();
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].text, QStringLiteral("There are no log entries to save."));
    EXPECT_EQ(shown()[0].title, QStringLiteral("No Log Entries Present"));
    EXPECT_EQ(shown()[1].text, QStringLiteral("There are no records to print."));
    EXPECT_EQ(shown()[1].title, QStringLiteral("No Log Entries Present"));
}

// The time of the report shown stands after its caption as each language
// writes a caption before a value (French with a space before the colon).
TEST_F(HalvernLogs, TheReportsTimeFollowsItsCaptionAsTheLanguageWritesIt)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    addLog(QStringLiteral("Today"), [](clsAdminLogDefinition&) {});
    w->selectTab(frmHalvern::PersonLogs);
    jLogView* view = w->jLogViewPerson;
    const struct {
        int32_t language;
        const char* prefix;
    } cases[] = {
        {0, "Last Updated: "},
        {1, "Dernière mise à jour : "},
        {2, "Última actualización: "},
        {3, "Laatst bijgewerkt: "},
        {4, "अंतिम अद्यतन: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const auto guard = KeyboardDriving::inLanguage(c.language);
        QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
        EXPECT_TRUE(view->lblLastUpdated->text().startsWith(QString::fromUtf8(c.prefix)))
            << view->lblLastUpdated->text().toStdString();
    }
}

// Choosing the log already chosen keeps the report on screen; choosing
// another, changing the chosen one or turning to another group hides it and
// turns Export and Print off until the next Display.
TEST_F(HalvernLogs, ChoosingAnotherLogHidesTheReportUntilDisplay)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    addLog(QStringLiteral("Today"));
    addLog(QStringLiteral("Also today"));
    w->selectTab(frmHalvern::PersonLogs);
    jLogView* view = w->jLogViewPerson;
    select(view, QStringLiteral("Today"));
    QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
    ASSERT_GT(view->reportModel()->rowCount(), 0);
    ASSERT_TRUE(view->cmdExport->isEnabled());
    select(view, QStringLiteral("Today"));
    EXPECT_EQ(view->stkLog->currentWidget(), view->jrsLog);
    EXPECT_FALSE(view->lblLastUpdated->text().isEmpty());
    select(view, QStringLiteral("Also today"));
    EXPECT_EQ(view->stkLog->currentWidget(), view->msgNoRecords);
    EXPECT_FALSE(view->cmdExport->isEnabled());
    EXPECT_FALSE(view->cmdPrint->isEnabled());
    EXPECT_TRUE(view->lblLastUpdated->text().isEmpty()) << "a time of a report no longer shown";

    // A log changed in the Custom Log dialog: the report of what it was is
    // no longer offered for export or print either.
    QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
    ASSERT_TRUE(view->cmdExport->isEnabled());
    onDialog<frmAdminLogDefinition>([](frmAdminLogDefinition* d) {
        d->txtLogDefinitionName->setText(QStringLiteral("Still today"));
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
    });
    QTest::mouseClick(view->jAdminLogDefinitionList1->cmdEdit, Qt::LeftButton);
    ASSERT_EQ(view->jAdminLogDefinitionList1->lsvLogs->currentItem()->text(), QStringLiteral("Still today"));
    EXPECT_EQ(view->stkLog->currentWidget(), view->msgNoRecords);
    EXPECT_FALSE(view->cmdExport->isEnabled());
    EXPECT_FALSE(view->cmdPrint->isEnabled());

    // Nor when the desk turns to another group: the report is of the group
    // before.
    QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
    ASSERT_TRUE(view->cmdPrint->isEnabled());
    view->updateData(4, 5);
    EXPECT_EQ(view->stkLog->currentWidget(), view->msgNoRecords);
    EXPECT_TRUE(view->lblLastUpdated->text().isEmpty());
    EXPECT_FALSE(view->cmdExport->isEnabled());
    EXPECT_FALSE(view->cmdPrint->isEnabled());
}

// The Logs window: titled Logs, never smaller than its designed size;
// without detail viewing a row opens nothing; without a location Print
// does nothing.
TEST_F(HalvernLogs, TheLogsWindowKeepsItsSizeAndRowsOpenOnlyWhereAllowed)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    addLog(QStringLiteral("Today"));
    frmAdminLogView window(w);
    window.initializeLogView(3, 5);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Logs"));
    window.resize(100, 100);
    EXPECT_GE(window.width(), modTwips::toPixels(11055));
    EXPECT_GE(window.height(), modTwips::toPixels(9150));

    jLogView* view = window.jLogView1;
    QSignalSpy opened(view, &jLogView::viewRecord);
    QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
    ASSERT_GT(view->reportModel()->rowCount(), 0);
    emit view->jrsLog->activated(view->reportModel()->index(0, 1));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0][0].toInt(), 3);
    EXPECT_EQ(opened[0][1].toString(),
              view->reportModel()->value(0, QStringLiteral("logPerson.CardHolderID")).toString());

    view->initializeUI(3, 5, 0, false);
    EXPECT_TRUE(view->lblLastUpdated->text().isEmpty());
    EXPECT_EQ(view->stkLog->currentWidget(), view->msgNoRecords);
    EXPECT_FALSE(view->cmdExport->isEnabled());
    EXPECT_FALSE(view->cmdPrint->isEnabled());
    QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
    emit view->jrsLog->activated(view->reportModel()->index(0, 1));
    EXPECT_EQ(opened.size(), 1);

    view->initializeUI(3, 0, 0, true);
    QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
    modMessageBox::recorder().clear();
    bool printDialog = false;
    QPointer<QTimer> watch = onDialog<frmReportPrint>([&](frmReportPrint* d) {
        printDialog = true;
        d->reject();
    });
    view->printDisplayedLog();
    QApplication::processEvents();
    EXPECT_FALSE(printDialog);
    delete watch.data();
}

// The desk keeps its size as a log is displayed on its Logs tab: what the
// report brings (its time, the navigator and find box above the rows) is
// laid out in the room the tab had; the rows scroll in what is left.
TEST_F(HalvernLogs, DisplayingALogOnTheLogsTabKeepsTheDesksSize)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    addLog(QStringLiteral("Today"));
    addLog(QStringLiteral("Any desk"), [](clsAdminLogDefinition& d) {
        d.getDateChoice().setAllowOverride(true);
        d.getLocationChoice().setAllowOverride(true);
        d.getCardSourceChoice().setAllowOverride(true);
    });
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kWaitForDefaultMs));
    w->selectTab(frmHalvern::PersonLogs);
    jLogView* view = w->jLogViewPerson;
    ASSERT_EQ(w->stkViews->currentWidget(), view);
    select(view, QStringLiteral("Today"));
    QApplication::processEvents();
    const QSize before = w->size();
    // The log whose panels let the viewer narrow it, shown and displayed.
    select(view, QStringLiteral("Any desk"));
    ASSERT_TRUE(view->fraCardholderGroup->isVisible());
    QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
    ASSERT_GT(view->reportModel()->rowCount(), 0);
    ASSERT_TRUE(view->fraReportBar->isVisible());
    // The layout's requests are answered before the size is looked at.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(w->size(), before) << w->width() << "x" << w->height() << " from " << before.width() << "x"
                                 << before.height();
    EXPECT_LE(w->minimumSizeHint().height(), before.height());
}

// A column widened just before another log is chosen, or just before the
// Logs window closes, is kept in the log whose report it was, and only
// there.
TEST_F(HalvernLogs, AColumnWidenedAMomentBeforeLeavingTheReportStaysWithItsLog)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    addLog(QStringLiteral("Mornings"));
    addLog(QStringLiteral("Evenings"));
    const auto widthOfAction = [](const QString& name) {
        for (const AdminLogDefinitionPtr& d : modLogDefinitions::definitions(0))
            if (d->getName() == name) {
                const clsZDOColumnAttributesList& stored = d->getZDORecordView().getColumnAttributesList();
                for (int32_t k = 1; k <= stored.getNumberOfItems(); ++k)
                    if (const auto a = stored.getColumnAttriubtesAtIndex(k);
                        a && a->getColumnName() == QLatin1String("defAction.Action"))
                        return modTwips::toPixels(a->getFlexGridColumnWidth());
            }
        return 0;
    };
    w->selectTab(frmHalvern::PersonLogs);
    jLogView* view = w->jLogViewPerson;
    select(view, QStringLiteral("Mornings"));
    QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
    ASSERT_GT(view->reportModel()->rowCount(), 0);
    const int action = static_cast<int>(view->reportModel()->query().names.indexOf(QStringLiteral("defAction.Action")));
    ASSERT_GE(action, 0);
    view->jrsLog->horizontalHeader()->resizeSection(action, 260);
    select(view, QStringLiteral("Evenings"));
    EXPECT_NEAR(widthOfAction(QStringLiteral("Mornings")), 260, 1);
    EXPECT_EQ(widthOfAction(QStringLiteral("Evenings")), 0);
    EXPECT_EQ(storedNames(0).size(), 2);

    auto* logs = new frmAdminLogView(w);
    logs->initializeLogView(3, 5);
    select(logs->jLogView1, QStringLiteral("Evenings"));
    QTest::mouseClick(logs->jLogView1->cmdDisplayLog, Qt::LeftButton);
    ASSERT_GT(logs->jLogView1->reportModel()->rowCount(), 0);
    logs->jLogView1->jrsLog->horizontalHeader()->resizeSection(action, 240);
    delete logs;
    EXPECT_NEAR(widthOfAction(QStringLiteral("Evenings")), 240, 1);
}

// A column the user moved in the grid is exported where it is shown.
TEST_F(HalvernLogs, AnExportWritesTheColumnsInTheOrderTheGridShows)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    addLog(QStringLiteral("Today"));
    w->selectTab(frmHalvern::PersonLogs);
    jLogView* view = w->jLogViewPerson;
    QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
    ASSERT_GT(view->reportModel()->rowCount(), 0);
    const int action = static_cast<int>(view->reportModel()->query().names.indexOf(QStringLiteral("defAction.Action")));
    ASSERT_GT(action, 0);
    QHeaderView* header = view->jrsLog->horizontalHeader();
    header->moveSection(header->visualIndex(action), 0);
    const QString csv = appData() + QStringLiteral("/moved.csv");
    ASSERT_TRUE(view->exportDisplayedLogTo(csv));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 2);
    // The action first, then the others as the report has them.
    const QStringList headings = lines[0].split(u',');
    ASSERT_GE(headings.size(), 2);
    EXPECT_TRUE(headings[0].contains(QStringLiteral("Action"))) << lines[0].toStdString();
    EXPECT_TRUE(headings[1].contains(QStringLiteral("Log ID"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].split(u',')[0].contains(QStringLiteral("Check In"))) << lines[1].toStdString();
}

// A report is what it was when displayed: an entry another desk logs
// afterwards is not in its export, its count nor the rows printing reads,
// and comes in once the report is displayed again.
TEST_F(HalvernLogs, ExportAndPrintHoldTheEntriesDisplayedAndNotOnesLoggedSince)
{
    // The desk alone, its welcome dialog not in the way of its keys.
    modFirstUseDialogs::setWanted(false);
    const auto wanted = qScopeGuard([] { modFirstUseDialogs::setWanted(true); });
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    addLog(QStringLiteral("Today"));
    w->selectTab(frmHalvern::PersonLogs);
    jLogView* view = w->jLogViewPerson;
    w->show();
    KeyboardDriving::activate(w);
    KeyboardDriving::accessKey(view->cmdDisplayLog->text());
    clsLogReportModel* model = view->reportModel();
    const int displayed = model->rowCount();
    ASSERT_GT(displayed, 0);
    const int holder = static_cast<int>(model->query().names.indexOf(QStringLiteral("logPerson.CardHolderID")));
    ASSERT_GE(holder, 0);
    const auto printedHolders = [&] {
        QStringList holders;
        clsLogReportRows rows(model->query(), model->connection(), {holder});
        QVariantList cells;
        QString error;
        EXPECT_TRUE(rows.rewind(&error)) << error.toStdString();
        while (rows.next(cells, &error))
            holders << cells.value(0).toString();
        return holders;
    };
    const auto exportedLines = [&](const QString& name) {
        const QString csv = appData() + u'/' + name;
        EXPECT_TRUE(view->exportDisplayedLogTo(csv));
        QFile file(csv);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    };

    QStringList holders;
    for (int row = 0; row < displayed; ++row)
        holders << model->value(row, QStringLiteral("logPerson.CardHolderID")).toString();

    addCheckIns(1);
    EXPECT_EQ(model->totalRows(), displayed);
    EXPECT_EQ(printedHolders(), holders);
    const QStringList shown = exportedLines(QStringLiteral("shown.csv"));
    EXPECT_EQ(shown.size(), displayed + 1) << shown.join(u'\n').toStdString();
    EXPECT_FALSE(shown.join(u'\n').contains(QStringLiteral("Name 1"))) << shown.join(u'\n').toStdString();

    // Displayed again (the export's progress dialog has come and gone).
    KeyboardDriving::activate(w);
    KeyboardDriving::accessKey(view->cmdDisplayLog->text());
    EXPECT_EQ(model->rowCount(), displayed + 1);
    EXPECT_EQ(printedHolders(), holders + QStringList{QStringLiteral("C1")});
    const QStringList again = exportedLines(QStringLiteral("again.csv"));
    EXPECT_EQ(again.size(), displayed + 2);
    EXPECT_TRUE(again.join(u'\n').contains(QStringLiteral("Name 1"))) << again.join(u'\n').toStdString();
}

// Closing the desk applies both clean-up limits of the company; the limit
// by number of entries still applies when the clean-up by age could not
// delete (here a row the company file keeps for an audit holds it back).
// The oldest entries go, but not the open check-in nor the open loan.
TEST_F(HalvernLogs, ClosingTheDeskAppliesTheEntryLimitEvenWhenTheAgeCleanUpFails)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    const QDateTime now = QDateTime::currentDateTime();
    runSql(company,
           {QStringLiteral("INSERT INTO logPerson (ActionID, ResultID, DateOfEvent, CardSourceID, CardHolderID, FlagID, "
                           "Comments) VALUES (5, 1, ?, 3, 'a', 0, ''), (5, 1, ?, 3, 'b', 0, ''), "
                           "(5, 1, ?, 3, 'c', 0, ''), (5, 1, ?, 3, 'audit', 0, 'audit')"),
            QStringLiteral("CREATE TRIGGER keepAudit BEFORE DELETE ON logPerson WHEN OLD.Comments = 'audit' "
                           "BEGIN SELECT RAISE(ABORT, 'kept for the audit'); END")},
           {{now, now, now, now.addDays(-400)}});
    const auto options = modVisitorStores::optionsHVGlobal();
    ASSERT_TRUE(options);
    options->setCullLogsByAge(true);
    options->setCullLogsMaxAge(30);
    options->setCullLogsByTotalEntries(true);
    options->setCullLogsMaxEntries(3);
    modMessageBox::recorder().clear();
    w->close();
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT CardHolderID FROM logPerson ORDER BY ID")), "7\n7\nb\nc\naudit");
    EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
}

// A range chosen in the viewer's panel becomes the log's own: Display uses
// it, and choosing another log and coming back shows it again.
TEST_F(HalvernLogs, ARangeChosenInThePanelStaysWithTheLog)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    addLog(QStringLiteral("Today at any desk"), [](clsAdminLogDefinition& d) { d.getDateChoice().setAllowOverride(true); });
    addLog(QStringLiteral("Other"));
    w->selectTab(frmHalvern::PersonLogs);
    jLogView* view = w->jLogViewPerson;
    select(view, QStringLiteral("Today at any desk"));
    ASSERT_TRUE(view->fraDateRange->isVisible());
    QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
    const int today = view->reportModel()->rowCount();
    view->jLogDateRange1->cboDateRangeOption->setCurrentIndex(clsAdminLogChoiceDate::All);
    QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
    EXPECT_EQ(view->reportModel()->rowCount(), today + 1) << "last year's entry comes in";
    select(view, QStringLiteral("Other"));
    EXPECT_FALSE(view->fraDateRange->isVisible());
    select(view, QStringLiteral("Today at any desk"));
    EXPECT_EQ(view->jLogDateRange1->cboDateRangeOption->currentIndex(), clsAdminLogChoiceDate::All);
    const auto held = modLogDefinitions::definitions(0).first();
    EXPECT_EQ(held->getDateChoice().getDateOption(), clsAdminLogChoiceDate::All);
}

namespace {

// A printed log report as the PDF holds it, laid against the table
// report's layout: pages across as the widths of the columns (their widest
// caption or cell) need, the first column repeated on every page, every
// page's heading, every row's cells in their columns' order, and the rows
// of a page ending with the one that carries them past the page bottom.
struct PrintedReport {
    static constexpr double kTwipsPerPoint = 20;
    static constexpr double kTableLeft = 720;
    static constexpr double kFirstText = 870;
    static constexpr double kGap = 300;

    // The captions and the rows' cell texts as the grid shows them, in its
    // column order.
    QStringList captions;
    QList<QStringList> rows;
    // The paper's width and the page bottom, in twips.
    double paperWidth = 12240;
    double pageBottom = 15840 - 1440;

    // A word's text, as pdftotext writes it into its HTML.
    static QString textOf(const PdfWord& w)
    {
        QString t = w.text;
        t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        t.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        return t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    }

    // A line of the page: its top and its words left to right (twips).
    struct Line {
        double top = 0;
        QList<PdfWord> words;
    };
    static QList<Line> linesOf(const QList<PdfWord>& words)
    {
        QList<Line> lines;
        for (const PdfWord& w : words) {
            const double top = std::round(w.box.top() * kTwipsPerPoint);
            auto it = std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return std::abs(l.top - top) < 3; });
            if (it == lines.end()) {
                lines.append(Line{top, {}});
                it = lines.end() - 1;
            }
            it->words.append(w);
        }
        std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.top < b.top; });
        for (Line& l : lines)
            std::sort(l.words.begin(), l.words.end(),
                      [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
        return lines;
    }

    // Checks the PDF against the layout; the pages across each range of
    // columns start with, and the pages in all.
    void check(const QString& pdf, int* pagesAcross, int* pages) const
    {
        const PdfLayout layout(pdf);
        *pages = static_cast<int>(layout.pages.size());
        ASSERT_GT(*pages, 0);
        // Per page: its columns (indexes into captions) and where each starts.
        QList<QList<int>> pageColumns;
        QList<QList<double>> pageStarts;
        QList<QList<Line>> pageRows;
        QList<double> widths(captions.size(), 0.0);
        for (int page = 0; page < *pages; ++page) {
            SCOPED_TRACE("page " + std::to_string(page + 1));
            const QList<Line> lines = linesOf(layout.words[page]);
            ASSERT_GE(lines.size(), 3);
            // The heading: printed date and user at the left, the title in
            // the middle, the page of the pages at the right.
            QStringList heading;
            for (const PdfWord& w : lines[0].words)
                heading << textOf(w);
            const QString head = heading.join(u' ');
            EXPECT_TRUE(head.startsWith(QStringLiteral("Printed: ") + modLocale::shortDate(QLocale(), QDate::currentDate())
                                        + QStringLiteral(" by Administrator")))
                << head.toStdString();
            EXPECT_TRUE(head.contains(QStringLiteral("HALVERN REPORT - CONFIDENTIAL"))) << head.toStdString();
            EXPECT_TRUE(head.endsWith(QStringLiteral("Page %1 of %2").arg(page + 1).arg(*pages))) << head.toStdString();
            EXPECT_NEAR(lines[0].words.first().box.left() * kTwipsPerPoint, kTableLeft, 2);
            EXPECT_NEAR(lines[0].words.last().box.right() * kTwipsPerPoint, paperWidth - 720, 2);
            const auto title = std::find_if(lines[0].words.begin(), lines[0].words.end(),
                                            [](const PdfWord& w) { return w.text == QLatin1String("HALVERN"); });
            const auto titleEnd = std::find_if(lines[0].words.begin(), lines[0].words.end(),
                                               [](const PdfWord& w) { return w.text == QLatin1String("CONFIDENTIAL"); });
            if (title != lines[0].words.end() && titleEnd != lines[0].words.end())
                EXPECT_NEAR((title->box.left() + titleEnd->box.right()) * kTwipsPerPoint / 2, paperWidth / 2, 4);

            // The caption row at 770: the first column, then the page's own
            // columns in the grid's order.
            const Line& captionLine = lines[1];
            EXPECT_NEAR(captionLine.top, 770, 2);
            QList<int> columns;
            QList<double> starts;
            const QList<int> before = pageColumns.isEmpty() ? QList<int>() : pageColumns.last();
            for (qsizetype w = 0; w < captionLine.words.size();) {
                // The first column, then either the columns of the page
                // before (a page down) or the next ones (a page across).
                int column = 0;
                if (columns.size() == 1) {
                    column = before.isEmpty() ? 1 : before.last() + 1;
                    if (!before.isEmpty() && before.size() > 1
                        && captions.value(before[1]).startsWith(captionLine.words[w].text))
                        column = before[1];
                } else if (columns.size() > 1) {
                    column = columns.last() + 1;
                }
                ASSERT_LT(column, captions.size()) << "a caption the grid does not show";
                const QStringList parts = captions[column].split(u' ', Qt::SkipEmptyParts);
                for (qsizetype k = 0; k < parts.size(); ++k)
                    ASSERT_EQ(textOf(captionLine.words.value(w + k)), parts[k]) << "column " << column;
                columns << column;
                starts << captionLine.words[w].box.left() * kTwipsPerPoint;
                w += parts.size();
            }
            EXPECT_NEAR(starts.first(), kFirstText, 2);
            const QList<Line> body = lines.mid(2);
            // The widest text of each column, on any of its pages.
            for (qsizetype c = 0; c < columns.size(); ++c) {
                const double from = starts[c];
                const double to = c + 1 < starts.size() ? starts[c + 1] : 1e9;
                for (const Line& l : lines.mid(1))
                    for (const PdfWord& w : l.words)
                        if (w.box.left() * kTwipsPerPoint >= from - 2 && w.box.left() * kTwipsPerPoint < to - 2)
                            widths[columns[c]] = std::max(widths[columns[c]], w.box.right() * kTwipsPerPoint - from);
            }
            pageColumns << columns;
            pageStarts << starts;
            pageRows << body;
        }
        // Every column is as wide as its widest caption or cell: the next
        // one starts 300 twips after it.
        for (int page = 0; page < *pages; ++page)
            for (qsizetype c = 0; c + 1 < pageColumns[page].size(); ++c)
                EXPECT_NEAR(pageStarts[page][c] + widths[pageColumns[page][c]] + kGap, pageStarts[page][c + 1], 12)
                    << "page " << page + 1 << ", " << captions[pageColumns[page][c]].toStdString();

        // The pages across the widths need: a page takes its first own
        // column, then the next while the row stays within the usable width.
        const double usable = paperWidth - 1440 - 150;
        QList<QList<int>> across;
        for (int i = 1; i < captions.size();) {
            QList<int> own{i};
            double line = widths[0] + kGap + widths[i];
            for (++i; i < captions.size() && line + kGap + widths[i] <= usable + 20; ++i) {
                line += kGap + widths[i];
                own << i;
            }
            across << own;
        }
        QList<QList<int>> printedAcross;
        for (const QList<int>& columns : pageColumns)
            if (printedAcross.isEmpty() || printedAcross.last() != columns.mid(1))
                printedAcross << columns.mid(1);
        EXPECT_EQ(printedAcross, across);
        *pagesAcross = static_cast<int>(across.size());

        // The rows: all records on the pages of each range, each cell's
        // text in its column, numbers a blank after the column's start.
        int record = 0;
        for (int page = 0; page < *pages; ++page) {
            SCOPED_TRACE("page " + std::to_string(page + 1));
            if (page > 0 && pageColumns[page].value(1) != pageColumns[page - 1].value(1))
                record = 0;
            const QList<Line>& body = pageRows[page];
            const QList<double>& starts = pageStarts[page];
            const double rowHeight = body.size() > 1 ? body[1].top - body[0].top : 301;
            for (qsizetype r = 0; r < body.size(); ++r, ++record) {
                ASSERT_LT(record, rows.size()) << "more rows than records";
                EXPECT_LE(body[r].top, pageBottom) << "a row starts below the page bottom";
                QStringList cells(starts.size());
                for (const PdfWord& w : body[r].words) {
                    const double x = w.box.left() * kTwipsPerPoint;
                    qsizetype c = starts.size() - 1;
                    while (c > 0 && x < starts[c] - 2)
                        --c;
                    cells[c] += (cells[c].isEmpty() ? QString() : QStringLiteral(" ")) + textOf(w);
                    if (c == 0 && cells[c] == textOf(w))
                        EXPECT_NEAR(x - starts[0], 50, 6) << "the number's blank before it";
                }
                for (qsizetype c = 0; c < starts.size(); ++c)
                    EXPECT_EQ(cells[c], rows[record][pageColumns[page][c]])
                        << "record " << record << ", " << captions[pageColumns[page][c]].toStdString();
            }
            // A page followed by a page down ends with the row that carries
            // the rows past the bottom.
            const bool pageDown = page + 1 < *pages && pageColumns[page + 1].value(1) == pageColumns[page].value(1);
            if (pageDown)
                EXPECT_GT(body.last().top + rowHeight, pageBottom) << "a page down while rows still fit";
            else
                EXPECT_EQ(record, rows.size()) << "records missing from the range";
        }
    }
};

} // namespace

// The Logs tabs print their report as the table lays it out: a short
// equipment log and a visitor log take the pages across their columns'
// widths need (on Letter portrait, 9 points: three and two), each page
// headed with the date, the user, the title and its page of the pages,
// the Log ID repeated at the left of every page and every cell of a row in
// its column's order; a longer log fills each page down to the row that
// passes the page bottom.
TEST_F(HalvernLogs, ALogReportTakesThePagesItsColumnsAndRowsNeed)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    runSql(company,
           {QStringLiteral("INSERT INTO logEquipment (PersonLogID, EquipmentID, DueDate, AssetID, Name, FlagID) "
                           "VALUES (1, 1, ?, 'T2', 'Projector', 1)")},
           {{QDateTime::currentDateTime().addDays(3)}});
    QString error;
    for (int logType : {0, 1}) {
        clsAdminLogDefinition d;
        d.setName(logType == 1 ? QStringLiteral("Loans") : QStringLiteral("Visits"));
        d.getDateChoice().setDateOption(clsAdminLogChoiceDate::All);
        d.getFlagChoice().setLogType(logType);
        ASSERT_TRUE(modLogDefinitions::addLogDefinition(logType, d, &error)) << error.toStdString();
    }
    // Displays the log in its tab and prints it to a PDF file in the Print
    // Report dialog; the grid's captions and cell texts.
    const auto print = [&](int logType, bool landscape, const QString& pdf, PrintedReport& report) {
        w->selectTab(logType == 1 ? frmHalvern::EquipmentLogs : frmHalvern::PersonLogs);
        jLogView* view = logType == 1 ? w->jLogViewEquipment : w->jLogViewPerson;
        select(view, logType == 1 ? QStringLiteral("Loans") : QStringLiteral("Visits"));
        QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
        bool printed = false;
        onDialog<frmReportPrint>([&](frmReportPrint* d) {
            auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
            printer->setOutputFileName(pdf);
            // The printer's paper turned to landscape or left upright.
            printer->setOrientation(landscape ? 2 : 1);
            d->printerSettings()->setPrinterObject(printer);
            QTest::mouseClick(d->cmdPrint, Qt::LeftButton);
            printed = d->isPrinted();
        });
        QTest::mouseClick(view->cmdPrint, Qt::LeftButton);
        EXPECT_TRUE(printed);
        const QHeaderView* header = view->jrsLog->horizontalHeader();
        QList<int> shown;
        for (int visual = 0; visual < header->count(); ++visual)
            if (!header->isSectionHidden(header->logicalIndex(visual)))
                shown << header->logicalIndex(visual);
        report.captions.clear();
        report.rows.clear();
        for (int column : shown)
            report.captions << view->reportModel()->headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < view->reportModel()->rowCount(); ++row) {
            QStringList cells;
            for (int column : shown)
                cells << view->reportModel()->index(row, column).data().toString();
            report.rows << cells;
        }
    };

    struct Case {
        const char* name;
        int logType;
        bool landscape;
        int extraRows;
        // Enough rows for the pages down (the prints before log entries
        // of their own).
        int leastRows;
        int pagesAcross;
        int pages;
    };
    const Case cases[] = {
        {"two rows of equipment", 1, false, 0, 2, 3, 3},
        // The row is wider than the landscape page too.
        {"two rows of equipment on landscape paper", 1, true, 0, 2, 2, 2},
        {"the visits", 0, false, 0, 5, 2, 2},
        // Rows at 9 points are 301 twips apart from 1071: the 45th starts
        // at 14315, above the bottom at 14400, and ends below it.
        {"fifty visits, two pages down", 0, false, 44, 46, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.extraRows > 0)
            addCheckIns(c.extraRows);
        PrintedReport report;
        if (c.landscape) {
            report.paperWidth = 15840;
            report.pageBottom = 12240 - 1440;
        }
        const QString pdf = appData() + QStringLiteral("/report%1.pdf").arg(c.name);
        print(c.logType, c.landscape, pdf, report);
        const PdfLayout layout(pdf);
        ASSERT_FALSE(layout.pages.isEmpty());
        EXPECT_EQ(layout.pages.first(), c.landscape ? QSizeF(792, 612) : QSizeF(612, 792));
        ASSERT_GE(report.rows.size(), c.leastRows);
        ASSERT_LT(report.rows.size(), 90);
        int pagesAcross = 0;
        int pages = 0;
        report.check(pdf, &pagesAcross, &pages);
        EXPECT_EQ(pagesAcross, c.pagesAcross);
        EXPECT_EQ(pages, c.pages);
    }
}
