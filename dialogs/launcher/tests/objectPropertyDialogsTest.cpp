// The object property dialogs as the designer opens them through the
// launcher: by double-click or Enter on the canvas, edited with the
// keyboard and mouse, checked against the object they wrote and against
// the edit history.
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "designer/dialogs/frmBarcode.h"
#include "designer/dialogs/frmEllipse.h"
#include "designer/dialogs/frmLine.h"
#include "designer/dialogs/frmRectangle.h"
#include "designer/dialogs/frmTextField.h"
#include "designer/panels/jRTF.h"
#include "objects/text/clsText.h"
#include "objects/text/clsTextField.h"
#include "designer/dialogs/modObjectDialogs.h"
#include "dialogs/launcher/modDialogs.h"
#include "designer/surface/clsEditHistory.h"
#include "designer/surface/modPropertyEditors.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "objects/shapes/clsEllipse.h"
#include "objects/shapes/clsLine.h"
#include "objects/shapes/clsRectangle.h"
#include "widgets/controls/jArcSpan.h"
#include "widgets/controls/jSizes.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/controls/jTextbox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <functional>

namespace {

using Script = std::function<void(frmPropertyDialog&)>;

void typeInto(QWidget* control, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (!edit)
        edit = control->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// On the button's mark: a radio button is not hit beyond its text.
void clickOption(QWidget* option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

class PropertyDialogs : public surfaceTest::SurfaceTest {
protected:
    void SetUp() override
    {
        SurfaceTest::SetUp();
        modDialogs::installObjectDialogs();
    }

    void TearDown() override
    {
        for (int32_t type : modObjectDialogs::kinds())
            modPropertyEditors::setEditor(type, nullptr);
        SurfaceTest::TearDown();
    }

    // Opens the object at the point with a double-click and runs the script
    // on the dialog while it is shown; answers whether a dialog came up.
    bool openAt(int32_t x, int32_t y, Script script)
    {
        bool shown = false;
        // The mouse events may run the timers before the dialog exists: wait
        // for it a few rounds.
        int rounds = 50;
        std::function<void()> poll = [&] {
            auto* dialog = qobject_cast<frmPropertyDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (--rounds > 0)
                    QTimer::singleShot(0, poll);
                return;
            }
            shown = true;
            script(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        };
        // The first click of a double-click selects the object.
        click(x, y);
        QTimer::singleShot(0, poll);
        QTest::mouseDClick(surface(), Qt::LeftButton, {}, px(x, y));
        rounds = 0;
        return shown;
    }

    int32_t steps() const { return surface()->history().getBackwardHistoryCount(); }
};

template <class Shape>
Shape& shapeOf(const ObjectPtr& object)
{
    return dynamic_cast<Shape&>(*object->getObjectData());
}

TEST_F(PropertyDialogs, OkApplyAndCancelAgainstTheEditHistory)
{
    // Each script types a corner width of 300 mils where it edits at all.
    struct Case {
        const char* name;
        std::function<void(frmRectangle&)> script;
        int32_t steps;
        int32_t cornerAfter;
    };
    auto typeCorner = [](frmRectangle& d) { typeInto(d.jSizes1_Roundness->txtWidth, QStringLiteral("300")); };
    const Case cases[] = {
        {"Ok without a change is still one step", [](frmRectangle& d) { d.cmdOk->click(); }, 1, 0},
        // Nothing reaches the object before Ok or Apply.
        {"Cancel", [&](frmRectangle& d) { typeCorner(d); d.cmdCancel->click(); }, 0, 0},
        {"close box", [&](frmRectangle& d) { typeCorner(d); d.close(); }, 0, 0},
        {"Ok", [&](frmRectangle& d) { typeCorner(d); d.cmdOk->click(); }, 1, 300},
        {"Apply then Cancel keeps the change and its step",
         [&](frmRectangle& d) { typeCorner(d); d.cmdApply->click(); d.cmdCancel->click(); }, 1, 300},
        {"Apply twice then Ok is one step",
         [&](frmRectangle& d) {
             typeCorner(d);
             d.cmdApply->click();
             typeInto(d.jSizes1_Roundness->txtWidth, QStringLiteral("400"));
             d.cmdApply->click();
             d.cmdOk->click();
         },
         1, 400},
    };
    window->setDisplayUnit(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        surface()->history().clearHistory();
        objects()->clearAllObjects();
        ObjectPtr box = add(infDesignObject::otRectangle, 400, 400, 800, 600);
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
        if (c.steps == 1) {
            ASSERT_TRUE(window->undo());
            EXPECT_EQ(box->getRDW(), 0) << "undo goes back to the object before the dialog";
            EXPECT_EQ(surfaceTest::boxOf(box, 2), 800);
        }
    }
}

TEST_F(PropertyDialogs, EachDialogWritesWhatWasEntered)
{
    struct Case {
        const char* name;
        int32_t type;
        int32_t unit;
        std::function<void(frmPropertyDialog&)> edit;
        std::function<void(const ObjectPtr&)> check;
    };
    const Case cases[] = {
        {"rectangle corners round half to even", infDesignObject::otRectangle, 1,
         [](frmPropertyDialog& d) {
             auto& r = dynamic_cast<frmRectangle&>(d);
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
            dialog.cmdOk->click();
        });
        ASSERT_TRUE(shown);
        EXPECT_EQ(steps(), 1);
        c.check(object);
    }
}

QString plainText(const ObjectPtr& object)
{
    return dynamic_cast<clsTextField&>(*object->getObjectData()).getTextProperties().getTextStr().trimmed();
}

// The text is typed into the editor; a blank text is never handed back.
TEST_F(PropertyDialogs, TheTextDialogWritesItsTextAndRefusesABlankOne)
{
    window->setDisplayUnit(0);
    ObjectPtr object = add(infDesignObject::otTextField, 400, 400, 1600, 600);
    auto typeText = [](frmTextField& d, const QString& typed) {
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
        EXPECT_TRUE(d.cmdOk->isEnabled());
        d.cmdOk->click();
    }));
    EXPECT_EQ(plainText(object), QStringLiteral("Visitor"));
    EXPECT_EQ(steps(), 1);

    modMessageBox::recorder().clear();
    ASSERT_TRUE(openAt(800, 700, [&](frmPropertyDialog& dialog) {
        auto& d = dynamic_cast<frmTextField&>(dialog);
        typeText(d, QString());
        EXPECT_FALSE(d.cmdOk->isEnabled());
        d.cmdApply->click();
        EXPECT_EQ(modMessageBox::recorder().shown().size(), 1U);
        EXPECT_TRUE(d.isVisible());
        d.cmdCancel->click();
    }));
    EXPECT_EQ(plainText(object), QStringLiteral("Visitor"));
    EXPECT_EQ(steps(), 1);
}

// Ok and Apply trial-encode the data: what the symbology cannot carry is
// refused with the encoder's message and never reaches the card.
TEST_F(PropertyDialogs, TheBarcodeDialogRefusesDataItsSymbologyCannotCarry)
{
    struct Case {
        int32_t symbology;
        const char* data;
        bool accepted;
    };
    const Case cases[] = {
        {modBarcodeAttributes::Code128, "VISITOR-42", true},
        {modBarcodeAttributes::Code39, "CARD 7", true},
        {modBarcodeAttributes::UpcA, "03600029145", true},
        {modBarcodeAttributes::UpcE, "12345678901", false},
        {modBarcodeAttributes::Code39, "card~7", false},
    };
    window->setDisplayUnit(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.symbology << " " << c.data);
        surface()->history().clearHistory();
        objects()->clearAllObjects();
        ObjectPtr object = add(infDesignObject::otBarcode, 400, 400, 2000, 800);
        auto& barcode = dynamic_cast<clsBarcode&>(*object->getObjectData());
        const QString before = barcode.getStaticData();
        const int32_t symbologyBefore = barcode.getSymbology();
        modMessageBox::recorder().clear();
        ASSERT_TRUE(openAt(1400, 800, [&](frmPropertyDialog& dialog) {
            auto& d = dynamic_cast<frmBarcode&>(dialog);
            d.cboSymbology->setCurrentIndex(d.cboSymbology->findData(c.symbology));
            d.txtData->selectAll();
            QTest::keyClicks(d.txtData, QString::fromLatin1(c.data));
            d.cmdApply->click();
            d.cmdOk->click();
            EXPECT_EQ(d.isVisible(), !c.accepted);
            EXPECT_EQ(modMessageBox::recorder().shown().size(), c.accepted ? 0U : 2U);
        }));
        auto& after = dynamic_cast<clsBarcode&>(*object->getObjectData());
        EXPECT_EQ(after.getStaticData(), c.accepted ? QString::fromLatin1(c.data) : before);
        EXPECT_EQ(after.getSymbology(), c.accepted ? c.symbology : symbologyBefore);
        EXPECT_EQ(steps(), c.accepted ? 1 : 0);
    }
}

TEST_F(PropertyDialogs, AnEmptyDialogEditsADefaultObjectOfItsKind)
{
    frmEllipse dialog(window.get());
    dialog.setOriginalObject(nullptr);
    ASSERT_NE(dialog.getOriginalObject(), nullptr);
    EXPECT_EQ(dialog.getOriginalObject()->getObjectType(), infDesignObject::otEllipse);
    dialog.disableApply(true);
    EXPECT_FALSE(dialog.cmdApply->isEnabled());
    EXPECT_EQ(dialog.SSTab1->count(), 4);
}

} // namespace
