// A user designs a card in Tessary's designer, started as the program
// starts: a new card, a text, a rectangle, a picture and a barcode drawn
// with the toolbox, one moved with the property bar, undo and redo, saved,
// closed, opened again from the recent files, and exported as a picture.
#include "app/tests/designerWindowFixture.h"
#include "designer/dialogs/frmSpacing.h"
#include "widgets/controls/jSize.h"
#include "widgets/controls/jTextbox.h"
#include "app/modMainCommon.h"
#include "app/modMainTessarySuite.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/files/modFilePathsCommon.h"
#include "designer/dialogs/frmRectangle.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/files/frmSaveDPI.h"
#include "designer/layers/frmLayers.h"
#include "designer/main/frmMain.h"
#include "designer/surface/jDesignSurface.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "document/infDesignObject.h"
#include "widgets/controls/jSizes.h"
#include "widgets/controls/jTextbox.h"
#include "graphics/clsBoundingBox.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "shell/help/frmTooltip.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsDialogs.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/tests/modalDriver.h"
#include "shell/tests/shellTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <functional>

namespace {

class DesignerUser : public DesignerWindowFixture {
protected:
    // Answers the next file dialog with a name, then runs what follows.
    static void answerFile(const QString& path, std::function<void()> then = {})
    {
        whenModalShows([path, then](QWidget* modal) {
            auto* dialog = qobject_cast<frmCommonDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->setDirectory(QFileInfo(path).absolutePath());
            QApplication::processEvents();
            dialog->fileNameBox()->setText(QFileInfo(path).fileName());
            QApplication::processEvents();
            QMetaObject::invokeMethod(dialog, "accept");
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the file dialog refused " << path.toStdString();
                dialog->reject();
            } else if (then) {
                then();
            }
        });
    }

    ObjectPtr selected(frmOUDoc* w) const
    {
        auto s = w->getSelectedObjects();
        return s && s->getNumberOfObjects() == 1 ? s->getObjectItem(1) : nullptr;
    }

    // A new card in the designer, shown at a size that holds it, in mils.
    frmOUDoc* newCardInMils()
    {
        main->show();
        main->resize(1200, 900);
        clickNew();
        frmOUDoc* w = main->activeDocumentWindow();
        QApplication::processEvents();
        if (w)
            w->setDisplayUnit(0);
        return w;
    }
};

TEST_F(DesignerUser, DesignsSavesReopensAndExportsACard)
{
    main->show();
    main->resize(1200, 900);
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(main->openDocumentWindowCount(), 1);
    QApplication::processEvents();

    struct Draw {
        const char* tool;
        QPoint from;
        QPoint to;
    };
    const Draw draws[] = {
        {"TEXT", {200, 200}, {1400, 500}},
        {"RECTANGLE", {200, 700}, {1200, 1200}},
        {"IMAGE", {1500, 200}, {2300, 1100}},
        {"BARCODE", {300, 1400}, {2000, 1900}},
    };
    for (const Draw& d : draws) {
        SCOPED_TRACE(d.tool);
        click("tlbToolboxObjects", d.tool);
        // The picture tool asks for the picture first.
        if (QByteArray(d.tool) == "IMAGE")
            answerFile(modFilePathsCommon::getResourcesFolder() + QStringLiteral("/Images/SAMPLE_PICTURE.png"));
        drag(w, d.from, d.to);
        EXPECT_EQ(w->selectedCount(), 1);
    }
    auto objects = w->getCurrentLayer()->getObjects();
    ASSERT_EQ(objects->getNumberOfObjects(), 4);
    // Stretch To Width from the arrangement toolbar spans the page, and is
    // undone at once.
    {
        const int32_t before = selected(w)->getBoundingBox()->getWidth();
        click("tlbProperties", "STRETCH TO WIDTH");
        EXPECT_GT(selected(w)->getBoundingBox()->getWidth(), before);
        click("tlbMenuOptions", "UNDO");
        EXPECT_EQ(objects->getObjectItem(1)->getBoundingBox()->getWidth(), before);
    }

    // The barcode, selected last, becomes a Code 128 (its properties dialog
    // comes with a later window) and moves to x = 0.5 inch with the property
    // bar.
    ObjectPtr barcode = selected(w);
    ASSERT_TRUE(barcode);
    auto* code = dynamic_cast<clsBarcode*>(barcode->getObjectData().get());
    ASSERT_TRUE(code);
    code->setSymbology(modBarcodeAttributes::Code128);
    const int32_t startX = barcode->getBoundingBox()->getX();
    auto* left = main->findChild<QLineEdit*>(QStringLiteral("txtLeftPos"));
    ASSERT_TRUE(left && left->isEnabled());
    left->selectAll();
    QTest::keyClicks(left, QLocale().toString(0.5, 'f', 1));
    QTest::keyClick(left, Qt::Key_Return);
    EXPECT_EQ(barcode->getBoundingBox()->getX(), 500);
    // An emptied box moves nothing.
    left->clear();
    QTest::keyClick(left, Qt::Key_Return);
    EXPECT_EQ(barcode->getBoundingBox()->getX(), 500);

    click("tlbMenuOptions", "UNDO");
    EXPECT_EQ(objects->getObjectItem(1)->getBoundingBox()->getX(), startX);
    click("tlbMenuOptions", "REDO");
    EXPECT_EQ(objects->getObjectItem(1)->getBoundingBox()->getX(), 500);

    const QString path = appData() + QStringLiteral("/card.kvq");
    answerFile(path);
    click("tlbMenuOptions", "SAVE");
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(w->isModified());

    main->action(QStringLiteral("FileClose"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(main->openDocumentWindowCount(), 0);
    EXPECT_FALSE(main->action(QStringLiteral("FileSave"))->isEnabled());

    QAction* recent = main->action(QStringLiteral("mnuFilesRecent0"));
    ASSERT_TRUE(recent->isVisible());
    EXPECT_TRUE(recent->text().endsWith(QStringLiteral("card.kvq")));
    recent->trigger();
    w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->getCurrentLayer()->getObjects()->getNumberOfObjects(), 4);
    auto* reread = dynamic_cast<clsBarcode*>(w->getCurrentLayer()->getObjects()->getObjectItem(1)->getObjectData().get());
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->getSymbology(), modBarcodeAttributes::Code128);

    const QString png = appData() + QStringLiteral("/card.png");
    answerFile(png, [] {
        whenModalShows([](QWidget* modal) {
            auto* options = qobject_cast<frmSaveDPI*>(modal);
            ASSERT_NE(options, nullptr);
            options->spnResolution->setValue(300);
            options->cmdOK->click();
        });
    });
    main->action(QStringLiteral("FileSaveAs"))->trigger();
    const QImage picture(png);
    ASSERT_FALSE(picture.isNull());
    EXPECT_NEAR(picture.dotsPerMeterX() * 0.0254, 300, 1);
    const auto bounds = w->getDocumentData()->getBoundingBox();
    EXPECT_EQ(picture.width(), qRound(bounds->getWidth() * 0.3));
    // Something was drawn: the picture is not all white.
    bool drawn = false;
    for (int y = 0; y < picture.height() && !drawn; y += 4)
        for (int x = 0; x < picture.width() && !drawn; x += 4)
            drawn = picture.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(drawn);
    // The document keeps its own file.
    EXPECT_EQ(w->getDocumentData()->getFilePath(), path);

    // Live data turns the user's draw mode on and off.
    click("tlbMenuOptions", "LIVE DATA");
    auto user = std::dynamic_pointer_cast<clsAdminPrdUser>(modApp::getPrdUser());
    ASSERT_TRUE(user);
    EXPECT_EQ(user->getDrawMode(), 1);
    EXPECT_TRUE(main->action(QStringLiteral("mnuLiveData"))->isChecked());
    click("tlbMenuOptions", "LIVE DATA");
    EXPECT_EQ(user->getDrawMode(), 0);

    // Print opens the Print dialog; its Print writes the card through the
    // print engine to the PDF file the PDF printer asks for.
    const QString pdf = appData() + QStringLiteral("/card.pdf");
    whenModalShows([pdf](QWidget* print) {
        whenDialogShows<frmCommonDialog>([pdf](frmCommonDialog* files) {
            files->setDirectory(QFileInfo(pdf).absolutePath());
            QApplication::processEvents();
            files->fileNameBox()->setText(QFileInfo(pdf).fileName());
            QApplication::processEvents();
            QMetaObject::invokeMethod(files, "accept");
        });
        QTest::keyClick(print, Qt::Key_Enter);
    });
    click("tlbMenuOptions", "PRINT");
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.read(5).startsWith("%PDF"));
}

// The palette colours the selected rectangle: a right click on a cell its
// fill, a left click its pen, Swap exchanges them; each is one undo step.
TEST_F(DesignerUser, PaletteColoursTheSelectionUndoably)
{
    main->show();
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    click("tlbToolboxObjects", "RECTANGLE");
    drag(w, {200, 200}, {900, 900});
    ObjectPtr rectangle = selected(w);
    ASSERT_TRUE(rectangle);
    QWidget* cells = main->findChild<QWidget*>(QStringLiteral("jColorCells1"));
    ASSERT_TRUE(cells);
    const auto buttons = cells->findChildren<QToolButton*>();
    ASSERT_GE(buttons.size(), 16);
    constexpr int32_t red = 0x0000FF;
    constexpr int32_t blue = 0xFF0000;
    QTest::mouseClick(buttons[5], Qt::RightButton); // red
    EXPECT_EQ(rectangle->getProperty(infDesignObject::pidFillColor).toInt(), red);
    QTest::mouseClick(buttons[13], Qt::LeftButton); // blue
    EXPECT_EQ(rectangle->getProperty(infDesignObject::pidPenColor).toInt(), blue);
    main->action(QStringLiteral("imgSwap"))->trigger();
    EXPECT_EQ(rectangle->getProperty(infDesignObject::pidPenColor).toInt(), red);
    EXPECT_EQ(rectangle->getProperty(infDesignObject::pidFillColor).toInt(), blue);
    // Swap was two steps, pen first: one undo gives the fill back.
    click("tlbMenuOptions", "UNDO");
    rectangle = w->getCurrentLayer()->getObjects()->getObjectItem(1);
    EXPECT_EQ(rectangle->getProperty(infDesignObject::pidFillColor).toInt(), red);
    modMessageBox::recorder().queueReply(mb::No);
}

// The layers window, opened from the toolbar, hides a layer and changes its
// opacity as undoable steps that mark the document modified.
TEST_F(DesignerUser, LayerChangesAreUndoableSteps)
{
    main->show();
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    click("tlbMenuOptions", "LAYERS");
    frmLayers* layers = main->layersWindow();
    ASSERT_TRUE(layers && layers->isVisible());
    EXPECT_TRUE(main->action(QStringLiteral("mnuLayersWindow"))->isChecked());
    ASSERT_GE(layers->grdLayerList->topLevelItemCount(), 1);
    auto layer = [w] { return w->getDocLayers()->getLayerItem(1); };
    ASSERT_TRUE(layer()->isVisible());
    ASSERT_FALSE(w->isModified());

    layers->grdLayerList->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(layer()->isVisible());
    EXPECT_TRUE(w->isModified());
    layers->spnOpacity->setValue(40);
    emit layers->spnOpacity->editingFinished();
    EXPECT_EQ(layer()->getOpacity(), 40);

    click("tlbMenuOptions", "UNDO");
    EXPECT_EQ(layer()->getOpacity(), 100);
    EXPECT_FALSE(layer()->isVisible());
    click("tlbMenuOptions", "UNDO");
    EXPECT_TRUE(layer()->isVisible());
    // The list follows the undone steps.
    EXPECT_EQ(layers->grdLayerList->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_TRUE(layers->windowTitle().contains(w->getDocumentData()->getCaption()));

    // Without a document window the layers window goes; it comes back with
    // the next one, as the workstation's option still asks.
    modMessageBox::recorder().queueReply(mb::No);
    main->action(QStringLiteral("FileClose"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(main->openDocumentWindowCount(), 0);
    EXPECT_FALSE(layers->isVisible());
    clickNew();
    EXPECT_TRUE(main->layersWindow() && main->layersWindow()->isVisible());
}

// The canvas pop-up offers what fits the selection, on the menu bar's own
// actions.
TEST_F(DesignerUser, PopupMenuFollowsTheSelection)
{
    main->show();
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    click("tlbToolboxObjects", "RECTANGLE");
    drag(w, {200, 200}, {900, 900});
    click("tlbToolboxObjects", "ELLIPSE");
    drag(w, {1000, 200}, {1900, 900});
    auto offered = [this](const char* name) {
        QMenu* popup = main->preparePopupMenu();
        const QList<QAction*> top = popup->actions();
        QList<QAction*> all = top;
        for (QAction* a : top)
            if (a->menu())
                all += a->menu()->actions();
        return all.contains(main->action(QString::fromLatin1(name)));
    };
    struct Case {
        const char* name;
        std::function<void()> select;
        std::vector<const char*> offered;
        std::vector<const char*> notOffered;
    };
    const Case cases[] = {
        {"one object", [] {}, {"EditBF", "EditStretchWidth", "mnuUngroup", "EditProperties", "EditCut"},
         {"mnuGroup", "mnuZoomIn", "mnuSpacingHorizontal"}},
        {"two objects", [w] { w->selectAll(); }, {"mnuGroup", "mnuSpacingVertical", "mnuSizeBoth", "ObjectsAlignObjLeft"},
         {"EditBF", "mnuUngroup", "mnuZoomIn"}},
        {"nothing", [w] { w->unselectAll(); }, {"mnuZoomIn", "ObjectsLine", "EditSelectAll", "mnuDocumentProperties"},
         {"EditBF", "mnuGroup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.select();
        for (const char* n : c.offered)
            EXPECT_TRUE(offered(n)) << n;
        for (const char* n : c.notOffered)
            EXPECT_FALSE(offered(n)) << n;
    }
    modMessageBox::recorder().queueReply(mb::No);
}

// The first activation of the window shows the Tip of the Day when the
// workstation asks for it.
TEST_F(DesignerUser, TheFirstActivationShowsTheTipOfTheDay)
{
    auto local = std::dynamic_pointer_cast<clsAdminPrdLocal>(modApp::getPrdLocal());
    ASSERT_TRUE(local);
    local->getOptionsShowDialogs()->setShowTipsDialog(true);
    int shownTips = 0;
    whenModalShows([&shownTips](QWidget* modal) {
        if (qobject_cast<frmTooltip*>(modal))
            ++shownTips;
        qobject_cast<QDialog*>(modal)->reject();
    });
    main->show();
    main->activateWindow();
    QTest::qWait(200);
    EXPECT_EQ(shownTips, 1);
    EXPECT_TRUE(main->isEnabled());
    EXPECT_TRUE(main->action(QStringLiteral("POINTER"))->isChecked());
}

// Closing everything stops at the first save question the user cancels,
// and the command that asked (here Exit) stops with it.
TEST_F(DesignerUser, CancellingASaveQuestionStopsExit)
{
    main->show();
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    click("tlbToolboxObjects", "RECTANGLE");
    drag(w, {200, 200}, {900, 900});
    ASSERT_TRUE(w->isModified());
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Cancel);
    main->action(QStringLiteral("FileExit"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->openDocumentWindowCount(), 1);
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
    // The shut-down after the test discards the changes.
    modMessageBox::recorder().queueReply(mb::No);
}

} // namespace

namespace {

// A rectangle drawn on a new card is changed through Edit > Properties and
// through a double-click; each Ok is one step of the edit history.
TEST_F(DesignerUser, ChangesARectangleThroughItsPropertiesDialog)
{
    frmOUDoc* w = newCardInMils();
    ASSERT_TRUE(w);
    click("tlbToolboxObjects", "RECTANGLE");
    drag(w, {200, 700}, {1200, 1200});
    ObjectPtr box = selected(w);
    ASSERT_TRUE(box);
    QAction* properties = main->action(QStringLiteral("EditProperties"));
    ASSERT_TRUE(properties->isEnabled());

    auto typeCorner = [](const QString& mils) {
        whenModalShows([mils](QWidget* modal) {
            auto* dialog = qobject_cast<frmRectangle*>(modal);
            ASSERT_NE(dialog, nullptr);
            QLineEdit* edit = dialog->jSizes1_Roundness->txtWidth->txtNumber;
            edit->selectAll();
            QTest::keyClicks(edit, mils);
            dialog->cmdOk->click();
        });
    };
    const int32_t before = box->getRDW();
    typeCorner(QStringLiteral("150"));
    properties->trigger();
    EXPECT_EQ(box->getRDW(), 150);

    typeCorner(QStringLiteral("250"));
    const QPoint middle = w->surface()->milsToPixels(700, 950).toPoint();
    QTest::mouseDClick(w->surface(), Qt::LeftButton, {}, middle);
    EXPECT_EQ(box->getRDW(), 250);

    click("tlbMenuOptions", "UNDO");
    EXPECT_EQ(box->getRDW(), 150);
    click("tlbMenuOptions", "UNDO");
    EXPECT_EQ(box->getRDW(), before);
    // The card is not kept: closing must not ask for a file name.
    w->markSaved();
}

} // namespace

// Object Spacing > Horizontal asks for the gap (100 mils at first) and
// lines the selected objects up that far apart, as one undoable step.
TEST_F(DesignerUser, SpacesTheSelectedObjectsByTheGapAskedFor)
{
    frmOUDoc* w = newCardInMils();
    ASSERT_TRUE(w);
    std::vector<ObjectPtr> boxes;
    for (int x : {200, 900, 2000}) {
        click("tlbToolboxObjects", "RECTANGLE");
        drag(w, {x, 700}, {x + 400, 1000});
        boxes.push_back(selected(w));
        ASSERT_TRUE(boxes.back());
    }
    const auto leftsNow = [w] {
        QSet<int32_t> lefts;
        auto objects = w->getCurrentLayer()->getObjects();
        for (int32_t i = 1; i <= objects->getNumberOfObjects(); ++i)
            lefts.insert(objects->getObjectItem(i)->getBoundingBox()->getXMin());
        return lefts;
    };
    const QSet<int32_t> drawn = leftsNow();
    w->selectAll();
    main->refreshUIControls();
    QAction* horizontal = main->action(QStringLiteral("mnuSpacingHorizontal"));
    ASSERT_TRUE(horizontal->isEnabled());
    whenDialogShows<frmSpacing>([](frmSpacing* dialog) {
        EXPECT_EQ(dialog->getSpacing(), 100);
        QLineEdit* edit = dialog->jSize1->txtSize->txtNumber;
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("50"));
        dialog->cmdOk->click();
    });
    horizontal->trigger();
    const auto left = [&](int i) { return boxes[i]->getBoundingBox()->getXMin(); };
    const auto right = [&](int i) { return boxes[i]->getBoundingBox()->getXMax(); };
    EXPECT_EQ(left(1) - right(0), 50);
    EXPECT_EQ(left(2) - right(1), 50);
    // Undo puts the layer back as it was, the objects where they were drawn.
    click("tlbMenuOptions", "UNDO");
    EXPECT_EQ(leftsNow(), drawn);
    w->markSaved();
}
