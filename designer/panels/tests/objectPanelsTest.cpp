/*
 * Tests the property panels of the designer as a user works them: a stored object fills the panel,
 * keys and clicks change it, and the panel is read back into an object. The rule checked
 * throughout is that showing a value must not change it, since several panels show rounded or
 * simplified values. An untouched panel therefore has to give back the stored object exactly, and
 * an edit may change just what it concerns. Most tests compare the written text of two objects,
 * which catches a change in any written property.
 */
#include "designer/panels/jDrawProperties.h"
#include "designer/panels/jFillProperties.h"
#include "designer/panels/jImageProperties.h"
#include "designer/panels/jMaskProperties.h"
#include "designer/panels/jRTF.h"
#include "objects/text/clsTextField.h"
#include "widgets/textinput/jCompositeText.h"
#include "widgets/textinput/jRichTextBox.h"
#include <QAction>
#include "objects/images/clsImage.h"
#include "widgets/controls/jAngleBox.h"
#include "designer/panels/jFontProperties.h"
#include "designer/panels/jTextProperties.h"
#include "designer/panels/jTextTransformation.h"
#include "widgets/controls/jDimensions.h"
#include "widgets/controls/jTextbox.h"
#include "widgets/controls/jAngle.h"
#include "widgets/controls/jSpinText.h"
#include "graphics/modColor.h"
#include "objects/text/clsRtfBox.h"
#include "objects/text/clsText.h"
#include "document/clsDrawProperties.h"
#include "document/clsFillProperties.h"
#include "texts/modServices.h"
#include "widgets/controls/infColorDialog.h"
#include "widgets/controls/jColorLabel.h"
#include "widgets/controls/jDrawPattern.h"
#include "widgets/controls/jDrawWidth.h"
#include "widgets/controls/jFillPattern.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Choose Color answering every opening with one colour.
class PickingColorDialog : public infColorDialog {
public:
    explicit PickingColorDialog(int32_t color) : m_color(color) {}
    // Gives the fixed colour whatever the parent and the starting colour are, so no window opens
    // and the test does not wait for a user.
    std::optional<int32_t> chooseColor(QWidget*, int32_t) override { return m_color; }

private:
    int32_t m_color;
};

} // namespace

TEST(OutlinePanel, OnlyWhatTheUserChangedIsWrittenBack)
{
    clsDrawProperties stored;
    stored.setDrawPattern(6); // inside solid, shown as Solid
    stored.setDrawWidth(1.0); // shown as 0.07 pt
    stored.setDrawColor(0x123456);
    jDrawProperties panel;
    panel.writeValuesToUI(stored);

    // The copy starts equal to the stored record, so any difference after the read was written by
    // the untouched panel.
    clsDrawProperties untouched;
    untouched.assignObject(stored);
    panel.readValuesFromUI(untouched);
    EXPECT_EQ(untouched.writeObject(), stored.writeObject());

    // The user picks the next pattern and a colour; the width stays exact.
    QTest::keyClick(panel.jDrawPattern1->combo, Qt::Key_Down);
    modServices::Service<infColorDialog>::install(std::make_shared<PickingColorDialog>(0x00FF00));
    QTest::mouseClick(panel.jDrawColor, Qt::LeftButton);
    modServices::Service<infColorDialog>::uninstall();
    clsDrawProperties edited;
    edited.assignObject(stored);
    panel.readValuesFromUI(edited);
    // Pattern 6 is shown as Solid, so the next entry down stores 1.
    EXPECT_EQ(edited.getDrawPattern(), 1);
    EXPECT_EQ(edited.getDrawColor(), 0x00FF00);
    // Taking the shown 0.07 pt instead would store 0.07 * 1000 / 72, about 0.97, and the width
    // would shrink by merely opening the panel.
    EXPECT_EQ(edited.getDrawWidth(), 1.0);

    // A typed width is taken as shown.
    QLineEdit* width = panel.jDrawWidth1->cboDrawWidth->lineEdit();
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("2"));
    QTest::keyClick(width, Qt::Key_Return);
    panel.readValuesFromUI(edited);
    // A width is stored in thousandths of an inch and typed in points, 72 to the inch: 2 points
    // become 2000 / 72, about 27.8.
    EXPECT_DOUBLE_EQ(edited.getDrawWidth(), 2000.0 / 72);
}

TEST(FillPanel, StyleSwitchesKeepBothGroupsAndOnlyEditsAreWritten)
{
    clsFillProperties stored;
    // Style 1 is the gradient, so its group is visible first. The pattern and fill colour are
    // stored as well, to see that they survive.
    stored.setFillStyle(1);
    stored.setfillPattern(7);
    stored.setFillColor(0x0000FF);
    stored.getGradientProperties().setGradientType(4);
    stored.getGradientProperties().setStartColor(0x111111);
    stored.getGradientProperties().setEndColor(0x222222);
    jFillProperties panel;
    panel.show();
    panel.writeValuesToUI(stored);
    EXPECT_TRUE(panel.fraGradient->isVisible());
    EXPECT_FALSE(panel.fraPattern->isVisible());

    // Both groups must come back unchanged, also the one that is hidden.
    clsFillProperties copy;
    copy.assignObject(stored);
    panel.readValuesFromUI(copy);
    EXPECT_EQ(copy.writeObject(), stored.writeObject());

    // The swap is made while the gradient is shown and the style changed afterwards, so the edit
    // has to outlast the switch to the other group.
    QTest::mouseClick(panel.imgSwap, Qt::LeftButton);
    QTest::mouseClick(panel.optPattern, Qt::LeftButton);
    EXPECT_TRUE(panel.fraPattern->isVisible());
    // "Transparent" is an explicit choice of its own.
    panel.jFillPattern1->combo->setFocus();
    // Setting entry 0 gives the key a known start; the key press then makes the choice a user's
    // edit and lands on the entry for pattern 1.
    panel.jFillPattern1->combo->setCurrentIndex(0);
    QTest::keyClick(panel.jFillPattern1->combo, Qt::Key_Down);
    panel.readValuesFromUI(copy);
    EXPECT_EQ(copy.getFillStyle(), 0);
    EXPECT_EQ(copy.getfillPattern(), 1);
    EXPECT_EQ(copy.getFillColor(), 0x0000FF);
    // The style is now pattern, yet the gradient keeps its type 4 and takes the swapped colours:
    // the start goes from 0x111111 to 0x222222 and the end the other way.
    EXPECT_EQ(copy.getGradientProperties().getGradientType(), 4);
    EXPECT_EQ(copy.getGradientProperties().getStartColor(), 0x222222);
    EXPECT_EQ(copy.getGradientProperties().getEndColor(), 0x111111);
}

TEST(FontPanel, MixedFormattingSurvivesAndOnlyEditedAttributesChange)
{
    clsText stored;
    {
        // The first 4 characters are made bold and the other 10 stay plain, so no single bold
        // state is true of the whole text.
        clsRtfBox box;
        box.setTextRTF(QStringLiteral("Bold and plain"));
        box.setSelection(0, 4);
        box.applyFormat([](rtf::CharFormat& f) { f.bold = true; });
        stored.setTextRTF(box.textRTF());
    }
    stored.setFontName(QStringLiteral("Liberation Serif"));
    stored.setFontSize(14);
    // The reserved colour stands for no background, which the panel shows as an unchecked box with
    // the swatch hidden.
    stored.setBackColor(static_cast<int32_t>(modColor::reservedColor));
    jFontProperties panel;
    panel.show();
    panel.writeValuesToUI(stored);
    // Mixed text shows as unchecked. If that state were written back, the bold word would lose its
    // formatting; the comparison of the RTF below guards against it.
    EXPECT_FALSE(panel.chkBold->isChecked());
    EXPECT_FALSE(panel.chkBackColor->isChecked());
    EXPECT_FALSE(panel.jColorLabel_BackColor->isVisible());

    clsText copy;
    copy.assignObject(stored);
    panel.readValuesFromUI(copy);
    EXPECT_EQ(copy.getTextRTF(), stored.getTextRTF());

    // One edited attribute applies to the whole text, while bold, font name and size must stay as
    // stored.
    QTest::mouseClick(panel.chkItalic, Qt::LeftButton);
    panel.readValuesFromUI(copy);
    clsRtfBox box;
    box.setTextRTF(copy.getTextRTF());
    box.setSelection(0, 4);
    EXPECT_EQ(box.selFormat().bold, true);
    // Start 5 and length 9 cover "and plain"; the 14 below is the length of the whole text.
    box.setSelection(5, 9);
    EXPECT_EQ(box.selFormat().bold, false);
    box.setSelection(0, 14);
    EXPECT_EQ(box.selFormat().italic, true);
    EXPECT_EQ(copy.getFontName(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(copy.getFontSize(), 14);
    // No background stays an explicit choice.
    EXPECT_EQ(copy.getBackColor(), static_cast<int32_t>(modColor::reservedColor));
}

TEST(TextStylePanel, StoredRotationSignAndWidthScalingSurviveUnlessEdited)
{
    struct Case {
        const char* what;
        int32_t style;
        double angle;
        double scaling;
        bool stretch;
        int32_t shownAngle;
        bool shownStretch;
    };
    // In each case what is shown differs from what is stored or hides part of it. An angle of -90
    // is shown as 90, and a stretch that is allowed at 45 degrees or in circular text is shown as
    // unchecked. At 180 degrees the stretch is shown as it is stored.
    const Case cases[] = {
        {"turned clockwise", 0, -90, 1.0, false, 90, false},
        {"stretched at 45 degrees", 0, 45, 1.5, true, 45, false},
        {"stretched at 180 degrees", 0, 180, 1.25, true, 180, true},
        {"circular text keeps its stretch", 1, 0, 2.0, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clsText stored;
        stored.setTextStyle(c.style);
        stored.getStraightTextProperties().setAngle(c.angle);
        stored.getStraightTextProperties().setWidthScaling(c.scaling);
        stored.getStraightTextProperties().allowWidthScaling(c.stretch);
        jTextTransformation panel;
        panel.writeValuesToUI(stored);
        EXPECT_EQ(panel.jAngle1->getCurrentValue(), c.shownAngle);
        EXPECT_EQ(panel.chkScaleWidth->isChecked(), c.shownStretch);
        clsText copy;
        copy.assignObject(stored);
        panel.readValuesFromUI(copy);
        // Writing the shown values back would turn -90 into 90 and lose the scaling of 1.5 at 45
        // degrees.
        EXPECT_EQ(copy.writeObject(), stored.writeObject());
    }

    // A rotation the user types is stored as shown, and stretching that no
    // longer applies is dropped with it.
    clsText text;
    text.setTextStyle(0);
    text.getStraightTextProperties().setAngle(-90);
    text.getStraightTextProperties().setWidthScaling(1.5);
    text.getStraightTextProperties().allowWidthScaling(true);
    jTextTransformation panel;
    panel.show();
    panel.writeValuesToUI(text);
    QLineEdit* rotation = panel.jAngle1->jstAngle->txtSpin;
    rotation->selectAll();
    // No Enter follows, so reading the panel has to take the text still being typed.
    QTest::keyClicks(rotation, QStringLiteral("45"));
    panel.readValuesFromUI(text);
    EXPECT_EQ(text.getStraightTextProperties().getAngle(), 45);
    // Stretching does not apply at 45 degrees, so an edited angle clears the permission and sets
    // the scaling back from 1.5 to 1.0. The untouched 45 degree case above keeps both.
    EXPECT_FALSE(text.getStraightTextProperties().isWidthScalingAllowed());
    EXPECT_EQ(text.getStraightTextProperties().getWidthScaling(), 1.0);

    // The spy is attached after the panel was filled, so the signals counted come from the key
    // press alone.
    QSignalSpy styles(&panel, &jTextTransformation::textStyleChanged);
    panel.cboTextStyle->setFocus();
    QTest::keyClick(panel.cboTextStyle, Qt::Key_Down);
    ASSERT_EQ(styles.count(), 1);
    // Down moves the style from 0 to 1, the circular one, and its frame replaces the others.
    EXPECT_EQ(styles[0][0].toInt(), 1);
    EXPECT_TRUE(panel.fraCircular->isVisible());
    EXPECT_FALSE(panel.fraFlexible->isVisible());
}

TEST(TextPropertiesPanel, EditsItsOwnCopyAndMovesTheTextOnlyWhenAsked)
{
    clsText original;
    original.setTextStyle(2);
    original.setCoordinates(1000, 2000, 3000, 500);
    jTextProperties panel;
    panel.show();
    panel.setTextObject(original, 0);
    // Opening an object must not change it, so the panel's copy still writes the same text.
    EXPECT_EQ(panel.getTextObject().writeObject(), original.writeObject());

    QLineEdit* width = panel.jDimensions1->jTextBoxW->txtNumber;
    width->setFocus();
    width->selectAll();
    // The panel's copy follows the typing without Enter. The width becomes 4000 there, the left
    // edge stays at 1000 and the original keeps its width of 3000.
    QTest::keyClicks(width, QStringLiteral("4000"));
    const clsText& edited = panel.getTextObject();
    EXPECT_EQ(edited.getLeft(), 1000);
    EXPECT_EQ(edited.getWidth(), 4000);
    EXPECT_EQ(original.getWidth(), 3000);
}

TEST(ImagePanel, AStoredAngleSurvivesUnlessAnotherIsPicked)
{
    struct Case {
        double stored;
        int32_t shown;
    };
    // The box offers quarter turns, so other angles are shown as one of them: -90 as 0, 45 and 100
    // as 90.
    const Case cases[] = {{-90, 0}, {45, 90}, {270, 270}, {100, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        clsImage image;
        image.setAngle(c.stored);
        image.setMaintainAspect(false);
        jImageProperties panel;
        panel.writeImagePropertiesToUI(image);
        EXPECT_EQ(panel.jAngleBox1->getAngle(), c.shown);
        EXPECT_FALSE(panel.chkAspect->isChecked());
        panel.readImagePropertiesFromUI(image);
        // Reading the panel without an edit keeps the stored angle; 45 must not become the 90 that
        // is shown.
        EXPECT_EQ(image.getAngle(), c.stored);
        QTest::keyClick(panel.jAngleBox1->imgCboAngle, Qt::Key_Down);
        panel.readImagePropertiesFromUI(image);
        // Down picks the entry after the one shown, not after the stored angle: a stored 45 is
        // shown as 90 and becomes 180. At 270 the list ends and nothing changes.
        EXPECT_EQ(image.getAngle(), c.shown == 270 ? 270 : c.shown + 90);
    }
}

TEST(ImagePanel, StoredPropertiesComeBackAndSetTheCaption)
{
    // The ampersand marks the shortcut letter in Qt and has to survive in the caption as stored.
    const QVariantMap stored{{"Enabled", false}, {"kvqAspectCaption", "Keep Rat&io"}};
    jImageProperties panel;
    panel.readProperties(stored);
    EXPECT_EQ(panel.chkAspect->text(), QStringLiteral("Keep Rat&io"));
    // The disabled state set on the panel reaches the controls inside it.
    EXPECT_FALSE(panel.jAngleBox1->isEnabled());
    QVariantMap written;
    panel.writeProperties(written);
    EXPECT_EQ(written, stored);
    // A panel with default values writes no properties, so the map stays empty.
    jImageProperties fresh;
    written.clear();
    fresh.writeProperties(written);
    EXPECT_TRUE(written.isEmpty());
}

TEST(ImagePanel, TheBackgroundMaskIsEditedOnThePageAndOnlyWhenRead)
{
    clsImage image;
    image.getMaskProperties().setMaskColor(0x00FF00);
    image.getMaskProperties().setMaskTolerance(12);
    jImageProperties panel;
    panel.writeImagePropertiesToUI(image);
    EXPECT_FALSE(panel.jMaskProperties1->chkApplyMaskColor->isChecked());
    // The click changes the control on the page. The image follows when the panel is read, which
    // keeps the edit open to being dropped.
    panel.jMaskProperties1->chkApplyMaskColor->click();
    EXPECT_FALSE(image.getMaskProperties().getApplyMaskColor());
    panel.readImagePropertiesFromUI(image);
    EXPECT_TRUE(image.getMaskProperties().getApplyMaskColor());
    // The colour and tolerance were not edited and must come through the nested mask editor
    // unchanged.
    EXPECT_EQ(image.getMaskProperties().getMaskColor(), 0x00FF00);
    EXPECT_EQ(image.getMaskProperties().getMaskTolerance(), 12);
}

TEST(RichTextPanel, FormatsTheSelectionAndKeepsTheTextObjectsValues)
{
    clsTextField field;
    // The same word is set as composite text and as formatted text, so the panel has matching
    // content from both.
    field.getCompositeField().setCompositeText(QStringLiteral("Hello"));
    field.getTextProperties().setTextRTF(QStringLiteral("Hello"));
    field.getTextProperties().getTextBoxProperties().setVAlign(2);
    field.getTextProperties().setUseBackColor(false);
    jRTF panel;
    panel.initializeValues(field, nullptr);
    EXPECT_EQ(panel.getVerticalAlignment(), 2);
    EXPECT_FALSE(panel.chkBackColor->isChecked());

    jRichTextBox* box = panel.jCompositeText1->getRtbBox();
    box->setSelection(0, 2);
    // The action works on the selection in the box, here "He". The selection is set again before
    // each check, so the result does not depend on what the action leaves selected.
    panel.actBold->trigger();
    box->setSelection(0, 2);
    EXPECT_EQ(box->selFormat().bold, true);
    box->setSelection(2, 3);
    EXPECT_EQ(box->selFormat().bold, false);
    panel.actAlignMiddle->trigger();
    panel.readValues(field);
    // The alignment goes from the stored 2 to 1 because its action was triggered, while the unused
    // background colour stays off.
    EXPECT_EQ(field.getTextProperties().getTextBoxProperties().getVAlign(), 1);
    EXPECT_FALSE(field.getTextProperties().getUseBackColor());
    EXPECT_EQ(field.getTextProperties().getTextStr(), QStringLiteral("Hello"));
    EXPECT_TRUE(field.getTextProperties().getTextRTF().contains(QStringLiteral("\\b")));
    EXPECT_FALSE(panel.isBlank());
}

// A width typed and left for another control (no Enter, so the box tells
// nobody) is what Ok takes; a width out of range is not.
TEST(OutlinePanel, AWidthTypedAndLeftWithoutEnterIsTheOneTaken)
{
    struct Case {
        const char* typed;
        double taken;
    };
    // 3 points are stored as 3000 / 72, about 41.7, and 0 is a valid width. 100 is out of range,
    // so the 1.0 of a new record stays.
    const Case cases[] = {{"3", 3000.0 / 72}, {"0", 0.0}, {"100", 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        clsDrawProperties stored;
        QWidget window;
        // The window owns both controls and deletes them when it goes out of scope, so they are
        // not deleted here.
        auto* panel = new jDrawProperties(&window);
        auto* next = new QLineEdit(&window);
        next->move(0, 300);
        window.show();
        // Focus moves between controls only in an active window, and this test depends on the
        // width box losing it.
        QApplication::setActiveWindow(&window);
        panel->writeValuesToUI(stored);
        QLineEdit* width = panel->jDrawWidth1->cboDrawWidth->lineEdit();
        width->setFocus();
        width->selectAll();
        QTest::keyClicks(width, QString::fromLatin1(c.typed));
        // Leaving the box without Enter is the case under test, so the panel must find the typed
        // text by itself when it is read.
        next->setFocus();
        clsDrawProperties edited;
        edited.assignObject(stored);
        panel->readValuesFromUI(edited);
        EXPECT_DOUBLE_EQ(edited.getDrawWidth(), c.taken);
    }
}
