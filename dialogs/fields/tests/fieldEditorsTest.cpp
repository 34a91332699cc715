// The editors and dialogs driven headless: what they show for a field and
// the blocks of the fields they hand back; the list round trip and a text
// valued with a database field, a serial number and a date.
#include "testsupport/waitFor.h"
#include "dialogs/fields/frmSerialNumberOptions.h"
#include "dialogs/fields/frmVFDialogs.h"
#include "widgets/fields/jDataSource.h"
#include "widgets/fields/jSerialNumberOptions.h"
#include "widgets/fields/jVFMoment.h"
#include "widgets/fields/jVFSerialNumber.h"
#include "widgets/fields/jVFSpin.h"
#include "fields/kinds/clsVFDate.h"
#include "fields/kinds/clsVFFillIn.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "fields/kinds/modVariableField.h"
#include "fields/tests/fieldTestSupport.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsVFDatabase.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString s(const char* t) { return QString::fromLatin1(t); }

TEST(FieldEditors, SerialPanelShowsAndHandsBackTheField)
{
    jVFSerialNumber panel;
    panel.initializeControl(true, false);
    EXPECT_EQ(panel.txtStart->text(), s("1"));
    EXPECT_EQ(panel.cboDirection->currentText(), s("Increment by"));
    EXPECT_EQ(panel.cboPadding->currentText(), s("Auto"));
    EXPECT_TRUE(panel.jSpinText_Digits->isHidden());
    EXPECT_EQ(panel.getVFSerialNumber()->getFixedLength(), 20);

    clsVFSerialNumber letters;
    letters.setNumberSystem(1);
    letters.setNSSymbols(s("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    letters.setMin(s("A"));
    letters.setMax(s("ZZZ"));
    letters.setStart(s("C"));
    letters.setPrefix(s("P"));
    panel.setVFSerialNumber(&letters);
    panel.txtStart->clear();
    QTest::keyClicks(panel.txtStart, s("b5c"));
    EXPECT_EQ(panel.txtStart->text(), s("BC"));
    panel.txtStep->setText(s("99999999999"));
    EXPECT_EQ(panel.txtStep->text(), s("2147483647"));
    panel.txtStep->clear();
    panel.cboPadding->setCurrentIndex(0);
    panel.jSpinText_Digits->setCurrentValue(4);
    const auto field = panel.getVFSerialNumber();
    EXPECT_EQ(field->getStep(), 1);
    EXPECT_EQ(field->getPrefix(), QString());
    EXPECT_EQ(field->getFixedLength(), 4);
    EXPECT_EQ(field->generateSerialNumber(2), s("00BD"));
}

TEST(FieldEditors, StartIsCheckedAsANumber)
{
    clsRecordingMessageBox& box = modMessageBox::recorder();
    box.clear();
    jVFSerialNumber panel;
    clsVFSerialNumber field;
    field.setMax(s("10"));
    panel.setVFSerialNumber(&field);
    panel.txtStart->setText(s("0005"));
    EXPECT_EQ(panel.getErrorMessage(), QString());
    panel.txtStart->setText(s("11"));
    EXPECT_TRUE(panel.getErrorMessage().contains(s("Start value is greater than the maximum value")));
    box.queueReply(mb::No);
    EXPECT_FALSE(panel.dataAccepted());
    box.queueReply(mb::Yes);
    EXPECT_TRUE(panel.dataAccepted());
}

TEST(FieldEditors, OptionsPanelBoundsFollowTheDirection)
{
    clsRecordingMessageBox& box = modMessageBox::recorder();
    box.clear();
    jSerialNumberOptions options;
    clsVFSerialNumber down;
    down.setCountingDirection(1);
    down.setMin(s("5"));
    down.setMax(s("100"));
    down.setStart(s("12"));
    options.initializeControl(&down, true);
    EXPECT_EQ(options.txtRolloverFrom->text(), s("100"));
    EXPECT_EQ(options.txtRolloverAfter->text(), s("5"));
    options.cboNumberSystem->setCurrentIndex(3);
    EXPECT_EQ(options.txtRolloverFrom->text(), s("1111111"));
    EXPECT_EQ(options.internalCopy().getStart(), s("1"));
    options.cboSerializeOn->setCurrentIndex(2);
    EXPECT_TRUE(options.chkUpdateStart->isHidden());
    auto field = std::make_shared<clsVFSerialNumber>(down);
    options.getSerialNumberOptions(field);
    EXPECT_EQ(field->getNSSymbols(), s("01"));
    EXPECT_EQ(field->getMax(), s("1111111"));
    EXPECT_EQ(field->getMin(), s("1"));
    EXPECT_EQ(field->getSerializeOn(), 2);
    // Hexadecimal keys are entered in capitals; others are dropped.
    options.cboNumberSystem->setCurrentIndex(5);
    options.txtRolloverFrom->clear();
    QTest::keyClicks(options.txtRolloverFrom, s("a5g"));
    EXPECT_EQ(options.txtRolloverFrom->text(), s("A5"));

    frmSerialNumberOptions dialog;
    clsVFSerialNumber up;
    dialog.initializeUI(&up, true);
    dialog.jSerialNumberOptions1->txtRolloverFrom->setText(s("900"));
    dialog.jSerialNumberOptions1->txtRolloverAfter->setText(s("50"));
    box.queueReply(mb::No);
    dialog.cmdOK_Click();
    EXPECT_FALSE(dialog.getExitStatus());
    box.queueReply(mb::Yes);
    dialog.cmdOK_Click();
    EXPECT_TRUE(dialog.getExitStatus());
    EXPECT_EQ(dialog.getVFSerialNumber()->getMin(), s("900"));
}

TEST(FieldEditors, DatePanelAndDialog)
{
    jVFDate panel;
    clsVFDate field;
    field.setAdjustment(5000);
    panel.setVFDate(&field);
    EXPECT_TRUE(panel.optStandardFormat->isChecked());
    EXPECT_EQ(panel.cboFormat->currentIndex(), 0);
    EXPECT_TRUE(panel.jSpinText_Adjustment->isHidden());
    EXPECT_EQ(panel.getVFDate()->getAdjustment(), 1000);
    field.setFormatString(s("m/d/yy"));
    field.setDateFormula(1);
    panel.setVFDate(&field);
    EXPECT_EQ(panel.txtCharacterTemplate->text(), s("M/D/YY"));
    EXPECT_FALSE(panel.jSpinText_Adjustment->isHidden());
    EXPECT_EQ(panel.getVFDate()->getFormatString(), s("M/D/YY"));

    auto list = std::make_shared<clsItemDescList>();
    list->addItem(s("Date"), std::make_shared<clsVFDate>(), 0);
    list->addItem(s("Date1"), std::make_shared<clsVFDate>(), 0);
    ItemDescPtr desc;
    frmVFDate dialog;
    dialog.initialize(list, desc);
    ASSERT_TRUE(desc);
    EXPECT_EQ(dialog.txtFieldName->text(), s("Date2"));
    EXPECT_EQ(dialog.cmdInsert->text(), s("Insert"));
    dialog.jVFDate1->optCustomFormat->click();
    dialog.jVFDate1->txtCharacterTemplate->setText(s("YYYY"));
    dialog.cmdInsert_Click();
    ASSERT_TRUE(dialog.getExitStatus());
    const auto made = std::dynamic_pointer_cast<clsVFDate>(dialog.getVFDesc()->getItem());
    ASSERT_TRUE(made);
    clsVFDate expected;
    expected.setDateFormat(1);
    expected.setFormatString(s("YYYY"));
    expected.setAdjustment(1);
    EXPECT_EQ(made->writeObject().toStdString(), expected.writeObject().toStdString());
}

TEST(FieldEditors, DialogNamesAreUniqueAndFillInNamesFollowTheField)
{
    clsRecordingMessageBox& box = modMessageBox::recorder();
    box.clear();
    auto list = std::make_shared<clsItemDescList>();
    list->addItem(s("Expiry"), std::make_shared<clsVFDate>(), 0);
    list->addItem(s("Issued"), std::make_shared<clsVFDate>(), 0);
    ItemDescPtr desc = list->getItemDescByName(s("Expiry"));
    frmVFDate dialog;
    dialog.initialize(list, desc);
    EXPECT_EQ(dialog.cmdInsert->text(), s("Update"));
    dialog.txtFieldName->setText(s("issued"));
    dialog.cmdInsert_Click();
    EXPECT_FALSE(dialog.getExitStatus());
    EXPECT_EQ(box.shown().size(), 1u);
    dialog.txtFieldName->setText(s("EXPIRY"));
    dialog.cmdInsert_Click();
    EXPECT_TRUE(dialog.getExitStatus());
    EXPECT_EQ(dialog.getVFDesc()->getName(), s("EXPIRY"));

    ItemDescPtr fillDesc;
    frmVFFillIn fill;
    fill.initialize(list, fillDesc);
    EXPECT_EQ(fill.jVFFillIn1->txtFieldName->text(), s("Fill In"));
    fill.jVFFillIn1->txtFieldName->clear();
    QTest::keyClicks(fill.jVFFillIn1->txtFieldName, s("Com,pa=ny"));
    EXPECT_EQ(fill.jVFFillIn1->txtFieldName->text(), s("Company"));
    fill.cmdInsert_Click();
    ASSERT_TRUE(fill.getExitStatus());
    const auto field = std::dynamic_pointer_cast<clsVFFillIn>(fill.getVFDesc()->getItem());
    ASSERT_TRUE(field);
    EXPECT_EQ(field->getFieldName(), s("Company"));
    EXPECT_EQ(fill.getVFDesc()->getName(), s("Company"));
}

TEST(FieldEditors, TheFillInDialogOpensWithTheCaretInTheNameBox)
{
    auto list = std::make_shared<clsItemDescList>();
    ItemDescPtr desc;
    frmVFFillIn dialog;
    dialog.initialize(list, desc);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, kWaitForDefaultMs));
    WAIT_FOR_EQ(QApplication::focusWidget(), dialog.jVFFillIn1->txtFieldName);
    // The proposed name is selected, so typing replaces it.
    EXPECT_EQ(dialog.jVFFillIn1->txtFieldName->selectedText(), s("Fill In"));
    dialog.hide();
}

TEST(FieldEditors, KindChooser)
{
    jDataSource chooser;
    EXPECT_EQ(chooser.getDataSource(), 0);
    int32_t raised = -1;
    QObject::connect(&chooser, &jDataSource::dataSourceChanged, [&raised](int32_t kind) { raised = kind; });
    chooser.setDataSource(2);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(chooser.lblDescription->text(), s("A sequentially updated number, such as 001, 002, 003..."));
    chooser.setDataSource(9);
    EXPECT_EQ(chooser.getDataSource(), 2);
}

TEST(VariableFieldList, RoundTripAndLiveValues)
{
    clsCompositeField composite;
    composite.setCompositeText(s("<<Last>> #<<Serial Number>> <<Date>>"));
    auto list = composite.getVFList();
    auto db = std::make_shared<clsVFDatabase>();
    db->setFieldName(s("Last"));
    list->addVariableField(s("Last"), db);
    for (int32_t kind : {2, 3}) {
        const ItemDescPtr desc = modVariableField::createVFDesc(list->getVariableFieldDescList().get(), kind);
        list->addVariableField(desc->getName(), std::dynamic_pointer_cast<infVariableField>(desc->getItem()));
    }
    EXPECT_TRUE(composite.isSerialized());
    EXPECT_TRUE(composite.containsDBField(s("last")));

    fieldtests::Job job;
    clsDrawContext& context = job.at(3);
    // The record the pass stands on; labels are still numbered by label.
    context.getDataSet().setRecords(testrecords::oneRecord(job.folder.path(), {{s("Last"), s("Li")}}));
    context.getDataSet().getSystemData().setDate(QDate(2007, 3, 5));
    EXPECT_EQ(composite.getFieldValue(context), s("Li #3 3/5/07"));

    const QString block = composite.writeObject();
    clsCompositeField back;
    back.readObject(block);
    EXPECT_EQ(back.writeObject(), block);
    EXPECT_EQ(back.getFieldValue(context), s("Li #3 3/5/07"));
    EXPECT_NE(dynamic_cast<clsVFSerialNumber*>(back.getVFList()->getVariableFieldByName(s("serial number")).get()),
              nullptr);

    // A list whose count disagrees keeps the fields that read, and reports.
    clsRecordingMessageBox& box = modMessageBox::recorder();
    box.clear();
    QString damaged = block;
    damaged.replace(s("<NumberOfItems>3</NumberOfItems>"), s("<NumberOfItems>4</NumberOfItems>"));
    clsCompositeField partial;
    partial.readObject(damaged);
    EXPECT_EQ(partial.getVFList()->getNumberOfVariableFields(), 3);
    EXPECT_FALSE(box.shown().empty());
}

} // namespace
