// The two identifier dialogs driven headless on the program's real
// identifier table: rules shown for the chosen AI, the check digit and
// lot-number digit computed, OK refused without data, and the chosen AI
// kept as the user's default.
#include "testsupport/waitFor.h"
#include "dialogs/barcode/frmUccAIData.h"
#include "testsupport/fakeTextsServices.h"
#include "dialogs/barcode/frmUccAIList.h"
#include "dialogs/barcode/jFilteredLine.h"
#include "barcode/modBarcodeRegistration.h"
#include "barcode/tests/barcodeTestSupport.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modAppDataFiles.h"
#include "shell/preferences/modDefaults.h"
#include "shell/startup/modProductBuildTessary.h"
#include "shell/startup/modProductBuildCommon.h"
#include "texts/modTextsHost.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// Runs each test inside a started application: the classes and the build are registered first,
// then the data folder is prepared, then initApp runs. A failed ASSERT in SetUp keeps the test
// body from running, but TearDown still runs.
class BarcodeDialogs : public BarcodeTest {
protected:
    void SetUp() override
    {
        BarcodeTest::SetUp();
        modBarcodeRegistration::registerClasses();
        modProductBuildTessary::registerBuild();
        ASSERT_TRUE(modAppDataFiles::prepareApplicationDataFolder());
        ASSERT_TRUE(modApp::initApp());
    }
    void TearDown() override
    {
        // The application ends before the build registration is reset, and the base fixture goes
        // last, the reverse of SetUp.
        modApp::terminateApp(false);
        modProductBuildCommon::resetBuild();
        testfakes::installTextsFakes();
        BarcodeTest::TearDown();
    }
};

// Takes one form through a refused OK and then an accepted one, so it also shows that a refusal
// leaves the dialog usable.
TEST_F(BarcodeDialogs, DataDialogBuildsAnSsccElement)
{
    frmUccAIData form;
    form.setCodeSet(0);
    form.setBarcodeData(QStringLiteral("(00)1"));
    EXPECT_EQ(form.lblApplicationIdentifier->text(), QStringLiteral("00"));
    // An SSCC has 18 digits; the last is the computed check digit, so the field takes 17.
    EXPECT_EQ(form.jftUcc128->maxLength(), 17);
    EXPECT_EQ(form.lblDataFormat->text(),
              QStringLiteral("Len: 17 digits + data check digit\nCharacter set: 0 to 9"));
    // isHidden is asked because the form is never shown: isVisible would be false for every
    // control on it.
    EXPECT_FALSE(form.txtDataCheckChar->isHidden());

    form.jftUcc128->clear();
    // Key clicks raise textEdited, which the filter listens to; setText would not.
    QTest::keyClicks(form.jftUcc128, QStringLiteral("12a34"));
    EXPECT_EQ(form.jftUcc128->text(), QStringLiteral("1234")) << "the filter keeps digits only";
    // Empties the recorder so that the count below covers only what OK shows.
    modMessageBox::recorder().clear();
    form.cmdOK->click();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().text, QStringLiteral("The minimum data length is 17."));
    EXPECT_FALSE(form.getExitStatus());

    form.jftUcc128->clear();
    QTest::keyClicks(form.jftUcc128, QStringLiteral("12345678901234567"));
    // Weights 3 and 1 alternate from the right: the digits weighted 3 add up to 41, giving 123,
    // and the others to 32. The sum is 155, and 5 more reach 160.
    EXPECT_EQ(form.txtDataCheckChar->text(), QStringLiteral("5"));
    form.cmdOK->click();
    EXPECT_TRUE(form.getExitStatus());
    EXPECT_EQ(form.getBarcodeData(), QStringLiteral("(00)123456789012345675"));
}

TEST_F(BarcodeDialogs, DataDialogShowsEachIdentifiersRules)
{
    frmUccAIData lot;
    // The AI given ends in 1 but the digit shown is 2: the dialog calculates it and does not copy
    // it, hence the read-only field.
    lot.setBarcodeData(QStringLiteral("(231)ABCD"));
    EXPECT_EQ(lot.lblApplicationIdentifier->text(), QStringLiteral("23"));
    EXPECT_TRUE(lot.txtLotOrDecimal->isReadOnly());
    EXPECT_EQ(lot.txtLotOrDecimal->text(), QStringLiteral("2"));
    EXPECT_EQ(lot.lblLotExplanation->text(), QStringLiteral("Calculated Lot Number (x) - 1 digit"));

    frmUccAIData decimal;
    // The last digit of 3102 is the number of decimals, so 000123 stands for 1.23 kg. This digit
    // is the user's to edit, unlike the lot digit above.
    decimal.setBarcodeData(QStringLiteral("(3102)000123"));
    EXPECT_FALSE(decimal.txtLotOrDecimal->isReadOnly());
    EXPECT_EQ(decimal.txtLotOrDecimal->text(), QStringLiteral("2")) << "the decimal position of the AI as given";
    decimal.cmdOK->click();
    EXPECT_EQ(decimal.getBarcodeData(), QStringLiteral("(3102)000123")) << "OK gives the element back unchanged";
    // Text set by code does not raise editingFinished, so the validation is called directly. It
    // brings 9 down to 5, the highest position for this AI.
    decimal.txtLotOrDecimal->setText(QStringLiteral("9"));
    decimal.txtLotOrDecimal_Validate();
    EXPECT_EQ(decimal.txtLotOrDecimal->text(), QStringLiteral("5")) << "3100 to 3105 are the net weights in kilograms";

    frmUccAIData batch;
    batch.setBarcodeData(QStringLiteral("(10)AB-1"));
    EXPECT_EQ(batch.lblDataFormat->text(),
              QStringLiteral("Len: 1 to 20 chars\nCharacter set: Alphanumeric and some punctuation"));
    EXPECT_TRUE(batch.txtDataCheckChar->isHidden());
    EXPECT_EQ(batch.jftUcc128->text(), QStringLiteral("AB-1"));
    // Changing the code set on a filled form has to switch both the filter and the rules shown.
    batch.setCodeSet(3);
    EXPECT_EQ(jFilteredLine::filter(QStringLiteral("AB-12"), batch.jftUcc128->filterType()), QStringLiteral("12"));
    EXPECT_EQ(batch.lblDataFormat->text(), QStringLiteral("Len: 1 to 20 digits\nCharacter set: 0 to 9"))
        << "the rules shown are those of code set C";

    frmUccAIData cancelled;
    cancelled.setBarcodeData(QStringLiteral("(10)X"));
    cancelled.jftUcc128->setFilteredText(QStringLiteral("changed"));
    cancelled.cmdCancel->click();
    EXPECT_FALSE(cancelled.getExitStatus());
    EXPECT_EQ(cancelled.getBarcodeData(), QStringLiteral("(10)X"));
}

// Uses three dialogs: one opened on the empty text, one on an AI the table lacks, and one on a row
// far down the list.
TEST_F(BarcodeDialogs, ListDialogChoosesAndRemembersTheAI)
{
    frmUccAIList list;
    list.initializeUI(QString());
    EXPECT_EQ(list.getCode(), QStringLiteral("00"));
    ASSERT_GT(list.msgAI->rowCount(), 40);
    EXPECT_EQ(list.msgAI->item(list.msgAI->currentRow(), 0)->text(), QStringLiteral("00"));
    EXPECT_TRUE(list.cmdOK->isEnabled());

    frmUccAIList unknown;
    unknown.initializeUI(QStringLiteral("88"));
    EXPECT_FALSE(unknown.cmdOK->isEnabled()) << "OK waits for a chosen row";

    frmUccAIList pick;
    // The table lists an AI with a decimal position as one row, with y in place of the digit.
    pick.initializeUI(QStringLiteral("310y"));
    EXPECT_EQ(pick.msgAI->item(pick.msgAI->currentRow(), 0)->text(), QStringLiteral("310y"));
    // initializeUI ran while the dialog was hidden, so the scrolling checked below comes from
    // showEvent.
    pick.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pick, kWaitForDefaultMs));
    // rowAt(0) gives the row at the top edge of the viewport.
    EXPECT_EQ(pick.msgAI->rowAt(0), pick.msgAI->currentRow()) << "the chosen row, far down the list, is the top row";
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list, kWaitForDefaultMs));
    EXPECT_EQ(list.msgAI->rowAt(0), 0) << "a row shown from the first row on is not scrolled to";
    // Row 3 is made current first: emitting cellDoubleClicked by hand does not move the current
    // row, which is what the slot reads.
    pick.msgAI->setCurrentCell(3, 0);
    const QString chosen = pick.msgAI->item(3, 0)->text();
    emit pick.msgAI->cellDoubleClicked(3, 0);
    EXPECT_TRUE(pick.isOkClicked());
    EXPECT_EQ(pick.getCode(), chosen);
    // The default was written by cmdOK_Click through the user's barcode options.
    EXPECT_EQ(modDefaults::getDefaultAI(), chosen) << "the next data dialog starts with it";
}
