// The composite-text entry control: its field list follows the tags while
// the user types, fields come and go through their dialogs, the shortcuts
// and the insert menu follow the control's modes.
#include "testsupport/waitFor.h"
#include "widgets/textinput/jCompositeText.h"
#include "widgets/textinput/tests/textInputTestSupport.h"

#include "objects/text/clsCompositeField.h"
#include "widgets/textinput/frmInsertSpecialChar.h"
#include "widgets/textinput/jLinkLabel.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTableWidget>

namespace {

// The names and the text are independent, so a test can put a tag in the text without listing its
// field.
std::shared_ptr<clsCompositeField> fieldWith(const QString& text, const QStringList& names)
{
    auto field = std::make_shared<clsCompositeField>();
    for (const QString& name : names) {
        auto db = std::make_shared<clsVFDatabase>();
        db->setFieldName(name);
        field->getVFList()->addVariableField(name, db);
    }
    field->setCompositeText(text);
    return field;
}

} // namespace

using CompositeText = TextInputTest;

TEST_F(CompositeText, TheEditButtonFollowsTheSelectedTag)
{
    jCompositeText control;
    // The temporary owner is gone after this statement, so the control has to take what it needs
    // from the raw pointer during the call. "<<Date>>" covers positions 0 to 7, the blank is 8 and
    // "<<Other>>" starts at 9; only Date is a listed field.
    control.initializeValues(fieldWith(QStringLiteral("<<Date>> <<Other>>"), {QStringLiteral("Date")}).get(), nullptr);
    jRichTextBox* box = control.getRtbBox();
    struct Case {
        const char* name;
        int start;
        int length;
        bool enabled;
    };
    const Case cases[] = {
        {"exactly the tag of a listed field", 0, 8, true},
        {"the tag with a trailing blank", 0, 9, false},
        {"the tag of a field not in the list", 9, 9, false},
        {"a caret right after the tag", 8, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->setSelection(c.start, c.length);
        // Called directly, so the button's state is checked for this selection whatever the box
        // has signalled by itself.
        control.executeSelectionChange();
        EXPECT_EQ(control.cmdEditVF->isEnabled(), c.enabled);
    }
    // A locked control given no field keeps its text but offers no editing, even with a whole tag
    // selected.
    control.setKvqLocked(true);
    control.initializeValues(nullptr, nullptr);
    box->setSelection(0, 8);
    control.executeSelectionChange();
    EXPECT_FALSE(control.cmdEditVF->isEnabled());
    // isHidden reports the explicit hiding; isVisible would be false anyway, as this control was
    // never shown.
    EXPECT_TRUE(control.cmdEditVF->isHidden());
    EXPECT_EQ(control.readCompositeText(), QStringLiteral("<<Date>> <<Other>>"));
}

TEST_F(CompositeText, ADeletedTagLosesItsFieldAndRegainsItWhenTypedBack)
{
    jCompositeText control;
    control.initializeValues(fieldWith(QStringLiteral("Hi <<Name>>"), {QStringLiteral("Name")}).get(), nullptr);
    jRichTextBox* box = control.getRtbBox();
    // "Hi " has 3 characters and the tag 8, so 11 is the caret right after the tag, and one
    // Backspace takes the tag whole.
    box->setSelection(11, 0);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(control.readCompositeText(), QStringLiteral("Hi "));
    // The field list follows the text: once the last tag of a field is gone, so is the field.
    EXPECT_EQ(control.compositeField()->getVFList()->getNumberOfVariableFields(), 0);
    EXPECT_FALSE(control.containsVFTags());

    // The clipboard carries only the tag's text, so the field that comes back must have been
    // remembered outside the list.
    QApplication::clipboard()->setText(QStringLiteral("<<Name>>"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(control.compositeField()->getVFList()->getVariableFieldByName(QStringLiteral("Name")));
    EXPECT_TRUE(control.containsVFTags());

    std::shared_ptr<clsCompositeField> taken;
    // Reading the values hands out a field whose text and list agree again, with one tag and one
    // field.
    control.readValues(taken);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->getCompositeText(), QStringLiteral("Hi <<Name>>"));
    EXPECT_EQ(taken->getVFList()->getNumberOfVariableFields(), 1);
}

TEST_F(CompositeText, FieldsAreInsertedAndEditedThroughTheirDialogs)
{
    jCompositeText control;
    control.initializeValues(fieldWith(QStringLiteral("ab"), {}).get(), nullptr);
    jRichTextBox* box = control.getRtbBox();
    box->setSelection(1, 0);
    // By keyboard the menu is opened from the Insert link, which has the
    // focus; the text gets it back, with the caret after the tag.
    control.show();
    // Focus checks mean something only in an active window, so the test stops here if the window
    // does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&control, kWaitForDefaultMs));
    // Accepts the box itself or a child of it as the place of typing.
    const auto typingInText = [&] {
        return QApplication::focusWidget() == box || box->isAncestorOf(QApplication::focusWidget());
    };

    // An empty answer acts as a cancelled dialog: it was asked for, yet the text stays as it was.
    dialog->answer.clear();
    control.jHyperLabel_Insert->setFocus();
    control.mnuInsertDate->trigger();
    EXPECT_EQ(dialog->lastKind, 3);
    EXPECT_EQ(control.readCompositeText(), QStringLiteral("ab"));

    dialog->answer = QStringLiteral("Date");
    control.jHyperLabel_Insert->setFocus();
    control.mnuInsertDate->trigger();
    EXPECT_EQ(control.readCompositeText(), QStringLiteral("a<<Date>>b"));
    // The caret was at 1 and the tag has 8 characters, so it now stands at 9; the next insertion
    // lands there, directly behind the first tag.
    EXPECT_EQ(box->selStart(), 9);
    EXPECT_TRUE(typingInText());
    // The new field is also copied to the field clipboard, not just added to this control's list.
    EXPECT_TRUE(clipboard->getCopiedVFDescs().getItemDescByName(QStringLiteral("Date")));
    EXPECT_EQ(control.compositeField()->getVFList()->getNumberOfVariableFields(), 1);

    // A name already in the list types its tag again and adds no field.
    control.mnuInsertSerialNumber->trigger();
    EXPECT_EQ(control.readCompositeText(), QStringLiteral("a<<Date>><<Date>>b"));
    EXPECT_EQ(control.compositeField()->getVFList()->getNumberOfVariableFields(), 1);

    // Editing renames the selected field and its tag; a selection with one
    // more character opens nothing.
    box->setSelection(1, 9);
    // The call count is compared because an unopened dialog leaves no other trace.
    const int before = dialog->calls;
    control.cmdEditVF_Click();
    EXPECT_EQ(dialog->calls, before);
    box->setSelection(1, 8);
    control.executeSelectionChange();
    // A click on a disabled button does nothing, so the state is asserted before the mouse is
    // used.
    ASSERT_TRUE(control.cmdEditVF->isEnabled());
    dialog->answer = QStringLiteral("When");
    QTest::mouseClick(control.cmdEditVF, Qt::LeftButton);
    // Just the selected tag is renamed; the second "<<Date>>" keeps its name.
    EXPECT_EQ(control.readCompositeText(), QStringLiteral("a<<When>><<Date>>b"));
    EXPECT_TRUE(control.compositeField()->getVFList()->getVariableFieldByName(QStringLiteral("When")));
}

TEST_F(CompositeText, ShortcutsAndMenuFollowTheModes)
{
    struct Case {
        const char* name;
        bool rtf;
        bool sc;
        bool symbol;
        bool scItem;
        bool symbolItem;
        bool tabItem;
    };
    // The tab item shows in rich text without special characters and gives way when they are
    // allowed. The separator is needed as soon as one of the three optional items shows.
    const Case cases[] = {
        {"plain text", false, false, false, false, false, false},
        {"plain text with special characters", false, true, false, true, false, false},
        {"rich text", true, false, false, false, false, true},
        {"rich text with special characters and symbols", true, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jCompositeText control;
        control.setKvqIsRTF(c.rtf);
        control.setKvqAllowSCTag(c.sc);
        control.setKvqShowInsertSymbol(c.symbol);
        // An action's visibility is its own flag, so the control need not be shown for these
        // checks.
        EXPECT_EQ(control.mnuInsertSpecialCharacter->isVisible(), c.scItem);
        EXPECT_EQ(control.mnuInsertSymbol->isVisible(), c.symbolItem);
        EXPECT_EQ(control.mnuInsertTab->isVisible(), c.tabItem);
        EXPECT_EQ(control.mnuInsertSep->isVisible(), c.scItem || c.symbolItem || c.tabItem);
        EXPECT_TRUE(control.mnuInsertDatabaseField->isVisible());
    }

    // Ctrl+H opens the dialog only when special characters are allowed.
    jCompositeText control;
    QVector<int> codes;
    QObject::connect(&control, &jCompositeText::eveKeyDown,
            [&codes](infRichTextBox*, int16_t& code, int16_t&) {
                // Pressing Ctrl+H also reports the Ctrl key itself as 17; leaving it out makes
                // each shortcut one entry.
                if (code != 17)
                    codes.push_back(code);
            });
    QTest::keyClick(control.getRtbBox(), Qt::Key_H, Qt::ControlModifier);
    // 72 is the key code of H: while special characters are not allowed, the key is passed on
    // unused.
    EXPECT_EQ(codes.value(0), 72);
    control.setKvqAllowSCTag(true);
    // The handler is set up before the key is sent, because the modal dialog holds the key click
    // until something closes it.
    whenDialogShows([](QWidget* modal) {
        auto* form = qobject_cast<frmInsertSpecialChar*>(modal);
        ASSERT_NE(form, nullptr);
        form->msgInsertSpecialChar->setCurrentCell(13, 0);
        QTest::mouseClick(form->cmdInsert, Qt::LeftButton);
    });
    QTest::keyClick(control.getRtbBox(), Qt::Key_H, Qt::ControlModifier);
    // The shortcut was used, so its listener sees the code already cleared.
    EXPECT_EQ(codes.value(1), 0);
    EXPECT_EQ(control.readCompositeText(), QStringLiteral("[[CR]]"));
    EXPECT_TRUE(control.containsSCTags());

    // Cancelling from the menu must leave the text with the one tag inserted before.
    whenDialogShows([](QWidget* modal) {
        QTest::mouseClick(qobject_cast<frmInsertSpecialChar*>(modal)->cmdCancel, Qt::LeftButton);
    });
    control.mnuInsertSpecialCharacter->trigger();
    EXPECT_EQ(control.readCompositeText(), QStringLiteral("[[CR]]"));
    control.setKvqAllowSCTag(false);
    EXPECT_FALSE(control.containsSCTags());
}

TEST_F(CompositeText, LayoutFollowsTheSizeWithinItsMinimum)
{
    jCompositeText control;
    control.show();
    const auto px = [&control](double twips) { return modTextInputTwips::toPixels(&control, twips); };
    control.resize(px(3000), px(1000));
    // The request lies below the minimum in both directions, so each side is raised to it: 3000 by
    // 1000 twips becomes 4800 by 2550.
    EXPECT_EQ(control.size(), QSize(px(4800), px(2550)));
    control.resize(px(6000), px(3000));
    EXPECT_EQ(control.jFilteredRTB1->geometry().top(), px(315));
    EXPECT_EQ(control.jFilteredRTB1->width(), control.width());
    // Heights are set in whole pixels, so the value in twips can be off by a rounding step; a
    // pixel is 15 twips at 96 dpi, within the tolerance of 20.
    EXPECT_NEAR(control.jFilteredRTB1->height() * modTextInputTwips::twipsPerPixel(&control), 2255, 20);
    EXPECT_EQ(control.cmdEditVF->geometry().bottomRight(), control.rect().bottomRight());

    // The stored property set gives the same control back.
    QVariantMap bag;
    // Both values differ from those of a new control, so finding them in the second one shows they
    // travelled through the bag.
    control.setKvqAllowSCTag(true);
    control.setKvqInputCharset(1);
    control.writeProperties(bag);
    jCompositeText loaded;
    loaded.readProperties(bag);
    EXPECT_TRUE(loaded.getKvqAllowSCTag());
    EXPECT_EQ(loaded.getKvqInputCharset(), 1);
    EXPECT_TRUE(loaded.getKvqAllowVFTag());
}
