// The document window: its rulers' graduation in every display unit, the
// accessors it answers and what closing asks.
#include "designer/docwindow/jRuler.h"
#include "designer/docwindow/modRulers.h"
#include "designer/dialogs/frmRectangle.h"
#include "designer/dialogs/modObjectDialogs.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "document/clsRulerSettings.h"
#include "core/helpers/modMeasurements.h"
#include "texts/modL10.h"
#include "texts/infMessageBox.h"
#include "widgets/controls/jTextbox.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLocale>
#include <QPushButton>

namespace {

TEST(Rulers, MajorStepForACardWidthInEveryUnit)
{
    // A card 3.375 inches wide seen whole: the step leaves fewer than 12
    // numbered ticks, a whole power of the unit's step factor.
    struct Case {
        // Only printed when a case fails; the function under test sees the length and the factor.
        int32_t unit;
        double visible;
        int32_t divisor;
        double step;
    };
    // The 243 of unit 4 with factor 6 shrinks to 40 and then to 6, which is below 12 after two
    // divisions, so the step is 6 * 6 = 36 and the view holds 6.75 steps. The 3.375 of unit 1
    // grows to 6.75 and 13.5 instead, halving the step to 0.5.
    const Case cases[] = {
        {0, 3375, 10, 1000},  {1, 3.375, 2, 0.5},  {2, 8.5725, 10, 1},   {3, 85.725, 10, 10},
        {4, 243, 6, 36},      {5, 20.25, 6, 6},    {6, 19.42, 10, 10},   {7, 228.04, 10, 100},
        {8, 47.25, 7, 7},     {9, 54, 8, 8},       {10, 4860, 6, 1296},  {11, 8572.5, 10, 1000},
        // Longer and shorter views of inches, and lengths that name no step.
        {1, 10, 2, 1},        {1, 30, 2, 4},       {1, 0, 2, 1},         {0, 7, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " length " << c.visible);
        EXPECT_DOUBLE_EQ(modRulers::computeRulerStep(c.visible, c.divisor), c.step);
    }
}

TEST(Rulers, TickLengthsMarkHalvesAndQuarters)
{
    struct Case {
        int64_t index;
        int32_t subdivisions;
        double length;
    };
    // Halves and quarters get a longer tick only where the count divides evenly. Of 7 ticks none
    // is the true middle, so index 3 stays at 0.1; a quarter of 10 is 2.5, so index 2 is an
    // ordinary tick as well. Index -16 checks that ticks before zero rank like those after it.
    const Case cases[] = {{0, 16, 0.4}, {8, 16, 0.3}, {4, 16, 0.2}, {12, 16, 0.2}, {3, 16, 0.1},
                          {-16, 16, 0.4}, {5, 10, 0.3}, {3, 6, 0.3}, {3, 7, 0.1}, {2, 10, 0.1}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(modRulers::tickLength(c.index, c.subdivisions), c.length) << c.index << "/" << c.subdivisions;
}

// The numbers of the ticks are written as the language writes numbers (its
// decimal sign, as the position boxes show theirs), and the thousands of
// mils and twips without a separator, which would read as two numbers.
TEST(Rulers, TickNumbersAreWrittenInTheLanguage)
{
    struct Case {
        QLocale locale;
        double value;
        const char* label;
    };
    // The French 1296 and the Hindi 10000 are long enough to show a thousands separator if one
    // were written. The labels carry no leading blank, because the ruler adds that itself and not
    // tickLabel.
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), 0.25, "0.25"},
        {QLocale(QLocale::English, QLocale::UnitedStates), 3000, "3000"},
        {QLocale(QLocale::French, QLocale::France), 0.5, "0,5"},
        {QLocale(QLocale::French, QLocale::France), 1296, "1296"},
        {QLocale(QLocale::Spanish, QLocale::Spain), -1.5, "-1,5"},
        {QLocale(QLocale::Dutch, QLocale::Netherlands), 2.75, "2,75"},
        {QLocale(QLocale::Hindi, QLocale::India), 10000, "10000"},
        {QLocale(QLocale::Hindi, QLocale::India), 0.125, "0.125"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modRulers::tickLabel(c.value, c.locale), QString::fromUtf8(c.label))
            << c.locale.name().toStdString() << " " << c.value;
}

class DocumentWindow : public surfaceTest::SurfaceTest {};

TEST_F(DocumentWindow, RulersFollowTheDocumentsSettingsAndUnit)
{
    EXPECT_TRUE(window->horizontalRuler()->isVisible());
    window->setDisplayUnit(1);
    EXPECT_EQ(window->horizontalRuler()->displayUnit(), 1);
    EXPECT_EQ(window->verticalRuler()->displayUnit(), 1);
    // The step in mils is the step in the unit converted back.
    EXPECT_DOUBLE_EQ(window->horizontalRuler()->majorStepMils(), window->horizontalRuler()->majorStepUnits() * 1000);

    // The horizontal ruler names its unit at its top right corner, above
    // the labels of the graduation.
    jRuler* ruler = window->horizontalRuler();
    // Grabbing the widget makes it paint itself, so the picture holds the graduation as drawn for
    // the unit just set.
    const QImage shown = ruler->grab().toImage();
    // The same face and size as the ruler uses, so that the measured name is about as wide as the
    // drawn one.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(7);
    const QFontMetrics metrics(font);
    const QString name = modL10::getLocalizedString(modMeasurements::getUnitName(1));
    // The numbers' tops lie lower than the corner's six rows.
    const QRect corner(shown.width() - metrics.horizontalAdvance(name), 0, metrics.horizontalAdvance(name), 6);
    // Smoothed letters are seldom fully in the text colour, so a pixel counts as written when its
    // grey is less than 100 levels above the text's. With black text that means any grey below
    // 100.
    const QRgb text = ruler->palette().windowText().color().rgb();
    int written = 0;
    for (int y = corner.top(); y <= corner.bottom(); ++y)
        for (int x = std::max(0, corner.left()); x <= corner.right() && x < shown.width(); ++x)
            written += qGray(shown.pixel(x, y)) < qGray(text) + 100 ? 1 : 0;
    EXPECT_GT(written, 5) << name.toStdString();

    // The setting is changed first and refreshRulers called after it; both rulers are expected to
    // be hidden only then.
    window->getRulerSettings()->setRulerVisibility(false);
    window->refreshRulers();
    EXPECT_FALSE(window->horizontalRuler()->isVisible());
    EXPECT_FALSE(window->verticalRuler()->isVisible());
}

TEST_F(DocumentWindow, AClickBesideTheCanvasUnselects)
{
    add(1, 400, 400, 200, 200);
    window->selectAll();
    // At the smallest zoom the canvas should leave free room in the viewport, which the click
    // needs. Events are processed next so that a pending layout is done before the sizes are read.
    surface()->setZoom(surface()->minimumZoom());
    QApplication::processEvents();
    auto* viewport = surface()->parentWidget();
    // With more than 20 pixels to spare, even a centred canvas leaves over 10 on either side, so a
    // click 10 pixels from the right edge misses it.
    ASSERT_GT(viewport->width(), surface()->width() + 20);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() - 10, viewport->height() - 10));
    EXPECT_EQ(surface()->selectedCount(), 0);
}

TEST_F(DocumentWindow, AccessorsReachTheShownSide)
{
    const clsBoundingBox page = surface()->documentBounds();
    EXPECT_EQ(window->getDocWidth(), page.getWidth());
    EXPECT_EQ(window->getDocHeight(), page.getHeight());
    EXPECT_EQ(window->getCurrentDesignSide(), DesignSide::front);
    // One object goes on each side, an ellipse on the front and a rectangle on the back, so the
    // counts below show that each landed on the side being shown.
    ASSERT_TRUE(surface()->addObject(infDesignObject::otEllipse));
    window->setDoubleSided(true);
    window->setCurrentDesignSide(DesignSide::back);
    EXPECT_TRUE(window->canUndo()) << "showing the other side keeps the history";
    EXPECT_EQ(window->getCurrentDesignSide(), DesignSide::back);
    EXPECT_EQ(window->getDocLayers(), window->getCurrentDesign()->getBackLayers());
    ASSERT_TRUE(surface()->addObject(infDesignObject::otRectangle));
    EXPECT_EQ(window->getCurrentDesign()->getFrontLayers()->getCurrentLayer()->getObjects()->getNumberOfObjects(), 1);
    EXPECT_EQ(window->getCurrentDesign()->getBackLayers()->getCurrentLayer()->getObjects()->getNumberOfObjects(), 1);

    // Going single-sided shows the front and forgets the back's steps.
    window->setDocumentDoubleSided(false);
    EXPECT_EQ(window->getCurrentDesignSide(), DesignSide::front);
    // Two additions were made, one on each side. The single step left is an addition, the front's
    // ellipse, and the document still counts as modified.
    EXPECT_EQ(surface()->history().getBackwardHistoryCount(), 1);
    EXPECT_EQ(surface()->history().getPreviousOperationType(), clsEditOperation::AddObject);
    EXPECT_TRUE(window->isModified());
}

TEST_F(DocumentWindow, ClosingAsksOnlyWhenThereAreChanges)
{
    // A window nobody has changed closes at once, without a question.
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());

    struct Case {
        int32_t answer;
        bool saveSucceeds;
        bool closes;
    };
    // Cancel keeps the window open; Yes closes it only if the save succeeds; No closes it without
    // saving. For Cancel and No the saveSucceeds value plays no part, since no save is expected.
    const Case cases[] = {{mb::Cancel, true, false}, {mb::Yes, false, false}, {mb::Yes, true, true}, {mb::No, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // A new window for each case, as the one before may already be closed.
        window = std::make_unique<frmOUDoc>();
        window->show();
        window->documentData()->setCaption(QStringLiteral("Badge 1"));
        int saves = 0;
        window->setSaveRoutine([&](frmOUDoc&) {
            ++saves;
            return c.saveSucceeds;
        });
        ASSERT_TRUE(surface()->addObject(infDesignObject::otRectangle));
        // Emptied before the answer is queued, so the one message counted after closing belongs to
        // this case.
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(c.answer);
        EXPECT_EQ(window->close(), c.closes);
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1U);
        // The save routine runs once for Yes even when it reports failure, and not at all for the
        // other answers.
        EXPECT_EQ(saves, c.answer == mb::Yes ? 1 : 0);
        EXPECT_EQ(window->documentData()->getBoundingBox() != nullptr, true);
    }
}

TEST_F(DocumentWindow, PropertyDialogsComeFromTheKindTable)
{
    // Each kind's dialog by its caption.
    const std::pair<int32_t, const char*> captions[] = {
        {infDesignObject::otTextField, "Text Field"},
        {infDesignObject::otBarcode, "Barcode"},
        {infDesignObject::otLine, "Line Properties"},
        {infDesignObject::otRectangle, "Rectangle Properties"},
        {infDesignObject::otEllipse, "Ellipse Properties"},
        {infDesignObject::otImage, "Image Properties"},
        {infDesignObject::otDBImage, "Image From Database Field(s) Properties"},
        {infDesignObject::otUserImage, "Image Provided At Print-Time Properties"},
        {infDesignObject::otObjectGroup, "Object Group Properties"},
    };
    // Only the start of each title is compared, so a dialog may add to its caption.
    for (const auto& [type, caption] : captions) {
        const auto dialog = modObjectDialogs::makeDialog(type, nullptr);
        ASSERT_TRUE(dialog) << type;
        EXPECT_TRUE(dialog->windowTitle().startsWith(QString::fromLatin1(caption))) << type;
    }
    // 17 stands for a kind without a dialog: the factory answers null, and the call further down
    // must turn that into a message.
    EXPECT_EQ(modObjectDialogs::makeDialog(17, nullptr), nullptr);
    ObjectPtr box = add(1, 400, 400, 200, 200);
    surface()->selectObjectAt(1, 0);

    // No dialog for the kind: the user is told, nothing changes.
    clsObject unknown;
    unknown.setObjectData(17, nullptr);
    EXPECT_FALSE(modObjectDialogs::showObjectPropertiesDialog(window.get(), unknown));
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1U);
    // The box put in by add left no step in the history, so anything to undo here could only come
    // from the refused edit.
    EXPECT_FALSE(window->canUndo());

    // An accepted dialog is one step; a cancelled one none.
    window->setDisplayUnit(0);
    // Captured by reference below, so changing it later makes the same answerer press Cancel
    // instead of OK.
    bool accept = true;
    surfaceTest::PropertyDialogAnswerer answerer([&](frmPropertyDialog& dialog) {
        auto& rectangle = dynamic_cast<frmRectangle&>(dialog);
        surfaceTest::typeInto(rectangle.jDimensions1->jTextBoxW, QStringLiteral("900"));
        (accept ? rectangle.cmdOK : rectangle.cmdCancel)->click();
    });
    // The box spans 400 to 600 both ways, so the double click at 500, 500 falls inside it and
    // opens its dialog.
    QTest::mouseDClick(surface(), Qt::LeftButton, {}, px(500, 500));
    EXPECT_EQ(answerer.shown(), 1);
    EXPECT_EQ(surfaceTest::boxOf(box, 2), 900);
    EXPECT_EQ(surface()->history().getBackwardHistoryCount(), 1);
    accept = false;
    // The cancelled dialog was typed into as well, yet it reports no change and the history stays
    // at one step.
    EXPECT_FALSE(window->editObjectProperties());
    EXPECT_EQ(answerer.shown(), 2);
    EXPECT_EQ(surface()->history().getBackwardHistoryCount(), 1);
    // Undoing the accepted step brings the width back from 900 to 200.
    ASSERT_TRUE(window->undo());
    EXPECT_EQ(surfaceTest::boxOf(box, 2), 200);
}

} // namespace
