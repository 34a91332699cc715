// The designer's menu bar item by item: each menu's items in their order,
// with their captions (in English and in French) and their keys, and each
// key typed on the design reaching its command.
#include "app/tests/designerWindowFixture.h"
#include "app/tests/headlessProgram.h"
#include "app/tests/heldShortcuts.h"
#include "app/tests/menuItemsAsDesigned.h"
#include "app/tests/undoKeyCancels.h"
#include "app/tests/keyboardDriving.h"
#include "app/tests/programRun.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "document/clsDesign.h"
#include "shell/help/modHelp.h"
#include "records/editor/jRecordData.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Where two captions of one menu would take one letter, the later one
// takes another of its letters: "Open Sa&mple..." (&Log Out), "Red&o"
// (A&rrange), "&Select All" (Prop&erties...), "O&rder" (&Object Spacing).
// The Admin menu's items follow.
const MenuItemRow kItems[] = {
    {"", "mnuFile", "&File"},
    {"mnuFile", "FileNew", "&New...", "Ctrl+N"},
    {"mnuFile", "FileOpen", "&Open...", "Ctrl+O"},
    {"mnuFile", "FileOpenSample", "Open Sa&mple..."},
    {"mnuFile", "mnuFileRecent", "Open Recen&t"},
    {"mnuFile", "FileClose", "&Close", "Ctrl+W"},
    {"mnuFile", "mnuFileSepSave", "-"},
    {"mnuFile", "FileSave", "&Save", "Ctrl+S"},
    {"mnuFile", "FileSaveAs", "Save &As..."},
    {"mnuFile", "mnuFileSepDBSetup", "-"},
    {"mnuFile", "mnuDBSetup", "&Database Setup...", "Ctrl+D"},
    {"mnuFile", "mnuExportRecords", "Export &Records..."},
    {"mnuFile", "mnuFileSepPageSetup", "-"},
    {"mnuFile", "mnuPageSetup", "Pa&ge Setup...", "Ctrl+G"},
    {"mnuFile", "mnuPrint", "&Print...", "Ctrl+P"},
    {"mnuFile", "mnuFileSepDocumentProperties", "-"},
    {"mnuFile", "mnuDocumentProperties", "Docum&ent Properties", "Ctrl+E"},
    {"mnuFile", "mnuFileSepLogOut", "-"},
    {"mnuFile", "mnuFileLogOut", "&Log Out"},
    {"mnuFile", "mnuFileSepExit", "-"},
    {"mnuFile", "FileExit", "E&xit"},
    {"", "mnuEdit", "&Edit"},
    {"mnuEdit", "EditUndo", "&Undo", "Ctrl+Z"},
    {"mnuEdit", "EditRedo", "Red&o", "Ctrl+Y"},
    {"mnuEdit", "sepEdit1", "-"},
    {"mnuEdit", "EditCut", "Cu&t", "Ctrl+X"},
    {"mnuEdit", "EditCopy", "&Copy", "Ctrl+C"},
    {"mnuEdit", "EditPaste", "&Paste", "Ctrl+V"},
    {"mnuEdit", "EditDelete", "&Delete"},
    {"mnuEdit", "sepEdit2", "-"},
    {"mnuEdit", "mnuArrange", "A&rrange"},
    {"mnuEdit", "sepEdit3", "-"},
    {"mnuEdit", "EditSelectAll", "&Select All", "Ctrl+A"},
    {"mnuEdit", "EditUnSelectAll", "U&nselect All"},
    {"mnuEdit", "sepEdit4", "-"},
    {"mnuEdit", "EditProperties", "Prop&erties..."},
    {"mnuArrange", "mnuOrder", "O&rder"},
    {"mnuArrange", "ObjectsAlign", "&Align "},
    {"mnuArrange", "mnuSpacing", "&Object Spacing"},
    {"mnuArrange", "mnuSize", "Make Same Si&ze"},
    {"mnuArrange", "EditStretch", "&Stretch To"},
    {"mnuArrange", "mnuSymmetric", "Make S&ymmetric"},
    {"mnuArrange", "sepArrange3", "-"},
    {"mnuArrange", "mnuGroup", "&Group"},
    {"mnuArrange", "mnuUngroup", "U&ngroup"},
    {"mnuArrange", "sepArrange4", "-"},
    {"mnuArrange", "EditLockObjects", "Loc&k Objects"},
    {"mnuOrder", "EditBF", "Bring To &Front", "Ctrl+F"},
    {"mnuOrder", "EditMoveOneUp", "&Raise"},
    {"mnuOrder", "EditMoveOneDown", "&Lower"},
    {"mnuOrder", "EditSB", "Send To &Back", "Ctrl+B"},
    {"ObjectsAlign", "ObjectsAlignObjLeft", "&Lefts"},
    {"ObjectsAlign", "ObjectsAlignObjCentre", "&Centers"},
    {"ObjectsAlign", "ObjectsAlignObjRight", "&Rights"},
    {"ObjectsAlign", "ObjectsAlignObjTop", "&Tops"},
    {"ObjectsAlign", "ObjectsAlignObjMiddle", "&Middles"},
    {"ObjectsAlign", "ObjectsAlignObjBottom", "&Bottoms"},
    {"ObjectsAlign", "SEPALIGN", "-"},
    {"ObjectsAlign", "ObjectsAlignDocLeft", "L&eft"},
    {"ObjectsAlign", "ObjectsAlignDocCentre", "Ce&nter"},
    {"ObjectsAlign", "ObjectsAlignDocRight", "R&ight"},
    {"ObjectsAlign", "ObjectsAlignDocTop", "To&p"},
    {"ObjectsAlign", "ObjectsAlignDocMiddle", "Mi&ddle"},
    {"ObjectsAlign", "ObjectsAlignDocBottom", "B&ottom"},
    {"mnuSpacing", "mnuSpacingHorizontal", "&Horizontal..."},
    {"mnuSpacing", "mnuSpacingVertical", "&Vertical..."},
    {"mnuSize", "mnuSizeWidth", "&Width"},
    {"mnuSize", "mnuSizeHeight", "&Height"},
    {"mnuSize", "mnuSizeBoth", "&Both"},
    {"EditStretch", "EditStretchWidth", "&Width"},
    {"EditStretch", "EditStretchHeight", "&Height"},
    {"EditStretch", "EditStretchBoth", "&Both"},
    {"mnuSymmetric", "mnuSymmetricWidth", "Adjust &Width"},
    {"mnuSymmetric", "mnuSymmetricHeight", "Adjust &Height"},
    {"", "mnuAdd", "&Add"},
    {"mnuAdd", "ObjectsLine", "&Line"},
    {"mnuAdd", "ObjectsRect", "&Rectangle"},
    {"mnuAdd", "ObjectsEllipse", "&Ellipse"},
    {"mnuAdd", "ObjectsBarcode", "&Barcode..."},
    {"mnuAdd", "mnuInsertSep1", "-"},
    {"mnuAdd", "ObjectsText", "&Text..."},
    {"mnuAdd", "ObjectsImage", "&Image..."},
    {"mnuAdd", "mnuInsertSep2", "-"},
    {"mnuAdd", "ObjectsBarcode2d", "2&D Barcode..."},
    {"mnuAdd", "ObjectsMagStripe", "&Magnetic Stripe..."},
    {"", "mnuView", "&View"},
    {"mnuView", "mnuFrontSide", "&Front Side", "Ctrl+F1"},
    {"mnuView", "mnuBackSide", "&Back Side", "Ctrl+F2"},
    {"mnuView", "SepView1", "-"},
    {"mnuView", "mnuZoomIn", "Zoom &In"},
    {"mnuView", "mnuZoomOut", "Zoom &Out"},
    {"mnuView", "mnuFitToScreen", "Fit To &Screen", "F11"},
    {"mnuView", "SepView2", "-"},
    {"mnuView", "mnuLiveData", "&Live Data"},
    {"mnuView", "SepView3", "-"},
    {"mnuView", "ViewToolBars", "Toolbars"},
    {"mnuView", "mnuRuler", "&Ruler ", "F7"},
    {"mnuView", "mnuGrid", "&Grid", "F8"},
    {"mnuView", "mnuLayersWindow", "La&yers Window...", "Ctrl+L"},
    {"mnuView", "SepView4", "-"},
    {"mnuView", "mnuGridProperties", "Grid &Properties..."},
    {"ViewToolBars", "mnuToolbarStandard", "Standard"},
    {"ViewToolBars", "mnuToolbarArrangement", "Arrangement"},
    {"ViewToolBars", "mnuToolbarProperties", "Properties"},
    {"ViewToolBars", "mnuToolbox", "Toolbox"},
    {"ViewToolBars", "mnuColorPalette", "Color Palette"},
    {"", "mnuTools", "&Tools"},
    {"mnuTools", "mnuCaptureImage", "Capt&ure Image...", "Ctrl+I"},
    {"mnuTools", "mnuViewCustomTemplates", "Te&mplate Library..."},
    {"mnuTools", "mnuStandardTemplates", "Manage &Standard Templates..."},
    {"mnuTools", "sepTools3", "-"},
    {"mnuTools", "mnuOptions", "Optio&ns..."},
    {"", "mnuAdmin", "A&dmin"},
    {"", "mnuWindow", "&Window"},
    {"mnuWindow", "mnuRefreshDocument", "&Refresh", "F5"},
    {"mnuWindow", "sepWindow1", "-"},
    {"mnuWindow", "WindowCascade", "&Cascade"},
    {"mnuWindow", "WindowTHorizontal", "Tile &Horizontal"},
    {"mnuWindow", "WindowTVertical", "Tile &Vertical"},
    {"", "mnuHelp", "&Help"},
    {"mnuHelp", "HelpContents", "&Contents...", "F1"},
    {"mnuHelp", "HelpIndex", "&Index..."},
    {"mnuHelp", "HelpSearch", "&Search..."},
    {"mnuHelp", "sepHelp1", "-"},
    {"mnuHelp", "HelpWhatsNew", "&What's New"},
    {"mnuHelp", "HelpExamples", "&Examples"},
    {"mnuHelp", "HelpShortcutKeys", "Shortcut &Keys"},
    {"mnuHelp", "sepHelp2", "-"},
    {"mnuHelp", "HelpContactUs", "Contact &Us"},
    {"mnuHelp", "HelpUpdates", "Check for U&pdates..."},
    {"mnuHelp", "sepHelp3", "-"},
    {"mnuHelp", "HelpAbout", "About {%s}"},
};

// What a case expects of one item: shown and enabled (and checked or not),
// shown and disabled (unchecked), or hidden.
enum class Is { On, Off, Checked, Unchecked, OffUnchecked, Hidden };

// One expected state, tied to an item by the action's object name, the same name that the second
// column of kItems holds. A list of these covers just the items a case cares about; an item left
// out of the list is not looked at, so its state may change unnoticed.
struct Expect {
    const char* name;
    Is is;
};

// Adds to the fixture a way to compare many menu items with their expected states, and a tidy-up
// for the help windows and dialogs that the typed keys can open. It holds no data of its own: both
// tests work on the fixture's main window.
class DesignerMenus : public DesignerWindowFixture {
protected:
    // Reads the state from the actions themselves, so no menu has to be opened first. An unknown
    // name ends this call with a fatal failure and leaves the rest of the list unread; a wrong
    // state is recorded and the loop goes on, so one run can report several wrong items.
    void check(const std::vector<Expect>& expected) const
    {
        for (const Expect& e : expected) {
            const QString name = QString::fromLatin1(e.name);
            const QAction* a = menuItemNamed(main, name);
            ASSERT_TRUE(a) << e.name;
            // Both flags are read once and also written into the failure text, so a message tells
            // which half of the pair was wrong: "shown 1 enabled 0" for an item expected On means
            // that it is there but greyed.
            const bool shown = a->isVisible();
            const bool on = a->isEnabled();
            switch (e.is) {
            case Is::On:
                EXPECT_TRUE(shown && on) << e.name << " shown " << shown << " enabled " << on;
                break;
            case Is::Off:
                EXPECT_TRUE(shown && !on) << e.name << " shown " << shown << " enabled " << on;
                break;
            case Is::Checked:
            // The two share their test that the item can be used, and differ in the mark alone. An
            // item that is checked but greyed therefore fails as Checked; a greyed item without
            // its mark has to be listed as OffUnchecked, as the two side items are for a one-sided
            // card.
            case Is::Unchecked:
                EXPECT_TRUE(shown && on) << e.name << " shown " << shown << " enabled " << on;
                EXPECT_EQ(a->isChecked(), e.is == Is::Checked) << e.name;
                break;
            case Is::OffUnchecked:
                EXPECT_TRUE(shown && !on && !a->isChecked())
                    << e.name << " shown " << shown << " enabled " << on << " checked " << a->isChecked();
                break;
            // Visibility is all that counts here; whether a hidden item is also enabled or checked
            // is not compared.
            case Is::Hidden:
                EXPECT_FALSE(shown) << e.name;
                break;
            }
        }
    }

    // Googletest runs this even when an ASSERT has ended the test early, so a help window or an
    // action still waiting for a dialog is cleared away before the fixture takes the program down.
    void TearDown() override
    {
        modHelp::closeAllHelp();
        dropPendingModalActions();
        DesignerWindowFixture::TearDown();
    }
};

// Runs in four stages on one program: the captions and keys in English, the states of the items
// through a chain of cases, the keys typed one after another, then a restart and the captions in
// French. The stages share the card made in the second case, so their order matters: the key stage
// starts from the design and the side that the last case leaves.
TEST_F(DesignerMenus, EveryItemStandsInItsPlaceWithItsCaptionAndKeyAndEachKeyReachesItsCommand)
{
    // The window has to be on screen before the key stage, where it is waited for to become
    // active; a window that is not shown cannot become so.
    main->show();
    main->resize(1200, 900);
    QApplication::processEvents();
    // The Admin menu's own items are added to kItems by the helper, here and again after the
    // restart. The 0 asks for the English captions, as the 1 at the end of the test asks for the
    // French ones.
    expectMenuItemsAsDesigned(main->menuBar(), withCompanyAdminItems(kItems), 0, true);
    // Still null while the list of cases is built; the second case fills it. That is why the steps
    // below capture it by reference: a copy taken now would stay null.
    frmOUDoc* w = nullptr;
    // The second rectangle starts at 1000, 600 and the first ends at 1200, 800, so they share an
    // area of 200 by 200. The overlap gives the two a front and a back, and the second, drawn
    // last, is the one for which Bring To Front is expected off.
    const auto draw = [this, &w] {
        // Two rectangles, the second drawn over the first's corner and
        // selected as it is drawn.
        click("tlbToolboxObjects", "RECTANGLE");
        drag(w, {200, 200}, {1200, 800});
        click("tlbToolboxObjects", "RECTANGLE");
        drag(w, {1000, 600}, {1800, 1100});
        // An ASSERT inside a lambda returns from the lambda alone, not from the test. The loop
        // over the cases looks for such a failure after each arrangement.
        ASSERT_EQ(w->getDocLayers()->getCurrentLayer()->getObjects()->getNumberOfObjects(), 2);
    };
    // Triggers the command straight from its action, without a key or an open menu, so the cases
    // depend on what the commands do and not on how they are reached.
    const auto run = [this](const char* name) { main->action(QString::fromLatin1(name))->trigger(); };
    // A step that changes the program and the states expected after it. The name goes into the
    // trace of every failure under that case.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<Expect> expected;
    };
    // The cases build on one another and cannot be reordered or run alone: grouping needs the two
    // objects selected by the case before, and Redo is offered because that grouping has just been
    // undone. A case inserted in between must leave the selection, the history and the card's
    // sides as the next one expects them.
    const std::vector<Case> cases = {
        {"a company and no design: the design's commands off",
         [] {},
         {{"FileNew", Is::On}, {"FileOpen", Is::On}, {"FileOpenSample", Is::On}, {"FileClose", Is::Off},
          {"FileSave", Is::Off}, {"FileSaveAs", Is::Off}, {"mnuDocumentProperties", Is::Off}, {"mnuDBSetup", Is::Off},
          {"mnuPageSetup", Is::Off}, {"mnuPrint", Is::Off}, {"mnuFileLogOut", Is::On}, {"FileExit", Is::On},
          {"EditUndo", Is::Off}, {"EditRedo", Is::Off}, {"EditCut", Is::Off}, {"EditPaste", Is::Off},
          {"EditSelectAll", Is::Off}, {"EditProperties", Is::Off}, {"EditLockObjects", Is::Off}, {"EditBF", Is::Off},
          {"ObjectsAlignDocLeft", Is::Off}, {"mnuSpacingVertical", Is::Off}, {"mnuGroup", Is::Off},
          {"ObjectsLine", Is::Off}, {"ObjectsMagStripe", Is::Off}, {"mnuFrontSide", Is::OffUnchecked},
          {"mnuBackSide", Is::OffUnchecked}, {"mnuZoomIn", Is::Off}, {"mnuFitToScreen", Is::Off},
          {"mnuLiveData", Is::Off}, {"ViewToolBars", Is::On}, {"mnuToolbarStandard", Is::Checked},
          {"mnuColorPalette", Is::Checked}, {"mnuRuler", Is::OffUnchecked}, {"mnuGrid", Is::OffUnchecked},
          {"mnuLayersWindow", Is::Off}, {"mnuGridProperties", Is::Off}, {"mnuCaptureImage", Is::On},
          {"mnuViewCustomTemplates", Is::On}, {"mnuOptions", Is::On}, {"mnuAdminOpenLast", Is::Off},
          {"mnuAdminClose", Is::On}, {"mnuAdminSetup", Is::On}, {"mnuAdminUserAccounts", Is::On},
          {"mnuAdminChangePassword", Is::Hidden}, {"mnuRefreshDocument", Is::Off}, {"WindowCascade", Is::Off},
          {"WindowTHorizontal", Is::Off}, {"WindowTVertical", Is::Off}, {"HelpContents", Is::On},
          {"HelpAbout", Is::On}}},
        {"a new empty card, two-sided, its front shown: its commands on, nothing to edit",
         [this, &w] {
             // Assigns to the test's own variable through the reference, which makes the card
             // available to the later cases and to the key stage.
             w = newCard();
             ASSERT_TRUE(w);
         },
         {{"FileClose", Is::On}, {"FileSave", Is::On}, {"FileSaveAs", Is::On}, {"mnuDocumentProperties", Is::On},
          {"mnuDBSetup", Is::On}, {"mnuPageSetup", Is::On}, {"mnuPrint", Is::On}, {"EditUndo", Is::Off},
          {"EditRedo", Is::Off}, {"EditCut", Is::Off}, {"EditCopy", Is::Off}, {"EditPaste", Is::Off},
          {"EditDelete", Is::Off}, {"EditSelectAll", Is::Off}, {"EditUnSelectAll", Is::Off},
          {"EditProperties", Is::Off}, {"EditLockObjects", Is::Unchecked}, {"EditBF", Is::Off},
          {"ObjectsAlignDocLeft", Is::Off}, {"mnuGroup", Is::Off}, {"mnuUngroup", Is::Off}, {"ObjectsLine", Is::On},
          {"ObjectsRect", Is::On}, {"ObjectsEllipse", Is::On}, {"ObjectsBarcode", Is::On}, {"ObjectsText", Is::On},
          {"ObjectsImage", Is::On}, {"ObjectsBarcode2d", Is::On}, {"ObjectsMagStripe", Is::On},
          {"mnuFrontSide", Is::Checked}, {"mnuBackSide", Is::Unchecked}, {"mnuZoomIn", Is::On},
          {"mnuZoomOut", Is::On}, {"mnuFitToScreen", Is::On}, {"mnuLiveData", Is::On}, {"mnuRuler", Is::On},
          {"mnuGrid", Is::On}, {"mnuLayersWindow", Is::On}, {"mnuGridProperties", Is::On},
          {"mnuRefreshDocument", Is::On}, {"WindowCascade", Is::On}, {"WindowTHorizontal", Is::On},
          {"WindowTVertical", Is::On}}},
        {"one object selected, at the front",
         draw,
         {{"EditUndo", Is::On}, {"EditCut", Is::On}, {"EditCopy", Is::On}, {"EditDelete", Is::On},
          {"EditSelectAll", Is::On}, {"EditUnSelectAll", Is::On}, {"EditProperties", Is::On}, {"EditBF", Is::Off},
          {"EditMoveOneUp", Is::Off}, {"EditMoveOneDown", Is::On}, {"EditSB", Is::On},
          {"ObjectsAlignObjLeft", Is::Off}, {"ObjectsAlignObjBottom", Is::Off}, {"ObjectsAlignDocLeft", Is::On},
          {"ObjectsAlignDocBottom", Is::On}, {"mnuSpacingHorizontal", Is::Off}, {"mnuSizeWidth", Is::Off},
          {"EditStretchWidth", Is::On}, {"EditStretchBoth", Is::On}, {"mnuSymmetricWidth", Is::On},
          {"mnuGroup", Is::Off}, {"mnuUngroup", Is::Off}}},
        {"both objects selected and copied",
         [run] {
             // Selecting comes first, so that the copy takes both rectangles. The copy is what
             // turns Paste on: it was expected off for the empty card.
             run("EditSelectAll");
             run("EditCopy");
         },
         {{"EditPaste", Is::On}, {"EditProperties", Is::Off}, {"EditBF", Is::Off}, {"EditSB", Is::Off},
          {"ObjectsAlignObjLeft", Is::On}, {"ObjectsAlignObjMiddle", Is::On}, {"ObjectsAlignDocTop", Is::On},
          {"mnuSpacingHorizontal", Is::On}, {"mnuSpacingVertical", Is::On}, {"mnuSizeBoth", Is::On},
          {"EditStretchWidth", Is::Off}, {"mnuSymmetricHeight", Is::Off}, {"mnuGroup", Is::On},
          {"mnuUngroup", Is::Off}}},
        {"the two grouped: one group selected",
         [run] { run("mnuGroup"); },
         {{"mnuUngroup", Is::On}, {"mnuGroup", Is::Off}, {"EditProperties", Is::On},
          {"ObjectsAlignObjLeft", Is::Off}, {"ObjectsAlignDocLeft", Is::On}, {"mnuSpacingHorizontal", Is::Off},
          {"mnuSizeHeight", Is::Off}}},
        {"the grouping undone: Redo offered",
         [run] { run("EditUndo"); },
         {{"EditRedo", Is::On}, {"EditUndo", Is::On}}},
        {"the objects locked",
         [run] { run("EditLockObjects"); },
         {{"EditLockObjects", Is::Checked}}},
        {"unlocked, the card made one-sided: no side to choose",
         [this, run, &w] {
             // The command toggles, so running it a second time takes off the lock set by the case
             // before. The sides are then changed on the design itself, not through a command of
             // the window, and the window is told to refresh its controls before the items are
             // compared.
             run("EditLockObjects");
             w->getCurrentDesign()->setDoubleSided(false);
             main->refreshUIControls();
         },
         {{"EditLockObjects", Is::Unchecked}, {"mnuFrontSide", Is::OffUnchecked}, {"mnuBackSide", Is::OffUnchecked}}},
        {"two-sided again, its back shown",
         [this, &w] {
             // The card gets its second side before the back is asked for, since a one-sided card
             // offers no side to choose. The back is still shown when the cases end, which is why
             // the list of keys begins with mnuFrontSide: the rectangles are on the front.
             w->getCurrentDesign()->setDoubleSided(true);
             main->setDesignSide(DesignSide::back);
         },
         {{"mnuFrontSide", Is::Unchecked}, {"mnuBackSide", Is::Checked}}},
    };
    // Failed expectations let the loop go on, but a fatal failure, in an arrangement or in an
    // earlier check, stops the test here, because HasFatalFailure looks at the whole test so far.
    // Without that stop a card that could not be made would leave the next case using a null
    // pointer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        ASSERT_FALSE(HasFatalFailure());
        // Lets waiting events run first, so that menu states updated by a queued call are in place
        // when they are compared.
        QApplication::processEvents();
        check(c.expected);
    }

    // Qt treats a key held by two enabled actions as ambiguous and triggers neither. Looking for
    // doubles first names the clash directly, where the loop below would just report a count of 0.
    EXPECT_EQ(shortcutsHeldTwice(main), QStringList());
    // Qt matches an action's shortcut against the active window, so typing before the window is
    // active would reach no command.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    // Taken once for the whole key stage. FileClose stands last in the list because it closes the
    // card that this surface belongs to.
    jDesignSurface* surface = w->surface();
    // The card is captured by value here, since by now the cases have set it. The Pointer tool
    // comes first so that the click selects instead of drawing, and the old selection is dropped
    // so that one object is left selected.
    const auto selectFirst = [this, w] {
        click("tlbToolboxObjects", "POINTER");
        main->action(QStringLiteral("EditUnSelectAll"))->trigger();
        // As drawn, the first rectangle spans 200 to 1200 across and 200 to 800 down, so this
        // point is the middle of its left edge. The second begins at 1000 and cannot take the
        // click. The first lies at the back, which is what makes Bring To Front available.
        const QPoint at = w->surface()->milsToPixels(200, 500).toPoint();
        QTest::mouseClick(w->surface(), Qt::LeftButton, Qt::NoModifier, at);
    };
    // Has to be armed before the key is typed: a dialog that runs its own event loop would keep
    // keyClick from returning, and nothing after it could close the dialog.
    const auto closesItsDialog = [] { whenModalShows([](QWidget* d) { closeLeftOpen(d); }); };
    // An action's name and what must be done just before its key. The key itself is not written
    // here, since it is read from the action; what it should be is settled by kItems in the first
    // stage.
    struct Key {
        const char* action;
        std::function<void()> before;
    };
    // In this order: each key finds the design as the one before left it.
    const std::vector<Key> keys = {
        {"mnuFrontSide", {}},
        {"EditSelectAll", {}},
        {"EditCopy", {}},
        {"EditCut", {}},
        {"EditPaste", {}},
        {"EditUndo", {}},
        {"EditRedo", {}},
        {"EditBF", selectFirst},
        {"EditSB", {}},
        {"mnuBackSide", {}},
        {"mnuFrontSide", {}},
        {"mnuFitToScreen", {}},
        {"mnuRuler", {}},
        {"mnuGrid", {}},
        {"mnuLayersWindow", {}},
        {"mnuRefreshDocument", {}},
        {"mnuDBSetup", closesItsDialog},
        {"mnuPageSetup", closesItsDialog},
        {"mnuPrint", closesItsDialog},
        {"mnuDocumentProperties", closesItsDialog},
        {"mnuCaptureImage", closesItsDialog},
        {"FileOpen", closesItsDialog},
        {"FileSave", closesItsDialog},
        {"FileNew", closesItsDialog},
        {"HelpContents", {}},
        {"FileClose", [w] { w->markSaved(); }},
    };
    for (const Key& key : keys) {
        SCOPED_TRACE(key.action);
        QAction* a = main->action(QString::fromLatin1(key.action));
        ASSERT_TRUE(a);
        // An empty function stands for "nothing to prepare"; calling it would throw, hence the
        // test.
        if (key.before)
            key.before();
        // The enabled state may follow the previous command through queued events. It must be
        // current before the key is typed, because a disabled action ignores its shortcut; the
        // message gives the selection, the likeliest cause.
        QApplication::processEvents();
        ASSERT_TRUE(a->isEnabled()) << w->selectedCount() << " selected of " << w->getDocLayers()->getCurrentLayer()->getObjects()->getNumberOfObjects();
        const QKeySequence sequence = a->shortcut();
        ASSERT_FALSE(sequence.isEmpty());
        // Created after the preparation, so that commands run by selectFirst are not counted. The
        // count must be exactly 1, which catches a key that does nothing as well as one that runs
        // its command twice.
        QSignalSpy triggered(a, &QAction::triggered);
        // Repeated for every key, because the help or a dialog opened by the one before may have
        // taken the activation away.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        // With a card open the key is typed on the design, where a user's focus would be and where
        // plain letters have meanings of their own; otherwise on the main window. The cast gives
        // both branches of the conditional one pointer type.
        QWidget* target = main->activeDocumentWindow() ? static_cast<QWidget*>(surface) : main;
        if (!target->hasFocus())
            target->setFocus();
        // The first chord is enough, as the designed keys have one chord each. Ctrl+Z is typed as
        // Z with the Control modifier, F5 as F5 with none.
        QTest::keyClick(target, sequence[0].key(), sequence[0].keyboardModifiers());
        EXPECT_EQ(triggered.count(), 1) << shortcutsHeld(main).value(sequence.toString(QKeySequence::PortableText)).join(u',').toStdString() << " modal " << (QApplication::activeModalWidget() ? 1 : 0) << " active " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : std::string("none")) << " focus " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
        // If the expected dialog did not appear, its armed action would still be waiting and would
        // close the dialog of a later key. Help windows and a modal window left open are cleared
        // for the same reason: they would stand between the next key and the design.
        dropPendingModalActions();
        modHelp::closeAllHelp();
        if (QWidget* left = QApplication::activeModalWidget())
            closeLeftOpen(left);
    }

    // A French user's program: every caption in French, every key as in
    // English.
    modApp::getPrdLocal()->setL10Language(1);
    // The language is set before the restart, so that the program builds its menus with it. The
    // main window has to be fetched again afterwards; the card and surface pointers belong to the
    // earlier run and are not used from here on.
    ASSERT_TRUE(programRun::restart(modMainTessarySuite::registerProgram));
    main = frmMain::instance();
    ASSERT_TRUE(main);
    ASSERT_EQ(modL10::languageCode(), 1);
    expectMenuItemsAsDesigned(main->menuBar(), withCompanyAdminItems(kItems), 1, true);
}

// Database Setup's records window: its menus item by item (in English and
// French), and Records > Cancel (Ctrl+Z) from the field of a record being
// changed, which undoes what was typed there, then cancels the change.
TEST_F(DesignerMenus, TheRecordsWindowsItemsAndCtrlZInARecordsFieldUndoingTheTypingThenCancelling)
{
    // Lives until the end of the test and then deletes the database file with its folder, so it
    // has to be declared outside the block that fills the file.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("people.db"));
    {
        // The block ends the lives of the query and the database object before removeDatabase is
        // called; Qt warns about a connection still in use otherwise. The connection has a name of
        // its own, which leaves the default connection untouched.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("people"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT)")));
        // One row is enough: it gets ID 1 and is the record that is put into change below.
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO People (Name) VALUES ('Ada')")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("people"));
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    // A borrowed pointer that keeps nothing alive; it is used while the card it comes from is
    // still open.
    clsZDOSession* session = w->getDocumentData()->getZDOSession().get();
    session->getAddress()->setDBType(1);
    session->getAddress()->setConnectionSettings(path);
    session->getCommand()->setLinkedTable(QStringLiteral("People"));
    // Comes last, once the file and the table have been set, so that it works with the complete
    // settings.
    session->synchronize(false);
    // "P&revious Record": "S&preadsheet View" holds P.
    static const MenuItemRow items[] = {
        {"", "mnuFile", "&File"},
        {"mnuFile", "mnuDataSource", "&Database source...", "Ctrl+D"},
        {"mnuFile", "mnuTableSetup", "&Table Setup..."},
        {"mnuFile", "mnuCustomJoins", "Custom &Joins..."},
        {"mnuFile", "mnuLinkedTable", "&Linked Table..."},
        {"mnuFile", "mnuPrint", "&Print", "Ctrl+P"},
        {"mnuFile", "mnuPrintSeparator", "-"},
        {"mnuFile", "mnuClose", "Clos&e", "Ctrl+W"},
        {"", "mnuView", "&View"},
        {"mnuView", "mnuSingleRecordView", "&Single Record View"},
        {"mnuView", "mnuSpreadsheetView", "S&preadsheet View"},
        {"mnuView", "mnuSpreadsheetViewSeparator", "-"},
        {"mnuView", "mnuFirst", "&First Record"},
        {"mnuView", "mnuPrevious", "P&revious Record"},
        {"mnuView", "mnuNext", "&Next Record"},
        {"mnuView", "mnuLast", "&Last Record"},
        {"", "mnuRecords", "&Records"},
        {"mnuRecords", "mnuFind", "&Find", "Ctrl+F"},
        {"mnuRecords", "mnuFindPrevious", "Find &Previous", "Shift+F3"},
        {"mnuRecords", "mnuFindNext", "Find &Next", "F3"},
        {"mnuRecords", "mnuFindSeparator", "-"},
        {"mnuRecords", "mnuSelectFilter", "Select Filt&er..."},
        {"mnuRecords", "mnuFilterSeparator", "-"},
        {"mnuRecords", "mnuModifyRecord", "&Modify Record"},
        {"mnuRecords", "mnuDeleteRecords", "&Delete Records"},
        {"mnuRecords", "mnuNewRecord", "&Add New Record", "Ctrl+N"},
        {"mnuRecords", "mnuSave", "&Save", "Ctrl+S"},
        {"mnuRecords", "mnuCancel", "&Cancel", "Ctrl+Z"},
        {"", "mnuTools", "&Tools"},
        {"mnuTools", "mnuCaptureImage", "Capt&ure Image...", "Ctrl+I"},
        {"mnuTools", "mnuToolsSeparator", "-"},
        {"mnuTools", "mnuCustomizeLayout", "Customize &Layout...", "Ctrl+L"},
    };
    // The function captures nothing, yet can use the rows because they are static. The same rows
    // serve the French pass further down.
    inDatabaseSetupWindow([](frmDBSetup* setup) {
        expectMenuItemsAsDesigned(setup->mnuBar, items, 0, true);
        jDBEditor* editor = setup->jDBEditor1;
        // The order matters: the view with a record's fields comes first, then the change of that
        // record, and the events are run so that the field is ready before the typing starts.
        setup->mnuSingleRecordView->trigger();
        setup->mnuModifyRecord->trigger();
        QApplication::processEvents();
        expectCtrlZUndoesTheTypingThenCancels(editor, editor->jRecordData1);
        // Should the helper stop halfway, the record would still be in change; cancelling brings
        // the editor back to viewing before the window is left.
        if (editor->getRecordAction() != jDBEditor::ActionView)
            setup->mnuCancel->trigger();
    });
    // Kept in a named variable so that it lasts through the second window; an unnamed result would
    // be destroyed at the end of this statement, before the window opens.
    const auto french = KeyboardDriving::inLanguage(1);
    inDatabaseSetupWindow([](frmDBSetup* setup) { expectMenuItemsAsDesigned(setup->mnuBar, items, 1, true); });
}

} // namespace
