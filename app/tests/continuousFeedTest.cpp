// The Continuous Feed wizard as page setup opens it: label size, printer,
// then a paper that holds whole labels; Finish makes the template one
// column of labels on it, a label height of no mils is refused, Cancel
// hands nothing back.
#include "dialogs/launcher/modDialogs.h"
#include "app/tests/headlessTessary.h"
#include "app/tests/keyboardDriving.h"
#include "document/clsObject.h"
#include "document/clsTemplateInfo.h"
#include "templates/pagesetup/frmContinuousFeed.h"
#include "print/printers/clsPrinter.h"
#include "widgets/controls/jMeasuringUnit.h"
#include "widgets/controls/jTextbox.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class ContinuousFeed : public HeadlessTessary {
protected:

    // A 2 x 3 sheet of 3500 x 2000 labels with margins and gaps.
    static clsTemplateInfo sheet()
    {
        clsTemplateInfo tpl;
        tpl.setRows(3);
        tpl.setColumns(2);
        tpl.setLeftMargin(250);
        tpl.setTopMargin(500);
        tpl.setRowSeparation(100);
        tpl.setColumnSeparation(125);
        tpl.setPageOrientation(2);
        tpl.getOutlineObject()->setLabelWidth(3500);
        tpl.getOutlineObject()->setLabelHeight(2000);
        return tpl;
    }

    // Runs the wizard with the steps the user takes, from inside its modal
    // loop.
    bool run(clsTemplateInfo& tpl, std::function<void(frmContinuousFeed*)> steps)
    {
        QTimer::singleShot(0, [steps] {
            auto* wizard = qobject_cast<frmContinuousFeed*>(QApplication::activeModalWidget());
            ASSERT_TRUE(wizard);
            steps(wizard);
            if (wizard->isVisible())
                wizard->cmdCancel->click();
        });
        int32_t unit = 0;
        QString printer = clsPrinter::pdfPrinterName();
        auto held = std::make_shared<clsTemplateInfo>();
        held->assignObject(tpl);
        const bool finished = modDialogs::showContinuousFeedDialog(held, unit, printer, nullptr);
        tpl.assignObject(*held);
        return finished;
    }

    static void toPaper(frmContinuousFeed* w, double width, double height)
    {
        w->jtxtLabelWidth->setValue(width);
        w->jtxtLabelHeight->setValue(height);
        QTest::mouseClick(w->cmdNext, Qt::LeftButton);
        QTest::mouseClick(w->cmdNext, Qt::LeftButton);
    }
};

TEST_F(ContinuousFeed, FinishMakesOneColumnOfLabelsOnTheChosenPaper)
{
    clsTemplateInfo tpl = sheet();
    QString labelsDown;
    const bool finished = run(tpl, [&](frmContinuousFeed* w) {
        toPaper(w, 4000, 1000);
        ASSERT_EQ(w->getStep(), 2);
        const int letter = w->cboPaperSize->findText(QStringLiteral("Letter"), Qt::MatchStartsWith);
        ASSERT_GE(letter, 0);
        w->cboPaperSize->setCurrentIndex(letter);
        w->cboPaperSize->activated(letter);
        labelsDown = w->lblLabelsDownValue->text();
        QTest::mouseClick(w->cmdFinish, Qt::LeftButton);
    });
    ASSERT_TRUE(finished);
    EXPECT_EQ(labelsDown, QStringLiteral("11"));
    EXPECT_EQ(tpl.getRows(), 11);
    EXPECT_EQ(tpl.getColumns(), 1);
    EXPECT_EQ(tpl.getLeftMargin(), 0);
    EXPECT_EQ(tpl.getTopMargin(), 0);
    EXPECT_EQ(tpl.getRowSeparation(), 0);
    EXPECT_EQ(tpl.getColumnSeparation(), 0);
    EXPECT_EQ(tpl.getPageWidth(), 8500);
    EXPECT_EQ(tpl.getPageHeight(), 11000);
    EXPECT_EQ(tpl.getPageOrientation(), 1);
    EXPECT_EQ(tpl.getOutlineObject()->getLabelWidth(), 4000);
    EXPECT_EQ(tpl.getOutlineObject()->getLabelHeight(), 1000);
}

// A label height that rounds to no mils is refused on the first step with
// a message; a label wider than every paper finds no paper. Neither hands
// anything back.
TEST_F(ContinuousFeed, ALabelOfNoHeightIsRefusedAndOneTooWideFindsNoPaper)
{
    clsTemplateInfo tpl = sheet();
    int32_t step = -1;
    const bool noHeight = run(tpl, [&](frmContinuousFeed* w) {
        modMessageBox::recorder().clear();
        w->jtxtLabelWidth->setValue(4000);
        w->jtxtLabelHeight->setValue(0.3);
        QTest::mouseClick(w->cmdNext, Qt::LeftButton);
        step = w->getStep();
    });
    EXPECT_FALSE(noHeight);
    EXPECT_EQ(step, 0);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().text, QStringLiteral("The label height is too small: enter a height of at least one mil."));

    bool finishOffered = true;
    bool noMatchShown = false;
    const bool tooWide = run(tpl, [&](frmContinuousFeed* w) {
        toPaper(w, 90000, 1000);
        finishOffered = w->cmdFinish->isEnabled();
        noMatchShown = w->lblNoPaperMatch->isVisibleTo(w);
    });
    EXPECT_FALSE(tooWide);
    EXPECT_FALSE(finishOffered);
    EXPECT_TRUE(noMatchShown);
    EXPECT_EQ(tpl.getRows(), 3);
    EXPECT_EQ(tpl.getOutlineObject()->getLabelHeight(), 2000);
}

// A printer name handed in that is not installed leaves the first printer
// chosen; a unit changed on the first step shows the same lengths; going
// back from the papers to the first step and on again offers the papers
// anew with the one chosen before still chosen. Finish hands the unit and
// the printer back with the template.
TEST_F(ContinuousFeed, TheChosenPaperSurvivesGoingBackAndTheUnitAndPrinterGoBack)
{
    auto tpl = std::make_shared<clsTemplateInfo>(sheet());
    int32_t unit = 0;
    QString printer = QStringLiteral("A printer long gone");
    QString firstPrinter, widthInInches, paperAgain, downAgain;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmContinuousFeed*>(QApplication::activeModalWidget());
        ASSERT_TRUE(w);
        ASSERT_GT(w->cboPrinterName->count(), 0);
        firstPrinter = w->cboPrinterName->itemText(0);
        EXPECT_EQ(w->cboPrinterName->currentText(), firstPrinter);
        w->jmuUnits->cboUnits->setCurrentIndex(1);
        widthInInches = w->jtxtLabelWidth->txtNumber->text();
        toPaper(w, 4000, 1000);
        const int legal = w->cboPaperSize->findText(QStringLiteral("Legal"));
        ASSERT_GT(legal, 0);
        w->cboPaperSize->setCurrentIndex(legal);
        emit w->cboPaperSize->activated(legal);
        QTest::mouseClick(w->cmdBack, Qt::LeftButton);
        QTest::mouseClick(w->cmdBack, Qt::LeftButton);
        EXPECT_EQ(w->getStep(), 0);
        QTest::mouseClick(w->cmdNext, Qt::LeftButton);
        QTest::mouseClick(w->cmdNext, Qt::LeftButton);
        paperAgain = w->cboPaperSize->currentText();
        downAgain = w->lblLabelsDownValue->text();
        QTest::mouseClick(w->cmdFinish, Qt::LeftButton);
    });
    ASSERT_TRUE(modDialogs::showContinuousFeedDialog(tpl, unit, printer, nullptr));
    EXPECT_EQ(widthInInches.toDouble(), 3.5) << widthInInches.toStdString();
    EXPECT_EQ(paperAgain, QStringLiteral("Legal"));
    EXPECT_EQ(downAgain, QStringLiteral("14"));
    EXPECT_EQ(unit, 1);
    EXPECT_EQ(printer, firstPrinter);
    EXPECT_EQ(tpl->getRows(), 14);
    EXPECT_EQ(tpl->getPageHeight(), 14000);
    EXPECT_EQ(tpl->getOutlineObject()->getLabelWidth(), 4000);
}

// Next shows the Back button the first step has not: the wizard widens so
// that it is whole, in every language ("<< Précédent" lost its last letter
// in French, the window keeping the width of its first step).
TEST_F(ContinuousFeed, TheButtonsOfTheLaterStepsAreWholeInEveryLanguage)
{
    for (const int32_t language : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(language);
        const auto guard = KeyboardDriving::inLanguage(language);
        clsTemplateInfo tpl = sheet();
        run(tpl, [&](frmContinuousFeed* w) {
            WAIT_FOR_TRUE(w->isVisible() && w->cmdNext->isVisible());
            ASSERT_NO_FATAL_FAILURE(KeyboardDriving::activate(w));
            for (const int32_t step : {1, 2}) {
                if (step == 1) {
                    w->jtxtLabelWidth->setValue(4000);
                    w->jtxtLabelHeight->setValue(1000);
                }
                // Enter is Next.
                KeyboardDriving::key(Qt::Key_Return);
                ASSERT_EQ(w->getStep(), step);
                QApplication::processEvents();
                for (QPushButton* b : {w->cmdBack, w->cmdNext, w->cmdFinish, w->cmdCancel, w->cmdHelp}) {
                    if (b->isVisible()) {
                        EXPECT_GE(b->width(), b->sizeHint().width())
                            << step << " " << b->text().toStdString() << " in a window " << w->width() << " wide";
                    }
                }
            }
        });
    }
}

} // namespace
