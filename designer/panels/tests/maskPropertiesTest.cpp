/*
 * Tests the mask record and the editor control that shows it. The record is checked through its
 * written text, its setters and its reader, which must agree on limits and defaults. The editor is
 * handed a shared record, fills its controls from it and writes back into it when
 * getMaskProperties is called. The last test follows which controls are enabled or visible.
 */
#include "shell/preferences/clsMaskProperties.h"
#include "widgets/controls/jColorLabel.h"
#include "designer/panels/jMaskProperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

// Builds the exact text expected around the items, including the line end after the closing tag.
QString block(const QString& items)
{
    return QStringLiteral("<MaskProperties>") + items + QStringLiteral("</MaskProperties>\r\n");
}

// Each value differs from the default (false, 0, 0, 0), so a field that is lost or not reset shows
// up in the comparisons.
clsMaskProperties filled()
{
    clsMaskProperties m;
    m.setApplyMaskColor(true);
    m.setMaskColorOption(1);
    m.setMaskColor(0xFF);
    m.setMaskTolerance(30);
    return m;
}

} // namespace

TEST(MaskProperties, WritesItsBlockAndReadsItBackExactly)
{
    const clsMaskProperties m = filled();
    const QString text = m.writeObject();
    // Colours are written as decimal numbers, so 0xFF appears as 255. The order of the keys and
    // the line ends are part of the comparison.
    EXPECT_EQ(text, block(QStringLiteral("<ApplyMaskColor>True</ApplyMaskColor>\r\n"
                                         "<MaskColorOption>1</MaskColorOption>\r\n"
                                         "<MaskColor>255</MaskColor>\r\n"
                                         "<MaskTolerance>30</MaskTolerance>\r\n")));
    clsMaskProperties back;
    back.readObject(text);
    EXPECT_EQ(back.writeObject(), text);
}

TEST(MaskProperties, ToleranceIsClampedOnEveryPath)
{
    struct Case {
        int32_t given;
        int32_t held;
    } cases[] = {{150, 100}, {-5, 0}, {100, 100}, {0, 0}, {42, 42}};
    // The setter and the reader must clamp alike to 0..100: 150 is held as 100 and -5 as 0,
    // whether set or read from text.
    for (const Case& c : cases) {
        clsMaskProperties set;
        set.setMaskTolerance(c.given);
        EXPECT_EQ(set.getMaskTolerance(), c.held) << c.given;

        clsMaskProperties read;
        read.readObject(block(QStringLiteral("<MaskTolerance>%1</MaskTolerance>").arg(c.given)));
        EXPECT_EQ(read.getMaskTolerance(), c.held) << c.given;
    }
}

TEST(MaskProperties, ReadingGivesEachMissingKeyItsDefaultNotTheHeldValue)
{
    // The buffers have no outer tag. "TRUE" counts as true whatever its case, while "yes" does
    // not. A tolerance halfway between two whole numbers goes to the even one: 2.5 gives 2 and 3.5
    // gives 4. An empty colour reads as 0.
    struct Case {
        const char* buffer;
        bool apply;
        int32_t option, color, tolerance;
    } cases[] = {
        {"", false, 0, 0, 0},
        {"<ApplyMaskColor>TRUE</ApplyMaskColor>", true, 0, 0, 0},
        {"<ApplyMaskColor>yes</ApplyMaskColor><MaskColor>16777215</MaskColor>", false, 0, 0xFFFFFF, 0},
        {"<MaskColorOption>1</MaskColorOption><MaskTolerance>2.5</MaskTolerance>", false, 1, 0, 2},
        {"<MaskTolerance>3.5</MaskTolerance><MaskColor></MaskColor>", false, 0, 0, 4},
    };
    for (const Case& c : cases) {
        // Starting from a filled record proves the reset: with an empty buffer the tolerance must
        // go from 30 to 0, not stay at 30.
        clsMaskProperties m = filled();
        m.readObject(QString::fromLatin1(c.buffer));
        EXPECT_EQ(m.getApplyMaskColor(), c.apply) << c.buffer;
        EXPECT_EQ(m.getMaskColorOption(), c.option) << c.buffer;
        EXPECT_EQ(m.getMaskColor(), c.color) << c.buffer;
        EXPECT_EQ(m.getMaskTolerance(), c.tolerance) << c.buffer;
    }
}

TEST(MaskProperties, AssignCopiesAndNothingChangesNothing)
{
    clsMaskProperties target;
    const clsMaskProperties source = filled();
    // The cast gives the null pointer a type for the call. Assigning it must leave the target at
    // its defaults.
    target.assignObject(static_cast<const clsMaskProperties*>(nullptr));
    EXPECT_FALSE(target.getApplyMaskColor());
    target.assignObject(&source);
    EXPECT_EQ(target.writeObject(), source.writeObject());
}

TEST(MaskPropertiesEditor, FillsFromTheRecordAndWritesBackIntoTheSameRecord)
{
    jMaskProperties editor;
    auto record = std::make_shared<clsMaskProperties>(filled());
    editor.setMaskProperties(record);
    EXPECT_TRUE(editor.chkApplyMaskColor->isChecked());
    EXPECT_EQ(editor.cboMaskColorOption->currentIndex(), 1);
    EXPECT_EQ(editor.jColorLabel_MaskColor->getBackColor(), 0xFF);
    EXPECT_EQ(editor.jSpinText_Tolerance->value(), 30);

    // These edits stay in the controls; the record still holds the old values until
    // getMaskProperties is called.
    editor.cboMaskColorOption->setCurrentIndex(0);
    editor.jColorLabel_MaskColor->setBackColor(0x00FF00);
    editor.jSpinText_Tolerance->setValue(77);
    editor.chkApplyMaskColor->setChecked(false);
    EXPECT_TRUE(record->getApplyMaskColor()) << "the record changes only when read back";

    const MaskPropertiesPtr back = editor.getMaskProperties();
    // The same pointer comes back, so whoever shares the record sees the edits without assigning
    // anything.
    EXPECT_EQ(back, record);
    EXPECT_FALSE(record->getApplyMaskColor());
    EXPECT_EQ(record->getMaskColorOption(), 0);
    EXPECT_EQ(record->getMaskColor(), 0x00FF00);
    EXPECT_EQ(record->getMaskTolerance(), 77);

    // With no record set there is nothing to write into, and the editor returns nullptr instead of
    // making a new record.
    editor.setMaskProperties(nullptr);
    EXPECT_EQ(editor.getMaskProperties(), nullptr);
}

TEST(MaskPropertiesEditor, EnablingFollowsTheCheckBoxAndTheWholeControl)
{
    jMaskProperties editor;
    // isVisible is true only for widgets whose window is shown, so the visibility checks below
    // need this call.
    editor.show();
    const QList<QWidget*> below = {editor.lblColor, editor.cboMaskColorOption, editor.jColorLabel_MaskColor,
                                   editor.lblTolerance, editor.jSpinText_Tolerance};
    // The object name in the message tells which of the five controls failed.
    auto allEnabled = [&](bool expected) {
        for (QWidget* w : below)
            EXPECT_EQ(w->isEnabled(), expected) << w->objectName().toStdString();
    };
    EXPECT_FALSE(editor.chkApplyMaskColor->isChecked());
    allEnabled(false);
    editor.chkApplyMaskColor->setChecked(true);
    allEnabled(true);

    // The swatch shows only for a fixed colour.
    EXPECT_FALSE(editor.jColorLabel_MaskColor->isVisible());
    editor.cboMaskColorOption->setCurrentIndex(1);
    EXPECT_TRUE(editor.jColorLabel_MaskColor->isVisible());
    editor.cboMaskColorOption->setCurrentIndex(0);
    EXPECT_FALSE(editor.jColorLabel_MaskColor->isVisible());
    EXPECT_TRUE(editor.lblColor->isVisible());

    // Disabling the whole control must also disable the check box. After enabling it again the
    // controls below come back because the box is still checked.
    editor.setEnabled(false);
    EXPECT_FALSE(editor.chkApplyMaskColor->isEnabled());
    allEnabled(false);
    editor.setEnabled(true);
    EXPECT_TRUE(editor.chkApplyMaskColor->isEnabled());
    allEnabled(true);
}
