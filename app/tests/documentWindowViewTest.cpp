// The document window's view in the running designer: where the page stands
// in the window and how the rulers line up with it while zooming and
// scrolling.
#include "app/tests/designerWindowFixture.h"
#include "designer/docwindow/jRuler.h"
#include "designer/surface/jDesignSurface.h"
#include "templates/properties/frmDocumentProperties.h"

#include <QPushButton>

#include <QScrollArea>
#include <QScrollBar>

namespace {

class DocumentWindowView : public DesignerWindowFixture {
protected:
    // The pixel of the window at which the surface shows a document point.
    static QPointF windowPixelOf(frmOUDoc* w, QPoint mils)
    {
        jDesignSurface* s = w->surface();
        const double ppm = s->pixelsPerMil();
        const QPointF local((mils.x() + s->marginMils()) * ppm, (mils.y() + s->marginMils()) * ppm);
        return QPointF(s->mapTo(w, QPoint(0, 0))) + local;
    }

    // The rulers mark a document point where the surface shows it.
    static void expectRulersOn(frmOUDoc* w, QPoint mils)
    {
        const QPointF at = windowPixelOf(w, mils);
        EXPECT_NEAR(w->horizontalRuler()->x() + w->horizontalRuler()->pixelAt(mils.x()), at.x(), 1.0);
        EXPECT_NEAR(w->verticalRuler()->y() + w->verticalRuler()->pixelAt(mils.y()), at.y(), 1.0);
    }
};

TEST_F(DocumentWindowView, APageSmallerThanTheViewIsCentredAndTheRulersFollowIt)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("scrOUDoc"));
    ASSERT_TRUE(scroll);

    w->setZoom(25);
    QApplication::processEvents();
    const QRect canvas = w->surface()->geometry();
    const QSize view = scroll->viewport()->size();
    ASSERT_LT(canvas.width(), view.width());
    ASSERT_LT(canvas.height(), view.height());
    EXPECT_NEAR(canvas.center().x(), QRect(QPoint(), view).center().x(), 1);
    EXPECT_NEAR(canvas.center().y(), QRect(QPoint(), view).center().y(), 1);
    expectRulersOn(w, {0, 0});
    expectRulersOn(w, {w->getDocWidth(), w->getDocHeight()});

    // Zoomed in past the view, the page scrolls and the rulers go with it.
    w->setZoom(400);
    QApplication::processEvents();
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum() / 2);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() / 3);
    QApplication::processEvents();
    ASSERT_GT(scroll->horizontalScrollBar()->value(), 0);
    expectRulersOn(w, {w->getDocWidth() / 2, w->getDocHeight() / 2});
}

TEST_F(DocumentWindowView, ADoubleClickOpensTheDocumentsPropertiesOnlyWithNothingSelected)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    addText(w, QStringLiteral("One"), {200, 200}, {1400, 600});
    addText(w, QStringLiteral("Two"), {200, 1200}, {1400, 1600});
    jDesignSurface* s = w->surface();
    const QPoint empty = s->milsToPixels(3000, 1900).toPoint();
    const QPoint onOne = s->milsToPixels(800, 400).toPoint();

    int shown = 0;
    // As the user's hand gives it: a click, then the second press that
    // arrives as the double-click.
    auto doubleClick = [s](QPoint at) {
        QTest::mouseClick(s, Qt::LeftButton, {}, at);
        QTest::mouseDClick(s, Qt::LeftButton, {}, at);
        QApplication::processEvents();
    };
    auto expectProperties = [&] {
        whenDialogShows<frmDocumentProperties>([&shown](frmDocumentProperties* d) {
            ++shown;
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        });
    };

    // On an empty spot: the selection goes and the document's dialog opens.
    w->selectAll();
    expectProperties();
    doubleClick(empty);
    EXPECT_EQ(shown, 1);

    // With two objects selected a double-click on one of them opens nothing.
    w->selectAll();
    ASSERT_EQ(w->selectedCount(), 2);
    doubleClick(onOne);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w->selectedCount(), 2);

    // Another tool than the pointer opens nothing either.
    w->unselectAll();
    click("tlbToolboxObjects", "ZOOM");
    doubleClick(empty);
    EXPECT_EQ(shown, 1);
}

} // namespace
