// A label for a label printer by keyboard alone: a new design on label
// stock over a cardholder file, a text bound to a column and a barcode,
// Page Setup, the Print dialog's setup choosing a CUPS queue and the ZPL
// printer type, the label
// printer's settings, and the job printed to a raw queue of a CUPS
// scheduler of the test's own. The job the printer takes is drawn by the
// independent ZPL renderer and its barcode read back with ZXing.
#define ZX_USE_UTF8
#include "app/tests/designerWindowFixture.h"
#include "app/tests/keyboardDriving.h"
#include "dialogs/fields/frmVFDatabase.h"
#include "dialogs/thermal/frmZPL2.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsLayer.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/tests/cupsTestSupport.h"
#include "templates/welcome/frmWelcome.h"
#include "templates/welcome/jWizardDataSource.h"
#include "texts/modL10.h"
#include "widgets/textinput/jCompositeText.h"
#include "widgets/textinput/jRichTextBox.h"
#include "windows/print/frmPrintOptions.h"
#include "windows/print/frmZDOSelectRecords.h"
#include "records/list/jRecordSelector.h"
#include "testsupport/waitFor.h"

#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <ZXing/ReadBarcode.h>

namespace {

class LabelByKeyboard : public DesignerWindowFixture, protected KeyboardDriving {
protected:
    static void makeStaffFile(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("staff"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral(
            "CREATE TABLE Staff (ID INTEGER PRIMARY KEY, FirstName TEXT, LastName TEXT, Department TEXT)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Staff VALUES (1, 'Anna', 'Berg', 'Sales')")));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("staff"));
    }

    // File > New through the guided wizard: label stock, then the database's
    // file typed and connected, Finish; every step by its access key.
    void newLabelOnFile(const QString& database)
    {
        main->show();
        main->resize(1200, 900);
        activate(main);
        bool wizard = false;
        byKeys<frmWelcome>(wizard, [&](frmWelcome* d) {
            jWizardDataSource* source = d->dOZSession1;
            bool stockChosen = false;
            for (int i = 0; i < 14 && !source->txtFilePath->isVisible(); ++i) {
                if (d->optUsingWizard->isVisible())
                    accessKey(d->optUsingWizard->text());
                if (d->optPaper->isVisible() && !stockChosen) {
                    accessKey(d->optPaper->text());
                    ASSERT_TRUE(QTest::qWaitFor([&] { return d->optPaper->isChecked(); }, kWaitForDefaultMs));
                    stockChosen = true;
                }
                if (d->optSelectLabel->isVisible() && !stockChosen) {
                    accessKey(d->optSelectLabel->text());
                    ASSERT_TRUE(QTest::qWaitFor([&] { return d->optSelectLabel->isChecked(); }, kWaitForDefaultMs));
                    stockChosen = true;
                }
                if (d->optDBYes->isVisible())
                    accessKey(d->optDBYes->text());
                if (d->optExistYes->isVisible())
                    accessKey(d->optExistYes->text());
                const int page = d->currentPage();
                accessKey(d->cmdNext->text());
                ASSERT_TRUE(QTest::qWaitFor([&] { return d->currentPage() != page; }, kWaitForDefaultMs)) << "Next stays on page " << page;
            }
            ASSERT_TRUE(stockChosen) << "the wizard showed no stock to choose";
            ASSERT_TRUE(source->txtFilePath->isVisible()) << "Next never reaches the database's file";
            key(Qt::Key_I, Qt::AltModifier);
            ASSERT_EQ(QApplication::focusWidget(), source->txtFilePath);
            QTest::keyClicks(source->txtFilePath, database);
            key(Qt::Key_C, Qt::AltModifier);
            WAIT_FOR_TRUE(source->cboTable->currentText() == QStringLiteral("Staff"));
            accessKey(d->cmdFinish->text());
        });
        menu(Qt::Key_F, Qt::Key_N);
        WAIT_FOR_TRUE(wizard);
        WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    }

    // Add > Text with the column LastName from the Insert link's Database
    // Field, by keys.
    void addLastNameText()
    {
        bool typed = false;
        bool field = false;
        byKeys<frmTextField>(typed, [&](frmTextField* d) {
            byKeys<frmVFDatabase>(field, [&](frmVFDatabase* f) {
                for (int i = 0; i < 2; ++i)
                    key(Qt::Key_Down);
                ASSERT_EQ(f->lstFields->currentItem() ? f->lstFields->currentItem()->text() : QString(),
                          QStringLiteral("LastName"));
                key(Qt::Key_Return);
            });
            key(Qt::Key_I, Qt::AltModifier);
            ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, kWaitForDefaultMs))
                << "Alt+I opens no Insert menu";
            key(Qt::Key_Down);
            key(Qt::Key_Return);
            WAIT_FOR_TRUE(field);
            activate(d);
            backTo(d->cmdOK);
            key(Qt::Key_Return);
        });
        menu(Qt::Key_A, Qt::Key_T);
        WAIT_FOR_TRUE(typed);
    }

    // Add > Barcode with typed data.
    void addBarcode(const QString& data)
    {
        bool placed = false;
        byKeys<frmBarcode>(placed, [&](frmBarcode* d) {
            QWidget* box = d->jCompositeText1->getRtbBox();
            ASSERT_EQ(QApplication::focusWidget(), box) << focusName();
            key(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, data);
            backTo(d->cmdOK);
            key(Qt::Key_Return);
        });
        menu(Qt::Key_A, Qt::Key_B);
        WAIT_FOR_TRUE(placed);
    }

    // Node and the renderer draw a ZPL job; the first label's picture.
    static QImage render(const QByteArray& job, const QString& folder)
    {
        QFile f(folder + QStringLiteral("/job.zpl"));
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write(job);
        f.close();
        QProcess node;
        node.start(QStringLiteral("node"), {QStringLiteral(QUILLORY_ZPL_RENDERER "/render.js"), f.fileName(),
                                            QStringLiteral("812"), QStringLiteral("1218"), QStringLiteral("8"),
                                            folder + QStringLiteral("/label")});
        if (!node.waitForFinished(-1) || node.exitCode() != 0) {
            ADD_FAILURE() << "the renderer failed: " << node.readAllStandardError().constData();
            return {};
        }
        return QImage(folder + QStringLiteral("/label-0.png")).convertToFormat(QImage::Format_Grayscale8);
    }
};

} // namespace

// The whole journey: wizard on label stock and a cardholder file, a text of
// the record's last name and a barcode, Page Setup picks the queue and the
// ZPL printer type in the Print dialog's Setup, its Advanced Settings opens
// the label printer's settings (Enter takes them), and Print sends the job
// to the raw queue once the records are chosen. The printer receives ZPL
// whose label shows the record's name (a text goes to a label printer as a
// graphic) and a barcode that reads as typed with its check digit (UPC-A,
// a new barcode's kind).
TEST_F(LabelByKeyboard, ALabelOnACardholderFileIsPrintedToAZplQueueByKeys)
{
    printTest::SocketPrinter socket;
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    const QString queue = QStringLiteral("QuilloryLabels");
    ASSERT_EQ(scheduler.addRawQueue(queue, socket.uri()), QString());

    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("staff.db"));
    makeStaffFile(database);
    newLabelOnFile(database);
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    activate(main);
    const int32_t before = w->getCurrentLayer()->getObjects()->getNumberOfObjects();
    addLastNameText();
    const auto textBox = w->getCurrentLayer()->getObjects()->getTopMostObject()->getBoundingBox();
    activate(main);
    addBarcode(QStringLiteral("03600029145"));
    activate(main);
    ASSERT_EQ(w->getCurrentLayer()->getObjects()->getNumberOfObjects(), before + 2);

    // Page Setup opens over the label's page and Enter keeps it.
    bool paged = false;
    byKeys<QDialog>(paged, [](QDialog* d) {
        EXPECT_EQ(d->objectName().toStdString(), "frmPageSettings");
        key(Qt::Key_Return);
    });
    key(Qt::Key_G, Qt::ControlModifier);
    WAIT_FOR_TRUE(paged);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    activate(main);

    // File > Print, Setup... by Alt+T: the queue by Alt+N and the arrows,
    // the ZPL type by Alt+T and the arrows, Advanced Settings by Alt+V
    // (Enter takes the label printer's settings), Enter takes the setup and
    // Enter prints.
    bool printed = false;
    bool setUp = false;
    bool zpl = false;
    byKeys<QDialog>(printed, [&](QDialog* print) {
        auto* chosen = print->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
        ASSERT_TRUE(chosen) << print->objectName().toStdString();
        byKeys<frmPrintOptions>(setUp, [&](frmPrintOptions* d) {
            auto* printers = d->findChild<QComboBox*>(QStringLiteral("cboPrinterNames"));
            auto* types = d->findChild<QComboBox*>(QStringLiteral("cboPrinterTypes"));
            ASSERT_TRUE(printers && types);
            key(Qt::Key_N, Qt::AltModifier);
            ASSERT_EQ(QApplication::focusWidget(), printers) << focusName();
            const int at = printers->findText(queue);
            ASSERT_GE(at, 0) << "the queue is not listed";
            for (int i = 0; i < 30 && printers->currentIndex() != at; ++i)
                key(printers->currentIndex() < at ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_EQ(printers->currentText(), queue);
            key(Qt::Key_T, Qt::AltModifier);
            ASSERT_EQ(QApplication::focusWidget(), types) << focusName();
            const int zplAt = types->findText(QStringLiteral("ZPL"), Qt::MatchContains);
            ASSERT_GE(zplAt, 0);
            for (int i = 0; i < 30 && types->currentIndex() != zplAt; ++i)
                key(types->currentIndex() < zplAt ? Qt::Key_Down : Qt::Key_Up);
            byKeys<frmZPL2>(zpl, [](frmZPL2*) { key(Qt::Key_Return); });
            key(Qt::Key_V, Qt::AltModifier);
            WAIT_FOR_TRUE(zpl);
            activate(d);
            key(Qt::Key_Return);
        });
        key(Qt::Key_T, Qt::AltModifier);
        WAIT_FOR_TRUE(setUp);
        ASSERT_TRUE(zpl) << "Advanced Settings opened no label printer settings";
        activate(print);
        EXPECT_EQ(chosen->currentText(), queue);
        // A new design has no record chosen yet: Print says so and the
        // dialog stays.
        modMessageBox::recorder().clear();
        key(Qt::Key_Return);
        ASSERT_EQ(shown().size(), 1u) << "Print refused without a word";
        EXPECT_EQ(shown()[0].title, QStringLiteral("No Database Records Selected For Printing"));
        ASSERT_TRUE(print->isVisible());
        // Select... by Alt+L, Select All by Alt+A, Enter takes them, and
        // Enter prints.
        bool selected = false;
        byKeys<frmZDOSelectRecords>(selected, [](frmZDOSelectRecords* d) {
            key(Qt::Key_A, Qt::AltModifier);
            WAIT_FOR_TRUE(d->jRecordSelector1->txtSelectedRecords->text() == QStringLiteral("1"));
            key(Qt::Key_Return);
        });
        key(Qt::Key_L, Qt::AltModifier);
        WAIT_FOR_TRUE(selected);
        activate(print);
        key(Qt::Key_Return);
    });
    menu(Qt::Key_F, Qt::Key_P);
    WAIT_FOR_TRUE(printed);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    ASSERT_TRUE(socket.waitForJobs(1)) << scheduler.log().right(800).toStdString();
    const QByteArray job = socket.jobs().front();
    ASSERT_TRUE(job.contains("^XA")) << job.left(400).constData();
    EXPECT_TRUE(job.contains("^GFA")) << "the text was sent as no graphic";
    EXPECT_FALSE(job.contains("<<")) << "a field's tag was printed";

    const QImage label = render(job, dir.path());
    ASSERT_FALSE(label.isNull());
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    const ZXing::ImageView view(label.constBits(), label.width(), label.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(label.bytesPerLine()));
    const ZXing::Result read = ZXing::ReadBarcode(view, hints);
    ASSERT_TRUE(read.isValid()) << "no barcode reads on the drawn label";
    EXPECT_EQ(read.text(), "036000291452");
    // The name is drawn: dark dots in the text's box (mils, drawn at 8 dots
    // a millimetre) outside the barcode.
    const auto dots = [](int32_t mils) { return static_cast<int>(mils * 0.2032); };
    const auto bar = read.position();
    int darkOutside = 0;
    for (int y = std::max(0, dots(textBox->getYMin())); y < std::min(label.height(), dots(textBox->getYMax())); y += 2)
        for (int x = std::max(0, dots(textBox->getXMin())); x < std::min(label.width(), dots(textBox->getXMax()));
             x += 2) {
            const bool inBar = x >= std::min(bar.topLeft().x, bar.bottomLeft().x) - 20
                               && x <= std::max(bar.topRight().x, bar.bottomRight().x) + 20
                               && y >= std::min(bar.topLeft().y, bar.topRight().y) - 60
                               && y <= std::max(bar.bottomLeft().y, bar.bottomRight().y) + 60;
            if (!inBar && label.constScanLine(y)[x] < 128)
                ++darkOutside;
        }
    EXPECT_GT(darkOutside, 20) << "the name is not drawn on the label";
}

// In Print Options a printer type picked before the queue stays the type
// once the queue is chosen: the type the queue's driver suggests does not
// take its place, and OK keeps both.
TEST_F(LabelByKeyboard, APrinterTypePickedBeforeTheQueueStaysWhenTheQueueIsChosen)
{
    printTest::SocketPrinter socket;
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    const QString other = QStringLiteral("OfficeLaser");
    const QString queue = QStringLiteral("QuilloryLabels");
    ASSERT_EQ(scheduler.addRawQueue(other, socket.uri()), QString());
    ASSERT_EQ(scheduler.addRawQueue(queue, socket.uri()), QString());
    main->show();
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    activate(main);

    bool printed = false;
    bool setUp = false;
    int zplCode = -1;
    QString typeShown;
    QString typeInPrint;
    byKeys<QDialog>(printed, [&](QDialog* print) {
        byKeys<frmPrintOptions>(setUp, [&](frmPrintOptions* d) {
            auto* printers = d->findChild<QComboBox*>(QStringLiteral("cboPrinterNames"));
            auto* types = d->findChild<QComboBox*>(QStringLiteral("cboPrinterTypes"));
            ASSERT_TRUE(printers && types);
            // Another queue first, then the type, then the queue.
            const auto chooseQueue = [&](const QString& name) {
                key(Qt::Key_N, Qt::AltModifier);
                ASSERT_EQ(QApplication::focusWidget(), printers) << focusName();
                const int at = printers->findText(name);
                ASSERT_GE(at, 0) << name.toStdString() << " is not listed";
                for (int i = 0; i < 30 && printers->currentIndex() != at; ++i)
                    key(printers->currentIndex() < at ? Qt::Key_Down : Qt::Key_Up);
                ASSERT_EQ(printers->currentText(), name);
            };
            chooseQueue(other);
            key(Qt::Key_T, Qt::AltModifier);
            ASSERT_EQ(QApplication::focusWidget(), types) << focusName();
            const int zplAt = types->findText(QStringLiteral("ZPL"), Qt::MatchContains);
            ASSERT_GE(zplAt, 0);
            for (int i = 0; i < 30 && types->currentIndex() != zplAt; ++i)
                key(types->currentIndex() < zplAt ? Qt::Key_Down : Qt::Key_Up);
            zplCode = types->currentData().toInt();
            chooseQueue(queue);
            typeShown = types->currentText();
            activate(d);
            key(Qt::Key_Return);
        });
        key(Qt::Key_T, Qt::AltModifier);
        WAIT_FOR_TRUE(setUp);
        activate(print);
        if (auto* type = print->findChild<QLabel*>(QStringLiteral("txtPrinterType")))
            typeInPrint = type->text();
        const auto settings = clsPrinterSettings::ofDocument(*w->getDocumentData());
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->getPrinterName(), queue);
        EXPECT_EQ(settings->getPrinterType(), zplCode);
        key(Qt::Key_Escape);
    });
    menu(Qt::Key_F, Qt::Key_P);
    WAIT_FOR_TRUE(printed);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    EXPECT_TRUE(typeShown.contains(QStringLiteral("ZPL"))) << typeShown.toStdString();
    EXPECT_TRUE(typeInPrint.contains(QStringLiteral("ZPL"))) << typeInPrint.toStdString();
    modMessageBox::recorder().queueReply(mb::No);
}
