// The printer settings panel on its own copy of a document's record: which
// rows its host and the report layout show, how each list shows the record
// and is read back into it, the calibration offsets in the chosen unit, a
// printer chosen from the list (a real CUPS queue the test starts) with its
// type proposed and detected, an offline printer refused, and calibration
// offsets entered in the panel moving what a job prints into a PDF.
#include "windows/print/jPrinterSettings.h"

#include "core/files/modUNCName.h"
#include "dialogs/thermal/frmZPL2.h"
#include "dialogs/thermal/jLengthBox.h"

#include "print/engine/clsPrintEngine.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/tests/cupsTestSupport.h"
#include "print/tests/printTestSupport.h"
#include "testsupport/builtLanguage.h"
#include "testsupport/waitFor.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modCatalogue.h"
#include "texts/modPrintTextsKeys.h"
#include "widgets/controls/jMeasuringUnit.h"
#include "widgets/controls/jTextbox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace printTest;

namespace {

template <class W>
W* child(QWidget* panel, const char* name)
{
    auto* w = panel->findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

bool shown(QWidget* panel, const char* name) { return child<QWidget>(panel, name)->isVisibleTo(panel); }

// A record on the PDF printer.
clsPrinterSettings pdfRecord()
{
    clsPrinterSettings record;
    record.setPrinterName(clsPrinter::pdfPrinterName());
    return record;
}

// Types the text into the box as a user does, replacing what it shows.
void type(jTextbox* box, const char* text)
{
    box->txtNumber->selectAll();
    QTest::keyClicks(box->txtNumber, QLatin1String(text));
}

// Clicks the box where its mark is: a wide box takes clicks on its mark and
// text only.
void tick(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

class PrinterSettingsPanel : public ::testing::Test {
protected:
    void SetUp() override { modMessageBox::recorder().clear(); }
};

} // namespace

TEST_F(PrinterSettingsPanel, RowsFollowTheHostAndTheReportLayout)
{
    struct Case {
        const char* name;
        bool forReport;
        bool printSide;
        bool cropMarks;
        double xCalibration;
        bool typeRow, cropFrame, methodFrame, sideRow, calibrationFrame;
        int advancedRow;
        PrintSide readSide;
    };
    const Case cases[] = {
        {"two-sided design on a sheet", false, true, true, 0, true, true, true, true, false, 2, PrintSide::back},
        {"one-sided card, calibrated", false, false, false, 30, true, false, true, false, true, 2, PrintSide::front},
        {"report", true, true, true, 0, false, false, false, false, false, 1, PrintSide::back},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsPrinterSettings record = pdfRecord();
        record.setPrintSide(PrintSide::back);
        record.setXCalibration(c.xCalibration);
        jPrinterSettings panel;
        panel.initializeData(&record, nullptr, c.forReport);
        panel.enablePrintSide(c.printSide);
        if (!c.cropMarks)
            panel.showCropMarksUI(false);
        for (const char* name : {"lblPrinterTypes", "cboPrinterTypes", "cmdAutoDetect"})
            EXPECT_EQ(shown(&panel, name), c.typeRow) << name;
        EXPECT_EQ(shown(&panel, "fraCropMarks"), c.cropFrame);
        EXPECT_EQ(shown(&panel, "fraSeparator2"), c.methodFrame);
        EXPECT_EQ(shown(&panel, "fraPrintMethod"), c.methodFrame);
        EXPECT_EQ(shown(&panel, "cboPrintSide"), c.sideRow);
        EXPECT_EQ(shown(&panel, "fraCalibration"), c.calibrationFrame);
        EXPECT_EQ(shown(&panel, "chkCalibrate"), c.methodFrame);
        for (const char* always : {"cboPrinterNames", "cmdAdvanced", "fraPaperOptions", "cboPaperTypes",
                                   "cboPaperNumbers", "cboPaperBins", "cmdAutoSelect"})
            EXPECT_TRUE(shown(&panel, always)) << always;
        // The advanced settings button takes the detection row in a report.
        auto* grid = qobject_cast<QGridLayout*>(panel.layout()->itemAt(0)->layout());
        ASSERT_NE(grid, nullptr);
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(child<QWidget>(&panel, "cmdAdvanced")), &row, &column, &rowSpan,
                              &columnSpan);
        EXPECT_EQ(row, c.advancedRow);
        // A hidden print side reads back as the front.
        EXPECT_EQ(panel.getPrinterSettings()->getPrintSide(), c.readSide);
    }
}

TEST_F(PrinterSettingsPanel, TheListsOfAllThreeSectionsStartOnOneLineAndThePaperListsEndWithThePrinters)
{
    clsPrinterSettings record = pdfRecord();
    jPrinterSettings panel;
    // A translation makes one section's label the longest.
    child<QLabel>(&panel, "lblSpoolOption")->setText(QStringLiteral("Spooling of the print job"));
    panel.initializeData(&record, nullptr, false);
    panel.resize(560, panel.sizeHint().height());
    panel.show();
    QApplication::processEvents();
    const auto left = [&](const char* name) { return child<QWidget>(&panel, name)->mapTo(&panel, QPoint(0, 0)).x(); };
    const auto right = [&](const char* name) {
        QWidget* w = child<QWidget>(&panel, name);
        return w->mapTo(&panel, QPoint(w->width() - 1, 0)).x();
    };
    for (const char* name : {"cboPrinterTypes", "cboPaperTypes", "cboPaperNumbers", "cboCropMarks", "cboPrintMethod",
                             "cboSpoolOption"})
        EXPECT_EQ(left(name), left("cboPrinterNames")) << name;
    for (const char* name : {"cboPaperTypes", "cboPaperNumbers", "cboPaperBins"})
        EXPECT_EQ(right(name), right("cboPrinterNames")) << name;
    EXPECT_EQ(left("cmdAutoSelect"), left("cmdProperties"));
}

// In every language each entry of every list can be read whole: in the box
// itself, or, where the box is too narrow for it, in its tooltip, and in the
// list it drops down; every label shows its caption whole. A queue without a
// driver offers the default page, whose name is long in Dutch.
TEST_F(PrinterSettingsPanel, EveryEntryAndLabelReadsWholeInEveryLanguage)
{
    const auto fieldWidth = [](QComboBox* box) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.iconSize = box->iconSize();
        return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width() -
               2 - (box->itemIcon(box->currentIndex()).isNull() ? 0 : box->iconSize().width() + 4);
    };
    QStringList printers = {clsPrinter::pdfPrinterName()};
    SocketPrinter device;
    LocalScheduler scheduler;
    const QString raw = QStringLiteral("Queue_Without_Driver");
    if (scheduler.skipReason().empty() && scheduler.addRawQueue(raw, device.uri()).isEmpty())
        printers << raw;
    for (const int32_t language : {0, 1, 2, 3, 4}) {
        testfakes::BuiltLanguage texts(language);
        for (const QString& printer : printers) {
            SCOPED_TRACE(QStringLiteral("language %1, %2").arg(language).arg(printer).toStdString());
            clsPrinterSettings record;
            record.setPrinterName(printer);
            record.setPrinterObject(std::make_shared<clsPrinter>(printer));
            jPrinterSettings panel;
            panel.initializeData(&record, nullptr, false);
            panel.enablePrintSide(true);
            panel.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, kWaitForDefaultMs));
            auto* papers = child<QComboBox>(&panel, "cboPaperNumbers");
            if (printer == raw)
                EXPECT_GE(papers->findText(modCatalogue::text(modPrintTexts::key::paperDefaultPage)), 0);
            for (QComboBox* box : panel.findChildren<QComboBox*>()) {
                if (!box->isVisibleTo(&panel))
                    continue;
                const QString name = box->objectName();
                const int current = box->currentIndex();
                for (int i = 0; i < box->count(); ++i) {
                    box->setCurrentIndex(i);
                    const QString entry = box->itemText(i);
                    if (box->fontMetrics().horizontalAdvance(entry) > fieldWidth(box)) {
                        EXPECT_EQ(box->toolTip(), entry) << name.toStdString() << ": " << entry.toStdString();
                    }
                }
                box->setCurrentIndex(current);
                box->showPopup();
                QAbstractItemView* list = box->view();
                EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0)) << name.toStdString();
                box->hidePopup();
            }
            for (QLabel* label : panel.findChildren<QLabel*>()) {
                if (label->isVisibleTo(&panel) && !label->text().isEmpty()) {
                    EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->text().toStdString();
                }
            }
        }
    }
}

TEST_F(PrinterSettingsPanel, ListsShowTheRecordAndReadBackIntoIt)
{
    // Printer types: the list's fixed position of each code; the codes the
    // list does not offer read back as a Windows compatible printer.
    struct TypeCase {
        int32_t code;
        int position;
        int32_t readBack;
    };
    const TypeCase types[] = {
        {0, 6, 0},  {1, 3, 1},  {2, 5, 2},  {3, 1, 3},  {4, 7, 4},  {5, 2, 5},  {6, 10, 6},
        {7, 11, 7}, {10, 4, 10}, {11, 8, 11}, {12, 9, 12}, {9, 0, 9}, {-1, 0, 9}, {8, 0, 9},
    };
    for (const TypeCase& t : types) {
        SCOPED_TRACE(t.code);
        clsPrinterSettings record = pdfRecord();
        record.setPrinterType(t.code);
        jPrinterSettings panel;
        panel.initializeData(&record, nullptr, false);
        auto* list = child<QComboBox>(&panel, "cboPrinterTypes");
        EXPECT_EQ(list->count(), 12);
        EXPECT_EQ(list->currentIndex(), t.position);
        EXPECT_EQ(child<QPushButton>(&panel, "cmdAdvanced")->isEnabled(), t.code == 6 || t.code == 7);
        EXPECT_EQ(panel.getPrinterSettings()->getPrinterType(), t.readBack);
        EXPECT_EQ(record.getPrinterType(), t.code) << "the caller's record is not touched";
    }
    EXPECT_EQ(jPrinterSettings().findChild<QComboBox*>(QStringLiteral("cboPrinterTypes"))->itemText(8),
              QStringLiteral("Nisca Card Printer"));

    // Print method: native commands never print inverted.
    struct MethodCase {
        bool graphics, inverted;
        int position;
        bool readGraphics, readInverted;
    };
    const MethodCase methods[] = {
        {false, false, 0, false, false},
        {false, true, 0, false, false},
        {true, false, 1, true, false},
        {true, true, 2, true, true},
    };
    for (const MethodCase& m : methods) {
        SCOPED_TRACE(m.position);
        clsPrinterSettings record = pdfRecord();
        record.setPrintAsGraphics(m.graphics);
        record.setPrintInverted(m.inverted);
        record.setSpoolEachPage(m.graphics);
        jPrinterSettings panel;
        panel.initializeData(&record, nullptr, false);
        EXPECT_EQ(child<QComboBox>(&panel, "cboPrintMethod")->currentIndex(), m.position);
        EXPECT_EQ(child<QComboBox>(&panel, "cboSpoolOption")->currentIndex(), m.graphics ? 1 : 0);
        const auto read = panel.getPrinterSettings();
        EXPECT_EQ(read->getPrintAsGraphics(), m.readGraphics);
        EXPECT_EQ(read->getPrintInverted(), m.readInverted);
        EXPECT_EQ(read->getSpoolEachPage(), m.graphics);
    }

    // Crop marks by entry; a tray the printer does not list gives way to its
    // first tray, in the list and in the record.
    clsPrinterSettings record = pdfRecord();
    record.setCropMarks(3);
    record.setBinNumber(99);
    jPrinterSettings panel;
    panel.initializeData(&record, nullptr, false);
    auto* marks = child<QComboBox>(&panel, "cboCropMarks");
    EXPECT_EQ(marks->currentText(), QStringLiteral("Edge Marks"));
    EXPECT_FALSE(marks->itemIcon(2).isNull());
    auto* trays = child<QComboBox>(&panel, "cboPaperBins");
    ASSERT_GT(trays->count(), 0);
    EXPECT_EQ(trays->currentIndex(), 0);
    marks->setCurrentIndex(1);
    const auto read = panel.getPrinterSettings();
    EXPECT_EQ(read->getCropMarks(), 1);
    EXPECT_EQ(read->getBinNumber(), trays->itemData(0).toInt());
    EXPECT_NE(read->getBinNumber(), 99);
}

TEST_F(PrinterSettingsPanel, CalibrationIsShownInTheChosenUnitAndClearedWithItsBox)
{
    clsPrinterSettings record = pdfRecord();
    record.setXCalibration(120);
    record.setYCalibration(-40);
    jPrinterSettings panel;
    panel.initializeData(&record, nullptr, false);
    panel.show();
    auto* calibrate = child<QCheckBox>(&panel, "chkCalibrate");
    auto* x = child<jTextbox>(&panel, "jTextbox_XCalibration");
    auto* y = child<jTextbox>(&panel, "jTextbox_YCalibration");
    EXPECT_TRUE(calibrate->isChecked());
    EXPECT_TRUE(shown(&panel, "fraCalibration"));
    // Inches when the panel starts, with the unit shown.
    EXPECT_EQ(x->txtNumber->text(), QStringLiteral("0.12"));
    EXPECT_EQ(y->txtNumber->text(), QStringLiteral("-0.04"));
    EXPECT_FALSE(x->lblUnit->text().isEmpty());
    child<jMeasuringUnit>(&panel, "jMeasuringUnit1")->setMeasuringUnit(3);
    EXPECT_EQ(x->txtNumber->text(), QStringLiteral("3.048"));
    EXPECT_EQ(y->txtNumber->text(), QStringLiteral("-1.016"));
    // Typed in millimetres, kept in mils; the boxes hold at most 1000 mils.
    type(x, "5.08");
    EXPECT_DOUBLE_EQ(panel.getPrinterSettings()->getXCalibration(), 200);
    EXPECT_DOUBLE_EQ(panel.getPrinterSettings()->getYCalibration(), -40);
    x->setValue(5000);
    EXPECT_DOUBLE_EQ(panel.getPrinterSettings()->getXCalibration(), 1000);

    tick(calibrate);
    EXPECT_FALSE(shown(&panel, "fraCalibration"));
    const auto cleared = panel.getPrinterSettings();
    EXPECT_EQ(cleared->getXCalibration(), 0);
    EXPECT_EQ(cleared->getYCalibration(), 0);
    tick(calibrate);
    EXPECT_TRUE(shown(&panel, "fraCalibration"));
}

// Auto Select asks first, then takes the printer's paper that fits the
// document's page, or says that none does.
TEST_F(PrinterSettingsPanel, AutoSelectTakesThePaperOfThePageOnceConfirmed)
{
    struct Case {
        const char* name;
        double width, height;
        int32_t reply;
        int32_t paper; // 0: the paper stays
        bool failed;
    };
    const Case cases[] = {
        {"letter page", 8500, 11000, mb::Yes, 1, false},
        {"A4 page, the user declines", 8268, 11693, mb::No, 0, false},
        {"A4 page", 8268, 11693, mb::Yes, 9, false},
        {"a page no paper fits", 123, 45678, mb::Yes, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modMessageBox::recorder().clear();
        auto document = makeDocument(Stock{c.width, c.height, 1, 1, c.width, c.height}, kRed);
        clsPrinterSettings record = pdfRecord();
        record.setPaperNumber(5);
        jPrinterSettings panel;
        panel.initializeData(&record, document->getPageSettings(), false);
        auto* papers = child<QComboBox>(&panel, "cboPaperNumbers");
        ASSERT_GE(papers->findData(5), 0);
        ASSERT_EQ(papers->currentData().toInt(), 5);
        modMessageBox::recorder().queueReply(c.reply);
        QTest::mouseClick(child<QPushButton>(&panel, "cmdAutoSelect"), Qt::LeftButton);
        ASSERT_GE(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_EQ(modMessageBox::recorder().shown().front().title, QStringLiteral("AutoSelect Paper Size"));
        const int32_t expected = c.paper ? c.paper : 5;
        EXPECT_EQ(papers->currentData().toInt(), expected);
        EXPECT_EQ(panel.getPrinterSettings()->getPaperNumber(), expected);
        EXPECT_EQ(modMessageBox::recorder().shown().size(), c.failed ? 2u : 1u);
        if (c.failed) {
            EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("AutoSelect Failed"));
        }
    }
}

// A printer that is not connected is refused with its name and the list
// goes back to the record's printer.
TEST_F(PrinterSettingsPanel, AnOfflinePrinterIsRefusedAndTheListGoesBack)
{
    clsPrinterSettings record;
    record.setPrinterName(QStringLiteral("Front Desk Laser"));
    jPrinterSettings panel;
    panel.initializeData(&record, nullptr, false);
    auto* names = child<QComboBox>(&panel, "cboPrinterNames");
    ASSERT_EQ(names->currentText(), QStringLiteral("Front Desk Laser")) << "the document keeps its own printer";
    names->setCurrentIndex(names->findText(clsPrinter::pdfPrinterName()));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    const auto held = panel.getPrinterSettings();
    EXPECT_EQ(held->getPrinterName(), clsPrinter::pdfPrinterName());

    names->setCurrentIndex(names->findText(QStringLiteral("Front Desk Laser")));
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("Error communicating with printer:Front Desk Laser"));
    EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Printer Offline"));
    EXPECT_EQ(names->currentText(), clsPrinter::pdfPrinterName());
    EXPECT_EQ(held->getPrinterName(), clsPrinter::pdfPrinterName());
}

namespace {

// A label printer's driver description that names its command language.
const char* const kLabelPpd = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "QZPL.PPD"
*Manufacturer: "Zebra"
*Product: "(ZPL Label Printer)"
*ModelName: "Zebra ZPL Label Printer"
*ShortNickName: "Zebra ZPL Label Printer"
*NickName: "Zebra ZPL Label Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: w288h432
*PageSize w288h432/4.00x6.00": "<</PageSize[288 432]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: w288h432
*PageRegion w288h432/4.00x6.00": "<</PageSize[288 432]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: w288h432
*ImageableArea w288h432/4.00x6.00": "0 0 288 432"
*DefaultPaperDimension: w288h432
*PaperDimension w288h432/4.00x6.00": "288 432"
*OpenUI *InputSlot/Paper Source: PickOne
*OrderDependency: 20 AnySetup *InputSlot
*DefaultInputSlot: Tray1
*InputSlot Tray1/Roll: ""
*InputSlot Manual/Manual Feed: ""
*CloseUI: *InputSlot
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)PPD";

} // namespace

// Choosing a queue binds the copy to it, lists its trays and proposes the
// type its driver names; the copy takes that type only when it is read, or
// at once through Auto Detect, which tells what it found.
TEST_F(PrinterSettingsPanel, AChosenQueueListsItsTraysAndItsDriverProposesTheType)
{
    LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    SocketPrinter device;
    const QString queue = QStringLiteral("QuilloryZebra");
    ASSERT_EQ(scheduler.addPpdQueue(queue, device.uri(), QString::fromLatin1(kLabelPpd)), QString());

    clsPrinterSettings record = pdfRecord();
    jPrinterSettings panel;
    panel.initializeData(&record, nullptr, false);
    auto* names = child<QComboBox>(&panel, "cboPrinterNames");
    auto* trays = child<QComboBox>(&panel, "cboPaperBins");
    auto* types = child<QComboBox>(&panel, "cboPrinterTypes");
    ASSERT_GE(names->findText(queue), 0);
    const auto held = panel.getPrinterSettings();
    EXPECT_EQ(held->getPrinterType(), 9);

    names->setCurrentIndex(names->findText(queue));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    EXPECT_EQ(held->getPrinterName(), queue);
    ASSERT_TRUE(held->getPrinterObject());
    EXPECT_EQ(held->getPrinterObject()->deviceName(), queue);
    EXPECT_EQ(trays->count(), 2);
    EXPECT_EQ(held->getBinNumber(), trays->currentData().toInt());
    EXPECT_EQ(types->currentData().toInt(), 7);
    EXPECT_TRUE(child<QPushButton>(&panel, "cmdAdvanced")->isEnabled());
    EXPECT_EQ(held->getPrinterType(), 9) << "the proposed type waits for the panel to be read";
    EXPECT_EQ(panel.getPrinterSettings()->getPrinterType(), 7);

    // The user picks another type; Auto Detect puts the driver's back.
    types->setCurrentIndex(0);
    EXPECT_FALSE(child<QPushButton>(&panel, "cmdAdvanced")->isEnabled());
    QTest::mouseClick(child<QPushButton>(&panel, "cmdAutoDetect"), Qt::LeftButton);
    EXPECT_EQ(held->getPrinterType(), 7);
    EXPECT_EQ(types->currentData().toInt(), 7);
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Printer Type Detection"));
    EXPECT_TRUE(modMessageBox::recorder().last().text.startsWith(
        QStringLiteral("Found: Zebra / Eltron ZPL2 Thermal Printer")))
        << modMessageBox::recorder().last().text.toStdString();

    // The PDF printer's driver names no type.
    names->setCurrentIndex(names->findText(clsPrinter::pdfPrinterName()));
    EXPECT_EQ(types->currentIndex(), 0);
    QTest::mouseClick(child<QPushButton>(&panel, "cmdAutoDetect"), Qt::LeftButton);
    EXPECT_TRUE(modMessageBox::recorder().last().text.startsWith(QStringLiteral("Found: CUPS Printer")));
}

// Offsets typed into the panel and taken into the document move every
// label the job prints by that much on the paper.
TEST_F(PrinterSettingsPanel, CalibrationOffsetsMoveWhatIsPrinted)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftoppm) are not installed; scripts/setup installs them";
    QTemporaryDir dir;
    // A CR80 card whose left half is a red box.
    const Stock card{3370, 2125, 1, 1, 3370, 2125};
    const auto print = [&](const char* x, const char* y, const QString& file) {
        auto document = makeDocument(card, kRed);
        printToPdf(*document, dir.filePath(file));
        jPrinterSettings panel;
        panel.initializeData(settingsOf(*document).get(), document->getPageSettings(), false);
        panel.show();
        if (x) {
            tick(child<QCheckBox>(&panel, "chkCalibrate"));
            EXPECT_TRUE(child<QWidget>(&panel, "jTextbox_XCalibration")->isVisible());
            type(child<jTextbox>(&panel, "jTextbox_XCalibration"), x);
            type(child<jTextbox>(&panel, "jTextbox_YCalibration"), y);
        }
        settingsOf(*document)->assignObject(*panel.getPrinterSettings());
        clsPrintEngine engine;
        EXPECT_TRUE(engine.printPages(document, 1, 1, PrintSide::front, false, 300, false, false));
        return rasterise(dir.filePath(file), 1);
    };
    const QImage plain = print(nullptr, nullptr, QStringLiteral("plain.pdf"));
    // 0.2 inch to the right and 0.1 inch up: the box spans x 200 to 1885
    // and its top is cut off by the paper's edge.
    const QImage moved = print("0.2", "-0.1", QStringLiteral("moved.pdf"));
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(moved.isNull());
    struct Probe {
        double x, y;
        int32_t plain, moved;
    };
    const Probe probes[] = {
        {100, 1000, kRed, 0xFFFFFF},  // left of the moved box
        {1600, 1000, kRed, kRed},     // inside both
        {1800, 1000, 0xFFFFFF, kRed}, // right of the plain box
        {1000, 2070, kRed, 0xFFFFFF}, // below the moved box's bottom
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(p.x).arg(p.y).toStdString());
        EXPECT_EQ(colourAt(plain, p.x, p.y), p.plain);
        EXPECT_EQ(colourAt(moved, p.x, p.y), p.moved);
    }
}

// A printer this computer shares serves other stations as it is; for any
// other the user decides, No being the safe answer.
TEST_F(PrinterSettingsPanel, AServerPrinterMustBeSharedOrAccepted)
{
    modUNCName::setShareLister([](std::vector<modUNCName::ShareInfo>& list, const QString&) {
        modUNCName::ShareInfo queue;
        queue.shareName = QStringLiteral("FD");
        queue.shareType = modUNCName::sharePrintQueue;
        queue.sharePath = QStringLiteral("Front Desk Laser,LocalsplOnly");
        list = {queue};
        return 1;
    });
    struct Case {
        const char* printer;
        int32_t reply;
        bool asked;
        bool valid;
    };
    const Case cases[] = {
        {"Front Desk Laser", mb::No, false, true},
        {"PDF", mb::Yes, true, true},
        {"PDF", mb::No, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printer);
        modMessageBox::recorder().clear();
        clsPrinterSettings record;
        record.setPrinterName(c.printer == QStringLiteral("PDF") ? clsPrinter::pdfPrinterName()
                                                                 : QString::fromLatin1(c.printer));
        jPrinterSettings panel;
        panel.initializeData(&record, nullptr, false);
        modMessageBox::recorder().queueReply(c.reply);
        EXPECT_EQ(panel.isValidServerPrinterSettings(), c.valid);
        EXPECT_EQ(modMessageBox::recorder().shown().size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Non-Shared Printer"));
        }
    }
    modUNCName::setShareLister(nullptr);
}

// Advanced Settings edits the label printer's block of the panel's copy,
// for the type chosen in the list; the caller's record keeps its own.
TEST_F(PrinterSettingsPanel, AdvancedSettingsEditTheCopysLabelPrinterBlock)
{
    clsPrinterSettings record = pdfRecord();
    jPrinterSettings panel;
    panel.initializeData(&record, nullptr, false);
    auto* types = child<QComboBox>(&panel, "cboPrinterTypes");
    types->setCurrentIndex(types->findData(7));
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<frmZPL2*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        opened = true;
        form->jtfTopAdjustment->setValue(-40);
        form->cmdOK->click();
    });
    QTest::mouseClick(child<QPushButton>(&panel, "cmdAdvanced"), Qt::LeftButton);
    EXPECT_TRUE(opened);
    const QString tag = QStringLiteral("<ZPL2TopAdjustment>-40</ZPL2TopAdjustment>");
    EXPECT_TRUE(panel.getPrinterSettings()->writeObject().contains(tag));
    EXPECT_EQ(panel.getPrinterSettings()->getPrinterType(), 7);
    EXPECT_FALSE(record.writeObject().contains(tag));
}
