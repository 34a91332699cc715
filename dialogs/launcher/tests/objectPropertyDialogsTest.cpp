// The object property dialogs as the designer opens them: by double-click
// or Enter on the canvas, edited with the keyboard and mouse, checked
// against the object they wrote and against the edit history.
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "designer/dialogs/frmBarcode.h"
#include "designer/dialogs/frmBarcode2d.h"
#include "barcode/twod/clsBarcode2d.h"
#include "barcode/symbologies/clsBarcodeCode128.h"
#include "barcode/symbologies/clsBarcodeIsbn.h"
#include "barcode/symbologies/clsBarcodeLinear.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/clsHRTextProperties.h"
#include "designer/dialogs/jBarcodeColors.h"
#include "document/clsPrintability.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/printability/jPrintability.h"
#include "widgets/controls/jColorLabel.h"
#include "barcode/twod/clsBarcode2dSymbology.h"
#include "widgets/textinput/jCompositeText.h"
#include "designer/dialogs/frmDBImage.h"
#include "designer/dialogs/frmImage.h"
#include "images/acquire/frmCaptureImage.h"
#include "images/acquire/modCaptureImage.h"
#include "images/editor/frmImageEditor.h"
#include "designer/dialogs/frmObjectGroup.h"
#include "designer/dialogs/frmUserImage.h"
#include "widgets/controls/jHyperlink.h"
#include "designer/panels/jImageProperties.h"
#include "designer/panels/jMaskProperties.h"
#include "designer/panels/jSelectDBField.h"
#include "document/clsObjectGroup.h"
#include "widgets/fields/jDataSource.h"
#include "objects/images/clsDBImage.h"
#include "objects/images/clsImage.h"
#include "objects/images/clsUserImage.h"
#include "objects/text/infFillInField.h"
#include "widgets/textinput/jRichTextBox.h"
#include "widgets/controls/jAngleBox.h"
#include "designer/dialogs/frmEllipse.h"
#include "designer/dialogs/frmLine.h"
#include "designer/dialogs/frmRectangle.h"
#include "designer/dialogs/frmTextField.h"
#include "designer/panels/jRTF.h"
#include "objects/text/clsText.h"
#include "objects/text/clsTextField.h"
#include "dialogs/launcher/modDialogs.h"
#include "designer/dialogs/frmSpacing.h"
#include "widgets/controls/jSize.h"
#include "designer/surface/clsEditHistory.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "shell/tests/modalDriver.h"
#include "objects/shapes/clsEllipse.h"
#include "objects/shapes/clsLine.h"
#include "objects/shapes/clsRectangle.h"
#include "widgets/controls/jArcSpan.h"
#include "widgets/controls/jSizes.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/controls/jTextbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace {

using Script = std::function<void(frmPropertyDialog&)>;

using surfaceTest::typeInto;

// On the "Barcode Type" tab, a click on the symbology's entry.
void chooseSymbology(frmBarcode& d, int32_t code)
{
    // The tab comes to the front before the click: a page that is not current is hidden, and a
    // mouse event sent to a hidden widget would not test what a user can do.
    d.SSTab1->setCurrentIndex(1);
    QListWidget* list = d.lstSymbology;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() == code) {
            // visualItemRect() answers in viewport coordinates, so the entry is scrolled into view
            // first; otherwise the middle of its rectangle could lie outside the part of the list
            // that takes clicks.
            list->scrollToItem(list->item(i));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
            break;
        }
    // Checks that the click landed on the entry. A fatal failure here ends this helper alone; the
    // test that called it runs on.
    ASSERT_EQ(list->currentItem()->data(Qt::UserRole).toInt(), code);
}

// On the button's mark: a radio button or check box is not hit beyond its text.
void clickOption(QWidget* option)
{
    // Six pixels in from the left edge, at half the height: an option 20 pixels high is clicked at
    // (6, 10).
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// The dialogs here are modal, so a test cannot act on one after opening it: the call that opens it
// returns once it has closed. openAt() therefore queues a script that runs inside the dialog's own
// event loop, and the checks on the object and the history follow when it returns. alone() sets
// the starting point from which steps() is read as an absolute number.
class PropertyDialogs : public surfaceTest::SurfaceTest {
protected:
    // Opens the object at the point with a double-click and runs the script
    // on the dialog while it is shown; answers whether a dialog came up.
    bool openAt(int32_t x, int32_t y, Script script)
    {
        // Set from inside the poll and read after the double-click has returned, hence the capture
        // by reference.
        bool shown = false;
        // The mouse events may run the timers before the dialog exists: wait
        // for it a few rounds.
        int rounds = 50;
        // A named std::function and not an auto lambda, because the body has to hand itself to the
        // next timer.
        std::function<void()> poll = [&] {
            // The cast gives null both when no modal window is up and when the one on top is of
            // another kind; either way counts as not there yet.
            auto* dialog = qobject_cast<frmPropertyDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                // At most 50 looks: the first 49 misses queue another round, the 50th brings the
                // counter to 0 and gives up, which leaves shown false.
                if (--rounds > 0)
                    QTimer::singleShot(0, poll);
                return;
            }
            // Set before the script runs, so a script cut short by a fatal assertion still counts
            // as a dialog that came up.
            shown = true;
            script(*dialog);
            // A script may leave the dialog open, as the refusal tests do on purpose, or end early
            // on a failed assertion. Without this the double-click would stay blocked in the
            // dialog's event loop.
            if (dialog->isVisible())
                dialog->reject();
        };
        // The first click of a double-click selects the object.
        click(x, y);
        // Queued before the double-click, which does not return while the dialog is up, and after
        // the single click, so that the events of that click do not use up rounds.
        QTimer::singleShot(0, poll);
        QTest::mouseDClick(surface(), Qt::LeftButton, {}, px(x, y));
        rounds = 0;
        return shown;
    }

    // How many steps can be undone. A test that has just called alone() expects 0 after Cancel and
    // 1 after Ok.
    int32_t steps() const { return surface()->history().getBackwardHistoryCount(); }

    // An empty page and history with one new object on it.
    ObjectPtr alone(int32_t type, int32_t x, int32_t y, int32_t w, int32_t h)
    {
        // The history is emptied before the object goes in. The Cancel cases then expect 0 steps,
        // so they also rely on add() leaving none.
        surface()->history().clearHistory();
        objects()->clearAllObjects();
        return add(type, x, y, w, h);
    }
};

// The object's data as the shape the test expects. The cast is to a reference, so data of another
// type throws std::bad_cast instead of giving a null pointer to check.
template <class Shape>
Shape& shapeOf(const ObjectPtr& object)
{
    return dynamic_cast<Shape&>(*object->getObjectData());
}

// Takes the same edit through each way out of the dialog and checks three things together: the
// number of history steps, the value in the object, and what one undo brings back.
TEST_F(PropertyDialogs, OkApplyAndCancelAgainstTheEditHistory)
{
    // Each script types a corner width of 300 mils where it edits at all.
    struct Case {
        const char* name;
        std::function<void(frmRectangle&)> script;
        // Steps in the history once the dialog has closed, however many times Apply was clicked
        // before.
        int32_t steps;
        // The object's corner width in mils afterwards; 0 is what a new rectangle starts with, so
        // it stands for an edit that did not arrive.
        int32_t cornerAfter;
    };
    // The cases below capture this by reference, so it has to be declared ahead of them and live
    // as long as they do.
    auto typeCorner = [](frmRectangle& d) { typeInto(d.jSizes1_Roundness->txtWidth, QStringLiteral("300")); };
    const Case cases[] = {
        {"Ok without a change is still one step", [](frmRectangle& d) { d.cmdOK->click(); }, 1, 0},
        // Nothing reaches the object before Ok or Apply.
        {"Cancel", [&](frmRectangle& d) { typeCorner(d); d.cmdCancel->click(); }, 0, 0},
        {"close box", [&](frmRectangle& d) { typeCorner(d); d.close(); }, 0, 0},
        {"Ok", [&](frmRectangle& d) { typeCorner(d); d.cmdOK->click(); }, 1, 300},
        {"Apply then Cancel keeps the change and its step",
         [&](frmRectangle& d) { typeCorner(d); d.cmdApply->click(); d.cmdCancel->click(); }, 1, 300},
        {"Apply twice then Ok is one step",
         [&](frmRectangle& d) {
             typeCorner(d);
             d.cmdApply->click();
             // A second value after the first Apply: 300 and then 400 are both applied and Ok
             // follows. One step with 400 is expected, where a step for each click would make
             // three.
             typeInto(d.jSizes1_Roundness->txtWidth, QStringLiteral("400"));
             d.cmdApply->click();
             d.cmdOK->click();
         },
         1, 400},
    };
    // In unit 0 a typed number is taken as mils, so "300" is expected back as 300 without
    // conversion.
    window->setDisplayUnit(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box runs from 400 to 1200 across and from 400 to 1000 down, so its middle is (800,
        // 700), the point double-clicked below.
        ObjectPtr box = alone(infDesignObject::otRectangle, 400, 400, 800, 600);
        // Not the same as shown: that one says some property dialog came up, this one that it was
        // the rectangle's. A failed ASSERT in the script leaves just the lambda, so the test has
        // to look at this afterwards.
        bool wasOpen = false;
        const bool shown = openAt(800, 700, [&](frmPropertyDialog& dialog) {
            auto* rectangle = dynamic_cast<frmRectangle*>(&dialog);
            ASSERT_NE(rectangle, nullptr);
            EXPECT_TRUE(rectangle->cmdApply->isEnabled());
            wasOpen = true;
            c.script(*rectangle);
        });
        ASSERT_TRUE(shown && wasOpen);
        EXPECT_EQ(steps(), c.steps);
        EXPECT_EQ(box->getRDW(), c.cornerAfter);
        // Where a step was made, a single undo must lead back to the state before the dialog, even
        // after two Applies and an Ok. The width is checked as well, to see that undo has not
        // taken away or resized the box itself.
        if (c.steps == 1) {
            ASSERT_TRUE(window->undo());
            EXPECT_EQ(box->getRDW(), 0) << "undo goes back to the object before the dialog";
            EXPECT_EQ(surfaceTest::boxOf(box, 2), 800);
        }
    }
}

// One round for each entry: a fresh object, the entry's edit in the real dialog, Ok, then a look
// at the object. Values that were not typed are checked too where a dialog could overwrite them.
TEST_F(PropertyDialogs, EachDialogWritesWhatWasEntered)
{
    struct Case {
        const char* name;
        int32_t type;
        // The display unit in which the edit types its numbers; the object is checked in mils
        // whatever the unit.
        int32_t unit;
        // Fills in the dialog but does not close it; the loop below clicks Ok for each entry.
        std::function<void(frmPropertyDialog&)> edit;
        std::function<void(const ObjectPtr&)> check;
    };
    const Case cases[] = {
        {"rectangle corners round half to even", infDesignObject::otRectangle, 1,
         [](frmPropertyDialog& d) {
             auto& r = dynamic_cast<frmRectangle&>(d);
             // Unit 1 is a thousand mils, so 0.0125 is 12.5 mils and 0.0135 is 13.5. Both are
             // ties: to the even neighbour they give 12 and 14, while plain rounding up would give
             // 13 and 14.
             typeInto(r.jSizes1_Roundness->txtWidth, QStringLiteral("0.0125"));
             typeInto(r.jSizes1_Roundness->txtHeight, QStringLiteral("0.0135"));
         },
         [](const ObjectPtr& o) {
             EXPECT_EQ(shapeOf<clsRectangle>(o).getRDW(), 12);
             EXPECT_EQ(shapeOf<clsRectangle>(o).getRDH(), 14);
         }},
        {"rectangle position from the dimensions tab", infDesignObject::otRectangle, 0,
         [](frmPropertyDialog& d) {
             auto& r = dynamic_cast<frmRectangle&>(d);
             // Just the left edge and the height are typed. The top, 400, and the width, 800, must
             // come through Ok untouched; boxOf() counts left, top, width, height from 0.
             typeInto(r.jDimensions1->jTextBoxX, QStringLiteral("1000"));
             typeInto(r.jDimensions1->jTextBoxH, QStringLiteral("250"));
         },
         [](const ObjectPtr& o) {
             EXPECT_EQ(surfaceTest::boxOf(o, 0), 1000);
             EXPECT_EQ(surfaceTest::boxOf(o, 1), 400);
             EXPECT_EQ(surfaceTest::boxOf(o, 2), 800);
             EXPECT_EQ(surfaceTest::boxOf(o, 3), 250);
         }},
        {"ellipse as an arc", infDesignObject::otEllipse, 0,
         [](frmPropertyDialog& d) {
             auto& e = dynamic_cast<frmEllipse&>(d);
             // A new ellipse opens as a full one with the angles hidden. The arc brings up the
             // angles but not the inner radius, which appears with the pie in the next entry.
             EXPECT_TRUE(e.optEllipse->isChecked());
             EXPECT_FALSE(e.jArcSpan1->isVisible());
             clickOption(e.optArc);
             EXPECT_TRUE(e.jArcSpan1->isVisible());
             EXPECT_FALSE(e.jSpinTextInnerRadius->isVisible());
             typeInto(e.jArcSpan1->jstArcStart, QStringLiteral("90"));
             typeInto(e.jArcSpan1->jstArcEnd, QStringLiteral("180"));
         },
         [](const ObjectPtr& o) {
             auto& e = shapeOf<clsEllipse>(o);
             EXPECT_TRUE(e.isArc());
             EXPECT_EQ(e.getArcStartAngle(), 90);
             EXPECT_EQ(e.getArcEndAngle(), 180);
         }},
        {"ellipse as a ring sector", infDesignObject::otEllipse, 0,
         [](frmPropertyDialog& d) {
             auto& e = dynamic_cast<frmEllipse&>(d);
             clickOption(e.optPie);
             EXPECT_TRUE(e.jSpinTextInnerRadius->isVisible());
             // The inner text box and the control around it carry different tips, so each is
             // checked on its own.
             EXPECT_EQ(e.jSpinTextInnerRadius->txtSpin->toolTip(), "Inside radius of the sector (for pie, specify 0)");
             EXPECT_EQ(e.jSpinTextInnerRadius->toolTip(), "Extent of the pie from outer edge to the center");
             typeInto(e.jArcSpan1->jstArcStart, QStringLiteral("0"));
             typeInto(e.jArcSpan1->jstArcEnd, QStringLiteral("270"));
             typeInto(e.jSpinTextInnerRadius, QStringLiteral("40"));
         },
         [](const ObjectPtr& o) {
             auto& e = shapeOf<clsEllipse>(o);
             EXPECT_TRUE(e.isPie());
             EXPECT_DOUBLE_EQ(e.getInnerRadiusPercentage(), 40);
         }},
        {"line end points", infDesignObject::otLine, 0,
         [](frmPropertyDialog& d) {
             auto& l = dynamic_cast<frmLine&>(d);
             // A negative coordinate is allowed: an end point may lie beyond the page's origin. Y1
             // is not typed and has to stay at 400.
             typeInto(l.jX1Box, QStringLiteral("-200"));
             typeInto(l.jY2Box, QStringLiteral("1500"));
         },
         [](const ObjectPtr& o) {
             EXPECT_EQ(o->getX1(), -200);
             EXPECT_EQ(o->getY2(), 1500);
             EXPECT_EQ(o->getY1(), 400);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        surface()->history().clearHistory();
        objects()->clearAllObjects();
        window->setDisplayUnit(c.unit);
        ObjectPtr object = add(c.type, 400, 400, 800, 600);
        // The middle of the box lies on the line too.
        const bool shown = openAt(800, 700, [&](frmPropertyDialog& dialog) {
            c.edit(dialog);
            dialog.cmdOK->click();
        });
        ASSERT_TRUE(shown);
        // Two or three fields were edited, yet the whole visit to the dialog is one step.
        EXPECT_EQ(steps(), 1);
        c.check(object);
    }
}

// The object's text without blanks or line ends around it, so that a trailing paragraph end makes
// no difference to the comparison.
QString plainText(const ObjectPtr& object)
{
    return dynamic_cast<clsTextField&>(*object->getObjectData()).getTextProperties().getTextStr().trimmed();
}

// The text is typed into the editor; a blank text is never handed back.
TEST_F(PropertyDialogs, TheTextDialogWritesItsTextAndRefusesABlankOne)
{
    window->setDisplayUnit(0);
    ObjectPtr object = add(infDesignObject::otTextField, 400, 400, 1600, 600);
    // Empties the editor with real key events and then types. With an empty string it stops after
    // the Delete, which leaves the editor blank.
    auto typeText = [](frmTextField& d, const QString& typed) {
        // The editor is a child inside the panel, found by type; findChild() gives null when there
        // is none, hence the check before it is used.
        auto* editor = d.jRTF1->findChild<QTextEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        if (!typed.isEmpty())
            QTest::keyClicks(editor, typed);
    };
    ASSERT_TRUE(openAt(800, 700, [&](frmPropertyDialog& dialog) {
        auto& d = dynamic_cast<frmTextField&>(dialog);
        typeText(d, QStringLiteral("Visitor"));
        EXPECT_TRUE(d.cmdOK->isEnabled());
        d.cmdOK->click();
    }));
    EXPECT_EQ(plainText(object), QStringLiteral("Visitor"));
    EXPECT_EQ(steps(), 1);

    // The count of messages below is absolute, so whatever was recorded earlier has to go first.
    modMessageBox::recorder().clear();
    ASSERT_TRUE(openAt(800, 700, [&](frmPropertyDialog& dialog) {
        auto& d = dynamic_cast<frmTextField&>(dialog);
        typeText(d, QString());
        // A blank text disables Ok but leaves Apply clickable; a disabled button would ignore
        // click() and no message would be recorded. The refusal is therefore provoked through
        // Apply.
        EXPECT_FALSE(d.cmdOK->isEnabled());
        d.cmdApply->click();
        EXPECT_EQ(modMessageBox::recorder().shown().size(), 1U);
        EXPECT_TRUE(d.isVisible());
        d.cmdCancel->click();
    }));
    EXPECT_EQ(plainText(object), QStringLiteral("Visitor"));
    // The history was not cleared between the two visits: this is still the step of the first Ok,
    // and the refused Apply has added none.
    EXPECT_EQ(steps(), 1);
}

// Ok and Apply trial-encode the data: what the symbology cannot carry is
// refused with the encoder's message and never reaches the card. Characters
// the symbology lacks are not taken by the data box at all.
TEST_F(PropertyDialogs, TheBarcodeDialogRefusesDataItsSymbologyCannotCarry)
{
    // Two lines of defence are covered. The data box drops characters while they are typed, and Ok
    // and Apply refuse what is left if it cannot be encoded.
    struct Case {
        int32_t symbology;
        const char* typed;
        // What the box holds after typing, which can differ from typed: for UPC-A "0360002914A5"
        // loses its letter and becomes "03600029145", and for Code 39 "card~7" loses the tilde and
        // is put in capitals as "CARD7".
        const char* data;
        // False for the UPC-E entry: its digits all pass the box, but UPC-E shortens a number by
        // leaving out zeros, and 12345678901 has none to leave out.
        bool accepted;
    };
    const Case cases[] = {
        {modBarcodeAttributes::Code128, "VISITOR-42", "VISITOR-42", true},
        {modBarcodeAttributes::Code39, "CARD 7", "CARD 7", true},
        {modBarcodeAttributes::UpcA, "03600029145", "03600029145", true},
        {modBarcodeAttributes::UpcA, "0360002914A5", "03600029145", true},
        {modBarcodeAttributes::UpcE, "12345678901", "12345678901", false},
        {modBarcodeAttributes::Code39, "card~7", "CARD7", true},
    };
    window->setDisplayUnit(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.symbology << " " << c.data);
        // The box is 2000 by 800 from (400, 400), so (1400, 800) below is its middle.
        ObjectPtr object = alone(infDesignObject::otBarcode, 400, 400, 2000, 800);
        auto& barcode = dynamic_cast<clsBarcode&>(*object->getObjectData());
        // Copies of the data and the symbology from before the dialog; a refusal has to leave both
        // as they were, although the dialog's symbology list was changed.
        const QString before = barcode.getStaticData();
        const int32_t symbologyBefore = barcode.getSymbology();
        modMessageBox::recorder().clear();
        ASSERT_TRUE(openAt(1400, 800, [&](frmPropertyDialog& dialog) {
            auto& d = dynamic_cast<frmBarcode&>(dialog);
            // The symbology comes before the data, because it decides which characters the box
            // takes.
            chooseSymbology(d, c.symbology);
            jRichTextBox* box = d.jCompositeText1->getRtbBox();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, QString::fromLatin1(c.typed));
            // Both buttons are tried. Refused data gives one message for each click, 2 in all;
            // accepted data gives none, and Apply followed by Ok still makes one step.
            d.cmdApply->click();
            d.cmdOK->click();
            EXPECT_EQ(d.isVisible(), !c.accepted);
            EXPECT_EQ(modMessageBox::recorder().shown().size(), c.accepted ? 0U : 2U);
        }));
        // Fetched again instead of using the reference from before the dialog, so the check reads
        // the data the object holds now.
        auto& after = dynamic_cast<clsBarcode&>(*object->getObjectData());
        EXPECT_EQ(after.getStaticData(), c.accepted ? QString::fromLatin1(c.data) : before);
        EXPECT_EQ(after.getSymbology(), c.accepted ? c.symbology : symbologyBefore);
        EXPECT_EQ(steps(), c.accepted ? 1 : 0);
    }
}

// The dialog is built but not shown: given no object it must make one of its own kind, so that its
// tabs have something to edit.
TEST_F(PropertyDialogs, AnEmptyDialogEditsADefaultObjectOfItsKind)
{
    frmEllipse dialog(window.get());
    dialog.setOriginalObject(nullptr);
    ASSERT_NE(dialog.getOriginalObject(), nullptr);
    EXPECT_EQ(dialog.getOriginalObject()->getObjectType(), infDesignObject::otEllipse);
    dialog.disableApply(true);
    EXPECT_FALSE(dialog.cmdApply->isEnabled());
    EXPECT_EQ(dialog.SSTab1->count(), 5) << "shape, outline, fill, dimensions and print condition";
}

// A database error reported by the data box disables Ok and Apply; Apply
// comes back only when neither that error nor disableApply holds it.
TEST_F(PropertyDialogs, TheBarcodeDialogFollowsItsDataBoxsDatabaseError)
{
    // Works on a dialog that is not shown, and emits the data box's signal by hand, so no database
    // is needed to bring about the error or to end it.
    frmBarcode dialog(window.get());
    dialog.setOriginalObject(nullptr);
    // Lifts the launcher's hold on Apply. From here on, the reported error is the one thing that
    // can disable it.
    dialog.disableApply(false);
    ASSERT_TRUE(dialog.cmdOK->isEnabled());
    ASSERT_TRUE(dialog.cmdApply->isEnabled());
    emit dialog.jCompositeText1->eveDatabaseError(true);
    EXPECT_FALSE(dialog.cmdOK->isEnabled());
    EXPECT_FALSE(dialog.cmdApply->isEnabled());
    // The launcher allows Apply while the error stands. The two conditions are independent, so
    // lifting one must not clear the other.
    dialog.disableApply(false);
    EXPECT_FALSE(dialog.cmdApply->isEnabled()) << "the error still holds Apply";
    emit dialog.jCompositeText1->eveDatabaseError(false);
    EXPECT_TRUE(dialog.cmdOK->isEnabled());
    EXPECT_TRUE(dialog.cmdApply->isEnabled());
    // The launcher's hold concerns Apply alone; Ok stays as the database state left it.
    dialog.disableApply(true);
    EXPECT_TRUE(dialog.cmdOK->isEnabled());
    EXPECT_FALSE(dialog.cmdApply->isEnabled());
}

// A plain picture told apart by its size. It is filled because a QImage made from a size starts
// with uninitialized pixels.
QImage pictureOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

// The picture record whichever kind of image object holds it. Database and prompted images contain
// one, while a plain image is the record itself. Any other object fails the last cast with
// std::bad_cast.
clsImage& imageRecordOf(const ObjectPtr& object)
{
    infDesignObject* data = object->getObjectData().get();
    if (auto* db = dynamic_cast<clsDBImage*>(data))
        return db->getImageProperties();
    if (auto* prompted = dynamic_cast<clsUserImage*>(data))
        return prompted->getImageProperties();
    return dynamic_cast<clsImage&>(*data);
}

// Each image dialog writes its own first tab and the shared image tabs on
// Ok; with Cancel the object stays as it was, the edits having reached
// only the working copy (the fill-in field and the mask included).
TEST_F(PropertyDialogs, TheImageDialogsWriteOnOkAndLeaveTheObjectOnCancel)
{
    struct Case {
        const char* name;
        int32_t type;
        std::function<void(frmPropertyDialog&)> edit;
        // Answers whether the edit has reached the object. One predicate serves both rounds: it
        // must be true after Ok and false after Cancel.
        std::function<bool(const ObjectPtr&)> edited;
    };
    // The edits on the tabs the three dialogs have in common; each entry calls this after changing
    // its own first tab.
    const auto shared = [](frmPropertyDialog& d) {
        auto& image = dynamic_cast<frmImageDialogBase&>(d);
        // One press of Down moves the angle list to its next entry, from 0 to the 90 degrees
        // checked after Ok.
        QTest::keyClick(image.jImageProperties1->jAngleBox1->imgCboAngle, Qt::Key_Down);
        image.jImageProperties1->jMaskProperties1->chkApplyMaskColor->setChecked(true);
    };
    const Case cases[] = {
        {"image", infDesignObject::otImage,
         [&](frmPropertyDialog& d) {
             // Hands over the picture as if it had been fetched, without a file or a file dialog.
             // Its width of 40 is what the check looks for.
             dynamic_cast<frmImage&>(d).imageFetched(std::make_shared<clsStdPicture>(pictureOf(40, 20)));
             shared(d);
         },
         [](const ObjectPtr& o) {
             // The pointer is tested first: after Cancel the object may have no picture at all,
             // which has to count as not edited.
             const auto picture = imageRecordOf(o).getOriginalImage();
             return picture && picture->widthPixels() == 40;
         }},
        {"database image", infDesignObject::otDBImage,
         [&](frmPropertyDialog& d) {
             auto& db = dynamic_cast<frmDBImage&>(d);
             // Reports a working data source by hand. While an error stands the dialog hides Ok
             // and most of its tabs, and the edits below could not be completed.
             emit db.jSelectDBField1->databaseError(false);
             clickOption(db.jSelectDBField1->optMultiple);
             // The text names the field ID between double angle brackets; a text without any field
             // is refused, as the test after this one shows.
             db.jSelectDBField1->rtbDBText->setText(QStringLiteral("photos/<<ID>>.jpg"));
             shared(d);
         },
         [](const ObjectPtr& o) {
             return dynamic_cast<clsDBImage&>(*o->getObjectData()).getDBText() == QStringLiteral("photos/<<ID>>.jpg");
         }},
        {"prompted image", infDesignObject::otUserImage,
         [&](frmPropertyDialog& d) {
             typeInto(dynamic_cast<frmUserImage&>(d).jVFFillIn1->txtFieldName, QStringLiteral("Visitor photo"));
             shared(d);
         },
         [](const ObjectPtr& o) {
             return dynamic_cast<clsUserImage&>(*o->getObjectData()).getVFFillIn().getFieldName() ==
                 QStringLiteral("Visitor photo");
         }},
    };
    window->setDisplayUnit(0);
    for (const Case& c : cases) {
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (ok ? " Ok" : " Cancel"));
            // A new object for each round, so the Ok round does not build on the one that was
            // cancelled, and the history starts from nothing.
            ObjectPtr object = alone(c.type, 400, 400, 800, 600);
            ASSERT_TRUE(openAt(800, 700, [&](frmPropertyDialog& dialog) {
                c.edit(dialog);
                (ok ? dialog.cmdOK : dialog.cmdCancel)->click();
                EXPECT_FALSE(dialog.isVisible());
            }));
            // The dialog's own tab, the shared angle, the shared mask and the history must agree:
            // all changed after Ok, none after Cancel.
            EXPECT_EQ(c.edited(object), ok);
            EXPECT_EQ(imageRecordOf(object).getAngle(), ok ? 90 : 0);
            EXPECT_EQ(imageRecordOf(object).getMaskProperties().getApplyMaskColor(), ok);
            EXPECT_EQ(steps(), ok ? 1 : 0);
        }
    }
}

// What Ok and Apply would refuse keeps the dialog open and the object as
// it was: a fetched file without a picture (Ok and Apply both disabled),
// a database text without a field, a prompted image without a name or
// with the name of another fill-in field.
TEST_F(PropertyDialogs, TheImageDialogsRefuseWhatCannotBeUsed)
{
    struct Case {
        const char* name;
        int32_t type;
        std::function<void(frmPropertyDialog&)> edit;
        // Messages over both clicks, Apply and then Ok: 2 where each click is answered by a
        // message, 0 where both buttons are disabled and the clicks have no effect.
        size_t messages;
    };
    const Case cases[] = {
        {"a file without a picture", infDesignObject::otImage,
         [](frmPropertyDialog& d) {
             auto& image = dynamic_cast<frmImage&>(d);
             // A null image stands for a file that could not be read as a picture. The good
             // picture after it shows that the buttons recover, and the last null one leaves them
             // disabled for the clicks in the loop.
             image.imageFetched(std::make_shared<clsStdPicture>(QImage()));
             EXPECT_FALSE(image.cmdOK->isEnabled());
             EXPECT_FALSE(image.cmdApply->isEnabled());
             image.imageFetched(std::make_shared<clsStdPicture>(pictureOf(8, 8)));
             EXPECT_TRUE(image.cmdOK->isEnabled());
             image.imageFetched(std::make_shared<clsStdPicture>(QImage()));
         },
         0},
        {"no field in the database text", infDesignObject::otDBImage,
         [](frmPropertyDialog& d) {
             auto& db = dynamic_cast<frmDBImage&>(d);
             // Whether this process reaches a data source is beside the point.
             emit db.jSelectDBField1->databaseError(false);
             clickOption(db.jSelectDBField1->optMultiple);
             db.jSelectDBField1->rtbDBText->setText(QStringLiteral("photos/visitor.jpg"));
         },
         2},
        {"an empty field name", infDesignObject::otUserImage,
         [](frmPropertyDialog& d) { dynamic_cast<frmUserImage&>(d).jVFFillIn1->txtFieldName->clear(); },
         2},
        {"another field's name", infDesignObject::otUserImage,
         [](frmPropertyDialog& d) {
             // The other object is named "Badge Photo". This spelling differs in case alone and
             // still has to be refused, so field names are compared without regard to case.
             typeInto(dynamic_cast<frmUserImage&>(d).jVFFillIn1->txtFieldName, QStringLiteral("badge photo"));
         },
         2},
    };
    window->setDisplayUnit(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second field lies at (3000, 3000), well away from the double-click at (800, 700).
        // alone() clears the page for it, so the object under test has to come from add(); a
        // second alone() would remove the rival name.
        ObjectPtr other = alone(infDesignObject::otUserImage, 3000, 3000, 400, 400);
        dynamic_cast<clsUserImage&>(*other->getObjectData()).getVFFillIn().setFieldName(QStringLiteral("Badge Photo"));
        ObjectPtr object = add(c.type, 400, 400, 800, 600);
        QString before;
        modMessageBox::recorder().clear();
        ASSERT_TRUE(openAt(800, 700, [&](frmPropertyDialog& dialog) {
            // Taken while the dialog is already up, so the comparison covers what the edit, Apply
            // and Ok do, and not what opening the dialog does.
            before = object->getObjectData()->writeObject();
            c.edit(dialog);
            dialog.cmdApply->click();
            dialog.cmdOK->click();
            EXPECT_TRUE(dialog.isVisible());
        }));
        EXPECT_EQ(modMessageBox::recorder().shown().size(), c.messages);
        // The whole written form is compared, which catches a change in any property that is
        // saved, not just in the one that was edited.
        EXPECT_EQ(object->getObjectData()->writeObject(), before);
        EXPECT_EQ(steps(), 0);
    }
}

// A prompted image without a name is a question, not a refusal: No (the
// default) keeps the dialog open at the name box, Yes keeps the empty name.
TEST_F(PropertyDialogs, APromptedImageWithoutANameAsksWhetherToGoOn)
{
    window->setDisplayUnit(0);
    ObjectPtr object = alone(infDesignObject::otUserImage, 400, 400, 800, 600);
    dynamic_cast<clsUserImage&>(*object->getObjectData()).getVFFillIn().setFieldName(QStringLiteral("Visitor photo"));
    modMessageBox::recorder().clear();
    ASSERT_TRUE(openAt(800, 700, [&](frmPropertyDialog& dialog) {
        QLineEdit* name = dynamic_cast<frmUserImage&>(dialog).jVFFillIn1->txtFieldName;
        // Spaces count as no name: they lead to the same question as an empty box.
        name->setText(QStringLiteral("   "));
        dialog.cmdOK->click();
        EXPECT_TRUE(dialog.isVisible());
        // No reply was queued for this first question, and the dialog stayed open, as the answer
        // No has it.
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Incomplete Data"));
        EXPECT_EQ(mb::defaultResult(modMessageBox::recorder().last().style), mb::No);
        // Queued ahead of the click, because the question is asked and answered before click()
        // returns.
        modMessageBox::recorder().queueReply(mb::Yes);
        dialog.cmdOK->click();
        EXPECT_FALSE(dialog.isVisible());
    }));
    // Trimmed before the check, so the test accepts an empty name as well as the spaces that were
    // entered.
    EXPECT_TRUE(dynamic_cast<clsUserImage&>(*object->getObjectData()).getVFFillIn().getFieldName().trimmed().isEmpty());
    EXPECT_EQ(steps(), 1);
}

// While the data source cannot be reached only the chooser and the border
// are offered; Ok and the other tabs come back once it works again, and
// Apply follows what the launcher asked.
TEST_F(PropertyDialogs, TheDatabaseImageDialogFollowsItsDataSource)
{
    frmDBImage dialog(window.get());
    dialog.setOriginalObject(nullptr);
    dialog.disableApply(false);
    // The signal is emitted by hand to play a source that fails and then comes back; the dialog
    // itself is not shown in this test.
    emit dialog.jSelectDBField1->databaseError(true);
    EXPECT_FALSE(dialog.cmdApply->isEnabled());
    // isHidden() and not isVisible(): in a dialog that has not been shown no child is visible, but
    // isHidden() still tells which ones were put away explicitly.
    EXPECT_TRUE(dialog.cmdOK->isHidden());
    // Of the tabs after the chooser, the border at index 2 stays, while 1, 3 and 4 go.
    EXPECT_FALSE(dialog.SSTab1->isTabVisible(1));
    EXPECT_TRUE(dialog.SSTab1->isTabVisible(2));
    EXPECT_FALSE(dialog.SSTab1->isTabVisible(3));
    EXPECT_FALSE(dialog.SSTab1->isTabVisible(4));
    EXPECT_TRUE(dialog.jHyperlink1->isHidden());
    EXPECT_TRUE(dialog.jHyperlink2->isHidden());
    emit dialog.jSelectDBField1->databaseError(false);
    EXPECT_TRUE(dialog.cmdApply->isEnabled());
    EXPECT_FALSE(dialog.cmdOK->isHidden());
    EXPECT_TRUE(dialog.SSTab1->isTabVisible(3));
    EXPECT_TRUE(dialog.SSTab1->isTabVisible(4));
    EXPECT_FALSE(dialog.jHyperlink1->isHidden());
    EXPECT_EQ(dialog.jHyperlink2->getContextId(), 152);
    // With the source working again Apply depends on the launcher alone, and its hold takes effect
    // at once.
    dialog.disableApply(true);
    EXPECT_FALSE(dialog.cmdApply->isEnabled());
}

// The group dialog opens each member's own dialog, members of the same
// name included; their edits and the group's re-fit are one step, and the
// close box re-fits the group too.
// The print condition is the last tab of every object's dialog: Ok writes
// the choice, Cancel leaves the object's own; a group has no such tab.
TEST_F(PropertyDialogs, ThePrintConditionTabWritesOnOkOnly)
{
    window->setDisplayUnit(0);
    for (const int32_t type : {infDesignObject::otRectangle, infDesignObject::otEllipse, infDesignObject::otLine}) {
        for (const bool ok : {false, true}) {
            SCOPED_TRACE(std::to_string(type) + (ok ? " Ok" : " Cancel"));
            ObjectPtr object = alone(type, 400, 400, 800, 600);
            clsPrintability stored;
            // A setting the script leaves alone. It starts as true, so the check at the end
            // notices a dialog that writes back defaults.
            stored.setPrintInKPanel(true);
            object->setPrintability(&stored);
            const bool shown = openAt(800, 700, [&](frmPropertyDialog& d) {
                // The pointer is null in a dialog without this tab, so it is checked before use;
                // the last part of the test relies on the same null for the group.
                ASSERT_TRUE(d.jPrintability1);
                // Finds the panel by looking inside the last page, which proves both that it
                // exists and that nothing comes after it.
                EXPECT_EQ(d.SSTab1->widget(d.SSTab1->count() - 1)->findChild<jPrintability*>(), d.jPrintability1);
                EXPECT_TRUE(d.jPrintability1->optAlwaysPrint->isChecked());
                EXPECT_TRUE(d.jPrintability1->chkPrintInKPanel->isChecked());
                d.SSTab1->setCurrentIndex(d.SSTab1->count() - 1);
                // Goes from "always print", criterion 0, to "do not print", criterion 1; the check
                // below expects 1 after Ok and 0 after Cancel.
                d.jPrintability1->optDoNotPrint->click();
                (ok ? d.cmdOK : d.cmdCancel)->click();
            });
            ASSERT_TRUE(shown);
            EXPECT_EQ(object->getPrintability().getPrintCriteria(), ok ? 1 : 0);
            EXPECT_TRUE(object->getPrintability().getPrintInKPanel());
            EXPECT_EQ(steps(), ok ? 1 : 0);
        }
    }
    frmObjectGroup group(nullptr);
    group.setOriginalObject(nullptr);
    EXPECT_EQ(group.jPrintability1, nullptr);
}

TEST_F(PropertyDialogs, TheGroupDialogOpensEachMemberAndTheGroupIsOneStep)
{
    window->setDisplayUnit(0);
    // The boxes run from 400 to 800 and from 1200 to 1600, so the group made from them is 1600 -
    // 400 = 1200 wide.
    ObjectPtr first = add(infDesignObject::otRectangle, 400, 400, 400, 400);
    ObjectPtr second = add(infDesignObject::otRectangle, 1200, 400, 400, 400);
    first->setObjectName(QStringLiteral("Box"));
    // Both members get the same name on purpose: a dialog that found its member by name would open
    // the first one twice.
    second->setObjectName(QStringLiteral("Box"));
    window->selectAll();
    ASSERT_TRUE(window->group());
    ASSERT_EQ(objects()->getNumberOfObjects(), 1);
    ObjectPtr group = objects()->getObjectItem(1);
    // Whatever grouping has put into the history goes, so that the count after the dialog is the
    // dialog's own.
    surface()->history().clearHistory();
    // Looks the member up afresh at each call, so the checks do not rest on a pointer from before
    // an edit or an undo. Members count from 1 while the tree's children count from 0: child 0 is
    // member 1.
    auto member = [&](int index) {
        return dynamic_cast<clsObjectGroup&>(*group->getObjectData()).getObjectItem(index);
    };

    ASSERT_TRUE(openAt(600, 600, [&](frmPropertyDialog& dialog) {
        auto& d = dynamic_cast<frmObjectGroup&>(dialog);
        // The member dialogs write into the group as they go, so this dialog offers neither Apply
        // nor Cancel; Ok and the close box are the ways out.
        EXPECT_FALSE(d.cmdApply->isEnabled());
        EXPECT_FALSE(d.cmdCancel->isVisible());
        QTreeWidgetItem* root = d.tviewObjectGroup->topLevelItem(0);
        ASSERT_EQ(root->childCount(), 2);
        for (int i = 0; i < 2; ++i) {
            d.tviewObjectGroup->setCurrentItem(root->child(i));
            // Arranged before the key press, since Return opens the member's dialog on top of this
            // one and does not come back until that is closed. The index is captured by value
            // because the script runs later.
            whenDialogShows<frmRectangle>([i](frmRectangle* r) {
                // Width 600 for the first member and 700 for the second; different numbers show
                // that each edit went to its own member.
                typeInto(r->jDimensions1->jTextBoxW, QString::number(600 + 100 * i));
                r->cmdOK->click();
            });
            QTest::keyClick(d.tviewObjectGroup, Qt::Key_Return);
        }
        d.cmdOK->click();
    }));
    EXPECT_EQ(surfaceTest::boxOf(member(1), 2), 600);
    EXPECT_EQ(surfaceTest::boxOf(member(2), 2), 700);
    // The second box starts at 1200 and is now 700 wide, so it ends at 1900. The group starts at
    // 400, which makes 1900 - 400 = 1500.
    EXPECT_EQ(surfaceTest::boxOf(group, 2), 1500) << "the group re-fits to its members";
    // Two member dialogs closed with Ok and the re-fit of the group share one step, so the single
    // undo below brings back the width of 1200.
    EXPECT_EQ(steps(), 1);
    ASSERT_TRUE(window->undo());
    EXPECT_EQ(surfaceTest::boxOf(group, 2), 1200);

    // A member applied and the group dialog closed by its close box.
    ASSERT_TRUE(openAt(600, 600, [&](frmPropertyDialog& dialog) {
        auto& d = dynamic_cast<frmObjectGroup&>(dialog);
        d.tviewObjectGroup->setCurrentItem(d.tviewObjectGroup->topLevelItem(0)->child(1));
        whenDialogShows<frmRectangle>([](frmRectangle* r) {
            typeInto(r->jDimensions1->jTextBoxW, QStringLiteral("800"));
            // Apply has already written the width, so the Cancel after it closes the member's
            // dialog without taking the change back.
            r->cmdApply->click();
            r->cmdCancel->click();
        });
        // Space opens the member's dialog just as Return does above.
        QTest::keyClick(d.tviewObjectGroup, Qt::Key_Space);
        d.close();
    }));
    // The second box now ends at 1200 + 800 = 2000, and 2000 - 400 = 1600.
    EXPECT_EQ(surfaceTest::boxOf(group, 2), 1600);
    // The undo above had brought the count back to 0, so this one step belongs to the second
    // visit.
    EXPECT_EQ(steps(), 1);
}

// The object's data as a 2D barcode. It is called again after the dialog, so each check reads the
// data the object holds at that moment.
clsBarcode2d& barcode2dOf(const ObjectPtr& object)
{
    return dynamic_cast<clsBarcode2d&>(*object->getObjectData());
}

// Replaces the content of the data box. The text goes in as one insertion and not key by key; the
// capacity test hands in up to 4000 characters.
void type2dData(frmBarcode2d& d, const QString& data)
{
    jRichTextBox* box = d.jCompositeText1->getRtbBox();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    box->insertPlainText(data);
}

// The 2D dialog writes its options into the object on Ok; a value stored
// outside a list's entries survives; Cancel leaves the object alone.
TEST_F(PropertyDialogs, The2dBarcodeDialogWritesItsOptions)
{
    struct Case {
        const char* name;
        // Prepares the object before the dialog opens, for values the dialog's lists could not
        // have produced; empty where the new object will do as it is.
        std::function<void(clsBarcode2d&)> stored;
        std::function<void(frmBarcode2d&)> edit;
        std::function<void(const clsBarcode2d&)> check;
    };
    const Case cases[] = {
        {"PDF417 level 4, truncated, quiet zone 3X", [](clsBarcode2d&) {},
         [](frmBarcode2d& d) {
             type2dData(d, QStringLiteral("VISITOR 42"));
             // The list has one entry ahead of level 0, so index 5 is level 4. Choosing a level
             // also sets the option to 1, which is checked separately.
             d.cboEccLevel->setCurrentIndex(5);
             d.chkTruncated->setChecked(true);
             // Here the index and the value agree: entry 3 is 3X and is stored as 3 modules.
             d.cboQuietZone->setCurrentIndex(3);
         },
         [](const clsBarcode2d& b) {
             auto* pdf = dynamic_cast<clsBarcode2dPdf417*>(b.getBarcodeObject());
             ASSERT_NE(pdf, nullptr);
             EXPECT_EQ(pdf->getEccLevel(), 4);
             EXPECT_EQ(pdf->getEccLevelOption(), 1);
             EXPECT_TRUE(pdf->isTruncated());
             EXPECT_EQ(b.getQuietZoneInModules(), 3);
             EXPECT_EQ(b.getStaticData(), QStringLiteral("VISITOR 42"));
         }},
        {"Data Matrix keeps the typed data", [](clsBarcode2d&) {},
         [](frmBarcode2d& d) {
             type2dData(d, QStringLiteral("CARD-7"));
             // The symbology changes after the data was typed, so this entry also shows that
             // switching does not empty the data box.
             d.lstSymbology->setCurrentIndex(1);
             // Data Matrix is built of square modules, so the settings that shape PDF417 rows have
             // no say: the columns are disabled and the row height reads 1X.
             EXPECT_FALSE(d.cboDataCols->isEnabled());
             EXPECT_EQ(d.cboRowHeight->currentText(), QStringLiteral("1X"));
             d.cboPrefix->setCurrentIndex(1);
         },
         [](const clsBarcode2d& b) {
             EXPECT_EQ(b.getCodeType(), 1);
             EXPECT_EQ(b.getStaticData(), QStringLiteral("CARD-7"));
             auto* dm = dynamic_cast<clsBarcode2dDataMatrix*>(b.getBarcodeObject());
             ASSERT_NE(dm, nullptr);
             EXPECT_EQ(dm->getPrefixOption(), 1);
         }},
        {"a stored quiet zone beyond the list is kept", [](clsBarcode2d& b) { b.setQuietZoneInModules(9); },
         [](frmBarcode2d& d) { EXPECT_EQ(d.cboQuietZone->currentText(), QStringLiteral("9")); },
         [](const clsBarcode2d& b) { EXPECT_EQ(b.getQuietZoneInModules(), 9); }},
    };
    window->setDisplayUnit(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectPtr object = alone(infDesignObject::otBarcode2d, 400, 400, 1000, 1000);
        c.stored(barcode2dOf(object));
        ASSERT_TRUE(openAt(900, 900, [&](frmPropertyDialog& dialog) {
            auto& d = dynamic_cast<frmBarcode2d&>(dialog);
            c.edit(d);
            d.cmdOK->click();
            EXPECT_FALSE(d.isVisible());
        }));
        EXPECT_EQ(steps(), 1);
        c.check(barcode2dOf(object));
    }
}

// Blank data and data beyond the symbol's capacity are refused with a
// message titled by the symbology, on the Data tab, the object unchanged.
TEST_F(PropertyDialogs, The2dBarcodeDialogRefusesDataItCannotEncode)
{
    struct Case {
        const char* name;
        // The index in the dialog's symbology list: 0 is PDF417, 1 is Data Matrix.
        int symbology;
        // The lengths are well past the largest symbols: PDF417 holds at most 1850 letters against
        // the 3000 given, Data Matrix at most 3116 digits against 4000.
        QString data;
    } const cases[] = {
        {"blank", 0, QStringLiteral("   ")},
        {"beyond PDF417's capacity", 0, QString(3000, QLatin1Char('A'))},
        {"beyond Data Matrix's capacity", 1, QString(4000, QLatin1Char('7'))},
    };
    window->setDisplayUnit(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectPtr object = alone(infDesignObject::otBarcode2d, 400, 400, 1000, 1000);
        QString before;
        modMessageBox::recorder().clear();
        ASSERT_TRUE(openAt(900, 900, [&](frmPropertyDialog& dialog) {
            before = object->getObjectData()->writeObject();
            auto& d = dynamic_cast<frmBarcode2d&>(dialog);
            d.lstSymbology->setCurrentIndex(c.symbology);
            type2dData(d, c.data);
            // Moves away from the Data tab first. The check for index 0 below would prove nothing
            // if the dialog were still on that tab when Ok is clicked.
            d.SSTab1->setCurrentIndex(3);
            d.cmdOK->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.SSTab1->currentIndex(), 0);
            ASSERT_EQ(modMessageBox::recorder().shown().size(), 1U);
            EXPECT_EQ(modMessageBox::recorder().last().title, d.lstSymbology->currentText());
        }));
        EXPECT_EQ(object->getObjectData()->writeObject(), before);
        EXPECT_EQ(steps(), 0);
    }
}

// The readable-text, bar and colour tabs write what was chosen; a stored
// ratio and alignment no entry stands for come back unchanged.
TEST_F(PropertyDialogs, TheBarcodeTabsWriteTheirChoicesAndKeepWhatTheyCannotShow)
{
    window->setDisplayUnit(0);
    ObjectPtr object = alone(infDesignObject::otBarcode, 400, 400, 2000, 800);
    auto& barcode = dynamic_cast<clsBarcode&>(*object->getObjectData());
    barcode.setSymbology(modBarcodeAttributes::Code39);
    barcode.setStaticData(QStringLiteral("CARD 7"));
    clsBarcodeProperties& p = *barcode.getBarcodeProperties();
    // A ratio and an alignment with no entry in their lists. A dialog that wrote back the nearest
    // entry, or the first, would change them on Ok.
    p.setBarRatio(3.5);
    p.setVAlign(7);
    ASSERT_TRUE(openAt(1400, 800, [&](frmPropertyDialog& dialog) {
        auto& d = dynamic_cast<frmBarcode&>(dialog);
        // The ratio is shown as text although the list has no such entry, which is how it can
        // survive Ok.
        EXPECT_EQ(d.cboBarRatio->currentText(), QStringLiteral("3.5 : 1"));
        // Without readable text there is nothing to align, so its alignment list is disabled along
        // with it.
        d.chkShowText->setChecked(false);
        EXPECT_FALSE(d.cboAlignment->isEnabled());
        // The entry's index is the stored value here: 2 is expected back as alignment 2.
        d.cboHAlignStraight->setCurrentIndex(2);
        d.fraColor->chkBackColor->setChecked(true);
        d.fraColor->jBarcodeBackColorLabel->setBackColor(0x00FFFF);
        d.cmdOK->click();
    }));
    const clsBarcodeProperties& after = *dynamic_cast<clsBarcode&>(*object->getObjectData()).getBarcodeProperties();
    EXPECT_FALSE(after.getHRTextProperties()->isTextDisplayed());
    EXPECT_DOUBLE_EQ(after.getBarRatio(), 3.5);
    // Still 7, though the test did not touch this setting and the list had no entry for it.
    EXPECT_EQ(after.getVAlign(), 7);
    EXPECT_EQ(after.getHAlign(), 2);
    EXPECT_EQ(after.getBackColor(), 0x00FFFF);
    EXPECT_EQ(steps(), 1);
}

// The symbology tab's options reach the barcode on Ok; with Cancel the
// barcode stays as it was, though some went into the working copy at once.
TEST_F(PropertyDialogs, TheSymbologyOptionsReachTheBarcodeOnOkOnly)
{
    using namespace modBarcodeAttributes;
    struct Case {
        const char* name;
        int32_t symbology;
        // Sets the barcode up before the dialog opens, after its symbology has been set: the casts
        // in here need the barcode object of that symbology.
        std::function<void(clsBarcode&)> stored;
        std::function<void(frmBarcode&)> edit;
        std::function<void(const clsBarcode&)> check;
    };
    // The check digit method is found on a common base of the symbologies that offer a choice; for
    // any other one the cast throws std::bad_cast.
    auto method = [](const clsBarcode& b) {
        return dynamic_cast<const clsBarcodeWithMethod&>(*b.getBarcodeObject()).getCheckDigitMethod();
    };
    // Chooses by the entry's text and not its index, because position and stored value need not
    // agree. findText() gives -1 for a missing entry, and the assertion stops before that could
    // clear the selection.
    auto chooseText = [](QComboBox* list, const char* entry) {
        const int index = list->findText(QString::fromLatin1(entry));
        ASSERT_GE(index, 0) << entry;
        list->setCurrentIndex(index);
    };
    const Case cases[] = {
        {"Code 39 with its check digit by MSI MOD 10", Code39, [](clsBarcode&) {},
         [&](frmBarcode& d) {
             // A click toggles the box, so its effect depends on the stored state: here the check
             // digit goes on, in the two entries after this one it goes off.
             clickOption(d.chkIncludeCheckDigit);
             chooseText(d.cboCheckDigitMethods, "MSI MOD 10");
         },
         [&](const clsBarcode& b) {
             EXPECT_TRUE(b.isCheckDigitIncluded());
             EXPECT_EQ(method(b), 3);
         }},
        {"Code 39 without its check digit goes back to MOD 43", Code39,
         [](clsBarcode& b) {
             b.includeCheckDigit(true);
             dynamic_cast<clsBarcodeWithMethod&>(*b.getBarcodeObject()).setCheckDigitMethod(1);
         },
         [&](frmBarcode& d) { clickOption(d.chkIncludeCheckDigit); },
         [&](const clsBarcode& b) {
             EXPECT_FALSE(b.isCheckDigitIncluded());
             // Method 1 was stored, but for Code 39 leaving out the check digit also resets the
             // method to 0, which is MOD 43.
             EXPECT_EQ(method(b), 0);
         }},
        {"Codabar without its check digit keeps the method chosen", Codabar,
         [](clsBarcode& b) {
             b.includeCheckDigit(true);
             dynamic_cast<clsBarcodeWithMethod&>(*b.getBarcodeObject()).setCheckDigitMethod(6);
         },
         [&](frmBarcode& d) {
             EXPECT_EQ(d.cboCheckDigitMethods->currentText(), QStringLiteral("MOD 10"));
             // Method 6 is shown as "MOD 10". Another one is picked before the check digit is
             // switched off, so the check can tell the new choice, 5, from the stored 6 and from a
             // reset to 0.
             chooseText(d.cboCheckDigitMethods, "MOD 16");
             clickOption(d.chkIncludeCheckDigit);
         },
         [&](const clsBarcode& b) {
             EXPECT_FALSE(b.isCheckDigitIncluded());
             EXPECT_EQ(method(b), 5);
         }},
        {"Code 128 in code set C", Code128, [](clsBarcode& b) { b.setStaticData(QStringLiteral("123456")); },
         [&](frmBarcode& d) { chooseText(d.cboCode128CodeSet, "C"); },
         [](const clsBarcode& b) {
             EXPECT_EQ(dynamic_cast<const clsBarcodeCode128&>(*b.getBarcodeObject()).getCode128CodeSet(), 3);
         }},
        {"ISBN 13 in place of ISBN 10", Isbn,
         [](clsBarcode& b) { dynamic_cast<clsBarcodeIsbn&>(*b.getBarcodeObject()).setIsISBN13Format(false); },
         [&](frmBarcode& d) {
             EXPECT_EQ(d.cboIsbnFormat->currentText(), QStringLiteral("ISBN 10"));
             chooseText(d.cboIsbnFormat, "ISBN 13");
         },
         [](const clsBarcode& b) {
             EXPECT_TRUE(dynamic_cast<const clsBarcodeIsbn&>(*b.getBarcodeObject()).getIsISBN13Format());
         }},
        {"EAN-13 with a 5-digit add-on and its text format", Ean13, [](clsBarcode&) {},
         [&](frmBarcode& d) {
             // The add-on comes before the data: 17 digits are 12 for the EAN-13, whose 13th is
             // the computed check digit, and 5 for the add-on. The choice is stored as 2.
             chooseText(d.cboEan13Ext, "5-Digit");
             clickOption(d.chkApplyExtensionFormat);
             typeInto(d.txtExtensionFormat, QStringLiteral("^^???"));
             jRichTextBox* box = d.jCompositeText1->getRtbBox();
             box->selectAll();
             QTest::keyClick(box, Qt::Key_Delete);
             QTest::keyClicks(box, QStringLiteral("40063813339312345"));
         },
         [](const clsBarcode& b) {
             const clsBarcodeProperties& p = *b.getBarcodeProperties();
             EXPECT_EQ(p.getEan13Ext(), 2);
             EXPECT_TRUE(p.getEan13ExtApplyFormat());
             EXPECT_EQ(p.getEan13ExtFormat(), QStringLiteral("^^???"));
         }},
    };
    window->setDisplayUnit(0);
    for (const Case& c : cases) {
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (ok ? " with Ok" : " with Cancel"));
            ObjectPtr object = alone(infDesignObject::otBarcode, 400, 400, 3000, 800);
            auto& barcode = dynamic_cast<clsBarcode&>(*object->getObjectData());
            barcode.setSymbology(c.symbology);
            c.stored(barcode);
            // Written after the preparation above, so Cancel is measured against the stored
            // options and not against a new barcode.
            const QString before = barcode.writeObject();
            ASSERT_TRUE(openAt(1400, 800, [&](frmPropertyDialog& dialog) {
                auto& d = dynamic_cast<frmBarcode&>(dialog);
                d.SSTab1->setCurrentIndex(1);
                c.edit(d);
                (ok ? d.cmdOK : d.cmdCancel)->click();
                EXPECT_FALSE(d.isVisible());
            }));
            const auto& after = dynamic_cast<clsBarcode&>(*object->getObjectData());
            if (ok) {
                EXPECT_EQ(after.getSymbology(), c.symbology);
                c.check(after);
            } else {
                // Compares the whole written form, so an option that went into the working copy at
                // once and leaked into the object would show up here.
                EXPECT_EQ(after.writeObject(), before);
            }
            EXPECT_EQ(steps(), ok ? 1 : 0);
        }
    }
}

// The spacing launcher opens on 100 mils in the document's unit every time
// and gives whole mils on Ok, nothing on Cancel.
TEST_F(PropertyDialogs, TheSpacingLauncherGivesTheGapInMils)
{
    struct Case {
        const char* name;
        int32_t direction;
        int32_t unit;
        // Null leaves the box as the launcher filled it, which is how the first entry checks the
        // starting value of 100 mils.
        const char* typed;
        bool ok;
        // The expected result in mils. Five millimetres are 5 / 25.4 x 1000 = 196.85, rounded to
        // 197. Cancel gives no value at all, which is not the same as a gap of 0.
        std::optional<int32_t> gap;
    } const cases[] = {
        {"horizontal, untouched", 0, 0, nullptr, true, 100},
        {"vertical in millimetres", 1, 3, "5", true, 197},
        {"cancelled", 0, 0, "250", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString title;
        // Arranged before the launcher is called, since that call returns only after the dialog
        // has closed.
        whenDialogShows<frmSpacing>([&](frmSpacing* d) {
            title = d->windowTitle();
            if (c.typed)
                typeInto(d->jSize1->txtSize, QString::fromLatin1(c.typed));
            (c.ok ? d->cmdOK : d->cmdCancel)->click();
        });
        EXPECT_EQ(modDialogs::showInterspacingDialog(window.get(), c.direction, c.unit), c.gap);
        EXPECT_EQ(title, c.direction == 0 ? QStringLiteral("Horizontal Spacing") : QStringLiteral("Vertical Spacing"));
    }
}

// The bar height and the object's height move together: the readable text
// (when shown) and a 10-mil gap lie between them.
TEST_F(PropertyDialogs, TheBarHeightAndTheObjectHeightMoveTogether)
{
    window->setDisplayUnit(0);
    ObjectPtr object = alone(infDesignObject::otBarcode, 400, 400, 2000, 800);
    // Kept outside the script because it is worked out from the opened dialog: the readable text's
    // height depends on the font and is not assumed.
    int32_t allowance = 0;
    ASSERT_TRUE(openAt(1400, 800, [&](frmPropertyDialog& dialog) {
        auto& d = dynamic_cast<frmBarcode&>(dialog);
        ASSERT_TRUE(d.chkShowText->isChecked());
        // Object height less bar height, that is the text plus the gap. It must exceed the 10 mils
        // of the gap, or the text would have no height.
        allowance = 800 - static_cast<int32_t>(d.jtfBarHeight->getValue());
        EXPECT_GT(allowance, 10);
        typeInto(d.jtfBarHeight, QStringLiteral("500"));
        // Object height follows bar height: with an allowance of 150, for example, bars of 500
        // would make the object 650 high.
        EXPECT_EQ(d.jDimensions1->getBounds().getHeight(), 500 + allowance);
        // Hiding the text takes away the gap as well, so the object shrinks to the bars' 500.
        d.chkShowText->setChecked(false);
        EXPECT_EQ(d.jDimensions1->getBounds().getHeight(), 500);
        // Now the other way round: the height is typed on the dimensions tab and the bars follow,
        // with nothing in between as the text is hidden.
        typeInto(d.jDimensions1->jTextBoxH, QStringLiteral("700"));
        EXPECT_EQ(d.jtfBarHeight->getValue(), 700);
        d.cmdOK->click();
    }));
    EXPECT_EQ(surfaceTest::boxOf(object, 3), 700);
}

} // namespace

namespace {

// A camera played by a file.
class PhotoSource : public infImageSource {
public:
    // The name under which the capture dialog selects this source and under which the test removes
    // it again.
    QString name() const override { return QStringLiteral("Desk camera"); }
    QImage acquire(std::atomic<bool>&, QString&) override
    {
        // Larger than the editor's default crop box of 96 by 96 pixels in both directions, so the
        // crop lies fully inside the photo.
        QImage photo(120, 160, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        return photo;
    }
};

} // namespace

// A picture captured from a device (a camera played by a file, and SANE's
// test scanner) and passed through the image editor becomes the image
// object's picture on Ok.
TEST_F(PropertyDialogs, ThePictureDialogCapturesFromADevice)
{
    // The source is added before the devices are initialized and listed, and taken out again by
    // name at the end, since the list of sources outlives this test.
    modCaptureImage::addSource(std::make_shared<PhotoSource>());
    modCaptureImage::initializeAcquisitionDevices();
    QString scanner;
    for (const QString& name : modCaptureImage::getAcquisitionDevices())
        if (name.contains(QLatin1String("(test:0)")))
            scanner = name;
    // The scanner comes from SANE's test backend, picked by the device part of its name. Where
    // that backend is not set up the test fails here; it does not skip.
    ASSERT_FALSE(scanner.isEmpty());
    window->setDisplayUnit(0);
    for (const QString& device : {QStringLiteral("Desk camera"), scanner}) {
        SCOPED_TRACE(device.toStdString());
        ObjectPtr object = alone(infDesignObject::otImage, 400, 400, 800, 600);
        ASSERT_TRUE(openAt(800, 700, [&](frmPropertyDialog& dialog) {
            auto& image = dynamic_cast<frmImage&>(dialog);
            // Queued before the Capture button is clicked, because that click opens the capture
            // dialog and stays in it. The device name is captured by value, as the lambda runs
            // later.
            QTimer::singleShot(0, [device] {
                auto* capture = qobject_cast<frmCaptureImage*>(QApplication::activeModalWidget());
                ASSERT_NE(capture, nullptr);
                ASSERT_TRUE(capture->setAcquisitionDevice(device));
                // The editor follows once the capture has delivered.
                auto* poll = new QTimer(capture);
                // The timer belongs to the capture dialog and is deleted with it, so it cannot go
                // on ticking when no editor appears.
                QObject::connect(poll, &QTimer::timeout, [poll] {
                    if (auto* editor = qobject_cast<frmImageEditor*>(QApplication::activeModalWidget())) {
                        // Stopped before the editor is confirmed, so that a further tick cannot
                        // confirm it a second time.
                        poll->stop();
                        editor->cmdOK_Click();
                    }
                });
                // Started before the capture, so the timer is already running however soon the
                // editor comes up; it looks every 20 milliseconds.
                poll->start(20);
                capture->cmdCapture_Click();
            });
            // Returns when the capture dialog and the editor have both closed; the Ok after it
            // then writes the delivered picture to the object.
            image.cmdCapture->click();
            image.cmdOK->click();
        }));
        const auto picture = imageRecordOf(object).getOriginalImage();
        ASSERT_TRUE(picture);
        if (device == QLatin1String("Desk camera")) {
            // The editor opens on a new picture with its crop box on: the
            // default box is an inch square, 96 pixels at screen resolution.
            EXPECT_EQ(picture->image().size(), QSize(96, 96));
            // The colour proves that the pixels come from the photo; (10, 10) lies well inside the
            // cropped square.
            EXPECT_EQ(picture->image().pixel(10, 10), QColor(Qt::darkGreen).rgb());
        } else {
            // The size of a scan depends on the scanner's settings, so the test asks for a picture
            // and nothing more.
            EXPECT_FALSE(picture->image().isNull()) << picture->image().width() << "x" << picture->image().height();
        }
    }
    modCaptureImage::removeSource(QStringLiteral("Desk camera"));
}
