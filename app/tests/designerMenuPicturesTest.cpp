// Which menu items of the running designer show a picture: the everyday
// file, editing, arranging and adding commands do; the rest of the menus
// show text alone, while the toolbar buttons of the same commands keep
// their pictures.
#include "app/tests/designerWindowFixture.h"

#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

class DesignerMenuPictures : public DesignerWindowFixture {
protected:
    void TearDown() override
    {
        modMessageBox::recorder().queueReply(mb::No);
        DesignerWindowFixture::TearDown();
    }
    // The names of the items of the menu and its submenus that show a
    // picture, as the menu is opened.
    static QStringList shownPictures(QMenu* menu)
    {
        QStringList names;
        emit menu->aboutToShow();
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            if (!a->icon().isNull() && a->isIconVisibleInMenu())
                names << a->objectName();
            if (a->menu())
                names << shownPictures(a->menu());
        }
        return names;
    }
    QMenu* topMenu(const char* name) const { return main->menuBar()->findChild<QMenu*>(QString::fromLatin1(name)); }
};

TEST_F(DesignerMenuPictures, OnlyTheEverydayCommandsShowTheirPicturesInTheMenus)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    const QStringList edit = {"EditUndo", "EditRedo", "EditCut", "EditCopy", "EditPaste", "EditDelete"};
    const QStringList align = {"ObjectsAlignObjLeft", "ObjectsAlignObjCentre", "ObjectsAlignObjRight",
                               "ObjectsAlignObjTop",  "ObjectsAlignObjMiddle", "ObjectsAlignObjBottom",
                               "ObjectsAlignDocLeft", "ObjectsAlignDocCentre", "ObjectsAlignDocRight",
                               "ObjectsAlignDocTop",  "ObjectsAlignDocMiddle", "ObjectsAlignDocBottom"};
    const QStringList add = {"ObjectsLine", "ObjectsRect",  "ObjectsEllipse",   "ObjectsBarcode",
                             "ObjectsText", "ObjectsImage", "ObjectsBarcode2d", "ObjectsMagStripe"};
    const std::pair<const char*, QStringList> menus[] = {
        {"mnuFile", {"FileOpen", "FileSave", "mnuDBSetup", "mnuPrint", "mnuDocumentProperties"}},
        {"mnuEdit", edit + QStringList{"EditBF", "EditMoveOneUp", "EditMoveOneDown", "EditSB"} + align +
                        QStringList{"EditStretchWidth", "EditStretchHeight", "EditStretchBoth", "mnuGroup",
                                    "mnuUngroup", "EditLockObjects"}},
        {"mnuAdd", add},
        {"mnuView", {}},
        {"mnuTools", {}},
        {"mnuAdmin", {}},
        {"mnuWindow", {}},
        {"mnuHelp", {}},
    };
    for (const auto& [name, expected] : menus) {
        QMenu* menu = topMenu(name);
        ASSERT_TRUE(menu) << name;
        EXPECT_EQ(shownPictures(menu), expected) << name;
    }

    // The pop-up on an empty spot: editing, Add's items, Lock Objects and
    // Document Properties; Zoom In and Out show text alone.
    QMenu* popup = main->preparePopupMenu();
    ASSERT_TRUE(popup);
    const QStringList onEmptySpot = edit + add + QStringList{"EditLockObjects", "mnuDocumentProperties"};
    EXPECT_EQ(shownPictures(popup), onEmptySpot);

    // The toolbar buttons of commands without a menu picture keep theirs.
    for (const char* key : {"FileNew", "mnuZoomIn"}) {
        QAction* a = main->action(QString::fromLatin1(key));
        ASSERT_TRUE(a) << key;
        EXPECT_FALSE(a->icon().isNull()) << key;
    }
}

} // namespace
