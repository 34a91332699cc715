// The document window's view in the running designer: where the page stands
// in the window and how the rulers line up with it while zooming and
// scrolling.
#include "app/tests/designerWindowFixture.h"
#include "app/tests/keyboardDriving.h"
#include "core/helpers/modMeasurements.h"
#include "designer/docwindow/jRuler.h"
#include "designer/surface/jDesignSurface.h"
#include "templates/properties/frmDocumentProperties.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainterPath>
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

// The horizontal ruler names its unit at its top right corner: in every
// unit the unit box offers, in every language and at a close, a middle and
// a far zoom, the name's letters stay clear of the ruler's top and right
// edges (a letter touching an edge runs past it, cut off) and no number
// runs into them.
TEST_F(DocumentWindowView, TheRulersUnitNameShowsWholeInEveryUnitLanguageAndZoom)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    auto* units = main->findChild<QComboBox*>(QStringLiteral("jMeasuringUnit1"));
    auto* zoom = main->findChild<QComboBox*>(QStringLiteral("cboZooming"));
    ASSERT_TRUE(units && zoom && zoom->lineEdit());
    jRuler* ruler = w->horizontalRuler();
    QStringList cut;
    for (int32_t language = 0; language <= 4; ++language) {
        const auto english = KeyboardDriving::inLanguage(language);
        for (const char* percent : {"100", "25", "400"}) {
            zoom->lineEdit()->setFocus();
            zoom->lineEdit()->selectAll();
            QTest::keyClicks(zoom->lineEdit(), QLatin1String(percent));
            QTest::keyClick(zoom->lineEdit(), Qt::Key_Return);
            units->setFocus();
            // The first unit chosen anew, so the ruler names it in this language.
            QTest::keyClick(units, Qt::Key_End);
            QTest::keyClick(units, Qt::Key_Home);
            for (int unit = 0; unit < units->count(); ++unit) {
                if (unit > 0)
                    QTest::keyClick(units, Qt::Key_Down);
                QApplication::processEvents();
                const QImage shown = ruler->grab().toImage();
                const QColor ground = ruler->palette().window().color();
                const auto ink = [&](int x, int y) {
                    const QColor c = shown.pixelColor(x, y);
                    return std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green())
                               + std::abs(c.blue() - ground.blue())
                           > 60;
                };
                // The name's own width, from its letters' outlines.
                const QString name = modL10::tr(modMeasurements::getUnitName(units->currentData().toInt()));
                QPainterPath outline;
                outline.addText(0, 0, QFont(QStringLiteral("Arial"), 7), name);
                const int wide = int(std::ceil(outline.boundingRect().width()));
                // The numbers stand on the ticks and the name over them: the
                // top quarter holds the name alone, its ink's right end
                // there is the name's; nothing but the name is drawn above
                // the longest tick, beside it or at the ruler's right edge.
                const int above = shown.height() / 4;
                const int overTicks = int(shown.height() * 0.6);
                int end = -1;
                for (int x = 0; x < shown.width(); ++x)
                    for (int y = 0; y < above; ++y)
                        if (x > shown.width() - wide - 8 && ink(x, y))
                            end = x;
                const int start = end - wide + 1;
                QStringList faults;
                if (end < 0)
                    faults << QStringLiteral("no name");
                for (int x = std::max(0, start - 2); x < shown.width(); ++x)
                    if (ink(x, 0))
                        faults << QStringLiteral("the top edge at %1").arg(x);
                for (int y = 0; y < overTicks; ++y) {
                    if (ink(shown.width() - 1, y))
                        faults << QStringLiteral("the right edge at %1").arg(y);
                    for (int x = std::max(0, start - 2); x < start; ++x)
                        if (ink(x, y))
                            faults << QStringLiteral("its left at %1,%2").arg(x).arg(y);
                }
                if (!faults.isEmpty())
                    cut << QStringLiteral("language %1, %2%, %3: %4")
                               .arg(language)
                               .arg(QLatin1String(percent), units->currentText(), faults.join(QStringLiteral(", ")));
            }
        }
    }
    EXPECT_EQ(cut.join(u'\n').toStdString(), "");
}

} // namespace
