// The property bar's value controls in Tessary's designer, started as the
// program starts: each changes the selected object as one step that Undo
// takes back, shows the selection's values without applying them, leaves
// the objects of a locked document alone, and the colour picker hands its
// colour to the pen or fill swatch.
#include "app/tests/designerWindowFixture.h"
#include "app/tests/keyboardDriving.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/main/frmMain.h"
#include "designer/surface/jDesignSurface.h"
#include "document/clsCollObj.h"
#include "document/clsDocument.h"
#include "document/clsDocumentSettings.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "document/infDesignObject.h"
#include "graphics/clsBoundingBox.h"
#include "designer/panels/frmColors.h"
#include "core/helpers/modMeasurements.h"
#include "objects/text/clsTextField.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsOptionsDialogs.h"
#include "shell/preferences/modDefaults.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/tests/shellTestSupport.h"
#include "widgets/controls/jColorCells.h"
#include <QLabel>
#include "widgets/controls/jAngleBox.h"
#include "widgets/controls/jColorLabel.h"
#include "widgets/controls/jDrawPattern.h"
#include "widgets/controls/jDrawWidth.h"
#include "widgets/controls/jFillPattern.h"
#include "widgets/controls/jFontName.h"
#include "widgets/controls/jFontSize.h"
#include "widgets/controls/jSpinText.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <functional>

namespace {

class PropertyBarControls : public DesignerWindowFixture {
protected:
    void SetUp() override
    {
        DesignerWindowFixture::SetUp();
        main->show();
        main->resize(1400, 900);
        clickNew();
        w = main->activeDocumentWindow();
        ASSERT_TRUE(w);
    }
    void TearDown() override
    {
        // The new cards are not saved.
        for (frmOUDoc* window : main ? main->documentWindows() : QList<frmOUDoc*>())
            if (window->isModified())
                modMessageBox::recorder().queueReply(mb::No);
        DesignerWindowFixture::TearDown();
    }

    // Draws an object with a toolbox tool; it is selected afterwards.
    ObjectPtr draw(const char* tool, QPoint from, QPoint to)
    {
        click("tlbToolboxObjects", tool);
        acceptNewObjectDialog(tool);
        drag(w, from, to);
        auto selection = w->getSelectedObjects();
        return selection && selection->getNumberOfObjects() == 1 ? selection->getObjectItem(1) : nullptr;
    }

    // The object at the position of the current layer, as it now is (an
    // undone step puts back copies).
    ObjectPtr objectAt(int32_t position) const { return w->getCurrentLayer()->getObjects()->getObjectItem(position); }

    template <class T>
    T* control(const char* name) const
    {
        return main->findChild<T*>(QString::fromLatin1(name));
    }

    frmOUDoc* w = nullptr;
};

struct ControlCase {
    const char* tool;
    const char* control;
    int32_t property;
    // Changes the control as a user does.
    std::function<void(frmMain*)> use;
    // Turns the new object into what the control is for.
    std::function<void(clsObject&)> prepare = {};
};

// A text with words in its own font, as the text dialog leaves it.
void giveWords(clsObject& object)
{
    if (auto* field = dynamic_cast<clsTextField*>(object.getObjectData().get())) {
        clsText& text = field->getTextProperties();
        text.replaceText(QStringLiteral("Card"));
        text.setFontSize(8);
        text.setFontName(modDefaults::getDefaultFontName());
    }
}

// Straight text turns by whole degrees in the text-angle box.
void makeStraight(clsObject& object)
{
    giveWords(object);
    if (auto* field = dynamic_cast<clsTextField*>(object.getObjectData().get()))
        field->getTextProperties().setTextStyle(clsText::tsStraight);
}

void stepDown(QComboBox* box)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
}

void typeInto(QComboBox* box, const QString& text)
{
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), text);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
}

TEST_F(PropertyBarControls, EachControlChangesTheSelectionAsOneUndoableStep)
{
    const ControlCase cases[] = {
        {"RECTANGLE", "jFillPattern1", infDesignObject::pidFillPattern,
         [](frmMain* m) { stepDown(m->findChild<jFillPattern*>(QStringLiteral("jFillPattern1"))->combo); }},
        {"RECTANGLE", "jDrawPattern1", infDesignObject::pidOutlinePattern,
         [](frmMain* m) { stepDown(m->findChild<jDrawPattern*>(QStringLiteral("jDrawPattern1"))->combo); }},
        {"LINE", "jDrawWidth1", infDesignObject::pidOutlineWidth,
         [](frmMain* m) { typeInto(m->findChild<jDrawWidth*>(QStringLiteral("jDrawWidth1"))->cboDrawWidth, QStringLiteral("6")); }},
        {"TEXT", "jFontSize1", infDesignObject::pidFontSize,
         [](frmMain* m) { typeInto(m->findChild<jFontSize*>(QStringLiteral("jFontSize1"))->cboFontSize, QStringLiteral("31")); },
         giveWords},
        {"TEXT", "jFontName1", infDesignObject::pidFontName,
         [](frmMain* m) { stepDown(m->findChild<jFontName*>(QStringLiteral("jFontName1"))->cboFontName); },
         giveWords},
        // Typing 45 is one step, not a step for the 4 and one for the 45.
        {"TEXT", "fraAngle", infDesignObject::pidAngle,
         [](frmMain* m) {
             QLineEdit* edit = m->findChild<jSpinText*>(QStringLiteral("jSpinText1"))->txtSpin;
             edit->setFocus();
             edit->selectAll();
             QTest::keyClicks(edit, QStringLiteral("45"));
             QTest::keyClick(edit, Qt::Key_Return);
         },
         makeStraight},
        {"TEXT", "fraAngle", infDesignObject::pidAngle,
         [](frmMain* m) { QTest::keyClick(m->findChild<jSpinText*>(QStringLiteral("jSpinText1"))->txtSpin, Qt::Key_Up); },
         makeStraight},
        {"BARCODE", "jAngleBox1", infDesignObject::pidAngle,
         [](frmMain* m) { stepDown(m->findChild<jAngleBox*>(QStringLiteral("jAngleBox1"))->imgCboAngle); }},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " " + c.control);
        // Each object on a card of its own.
        clickNew();
        w = main->activeDocumentWindow();
        ObjectPtr object = draw(c.tool, {200, 200}, {1500, 700});
        ASSERT_TRUE(object);
        ASSERT_EQ(w->getCurrentLayer()->getObjects()->getNumberOfObjects(), 1);
        if (c.prepare) {
            c.prepare(*object);
            main->refreshUIControls();
        }
        const int32_t position = w->getCurrentLayer()->getObjects()->getObjectPosition(object.get());
        QWidget* shown = control<QWidget>(c.control);
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->isVisibleTo(main));
        const QVariant before = object->getProperty(c.property);
        c.use(main);
        QApplication::processEvents();
        EXPECT_NE(objectAt(position)->getProperty(c.property), before) << before.toString().toStdString();
        // One Undo takes the whole change back.
        click("tlbMenuOptions", "UNDO");
        ASSERT_TRUE(objectAt(position));
        EXPECT_EQ(objectAt(position)->getProperty(c.property).toString(), before.toString());
    }
}

// Enter in any control of the bar gives the keys back to the design, as in
// the position boxes: after a pattern, an angle or a font name is chosen
// by keys, Right moves the selection instead of staying in the box (where
// a letter typed next went into the font name).
TEST_F(PropertyBarControls, EnterInEachControlGivesTheKeysBackToTheDesign)
{
    struct EnterCase {
        const char* tool;
        const char* name;
        std::function<QWidget*(frmMain*)> box;
        std::function<void(QWidget*)> choose;
        std::function<void(clsObject&)> prepare = {};
    };
    const auto down = [](QWidget*) { KeyboardDriving::key(Qt::Key_Down); };
    const auto typed = [](const QString& text) {
        return [text](QWidget*) {
            KeyboardDriving::key(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(KeyboardDriving::keysGoTo(), text);
        };
    };
    const EnterCase cases[] = {
        {"RECTANGLE", "fill pattern", [](frmMain* m) -> QWidget* { return m->findChild<jFillPattern*>(QStringLiteral("jFillPattern1"))->combo; }, down},
        {"RECTANGLE", "line pattern", [](frmMain* m) -> QWidget* { return m->findChild<jDrawPattern*>(QStringLiteral("jDrawPattern1"))->combo; }, down},
        {"LINE", "line width", [](frmMain* m) -> QWidget* { return m->findChild<jDrawWidth*>(QStringLiteral("jDrawWidth1"))->cboDrawWidth; }, typed(QStringLiteral("3"))},
        {"BARCODE", "angle", [](frmMain* m) -> QWidget* { return m->findChild<jAngleBox*>(QStringLiteral("jAngleBox1"))->imgCboAngle; }, down},
        {"TEXT", "font name", [](frmMain* m) -> QWidget* { return m->findChild<jFontName*>(QStringLiteral("jFontName1"))->cboFontName; },
         typed(modDefaults::getDefaultFontName()), giveWords},
        {"TEXT", "font size", [](frmMain* m) -> QWidget* { return m->findChild<jFontSize*>(QStringLiteral("jFontSize1"))->cboFontSize; },
         typed(QStringLiteral("12")), giveWords},
        {"TEXT", "text angle", [](frmMain* m) -> QWidget* { return m->findChild<jSpinText*>(QStringLiteral("jSpinText1"))->txtSpin; },
         typed(QStringLiteral("30")), makeStraight},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.name);
        clickNew();
        w = main->activeDocumentWindow();
        ObjectPtr object = draw(c.tool, {200, 200}, {1500, 700});
        ASSERT_TRUE(object);
        if (c.prepare) {
            c.prepare(*object);
            main->refreshUIControls();
        }
        KeyboardDriving::activate(main);
        QWidget* box = c.box(main);
        ASSERT_TRUE(box && box->isVisibleTo(main));
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }, kWaitForDefaultMs))
            << "keys on " << KeyboardDriving::focusName();
        c.choose(box);
        KeyboardDriving::key(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w->surface(); }, kWaitForDefaultMs))
            << "Enter left the keys on " << KeyboardDriving::focusName();
        // The selection as it now is (a changed step may hold copies).
        const auto selectedX = [&] {
            const auto selection = w->getSelectedObjects();
            return selection && selection->getNumberOfObjects() == 1
                       ? selection->getObjectItem(1)->getBoundingBox()->getX()
                       : -1;
        };
        const int32_t x = selectedX();
        ASSERT_GE(x, 0) << "the object is no longer the selection";
        KeyboardDriving::key(Qt::Key_Right);
        EXPECT_GT(selectedX(), x) << "Right did not move the selection";
    }
}

TEST_F(PropertyBarControls, ShowsTheSelectionWithoutApplyingIt)
{
    ObjectPtr text = draw("TEXT", {200, 200}, {1400, 500});
    ASSERT_TRUE(text);
    makeStraight(*text);
    auto* angle = control<jSpinText>("jSpinText1");
    const int32_t steps = w->surface()->history().getBackwardHistoryCount();
    // Whole degrees, halves to the even neighbour.
    for (const auto& [value, shown] : {std::pair{37.5, 38}, std::pair{36.5, 36}}) {
        text->setProperty(infDesignObject::pidAngle, value);
        main->refreshUIControls();
        EXPECT_EQ(angle->getCurrentValue(), shown) << value;
        EXPECT_EQ(text->getProperty(infDesignObject::pidAngle).toDouble(), value);
    }
    EXPECT_TRUE(control<QWidget>("fraAngle")->isVisibleTo(main));
    EXPECT_FALSE(control<QWidget>("jAngleBox1")->isVisibleTo(main));
    EXPECT_FALSE(control<QWidget>("jFillPattern1")->isVisibleTo(main));

    ObjectPtr rectangle = draw("RECTANGLE", {200, 800}, {1400, 1400});
    ASSERT_TRUE(rectangle);
    rectangle->setProperty(infDesignObject::pidFillPattern, 4);
    rectangle->setProperty(infDesignObject::pidOutlineWidth, 20.0);
    main->refreshUIControls();
    EXPECT_EQ(control<jFillPattern>("jFillPattern1")->getFillPattern(), 4);
    EXPECT_EQ(control<jDrawWidth>("jDrawWidth1")->getDrawWidth(), 20.0);
    EXPECT_FALSE(control<QWidget>("jFontName1")->isVisibleTo(main));
    // Showing the values recorded nothing.
    EXPECT_EQ(w->surface()->history().getBackwardHistoryCount(), steps + 1);

    // Both selected: only what both can edit is offered.
    main->action(QStringLiteral("EditSelectAll"))->trigger();
    EXPECT_EQ(w->selectedCount(), 2);
    EXPECT_TRUE(control<QWidget>("jDrawPattern1")->isVisibleTo(main));
    EXPECT_FALSE(control<QWidget>("jFillPattern1")->isVisibleTo(main));
    EXPECT_FALSE(control<QWidget>("jFontSize1")->isVisibleTo(main));

    // Nothing selected, the rectangle tool: its defaults, the font hidden.
    click("tlbToolboxObjects", "RECTANGLE");
    EXPECT_EQ(w->selectedCount(), 0);
    EXPECT_TRUE(control<QWidget>("jFillPattern1")->isVisibleTo(main));
    EXPECT_EQ(control<jFillPattern>("jFillPattern1")->getFillPattern(), modDefaults::getDefaultFillPattern());
    EXPECT_FALSE(control<QWidget>("jFontName1")->isVisibleTo(main));
}

TEST_F(PropertyBarControls, ChoicesWithNothingSelectedBecomeTheDefaults)
{
    click("tlbToolboxObjects", "RECTANGLE");
    const int32_t steps = w->surface()->history().getBackwardHistoryCount();
    auto* pattern = control<jDrawPattern>("jDrawPattern1");
    stepDown(pattern->combo);
    EXPECT_EQ(modDefaults::getDefaultDrawPattern(), pattern->getDrawPattern());
    EXPECT_EQ(w->surface()->history().getBackwardHistoryCount(), steps);
    // The next rectangle is drawn with it.
    ObjectPtr rectangle = draw("RECTANGLE", {200, 200}, {900, 900});
    ASSERT_TRUE(rectangle);
    EXPECT_EQ(rectangle->getProperty(infDesignObject::pidOutlinePattern).toInt(), pattern->getDrawPattern());
}

// A barcode's font set here is what its dialog then shows. The dialog of a
// barcode in the design offers Apply whatever changed before (a new one's
// never does), and an Apply with nothing changed in the dialog leaves the
// barcode as this bar left it.
TEST_F(PropertyBarControls, ABarcodesDialogShowsTheFontSetHereAndAnApplyOfNothingKeepsIt)
{
    bool newOffersApply = true;
    whenDialogShows<frmBarcode>([&newOffersApply](frmBarcode* d) {
        newOffersApply = d->cmdApply->isEnabled();
        d->cmdOK->click();
    });
    click("tlbToolboxObjects", "BARCODE");
    drag(w, {200, 200}, {1500, 700});
    ASSERT_EQ(w->selectedCount(), 1);
    EXPECT_FALSE(newOffersApply);
    const ObjectPtr barcode = objectAt(1);
    ASSERT_TRUE(barcode);
    const QString firstName = barcode->getProperty(infDesignObject::pidFontName).toString();
    typeInto(control<jFontSize>("jFontSize1")->cboFontSize, QStringLiteral("14"));
    stepDown(control<jFontName>("jFontName1")->cboFontName);
    QApplication::processEvents();
    const QString fontName = barcode->getProperty(infDesignObject::pidFontName).toString();
    ASSERT_NE(fontName, firstName);
    ASSERT_EQ(barcode->getProperty(infDesignObject::pidFontSize).toInt(), 14);
    const QString before = barcode->writeObject();

    bool offersApply = false;
    QString shownName;
    int32_t shownSize = 0;
    QString applied;
    whenDialogShows<frmBarcode>([&](frmBarcode* d) {
        offersApply = d->cmdApply->isEnabled();
        shownName = d->jFontName1->getFontName();
        shownSize = d->jFontSize1->getFontSize();
        d->cmdApply->click();
        applied = objectAt(1)->writeObject();
        d->cmdCancel->click();
    });
    main->action(QStringLiteral("EditProperties"))->trigger();
    EXPECT_TRUE(offersApply);
    EXPECT_EQ(shownName, fontName);
    EXPECT_EQ(shownSize, 14);
    EXPECT_EQ(applied, before);
}

TEST_F(PropertyBarControls, LockedObjectsAreNeverChanged)
{
    ObjectPtr rectangle = draw("RECTANGLE", {200, 200}, {900, 900});
    ASSERT_TRUE(rectangle);
    main->action(QStringLiteral("EditLockObjects"))->trigger();
    ASSERT_TRUE(w->getDocumentData()->getDocumentSettings()->getLockObjects());
    ASSERT_EQ(w->selectedCount(), 1);
    const QVariant pattern = rectangle->getProperty(infDesignObject::pidFillPattern);
    const QVariant fill = rectangle->getProperty(infDesignObject::pidFillColor);
    const int32_t steps = w->surface()->history().getBackwardHistoryCount();
    stepDown(control<jFillPattern>("jFillPattern1")->combo);
    QTest::mouseClick(control<jColorCells>("jColorCells1"), Qt::RightButton, {}, jColorCells::cellRect(5).center());
    EXPECT_EQ(rectangle->getProperty(infDesignObject::pidFillPattern), pattern);
    EXPECT_EQ(rectangle->getProperty(infDesignObject::pidFillColor), fill);
    EXPECT_EQ(w->surface()->history().getBackwardHistoryCount(), steps);
}

TEST_F(PropertyBarControls, ColourPickerTakesThePenOrFillColour)
{
    // A red rectangle on the white card to pick from.
    ObjectPtr rectangle = draw("RECTANGLE", {200, 200}, {1200, 1200});
    ASSERT_TRUE(rectangle);
    auto* cells = control<jColorCells>("jColorCells1");
    constexpr int32_t red = 0x0000FF;
    constexpr int32_t white = 0xFFFFFF;
    QTest::mouseClick(cells, Qt::RightButton, {}, jColorCells::cellRect(5).center());
    ASSERT_EQ(rectangle->getProperty(infDesignObject::pidFillColor).toInt(), red);
    QTest::mouseClick(cells, Qt::LeftButton, {}, jColorCells::cellRect(0).center()); // black pen

    main->action(QStringLiteral("imgColorPicker"))->trigger();
    jDesignSurface* s = w->surface();
    ASSERT_EQ(s->tool(), DesignTool::ColorPicker);
    s->repaint();
    QApplication::processEvents();
    // Left button: the pen colour; right button: the fill colour.
    QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, s->milsToPixels(700, 700).toPoint());
    EXPECT_EQ(control<jColorLabel>("jPenColorLabel")->getBackColor(), red);
    EXPECT_EQ(modDefaults::getDefaultPenColor(), red);
    const clsBoundingBox page = s->documentBounds();
    const QPoint blank = s->milsToPixels(page.getX() + page.getWidth() - 200, page.getY() + page.getHeight() - 200).toPoint();
    QTest::mouseClick(s, Qt::RightButton, Qt::NoModifier, blank);
    EXPECT_EQ(control<jColorLabel>("jFillColorLabel")->getBackColor(), white);
    EXPECT_EQ(modDefaults::getDefaultFillColor(), white);
    // The picker's tool left nothing selected: the rectangle keeps its colours.
    EXPECT_EQ(objectAt(1)->getProperty(infDesignObject::pidFillColor).toInt(), red);
}

TEST_F(PropertyBarControls, TheUnitLabelsNameTheDisplayUnit)
{
    const char* labels[] = {"lblLeftPosScale", "lblTopPosScale", "lblWidthPosScale", "lblHeightPosScale"};
    const auto shown = [&](const QString& expected) {
        for (const char* name : labels) {
            auto* label = control<QLabel>(name);
            ASSERT_TRUE(label) << name;
            EXPECT_EQ(label->text(), expected) << name;
        }
    };
    shown(modMeasurements::getUnitAbbreviation(w->getDisplayUnit()));
    EXPECT_FALSE(control<QLabel>("lblLeftPosScale")->text().isEmpty());

    // Choosing millimetres in the unit box, as a user steps through it.
    auto* unit = control<QComboBox>("jMeasuringUnit1");
    unit->setFocus();
    for (int i = 0; i < unit->count() && unit->currentData().toInt() != modMeasurements::unitMillimeters; ++i)
        QTest::keyClick(unit, unit->currentData().toInt() < modMeasurements::unitMillimeters ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(w->getDisplayUnit(), modMeasurements::unitMillimeters);
    shown(QStringLiteral("mm"));
    EXPECT_EQ(control<QLabel>("lblLeftPos")->text(), QStringLiteral("x"));
    EXPECT_EQ(control<QLabel>("lblHeight")->text(), QStringLiteral("h"));

    // A second design in inches: activating each shows its own unit.
    frmOUDoc* first = w;
    clickNew();
    frmOUDoc* second = main->activeDocumentWindow();
    ASSERT_NE(second, first);
    second->setDisplayUnit(modMeasurements::unitInches);
    main->refreshUIControls();
    shown(QStringLiteral("in"));
    auto* mdi = main->findChild<QMdiArea*>();
    ASSERT_TRUE(mdi);
    for (QMdiSubWindow* sub : mdi->subWindowList())
        if (sub->widget() == first)
            mdi->setActiveSubWindow(sub);
    ASSERT_EQ(main->activeDocumentWindow(), first);
    shown(QStringLiteral("mm"));
}

// Each box's unit and the next box's letter read as two words ("in y"), in
// each unit's abbreviation: a space's width at least lies between them, and
// between each text and its box.
TEST_F(PropertyBarControls, TheUnitsAndTheLettersOfTheBoxesStandApart)
{
    const char* letters[] = {"lblLeftPos", "lblTop", "lblWidth", "lblHeight"};
    const char* boxes[] = {"txtLeftPos", "txtTopPos", "txtWidth", "txtHeight"};
    const char* units[] = {"lblLeftPosScale", "lblTopPosScale", "lblWidthPosScale", "lblHeightPosScale"};
    // Where a label's text begins and ends on the bar.
    const auto text = [](const QLabel* label) {
        const int begin = label->x() + label->contentsRect().left();
        return std::pair{begin, begin + label->fontMetrics().horizontalAdvance(label->text())};
    };
    for (const int unit : {modMeasurements::unitInches, modMeasurements::unitMillimeters}) {
        w->setDisplayUnit(unit);
        main->refreshUIControls();
        QApplication::processEvents();
        const int space = control<QLabel>(units[0])->fontMetrics().horizontalAdvance(QLatin1Char(' '));
        for (int i = 0; i < 4; ++i) {
            const auto* letter = control<QLabel>(letters[i]);
            const auto* box = control<QLineEdit>(boxes[i]);
            const auto* after = control<QLabel>(units[i]);
            ASSERT_TRUE(letter && box && after) << i;
            EXPECT_GE(box->x() - text(letter).second, 2) << letters[i];
            EXPECT_GE(text(after).first - (box->x() + box->width()), 2) << units[i];
            if (i > 0)
                EXPECT_GE(text(letter).first - text(control<QLabel>(units[i - 1])).second, space)
                    << units[i - 1] << " " << letters[i] << " unit " << unit;
        }
    }
}

// A swatch holding a value that is no colour (a design's stored value
// above 0xFFFFFF, or below 0) opens Choose Color at pure blue; Cancel keeps
// the swatch as it was.
TEST_F(PropertyBarControls, ChooseColorStartsAValueThatIsNoColourAtBlue)
{
    auto* pen = control<jColorLabel>("jPenColorLabel");
    ASSERT_TRUE(pen);
    for (const int32_t value : {0x1000000, 0x7FFFFFFF, -2, 0x00FF00}) {
        SCOPED_TRACE(value);
        pen->setBackColor(value);
        int32_t opened = -1;
        whenModalShows([&opened](QWidget* dialog) {
            auto* colors = qobject_cast<frmColors*>(dialog);
            ASSERT_NE(colors, nullptr);
            opened = colors->getColorInRGBLong();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QTest::mouseClick(pen, Qt::LeftButton);
        EXPECT_EQ(opened, value == 0x00FF00 ? 0x00FF00 : 0xFF0000);
        EXPECT_EQ(pen->getBackColor(), value);
    }
}

} // namespace
