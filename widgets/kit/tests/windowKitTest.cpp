/*
 * Builds real widgets from the window kit and reads back their layouts, properties and recorded
 * events. rowItems() turns a layout into a list of names, so one comparison covers both content
 * and order, and clickWhileRunning() takes a modal dialog to its end without a user. Two panel
 * subclasses record which entry they are asked to show. The menu and message box tests work on
 * state that outlives a single test (session, language strings, message recorder), so they set or
 * clear it themselves.
 */
#include "testsupport/waitFor.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/clsWrappingRow.h"
#include "widgets/kit/jListEditorPanel.h"
#include "widgets/kit/modPermission.h"
#include "widgets/kit/modWindowKit.h"

#include "core/collections/clsItemDescList.h"
#include "texts/clsRecordingMessageBox.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/modL10.h"
#include "widgets/lists/jItemDescList.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QDialogButtonBox>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// What a row or column holds in order: object names, "|" for the stretch.
QStringList rowItems(QBoxLayout* row)
{
    // An item without a widget reads as "|", so a nested layout would look the same as the
    // stretch.
    QStringList items;
    for (int i = 0; i < row->count(); ++i) {
        QLayoutItem* item = row->itemAt(i);
        items << (item->widget() ? item->widget()->objectName() : QStringLiteral("|"));
    }
    return items;
}

// Clicks the button once the dialog runs and answers how the dialog ended.
int clickWhileRunning(QDialog& dialog, QPushButton* button)
{
    // Both timers are started before exec() and fire in its event loop, since exec() does not
    // return until the dialog is closed.
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    // The second timer only starts a third, which puts the check behind the click whatever the
    // order of the first two.
    QTimer::singleShot(0, &dialog, [&dialog] {
        // A button that does not close the dialog leaves it to the test.
        QTimer::singleShot(0, &dialog, [&dialog] {
            // 42 is neither Rejected (0) nor Accepted (1), so it tells the caller that the click
            // left the dialog open. A dialog the click has closed is no longer visible and keeps
            // its own result.
            if (dialog.isVisible())
                dialog.done(42);
        });
    });
    return dialog.exec();
}

TEST(DialogButtons, RowKeepsTheOrderAskedForRightAlignedWithOkTheDefault)
{
    QDialog dialog;
    clsDialogButtons buttons(&dialog);
    QPushButton* ok = buttons.ok();
    QPushButton* apply = buttons.apply();
    QPushButton* cancel = buttons.cancel();
    QPushButton* help = buttons.help();
    QHBoxLayout* row = buttons.row();
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(row);

    // The stretch comes first and takes the spare width, which pushes the buttons to the right;
    // they follow in the order they were made.
    EXPECT_EQ(rowItems(row), (QStringList{"|", "cmdOK", "cmdApply", "cmdCancel", "cmdHelp"}));
    const struct {
        QPushButton* button;
        const char* caption;
    } captions[] = {{ok, "Ok"}, {apply, "&Apply"}, {cancel, "Cancel"}, {help, "Help"}};
    for (const auto& c : captions) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.button->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(c.button->parentWidget(), &dialog);
        // Exactly one of the four may be the default: the expected value is true for ok and false
        // for the other three.
        EXPECT_EQ(c.button->isDefault(), c.button == ok);
    }
    // The row is handed over once: the layout owns it.
    EXPECT_EQ(buttons.row(), nullptr);
}

TEST(DialogButtons, CancelAndCloseRejectUnlessTheWindowHandlesThem)
{
    struct Case {
        const char* name;
        bool windowHandles;
        bool close;
        int expected;
    };
    // In the last case the click must not end the dialog, so the result is the 42 of
    // clickWhileRunning(). The first two end with Rejected before that fallback can act.
    const Case cases[] = {
        {"cancel rejects", false, false, QDialog::Rejected},
        {"close rejects", false, true, QDialog::Rejected},
        {"window handles cancel", true, false, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case, so no result or button is carried over from the case before.
        QDialog dialog;
        clsDialogButtons buttons(&dialog);
        // Called before the button is made, as a setting may only reach the buttons made after it.
        buttons.windowHandlesButtons(c.windowHandles);
        QPushButton* button = c.close ? buttons.close() : buttons.cancel();
        (new QVBoxLayout(&dialog))->addLayout(buttons.row());
        EXPECT_EQ(clickWhileRunning(dialog, button), c.expected);
    }
}

TEST(DialogButtons, SettingsApplyToTheButtonsMadeAfterThem)
{
    QDialog dialog;
    clsDialogButtons buttons(&dialog);
    QPushButton* ok = buttons.ok();
    // Changed between two buttons on purpose: ok keeps its autoDefault, while cancel and help,
    // made from here on, lose theirs.
    buttons.plainButtons();
    QPushButton* cancel = buttons.cancel();
    buttons.onLeft();
    QPushButton* help = buttons.help();
    // Both settings are switched back in one chain, so cmdMore lands on the right again and has
    // autoDefault like ok.
    buttons.onLeft(false).plainButtons(false);
    QPushButton* more = buttons.add("cmdMore", u"&More");
    QHBoxLayout* row = buttons.row();
    (new QVBoxLayout(&dialog))->addLayout(row);

    // cmdHelp was made third but stands first, left of the stretch; the other three keep the order
    // they were made in.
    EXPECT_EQ(rowItems(row), (QStringList{"cmdHelp", "|", "cmdOK", "cmdCancel", "cmdMore"}));
    // Enter stays with OK while Cancel or Help has the focus.
    EXPECT_TRUE(ok->autoDefault());
    EXPECT_FALSE(cancel->autoDefault());
    EXPECT_FALSE(help->autoDefault());
    EXPECT_TRUE(more->autoDefault());
}

TEST(DialogButtons, BoxPlacesTheButtonsByTheirRoles)
{
    QDialog dialog;
    clsDialogButtons buttons(&dialog, clsDialogButtons::Arrangement::Box);
    // Only the caption is given, so the object name checked below is still the usual cmdOK.
    QPushButton* ok = buttons.ok(u"OK");
    QPushButton* cancel = buttons.cancel();
    QPushButton* help = buttons.help();
    QDialogButtonBox* box = buttons.box();
    // Stops the test here on null, because the role checks below use the box.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(buttons.row(), nullptr);
    // A QDialogButtonBox orders its buttons by role and by the platform's style, so the roles are
    // compared and not the positions.
    EXPECT_EQ(box->buttonRole(ok), QDialogButtonBox::AcceptRole);
    EXPECT_EQ(box->buttonRole(cancel), QDialogButtonBox::RejectRole);
    EXPECT_EQ(box->buttonRole(help), QDialogButtonBox::HelpRole);
    EXPECT_EQ(ok->objectName(), QStringLiteral("cmdOK"));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
}

TEST(DialogButtons, ColumnStacksTheButtonsAboveTheFreeSpace)
{
    QDialog dialog;
    clsDialogButtons buttons(&dialog, clsDialogButtons::Arrangement::Column);
    // ok() takes a caption and an object name of the window's choice; close() keeps its usual
    // name, cmdClose.
    buttons.ok(u"Find &Next", "cmdFindNext");
    buttons.close();
    QVBoxLayout* column = buttons.column();
    ASSERT_NE(column, nullptr);
    (new QHBoxLayout(&dialog))->addLayout(column);
    // The stretch is last here, so the free space lies below the buttons and they stay at the top.
    EXPECT_EQ(rowItems(column), (QStringList{"cmdFindNext", "cmdClose", "|"}));
    EXPECT_EQ(buttons.row(), nullptr);
}

TEST(DialogButtons, FrameHoldsTheRowWithoutMargins)
{
    QDialog dialog;
    clsDialogButtons buttons(&dialog);
    QPushButton* ok = buttons.ok();
    // ok was made before this call and must still end up as a child of the frame, not of the
    // dialog.
    QWidget* frame = buttons.frame("fraCommands");
    EXPECT_EQ(frame->objectName(), QStringLiteral("fraCommands"));
    EXPECT_EQ(frame->parentWidget(), &dialog);
    EXPECT_EQ(ok->parentWidget(), frame);
    ASSERT_NE(frame->layout(), nullptr);
    // A default QMargins is zero on all four sides, so the row lines up with whatever surrounds
    // the frame.
    EXPECT_EQ(frame->layout()->contentsMargins(), QMargins());
}

TEST(DialogButtons, PlacedButtonsInAFrameAreOnlyMadeAndStillActOnTheWindow)
{
    QDialog dialog;
    auto* frame = new QWidget(&dialog);
    // With Placed no layout is built: row(), column() and box() all answer null, and the buttons
    // are only made, named and parented.
    clsDialogButtons buttons(&dialog, clsDialogButtons::Arrangement::Placed);
    // Comes before the buttons are made, so that they get the frame as their parent.
    buttons.inFrame(frame);
    QPushButton* next = buttons.ok(u"&Next", "cmdNext");
    QPushButton* cancel = buttons.cancel(u"&Cancel", "cmdCancel_1");
    EXPECT_EQ(buttons.row(), nullptr);
    EXPECT_EQ(buttons.column(), nullptr);
    EXPECT_EQ(buttons.box(), nullptr);
    for (QPushButton* button : {next, cancel}) {
        EXPECT_EQ(button->parentWidget(), frame);
        EXPECT_EQ(button->objectName(), button == next ? QStringLiteral("cmdNext") : QStringLiteral("cmdCancel_1"));
    }
    EXPECT_TRUE(next->isDefault());
    // The window places them; Cancel still closes the dialog.
    (new QHBoxLayout(frame))->addWidget(cancel);
    // The button's parent is the frame, yet the click has to reject the dialog that was given to
    // the constructor.
    EXPECT_EQ(clickWhileRunning(dialog, cancel), QDialog::Rejected);
}

TEST(WindowKit, ButtonAndBuddyLabel)
{
    QWidget window;
    auto* entry = new QLineEdit(&window);
    QLabel* named = modWindowKit::buddyLabel(&window, "lblName", QStringLiteral("&Name:"), entry);
    // A null name leaves the object name empty, and without the last argument the label has no
    // buddy.
    QLabel* plain = modWindowKit::buddyLabel(&window, nullptr, QStringLiteral("Plain"));
    EXPECT_EQ(named->objectName(), QStringLiteral("lblName"));
    EXPECT_EQ(named->buddy(), entry);
    EXPECT_TRUE(plain->objectName().isEmpty());
    EXPECT_EQ(plain->buddy(), nullptr);

    QPushButton* takes = modWindowKit::button(&window, "cmdGo", QStringLiteral("&Go"));
    QPushButton* leaves = modWindowKit::button(&window, "cmdFind", QStringLiteral("&Find"),
                                               modWindowKit::Enter::LeavesToDefault, QStringLiteral("Find it"));
    EXPECT_EQ(takes->objectName(), QStringLiteral("cmdGo"));
    EXPECT_TRUE(takes->toolTip().isEmpty());
    EXPECT_EQ(leaves->toolTip(), QStringLiteral("Find it"));
    EXPECT_FALSE(leaves->autoDefault());
}

// The record windows' View menu: the two view items and the four
// navigation items, named for records or for pages, each with an access key
// of its own in every language.
TEST(WindowKit, EachItemOfTheViewMenuHasAKeyOfItsOwnInEveryLanguage)
{
    // The session is shared by the tests of this program; it is set back to not ready at the end
    // so that later tests start as before.
    testfakes::session().ready = true;
    for (int32_t language = 0; language <= 4; ++language) {
        modL10::openLanguageDatabaseAt(QStringLiteral(QUILLORY_BUILT_LANGUAGE_DATABASE), language);
        // Made anew in each pass, after the language is opened, because an action keeps the text
        // it was given.
        QAction single(modL10::getLocalizedString(QStringLiteral("&Single Record View")));
        QAction spreadsheet(modL10::getLocalizedString(QStringLiteral("S&preadsheet View")));
        // These four serve both views: setNavigationCaptions() overwrites their texts on each
        // call.
        QAction first, previous, next, last;
        for (int view : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", view " << view);
            modWindowKit::setNavigationCaptions(&first, &previous, &next, &last, view);
            // Starts empty for each view, as the record and page captions are never in the menu
            // together and may share a key. Within one view all six keys must differ.
            QStringList keys;
            for (const QAction* item : {&single, &spreadsheet, &first, &previous, &next, &last}) {
                // The mnemonic is Alt with the letter after the "&": "S&preadsheet View" gives
                // Alt+P. A text without "&" gives an empty sequence, which the next check reports.
                const QKeySequence key = QKeySequence::mnemonic(item->text());
                EXPECT_FALSE(key.isEmpty()) << item->text().toStdString() << " has no access key";
                EXPECT_FALSE(keys.contains(key.toString())) << item->text().toStdString() << " takes a key twice";
                keys << key.toString();
            }
        }
        // Undone at the end of each pass, so that the next language starts without this one's
        // database and strings.
        modL10::releaseLanguageDatabase();
        modL10::clearStrings();
    }
    testfakes::session().ready = false;
}

TEST(WindowKit, NotPermittedIsOneExclamationBox)
{
    // The recorder is shared, so boxes shown by earlier tests would otherwise be counted below.
    modMessageBox::recorder().clear();
    modPermission::showNotPermitted();
    // Must hold before last() is read, which needs at least one recorded box.
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    const auto& shown = modMessageBox::recorder().last();
    EXPECT_EQ(shown.text, QStringLiteral("You do not have permission to do this."));
    EXPECT_EQ(shown.style, mb::OKOnly | mb::Exclamation);
}

// A list editor that records what its list asked for.
class RecordingPanel : public jListEditorPanel {
public:
    explicit RecordingPanel(QWidget* parent = nullptr) : jListEditorPanel(parent) {}

    void fill(const clsItemDescList& entries, int32_t selectID)
    {
        fillPanel({QStringLiteral("Things"), QStringLiteral("Add a thing"), QStringLiteral("Edit it"),
                   QStringLiteral("Delete it")},
                  &entries, selectID);
    }

    // The names the panel was asked to show, in order, with "(none)" for a null entry. The length
    // also tells how often it was asked.
    QStringList shown;
    // The answer the add handler gives, so that a test can play a user who confirms or cancels.
    bool accept = true;

protected:
    void setUIForSelectedItem(const ItemDescPtr& item) override
    {
        shown << (item ? item->getName() : QStringLiteral("(none)"));
    }
    void jItemDesc1_addItem(ItemDescPtr& item, bool& succeeded) override
    {
        // The handler supplies the new entry through the reference and reports through succeeded
        // whether it counts. The entry is filled in even when refused, so the flag alone tells the
        // two cases apart.
        item = std::make_shared<clsItemDesc>();
        item->setName(QStringLiteral("Added"));
        item->setID(9);
        succeeded = accept;
        if (succeeded)
            markChanged();
    }
    void jItemDesc1_editItem(ItemDescPtr&, bool& succeeded) override { succeeded = false; }
    void jItemDesc1_deleteItem(ItemDescPtr&, bool& succeeded) override { succeeded = false; }
};

TEST(ListEditorPanel, FillShowsTheSelectedEntryOnceAndAddMarksTheSetupChanged)
{
    clsItemDescList entries;
    entries.addItem(QStringLiteral("First"), nullptr, 1);
    entries.addItem(QStringLiteral("Second"), nullptr, 2);
    RecordingPanel panel;
    // Connected before the fill, so the count of 1 at the end covers all three steps: the fill and
    // the refused add send nothing, the accepted add sends one signal.
    QSignalSpy changed(&panel, &jListEditorPanel::setupChanged);
    panel.fill(entries, 2);
    // Selection events while filling do not reach the panel: it shows the
    // selected entry once, after the list is filled.
    EXPECT_EQ(panel.shown, QStringList{QStringLiteral("Second")});
    EXPECT_EQ(panel.jItemDescList1->lsvItemDescs->topLevelItemCount(), 2);
    EXPECT_FALSE(panel.isSetupChanged());

    // A refused add comes first, while the panel is still unchanged, so a mark set by mistake
    // would show.
    panel.accept = false;
    QTest::mouseClick(panel.jItemDescList1->cmdAdd, Qt::LeftButton);
    EXPECT_FALSE(panel.isSetupChanged());
    panel.accept = true;
    QTest::mouseClick(panel.jItemDescList1->cmdAdd, Qt::LeftButton);
    EXPECT_TRUE(panel.isSetupChanged());
    EXPECT_EQ(changed.count(), 1);
}

// A list editor in a frame of its own whose fill says what an empty set of
// entries does.
class FramedPanel : public jListEditorPanel {
public:
    using jListEditorPanel::WhenEmpty;

    // followSelection() is what lets a selection moved by the keys reach setUIForSelectedItem();
    // the test below relies on it.
    FramedPanel() : jListEditorPanel(nullptr, "fraThings") { followSelection(); }

    void fill(const clsItemDescList& entries, int32_t selectID, WhenEmpty whenEmpty)
    {
        // The three empty texts are left out on purpose; the fifth, "Thing", is the base name for
        // new entries.
        fillPanel({QStringLiteral("Things"), QString(), QString(), QString(), QStringLiteral("Thing")}, &entries,
                  selectID, whenEmpty);
    }
    QGroupBox* frame() const { return m_frame; }

    QStringList shown;

protected:
    void setUIForSelectedItem(const ItemDescPtr& item) override
    {
        shown << (item ? item->getName() : QStringLiteral("(none)"));
    }
    // Accepts without touching the entry, so the name of a new row can only come from the panel's
    // base name.
    void jItemDesc1_addItem(ItemDescPtr&, bool& succeeded) override { succeeded = true; }
    void jItemDesc1_editItem(ItemDescPtr&, bool& succeeded) override { succeeded = false; }
    void jItemDesc1_deleteItem(ItemDescPtr&, bool& succeeded) override { succeeded = false; }
};

TEST(ListEditorPanel, FramedListClearsOnlyWhenToldFollowsTheKeysAndNamesNewEntries)
{
    FramedPanel panel;
    ASSERT_NE(panel.frame(), nullptr);
    EXPECT_EQ(panel.frame()->objectName(), QStringLiteral("fraThings"));
    EXPECT_EQ(panel.jItemDescList1->parentWidget(), panel.frame());

    clsItemDescList entries;
    entries.addItem(QStringLiteral("First"), nullptr, 1);
    entries.addItem(QStringLiteral("Second"), nullptr, 2);
    panel.fill(entries, 1, FramedPanel::WhenEmpty::ClearList);
    QTreeWidget* rows = panel.jItemDescList1->lsvItemDescs;
    panel.resize(500, 300);
    panel.show();
    // The window has to be on screen before the list is given the focus and keys; a timeout ends
    // the test here.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, kWaitForDefaultMs));
    ASSERT_EQ(rows->topLevelItemCount(), 2);

    // Moving the selection with the keys shows the entry moved to.
    panel.shown.clear();
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_Down);
    // Only the last entry shown counts, as the panel may be asked more than once on the way.
    // value() gives an empty string for an empty list, so a missing call fails the comparison and
    // does not crash.
    EXPECT_EQ(panel.shown.value(panel.shown.size() - 1), QStringLiteral("Second"));

    // A new entry starts with the base name, numbered.
    QTest::mouseClick(panel.jItemDescList1->cmdAdd, Qt::LeftButton);
    // Guards the next line, which reads the third row at index 2.
    ASSERT_EQ(rows->topLevelItemCount(), 3);
    EXPECT_EQ(rows->topLevelItem(2)->text(0), QStringLiteral("Thing1"));

    const clsItemDescList none;
    // The same empty set is filled in twice: KeepList leaves the three rows standing, and
    // ClearList then removes them.
    panel.fill(none, 0, FramedPanel::WhenEmpty::KeepList);
    EXPECT_EQ(rows->topLevelItemCount(), 3);
    panel.fill(none, 0, FramedPanel::WhenEmpty::ClearList);
    EXPECT_EQ(rows->topLevelItemCount(), 0);
    // Clearing must also reach the panel, as a null entry, or it would go on showing an entry that
    // is gone.
    EXPECT_EQ(panel.shown.value(panel.shown.size() - 1), QStringLiteral("(none)"));
}


// A row too narrow for all of its controls puts its last ones on a row of
// their own beneath it, flush right, and takes them back, in their place
// before the row's end, once it is wide enough again; the window can be
// made as narrow as the wider of the two rows. A hidden tail asks nothing.
TEST(WrappingRow, TheLastControlsGoBeneathWhileTheRowIsTooNarrowAndComeBackInTheirPlace)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* first = new QHBoxLayout;
    auto* second = new QHBoxLayout;
    column->addLayout(first);
    column->addLayout(second);
    column->addStretch(1);
    const auto button = [&](const char* name, int wide) {
        auto* b = new QPushButton(QString::fromLatin1(name), &window);
        b->setObjectName(QString::fromLatin1(name));
        // Fixed widths make the row's total a plain sum, whatever the style would choose for the
        // captions.
        b->setFixedWidth(wide);
        return b;
    };
    QPushButton* a = button("a", 300);
    QPushButton* b = button("b", 300);
    QPushButton* c = button("c", 250);
    QPushButton* close = button("close", 30);
    first->addWidget(a);
    first->addWidget(b);
    first->addStretch(1);
    first->addWidget(c);
    first->addWidget(close);
    // c's fixed width stands for its caption's need: the row reads it
    // from the control's own size hint.
    c->setMinimumWidth(0);
    // setFixedWidth() had set both limits to 250, so both are lifted before the size hint can
    // decide the width.
    c->setMaximumWidth(QWIDGETSIZE_MAX);
    c->setText(QString(60, QLatin1Char('W')));
    // Measured after the long text is set, since the hint follows the text and the style's font.
    const int needs = c->minimumSizeHint().width();
    // Only c is in the tail, so close stays in the first row although it stands after c.
    new clsWrappingRow(&window, first, second, {c});
    const int spacing = first->spacing();
    const QMargins margins = column->contentsMargins();
    // Four controls have three gaps between them; the stretch adds none. With needs 600, spacing 6
    // and side margins 9 the sum is 1230 + 18 + 18 = 1266, so the test uses widths of 1306 (fits)
    // and 1246 (too narrow).
    const int oneRow = 300 + 300 + needs + 30 + 3 * spacing + margins.left() + margins.right();
    window.resize(oneRow + 40, 200);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(rowItems(first), (QStringList{"a", "b", "|", "c", "close"}));
    EXPECT_TRUE(rowItems(second).isEmpty());

    window.resize(oneRow - 20, 200);
    // Waits for the result, as the move need not be finished when resize() returns.
    WAIT_FOR_EQ(rowItems(second), (QStringList{"|", "c"}));
    EXPECT_EQ(rowItems(first), (QStringList{"a", "b", "|", "close"}));
    QApplication::processEvents();
    // The window must be able to shrink further once c has moved. In the example above the first
    // row then needs 630 + 12 + 18 = 660 and the second 618, so the minimum is far below 1246.
    EXPECT_LT(window.minimumSizeHint().width(), oneRow - 20);
    EXPECT_GE(c->width(), needs);
    // Both are children of the window, so their right edges can be compared directly: c sits flush
    // under close.
    WAIT_FOR_EQ(c->geometry().right(), close->geometry().right());

    window.resize(oneRow + 40, 200);
    WAIT_FOR_EQ(rowItems(second), QStringList());
    // c has to return to its old place between the stretch and close, not to the end of the row.
    EXPECT_EQ(rowItems(first), (QStringList{"a", "b", "|", "c", "close"}));

    // The width that made c wrap before is used again, so the only difference is that c is hidden.
    c->hide();
    window.resize(oneRow - 20, 200);
    // The second row is already empty, so waiting for that would succeed at once. Handling the
    // pending events first gives a wrong move the chance to happen.
    QApplication::processEvents();
    EXPECT_TRUE(rowItems(second).isEmpty());
}

} // namespace
