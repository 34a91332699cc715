// The text field dialog's editor: the formatting keys act on the selection
// as the buttons do, a selection over two fonts names none, and the dialog
// can be closed whatever its focus.
#include "designer/dialogs/frmEllipse.h"
#include "designer/dialogs/frmTextField.h"
#include "designer/dialogs/modObjectDialogs.h"
#include "designer/panels/jRTF.h"
#include "objects/text/clsText.h"
#include "objects/text/clsTextField.h"
#include "widgets/controls/jArcSpan.h"
#include "widgets/controls/jColorLabel.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/controls/jFontName.h"
#include "widgets/textinput/jCompositeText.h"
#include "widgets/textinput/jRichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Shown {
    jRTF panel;
    jRichTextBox* box = nullptr;
    Shown()
    {
        clsTextField field;
        panel.initializeValues(field, nullptr);
        box = panel.jCompositeText1->getRtbBox();
        panel.show();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("Card holder"));
        box->setSelection(0, 4);
    }
};

TEST(TextFieldEditor, FormattingKeysChangeTheSelectionAndNeverReachTheText)
{
    struct Case {
        Qt::Key key;
        std::function<bool(jRTF&, jRichTextBox&)> done;
    } cases[] = {
        {Qt::Key_B, [](jRTF& p, jRichTextBox& b) { return b.selFormat().bold.value_or(false) && p.actBold->isChecked(); }},
        {Qt::Key_I, [](jRTF& p, jRichTextBox& b) { return b.selFormat().italic.value_or(false) && p.actItalic->isChecked(); }},
        {Qt::Key_U,
         [](jRTF& p, jRichTextBox& b) { return b.selFormat().underline.value_or(false) && p.actUnderline->isChecked(); }},
        {Qt::Key_M,
         [](jRTF& p, jRichTextBox& b) { return (b.alignment() & Qt::AlignHCenter) && p.actAlignCenter->isChecked(); }},
        {Qt::Key_R, [](jRTF& p, jRichTextBox& b) { return (b.alignment() & Qt::AlignRight) && p.actAlignRight->isChecked(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        Shown shown;
        QTest::keyClick(shown.box, c.key, Qt::ControlModifier);
        EXPECT_TRUE(c.done(shown.panel, *shown.box));
        EXPECT_EQ(shown.box->text(), QStringLiteral("Card holder"));
        // Ctrl+L puts the alignment back.
        QTest::keyClick(shown.box, Qt::Key_L, Qt::ControlModifier);
        EXPECT_TRUE(shown.box->alignment() & Qt::AlignLeft);
    }
    // A second Ctrl+B takes the bold away again.
    Shown shown;
    QTest::keyClick(shown.box, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(shown.box, Qt::Key_B, Qt::ControlModifier);
    EXPECT_FALSE(shown.box->selFormat().bold.value_or(true));
}

TEST(TextFieldEditor, ASelectionOverTwoFontsEmptiesTheFontNameBox)
{
    Shown shown;
    shown.box->applyFormat([](rtf::CharFormat& f) { f.fontName = QStringLiteral("Liberation Serif"); });
    shown.box->setSelection(0, 11);
    QApplication::processEvents();
    EXPECT_TRUE(shown.panel.jFontName1->cboFontName->currentText().isEmpty());
    shown.box->setSelection(0, 2);
    QApplication::processEvents();
    EXPECT_EQ(shown.panel.jFontName1->getFontName(), QStringLiteral("Liberation Serif"));
}

// "Back Color" shows its swatch and paints the text box in that colour;
// unticked, the swatch hides and the box has the window background, and the
// text keeps the swatch's last colour with the flag off.
TEST(TextFieldEditor, TheBackColorShowsItsSwatchAndColoursTheBox)
{
    clsTextField field;
    field.getTextProperties().setUseBackColor(true);
    field.getTextProperties().setBackColor(0x0000FF); // red, stored as 0x00BBGGRR
    jRTF panel;
    panel.initializeValues(field, nullptr);
    panel.show();
    jRichTextBox* box = panel.jCompositeText1->getRtbBox();
    EXPECT_TRUE(panel.jBackColorLabel->isVisible());
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 0, 0));

    panel.chkBackColor->click();
    EXPECT_FALSE(panel.jBackColorLabel->isVisible());
    EXPECT_EQ(box->palette().color(QPalette::Base), QApplication::palette(box).color(QPalette::Base));
    clsTextField read;
    panel.readValues(read);
    EXPECT_FALSE(read.getTextProperties().getUseBackColor());
    EXPECT_EQ(read.getTextProperties().getBackColor(), 0x0000FF);

    panel.chkBackColor->click();
    EXPECT_TRUE(panel.jBackColorLabel->isVisible());
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 0, 0));
}

// Every object dialog, with the focus in each of its text editors while
// another tab is brought up, is destroyed cleanly.
TEST(ObjectDialogs, CloseWithTheFocusInAnEditorOnAnotherTab)
{
    for (int32_t type : modObjectDialogs::kinds()) {
        const int editors = [type] {
            auto dialog = modObjectDialogs::makeDialog(type, nullptr);
            return dialog ? static_cast<int>(dialog->findChildren<jRichTextBox*>().size()) : 0;
        }();
        for (int editor = 0; editor < editors; ++editor) {
            SCOPED_TRACE(type * 100 + editor);
            auto dialog = modObjectDialogs::makeDialog(type, nullptr);
            dialog->show();
            QApplication::setActiveWindow(dialog.get());
            for (int page = 0; page < dialog->SSTab1->count(); ++page) {
                dialog->SSTab1->setCurrentIndex(page);
                jRichTextBox* box = dialog->findChildren<jRichTextBox*>().at(editor);
                if (box->isVisible())
                    box->setFocus();
                QApplication::processEvents();
            }
            for (int page = 0; page < dialog->SSTab1->count(); ++page)
                dialog->SSTab1->setCurrentIndex(page);
            QApplication::processEvents();
            dialog.reset();
        }
    }
}

// On the ellipse dialog's shape tab each angle's label stands level with
// its own box, left of it, in every shape that shows the angles.
TEST(ObjectDialogs, TheEllipsesAngleLabelsStandBesideTheirBoxes)
{
    frmEllipse dialog;
    dialog.setOriginalObject(nullptr);
    dialog.show();
    for (QRadioButton* option : {dialog.optArc, dialog.optPie}) {
        option->click();
        QApplication::processEvents();
        const std::pair<QLabel*, jSpinText*> rows[] = {
            {dialog.findChild<QLabel*>(QStringLiteral("lblStartAngle")), dialog.jArcSpan1->jstArcStart},
            {dialog.findChild<QLabel*>(QStringLiteral("lblEndAngle")), dialog.jArcSpan1->jstArcEnd}};
        for (const auto& [label, spin] : rows) {
            SCOPED_TRACE(label->text().toStdString());
            ASSERT_TRUE(label->isVisible());
            const QRect box(spin->txtSpin->mapTo(&dialog, QPoint(0, 0)), spin->txtSpin->size());
            const QRect caption(label->mapTo(&dialog, QPoint(0, 0)), label->size());
            EXPECT_GE(caption.center().y(), box.top());
            EXPECT_LE(caption.center().y(), box.bottom());
            EXPECT_LT(caption.right(), box.left());
        }
    }
}

} // namespace
