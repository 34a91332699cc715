// A card designer's day in Tessary beyond the first card: zoom by menu,
// keys and the zoom tool, objects copied from one open design into another,
// layers arranged in the layers window, and the property bar and undo on a
// selection of several objects. Everything is driven through the running
// program's menus, toolbars, keys and mouse.
#include "app/tests/designerWindowFixture.h"
#include "document/clsCollLayers.h"
#include "document/clsDesign.h"
#include "document/clsCollObj.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "designer/layers/frmLayers.h"
#include "designer/panels/jRTF.h"
#include "widgets/controls/jColorLabel.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "templates/properties/frmDocumentProperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QToolButton>
#include <QMdiArea>
#include <QProcess>
#include <QRegularExpression>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>

namespace {

class CardDesignerDay : public DesignerWindowFixture {
protected:
    // Print from the toolbar, the Print dialog confirmed with Enter and the
    // PDF printer's file named.
    void printToPdf(const QString& pdf)
    {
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
    }

    static QString run(const QString& program, const QStringList& arguments)
    {
        QProcess p;
        p.start(program, arguments);
        EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    static void press(frmOUDoc* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyPress(w->surface(), key, modifiers);
        QTest::keyRelease(w->surface(), key, modifiers);
    }
};

TEST_F(CardDesignerDay, ZoomStepsByAQuarterWithinLimitsSetByThePage)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->getDocWidth(), 3375);
    ASSERT_EQ(w->getDocHeight(), 2125);
    // The card's shorter side is never shown shorter than 10 screen mils,
    // its longer side never longer than 64000.
    EXPECT_DOUBLE_EQ(w->surface()->minimumZoom(), 0.471);
    EXPECT_DOUBLE_EQ(w->surface()->maximumZoom(), 1896.296);

    QAction* in = main->action(QStringLiteral("mnuZoomIn"));
    QAction* out = main->action(QStringLiteral("mnuZoomOut"));
    w->setZoom(100);
    in->trigger();
    EXPECT_DOUBLE_EQ(w->zoom(), 125);
    in->trigger();
    EXPECT_DOUBLE_EQ(w->zoom(), 156.25);
    w->setZoom(100);
    out->trigger();
    EXPECT_DOUBLE_EQ(w->zoom(), 80);

    // Ctrl with Page Down, = or keypad + zooms in; with Page Up, - or
    // keypad - out; another modifier with Ctrl does nothing.
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double zoom;
    };
    const Key keys[] = {
        {Qt::Key_PageDown, Qt::ControlModifier, 125},
        {Qt::Key_Equal, Qt::ControlModifier, 125},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 125},
        {Qt::Key_PageUp, Qt::ControlModifier, 80},
        {Qt::Key_Minus, Qt::ControlModifier, 80},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 80},
        {Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier, 100},
        {Qt::Key_PageDown, Qt::NoModifier, 100},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.key);
        w->setZoom(100);
        press(w, k.key, k.modifiers);
        EXPECT_DOUBLE_EQ(w->zoom(), k.zoom);
    }

    // At the limit a step changes nothing; a wish beyond it gets the limit.
    w->setZoom(1e6);
    EXPECT_DOUBLE_EQ(w->zoom(), 1896.296);
    in->trigger();
    EXPECT_DOUBLE_EQ(w->zoom(), 1896.296);
    w->setZoom(0.1);
    EXPECT_DOUBLE_EQ(w->zoom(), 0.471);

    // The zoom box and the menu keep the page's limits too.
    auto* box = main->findChild<QComboBox*>(QStringLiteral("cboZooming"));
    ASSERT_TRUE(box && box->lineEdit());
    const std::pair<const char*, double> typed[] = {{"1500", 1500}, {"5000", 1896.296}, {"0.2", 0.471}};
    for (const auto& [text, zoom] : typed) {
        SCOPED_TRACE(text);
        box->lineEdit()->setText(QString::fromLatin1(text));
        emit box->lineEdit()->editingFinished();
        EXPECT_DOUBLE_EQ(w->zoom(), zoom);
    }
    w->setZoom(800);
    main->refreshUIControls();
    EXPECT_TRUE(in->isEnabled());
    in->trigger();
    EXPECT_DOUBLE_EQ(w->zoom(), 1000);
}

// The zoom box shows a zoom with its decimals whole: the box was as wide as
// "800%", and a zoom reached by steps (144.144%) or the page's limit
// showed only its last characters.
TEST_F(CardDesignerDay, TheZoomBoxShowsTheWholeZoom)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    auto* box = main->findChild<QComboBox*>(QStringLiteral("cboZooming"));
    ASSERT_TRUE(box && box->lineEdit());
    for (const double zoom : {1e6, 144.144, 57.87, 0.1}) {
        w->setZoom(zoom);
        main->refreshUIControls();
        QApplication::processEvents();
        QLineEdit* line = box->lineEdit();
        SCOPED_TRACE(line->text().toStdString());
        ASSERT_TRUE(line->text().contains(QLatin1Char('.')) || line->text().contains(QLatin1Char(',')));
        // A line edit keeps two pixels each side for its frame and cursor.
        EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width() - 4);
    }
}

TEST_F(CardDesignerDay, TheZoomToolWeighsADraggedBoxAgainstTheShownPart)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    w->setZoom(800);
    QApplication::processEvents();
    auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("scrOUDoc"));
    ASSERT_TRUE(scroll);
    ASSERT_LT(scroll->viewport()->width() * 2, w->surface()->width());
    click("tlbToolboxObjects", "ZOOM");
    // A 90 by 90 mil box at the top left of the card: a tiny share of the
    // whole canvas, but more than a thousandth of what the window shows, so
    // it is fitted into the window rather than counted as a click.
    scroll->ensureVisible(0, 0);
    QApplication::processEvents();
    drag(w, {10, 10}, {100, 100});
    EXPECT_GT(w->zoom(), 800 * 1.25);
}

TEST_F(CardDesignerDay, ObjectsCopiedInOneDesignArePastedIntoAnotherAsOneStep)
{
    frmOUDoc* first = newCard();
    ASSERT_TRUE(first);
    click("tlbToolboxObjects", "RECTANGLE");
    drag(first, {200, 200}, {900, 900});
    click("tlbToolboxObjects", "ELLIPSE");
    drag(first, {1000, 200}, {1900, 900});
    auto firstObjects = first->getCurrentLayer()->getObjects();
    ASSERT_EQ(firstObjects->getNumberOfObjects(), 2);
    first->selectAll();
    main->action(QStringLiteral("EditCopy"))->trigger();
    // What the first design does afterwards does not change the copy.
    main->action(QStringLiteral("EditDelete"))->trigger();
    EXPECT_EQ(firstObjects->getNumberOfObjects(), 0);

    clickNew();
    frmOUDoc* second = main->activeDocumentWindow();
    ASSERT_TRUE(second);
    ASSERT_NE(second, first);
    click("tlbToolboxObjects", "LINE");
    drag(second, {100, 1500}, {2000, 1500});
    QAction* paste = main->action(QStringLiteral("EditPaste"));
    ASSERT_TRUE(paste->isEnabled());
    paste->trigger();
    paste->trigger();
    auto objects = second->getCurrentLayer()->getObjects();
    ASSERT_EQ(objects->getNumberOfObjects(), 5);
    // The last paste lies on top, stacked as copied, selected, under the
    // pointer tool, each with a name of its own and inside the page.
    EXPECT_EQ(second->selectedCount(), 2);
    EXPECT_EQ(second->toolSelected(), DesignTool::Pointer);
    EXPECT_EQ(objects->getObjectItem(1)->getObjectType(), infDesignObject::otEllipse);
    EXPECT_EQ(objects->getObjectItem(2)->getObjectType(), infDesignObject::otRectangle);
    EXPECT_EQ(objects->getObjectItem(5)->getObjectType(), infDesignObject::otLine);
    QSet<QString> names;
    for (int32_t i = 1; i <= objects->getNumberOfObjects(); ++i)
        names.insert(objects->getObjectItem(i)->getObjectName());
    EXPECT_EQ(names.size(), 5);
    const auto page = second->getDocBounds();
    for (int32_t i = 1; i <= 4; ++i) {
        const auto box = objects->getObjectItem(i)->getBoundingBox();
        EXPECT_GE(box->getXMin(), page->getXMin());
        EXPECT_LE(box->getXMax(), page->getXMax());
    }
    // Each paste is one step, and the first design is left as it was.
    main->action(QStringLiteral("EditUndo"))->trigger();
    EXPECT_EQ(objects->getNumberOfObjects(), 3);
    main->action(QStringLiteral("EditUndo"))->trigger();
    EXPECT_EQ(objects->getNumberOfObjects(), 1);
    EXPECT_EQ(firstObjects->getNumberOfObjects(), 0);

    // Back in the first design the Paste brings them there too.
    auto* mdi = main->findChild<QMdiArea*>();
    ASSERT_TRUE(mdi);
    for (QMdiSubWindow* sub : mdi->subWindowList())
        if (sub->widget() == first)
            mdi->setActiveSubWindow(sub);
    ASSERT_EQ(main->activeDocumentWindow(), first);
    paste->trigger();
    EXPECT_EQ(firstObjects->getNumberOfObjects(), 2);
    main->action(QStringLiteral("EditUndo"))->trigger();
    EXPECT_EQ(firstObjects->getNumberOfObjects(), 0);
    EXPECT_EQ(objects->getNumberOfObjects(), 1);
    // Neither design is kept at the end.
    modMessageBox::recorder().queueReply(mb::No);
    modMessageBox::recorder().queueReply(mb::No);
}

TEST_F(CardDesignerDay, ATwoSidedCardPrintsEachSideOnItsOwnPage)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    QAction* back = main->action(QStringLiteral("mnuBackSide"));
    QAction* front = main->action(QStringLiteral("mnuFrontSide"));
    whenDialogShows<frmDocumentProperties>([](frmDocumentProperties* d) {
        if (!d->chkDocumentDoubleSided->isChecked())
            QTest::mouseClick(d->chkDocumentDoubleSided, Qt::LeftButton, {}, QPoint(4, d->chkDocumentDoubleSided->height() / 2));
        ASSERT_TRUE(d->chkDocumentDoubleSided->isChecked());
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    main->action(QStringLiteral("mnuDocumentProperties"))->trigger();
    ASSERT_TRUE(w->getDoubleSided());
    ASSERT_TRUE(back->isEnabled());

    addText(w, QStringLiteral("Front Holder"), {200, 200}, {2400, 600});
    back->trigger();
    EXPECT_EQ(w->getCurrentDesignSide(), DesignSide::back);
    EXPECT_EQ(w->getCurrentLayer()->getObjects()->getNumberOfObjects(), 0);
    addText(w, QStringLiteral("Back Notice"), {200, 1200}, {2400, 1600});
    EXPECT_EQ(w->getCurrentLayer()->getObjects()->getNumberOfObjects(), 1);
    // Undo on the back side takes back the back side's text only.
    main->action(QStringLiteral("EditUndo"))->trigger();
    EXPECT_EQ(w->getCurrentLayer()->getObjects()->getNumberOfObjects(), 0);
    main->action(QStringLiteral("EditRedo"))->trigger();
    EXPECT_EQ(w->getCurrentLayer()->getObjects()->getNumberOfObjects(), 1);
    front->trigger();
    EXPECT_EQ(w->getCurrentDesignSide(), DesignSide::front);
    EXPECT_EQ(w->getCurrentLayer()->getObjects()->getNumberOfObjects(), 1);

    const QString pdf = appData() + QStringLiteral("/two-sided.pdf");
    printToPdf(pdf);
    ASSERT_TRUE(QFile::exists(pdf));
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    EXPECT_EQ(pages.match(run(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt(), 2);
    const QString first = run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                            QStringLiteral("1"), pdf, QStringLiteral("-")});
    const QString second = run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                                             QStringLiteral("2"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(first.contains(QStringLiteral("Front Holder"))) << first.toStdString();
    EXPECT_FALSE(first.contains(QStringLiteral("Back Notice"))) << first.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("Back Notice"))) << second.toStdString();
    modMessageBox::recorder().queueReply(mb::No);
}

TEST_F(CardDesignerDay, TheTextDialogShowsEveryFormattingButtonWithoutOverflow)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    bool seen = false;
    click("tlbToolboxObjects", "TEXT");
    whenDialogShows<frmTextField>([&seen](frmTextField* d) {
        QApplication::processEvents();
        auto* bar = d->jRTF1->findChild<QToolBar*>(QStringLiteral("tlbFont"));
        ASSERT_TRUE(bar);
        // Each button is a picture of its own on the bar, none pushed behind
        // the bar's extension button, and the text colour can be reached.
        for (QAction* a : bar->actions()) {
            if (a->isSeparator())
                continue;
            QWidget* button = bar->widgetForAction(a);
            ASSERT_TRUE(button) << a->toolTip().toStdString();
            EXPECT_TRUE(button->isVisible()) << a->toolTip().toStdString();
            if (qobject_cast<QToolButton*>(button)) {
                EXPECT_FALSE(a->icon().isNull()) << a->toolTip().toStdString();
            }
        }
        auto* swatch = d->jRTF1->findChild<jColorLabel*>(QStringLiteral("jForeColorLabel"));
        ASSERT_TRUE(swatch);
        EXPECT_TRUE(swatch->isVisible());
        const QRect place(swatch->mapTo(bar, QPoint(0, 0)), swatch->size());
        EXPECT_GE(place.width(), 8) << place.width();
        EXPECT_GE(place.height(), 8) << place.height();
        EXPECT_TRUE(bar->rect().contains(place)) << place.x() << "," << place.y() << " in " << bar->width();
        seen = true;
        d->reject();
    });
    drag(w, {200, 200}, {1400, 500});
    EXPECT_TRUE(seen);
}

TEST_F(CardDesignerDay, AHiddenLayerIsLeftOutOfThePrint)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    addText(w, QStringLiteral("Shown Layer"), {200, 200}, {2400, 600});
    click("tlbMenuOptions", "LAYERS");
    frmLayers* layers = main->layersWindow();
    ASSERT_TRUE(layers);
    layers->button(QStringLiteral("ADD LAYER"))->trigger();
    ASSERT_EQ(w->getDocLayers()->getNumberOfLayers(), 2);
    ASSERT_EQ(w->getDocLayers()->getCurrentLayerIndex(), 1);
    addText(w, QStringLiteral("Hidden Layer"), {200, 1200}, {2400, 1600});
    ASSERT_EQ(w->getDocLayers()->getLayerItem(1)->getObjects()->getNumberOfObjects(), 1);
    // Its tick in the Visible column hides the new layer, one undo step.
    QTreeWidgetItem* row = layers->grdLayerList->topLevelItem(0);
    ASSERT_TRUE(row);
    row->setCheckState(0, Qt::Unchecked);
    QApplication::processEvents();
    EXPECT_FALSE(w->getDocLayers()->getLayerItem(1)->isVisible());
    EXPECT_TRUE(w->getDocLayers()->getLayerItem(2)->isVisible());

    const QString pdf = appData() + QStringLiteral("/layers.pdf");
    printToPdf(pdf);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Shown Layer"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Hidden Layer"))) << text.toStdString();

    main->action(QStringLiteral("EditUndo"))->trigger();
    EXPECT_TRUE(w->getDocLayers()->getLayerItem(1)->isVisible());
    modMessageBox::recorder().queueReply(mb::No);
}

TEST_F(CardDesignerDay, ArrowKeysKeepTheSelectionInsideWhatTheWindowShows)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    click("tlbToolboxObjects", "RECTANGLE");
    drag(w, {100, 100}, {300, 300});
    ObjectPtr box = w->getCurrentLayer()->getObjects()->getObjectItem(1);
    ASSERT_TRUE(box);
    w->setZoom(800);
    auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("scrOUDoc"));
    ASSERT_TRUE(scroll);
    scroll->horizontalScrollBar()->setValue(0);
    scroll->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    // The right edge of the shown part, in mils.
    const int32_t shownRight =
        w->surface()->pixelsToMils(QPointF(scroll->viewport()->width() - 1 + scroll->horizontalScrollBar()->value(), 0)).x();
    ASSERT_LT(shownRight, w->getDocWidth());
    w->surface()->setFocus();
    for (int i = 0; i < 400; ++i)
        QTest::keyPress(w->surface(), Qt::Key_Right);
    QTest::keyRelease(w->surface(), Qt::Key_Right);
    const int32_t centre = box->getBoundingBox()->getXMin() + box->getBoundingBox()->getWidth() / 2;
    EXPECT_GT(centre, 200);
    EXPECT_LE(centre, shownRight);
    EXPECT_GT(centre, shownRight - 10);
    modMessageBox::recorder().queueReply(mb::No);
}

// A new design fills the frame: the button of its window's menu at the menu
// bar's corner shows the picture of a document, not the toolkit's logo the
// style gives a window without a picture of its own.
TEST_F(CardDesignerDay, ADesignsWindowShowsADocumentsPicture)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->isMaximized());
    const QIcon shown = sub->windowIcon();
    ASSERT_FALSE(shown.isNull());
    const QImage picture = shown.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage logo = sub->style()
                            ->standardIcon(QStyle::SP_TitleBarMenuButton, nullptr, sub)
                            .pixmap(16, 16)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    EXPECT_FALSE(picture.isNull());
    EXPECT_NE(picture, logo);
}
} // namespace
