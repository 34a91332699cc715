// A caption's access key beside each of the composite value controls (a
// frame that holds one box and passes the focus on to it): Alt and the key
// puts the focus in the box, and Tab and Shift+Tab pass through the control
// without being held in it.
#include "testsupport/waitFor.h"
#include "widgets/controls/jAngle.h"
#include "widgets/controls/jAngleBox.h"
#include "widgets/controls/jDrawWidth.h"
#include "widgets/controls/jFontName.h"
#include "widgets/controls/jFontSize.h"
#include "widgets/controls/jHexBox.h"
#include "widgets/controls/jMeasuringUnit.h"
#include "widgets/controls/jPatternPicker.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/controls/jTextbox.h"
#include "widgets/datetime/jTime.h"
#include "widgets/textinput/jFilteredRTB.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

// One control to try: a name that marks failures, and a function that builds the control inside a
// given parent. The parent owns what is built, so the dialog of each pass deletes it.
struct Case {
    const char* name;
    std::function<QWidget*(QWidget*)> make;
    // A rich text box takes Tab as a character: only its caption's key
    // is tried.
    bool typesTab = false;
};

const Case kCases[] = {
    {"jAngle", [](QWidget* p) { return new jAngle(p); }},
    {"jAngleBox", [](QWidget* p) { return new jAngleBox(p); }},
    {"jDrawWidth", [](QWidget* p) { return new jDrawWidth(p); }},
    {"jFontName", [](QWidget* p) { return new jFontName(p); }},
    {"jFontSize", [](QWidget* p) { return new jFontSize(p); }},
    {"jHexBox", [](QWidget* p) { return new jHexBox(p); }},
    {"jMeasuringUnit", [](QWidget* p) { return new jMeasuringUnit(p); }},
    {"jPatternPicker",
     [](QWidget* p) {
         // A picker is given its patterns when it is built, so this one gets a single pattern that
         // paints the whole swatch black.
         return new jPatternPicker({{"Solid", 0, [](QPainter& g, const QSize& s) { g.fillRect(QRect({}, s), Qt::black); }}},
                                   QSize(16, 8), QStringLiteral("cboPattern"), p);
     }},
    {"jSpinText", [](QWidget* p) { return new jSpinText(p); }},
    {"jTextbox", [](QWidget* p) { return new jTextbox(p); }},
    {"jTime", [](QWidget* p) { return new jTime(p); }},
    {"jFilteredRTB", [](QWidget* p) { return new jFilteredRTB(p); }, true},
};

// Each control gets a new dialog, between two plain line edits, so that there is a known place for
// the focus to come from and to go to.
TEST(CaptionKeys, ACaptionsKeyPutsTheFocusInItsCompositeControlAndTabPassesThrough)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        // The order of creation matters: Qt chains the tab order in the order the widgets are
        // made, which gives before, control, after. The layout only places them.
        auto* before = new QLineEdit(&dialog);
        auto* caption = new QLabel(QStringLiteral("&Value"), &dialog);
        QWidget* control = c.make(&dialog);
        auto* after = new QLineEdit(&dialog);
        // A label's "&V" works as a shortcut only when the label has a buddy; without this line
        // Alt+V would do nothing.
        caption->setBuddy(control);
        for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(caption), control,
                           static_cast<QWidget*>(after)})
            layout->addWidget(w);
        dialog.show();
        dialog.activateWindow();
        // Shortcuts and focus need an active window. A failed ASSERT leaves the whole test, so the
        // controls after this one are not tried.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, kWaitForDefaultMs));
        before->setFocus();
        WAIT_FOR_TRUE(before->hasFocus());

        QTest::keyClick(before, Qt::Key_V, Qt::AltModifier);
        QWidget* focused = QApplication::focusWidget();
        // isAncestorOf is false for the control itself, so focus that stops at the outer frame
        // fails too: it must reach a widget inside.
        EXPECT_TRUE(focused && control->isAncestorOf(focused))
            << "Alt+V leaves the focus on " << (focused ? focused->metaObject()->className() : "nothing");

        if (c.typesTab)
            continue;
        // The caption's key left the focus inside the control, so the Tab round starts again from
        // the first line edit.
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        ASSERT_TRUE(focused && control->isAncestorOf(focused)) << "Tab does not reach the control's box";
        // The key goes to the inner widget that has the focus, as real typing would, and a single
        // Tab must be enough to leave.
        QTest::keyClick(focused, Qt::Key_Tab);
        EXPECT_TRUE(after->hasFocus()) << "Tab is held in the control";
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        focused = QApplication::focusWidget();
        ASSERT_TRUE(focused && control->isAncestorOf(focused)) << "Shift+Tab does not come back to the box";
        QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(before->hasFocus()) << "Shift+Tab is held in the control";
    }
}

} // namespace
