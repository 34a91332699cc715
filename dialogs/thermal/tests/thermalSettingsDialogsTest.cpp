// The EPL2 and ZPL2 settings dialogs: values shown and read back, the rules
// that show and enable controls, lengths kept in range and in mils whatever
// unit shows them, negative ZPL2 adjustments, and Cancel changing nothing.
#include "dialogs/thermal/clsThermalDialogs.h"
#include "dialogs/thermal/frmEPL2.h"
#include "dialogs/thermal/frmZPL2.h"
#include "dialogs/thermal/jLengthBox.h"
#include "dialogs/thermal/tests/thermalTestSupport.h"
#include "print/printers/clsPrinterSettings.h"
#include "shell/tests/modalDriver.h"
#include "testsupport/waitFor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(EPL2Dialog, NewSettingsComeBackUnchanged)
{
    frmEPL2 form;
    std::shared_ptr<clsEPL2> settings;
    form.setObject(settings);
    ASSERT_TRUE(settings) << "an empty reference gets a new object";
    EXPECT_EQ(form.cboPageModes->currentText(), QStringLiteral("Labels With Gaps"));
    EXPECT_EQ(form.cboTopOfFormBackup->currentText(), QStringLiteral("Enabled"));
    EXPECT_EQ(form.jftCutterInterval->text(), QStringLiteral("1"));
    auto back = std::make_shared<clsEPL2>();
    back->setGapHeight(1);
    form.getObject(back);
    EXPECT_EQ(static_cast<const clsEPL2Values&>(*back), clsEPL2Values{});
}

TEST(EPL2Dialog, PageModeAndCutterRules)
{
    frmEPL2 form;
    auto settings = std::make_shared<clsEPL2>();
    form.setObject(settings);
    form.show();
    const struct {
        int page;
        bool gap, mark, feed;
    } pages[] = {{0, true, false, false}, {1, true, false, false}, {2, false, true, false}, {3, false, false, true}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        form.cboPageModes->setCurrentIndex(p.page);
        EXPECT_EQ(form.jtfGapHeight->isVisible(), p.gap);
        EXPECT_EQ(form.lblGapOffset->isVisible(), p.gap);
        EXPECT_EQ(form.jtfMarkOffset->isVisible(), p.mark);
        EXPECT_EQ(form.jtfExtraFeed->isVisible(), p.feed);
    }
    const struct {
        int cutter;
        bool interval, cutPosition;
    } cutters[] = {{0, false, false}, {1, false, true}, {2, false, true}, {3, true, true}};
    for (const auto& c : cutters) {
        SCOPED_TRACE(c.cutter);
        form.cboCutterOptions->setCurrentIndex(c.cutter);
        EXPECT_EQ(form.jftCutterInterval->isVisible(), c.interval);
        EXPECT_EQ(form.jtfCutPosition->isEnabled(), c.cutPosition);
        EXPECT_TRUE(form.lblCutPosition->isEnabled());
    }
}

TEST(EPL2Dialog, ValuesAreKeptInRangeInMilsAndUnreadableTextChangesNothing)
{
    frmEPL2 form;
    auto settings = std::make_shared<clsEPL2>();
    settings->setCutPosition(0);
    settings->setPageMode(7);
    settings->setGapOffset(-2500);
    settings->setCutterInterval(9);
    form.setObject(settings);
    EXPECT_EQ(form.cboPageModes->currentIndex(), -1) << "no entry for page mode 7";
    EXPECT_EQ(form.jtfCutPosition->value(), 350);
    EXPECT_EQ(form.jtfGapOffset->value(), -2000) << "negative offsets down to their limit";
    form.jtfGapHeight->setDisplayUnit(3); // millimetres
    form.jtfGapHeight->spin()->setValue(3.2);
    form.jftCutterInterval->clear();
    QTest::keyClicks(form.jftCutterInterval, QStringLiteral("x12y3456"));
    EXPECT_EQ(form.jftCutterInterval->text(), QStringLiteral("12345")) << "digits only, at most five";
    form.jftCutterInterval->clear();
    form.getObject(settings);
    EXPECT_EQ(settings->getCutPosition(), 350);
    EXPECT_EQ(settings->getPageMode(), -1);
    EXPECT_EQ(settings->getGapOffset(), -2000);
    EXPECT_EQ(settings->getGapHeight(), 126) << "3.2 mm is 125.98 mils";
    EXPECT_EQ(settings->getCutterInterval(), 9);
}

TEST(ZPL2Dialog, NewSettingsShowTheirEntriesAndComeBackUnchanged)
{
    frmZPL2 form;
    std::shared_ptr<clsZPL2> settings;
    form.setObject(settings);
    ASSERT_TRUE(settings);
    const std::pair<QComboBox*, const char*> shown[] = {
        {form.cboPrintMode, "Direct Thermal"}, {form.cboPageMode, "Non Continuous [Web Sensing]"},
        {form.cboPrintSpeed, "Medium"},        {form.cboSlewSpeed, "Medium"},
        {form.cboBackfeedSpeed, "Medium"},     {form.cboPrintDarkness, "Medium"},
        {form.cboPrintOrientation, "Bottom First"}, {form.cboFeedMode, "Tear Off"},
        {form.cboPauseMode, "No Pause"},       {form.cboCutterMode, "After Each Label"},
        {form.cboBackfeedMode, "Normal"},
    };
    for (const auto& [list, text] : shown)
        EXPECT_EQ(list->currentText(), QString::fromLatin1(text)) << list->objectName().toStdString();
    EXPECT_EQ(form.txtPauseInterval->text(), QStringLiteral("0"));
    EXPECT_EQ(form.txtCutterInterval->text(), QStringLiteral("1"));
    EXPECT_EQ(form.txtBackfeedPercentage->text(), QStringLiteral("0"));
    auto back = std::make_shared<clsZPL2>();
    back->setCutterInterval(5);
    form.getObject(back);
    EXPECT_EQ(static_cast<const clsZPL2Values&>(*back), clsZPL2Values{});
}

TEST(ZPL2Dialog, EnablingRulesForTearOffAndCut)
{
    frmZPL2 form;
    auto settings = std::make_shared<clsZPL2>();
    form.setObject(settings);
    form.show();
    EXPECT_TRUE(form.jtfTearOffAdjustment->isEnabled());
    EXPECT_FALSE(form.cboCutterMode->isVisible());
    EXPECT_FALSE(form.txtCutterInterval->isVisible());
    EXPECT_FALSE(form.chkPauseAfterCut->isEnabled());
    EXPECT_TRUE(form.lblPause->isVisible());
    form.cboPauseMode->setCurrentIndex(3);
    EXPECT_TRUE(form.txtPauseInterval->isEnabled());

    form.cboFeedMode->setCurrentIndex(3);
    EXPECT_FALSE(form.jtfTearOffAdjustment->isEnabled());
    EXPECT_TRUE(form.cboCutterMode->isVisible());
    EXPECT_TRUE(form.chkPauseAfterCut->isEnabled());
    EXPECT_FALSE(form.lblPause->isVisible());
    EXPECT_FALSE(form.txtPauseInterval->isVisible());
    EXPECT_FALSE(form.txtCutterInterval->isEnabled());
    form.cboCutterMode->setCurrentIndex(2);
    EXPECT_TRUE(form.txtCutterInterval->isEnabled());
    form.txtCutterInterval->setText(QStringLiteral("10"));
    form.cboBackfeedMode->setCurrentIndex(4);
    EXPECT_TRUE(form.txtBackfeedPercentage->isEnabled());
    form.txtBackfeedPercentage->setText(QStringLiteral("150"));
    form.txtPauseInterval->setText(QStringLiteral("abc"));
    settings->setPauseInterval(4);
    form.getObject(settings);
    EXPECT_EQ(settings->getFeedMode(), 3);
    EXPECT_EQ(settings->getCutterMode(), 3);
    EXPECT_EQ(settings->getCutterInterval(), 10);
    EXPECT_EQ(settings->getBackfeedPercentage(), 150);
    EXPECT_EQ(settings->getPauseInterval(), 4) << "a text that is no number changes nothing";
    form.txtPauseInterval->setText(QStringLiteral("2.5"));
    form.getObject(settings);
    EXPECT_EQ(settings->getPauseInterval(), 2);
}

TEST(ZPL2Dialog, NegativeAdjustmentsAreEnteredAndKept)
{
    frmZPL2 form;
    auto settings = std::make_shared<clsZPL2>();
    settings->setTopAdjustment(-50);
    settings->setTearOffAdjustment(60000);
    form.setObject(settings);
    EXPECT_EQ(form.jtfTopAdjustment->value(), -50);
    EXPECT_EQ(form.jtfTearOffAdjustment->value(), 50000);
    form.jtfTearOffAdjustment->spin()->setValue(-120);
    form.getObject(settings);
    EXPECT_EQ(settings->getTopAdjustment(), -50);
    EXPECT_EQ(settings->getTearOffAdjustment(), -120);

    // Another unit shows the same mils.
    form.jtfTopAdjustment->setValue(100);
    form.jMeasuringUnit1->setCurrentIndex(form.jMeasuringUnit1->findData(1));
    EXPECT_DOUBLE_EQ(form.jtfTopAdjustment->spin()->value(), 0.1);
    form.getObject(settings);
    EXPECT_EQ(settings->getTopAdjustment(), 100);
}

// The two adjustments are reached by their captions' keys and typed, as a
// user sets them by keyboard alone.
TEST(ZPL2Dialog, TheAdjustmentsAreReachedByTheirKeysAndTyped)
{
    frmZPL2 form;
    auto settings = std::make_shared<clsZPL2>();
    form.setObject(settings);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, kWaitForDefaultMs));
    form.cboPrintMode->setFocus();
    WAIT_FOR_TRUE(form.cboPrintMode->hasFocus());
    const std::pair<Qt::Key, jLengthBox*> boxes[] = {{Qt::Key_T, form.jtfTopAdjustment},
                                                     {Qt::Key_O, form.jtfTearOffAdjustment}};
    for (const auto& [key, box] : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        ASSERT_TRUE(box->isAncestorOf(QApplication::focusWidget())) << "the caption's key leaves the focus elsewhere";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    form.getObject(settings);
    EXPECT_GT(settings->getTopAdjustment(), 0);
    EXPECT_EQ(settings->getTearOffAdjustment(), settings->getTopAdjustment());
}

// The dialogs as the printer settings open them: Cancel changes nothing,
// OK writes into the record's own instance.
TEST(ThermalSettingsEditor, CancelChangesNothingAndOkEditsInPlace)
{
    registerThermalTestClasses();
    clsThermalDialogs dialogs;
    clsPrinterSettings settings;
    settings.setPrinterType(7);
    const QString before = settings.writeObject();
    whenModalShows([](QWidget* w) {
        auto* form = qobject_cast<frmZPL2*>(w);
        ASSERT_NE(form, nullptr);
        form->cboPrintMode->setCurrentIndex(1);
        form->jtfTopAdjustment->setValue(-30);
        form->cmdCancel->click();
    });
    EXPECT_FALSE(dialogs.editAdvancedSettings(settings, nullptr));
    EXPECT_EQ(settings.writeObject(), before);

    whenModalShows([](QWidget* w) {
        auto* form = qobject_cast<frmZPL2*>(w);
        ASSERT_NE(form, nullptr);
        form->jtfTopAdjustment->setValue(-30);
        form->cmdOK->click();
    });
    EXPECT_TRUE(dialogs.editAdvancedSettings(settings, nullptr));
    EXPECT_EQ(settings.getAdvancedPrinterSettingsZPL2()->getTopAdjustment(), -30);

    settings.setPrinterType(6);
    whenModalShows([](QWidget* w) {
        auto* form = qobject_cast<frmEPL2*>(w);
        ASSERT_NE(form, nullptr);
        form->cboTapToPrint->setCurrentIndex(1);
        form->cmdOK->click();
    });
    EXPECT_TRUE(dialogs.editAdvancedSettings(settings, nullptr));
    EXPECT_TRUE(settings.getAdvancedPrinterSettingsEPL2()->getTapToPrint());

    settings.setPrinterType(9);
    EXPECT_FALSE(dialogs.editAdvancedSettings(settings, nullptr)) << "no advanced settings for an office printer";
}

} // namespace
