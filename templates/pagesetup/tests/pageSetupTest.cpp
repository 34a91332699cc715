// The page setup control as a user drives it: typed values reach the
// control's own template (rounded where the label keeps whole mils), the
// host's template stays as it was, a quarter turn and back gives the
// layout again, and the cut-out list adds, copies, moves and deletes
// cut-outs in step with the template's clip objects.
#include "testsupport/waitFor.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "document/clsCollObj.h"
#include "document/clsObject.h"
#include "document/clsTemplateInfo.h"
#include "templates/catalogue/tests/templateTestSupport.h"
#include "templates/pagesetup/jPageSetup.h"
#include "templates/pagesetup/modPageLayout.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/controls/jTextbox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A 3 by 10 sheet of 2.625 by 1 inch labels with one round cut-out.
clsTemplateInfo sheet()
{
    clsTemplateInfo t;
    t.setProductName(QStringLiteral("Sheet"));
    t.setPageWidth(8500);
    t.setPageHeight(11000);
    t.setLeftMargin(187.5);
    t.setTopMargin(500);
    t.setColumns(3);
    t.setRows(10);
    t.setColumnSeparation(125);
    t.setRowSeparation(0);
    t.getOutlineObject()->setLabelWidth(2625);
    t.getOutlineObject()->setLabelHeight(1000);
    templateTest::addEllipseCutout(t, 100, 200, 300, 400);
    return t;
}

class PageSetup : public ::testing::Test {
protected:
    // The label outline needs the shape kinds before the sheet is made.
    static void SetUpTestSuite() { surfaceTest::installServices(); }

    void SetUp() override
    {
        modMessageBox::recorder().clear();
        control.setTemplateInfo(&host);
        control.resetUI();
        control.show();
        QApplication::setActiveWindow(&control);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&control, kWaitForDefaultMs));
    }

    // Types the text into the field as a user does and leaves it.
    static void type(jTextbox* field, const QString& text)
    {
        field->txtNumber->setFocus();
        field->txtNumber->selectAll();
        QTest::keyClicks(field->txtNumber, text);
        QTest::keyClick(field->txtNumber, Qt::Key_Tab);
    }

    QStringList cutoutNames() const
    {
        QStringList names;
        const auto clip = control.getTemplateInfo()->getClipObjects();
        for (int32_t i = 2; i <= clip->getNumberOfObjects(); ++i)
            names << clip->getObjectItem(i)->getObjectName();
        return names;
    }

    QStringList listNames() const
    {
        QStringList names;
        for (int i = 0; i < control.lstCutouts->count(); ++i)
            names << control.lstCutouts->item(i)->text();
        return names;
    }

    clsTemplateInfo host = sheet();
    jPageSetup control;
};

TEST_F(PageSetup, TypedValuesReachTheOwnTemplateOnlyWithTheLabelsWholeMils)
{
    const QString before = host.writeObject();
    struct Case {
        jTextbox* jPageSetup::*field;
        const char* typed;
        double stored;
        double (*read)(const clsTemplateInfo&);
    } cases[] = {
        {&jPageSetup::txt_pagewidth, "12.5", 12.5, [](const clsTemplateInfo& t) { return t.getPageWidth(); }},
        {&jPageSetup::txt_labelwidth, "12.5", 12, [](const clsTemplateInfo& t) { return t.getOutlineObject()->getLabelWidth(); }},
        {&jPageSetup::txt_labelheight, "13.5", 14, [](const clsTemplateInfo& t) { return t.getOutlineObject()->getLabelHeight(); }},
        {&jPageSetup::txt_LabelRDW, "12.5", 12, [](const clsTemplateInfo& t) { return double(t.getOutlineObject()->getLabelRDW()); }},
        {&jPageSetup::txt_LabelRDH, "13.5", 14, [](const clsTemplateInfo& t) { return double(t.getOutlineObject()->getLabelRDH()); }},
        // Past the range the field takes its bound when it is left.
        {&jPageSetup::txt_pageheight, "60000", 50000, [](const clsTemplateInfo& t) { return t.getPageHeight(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        control.SSTab1->setCurrentIndex(c.field == &jPageSetup::txt_pagewidth || c.field == &jPageSetup::txt_pageheight ? 0 : 1);
        type(control.*c.field, QString::fromLatin1(c.typed));
        EXPECT_DOUBLE_EQ(c.read(*control.getTemplateInfo()), c.stored);
    }
    control.jstCols->setCurrentValue(1000);
    EXPECT_EQ(control.jstCols->getCurrentValue(), 999);
    EXPECT_EQ(host.writeObject(), before) << "the host's template is not edited";
}

TEST_F(PageSetup, AQuarterTurnMovesMarginsAndCutoutsWithThePageAndBackGivesTheLayoutAgain)
{
    const QString before = control.getTemplateInfo()->writeObject();
    control.cboPageOrientation->setCurrentIndex(1);
    const auto t = control.getTemplateInfo();
    EXPECT_DOUBLE_EQ(t->getPageWidth(), 11000);
    EXPECT_EQ(t->getColumns(), 10);
    EXPECT_EQ(t->getRows(), 3);
    EXPECT_DOUBLE_EQ(t->getRowSeparation(), 125);
    // The old top margin is the new left; the old right margin
    // (8500 - 187.5 - 3 * 2625 - 2 * 125) the new top.
    EXPECT_DOUBLE_EQ(t->getLeftMargin(), 500);
    EXPECT_DOUBLE_EQ(t->getTopMargin(), 187.5);
    EXPECT_DOUBLE_EQ(t->getOutlineObject()->getLabelWidth(), 1000);
    // The cut-out turns with the label: its right-hand distance becomes
    // its top.
    const auto cutout = t->getClipObjects()->getObjectItem(2);
    EXPECT_DOUBLE_EQ(cutout->getLabelXPos(), 200);
    EXPECT_DOUBLE_EQ(cutout->getLabelYpos(), 2625 - 100 - 300);
    EXPECT_DOUBLE_EQ(cutout->getLabelWidth(), 400);
    EXPECT_DOUBLE_EQ(control.txt_pagewidth->getValue(), 11000) << "the fields are reloaded";
    control.cboPageOrientation->setCurrentIndex(0);
    EXPECT_EQ(control.getTemplateInfo()->writeObject(), before);
}

TEST_F(PageSetup, CutoutsAreAddedCopiedMovedAndDeletedWithTheTemplate)
{
    EXPECT_EQ(listNames(), cutoutNames());
    control.lstCutouts->item(0)->setText(QStringLiteral("Shape7"));
    control.getTemplateInfo()->getClipObjects()->getObjectItem(2)->setObjectName(QStringLiteral("Shape7"));
    control.cmdAdd->click();
    EXPECT_EQ(listNames(), (QStringList{QStringLiteral("Shape7"), QStringLiteral("shape8")}));
    EXPECT_EQ(clsRegion::storedValueOf(control.getTemplateInfo()->getClipObjects()->getObjectItem(3)->getCombineMode()), 4);
    EXPECT_FALSE(control.cmdDown->isEnabled());
    EXPECT_TRUE(control.cmdUp->isEnabled());

    // A copy of the first cut-out under the next free name, placed last.
    control.lstCutouts->setCurrentRow(0);
    control.cmdClone->click();
    EXPECT_EQ(listNames(), (QStringList{QStringLiteral("Shape7"), QStringLiteral("shape8"), QStringLiteral("shape9")}));
    const auto clip = control.getTemplateInfo()->getClipObjects();
    EXPECT_DOUBLE_EQ(clip->getObjectItem(4)->getLabelHeight(), 400);
    EXPECT_EQ(clip->getObjectItem(4)->getLabelShapeType(), 2);

    // Up then down gives the order back, in the list and the template.
    const QStringList order = cutoutNames();
    QTest::keyClick(control.lstCutouts, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(listNames(), cutoutNames());
    EXPECT_NE(cutoutNames(), order);
    QTest::keyClick(control.lstCutouts, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(cutoutNames(), order);
    QTest::keyClick(control.lstCutouts, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(cutoutNames(), order) << "the last row does not move down";

    // No keeps the cut-out; Yes on the last row selects the new last row.
    modMessageBox::recorder().queueReply(mb::No);
    QTest::keyClick(control.lstCutouts, Qt::Key_Delete);
    EXPECT_EQ(cutoutNames(), order);
    modMessageBox::recorder().queueReply(mb::Yes);
    control.cmdRemove->click();
    EXPECT_EQ(listNames(), (QStringList{QStringLiteral("Shape7"), QStringLiteral("shape8")}));
    EXPECT_EQ(control.lstCutouts->currentRow(), 1);
    for (int i = 0; i < 2; ++i) {
        modMessageBox::recorder().queueReply(mb::Yes);
        control.cmdRemove->click();
    }
    EXPECT_TRUE(cutoutNames().isEmpty());
    EXPECT_FALSE(control.txt_cutoutwidth->isEnabled());
    EXPECT_FALSE(control.cmdRemove->isEnabled());
    EXPECT_TRUE(control.cmdAdd->isEnabled());
}

TEST_F(PageSetup, ACutoutTurnedToAnEllipseWritesNoCornersAndBackWritesTheShownOnes)
{
    control.SSTab1->setCurrentIndex(2);
    control.cmdAdd->click();
    type(control.txt_CutoutRDW, QStringLiteral("30"));
    control.cboCutoutShape->setCurrentIndex(1);
    EXPECT_FALSE(control.txt_CutoutRDW->isVisible());
    const auto cutout = control.getTemplateInfo()->getClipObjects()->getObjectItem(3);
    EXPECT_EQ(cutout->getLabelShapeType(), 2);
    control.cboCutoutShape->setCurrentIndex(0);
    EXPECT_EQ(cutout->getLabelRDW(), 30);
    EXPECT_TRUE(control.txt_CutoutRDW->isVisible());
}

} // namespace
