// The filtered rich-text input control driven as a user drives it: typing
// under the input sets, pasting, tags as units, Enter, and its properties.
#include "testsupport/waitFor.h"
#include "widgets/textinput/jFilteredRTB.h"
#include "widgets/textinput/tests/textInputTestSupport.h"

#include "core/collections/clsEventLock.h"

#include <QDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace {

// Counts what a control raised, so that a test can check both that something happened and that it
// happened once.
struct Events {
    int textChanged = 0;
    int enter = 0;
    QVector<int> keyCodes;
};

void follow(jFilteredRTB& control, Events& events)
{
    QObject::connect(&control, &jFilteredRTB::eveTextChanged, [&events](infRichTextBox*) { ++events.textChanged; });
    QObject::connect(&control, &jFilteredRTB::eveEnterPressed, [&events] { ++events.enter; });
    QObject::connect(&control, &jFilteredRTB::eveKeyDown,
                     [&events](infRichTextBox*, int16_t& code, int16_t&) {
                         // A simulated key with a modifier also presses Shift (16) or Ctrl (17);
                         // these are dropped so that a combination gives one entry.
                         if (code != 16 && code != 17)
                             events.keyCodes.push_back(code);
                     });
}

// Goes through the real clipboard and Ctrl+V, so the box's own paste handling and the filter both
// run.
void paste(jRichTextBox* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

using FilteredRTB = TextInputTest;

TEST_F(FilteredRTB, TypingAndPastingUnderTheInputSets)
{
    struct Case {
        const char* name;
        int set;
        bool rtf;
        bool vf;
        const char* typed;
        const char* pasted;
        const char* expected;
    };
    // A typed tag is lost because filtering follows each key: the first "<" is refused before a
    // whole tag can exist. Pasting brings "<<Name>>" in one change, so the tag passes and just the
    // x and y around it go. Number 17 lies past the last fixed set and restricts nothing, so even
    // a tab stays.
    const Case cases[] = {
        {"digits refuse a letter", 1, false, false, "1a2", "", "12"},
        {"pasted punctuation goes", 1, false, false, "", "12-34", "1234"},
        {"upper-case set folds typing", 7, false, false, "ab", "", "AB"},
        {"folding in RTF mode too", 7, true, false, "a1", "", "A1"},
        {"a tag typed one by one is lost", 1, false, true, "<<N>>", "", ""},
        {"a pasted tag stays whole", 1, false, true, "5", "x<<Name>>y", "5<<Name>>"},
        {"the empty set keeps everything", 17, false, false, "a\tb", "", "a\tb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jFilteredRTB control;
        // The modes and the set come before the text, so the first key already meets the rules of
        // the case.
        control.setKvqIsRTF(c.rtf);
        control.setKvqAllowVFTag(c.vf);
        control.setKvqInputCharset(c.set);
        QTest::keyClicks(control.rtbFilter, QString::fromUtf8(c.typed));
        // An empty string means no paste in this case.
        if (*c.pasted)
            paste(control.rtbFilter, QString::fromUtf8(c.pasted));
        EXPECT_EQ(control.rtbFilter->text(), QString::fromUtf8(c.expected));
    }
}

TEST_F(FilteredRTB, FilteringKeepsTheCaretAfterTheUsersText)
{
    jFilteredRTB control;
    control.setKvqInputCharset(1);
    control.setText(QStringLiteral("1234"));
    control.rtbFilter->setSelection(2, 0);
    // The X makes "12x34" with the caret at 3; removing it brings the caret back to 2 instead of
    // sending it to an end of the text.
    QTest::keyClick(control.rtbFilter, Qt::Key_X);
    EXPECT_EQ(control.rtbFilter->text(), QStringLiteral("1234"));
    EXPECT_EQ(control.rtbFilter->selStart(), 2);
    // The paste gives "12a5b34" with the caret at 5. Two removed characters stood before it, so it
    // ends at 3, right after the 5.
    paste(control.rtbFilter, QStringLiteral("a5b"));
    EXPECT_EQ(control.rtbFilter->text(), QStringLiteral("12534"));
    EXPECT_EQ(control.rtbFilter->selStart(), 3);
    // Typing on shows that the caret really is there: the 6 lands between 5 and 3.
    QTest::keyClick(control.rtbFilter, Qt::Key_6);
    EXPECT_EQ(control.rtbFilter->text(), QStringLiteral("125634"));
}

TEST_F(FilteredRTB, SettersFilterAndRaiseTheChangeOnce)
{
    jFilteredRTB control;
    Events events;
    follow(control, events);
    control.setKvqInputCharset(1);
    // This setter filters and raises one change for the whole operation, not a second one for the
    // filtering.
    control.setKvqText(QStringLiteral("x1y2"));
    EXPECT_EQ(control.getKvqText(), QStringLiteral("12"));
    EXPECT_EQ(events.textChanged, 1);
    control.setText(QStringLiteral("9z"));
    EXPECT_EQ(control.getText(), QStringLiteral("9"));
    // setText filters as well but raises nothing, so the count stays at 1.
    EXPECT_EQ(events.textChanged, 1);

    // While a host holds the queue nothing is filtered or raised.
    {
        // The lock ends with this block. The q typed under it stays in the text although the set
        // holds digits only.
        clsEventLock lock(control.getEventQueue());
        control.rtbFilter->setSelection(1, 0);
        QTest::keyClick(control.rtbFilter, Qt::Key_Q);
        EXPECT_EQ(control.rtbFilter->text(), QStringLiteral("9q"));
    }
    // Releasing the queue does not make up for the change missed meanwhile.
    EXPECT_EQ(events.textChanged, 1);
    // Changing the tag mode filters the present text again, which finally removes the q.
    control.setKvqAllowSCTag(true);
    EXPECT_EQ(control.rtbFilter->text(), QStringLiteral("9"));
}

TEST_F(FilteredRTB, AllowedTagsAreUnitsForTheCaretAndDeletion)
{
    struct Case {
        const char* name;
        bool allowVF;
        int caret;
        Qt::Key key;
        const char* expected;
    };
    // "a<<Name>>b": the tag covers positions 1 to 8.
    const Case cases[] = {
        {"Backspace after the tag", true, 9, Qt::Key_Backspace, "ab"},
        {"Delete before the tag", true, 1, Qt::Key_Delete, "ab"},
        {"Backspace before the tag", true, 1, Qt::Key_Backspace, "<<Name>>b"},
        {"tags not allowed", false, 9, Qt::Key_Backspace, "a<<Name>b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jFilteredRTB control;
        control.setKvqAllowVFTag(c.allowVF);
        control.setText(QStringLiteral("a<<Name>>b"));
        control.rtbFilter->setSelection(c.caret, 0);
        QTest::keyClick(control.rtbFilter, c.key);
        EXPECT_EQ(control.rtbFilter->text(), QString::fromLatin1(c.expected));
    }

    // A click inside the tag selects it whole; typing replaces it.
    jFilteredRTB control;
    control.resize(300, 60);
    // The control is shown so that the text is laid out and a character has a place to click.
    control.show();
    control.setKvqAllowVFTag(true);
    control.setText(QStringLiteral("a<<Name>>b"));
    // The qualified call is needed because jRichTextBox has a document() of its own that returns
    // the run model and hides the one of QTextEdit.
    QTextCursor inside(control.rtbFilter->QTextEdit::document());
    inside.setPosition(4);
    const QPoint at = control.rtbFilter->cursorRect(inside).center();
    // Mouse events of a text edit arrive at its viewport, and cursorRect is in viewport
    // coordinates too.
    QTest::mouseClick(control.rtbFilter->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(control.rtbFilter->selText(), QStringLiteral("<<Name>>"));
    QTest::keyClick(control.rtbFilter, Qt::Key_Z);
    EXPECT_EQ(control.rtbFilter->text(), QStringLiteral("azb"));

    // A locked box selects everything on a click.
    control.setKvqLocked(true);
    QTest::mouseClick(control.rtbFilter->viewport(), Qt::LeftButton, {}, at);
    // The text is now "azb", so a length of 3 is the whole of it.
    EXPECT_EQ(control.rtbFilter->selLength(), 3);
}

TEST_F(FilteredRTB, EnterEndsPlainTextAndBreaksRichText)
{
    struct Case {
        bool rtf;
        Qt::KeyboardModifiers modifiers;
        int enter;
        int code;
        const char* text;
    };
    // In plain text Enter is used up: the listener sees code 0 and no break is typed. Shift+Enter,
    // and Enter in rich text, keep code 13 and add a break, which counts as CR LF in the text.
    const Case cases[] = {
        {false, Qt::NoModifier, 1, 0, "ab"},
        {false, Qt::ShiftModifier, 0, 13, "ab\r\n"},
        {true, Qt::NoModifier, 0, 13, "ab\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        jFilteredRTB control;
        control.setKvqIsRTF(c.rtf);
        Events events;
        follow(control, events);
        QTest::keyClicks(control.rtbFilter, QStringLiteral("ab"));
        // Drops the codes of a and b, so that what follows is the Return key alone.
        events.keyCodes.clear();
        QTest::keyClick(control.rtbFilter, Qt::Key_Return, c.modifiers);
        EXPECT_EQ(events.enter, c.enter);
        // Asserted rather than expected, because the next check reads entry 0.
        ASSERT_EQ(events.keyCodes.size(), 1);
        EXPECT_EQ(events.keyCodes[0], c.code);
        EXPECT_EQ(control.rtbFilter->text(), QString::fromLatin1(c.text));
    }
}

TEST_F(FilteredRTB, APictureIsNeverPastedIntoTheText)
{
    jFilteredRTB control;
    control.setText(QStringLiteral("ab"));
    control.rtbFilter->setSelection(2, 0);
    // No delete is needed: the clipboard takes ownership of the data in setMimeData.
    auto* data = new QMimeData;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    data->setImageData(picture);
    QApplication::clipboard()->setMimeData(data);
    QTest::keyClick(control.rtbFilter, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(control.rtbFilter->text(), QStringLiteral("ab"));
    EXPECT_EQ(control.rtbFilter->embeddedObjectCount(), 0);
    // Exactly one message may appear, so a paste reported by two routes would fail here; its text
    // has to name the kind of object refused.
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("Picture")))
        << modMessageBox::recorder().last().text.toStdString();
}

TEST_F(FilteredRTB, PropertiesAndTheirStoredSet)
{
    jFilteredRTB control;
    // A negative length becomes 0, which means no limit.
    control.setKvqMaxLength(-5);
    EXPECT_EQ(control.getKvqMaxLength(), 0);
    control.setKvqInputCharset(1);
    // Going from set 1 to number 0 leaves the digits as the custom set, so the custom set starts
    // from the last fixed one.
    control.setKvqInputCharset(0);
    EXPECT_EQ(control.getKvqCustomCharset(), QStringLiteral("0123456789"));

    // A custom set chosen while set 1 is in force filters from the next change on.
    jFilteredRTB custom;
    custom.setKvqInputCharset(1);
    custom.setText(QStringLiteral("12"));
    // Unlike a change of the tag mode, a new custom set leaves the present text alone: "12" stays
    // although ABC has no digits.
    custom.setKvqCustomCharset(QStringLiteral("ABC"));
    EXPECT_EQ(custom.getKvqInputCharset(), 1);
    EXPECT_EQ(custom.rtbFilter->text(), QStringLiteral("12"));
    custom.rtbFilter->setSelection(2, 0);
    // This key filters the whole text "12a" by ABC: the digits go and the a is folded to A.
    QTest::keyClicks(custom.rtbFilter, QStringLiteral("a"));
    EXPECT_EQ(custom.rtbFilter->text(), QStringLiteral("A"));

    control.show();
    // 100 twips is below the minimum, so the control takes 165 by 315 instead, and the box fills
    // it completely.
    control.resize(modTextInputTwips::toPixels(&control, 100), modTextInputTwips::toPixels(&control, 100));
    EXPECT_EQ(control.width(), modTextInputTwips::toPixels(&control, 165));
    EXPECT_EQ(control.height(), modTextInputTwips::toPixels(&control, 315));
    EXPECT_EQ(control.rtbFilter->geometry(), control.rect());

    QVariantMap bag;
    jFilteredRTB stored;
    stored.setKvqAllowVFTag(true);
    // The set is chosen before the text, so "code39" is stored folded, as set 10 has capitals and
    // digits but no small letters.
    stored.setKvqInputCharset(10);
    stored.setKvqText(QStringLiteral("code39"));
    stored.writeProperties(bag);
    // The enabled state was not changed here, and the stored set leaves it out.
    EXPECT_FALSE(bag.contains(QStringLiteral("kvqEnabled")));
    jFilteredRTB loaded;
    loaded.readProperties(bag);
    EXPECT_EQ(loaded.getKvqText(), QStringLiteral("CODE39"));
    EXPECT_TRUE(loaded.getKvqAllowVFTag());
    EXPECT_EQ(loaded.getKvqInputCharset(), 10);
}

TEST_F(FilteredRTB, ReadValueGivesEveryTagTheFormatOfItsFirstCharacter)
{
    jFilteredRTB control;
    control.setKvqIsRTF(true);
    control.setKvqAllowVFTag(true);
    control.setText(QStringLiteral("x<<Name>>"));
    jRichTextBox* box = control.rtbFilter;
    {
        // The host holds the queue while it formats part of a tag.
        clsEventLock lock(control.getEventQueue());
        // In "x<<Name>>" these four characters are "me>>"; the first five, with the x, keep the
        // default colour.
        box->setSelection(5, 4);
        box->applyFormat([](rtf::CharFormat& f) { f.color = 0x0000FF; });
        box->setSelection(1, 8);
    }
    // The tag now has two colours, so the selection has no common one.
    EXPECT_FALSE(box->selFormat().color.has_value());
    control.readValue();
    box->setSelection(1, 8);
    ASSERT_TRUE(box->selFormat().color.has_value());
    // The first "<" of the tag still had the default colour 0, and reading the value gives it to
    // the whole tag.
    EXPECT_EQ(*box->selFormat().color, 0u);
}

namespace {

// A dialog whose own part goes first when it is destroyed: its change
// handler then has nothing left to write into.
class TabbedDialog : public QDialog {
public:
    TabbedDialog()
    {
        tabs = new QTabWidget(this);
        tabs->addTab(new QWidget, QStringLiteral("One"));
        box = new jFilteredRTB;
        tabs->addTab(box, QStringLiteral("Two"));
        (new QVBoxLayout(this))->addWidget(tabs);
        // The connection ends only in the QObject part of the destructor, after the members are
        // gone and the child widgets are deleted. A change raised by the box in between would
        // write through the emptied pointer, which is how the test notices it.
        QObject::connect(box, &jFilteredRTB::eveTextChanged, this, [this](infRichTextBox*) { ++*changes; });
    }
    QTabWidget* tabs = nullptr;
    jFilteredRTB* box = nullptr;
    std::unique_ptr<int> changes = std::make_unique<int>(0);
};

} // namespace

// The focus in the box of a page chosen by the program, when the dialog
// goes while shown or after it was hidden: the box tells nothing to the
// half destroyed dialog.
TEST_F(FilteredRTB, AClosingDialogHearsNothingFromTheBoxWithTheFocus)
{
    // Hiding first moves the focus away before destruction; deleting the shown dialog makes that
    // happen during it.
    for (const bool hideFirst : {false, true}) {
        SCOPED_TRACE(hideFirst ? "hidden, then destroyed" : "destroyed while shown");
        auto* dialog = new TabbedDialog;
        dialog->show();
        QApplication::setActiveWindow(dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog, kWaitForDefaultMs));
        dialog->tabs->setCurrentIndex(1);
        dialog->box->rtbFilter->setFocus();
        // Lets the page change and the focus take effect before the focus is relied on.
        QApplication::processEvents();
        ASSERT_TRUE(dialog->box->rtbFilter->hasFocus());
        QTest::keyClicks(dialog->box->rtbFilter, QStringLiteral("ab"));
        // Leaving the box while the dialog stays tells its handler.
        dialog->tabs->setCurrentIndex(0);
        QApplication::processEvents();
        // At least one, because the typing may raise changes of its own besides the one for
        // leaving the box.
        EXPECT_GE(*dialog->changes, 1);
        dialog->tabs->setCurrentIndex(1);
        // The focus has to be back in the box, or the deletion would not take it away and would
        // test nothing.
        dialog->box->rtbFilter->setFocus();
        QApplication::processEvents();
        if (hideFirst)
            dialog->hide();
        // There is no check after this: a change reaching the half destroyed dialog would show as
        // a crash.
        delete dialog;
        // Delivers events still waiting after the deletion, so a late one shows in this round.
        QApplication::processEvents();
    }
}

namespace {

// Tab types a tab in rich text; Shift+Tab, Ctrl+Tab and Ctrl+Shift+Tab leave
// the box for the control before or after it, so the keyboard is never
// trapped in the text.
TEST_F(FilteredRTB, TabTypesWhileShiftOrCtrlTabLeaveTheBox)
{
    struct Case {
        Qt::KeyboardModifiers modifiers;
        int goesTo; // -1 the control before, 0 the box, 1 the one after
        const char* text;
    };
    const Case cases[] = {
        {Qt::NoModifier, 0, "ab\t"},
        {Qt::ShiftModifier, -1, "ab"},
        {Qt::ControlModifier, 1, "ab"},
        {Qt::ControlModifier | Qt::ShiftModifier, -1, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.modifiers));
        QDialog dialog;
        // The three controls are created in the order they are meant to be tabbed through, because
        // Qt's focus chain follows creation and not the layout.
        auto* before = new QLineEdit(&dialog);
        auto* box = new jFilteredRTB(&dialog);
        // Rich text is the mode in which a plain Tab types a character.
        box->setKvqIsRTF(true);
        auto* after = new QLineEdit(&dialog);
        auto* layout = new QVBoxLayout(&dialog);
        for (QWidget* w : std::initializer_list<QWidget*>{before, box, after})
            layout->addWidget(w);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, kWaitForDefaultMs));
        box->rtbFilter->setFocus();
        QApplication::processEvents();
        // Without the focus in the box at the start, the place it goes to would prove nothing.
        ASSERT_TRUE(box->rtbFilter->hasFocus());
        QTest::keyClicks(box->rtbFilter, QStringLiteral("ab"));
        QTest::keyClick(box->rtbFilter, Qt::Key_Tab, c.modifiers);
        // For 0 the inner text box is expected and not the control around it, since the inner one
        // holds the focus.
        QWidget* expected = c.goesTo < 0 ? static_cast<QWidget*>(before)
                           : c.goesTo > 0 ? static_cast<QWidget*>(after)
                                          : static_cast<QWidget*>(box->rtbFilter);
        EXPECT_EQ(QApplication::focusWidget(), expected);
        // The text is checked as well, so a key that both left the box and typed a tab would fail.
        EXPECT_EQ(box->rtbFilter->text(), QString::fromLatin1(c.text));
    }
}

} // namespace
