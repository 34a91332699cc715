// The special-character dialog and the text box that inserts its tags, the
// rich-text box helpers, and the texts of the input windows in the
// language database.
#include "widgets/textinput/frmInsertSpecialChar.h"
#include "widgets/textinput/jCompositeText.h"
#include "widgets/textinput/jLinkLabel.h"
#include "widgets/textinput/jSCBox.h"
#include "widgets/textinput/tests/textInputTestSupport.h"

#include "core/taggedtext/modSpecialChars.h"
#include "graphics/clsDrawTarget.h"
#include "objects/text/clsRtfBox.h"
#include "objects/richtext/modSTF.h"
#include "objects/text/modRTB.h"
#include "texts/modL10.h"
#include "testsupport/fakeTextsServices.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using SpecialCharInput = TextInputTest;

TEST_F(SpecialCharInput, TheBoxInsertsTagsAndTreatsThemAsUnits)
{
    jSCBox box;
    QStringList changes;
    int enters = 0;
    QObject::connect(&box, &jSCBox::textChanged, [&changes](const QString& t) { changes.push_back(t); });
    QObject::connect(&box, &jSCBox::enterPressed, [&enters] { ++enters; });
    jRichTextBox* rtb = box.rtbSpecialChar;
    QTest::keyClicks(rtb, QStringLiteral("ab"));
    rtb->setSelection(1, 0);
    whenDialogShows([](QWidget* modal) {
        auto* form = qobject_cast<frmInsertSpecialChar*>(modal);
        form->msgInsertSpecialChar->setCurrentCell(13, 0);
        QTest::mouseClick(form->cmdInsert, Qt::LeftButton);
    });
    QTest::mouseClick(box.jHyperLabel_SC, Qt::LeftButton);
    EXPECT_EQ(box.getText(), QStringLiteral("a[[CR]]b"));
    EXPECT_EQ(rtb->selStart(), 7);
    EXPECT_EQ(changes.last(), QStringLiteral("a[[CR]]b"));

    whenDialogShows([](QWidget* modal) { qobject_cast<frmInsertSpecialChar*>(modal)->reject(); });
    QTest::mouseClick(box.jHyperLabel_SC, Qt::LeftButton);
    EXPECT_EQ(box.getText(), QStringLiteral("a[[CR]]b"));

    QTest::keyClick(rtb, Qt::Key_Backspace);
    EXPECT_EQ(box.getText(), QStringLiteral("ab"));
    box.insertText(QStringLiteral("[[LF]]"));
    rtb->setSelection(1, 0);
    QTest::keyClick(rtb, Qt::Key_Delete);
    EXPECT_EQ(box.getText(), QStringLiteral("ab"));

    box.insertText(QStringLiteral("[[FS]]"));
    rtb->setSelection(2, 0);
    EXPECT_EQ(rtb->selText(), QStringLiteral("[[FS]]"));

    QTest::keyClick(rtb, Qt::Key_Return);
    EXPECT_EQ(enters, 1);
    EXPECT_FALSE(box.getText().contains(QLatin1Char('\n')));

    // A picture without text is refused with the message; with text the text goes in.
    auto* picture = new QMimeData;
    picture->setImageData(QImage(2, 2, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(picture);
    rtb->setSelection(0, 0);
    QTest::keyClick(rtb, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
    auto* both = new QMimeData;
    both->setImageData(QImage(2, 2, QImage::Format_RGB32));
    both->setText(QStringLiteral("z"));
    QApplication::clipboard()->setMimeData(both);
    QTest::keyClick(rtb, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.getText(), QStringLiteral("za[[FS]]b"));
    EXPECT_EQ(rtb->embeddedObjectCount(), 0);
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);

    box.setEnabledState(false);
    EXPECT_FALSE(box.jHyperLabel_SC->isEnabled());
    EXPECT_FALSE(box.getEnabled());
}

TEST(RichTextBoxHelpers, LinesRunsAndEscapes)
{
    clsRtfBox box(QStringLiteral("one\r\n\r\nthree\r\n"));
    EXPECT_EQ(modRTB::getLines(&box), (QStringList{"one", "", "three"}));
    clsRtfBox empty;
    empty.setTextRTF(QString());
    EXPECT_TRUE(modRTB::getLines(&empty).isEmpty());

    QImage image(200, 100, QImage::Format_RGB32);
    clsDrawTarget device(&image);
    EXPECT_EQ(modRTB::getWrappedLines(&empty, &device, 1000, true), QStringList{QString()});
    // A line may be 20 units wider than the width before it is cut; word
    // wrap cuts before the last blank and drops it.
    clsRtfBox words(QStringLiteral("aaa bbb ccc"));
    words.setSelection(0, 1);
    const gdi::LogFont font = modRTB::getSelectionLogFont(&words, &device);
    const int32_t width = modSTF::getLineWidth(&device, font, 0, 0.0, 1.0, QStringLiteral("aaa bbb")) - 20;
    EXPECT_EQ(modRTB::getWrappedLines(&words, &device, width, true), (QStringList{"aaa bbb", "ccc"}));
    words.setSelection(0, 1);
    // Without word wrap the cut comes before the character that made the
    // line too wide, and nothing is dropped.
    const QStringList cut = modRTB::getWrappedLines(&words, &device, width, false);
    ASSERT_EQ(cut.size(), 2);
    EXPECT_TRUE(cut[0].startsWith(QStringLiteral("aaa bbb")));
    EXPECT_EQ(cut.join(QString()), QStringLiteral("aaa bbb ccc"));

    clsRtfBox runs(QStringLiteral("ab\tcd"));
    ASSERT_TRUE(modRTB::selectFormatRun(&runs, 0, 4));
    EXPECT_EQ(runs.selText(), QStringLiteral("ab\t"));
    ASSERT_TRUE(modRTB::selectFormatRun(&runs, 2, 4));
    EXPECT_EQ(runs.selText(), QStringLiteral("\t"));
    ASSERT_TRUE(modRTB::selectFormatRun(&runs, 3, 3));
    EXPECT_EQ(runs.selLength(), 1);
    runs.setSelection(4, 1);
    runs.applyFormat([](rtf::CharFormat& f) { f.bold = true; });
    ASSERT_TRUE(modRTB::selectFormatRun(&runs, 3, 4));
    EXPECT_EQ(runs.selText(), QStringLiteral("c"));

    EXPECT_EQ(modRTB::decodeEscapedCharacter(QStringLiteral("{\\rtf1 \\'e9}")), QStringLiteral("\u00e9"));
    EXPECT_EQ(modRTB::decodeEscapedCharacter(QStringLiteral("{\\rtf1 \\u2022?}")), QStringLiteral("\u07e6"));
    clsRtfBox accented(QStringLiteral("\u00e9"));
    accented.setSelection(0, 1);
    EXPECT_EQ(modRTB::getSelectedCharacter(&accented), QStringLiteral("\u00e9"));
    EXPECT_TRUE(modRTB::hasEscapedCharacter(&accented));

    EXPECT_EQ(modRTB::readNumberAt(QStringLiteral("\\fcharset204 x"), 10), 204);
    EXPECT_EQ(modRTB::readNumberAt(QStringLiteral("abc"), 2), 0);
}

TEST(RichTextBoxHelpers, LogFontOfTheSelection)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.setDotsPerMeterY(static_cast<int>(300 / 0.0254 + 0.5));
    image.setDotsPerMeterX(image.dotsPerMeterY());
    clsDrawTarget device(&image);
    clsRtfBox box(QStringLiteral("x"));
    box.setSelection(0, 1);
    box.applyFormat([](rtf::CharFormat& f) {
        f.points = 10;
        f.bold = true;
    });
    const gdi::LogFont font = modRTB::getSelectionLogFont(&box, &device);
    EXPECT_EQ(font.height, -42);
    EXPECT_EQ(font.weight, 700);
    EXPECT_EQ(font.outPrecision, 4);
    EXPECT_EQ(font.clipPrecision, 16);
    EXPECT_EQ(modRTB::getSelectionLogFont(&box, nullptr).height, 0);
}

TEST_F(SpecialCharInput, EveryShownTextIsInTheLanguageDatabase)
{
    testfakes::session().ready = true;
    modL10::openLanguageDatabaseAt(QStringLiteral(QUILLORY_BUILT_LANGUAGE_DATABASE), 1);
    QStringList shown;
    {
        frmInsertSpecialChar dialog;
        shown << QStringLiteral("Insert Special Character") << QStringLiteral("Insert") << QStringLiteral("Cancel")
              << QStringLiteral("Help") << QStringLiteral("Character") << QStringLiteral("Description");
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Insérer un caractère spécial"));
        EXPECT_EQ(dialog.cmdInsert->text(), QStringLiteral("Insérer"));
        EXPECT_EQ(dialog.msgInsertSpecialChar->horizontalHeaderItem(0)->text(), QStringLiteral("Caractère"));
        EXPECT_EQ(dialog.msgInsertSpecialChar->item(13, 1)->text(), QStringLiteral("Retour chariot"));
        EXPECT_EQ(dialog.msgInsertSpecialChar->item(37 + 72, 1)->text(), QStringLiteral("Code étendu 200"));
    }
    for (const auto& row : modSpecialChars::getSpecialCharRows())
        if (!row.description.startsWith(QStringLiteral("Extended")))
            shown << row.description;
    jCompositeText control;
    jSCBox box;
    for (QAction* a : control.mnuInsert->actions())
        if (!a->isSeparator())
            shown << a->text();
    shown << control.jHyperLabel_Insert->text() << control.cmdEditVF->text() << box.jHyperLabel_SC->text()
          << QStringLiteral("Extended Code {%s}");
    for (const QString& text : shown) {
        int32_t index = 0;
        EXPECT_TRUE(modL10::findEnglishIndex(text, index)) << text.toStdString();
    }
    modL10::localizeControls(control.getControls());
    EXPECT_EQ(control.cmdEditVF->text(), QStringLiteral("Modi&fier..."));
    EXPECT_EQ(control.mnuInsertSpecialCharacter->text(), QStringLiteral("Caractère s&pécial..."));
    modL10::releaseLanguageDatabase();
    modL10::clearStrings();
    testfakes::session().ready = false;
}
