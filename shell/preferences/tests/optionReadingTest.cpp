#include "shell/tests/optionsTestSupport.h"
#include "testsupport/fakeShellServices.h"

#include "shell/preferences/clsOptionsBarcode.h"
#include "shell/preferences/clsOptionsDesign.h"
#include "shell/preferences/clsOptionsGrid.h"
#include "shell/preferences/clsOptionsHVLocal.h"
#include "shell/preferences/clsOptionsPrinter.h"
#include "shell/preferences/clsOptionsSignaturePad.h"
#include "shell/preferences/clsOptionsTemplates.h"
#include "shell/preferences/clsOptionsWizard.h"
#include "shell/preferences/modOptionsCommon.h"
#include "platform/runtime/rtError.h"
#include "texts/clsRecordingMessageBox.h"

#include <gtest/gtest.h>
#include <cmath>

TEST(OptionReading, MissingKeysOfDrawingAndGridPassThroughTheSetters)
{
    clsOptionsDesign drawing;
    drawing.setPenColor(255);
    drawing.setCustomColor(3, 99);
    ASSERT_TRUE(drawing.readObject(block("OptionsDrawing", {{"FontName", "Verdana"}})));
    EXPECT_EQ(drawing.getDrawWidth(), 1.0);
    EXPECT_EQ(drawing.getDrawPattern(), 0);
    EXPECT_EQ(drawing.getfillPattern(), 0);
    EXPECT_EQ(drawing.getPenColor(), 0);
    EXPECT_EQ(drawing.getFillColor(), 0xFFFFFF);
    EXPECT_EQ(drawing.getFontName(), "Verdana");
    EXPECT_EQ(drawing.getFontSize(), 8);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(drawing.getCustomColor(i), 0) << i;

    clsOptionsGrid grid;
    grid.setGridStyle(2);
    ASSERT_TRUE(grid.readObject(block("OptionsGrid", {{"GridVisibility", "False"}})));
    EXPECT_EQ(grid.getGridSize(), 100.0);
    EXPECT_FALSE(grid.getGridVisibility());
    EXPECT_EQ(grid.getGridColor(), 0);
    EXPECT_EQ(grid.getGridStyle(), 1);
}

TEST(OptionReading, DrawingAndGridSetterRules)
{
    struct Case {
        double width, storedWidth;
    };
    for (const Case c : {Case{-2, 1.0}, Case{0, 1.0}, Case{std::nan(""), 1.0}, Case{0.5, 0.5}}) {
        clsOptionsDesign d;
        d.setDrawWidth(c.width);
        EXPECT_EQ(d.getDrawWidth(), c.storedWidth) << c.width;
    }
    clsOptionsDesign d;
    d.setDrawPattern(5);
    EXPECT_EQ(d.getDrawPattern(), 0);
    d.setDrawPattern(4);
    EXPECT_EQ(d.getDrawPattern(), 4);
    d.setfillPattern(7);
    EXPECT_EQ(d.getfillPattern(), 7);
    d.setfillPattern(8);
    EXPECT_EQ(d.getfillPattern(), 0);
    d.setFontName(QString());
    EXPECT_EQ(d.getFontName(), "Arial");
    d.setFontSize(0);
    EXPECT_EQ(d.getFontSize(), 8);
    d.setCustomColor(16, 5);
    d.setCustomColor(-1, 5);
    EXPECT_EQ(d.getCustomColor(-1), 0);
    EXPECT_EQ(d.getCustomColor(16), 0);

    // A reset through assign from nothing lands on 1.0, not the initial 0.
    d.setDrawWidth(3);
    d.assignObject(static_cast<const clsOptionsDesign*>(nullptr));
    EXPECT_EQ(d.getDrawWidth(), 1.0);
    EXPECT_EQ(d.getCustomColor(15), 0x1F1F1F);

    clsOptionsGrid g;
    g.setGridStyle(3);
    EXPECT_EQ(g.getGridStyle(), 1);
    g.setGridSize(0);
    EXPECT_EQ(g.getGridSize(), 1.0);
    g.setGridVisibility(false);
    g.assignObject(static_cast<const clsOptionsGrid*>(nullptr));
    EXPECT_TRUE(g.getGridVisibility());
    EXPECT_EQ(g.getGridSize(), 100.0);
}

TEST(OptionReading, ColoursPassTheRegisteredUnreservedConversion)
{
    // The screen's reserved colour stands in as 0x00FF00FF, swapped for 0x00FE00FF.
    testfakes::shellFakes().colors->rule = [](int32_t c) { return c == 0xFF00FF ? 0xFE00FF : c; };
    clsOptionsDesign d;
    d.setPenColor(0xFF00FF);
    d.setCustomColor(2, 0xFF00FF);
    clsOptionsGrid g;
    ASSERT_TRUE(g.readObject(block("OptionsGrid", {{"GridColor", "16711935"}})));
    testfakes::shellFakes().colors->rule = nullptr;
    EXPECT_EQ(d.getPenColor(), 0xFE00FF);
    EXPECT_EQ(d.getCustomColor(2), 0xFE00FF);
    EXPECT_EQ(g.getGridColor(), 0xFE00FF);
}

TEST(OptionReading, DrawingNumberTooLargeEndsTheReadAndIsReported)
{
    modMessageBox::recorder().clear();
    clsOptionsDesign d;
    EXPECT_FALSE(d.readObject(block("OptionsDrawing",
                                    {{"DrawWidth", "2"}, {"DrawPattern", "3000000000"}, {"FillPattern", "3"}})));
    EXPECT_EQ(d.getDrawWidth(), 2.0);
    EXPECT_EQ(d.getfillPattern(), 0) << "the steps after the failing one are skipped";
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_FALSE(rt::hasError());
}

TEST(OptionReading, FrontDeskMissingKeysAndRounding)
{
    clsOptionsHVLocal r;
    r.setEnableCheckOut(true);
    r.setAutoAcknowledgeDelay(4000);
    ASSERT_TRUE(r.readObject(block("OptionsHVLocal", {{"StartupTab", "3"}, {"AutoSubmitDelay", "2500.5"},
                                                      {"AutoAcknowledgeDelay", "3000000000"},
                                                      {"MaskScanInput", " true "}, {"EnableManualCheckIn", "yes"},
                                                      {"ShowPersonLogs", "TRUE"}})));
    EXPECT_EQ(r.getStartupTab(), 3);
    EXPECT_EQ(r.getAutoCheckOutTime().serial(), 0.0) << "a missing time reads as midnight";
    EXPECT_EQ(r.getAutoSubmitDelay(), 2500);
    EXPECT_EQ(r.getAutoAcknowledgeDelay(), 4000) << "beyond 32 bits leaves the field";
    EXPECT_TRUE(r.getShowPersonInOut());
    EXPECT_TRUE(r.getShowPersonLogs());
    EXPECT_TRUE(r.getMaskScanInput());
    EXPECT_TRUE(r.getEnableManualCheckIn()) << "unknown text gives the default";
    EXPECT_FALSE(r.getEnableCheckOut());

    ASSERT_TRUE(r.readObject(block("OptionsHVLocal", {{"AutoSubmitDelay", "2501.5"}})));
    EXPECT_EQ(r.getAutoSubmitDelay(), 2502);

    clsOptionsHVLocal fresh;
    clsOptionsHVLocal copy;
    copy.readObject(fresh.writeObject());
    EXPECT_EQ(copy.getAutoCheckOutTime(), fresh.getAutoCheckOutTime());
    EXPECT_EQ(copy.getAutoCheckOutTime().toText(), "12/30/1899 23:59:59");
}

TEST(OptionReading, MissingKeysThatWouldBreakAFeatureReadAsInitialValues)
{
    // Barcode: only FontName stored.
    clsOptionsBarcode b;
    b.setSymbology(5);
    b.setCode128CodeSet(2);
    ASSERT_TRUE(b.readObject(block("OptionsBarcode", {{"Ean13Ext", "1"}})));
    EXPECT_EQ(b.getSymbology(), 0);
    EXPECT_EQ(b.getCode128CodeSet(), 0);
    EXPECT_EQ(b.getBarWidth(), 10.0);
    EXPECT_EQ(b.getBarRatio(), 3.0);
    EXPECT_EQ(b.getFontSize(), 8);
    EXPECT_EQ(b.getFontName(), "Arial");
    EXPECT_EQ(b.getAI(), "00");
    EXPECT_EQ(b.getBarReduction(), 0.0);

    // Signature pad: only ForeColor stored.
    clsOptionsSignaturePad s;
    ASSERT_TRUE(s.readObject(block("OptionsSignaturePad", {{"ForeColor", "255"}})));
    EXPECT_EQ(s.getForeColor(), 255);
    EXPECT_EQ(s.getBackColor(), 0xFFFFFF) << "never a black background under black ink";
    EXPECT_EQ(s.getLineThickness(), 2);
    EXPECT_EQ(s.getImageSize(), 0);
    EXPECT_EQ(s.getImageQuality(), 0);
    EXPECT_EQ(s.getButtonOption(), 0);

    // Wizard: only UseDatabase stored.
    clsOptionsWizard w;
    w.setSampleTableName(QStringLiteral("Staff"));
    ASSERT_TRUE(w.readObject(block("OptionsWizard", {{"UseDatabase", "False"}})));
    EXPECT_EQ(w.getStartOption(), 1) << "a start choice the window offers";
    EXPECT_TRUE(w.getSampleTableName().isEmpty());
    EXPECT_FALSE(w.getUseDatabase());
    EXPECT_TRUE(w.getUseGuidedSetup() && w.getMakeDoubleSided() && w.getUseSampleDB() && w.getUseExistingDB());
}

TEST(OptionReading, BarReductionIsClampedOnEveryPath)
{
    struct Case {
        double given, stored;
    };
    for (const Case c : {Case{-1, 0}, Case{250, 100}, Case{100, 100}, Case{37.5, 37.5}, Case{std::nan(""), 0}}) {
        clsOptionsBarcode b;
        b.setBarReduction(c.given);
        EXPECT_EQ(b.getBarReduction(), c.stored) << c.given;
    }
    clsOptionsBarcode b;
    b.readObject(block("OptionsBarcode", {{"BarReduction", "150"}}));
    EXPECT_EQ(b.getBarReduction(), 100.0);
}

TEST(OptionReading, SignaturePadThicknessTakesWholeNumberTextOnly)
{
    struct Case {
        const char* text;
        int32_t thickness;
    };
    for (const Case c : {Case{"3", 3}, Case{" 4 ", 4}, Case{"x", 1}, Case{"", 1}}) {
        clsOptionsSignaturePad s;
        s.setLineThickness(1);
        s.readObject(block("OptionsSignaturePad", {{"LineThickness", c.text}}));
        EXPECT_EQ(s.getLineThickness(), c.thickness) << c.text;
    }
    EXPECT_FALSE(rt::hasError());
}

TEST(OptionReading, PrinterFontSizeAndTemplateDefaults)
{
    clsOptionsPrinter p;
    p.setPrinterFontSize(0);
    EXPECT_EQ(p.getPrinterFontSize(), 9);
    EXPECT_TRUE(p.writeObject().contains("<PrinterFontSize>9</PrinterFontSize>"));
    clsOptionsPrinter copy;
    copy.setPrinterFontSize(12);
    copy.assignObject(&p);
    EXPECT_EQ(copy.getPrinterFontSize(), 9);
    // Assign from nothing leaves a printer record alone.
    copy.setNumberOfCopies(3);
    copy.assignObject(static_cast<const clsOptionsPrinter*>(nullptr));
    EXPECT_EQ(copy.getNumberOfCopies(), 3);

    clsOptionsPrinter missing;
    missing.setGridLineOption(2);
    missing.readObject(block("Options", {{"PrinterName", "P"}}));
    EXPECT_EQ(missing.writeObject(), block("Options", {{"PrinterName", "P"}, {"PrintAsGraphics", "False"},
                                                       {"SpoolEachPage", "False"}, {"GridLineOption", "0"},
                                                       {"PrintColumnCaptions", "True"}, {"ReprintFirstCol", "True"},
                                                       {"PrinterFontSize", "9"}, {"NumberOfCopies", "1"}}));

    clsOptionsTemplates t;
    t.readObject(block("OptionsTemplates", {{"CategoryName", "Paper"}}));
    EXPECT_EQ(t.getMeasuringUnit(), 1);
    EXPECT_TRUE(t.getProductName().isEmpty());
    t.setMeasuringUnit(3);
    t.assignObject(static_cast<const clsOptionsTemplates*>(nullptr));
    EXPECT_EQ(t.writeObject(), clsOptionsTemplates().writeObject());
}
