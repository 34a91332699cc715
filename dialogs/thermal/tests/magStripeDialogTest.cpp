// The magnetic stripe dialog and its track editors: filling from a stripe,
// the checks of OK, enabling tracks, switching the encoding standard, and
// the stripe taking the edited copy only when confirmed.
#include "dialogs/thermal/frmMagStripe.h"
#include "dialogs/thermal/jTrackData.h"
#include "document/clsDocument.h"
#include "document/clsIDModules.h"
#include "widgets/textinput/jCompositeText.h"
#include "dialogs/thermal/tests/thermalTestSupport.h"
#include "print/stripe/clsMagStripe.h"
#include "shell/tests/modalDriver.h"
#include "texts/clsRecordingMessageBox.h"
#include "widgets/controls/modTwips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MagStripeDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerThermalTestClasses();
        modMessageBox::recorder().clear();
        document = std::make_shared<clsDocument>();
        stripe = std::make_shared<clsMagStripe>();
    }
    void open()
    {
        form = std::make_unique<frmMagStripe>();
        form->setDocument(document);
        form->setOriginalObject(stripe);
    }
    void setTrack(int n, bool enabled, const char* text, int32_t standard = 0, int32_t bpi = 75)
    {
        clsTrackData* t = stripe->getTrackData(n);
        t->setTrackEnabled(enabled);
        t->setEncodingStandard(standard);
        t->setBitsPerInch(bpi);
        t->getCompositeField().setCompositeText(QString::fromLatin1(text));
    }

    std::shared_ptr<clsDocument> document;
    std::shared_ptr<clsMagStripe> stripe;
    std::unique_ptr<frmMagStripe> form;
};

TEST_F(MagStripeDialog, FillsFromTheStripeAndAcceptsWithoutEnabledTracks)
{
    stripe->setCoercivity(0);
    setTrack(2, false, "123", 0, 33);
    open();
    EXPECT_TRUE(form->optLowCoercivity->isChecked());
    EXPECT_FALSE(form->chkEnableTrack[2]->isChecked());
    EXPECT_FALSE(form->trackEditors[2]->jCompositeText1->isEnabled());
    EXPECT_EQ(form->trackEditors[2]->jCompositeText1->readCompositeText(), QStringLiteral("123"));
    EXPECT_EQ(form->trackEditors[1]->lblMaxLength->text(), QStringLiteral("Maximum characters : 76"));
    EXPECT_EQ(form->trackEditors[2]->jBitsPerInch->value(), 75) << "ISO shows the track's own density";
    form->optHighCoercivity->setChecked(true);
    form->cmdOK->click();
    EXPECT_TRUE(form->getExitStatus());
    for (const auto& shown : modMessageBox::recorder().shown())
        ADD_FAILURE() << shown.text.toStdString();
    EXPECT_EQ(stripe->getCoercivity(), 1);
    EXPECT_EQ(stripe->getTrackData(2)->getBitsPerInch(), 75);
    EXPECT_FALSE(stripe->isAnyTrackEnabled());
}

TEST_F(MagStripeDialog, OkReportsTheFirstTickedTrackWithoutData)
{
    open();
    form->chkEnableTrack[3]->click();
    form->chkEnableTrack[2]->click();
    EXPECT_TRUE(form->trackEditors[2]->jCompositeText1->isEnabled()) << "ticking enables the editor at once";
    form->cmdOK->click();
    EXPECT_FALSE(form->getExitStatus());
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("Please enter data for Track 2."));
    EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Missing Track Data"));
    EXPECT_FALSE(stripe->isAnyTrackEnabled()) << "nothing is stored while the dialog stays open";

    // Typing takes only the track's characters; Enter in a track's text
    // runs the same checks, then accepts.
    form->show();
    QTest::keyClicks(form->trackEditors[2]->jCompositeText1->getRtbBox(), QStringLiteral("12ab34"));
    QTest::keyClicks(form->trackEditors[3]->jCompositeText1->getRtbBox(), QStringLiteral("5678"));
    QTest::keyClick(form->trackEditors[3]->jCompositeText1->getRtbBox(), Qt::Key_Return);
    EXPECT_TRUE(form->getExitStatus());
    EXPECT_TRUE(stripe->getTrackData(2)->isTrackEnabled());
    EXPECT_EQ(stripe->getTrackData(2)->getCompositeField().getCompositeText(), QStringLiteral("1234"));
    EXPECT_EQ(stripe->getTrackData(3)->getCompositeField().getCompositeText(), QStringLiteral("5678"));
}

TEST_F(MagStripeDialog, ClearingATickKeepsTheDataWithTheTrackDisabled)
{
    setTrack(1, true, "SMITH");
    open();
    form->chkEnableTrack[1]->click();
    EXPECT_FALSE(form->trackEditors[1]->jCompositeText1->isEnabled());
    form->cmdOK->click();
    ASSERT_TRUE(form->getExitStatus());
    EXPECT_FALSE(stripe->getTrackData(1)->isTrackEnabled());
    EXPECT_EQ(stripe->getTrackData(1)->getCompositeField().getCompositeText(), QStringLiteral("SMITH"));
}

// Edit changes the field whose tag is selected in a track's text: ticking
// a track, or opening on one, with no field selected leaves it disabled
// (it was enabled and did nothing when pressed).
TEST_F(MagStripeDialog, EditStaysDisabledUntilAFieldIsSelected)
{
    setTrack(1, true, "SMITH");
    open();
    form->show();
    auto* edit1 = form->trackEditors[1]->jCompositeText1->findChild<QPushButton*>(QStringLiteral("cmdEditVF"));
    auto* edit2 = form->trackEditors[2]->jCompositeText1->findChild<QPushButton*>(QStringLiteral("cmdEditVF"));
    ASSERT_TRUE(edit1 && edit2);
    EXPECT_FALSE(edit1->isEnabled()) << "opened on a track of plain text";
    form->chkEnableTrack[2]->click();
    EXPECT_TRUE(form->trackEditors[2]->jCompositeText1->isEnabled());
    EXPECT_FALSE(edit2->isEnabled()) << "ticked an empty track";
    form->chkEnableTrack[1]->click();
    form->chkEnableTrack[1]->click();
    EXPECT_FALSE(edit1->isEnabled()) << "ticked again over plain text";
}

TEST_F(MagStripeDialog, SwitchingTheStandardClearsTheTextAndChangesTheCharacterSet)
{
    setTrack(1, true, "SMITH", 0, 99);
    setTrack(3, true, "42", 1, 75);
    open();
    jTrackData* editor = form->trackEditors[1];
    EXPECT_EQ(editor->jBitsPerInch->value(), 210);
    EXPECT_FALSE(editor->jBitsPerInch->isHidden()) << "an ISO track shows its density";
    EXPECT_FALSE(editor->jBitsPerInch->isEnabled()) << "an ISO track's density is fixed";
    EXPECT_FALSE(editor->jCompositeText1->getKvqCustomCharset().contains(u'a'));
    int32_t raised = -1;
    QObject::connect(editor, &jTrackData::encodingStdChanged, [&](int32_t s) { raised = s; });
    editor->cboEncodingStandard->setCurrentIndex(1);
    editor->cboEncodingStandard_Click();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(editor->isDataEmpty());
    EXPECT_EQ(editor->jCompositeText1->getKvqCustomCharset().size(), 95);
    EXPECT_TRUE(editor->lblMaxLength->isHidden());
    EXPECT_TRUE(editor->jBitsPerInch->isHidden());
    EXPECT_TRUE(editor->lblBitsPerInch->isHidden());
    raised = -1;
    editor->cboEncodingStandard_Click();
    EXPECT_EQ(raised, -1) << "clicking the selected entry changes nothing";
    editor->cboEncodingStandard->setCurrentIndex(0);
    editor->cboEncodingStandard_Click();
    EXPECT_FALSE(editor->jCompositeText1->getKvqCustomCharset().contains(u'a'));

    // A custom track keeps its stored density through the dialog.
    EXPECT_EQ(form->trackEditors[3]->jBitsPerInch->value(), 75);
    editor->jCompositeText1->insertText(QStringLiteral("DOE"));
    form->cmdOK->click();
    ASSERT_TRUE(form->getExitStatus());
    EXPECT_EQ(stripe->getTrackData(3)->getBitsPerInch(), 75);
    EXPECT_EQ(stripe->getTrackData(3)->getEncodingStandard(), 1);
    EXPECT_EQ(stripe->getTrackData(1)->getBitsPerInch(), 210);
}

TEST(TrackEditor, KeepsItsSmallestSize)
{
    registerThermalTestClasses();
    QWidget window;
    auto* editor = new jTrackData(&window);
    (new QVBoxLayout(&window))->addWidget(editor);
    window.show();
    window.resize(modTwips::toPixels(5000), modTwips::toPixels(4000));
    QApplication::processEvents();
    EXPECT_GE(editor->width(), modTwips::toPixels(6270));
    EXPECT_GE(editor->height(), modTwips::toPixels(5505));
}

} // namespace
