// Choose Color and Insert Symbol as the user reaches them in a started
// program: a colour swatch opens Choose Color, the composite text's
// "Symbo&l..." command opens Insert Symbol, and what they keep lands in
// the logged-in user's preference record.
#include "testsupport/waitFor.h"
#include "app/modMainTessarySuite.h"
#include "app/tests/headlessProgram.h"
#include "designer/panels/clsFavoriteSymbols.h"
#include "designer/panels/frmColors.h"
#include "designer/panels/frmSymbols.h"
#include "designer/surface/modToolCursors.h"
#include "graphics/modColor.h"
#include "platform/runtime/rtError.h"
#include "widgets/textinput/jCompositeText.h"
#include "widgets/textinput/jRichTextBox.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/startup/modApp.h"
#include "shell/tests/modalDriver.h"
#include "shell/tests/shellTestSupport.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modServices.h"
#include "widgets/controls/clsCursorControl.h"
#include "widgets/controls/jColorLabel.h"
#include "widgets/controls/jColorPlane.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

class PanelDialogs : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        modServices::clearMissingReported();
        ASSERT_TRUE(headlessProgram::start(modMainTessarySuite::registerProgram));
    }
    void TearDown() override
    {
        headlessProgram::stop();
        FreshAppData::TearDown();
    }

    static std::shared_ptr<clsAdminPrdUser> user()
    {
        return modApp::getPrdUser();
    }

    // Picks the symbol at a cell of the open dialog and presses Insert.
    static void insertCell(QWidget* dialog, int row, int column)
    {
        auto* grid = dialog->findChild<QTableWidget*>(QStringLiteral("msgSymbols"));
        grid->setCurrentCell(row, column);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdInsert")), Qt::LeftButton);
    }

    // Reports an error as the program does and tells who held the mouse,
    // where the pointer was confined and what the dialog's pointer was
    // while its message showed.
    struct AtMessage {
        QWidget* grabber = nullptr;
        std::optional<QRect> confined;
        Qt::CursorShape pointer = Qt::ArrowCursor;
    };
    static AtMessage reportAnError(QWidget* dialog)
    {
        class Probe : public clsRecordingMessageBox {
        public:
            explicit Probe(QWidget* dialog) : m_dialog(dialog) {}
            int32_t show(const QString& text, int32_t style, const QString& title) override
            {
                seen.push_back({QWidget::mouseGrabber(), clsCursorControl::confinement(), m_dialog->cursor().shape()});
                return clsRecordingMessageBox::show(text, style, title);
            }
            std::vector<AtMessage> seen;

        private:
            QWidget* m_dialog;
        };
        auto probe = std::make_shared<Probe>(dialog);
        modMessageBox::setService(probe);
        rt::raise(rt::errFileNotFound);
        modCLShare::reportError(QStringLiteral("PanelDialogs"), rt::errFileNotFound);
        modMessageBox::setService(nullptr);
        EXPECT_EQ(probe->seen.size(), 1u);
        return probe->seen.empty() ? AtMessage{} : probe->seen.front();
    }
};

} // namespace

TEST_F(PanelDialogs, AColourSwatchOpensChooseColorAndOkStoresTheFavourites)
{
    ASSERT_TRUE(user());
    jColorLabel swatch;
    swatch.setBackColor(0x123456);
    swatch.show();
    int32_t opened = -1;
    whenModalShows([&](QWidget* dialog) {
        auto* colors = qobject_cast<frmColors*>(dialog);
        ASSERT_NE(colors, nullptr);
        opened = colors->getColorInRGBLong();
        // Row 3, column 3 of the basic colours is FF8000; add it twice.
        QTest::mousePress(colors->lblBasicColors[18], Qt::LeftButton);
        QTest::mouseClick(colors->cmdCustomColors, Qt::LeftButton);
        QTest::mouseClick(colors->cmdCustomColors, Qt::LeftButton);
        QTest::mouseClick(colors->cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(&swatch, Qt::LeftButton);
    EXPECT_EQ(opened, 0x123456);
    EXPECT_EQ(swatch.getBackColor(), 0x0080FF);
    EXPECT_EQ(user()->getOptionsDrawing()->getCustomColor(0), 0x0080FF);
    EXPECT_EQ(user()->getOptionsDrawing()->getCustomColor(1), 0x0080FF);

    // Cancel keeps the swatch and the stored favourites.
    whenModalShows([](QWidget* dialog) {
        auto* colors = qobject_cast<frmColors*>(dialog);
        QTest::mousePress(colors->lblBasicColors[0], Qt::LeftButton);
        QTest::mouseClick(colors->cmdCustomColors, Qt::LeftButton);
        QTest::mouseClick(colors->cmdCustomColors, Qt::LeftButton);
        QTest::mouseClick(colors->cmdCustomColors, Qt::LeftButton);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(&swatch, Qt::LeftButton);
    EXPECT_EQ(swatch.getBackColor(), 0x0080FF);
    EXPECT_EQ(user()->getOptionsDrawing()->getCustomColor(2), clsOptionsDesign().getCustomColor(2));
    EXPECT_TRUE(modServices::missingReported().isEmpty());
}

TEST_F(PanelDialogs, ChoosingTheTransparentColourGivesTheNearestVisibleOneWithANote)
{
    const auto reserved = static_cast<int32_t>(modColor::reservedColor);
    frmColors colors;
    colors.setColorInRGBLong(reserved);
    auto box = std::make_shared<clsRecordingMessageBox>();
    modMessageBox::setService(box);
    QTest::mouseClick(colors.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(colors.getExitStatus());
    EXPECT_NE(colors.getColorInRGBLong(), reserved);
    EXPECT_EQ(colors.getColorInRGBLong(), static_cast<int32_t>(modColor::reservedSubstituteColor));
    EXPECT_EQ(box->shown().size(), 1u);
}

// The dialog is captioned "Choose Color" and starts, for a system colour,
// on its current colour and, for a value that names no colour, on black;
// the old colour always is the colour it starts on.
TEST_F(PanelDialogs, StartsOnTheColourItWasGivenWhateverItsForm)
{
    struct Case {
        uint32_t given;
        int32_t starts;
    } const cases[] = {
        {0x00123456u, 0x123456},
        {0x80000000u + 5u, static_cast<int32_t>(modColor::translateOleColor(0x80000005u, 0))},
        {0x7F000000u, 0},
        {0xFFFFFFFFu, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        frmColors colors;
        EXPECT_EQ(colors.windowTitle(), QStringLiteral("Choose Color"));
        colors.setColorInRGBLong(static_cast<int32_t>(c.given));
        EXPECT_EQ(colors.getColorInRGBLong(), c.starts);
        QTest::mousePress(colors.lblOldColor, Qt::LeftButton);
        QTest::mouseRelease(colors.lblOldColor, Qt::LeftButton);
        EXPECT_EQ(colors.getColorInRGBLong(), c.starts);
    }
}

// The picker button shows the colour picker's own pointer, with its
// hotspot, until a colour is taken.
TEST_F(PanelDialogs, ThePickerButtonShowsTheColourPickerPointerUntilAColourIsTaken)
{
    frmColors colors;
    colors.show();
    QTest::mouseClick(colors.cmdColorPicker, Qt::LeftButton);
    EXPECT_EQ(colors.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(colors.cursor().hotSpot(), modToolCursors::hotspot(QStringLiteral("COLORPICKER")));
    EXPECT_FALSE(colors.cursor().pixmap().isNull());
    EXPECT_EQ(QWidget::mouseGrabber(), &colors) << "the picker does not hold the mouse";
    QTest::mousePress(&colors, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(colors.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // An error reported while picking shows its message with the mouse let
    // go and the dialog's own pointer back.
    QTest::mouseClick(colors.cmdColorPicker, Qt::LeftButton);
    ASSERT_EQ(colors.cursor().shape(), Qt::BitmapCursor);
    const AtMessage at = reportAnError(&colors);
    EXPECT_EQ(at.grabber, nullptr) << "the message showed with the mouse held";
    EXPECT_EQ(at.pointer, Qt::ArrowCursor) << "the message showed with the picker's pointer";
}

// Dragging on the colour plane or the level bar holds the mouse and keeps
// the pointer on that area until the release; an error reported mid-drag
// lets go before its message shows.
TEST_F(PanelDialogs, ADragOnThePlaneOrTheBarKeepsThePointerOnItUntilTheReleaseOrAnError)
{
    frmColors colors;
    colors.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&colors, kWaitForDefaultMs));
    for (QWidget* area : {static_cast<QWidget*>(colors.jColorPlane1->picColorPlane),
                          static_cast<QWidget*>(colors.jColorPlane1->picColorBar)}) {
        SCOPED_TRACE(area->objectName().toStdString());
        const QRect own(area->mapToGlobal(QPoint(0, 0)), area->size());
        const QPoint beyond(area->width() + 50, 10);
        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(area, beyond);
        EXPECT_EQ(QWidget::mouseGrabber(), area);
        EXPECT_EQ(clsCursorControl::confinement(), own);
        QTest::mouseRelease(area, Qt::LeftButton, {}, beyond);
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        EXPECT_FALSE(clsCursorControl::confinement());

        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_EQ(QWidget::mouseGrabber(), area);
        const AtMessage at = reportAnError(&colors);
        EXPECT_EQ(at.grabber, nullptr) << "the message showed with the mouse held";
        EXPECT_FALSE(at.confined) << "the message showed under a confined pointer";
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(clsCursorControl::confinement());
    }
}

TEST_F(PanelDialogs, OldColourAndFavouriteCellsFeedTheNewColour)
{
    frmColors colors;
    colors.setColorInRGBLong(0x00FF00);
    QTest::mousePress(colors.lblBasicColors[0], Qt::LeftButton);
    EXPECT_EQ(colors.getColorInRGBLong(), 0xFFFFFF);
    QTest::mousePress(colors.lblOldColor, Qt::LeftButton);
    EXPECT_EQ(colors.getColorInRGBLong(), 0x00FF00);
    // Seventeen adds wrap around to the first cell; a click on cell 5 makes
    // the next add overwrite it.
    for (int i = 0; i < 17; ++i)
        QTest::mouseClick(colors.cmdCustomColors, Qt::LeftButton);
    EXPECT_EQ(colors.getFavoriteIndex(), 1);
    QTest::mousePress(colors.lblCustomColors[5], Qt::LeftButton);
    EXPECT_EQ(colors.getFavoriteIndex(), 5);
    QTest::mousePress(colors.lblBasicColors[47], Qt::LeftButton);
    QTest::mouseClick(colors.cmdCustomColors, Qt::LeftButton);
    EXPECT_EQ(colors.getFavoriteColor(5), colors.getColorInRGBLong());
    EXPECT_EQ(colors.getFavoriteIndex(), 6);
}

// A ring stands round the last basic colour clicked (the last cell on
// opening) and another round the favourite cell the next Add fills.
TEST_F(PanelDialogs, RingsMarkTheBasicColourClickedAndTheFavouriteToFillNext)
{
    frmColors colors;
    colors.show();
    QApplication::processEvents();
    const auto rings = [](const QFrame* ring, const QLabel* cell) {
        return ring->isVisible() && ring->geometry().contains(cell->geometry()) &&
            ring->geometry() != cell->geometry() && ring->width() < 2 * cell->width();
    };
    EXPECT_TRUE(rings(colors.shpRectangle, colors.lblBasicColors.back()));
    EXPECT_TRUE(rings(colors.shpRect, colors.lblCustomColors[0]));
    QTest::mousePress(colors.lblBasicColors[10], Qt::LeftButton);
    EXPECT_TRUE(rings(colors.shpRectangle, colors.lblBasicColors[10]));
    QTest::mouseClick(colors.cmdCustomColors, Qt::LeftButton);
    EXPECT_TRUE(rings(colors.shpRect, colors.lblCustomColors[1]));
    QTest::mousePress(colors.lblCustomColors[9], Qt::LeftButton);
    EXPECT_TRUE(rings(colors.shpRect, colors.lblCustomColors[9]));
    EXPECT_TRUE(rings(colors.shpRectangle, colors.lblBasicColors[10]));
}

TEST_F(PanelDialogs, InsertSymbolPutsTheCharacterInItsFontAndRemembersIt)
{
    ASSERT_TRUE(user());
    jCompositeText control;
    control.initializeValues(nullptr, nullptr);
    control.setKvqIsRTF(true);
    control.writeCompositeText(QStringLiteral("ab"));
    control.getRtbBox()->setSelection(2, 0);

    // The control characters' cells are empty and cannot be chosen.
    bool controlCellChosen = true;
    whenModalShows([&](QWidget* dialog) {
        auto* grid = dialog->findChild<QTableWidget*>(QStringLiteral("msgSymbols"));
        grid->setCurrentCell(0, 9);
        controlCellChosen = grid->currentRow() == 0 || !grid->item(0, 9)->text().isEmpty();
        // 0xA9 is the copyright sign.
        insertCell(dialog, 10, 9);
    });
    control.mnuInsertSymbol->trigger();
    EXPECT_FALSE(controlCellChosen);
    EXPECT_EQ(control.getRtbBox()->text(), QStringLiteral("ab\u00A9"));
    ASSERT_TRUE(user()->getFontSymbol());
    EXPECT_EQ(user()->getFontSymbol()->getFontChar(), QStringLiteral("\u00A9"));

    // The next opening starts on the remembered symbol; Close inserts nothing.
    QString selected;
    whenModalShows([&](QWidget* dialog) {
        selected = dialog->findChild<QTableWidget*>(QStringLiteral("msgSymbols"))->currentItem()->text();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    });
    control.mnuInsertSymbol->trigger();
    EXPECT_EQ(selected, QStringLiteral("\u00A9"));
    EXPECT_EQ(control.getRtbBox()->text(), QStringLiteral("ab\u00A9"));
    EXPECT_TRUE(modServices::missingReported().isEmpty());
}

TEST_F(PanelDialogs, FavouriteSymbolsAreAddedOnceAndRemovedFromTheUsersRecord)
{
    const auto favorites = clsFavoriteSymbols::ofLoggedInUser();
    ASSERT_TRUE(favorites);
    frmSymbols dialog;
    dialog.msgSymbols->setCurrentCell(4, 1); // "A"
    QTest::mouseClick(dialog.cmdAddToFavorites, Qt::LeftButton);
    QTest::mouseClick(dialog.cmdAddToFavorites, Qt::LeftButton);
    dialog.msgSymbols->setCurrentCell(4, 2); // "B"
    QTest::mouseClick(dialog.cmdAddToFavorites, Qt::LeftButton);
    ASSERT_EQ(favorites->getNumberOfSymbols(), 2);
    EXPECT_EQ(favorites->getSymbol(1)->getFontChar(), QStringLiteral("B"));
    EXPECT_EQ(dialog.msgFavorites->item(0, 1)->text(), QStringLiteral("A"));
    dialog.sstSymbols->setCurrentIndex(1);
    dialog.msgFavorites->setCurrentCell(0, 0);
    QTest::mouseClick(dialog.cmdRemoveFromFavorites, Qt::LeftButton);
    ASSERT_EQ(favorites->getNumberOfSymbols(), 1);
    EXPECT_EQ(dialog.msgFavorites->item(0, 0)->text(), QStringLiteral("A"));
    // Inserting from the favourites does not change the remembered symbol.
    const QString remembered = user()->getFontSymbol()->getFontChar();
    QTest::mouseClick(dialog.cmdInsert, Qt::LeftButton);
    EXPECT_EQ(dialog.getSelectedChar(), QStringLiteral("A"));
    EXPECT_EQ(user()->getFontSymbol()->getFontChar(), remembered);
}
