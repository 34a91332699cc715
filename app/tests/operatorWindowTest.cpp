// The operator window in the real ID-card program, started with its
// operator option: a company with a location and a cardholder group whose
// badge shows the record's last name and a Code 128 of its card ID. The
// operator finds a cardholder by a typed card ID, changes the record and
// prints the badge to PDF, which is read back with poppler and zxing-cpp;
// the record's history lists what was done. Commands ask the company file
// for the user's roles on the group when they run.
#define ZX_USE_UTF8
#include "app/modMainTessarySuite.h"
#include "app/tests/keyboardDriving.h"
#include "app/tests/undoKeyCancels.h"
#include "app/tests/operatorProgram.h"
#include "app/tests/heldShortcuts.h"
#include "app/tests/layoutDrag.h"
#include "app/tests/scannerDialogDriver.h"
#include "core/files/modBasicFileOperations.h"
#include "shell/tests/modalDriver.h"
#include "shell/update/frmSoftwareUpdate.h"
#include "windows/admin/frmAdminResCardSourceList.h"
#include "windows/desk/frmCardholderGroup.h"
#include "windows/desk/frmCompanyLocalSettings.h"
#include "windows/admin/jAdminResCardSourceList.h"
#include "windows/logs/clsLogReportModel.h"
#include "windows/logs/frmAdminLogView.h"
#include "windows/logs/jAdminLogDefinitionList.h"
#include "windows/logs/jLogView.h"
#include "windows/scan/jIDScanPanel.h"
#include "testsupport/damagedContainer.h"
#include "data/session/clsZDORecordView.h"
#include "records/editor/jDBFind.h"
#include "windows/launcher/modWindowDialogs.h"
#include "widgets/controls/modTwips.h"
#include "records/query/dOZFilterChoiceSelection.h"
#include "windows/print/frmZDOSelectRecords.h"
#include "windows/print/frmPrint.h"
#include "document/modDocumentFile.h"
#include "records/editor/jRecordView.h"
#include "templates/preview/jDocumentPreview.h"
#include "data/format/clsDBColumnFormatDateTime.h"
#include "data/tests/sessionSortSupport.h"
#include "records/list/clsRecordPageModel.h"
#include "images/idscan/modScannerScanShell.h"
#include "images/idscan/tests/idDocumentFixtures.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/logs/modLogDefinitions.h"
#include <QGuiApplication>
#include <QMenu>
#include <QToolButton>
#include <QListWidget>
#include <QTableView>
#include <QHeaderView>
#include <QMap>
#include "widgets/lists/jItemDescList.h"
#include <QGroupBox>
#include <QTreeWidget>
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "document/clsTemplateInfo.h"
#include "document/clsPageSettings.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "windows/report/frmReportPrint.h"
#include "windows/operator/frmHistory.h"
#include "shell/preferences/modDefaults.h"
#include "records/editor/jDBNavigator.h"
#include "windows/operator/clsOperatorCardSource.h"
#include "core/container/clsCompressedString.h"
#include "visitor/groups/modCardholderGroupStore.h"
#include "windows/operator/frmOperator.h"
#include "windows/operator/jAdminResCardSourceCombo.h"
#include "platform/rtf/rtfWriter.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/clsPrinterSettings.h"
#include "records/editor/jDBEditor.h"
#include "records/list/jRecordSelector.h"
#include "templates/preview/jDocumentPreview.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "records/editor/jRecordView.h"
#include "records/forms/jDBView.h"
#include "records/editor/jDBNavigator.h"
#include "records/forms/jRecordItem.h"
#include "shell/startup/modProductLabelCommon.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "records/query/frmZDOSelectFilterChoice.h"
#include "records/forms/frmZDORecordViewCustomization.h"
#include "records/forms/jRecordCustomize.h"
#include "records/forms/jRecordFrame.h"
#include "records/query/dOZFilter.h"
#include "records/tests/criteriaGridDriver.h"
#include "visitor/store/modVisitorStores.h"

#include "texts/modCatalogue.h"
#include "texts/modMessagesKeys.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include "testsupport/fileSizeLimit.h"
#include <QTemporaryDir>
#include <QWindow>
#include <ZXing/ReadBarcode.h>
#include <optional>

namespace {

bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The Code 128 on the card (one page).
QStringList code128In(const QString& pdf, const QString& folder)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("300"),
                                         QStringLiteral("-singlefile"), pdf, folder + QStringLiteral("/page")});
    p.waitForFinished(60000);
    const QImage page = QImage(folder + QStringLiteral("/page.pgm")).convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Code128);
    const ZXing::ImageView view(page.constBits(), page.width(), page.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(page.bytesPerLine()));
    const ZXing::Result r = ZXing::ReadBarcode(view, hints);
    return r.isValid() ? QStringList{QString::fromStdString(r.text())} : QStringList{};
}

QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class OperatorWindow : public OperatorProgram {
protected:
    // A second group, "Visitors", over the same table; the window lists it
    // and keeps Staff current. Its ID, 0 when it could not be added.
    int32_t addVisitors(frmOperator* w)
    {
        int32_t visitors = 0;
        if (!res->addCardSource(QStringLiteral("Visitors"),
                                clsCardholderGroupBinding::writeKeyFields(QStringLiteral("CardID"), {}, {}).toUtf8(),
                                badge(database), {-1}, visitors))
            return 0;
        w->reloadForm();
        return w->jAdminResCardSourceCombo1->getSelectedID() == group ? visitors : 0;
    }

    // Records > Print, and Print in the Print dialog, to the PDF file; true
    // when the Print dialog showed.
    bool printBadge(frmOperator* w, const QString& pdf)
    {
        const auto document = w->getSelectedCardSource()->getDocument();
        auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
        printer->setOutputFileName(pdf);
        const auto settings = clsPrinterSettings::ofDocument(*document);
        settings->setPrinterName(printer->deviceName());
        settings->setPrinterObject(printer);
        bool dialogShown = false;
        onDialog<QDialog>([&dialogShown](QDialog* d) {
            dialogShown = d->objectName() == QLatin1String("frmPrint");
            if (auto* print = d->findChild<QPushButton*>(QStringLiteral("cmdPrint")); dialogShown && print)
                QTest::mouseClick(print, Qt::LeftButton);
            else
                d->reject();
        });
        w->mnuPrint->trigger();
        return dialogShown;
    }

    // Tools > Customize Layout: the Last field dragged by (100, 20) and OK;
    // true when the dialog showed.
    static bool moveLastNameField(frmOperator* w)
    {
        bool shown = false;
        onDialog<frmZDORecordViewCustomization>([&shown](frmZDORecordViewCustomization* d) {
            shown = true;
            jRecordCustomize* e = d->jRecordCustomize1;
            const int32_t last = e->indexOfColumn(QStringLiteral("Last"));
            ASSERT_GE(last, 0);
            dragOnLayout(e, e->frame(last)->geometry().center(), QPoint(100, 20));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        w->mnuCustomizeLayout->trigger();
        return shown;
    }

    // Records > Print with any dialog it opens refused; true when one opened.
    static bool printOpensADialog(frmOperator* w)
    {
        QPointer<QTimer> guard = onDialog<QDialog>([](QDialog* d) { d->reject(); });
        w->mnuPrint->trigger();
        if (!guard)
            return true;
        guard->stop();
        guard->deleteLater();
        return false;
    }

    // The Staff badge design sorted by last name from Z to A (Lee9, Lee8,
    // ... Lee3, Lee20, Lee2, Lee19 ...), with a Born date column shown in
    // a display format; the window shows the group again.
    void sortByLastNameWithBirthDates(frmOperator* w)
    {
        runSql(database, {QStringLiteral("ALTER TABLE Cardholders ADD COLUMN Born DATE"),
                          QStringLiteral("UPDATE Cardholders SET Born = '1985-03-14'")});
        // The group read again reads the table's new column.
        w->reloadForm();
        const OperatorCardSourcePtr staff = w->getSelectedCardSource();
        ASSERT_TRUE(staff);
        clsZDOSession* session = staff->getZDOSession();
        ASSERT_TRUE(session);
        // A sorted design reads its table through its query. Read again
        // with the sort: the design's columns now hold Born.
        session->getCommand()->setCommandType(2);
        sessionTest::sortBy(*session, {{QStringLiteral("Last"), 2}});
        ASSERT_TRUE(session->synchronizeRecordView());
        auto* view = dynamic_cast<clsZDORecordView*>(session->getRecordView());
        ASSERT_TRUE(view);
        const auto born = view->getColumnAttributes(QStringLiteral("Born"));
        ASSERT_TRUE(born);
        auto* date = dynamic_cast<clsDBColumnFormatDateTime*>(born->getColumnFormatObject());
        ASSERT_TRUE(date);
        date->setFormattingEnabled(true);
        date->setDateTimeOption(1);
        staff->markDesignChanged();
        ASSERT_TRUE(staff->saveDesign());
        w->reloadForm();
    }

    // The user picks the group in the selector's list.
    static void chooseGroup(frmOperator* w, const QString& name)
    {
        QComboBox* box = w->jAdminResCardSourceCombo1->cboCardSource;
        const int index = box->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    static void scanID(frmOperator* w, const QString& id)
    {
        w->txtScan->clear();
        QTest::keyClicks(w->txtScan, id);
        QTest::keyClick(w->txtScan, Qt::Key_Return);
    }

};

TEST_F(OperatorWindow, FindsACardholderByCardIDChangesTheRecordAndPrintsTheBadge)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Front Desk - ") + modProductLabelCommon::getProgramName());
    EXPECT_EQ(w->stkMain->currentWidget(), w->fraWork);
    EXPECT_EQ(w->jAdminResCardSourceCombo1->cboCardSource->currentText(), QStringLiteral("Staff"));

    // A swiped card ID finds its record; an unknown one is refused.
    modMessageBox::recorder().clear();
    scanID(w, QStringLiteral("C9999"));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().text, QStringLiteral("Not a valid Cardholder ID."));
    scanID(w, cardID(7));
    EXPECT_EQ(w->jDBEditor_CardHolder->currentKey().toInt(), 7);
    EXPECT_EQ(w->currentCardholderID(), cardID(7));

    // Records > Modify, a new last name, Records > Save.
    jDBEditor* editor = w->jDBEditor_CardHolder;
    w->mnuModify->trigger();
    ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionModify);
    EXPECT_FALSE(w->jAdminResCardSourceCombo1->isEnabled());
    QLineEdit* last = editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("Last"));
    ASSERT_TRUE(last);
    last->selectAll();
    QTest::keyClicks(last, QStringLiteral("Okafor"));
    w->mnuSave->trigger();
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
    EXPECT_TRUE(w->jAdminResCardSourceCombo1->isEnabled());
    EXPECT_EQ(sqlite3(database, QStringLiteral("SELECT Last FROM Cardholders WHERE ID = 7")), "Okafor");

    // Records > Print: the Print dialog prints the badge to PDF.
    const QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("badge.pdf"));
    EXPECT_TRUE(printBadge(w, pdf));
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(code128In(pdf, out.path()), QStringList{cardID(7)});
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Okafor"))) << pdfText(pdf).toStdString();

    // The history: the change and the print, newest first, by this user.
    int rows = -1;
    QStringList actions;
    // Print in the History window prints it as a table report to PDF.
    const QString report = out.filePath(QStringLiteral("history.pdf"));
    onDialog<frmHistory>([&](frmHistory* h) {
        rows = h->rowCount();
        for (int r = 0; r < rows; ++r)
            actions << h->jrsLogs->item(r, 2)->text();
        onDialog<frmReportPrint>([&report](frmReportPrint* d) {
            auto pdfPrinter = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
            pdfPrinter->setOutputFileName(report);
            d->printerSettings()->setPrinterObject(pdfPrinter);
            QTest::mouseClick(d->cmdPrint, Qt::LeftButton);
        });
        QTest::mouseClick(h->cmdPrint, Qt::LeftButton);
        h->cmdClose->click();
    });
    QTest::mouseClick(w->cmdHistory, Qt::LeftButton);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(actions, (QStringList{QStringLiteral("Print Record"), QStringLiteral("Modify Record")}));
    const QString table = pdfText(report);
    const qsizetype sheets = table.split(QLatin1Char('\f'), Qt::SkipEmptyParts).size();
    EXPECT_TRUE(table.contains(QStringLiteral("Page %1 of %1").arg(sheets))) << table.toStdString();
    EXPECT_TRUE(table.contains(QStringLiteral("Modify Record"))) << table.toStdString();
    // The report's own entry: "Print Report", succeeded, for this group.
    EXPECT_EQ(sqlite3(modFilePathsCommon::getAdminDBPath(),
                      QStringLiteral("SELECT ResultID, CardSourceID FROM logPerson WHERE ActionID = 11")),
              "1|" + std::to_string(group));
}

// A print writes the printer into the group's badge design; switching
// groups stores it. When the store refuses it (another desk deleted the
// group), the user is asked: staying keeps the group, switching drops it.
TEST_F(OperatorWindow, SwitchingGroupsStoresTheBadgeDesignOrAsksWhenTheStoreRefusesIt)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    const int32_t visitors = addVisitors(w);
    ASSERT_GT(visitors, 0);
    const auto printerOf = [](int32_t id) {
        const auto stored = clsOperatorCardSource::load(id);
        return stored && stored->getDocument()
            ? clsPrinterSettings::ofDocument(*stored->getDocument())->getPrinterName()
            : QString();
    };
    EXPECT_NE(printerOf(group), clsPrinter::pdfPrinterName());
    const QTemporaryDir out;
    scanID(w, cardID(5));
    ASSERT_TRUE(printBadge(w, out.filePath(QStringLiteral("a.pdf"))));
    chooseGroup(w, QStringLiteral("Visitors"));
    EXPECT_EQ(w->jAdminResCardSourceCombo1->getSelectedID(), visitors);
    EXPECT_EQ(printerOf(group), clsPrinter::pdfPrinterName());

    scanID(w, cardID(6));
    ASSERT_TRUE(printBadge(w, out.filePath(QStringLiteral("b.pdf"))));
    runSql(modFilePathsCommon::getAdminDBPath(),
           {QStringLiteral("DELETE FROM resCardSource WHERE ID = %1").arg(visitors)});
    for (const int reply : {int(mb::No), int(mb::Yes)}) {
        SCOPED_TRACE(reply == mb::No ? "stay" : "switch");
        modMessageBox::recorder().clear();
        // The store's error, then the question.
        modMessageBox::recorder().queueReply(mb::OK);
        modMessageBox::recorder().queueReply(reply);
        chooseGroup(w, QStringLiteral("Staff"));
        EXPECT_EQ(w->jAdminResCardSourceCombo1->getSelectedID(), reply == mb::No ? visitors : group);
        EXPECT_EQ(w->jAdminResCardSourceCombo1->cboCardSource->currentText(),
                  reply == mb::No ? QStringLiteral("Visitors") : QStringLiteral("Staff"));
        ASSERT_EQ(shown().size(), 2u);
        EXPECT_EQ(shown().front().text, QStringLiteral("The cardholder group no longer exists."));
    }
}

// Another desk renames the group and changes its settings while a badge
// is printed here: switching groups still writes the printer into the
// group's badge design, and the group keeps its new name and settings.
TEST_F(OperatorWindow, ABadgeDesignIsWrittenBackOverARenameAtAnotherDesk)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    ASSERT_GT(addVisitors(w), 0);
    const QTemporaryDir out;
    scanID(w, cardID(5));
    ASSERT_TRUE(printBadge(w, out.filePath(QStringLiteral("a.pdf"))));
    runSql(modFilePathsCommon::getAdminDBPath(),
           {QStringLiteral("UPDATE resCardSource SET Name = 'Employees', Contents = Contents || ' ' WHERE ID = %1")
                .arg(group)});
    const std::string settings = sqlite3(modFilePathsCommon::getAdminDBPath(),
                                         QStringLiteral("SELECT Contents FROM resCardSource WHERE ID = %1").arg(group));
    modMessageBox::recorder().clear();
    chooseGroup(w, QStringLiteral("Visitors"));
    EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
    const auto stored = clsOperatorCardSource::load(group);
    ASSERT_TRUE(stored && stored->getDocument());
    EXPECT_EQ(clsPrinterSettings::ofDocument(*stored->getDocument())->getPrinterName(), clsPrinter::pdfPrinterName());
    EXPECT_EQ(stored->getName(), QStringLiteral("Employees"));
    EXPECT_EQ(sqlite3(modFilePathsCommon::getAdminDBPath(),
                      QStringLiteral("SELECT Contents FROM resCardSource WHERE ID = %1").arg(group)),
              settings);
}

// A group without cardholders shows its badge design where the records
// would stand; adding a record shows the entry form instead.
TEST_F(OperatorWindow, AGroupWithoutRecordsShowsItsBadgeDesign)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    jDBEditor* editor = w->jDBEditor_CardHolder;
    EXPECT_FALSE(editor->fraPreview->isVisibleTo(w));
    runSql(database, {QStringLiteral("DELETE FROM Cardholders")});
    w->reloadForm();
    ASSERT_TRUE(editor->fraPreview->isVisibleTo(w));
    EXPECT_FALSE(editor->jRecordSelector1->isVisibleTo(w));
    const QPixmap shown = editor->jDocumentPreview1->picPreview->pixmap();
    EXPECT_FALSE(shown.isNull());
    EXPECT_LE(shown.width(), editor->jDocumentPreview1->width());
    QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
    ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
    EXPECT_FALSE(editor->fraPreview->isVisibleTo(w));
    QTest::mouseClick(editor->cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(editor->fraPreview->isVisibleTo(w));
}

// The badge preview passes the mouse to its host in its own coordinates,
// whether the press lands on the picture or beside it; with its selection
// handles on (as the layout editor shows them) the eight handles sit just
// inside its edge in front of the picture, and a handle keeps the mouse
// while the host sizes the preview from it.
TEST_F(OperatorWindow, TheBadgePreviewHandsTheMouseAndItsHandlesToItsHost)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    w->show();
    jDBEditor* editor = w->jDBEditor_CardHolder;
    runSql(database, {QStringLiteral("DELETE FROM Cardholders")});
    w->reloadForm();
    jDocumentPreview* preview = editor->jDocumentPreview1;
    ASSERT_TRUE(preview->isVisibleTo(w));
    QWindow* window = w->windowHandle();
    ASSERT_TRUE(window);
    const auto at = [&](QWidget* child, QPoint p) { return child->mapTo(w, p); };
    for (int i = 1; i <= jDocumentPreview::kSelectorCount; ++i)
        EXPECT_FALSE(preview->selector(i)->isVisibleTo(w)) << "the record editor shows no handles";

    QSignalSpy down(preview, &jDocumentPreview::MouseDown);
    QSignalSpy moved(preview, &jDocumentPreview::MouseMove);
    QSignalSpy up(preview, &jDocumentPreview::MouseUp);
    QSignalSpy clicked(preview, &jDocumentPreview::Clicked);
    const QPoint onPicture = preview->picPreview->geometry().center();
    ASSERT_TRUE(preview->picPreview->geometry().contains(onPicture + QPoint(5, 3)));
    QTest::mousePress(window, Qt::LeftButton, Qt::ShiftModifier, at(preview, onPicture));
    QTest::mouseMove(window, at(preview, onPicture + QPoint(5, 3)));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(preview, onPicture + QPoint(5, 3)));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].value<Qt::MouseButtons>(), Qt::LeftButton);
    EXPECT_EQ(down[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(down[0][2].toPointF(), QPointF(onPicture)) << "in the control's coordinates, not the picture's";
    ASSERT_GE(moved.count(), 1);
    EXPECT_EQ(moved.last()[0].value<Qt::MouseButtons>(), Qt::LeftButton) << "the buttons held";
    EXPECT_EQ(moved.last()[2].toPointF(), QPointF(onPicture + QPoint(5, 3)));
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up[0][0].value<Qt::MouseButtons>(), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(window, Qt::LeftButton, {}, at(preview, QPoint(2, preview->height() / 2)));
    EXPECT_EQ(down.count(), 2) << "beside the picture";
    EXPECT_EQ(clicked.count(), 2);

    preview->setSelectorVisibility(true);
    preview->refreshDocumentPreview();
    // Clockwise from the top-left corner, as fractions of the control.
    struct Place {
        int index;
        double x, y;
    };
    constexpr Place places[] = {{1, 0, 0}, {2, 0.5, 0}, {3, 1, 0},   {4, 1, 0.5},
                                {5, 1, 1}, {6, 0.5, 1}, {7, 0, 1}, {8, 0, 0.5}};
    for (const Place& place : places) {
        SCOPED_TRACE(place.index);
        QWidget* handle = preview->selector(place.index);
        ASSERT_TRUE(handle->isVisibleTo(w));
        EXPECT_TRUE(preview->rect().contains(handle->geometry()));
        const QPointF expected(place.x * (preview->width() - 1), place.y * (preview->height() - 1));
        EXPECT_LE((QPointF(handle->geometry().center()) - expected).manhattanLength(), 8.0);
        EXPECT_EQ(preview->childAt(handle->geometry().center()), handle) << "in front of the picture";
    }

    // A host sizing the preview by the bottom-right handle: the handle
    // follows the corner, so the pointer stays at the grab point.
    QSignalSpy handleUp(preview, &jDocumentPreview::SelectorMouseUp);
    std::optional<QPointF> grab;
    QList<QPointF> seen;
    QObject::connect(preview, &jDocumentPreview::SelectorMouseMove, preview,
            [&](int index, Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPointF pos) {
                if (index != 5 || buttons != Qt::LeftButton)
                    return;
                seen << pos;
                if (!grab) {
                    grab = pos;
                    return;
                }
                const QPoint d = (pos - *grab).toPoint();
                preview->resize(preview->size() + QSize(d.x(), d.y()));
                preview->refreshDocumentPreview();
            });
    QWidget* corner = preview->selector(5);
    const QSize before = preview->size();
    const QPoint start = at(corner, QPoint(3, 3));
    QTest::mouseMove(window, start);
    EXPECT_TRUE(seen.isEmpty()) << "a move without a button sizes nothing";
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    EXPECT_EQ(down.count(), 2) << "a press on a handle is the handle's";
    QTest::mouseMove(window, start + QPoint(1, 1));
    QTest::mouseMove(window, start + QPoint(-19, -9));
    QTest::mouseMove(window, start + QPoint(-39, -19));
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(-39, -19));
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0], QPointF(4, 4));
    EXPECT_EQ(seen[2], seen[1]) << "each step is measured from where the handle moved to";
    EXPECT_EQ(preview->size(), before - QSize(40, 20));
    EXPECT_EQ(corner->mapFrom(w, start + QPoint(-39, -19)), QPoint(4, 4)) << "the handle moved with the corner";
    EXPECT_EQ(corner->geometry().bottomRight(), preview->rect().bottomRight());
    ASSERT_EQ(handleUp.count(), 1);
    EXPECT_EQ(handleUp[0][0].toInt(), 5);
    EXPECT_EQ(handleUp[0][1].value<Qt::MouseButtons>(), Qt::LeftButton);

    preview->destroyData();
    EXPECT_EQ(preview->selector(1), nullptr) << "the handles go with the data";
    preview->refreshDocumentPreview();
}

// The widths the user gives the history's columns come back in the next
// History window, and are kept in the user's preference record.
TEST_F(OperatorWindow, HistoryColumnWidthsAreKeptForTheUser)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    scanID(w, cardID(3));
    int widthSet = 0;
    onDialog<frmHistory>([&widthSet](frmHistory* h) {
        widthSet = h->jrsLogs->columnWidth(2) + 57;
        h->jrsLogs->setColumnWidth(2, widthSet);
        h->cmdClose->click();
    });
    QTest::mouseClick(w->cmdHistory, Qt::LeftButton);
    int widthShown = 0;
    onDialog<frmHistory>([&widthShown](frmHistory* h) {
        widthShown = h->jrsLogs->columnWidth(2);
        h->cmdClose->click();
    });
    QTest::mouseClick(w->cmdHistory, Qt::LeftButton);
    EXPECT_GT(widthSet, 57);
    EXPECT_NEAR(widthShown, widthSet, 1);
    const auto user = modApp::getPrdUser();
    ASSERT_TRUE(user);
    EXPECT_TRUE(user->getOptionsHistory()->writeObject().contains(QStringLiteral("Action")));
}

// The cardholder ID is bound into the history query: an ID written as SQL
// finds nothing, the real ID finds its entries.
TEST_F(OperatorWindow, TheHistoryQueryBindsTheCardholderID)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    w->logRecords(infRecordEditorHost::LogPrint, {QVariant(3)});
    struct Case {
        const char* name;
        QString id;
        int rows;
    };
    const Case cases[] = {
        {"the card ID", cardID(3), 1},
        {"SQL in place of an ID", QStringLiteral("x' OR '1'='1"), 0},
        {"another card", cardID(4), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmHistory history(w);
        history.initializeDialog(w->getLocationID(), group, clsHistoryQuery::ofRecord(group, c.id));
        EXPECT_EQ(history.rowCount(), c.rows);
        EXPECT_EQ(history.cmdSave->isEnabled(), c.rows > 0);
    }
}

// A long history shows a page of the user's records per page under the
// navigator, as the record selector does; Next turns to the rest, and the
// widths the user gave stay with the columns.
TEST_F(OperatorWindow, ALongHistoryShowsAPageAtATimeUnderTheNavigator)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    const int perPage = modDefaults::getDefaultRecordsPerPage();
    ASSERT_GT(perPage, 0);
    for (int i = 0; i < perPage + 7; ++i)
        w->logRecords(infRecordEditorHost::LogPrint, {QVariant(3)});
    frmHistory history(w);
    history.initializeDialog(w->getLocationID(), group, clsHistoryQuery::ofRecord(group, cardID(3)));
    history.show();
    EXPECT_EQ(history.rowCount(), perPage + 7);
    EXPECT_EQ(history.pageCount(), 2);
    EXPECT_EQ(history.jrsLogs->rowCount(), perPage);
    EXPECT_EQ(history.jDBNavigator1->currentItem(), 1);
    EXPECT_EQ(history.jDBNavigator1->totalItems(), 2);
    const QString newest = history.jrsLogs->item(0, 0)->text();
    history.jrsLogs->setColumnWidth(1, history.jrsLogs->columnWidth(1) + 31);
    const int width = history.jrsLogs->columnWidth(1);
    QTest::mouseClick(history.jDBNavigator1->cmdNext, Qt::LeftButton);
    EXPECT_EQ(history.currentPage(), 1);
    EXPECT_EQ(history.jrsLogs->rowCount(), 7);
    EXPECT_EQ(history.jDBNavigator1->currentItem(), 2);
    EXPECT_LT(history.jrsLogs->item(0, 0)->text().toInt(), newest.toInt()) << "newest first, page after page";
    EXPECT_EQ(history.jrsLogs->columnWidth(1), width);
    EXPECT_FALSE(history.jDBNavigator1->cmdNext->isEnabled());
    QTest::mouseClick(history.jDBNavigator1->cmdFirst, Qt::LeftButton);
    EXPECT_EQ(history.jrsLogs->item(0, 0)->text(), newest);
}

// Roles taken away after the group was bound are in force at the next
// command: printing asks the company file and is refused.
TEST_F(OperatorWindow, ACommandRechecksTheRolesForTheGroup)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    scanID(w, cardID(2));
    ASSERT_TRUE(acc->setCardSourcePermissions(group, {}));
    modMessageBox::recorder().clear();
    EXPECT_FALSE(printOpensADialog(w));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().text, QStringLiteral("You do not have permission to do this."));
}

// A group whose table has no key column and which names no card ID column
// cannot name the records to print: Print says what its setup lacks and
// opens no Print dialog.
TEST_F(OperatorWindow, PrintSaysWhyAGroupNamingNoCardIDColumnCannotPrint)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    const QString plain = appData() + QStringLiteral("/plain.db");
    runSql(plain, {QStringLiteral("CREATE TABLE Cardholders (CardID TEXT, First TEXT, Last TEXT)"),
                   QStringLiteral("INSERT INTO Cardholders VALUES ('C1', 'Ann', 'Lee')")});
    int32_t plainGroup = 0;
    ASSERT_TRUE(res->addCardSource(QStringLiteral("Plain"),
                                   clsCardholderGroupBinding::writeKeyFields(QString(), {}, {}).toUtf8(), badge(plain),
                                   {-1}, plainGroup));
    w->reloadForm();
    chooseGroup(w, QStringLiteral("Plain"));
    ASSERT_EQ(w->jAdminResCardSourceCombo1->getSelectedID(), plainGroup);
    ASSERT_TRUE(w->mnuPrint->isEnabled());
    modMessageBox::recorder().clear();
    EXPECT_FALSE(printOpensADialog(w));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().text, QStringLiteral("Please specify the card holder ID field name."));
}

// The cardholder group selector's "..." opens Manage Cardholder Groups: a
// group without a badge design says what to do instead of a preview, and
// deleting it takes its access rules; closing the window with its close
// box still tells the selector, which lists the groups again.
TEST_F(OperatorWindow, TheGroupButtonManagesTheCardholderGroups)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    int32_t guests = 0;
    ASSERT_TRUE(res->addCardSource(QStringLiteral("Guests"), QByteArray(), QByteArray(), {-1}, guests));
    clsAdminResAccessRule rule;
    rule.name = QStringLiteral("Guests by day");
    clsAdminResScope scope;
    scope.setCardSourceID(guests);
    ASSERT_TRUE(res->addAccessRule(rule, {scope}));
    w->reloadForm();
    QComboBox* groups = w->jAdminResCardSourceCombo1->cboCardSource;
    ASSERT_NE(groups->findText(QStringLiteral("Guests")), -1);
    ASSERT_TRUE(w->jAdminResCardSourceCombo1->cmdCardSourceSetup->isVisible());

    auto& box = modMessageBox::recorder();
    bool shown = false;
    onDialog<frmAdminResCardSourceList>([&](frmAdminResCardSourceList* d) {
        shown = true;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Manage Cardholder Groups"));
        jAdminResCardSourceList* panel = d->jAdminResCardSourceList1;
        QTreeWidget* list = panel->jItemDescList1->lsvItemDescs;
        ASSERT_EQ(list->topLevelItemCount(), 2);
        // The selector's group comes selected with its design.
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->selectedItems().first()->text(0), QStringLiteral("Staff"));
        EXPECT_TRUE(panel->fraPreview->isVisibleTo(d));
        EXPECT_FALSE(panel->fraErrorMesage->isVisibleTo(d));

        QTreeWidgetItem* guestsRow = list->findItems(QStringLiteral("Guests"), Qt::MatchExactly).first();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(guestsRow).center());
        EXPECT_FALSE(panel->fraPreview->isVisibleTo(d));
        EXPECT_TRUE(panel->fraErrorMesage->isVisibleTo(d));

        box.queueReply(mb::No);
        QTest::mouseClick(panel->jItemDescList1->cmdDelete, Qt::LeftButton);
        EXPECT_EQ(list->topLevelItemCount(), 2);
        EXPECT_FALSE(panel->isSetupChanged());
        box.queueReply(mb::Yes);
        QTest::mouseClick(panel->jItemDescList1->cmdDelete, Qt::LeftButton);
        EXPECT_EQ(list->topLevelItemCount(), 1);
        d->close();
    });
    QTest::mouseClick(w->jAdminResCardSourceCombo1->cmdCardSourceSetup, Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_EQ(groups->findText(QStringLiteral("Guests")), -1);
    const QString company = modFilePathsCommon::getAdminDBPath();
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT Name FROM resCardSource")), "Staff");
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT COUNT(*) FROM resAccessRule")), "0");
}

// Tools > Logs opens the Logs window over the selected group at this
// terminal's location. Opening a logged person's row there closes it, makes
// the person's group current and shows the record; a person whose record
// is gone is reported.
TEST_F(OperatorWindow, ALoggedPersonOpensTheirGroupAndRecord)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    const int32_t visitors = addVisitors(w);
    ASSERT_GT(visitors, 0);
    clsAdminLogDefinition everything;
    everything.setName(QStringLiteral("Everything"));
    everything.getCardSourceChoice().setOption(clsAdminLogChoiceIDs::All);
    QString error;
    ASSERT_TRUE(modLogDefinitions::addLogDefinition(0, everything, &error)) << error.toStdString();
    const auto log = modVisitorStores::logs();
    ASSERT_TRUE(log);
    const auto logPerson = [&](int32_t cardSource, const QString& id) {
        clsAdminLogPerson entry;
        entry.action = LogAction::PrintRecord;
        entry.dateOfEvent = QDateTime::currentDateTime();
        entry.locationID = w->getLocationID();
        entry.userID = modApp::getAdminAccUser()->getUserID();
        entry.cardSourceID = cardSource;
        entry.cardHolderID = id;
        ASSERT_TRUE(log->addPersonLogEntry(entry)) << log->lastError().toStdString();
    };
    // A group this user may not open: the window does not list it.
    int32_t closed = 0;
    ASSERT_TRUE(res->addCardSource(QStringLiteral("Closed"),
                                   clsCardholderGroupBinding::writeKeyFields(QStringLiteral("CardID"), {}, {}).toUtf8(),
                                   badge(database), {}, closed));
    w->reloadForm();
    ASSERT_FALSE(w->jAdminResCardSourceCombo1->hasCardSource(closed));
    logPerson(visitors, cardID(5));
    logPerson(group, QStringLiteral("C9999"));
    logPerson(closed, cardID(7));

    struct Case {
        const char* name;
        QString cardHolderID;
        int32_t group;
        int key;
        const char* message;
    };
    const Case cases[] = {
        {"a person of another group", cardID(5), visitors, 5, nullptr},
        {"a person whose record is gone", QStringLiteral("C9999"), group, -1, "Not a valid Cardholder ID."},
        {"a person of a group the window does not list", cardID(7), group, -1, "Not a valid Cardholder ID."},
    };
    ASSERT_TRUE(w->mnuToolsLogs->isVisible());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modMessageBox::recorder().clear();
        bool opened = false;
        onDialog<frmAdminLogView>([&](frmAdminLogView* logs) {
            jLogView* view = logs->jLogView1;
            view->jAdminLogDefinitionList1->lsvLogs->setCurrentRow(0);
            QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
            const clsLogReportModel* model = view->reportModel();
            for (int row = 0; row < model->rowCount(); ++row)
                if (model->value(row, QStringLiteral("logPerson.CardHolderID")).toString() == c.cardHolderID) {
                    opened = true;
                    view->jrsLog->setCurrentIndex(view->jrsLog->model()->index(row, 0));
                    QTest::keyClick(view->jrsLog, Qt::Key_Return);
                    break;
                }
            if (!opened)
                logs->reject();
        });
        w->mnuToolsLogs->trigger();
        ASSERT_TRUE(opened) << "the person's row was not listed";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the Logs window closed";
        EXPECT_EQ(w->jAdminResCardSourceCombo1->getSelectedID(), c.group);
        if (c.message) {
            ASSERT_EQ(shown().size(), 1u);
            EXPECT_EQ(shown().front().text, QString::fromLatin1(c.message));
        } else {
            EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
            EXPECT_EQ(w->jDBEditor_CardHolder->currentKey().toInt(), c.key);
        }
    }
}

// Admin > Local Settings in the ID-card program chooses only this
// workstation's location (it has no visitor screens); Save moves the
// workstation there and the window follows.
TEST_F(OperatorWindow, LocalSettingsChoosesOnlyTheLocation)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    int32_t back = 0;
    ASSERT_TRUE(res->addLocation(QStringLiteral("Back Office"), QString(), back));
    bool ran = false;
    onDialog<frmCompanyLocalSettings>([&](frmCompanyLocalSettings* d) {
        ran = true;
        EXPECT_FALSE(d->fraCategories->isVisible());
        EXPECT_TRUE(d->cboCurrentLocation->isVisible());
        const int index = d->cboCurrentLocation->findData(back);
        ASSERT_GE(index, 0);
        d->cboCurrentLocation->setCurrentIndex(index);
        emit d->cboCurrentLocation->activated(index);
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
        if (d->isVisible())
            d->reject();
    });
    ASSERT_TRUE(w->mnuLocalSettings->isEnabled());
    w->mnuLocalSettings->trigger();
    ASSERT_TRUE(ran);
    EXPECT_EQ(modApp::getRegistryDB()->getDBIApp()->readLocationID(), back);
    EXPECT_EQ(w->getLocationID(), back);
}

// The single record view shows the badge of the current record to the
// right of its fields; the navigator's Next draws the next cardholder's.
// Entering a record shows the entry form, which has no preview. Whatever
// the form did, the pointer is the normal one again after it.
TEST_F(OperatorWindow, TheRecordFormShowsTheCurrentRecordsBadgeBesideItsFields)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    jDBEditor* editor = w->jDBEditor_CardHolder;
    QTest::mouseClick(editor->jDBView1->cmdSingleView, Qt::LeftButton);
    jRecordView* view = editor->jRecordData1->jrvRecordsControl;
    ASSERT_TRUE(view->isVisible());
    jDocumentPreview* preview = view->jDocumentPreview1;
    ASSERT_TRUE(preview->isVisible());
    const QWidget* last = view->item(QStringLiteral("Last")) ? view->item(QStringLiteral("Last"))->widget() : nullptr;
    ASSERT_TRUE(last && last->isVisible());
    EXPECT_GE(preview->x(), last->mapTo(view, QPoint(last->width(), 0)).x());

    scanID(w, cardID(3));
    ASSERT_EQ(editor->currentKey().toInt(), 3);
    const QImage third = preview->picPreview->pixmap().toImage();
    ASSERT_FALSE(third.isNull());
    QTest::mouseClick(editor->jDBNavigator1->cmdNext, Qt::LeftButton);
    ASSERT_EQ(editor->currentKey().toInt(), 4);
    const QImage fourth = preview->picPreview->pixmap().toImage();
    EXPECT_NE(fourth, third) << "the badge shows Lee4, not Lee3";
    QTest::mouseClick(editor->jDBNavigator1->cmdPrevious, Qt::LeftButton);
    EXPECT_EQ(preview->picPreview->pixmap().toImage(), third);

    w->mnuModify->trigger();
    ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionModify);
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(editor->jRecordData1->jrmRecordsControl->isVisible());
    EXPECT_EQ(editor->jRecordData1->jrmRecordsControl->findChild<jDocumentPreview*>(), nullptr);
    w->mnuCancel->trigger();
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass stayed";
}

// The operator window's bar shows the filter choice of the group's query
// while browsing, as Database Setup does; editing a record hides it with
// the view switch, and Cancel brings both back.
TEST_F(OperatorWindow, TheFilterChoiceShowsWhileBrowsingAndHidesWhileARecordIsEdited)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    jDBEditor* editor = w->jDBEditor_CardHolder;
    QApplication::processEvents();
    EXPECT_TRUE(editor->dOZFilterChoiceSelection1->isVisible());
    EXPECT_TRUE(editor->jDBView1->isVisible());
    w->mnuModify->trigger();
    ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionModify);
    EXPECT_TRUE(editor->dOZFilterChoiceSelection1->isHidden());
    EXPECT_TRUE(editor->jDBView1->isHidden());
    w->mnuCancel->trigger();
    EXPECT_TRUE(editor->dOZFilterChoiceSelection1->isVisible());
    EXPECT_TRUE(editor->jDBView1->isVisible());
}

// Select... in the Print dialog: the record selection's navigator at the
// left and its find box in the right third, flush right, with a gap of 90
// twips between them.
TEST_F(OperatorWindow, TheRecordSelectionsFindBoxTakesTheRightThirdOfItsRow)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    const auto document = w->getSelectedCardSource()->getDocument();
    bool checked = false;
    onDialog<frmPrint>([&checked](frmPrint* print) {
        auto* select = print->findChild<QPushButton*>(QStringLiteral("cmdDBRecordSelection"));
        ASSERT_TRUE(select && select->isVisible());
        whenDialogShows<frmZDOSelectRecords>([&checked](frmZDOSelectRecords* d) {
            d->resize(1200, d->height());
            QApplication::processEvents();
            const jRecordSelector* s = d->jRecordSelector1;
            const int width = s->width();
            ASSERT_TRUE(s->jDBFind1->isVisible());
            EXPECT_EQ(s->jDBFind1->width(), width / 3);
            EXPECT_EQ(s->jDBFind1->geometry().right(), width - 1);
            EXPECT_EQ(s->jDBNavigator1->x(), 0);
            EXPECT_EQ(s->jDBNavigator1->width(), width - width / 3 - modTwips::toPixels(90));
            checked = true;
            d->reject();
        });
        QTest::mouseClick(select, Qt::LeftButton);
        print->close();
    });
    modDialogs::showPrintDialog(document, true, w);
    EXPECT_TRUE(checked);
}

// A group whose form keeps its places shows the badge at the place its
// record view stores, fitted to the card's shape: the preview's new bounds
// become the record view's, with no step of the user's.
TEST_F(OperatorWindow, ABadgeAtItsStoredPlaceFitsItselfAndTheRecordViewKeepsItsNewBounds)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("posed.kvq"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(badge(database));
    }
    clsDocument posed;
    ASSERT_TRUE(modDocumentFile::openDocument(posed, file));
    auto* stored = dynamic_cast<clsZDORecordView*>(posed.getZDOSession()->getRecordView());
    ASSERT_TRUE(stored);
    stored->setUseDefaultPositions(false);
    // A square place; the card is wider than it is high.
    clsColumnBounds square;
    square.setBounds(4500, 150, 3000, 3000);
    stored->setPreviewBounds(&square);
    ASSERT_TRUE(modDocumentFile::saveDocument(posed, file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int32_t posedGroup = 0;
    ASSERT_TRUE(res->addCardSource(QStringLiteral("Posed"),
                                   clsCardholderGroupBinding::writeKeyFields(QStringLiteral("CardID"), {}, {}).toUtf8(),
                                   f.readAll(), {-1}, posedGroup));
    w->reloadForm();
    chooseGroup(w, QStringLiteral("Posed"));
    ASSERT_EQ(w->jAdminResCardSourceCombo1->getSelectedID(), posedGroup);
    jDBEditor* editor = w->jDBEditor_CardHolder;
    QTest::mouseClick(editor->jDBView1->cmdSingleView, Qt::LeftButton);
    QApplication::processEvents();
    jRecordView* view = editor->jRecordData1->jrvRecordsControl;
    ASSERT_TRUE(view->isVisible());
    const jDocumentPreview* preview = view->jDocumentPreview1;
    ASSERT_TRUE(preview && preview->isVisible());
    const auto* shown = dynamic_cast<const clsZDORecordView*>(
        w->getSelectedCardSource()->getDocument()->getZDOSession()->getRecordView());
    ASSERT_TRUE(shown);
    const clsColumnBounds& now = shown->getPreviewBounds();
    // The stored bounds are where the preview stands, at its stored corner,
    // fitted to the card's 3375 by 2125 inside the square.
    EXPECT_EQ(QRect(now.getX(), now.getY(), now.getWidth(), now.getHeight()), view->getJDocumentPreviewBounds());
    EXPECT_EQ(QPoint(now.getX(), now.getY()), QPoint(4500, 150));
    EXPECT_EQ(now.getWidth(), 3000);
    EXPECT_LT(now.getHeight(), 3000 * 3 / 4);
}

// The scanner frame at the bar's end: "..." maps the licence's fields to
// the group's columns and the mapping is stored with the group's badge
// design; Scan ID fills only a record being added or changed, and asks the
// company file for the user's roles on the group when it runs.
TEST_F(OperatorWindow, AnIDDocumentIsScannedIntoTheRecordBeingAdded)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    auto* scanner = dynamic_cast<jIDScanPanel*>(w->fraScanner);
    ASSERT_TRUE(scanner) << "the program installs the desk's scanner frame";
    QTemporaryDir dir;
    const QString card = idfixtures::feedSampleLicence(dir);
    ASSERT_FALSE(card.isEmpty());

    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Yes);
    onDialog<frmScanner>([](frmScanner* d) {
        scannerDialog::readBarcodes(d);
        scannerDialog::mapRow(d, QStringLiteral("First"), QStringLiteral("First Name"));
        scannerDialog::mapRow(d, QStringLiteral("Last"), QStringLiteral("Last Name"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    ASSERT_TRUE(scanner->cmdScannerSetup->isEnabled());
    QTest::mouseClick(scanner->cmdScannerSetup, Qt::LeftButton);
    ASSERT_EQ(shown().size(), 1u) << "only the question";
    const auto stored = clsOperatorCardSource::load(group);
    ASSERT_TRUE(stored && stored->getZDOSession());
    const auto* view = dynamic_cast<clsZDORecordView*>(stored->getZDOSession()->getRecordView());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->getColumnAttributes(QStringLiteral("Last"))->getScannerField(), 30);

    // Browsing, nothing is scanned into; adding, the licence fills the record.
    EXPECT_FALSE(scanner->cmdScanDocument->isEnabled());
    w->mnuAdd->trigger();
    ASSERT_EQ(w->jDBEditor_CardHolder->getRecordAction(), jDBEditor::ActionAdd);
    ASSERT_TRUE(scanner->cmdScanDocument->isEnabled());
    modMessageBox::recorder().clear();
    QTest::mouseClick(scanner->cmdScanDocument, Qt::LeftButton);
    jRecordModify* record = w->jDBEditor_CardHolder->jRecordData1->jrmRecordsControl;
    EXPECT_EQ(record->entry(QStringLiteral("First"))->text(), QStringLiteral("ANDREW"));
    EXPECT_EQ(record->entry(QStringLiteral("Last"))->text(), QStringLiteral("SAMPLE"));
    EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
    QTest::keyClicks(record->entry(QStringLiteral("CardID")), QStringLiteral("C2000"));
    w->mnuSave->trigger();
    EXPECT_EQ(sqlite3(database, QStringLiteral("SELECT First, Last FROM Cardholders WHERE CardID = 'C2000'")),
              "ANDREW|SAMPLE");
    EXPECT_FALSE(scanner->cmdScanDocument->isEnabled());

    // The group's roles taken away while a record is being added: the scan
    // is refused and fills nothing.
    w->mnuAdd->trigger();
    ASSERT_EQ(w->jDBEditor_CardHolder->getRecordAction(), jDBEditor::ActionAdd);
    ASSERT_TRUE(acc->setCardSourcePermissions(group, {}));
    modMessageBox::recorder().clear();
    QTest::mouseClick(scanner->cmdScanDocument, Qt::LeftButton);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().text, QStringLiteral("You do not have permission to do this."));
    EXPECT_TRUE(record->entry(QStringLiteral("Last"))->text().isEmpty());
    // The record being added is given up, so that the window closes when
    // the program ends (it would ask to save a record it may not save).
    w->jDBEditor_CardHolder->executeCancel();
}

// The View, Records and Tools items as the operator moves through the
// records: one row per state, reached through the menus themselves. The
// navigation items name pages in the spreadsheet view (20 records are one
// page there) and records in the single record view, and are enabled only
// away from the end they lead to; entering a record leaves only Save and
// Cancel.
TEST_F(OperatorWindow, TheMenusFollowTheViewThePositionAndTheAction)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    jDBEditor* editor = w->jDBEditor_CardHolder;
    ASSERT_TRUE(w->mnuCustomizeLayout->isVisible()) << "the administrator may set up the group's layout";
    EXPECT_EQ(w->mnuCustomizeLayout->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    struct Case {
        const char* step;
        QAction* frmOperator::*command;
        int32_t action;
        int32_t current;
        const char* first;
        const char* previous;
        // Enabled: first, previous, next, last, single view, spreadsheet
        // view, find, select filter, modify; visible: save.
        bool on[10];
    } cases[] = {
        // A user who has not chosen a view gets the single record view.
        {"opened", nullptr, jDBEditor::ActionView, 1, "&First Record", "P&revious Record",
         {false, false, true, true, false, true, true, true, true, false}},
        // In the spreadsheet view Modify waits for a ticked record.
        {"spreadsheet", &frmOperator::mnuSpreadsheetView, jDBEditor::ActionView, 1, "&First Page", "P&revious Page",
         {false, false, false, false, true, false, true, true, false, false}},
        {"single record view", &frmOperator::mnuSingleRecordView, jDBEditor::ActionView, 1, "&First Record",
         "P&revious Record", {false, false, true, true, false, true, true, true, true, false}},
        {"next record", &frmOperator::mnuNext, jDBEditor::ActionView, 2, "&First Record", "P&revious Record",
         {true, true, true, true, false, true, true, true, true, false}},
        {"last record", &frmOperator::mnuLast, jDBEditor::ActionView, kCardholders, "&First Record", "P&revious Record",
         {true, true, false, false, false, true, true, true, true, false}},
        {"previous record", &frmOperator::mnuPrevious, jDBEditor::ActionView, kCardholders - 1, "&First Record",
         "P&revious Record", {true, true, true, true, false, true, true, true, true, false}},
        {"first record", &frmOperator::mnuFirst, jDBEditor::ActionView, 1, "&First Record", "P&revious Record",
         {false, false, true, true, false, true, true, true, true, false}},
        {"adding", &frmOperator::mnuAdd, jDBEditor::ActionAdd, 1, "&First Record", "P&revious Record",
         {false, false, false, false, false, false, false, false, false, true}},
        {"cancelled", &frmOperator::mnuCancel, jDBEditor::ActionView, 1, "&First Record", "P&revious Record",
         {false, false, true, true, false, true, true, true, true, false}},
        {"spreadsheet again", &frmOperator::mnuSpreadsheetView, jDBEditor::ActionView, 1, "&First Page",
         "P&revious Page", {false, false, false, false, true, false, true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        if (c.command) {
            ASSERT_TRUE((w->*c.command)->isEnabled());
            (w->*c.command)->trigger();
        }
        ASSERT_EQ(editor->getRecordAction(), c.action);
        EXPECT_EQ(editor->jDBNavigator1->currentItem(), c.current);
        EXPECT_EQ(w->mnuFirst->text(), QString::fromLatin1(c.first));
        EXPECT_EQ(w->mnuPrevious->text(), QString::fromLatin1(c.previous));
        const QAction* items[] = {w->mnuFirst,          w->mnuPrevious,        w->mnuNext, w->mnuLast,
                                  w->mnuSingleRecordView, w->mnuSpreadsheetView, w->mnuFind, w->mnuSelectFilter,
                                  w->mnuModify};
        for (size_t i = 0; i < std::size(items); ++i)
            EXPECT_EQ(items[i]->isEnabled(), c.on[i]) << items[i]->objectName().toStdString();
        EXPECT_EQ(w->mnuSave->isVisible(), c.on[9]);
        EXPECT_EQ(w->mnuCancel->isVisible(), c.on[9]);
        for (const QAction* a : {w->mnuModify, w->mnuAdd, w->mnuDelete, w->mnuPrint})
            EXPECT_EQ(a->isVisible(), !c.on[9]) << a->objectName().toStdString();
        EXPECT_EQ(w->jAdminResCardSourceCombo1->isEnabled(), !c.on[9]);
    }
    // Save's Alt+S belongs to the editor alone: no other button of the
    // window takes that letter.
    QStringList keyed;
    for (const QPushButton* b : w->fraWork->findChildren<QPushButton*>())
        if (b->isVisibleTo(w) && QKeySequence::mnemonic(b->text()) == QKeySequence(Qt::ALT | Qt::Key_S))
            keyed << b->objectName();
    EXPECT_LE(keyed.size(), 1) << keyed.join(u',').toStdString();
    editor->executeAdd();
    keyed.clear();
    for (const QPushButton* b : w->fraWork->findChildren<QPushButton*>())
        if (b->isVisibleTo(w) && QKeySequence::mnemonic(b->text()) == QKeySequence(Qt::ALT | Qt::Key_S))
            keyed << b->objectName();
    EXPECT_EQ(keyed, QStringList{QStringLiteral("cmdSave")});
    editor->executeCancel();
}

// Records > Select Filter with a filter that keeps nothing: the find items
// go, Select Filter stays so that the filter can be changed; the filter
// set back to none brings the records and the find items back.
TEST_F(OperatorWindow, AFilterThatKeepsNothingCanStillBeChanged)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    jDBEditor* editor = w->jDBEditor_CardHolder;
    int32_t filteredCount = -1;
    onDialog<frmZDOSelectFilterChoice>([](frmZDOSelectFilterChoice* d) {
        d->optFilterObject->click();
        d->dOZFilter1->chkApplyMatchCondition->click();
        jCriteriaGrid* grid = d->dOZFilter1->msgFilterCriteria;
        criteriaGridDriver::choose(grid, 0, 1, QStringLiteral("CardID"));
        criteriaGridDriver::choose(grid, 0, 2, QStringLiteral("Starts With"));
        criteriaGridDriver::choose(grid, 0, 3, QStringLiteral("nobody"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    ASSERT_TRUE(w->mnuSelectFilter->isEnabled());
    w->mnuSelectFilter->trigger();
    filteredCount = editor->jDBNavigator1->totalItems();
    EXPECT_EQ(filteredCount, 0);
    EXPECT_TRUE(w->mnuSelectFilter->isEnabled());
    for (const QAction* a : {w->mnuFind, w->mnuFindNext, w->mnuFindPrevious, w->mnuFirst, w->mnuLast})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();

    onDialog<frmZDOSelectFilterChoice>([](frmZDOSelectFilterChoice* d) {
        d->optFilterNone->click();
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    w->mnuSelectFilter->trigger();
    EXPECT_GT(editor->jDBNavigator1->totalItems(), 0);
    EXPECT_TRUE(w->mnuFind->isEnabled());
    EXPECT_TRUE(w->mnuSelectFilter->isEnabled());

    // A group whose table is empty, without a filter: nothing to filter.
    runSql(database, {QStringLiteral("DELETE FROM Cardholders")});
    w->reloadForm();
    EXPECT_FALSE(w->mnuSelectFilter->isEnabled());
    EXPECT_FALSE(w->mnuFind->isEnabled());
}

// Tools > Customize Layout arranges the group's record form: the place a
// field is dragged to is stored with the group's badge design at once and
// the form shows its fields there.
TEST_F(OperatorWindow, CustomizeLayoutStoresTheGroupsFormLayout)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->mnuCustomizeLayout->isEnabled());
    ASSERT_TRUE(moveLastNameField(w));
    EXPECT_TRUE(w->jDBEditor_CardHolder->jRecordData1->usesStoredPlaces());
    const auto stored = clsOperatorCardSource::load(group);
    ASSERT_TRUE(stored && stored->getZDOSession());
    const auto* view = dynamic_cast<const clsZDORecordView*>(stored->getZDOSession()->getRecordView());
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->getUseDefaultPositions());
    const auto last = view->getColumnAttributes(QStringLiteral("Last"));
    ASSERT_TRUE(last);
    EXPECT_GT(last->getColumnBounds().getX(), 150);
}

// Customize Layout whose write-back the company file refuses (another desk
// deleted the group meanwhile) says the refusal, once.
TEST_F(OperatorWindow, CustomizeLayoutRefusedByTheCompanyFileSaysSoOnce)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    runSql(modFilePathsCommon::getAdminDBPath(),
           {QStringLiteral("DELETE FROM resCardSource WHERE ID = %1").arg(group)});
    modMessageBox::recorder().clear();
    ASSERT_TRUE(moveLastNameField(w));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().text, QStringLiteral("The cardholder group no longer exists."));
}

// Customize Layout whose badge design cannot be written (past the
// file-size limit, as on a full disk) says why in one sentence, once, and
// the group keeps the design it had.
TEST_F(OperatorWindow, CustomizeLayoutThatCannotWriteTheDesignSaysWhyOnce)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    modMessageBox::recorder().clear();
    {
        const testsupport::FileSizeLimit limit(64);
        ASSERT_TRUE(limit.isSet());
        ASSERT_TRUE(moveLastNameField(w));
    }
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown().front().text.contains(QString::fromUtf8(testsupport::kLimitCauses[0].cause)))
        << shown().front().text.toStdString();
    const auto stored = clsOperatorCardSource::load(group);
    ASSERT_TRUE(stored && stored->getZDOSession());
    const auto* view = dynamic_cast<const clsZDORecordView*>(stored->getZDOSession()->getRecordView());
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->getUseDefaultPositions());
}

// A group's row whose settings column holds a number, not its stored
// settings: the window, opening the group, tells once which group is
// damaged, in the user's language, and no box names where it was met.
TEST_F(OperatorWindow, AGroupRowOfTheWrongKindIsToldByTheGroupsName)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    runSql(modFilePathsCommon::getAdminDBPath(),
           {QStringLiteral("UPDATE resCardSource SET Contents = 42 WHERE ID = %1").arg(group)});
    const struct {
        int32_t language;
        const char* text;
    } cases[] = {
        {0, "The cardholder group \"Staff\" is damaged and cannot be read."},
        {1, "Le groupe de titulaires « Staff » est endommagé et ne peut pas être lu."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const auto guard = KeyboardDriving::inLanguage(c.language);
        modMessageBox::recorder().clear();
        w->reloadForm();
        QApplication::processEvents();
        QStringList texts;
        for (const auto& box : modMessageBox::recorder().shown())
            texts << box.text;
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts.first().toStdString(), c.text);
        EXPECT_EQ(texts.size(), texts.count(texts.first())) << texts.join(u'|').toStdString();
    }
}

// The texts of the boxes shown while the window opens its group twice.
QStringList boxesOnOpeningTwice(frmOperator* w)
{
    modMessageBox::recorder().clear();
    for (int i = 0; i < 2; ++i) {
        w->reloadForm();
        QApplication::processEvents();
    }
    QStringList texts;
    for (const auto& box : modMessageBox::recorder().shown())
        texts << box.text;
    return texts;
}

// A group whose stored settings do not unpack opens with its defaults,
// which OK in its dialog would write over them: the user is told so once,
// in their language, however often the group is read.
TEST_F(OperatorWindow, AGroupWhoseSettingsAreDamagedIsToldOnce)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    runSql(modFilePathsCommon::getAdminDBPath(),
           {QStringLiteral("UPDATE resCardSource SET Contents = ? WHERE ID = %1").arg(group)},
           {{testsupport::damagedContainer()}});
    const auto guard = KeyboardDriving::inLanguage(1);
    const QStringList texts = boxesOnOpeningTwice(w);
    ASSERT_EQ(w->jAdminResCardSourceCombo1->getSelectedID(), group);
    EXPECT_EQ(texts, QStringList{QStringLiteral("Les paramètres du groupe de titulaires « Staff » sont endommagés et ne "
                                                "peuvent pas être lus : le groupe affiche ses paramètres par défaut, et "
                                                "OK dans sa boîte de dialogue les enregistre à la place des paramètres "
                                                "endommagés.")})
        << texts.join(u'|').toStdString();
}

// A group whose badge design was read but lost a part (a list that claims
// an item more than it holds) still opens with its records, as a design
// file that lost a part does, and the user is told once, in their language,
// that parts of the group's badge design are missing.
TEST_F(OperatorWindow, AGroupWhoseBadgeDesignLostAPartOpensAndSaysSoOnce)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    const auto row = modCardholderGroupStore::readGroup(group);
    ASSERT_TRUE(row);
    clsCompressedString packed;
    ASSERT_TRUE(packed.readFromBuffer(row->document, true));
    QString text = packed.getUncompressedString();
    const QRegularExpressionMatch count =
        QRegularExpression(QStringLiteral("<NumberOfItems>([1-8])</NumberOfItems>")).match(text);
    ASSERT_TRUE(count.hasMatch());
    text.replace(count.capturedStart(1), 1, QString::number(count.captured(1).toInt() + 1));
    clsCompressedString lying;
    lying.setUncompressedString(text);
    runSql(modFilePathsCommon::getAdminDBPath(),
           {QStringLiteral("UPDATE resCardSource SET Document = ? WHERE ID = %1").arg(group)}, {{lying.writeToBuffer()}});
    const auto guard = KeyboardDriving::inLanguage(1);
    const QStringList texts = boxesOnOpeningTwice(w);
    ASSERT_EQ(w->jAdminResCardSourceCombo1->getSelectedID(), group);
    EXPECT_FALSE(w->jDBEditor_CardHolder->lblFootnote->isVisible()) << w->jDBEditor_CardHolder->lblFootnote->text().toStdString();
    const auto loaded = clsOperatorCardSource::load(group);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->getDocument());
    EXPECT_EQ(texts, QStringList{QStringLiteral("La maquette de badge du groupe de titulaires « Staff » est endommagée : "
                                                "certaines parties n'ont pas pu être lues et manquent.")})
        << texts.join(u'|').toStdString();
}

// A group whose badge design is missing or cannot be read says so and
// where to mend it, in the catalogue's words.
TEST_F(OperatorWindow, AGroupWhoseBadgeDesignCannotBeOpenedSaysWhereToMendIt)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    const QByteArray packed = testsupport::damagedContainer();
    const struct {
        const char* name;
        QByteArray document;
        QStringView text;
    } cases[] = {
        {"none", QByteArray(""), modMessages::key::groupNoBadgeDesign},
        {"damaged", QByteArray("not a badge design"), modMessages::key::groupBadgeDesignUnreadable},
        {"packed and damaged", packed, modMessages::key::groupBadgeDesignUnreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runSql(modFilePathsCommon::getAdminDBPath(),
               {QStringLiteral("UPDATE resCardSource SET Document = ? WHERE ID = %1").arg(group)}, {{c.document}});
        modMessageBox::recorder().clear();
        const auto loaded = clsOperatorCardSource::load(group);
        ASSERT_TRUE(loaded);
        EXPECT_FALSE(loaded->getDocument());
        EXPECT_EQ(loaded->getError().toStdString(), modCatalogue::text(c.text).toStdString());
        // The window, opening the group again, says so where its records
        // would be.
        w->reloadForm();
        QApplication::processEvents();
        ASSERT_EQ(w->jAdminResCardSourceCombo1->getSelectedID(), group);
        const QLabel* footnote = w->jDBEditor_CardHolder->lblFootnote;
        EXPECT_TRUE(footnote->isVisible());
        EXPECT_EQ(footnote->text().toStdString(),
                  modL10::getLocalizedString(QStringLiteral("The cardholder database of the group \"{%s}\" cannot be "
                                                            "opened: {%s}"),
                                             {QStringLiteral("Staff"), modCatalogue::text(c.text)})
                      .toStdString());
        // That is the only word of it: no box names a file the user never
        // saw, or where the program met the damage.
        EXPECT_TRUE(modMessageBox::recorder().shown().empty())
            << modMessageBox::recorder().shown().front().text.toStdString();
    }
}

// In the ID-card program a group's properties are its design, its ID
// column, its report fields and who may use it: the visitor program's
// parts of the dialog are not offered.
TEST_F(OperatorWindow, TheGroupDialogOffersOnlyTheIDCardProgramsParts)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    bool shown = false;
    onDialog<frmAdminResCardSourceList>([&](frmAdminResCardSourceList* d) {
        onDialog<frmCardholderGroup>([&](frmCardholderGroup* g) {
            shown = true;
            QStringList tabs;
            for (int i = 0; i < g->tabMain->count(); ++i)
                if (g->tabMain->isTabVisible(i))
                    tabs << g->tabMain->tabText(i);
            EXPECT_EQ(tabs, (QStringList{QStringLiteral("&General"), QStringLiteral("&Key Fields"),
                                         QStringLiteral("Report &Fields"), QStringLiteral("&Permission")}));
            g->tabMain->setCurrentIndex(frmCardholderGroup::KeyFieldsTab);
            EXPECT_TRUE(g->cboIDField->isVisible());
            EXPECT_EQ(g->cboIDField->currentText(), QStringLiteral("CardID"));
            for (QWidget* hidden : std::initializer_list<QWidget*>{
                     g->cboFirstNameField, g->cboLastNameField, g->cboActiveField, g->cboExpirationField,
                     g->cboEmailField, g->chkAutoSelect, g->cboCompareMethod, g->txtCompareValue, g->cboCardType})
                EXPECT_FALSE(hidden->isVisibleTo(g)) << hidden->objectName().toStdString();
            QTest::mouseClick(g->cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(d->jAdminResCardSourceList1->jItemDescList1->cmdEdit, Qt::LeftButton);
        d->close();
    });
    QTest::mouseClick(w->jAdminResCardSourceCombo1->cmdCardSourceSetup, Qt::LeftButton);
    EXPECT_TRUE(shown);
}

} // namespace


// No key is held by two actions of the operator window.
TEST_F(OperatorWindow, EveryShortcutOfTheWindowIsHeldOnce)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    EXPECT_FALSE(shortcutsHeld(w).isEmpty());
    EXPECT_EQ(shortcutsHeldTwice(w).join(u'\n').toStdString(), "");
}

// The Help menu offers the help, writing to support and the update check:
// Contact Us starts a message to the support address in the mail program,
// Check For Updates opens the update dialog.
TEST_F(OperatorWindow, TheHelpMenuWritesToSupportAndChecksForUpdates)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    QMenu* help = w->mnuHelpSearch ? qobject_cast<QMenu*>(w->mnuHelpSearch->parent()) : nullptr;
    ASSERT_TRUE(help);
    QStringList items;
    for (const QAction* a : help->actions())
        if (!a->isSeparator())
            items << a->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("&Contents..."), QStringLiteral("&Index..."),
                                  QStringLiteral("&Search..."), QStringLiteral("Contact &Us"),
                                  QStringLiteral("Check For U&pdates..."),
                                  QStringLiteral("&About ") + modProductLabelCommon::getProgramName()}));

    QStringList started;
    modBasicFileOperations::setProcessLauncher(
        [&started](const QString& program, const QStringList& arguments, const QString&) {
            started << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
            return true;
        });
    w->mnuHelpContactUs->trigger();
    modBasicFileOperations::setProcessLauncher({});
    EXPECT_EQ(started, QStringList{QStringLiteral("xdg-open mailto:") + modProductLabelCommon::getSupportEmailAddress()});

    bool opened = false;
    whenDialogShows<frmSoftwareUpdate>([&opened](frmSoftwareUpdate* d) {
        opened = true;
        d->reject();
    });
    w->mnuHelpUpdates->trigger();
    EXPECT_TRUE(opened);
}

// The view and move items of the View menu and Select Filter show a
// picture beside their text.
TEST_F(OperatorWindow, TheViewMovesAndFilterShowTheirPictures)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    for (const QAction* a : {w->mnuSingleRecordView, w->mnuSpreadsheetView, w->mnuFirst, w->mnuPrevious, w->mnuNext,
                             w->mnuLast, w->mnuSelectFilter})
        EXPECT_FALSE(a->icon().pixmap(16, 16).isNull()) << a->objectName().toStdString();
}

// Closing the company from the Admin menu hides the records behind the
// cover, offers Open Last Company instead of Close Company and takes
// Capture Image away with the records; opening it again gives them back.
TEST_F(OperatorWindow, ClosingTheCompanyHidesTheRecordsAndTheirCommands)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    const auto state = [w] {
        return std::vector<bool>{w->jDBEditor_CardHolder->isVisibleTo(w), w->mnuCloseCompany->isEnabled(),
                                 w->mnuOpenLast->isEnabled(), w->mnuCaptureImage->isEnabled(),
                                 w->mnuAdd->isEnabled()};
    };
    EXPECT_EQ(state(), (std::vector<bool>{true, true, false, true, true}));
    w->mnuCloseCompany->trigger();
    ASSERT_FALSE(modFileCompany::isCompanyLoaded());
    EXPECT_EQ(state(), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(w->windowTitle(), modProductLabelCommon::getProgramName());
}

// A badge design sorted otherwise than the table stores its rows: the
// window opens on the list's first record and the badge beside the form
// is drawn for that record, not for the design's first.
TEST_F(OperatorWindow, OnOpenThePreviewShowsTheSelectedRecord)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    sortByLastNameWithBirthDates(w);
    jDBEditor* editor = w->jDBEditor_CardHolder;
    const QModelIndexList selected = editor->jRecordList1->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    const QVariant key = editor->listModel()->keyAt(selected.front().row());
    EXPECT_EQ(key, editor->currentKey());
    infZDORecordset* drawn = w->getSelectedCardSource()->getDocument()->getZDOSession()->getRecordset();
    ASSERT_TRUE(drawn && drawn->isPointingToValidRecord());
    EXPECT_EQ(drawn->getFieldValue(QStringLiteral("ID")).toInt(), key.toInt());
    EXPECT_EQ(drawn->getFieldValue(QStringLiteral("Last")).toString(), QStringLiteral("Lee9"));
}

// The list shows a column as its display format says, as the form does.
TEST_F(OperatorWindow, TheListShowsColumnsInTheirDisplayFormat)
{
    frmOperator* w = startOperatorOnItsList();
    ASSERT_TRUE(w);
    sortByLastNameWithBirthDates(w);
    jDBEditor* editor = w->jDBEditor_CardHolder;
    clsRecordPageModel* list = editor->listModel();
    const int born = list->columnOfName(QStringLiteral("Born"));
    ASSERT_GE(born, 0);
    const jRecordItem* item = editor->jRecordData1->jrvRecordsControl->item(QStringLiteral("Born"));
    ASSERT_TRUE(item && item->widget());
    const QString form = item->getText();
    EXPECT_NE(form, QStringLiteral("1985-03-14"));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(list->index(row, born).data().toString(), form) << row;
}

// The Print dialog counts a ticked record where the list shows it (the
// place its row is numbered by): in the design's order as the window opens,
// and in the order of a column the user sorted the list by with a click on
// its heading.
TEST_F(OperatorWindow, ThePrintDialogCountsTheRecordsInTheListsOrder)
{
    frmOperator* w = startOperatorOnItsList();
    ASSERT_TRUE(w);
    sortByLastNameWithBirthDates(w);
    jDBEditor* editor = w->jDBEditor_CardHolder;
    ASSERT_EQ(editor->getRecordViewMode(), 1);
    QTableView* list = editor->jRecordList1;
    clsRecordPageModel* model = editor->listModel();
    const auto rowAtPlace = [model](int place) {
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->headerData(row, Qt::Vertical, Qt::DisplayRole).toInt() == place)
                return row;
        return -1;
    };
    const auto tickOnlyThePlace = [&](int place) {
        for (const QVariant& ticked : model->selectedKeys())
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualRect(list->model()->index(model->rowOfKey(ticked), 2)).center());
        const int row = rowAtPlace(place);
        ASSERT_GE(row, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(row, 2)).center());
        ASSERT_EQ(model->selectedKeys(), QList<QVariant>{model->keyAt(row)});
    };
    const auto printDialogSummary = [&] {
        QString summary;
        onDialog<QDialog>([&summary](QDialog* d) {
            if (auto* box = d->findChild<QLineEdit*>(QStringLiteral("txtSelectedRecords")))
                summary = box->text();
            d->reject();
        });
        w->mnuPrint->trigger();
        return summary;
    };
    // Lee9, Lee8, Lee7, ...
    tickOnlyThePlace(3);
    EXPECT_EQ(model->keyAt(rowAtPlace(3)).toInt(), 7);
    EXPECT_EQ(printDialogSummary(), QStringLiteral("3 of 20"));

    // Sorted by its heading, the list's third record is another, which the
    // design's order places 18th.
    QHeaderView* header = list->horizontalHeader();
    const int last = model->columnOfName(QStringLiteral("Last"));
    ASSERT_GE(last, 0);
    for (int click = 0; click < 2 && model->keyAt(rowAtPlace(3)).toInt() != 11; ++click)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(last) + header->sectionSize(last) / 2,
                                 header->height() / 2));
    ASSERT_EQ(model->keyAt(rowAtPlace(3)).toInt(), 11) << "Lee1, Lee10, Lee11, ...";
    tickOnlyThePlace(3);
    EXPECT_EQ(printDialogSummary(), QStringLiteral("3 of 20"));
}

// A badge design sorted by its key column descending lists its records from
// the highest key down: the record numbered 1 is the last key.
TEST_F(OperatorWindow, ADesignSortedByItsKeyDescendingListsDescending)
{
    frmOperator* w = startOperatorOnItsList();
    ASSERT_TRUE(w);
    const OperatorCardSourcePtr staff = w->getSelectedCardSource();
    ASSERT_TRUE(staff);
    clsZDOSession* session = staff->getZDOSession();
    ASSERT_TRUE(session);
    session->getCommand()->setCommandType(2);
    sessionTest::sortBy(*session, {{QStringLiteral("ID"), 2}});
    staff->markDesignChanged();
    ASSERT_TRUE(staff->saveDesign());
    w->reloadForm();
    jDBEditor* editor = w->jDBEditor_CardHolder;
    ASSERT_EQ(editor->getRecordViewMode(), 1);
    clsRecordPageModel* model = editor->listModel();
    ASSERT_GT(model->rowCount(), 0);
    QMap<int, int> keyAtPlace;
    for (int row = 0; row < model->rowCount(); ++row)
        keyAtPlace.insert(model->headerData(row, Qt::Vertical, Qt::DisplayRole).toInt(), model->keyAt(row).toInt());
    QMap<int, int> expected;
    for (int place = 1; place <= model->rowCount(); ++place)
        expected.insert(place, kCardholders + 1 - place);
    EXPECT_EQ(keyAtPlace, expected);
}

// Ctrl+Z in the field of a record being changed undoes what was typed
// there, then cancels the change as Records > Cancel does.
TEST_F(OperatorWindow, CtrlZInARecordsFieldUndoesTheTypingThenCancelsTheChange)
{
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    jDBEditor* editor = w->jDBEditor_CardHolder;
    w->mnuModify->trigger();
    expectCtrlZUndoesTheTypingThenCancels(editor, editor->jRecordData1->jrmRecordsControl);
    if (editor->getRecordAction() != jDBEditor::ActionView)
        w->mnuCancel->trigger();
}
