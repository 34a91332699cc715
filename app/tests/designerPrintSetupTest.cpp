// The print dialogs a designer reaches from its own windows, in the running
// Tessary: Page Setup's continuous-feed link runs the wizard and the strip
// it builds becomes the document's page; a click on a layer's Print cell
// edits its print condition, Ok as one undo step, Cancel as nothing.
#include "testsupport/waitFor.h"
#include "app/tests/designerWindowFixture.h"
#include "designer/layers/frmLayers.h"
#include "designer/surface/jDesignSurface.h"
#include "graphics/clsBoundingBox.h"
#include "document/clsCollObj.h"
#include "dialogs/launcher/modDialogs.h"
#include "document/clsCollLayers.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "document/clsPageSettings.h"
#include "document/clsPrintability.h"
#include "document/clsTemplateInfo.h"
#include "templates/pagesetup/frmContinuousFeed.h"
#include "designer/layers/frmPrintability.h"
#include "widgets/printability/jPrintability.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/clsPrinterSettings.h"
#include "templates/chooser/jSelectTemplate.h"
#include "templates/managers/frmLabelProduct.h"
#include "templates/pagesetup/frmPageSettings.h"
#include "templates/pagesetup/frmSelectTemplate.h"
#include "templates/welcome/frmWelcome.h"
#include "templates/pagesetup/jPageSetup.h"
#include "widgets/controls/jHyperLabel.h"
#include "widgets/controls/jTextbox.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

void press(QWidget* dialog, const char* button)
{
    auto* b = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_TRUE(b) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

// The continuous-feed wizard makes a strip of 4 x 1 inch labels on Letter
// paper for the PDF printer.
void makeStripOfLabels(frmContinuousFeed* wizard)
{
    // A failed step leaves by Cancel rather than hang the test.
    const auto leave = qScopeGuard([wizard] {
        if (wizard->isVisible())
            wizard->cmdCancel->click();
    });
    wizard->jtxtLabelWidth->setValue(4000);
    wizard->jtxtLabelHeight->setValue(1000);
    QTest::mouseClick(wizard->cmdNext, Qt::LeftButton);
    const int pdf = wizard->cboPrinterName->findText(clsPrinter::pdfPrinterName());
    ASSERT_GE(pdf, 0);
    wizard->cboPrinterName->setCurrentIndex(pdf);
    QTest::mouseClick(wizard->cmdNext, Qt::LeftButton);
    const int letter = wizard->cboPaperSize->findText(QStringLiteral("Letter"), Qt::MatchStartsWith);
    ASSERT_GE(letter, 0);
    wizard->cboPaperSize->setCurrentIndex(letter);
    wizard->cboPaperSize->activated(letter);
    QTest::mouseClick(wizard->cmdFinish, Qt::LeftButton);
}

class DesignerPrintSetup : public DesignerWindowFixture {
protected:
    frmOUDoc* showNewCard()
    {
        main->show();
        clickNew();
        return main->activeDocumentWindow();
    }
};

TEST_F(DesignerPrintSetup, ContinuousFeedLinkMakesTheDocumentAStripOfLabels)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    const auto document = w->getDocumentData();
    QString rowsShown;
    whenDialogShows<frmPageSettings>([&rowsShown](frmPageSettings* d) {
        const auto leave = qScopeGuard([d] {
            if (d->isVisible())
                d->reject();
        });
        whenDialogShows<frmContinuousFeed>(makeStripOfLabels);
        jHyperLabel* link = d->jPageSetup1->jHyperLabel_ContinuousFeed;
        ASSERT_TRUE(link->isVisible());
        QTest::mouseClick(link->fraHyperLabel, Qt::LeftButton, Qt::NoModifier, link->fraHyperLabel->rect().center());
        // The page tab shows the strip the wizard made.
        rowsShown = QString::number(d->jPageSetup1->getTemplateInfo()->getRows());
        press(d, "cmdOK");
    });
    main->action(QStringLiteral("mnuPageSetup"))->trigger();

    EXPECT_EQ(rowsShown, QStringLiteral("11"));
    const auto stock = document->getPageSettings()->getTemplateInfo();
    ASSERT_TRUE(stock);
    EXPECT_EQ(stock->getRows(), 11);
    EXPECT_EQ(stock->getColumns(), 1);
    EXPECT_EQ(stock->getPageWidth(), 8500);
    EXPECT_EQ(stock->getPageHeight(), 11000);
    EXPECT_EQ(stock->getOutlineObject()->getLabelWidth(), 4000);
    EXPECT_EQ(stock->getOutlineObject()->getLabelHeight(), 1000);
    const auto printer = clsPrinterSettings::ofDocument(*document);
    ASSERT_TRUE(printer);
    EXPECT_EQ(printer->getPrinterName(), clsPrinter::pdfPrinterName());
    EXPECT_TRUE(w->isModified());
    modMessageBox::recorder().queueReply(mb::No);
}

// A strip laid out in the new-document wizard (the stock chooser's Page
// Setup, then its continuous-feed link) is printed on the printer chosen
// for it: the new design takes that printer and Page Setup shows it. A
// product chosen there through "Select Template ..." gives up a printer
// picked for the strip it replaces along with the strip.
TEST_F(DesignerPrintSetup, ThePrinterChosenForAStripInTheWizardIsTheDesignsPrinter)
{
    main->show();
    bool chosenInChooser = false;
    whenDialogShows<frmWelcome>([&chosenInChooser](frmWelcome* wizard) {
        const auto leave = qScopeGuard([wizard] {
            if (wizard->isVisible())
                press(wizard, "cmdFinish");
        });
        press(wizard, "cmdNext");
        press(wizard, "cmdNext");
        ASSERT_EQ(wizard->currentPage(), frmWelcome::DocumentFormat);
        jSelectTemplate* chooser = wizard->jSelectTemplate1;
        whenDialogShows<frmLabelProduct>([](frmLabelProduct* product) {
            whenDialogShows<frmContinuousFeed>(makeStripOfLabels);
            jHyperLabel* link = product->jPageSetup1->jHyperLabel_ContinuousFeed;
            QTest::mouseClick(link->fraHyperLabel, Qt::LeftButton, Qt::NoModifier,
                              link->fraHyperLabel->rect().center());
            press(product, "cmdOK");
        });
        press(chooser, "cmdPageSetup");
        chosenInChooser = chooser->getPrinterName() == clsPrinter::pdfPrinterName();
    });
    main->action(QStringLiteral("FileNew"))->trigger();
    EXPECT_TRUE(chosenInChooser);
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    const auto document = w->getDocumentData();
    EXPECT_EQ(document->getPageSettings()->getTemplateInfo()->getRows(), 11);
    const auto printer = clsPrinterSettings::ofDocument(*document);
    ASSERT_TRUE(printer);
    EXPECT_EQ(printer->getPrinterName(), clsPrinter::pdfPrinterName());

    QString shown, afterProduct;
    whenDialogShows<frmPageSettings>([&](frmPageSettings* d) {
        const auto leave = qScopeGuard([d] {
            if (d->isVisible())
                d->reject();
        });
        shown = d->jPageSetup1->getPrinterName();
        // As if the strip's wizard had chosen another printer here.
        d->jPageSetup1->setPrinterName(QStringLiteral("Front Desk"));
        whenDialogShows<frmSelectTemplate>([](frmSelectTemplate* select) {
            ASSERT_TRUE(select->jSelectTemplate1->selectProduct(QStringLiteral("CR80 - Credit Card Size")));
            press(select, "cmdOK");
        });
        press(d, "cmdChangeTemplate");
        afterProduct = d->jPageSetup1->getPrinterName();
        press(d, "cmdOK");
    });
    main->action(QStringLiteral("mnuPageSetup"))->trigger();
    EXPECT_EQ(shown, clsPrinter::pdfPrinterName());
    EXPECT_EQ(afterProduct, clsPrinter::pdfPrinterName());
    EXPECT_EQ(printer->getPrinterName(), clsPrinter::pdfPrinterName());
    modMessageBox::recorder().queueReply(mb::No);
}

// Undo and redo of a page setup that gave the card another label size fit
// the canvas to the size the document then has, as page setup itself did.
TEST_F(DesignerPrintSetup, UndoAndRedoOfANewLabelSizeFitTheCanvasAgain)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    const auto page = [w] { return w->getDocumentData()->getPageSettings()->getDocumentWidth(); };
    const double cardWidth = page();
    whenDialogShows<frmPageSettings>([](frmPageSettings* d) {
        const auto leave = qScopeGuard([d] {
            if (d->isVisible())
                d->reject();
        });
        whenDialogShows<frmContinuousFeed>(makeStripOfLabels);
        jHyperLabel* link = d->jPageSetup1->jHyperLabel_ContinuousFeed;
        QTest::mouseClick(link->fraHyperLabel, Qt::LeftButton, Qt::NoModifier, link->fraHyperLabel->rect().center());
        press(d, "cmdOK");
    });
    main->action(QStringLiteral("mnuPageSetup"))->trigger();
    ASSERT_EQ(w->surface()->history().getPreviousOperationType(), clsEditOperation::RescaleDocument);
    const double stripWidth = page();
    ASSERT_NE(stripWidth, cardWidth);
    const double stripZoom = w->zoom();
    // Shown as fitting when fitting again changes nothing.
    const auto fitted = [w] {
        const double shown = w->zoom();
        w->zoomToFit();
        return shown == w->zoom();
    };
    ASSERT_TRUE(fitted());

    main->action(QStringLiteral("EditUndo"))->trigger();
    EXPECT_EQ(page(), cardWidth);
    EXPECT_NE(w->zoom(), stripZoom);
    EXPECT_TRUE(fitted());
    EXPECT_EQ(w->surface()->size(), w->surface()->sizeHint());

    main->action(QStringLiteral("EditRedo"))->trigger();
    EXPECT_EQ(page(), stripWidth);
    EXPECT_EQ(w->zoom(), stripZoom);
    modMessageBox::recorder().queueReply(mb::No);
}

// A printer chosen in Page Setup alone is a change to save, as the Print
// dialog's is, though not a step of the edit history.
TEST_F(DesignerPrintSetup, APrinterChosenAloneInPageSetupIsAChangeToSave)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    // The wizard's new design counts as a change to save; what follows
    // starts from it saved.
    w->markSaved();
    const auto printer = clsPrinterSettings::ofDocument(*w->getDocumentData());
    ASSERT_TRUE(printer);
    printer->setPrinterName(QStringLiteral("Front Desk"));
    ASSERT_FALSE(w->isModified());
    for (const QString& chosen : {QStringLiteral("Front Desk"), clsPrinter::pdfPrinterName()}) {
        SCOPED_TRACE(chosen.toStdString());
        whenDialogShows<frmPageSettings>([&chosen](frmPageSettings* d) {
            const auto leave = qScopeGuard([d] {
                if (d->isVisible())
                    d->reject();
            });
            d->jPageSetup1->setPrinterName(chosen);
            press(d, "cmdOK");
        });
        main->action(QStringLiteral("mnuPageSetup"))->trigger();
        EXPECT_EQ(printer->getPrinterName(), chosen);
        EXPECT_EQ(w->isModified(), chosen != QLatin1String("Front Desk"));
    }
    EXPECT_FALSE(w->canUndo());
    modMessageBox::recorder().queueReply(mb::No);
}

// Page Setup checks the layout before applying any of it: a label without
// a height cannot rescale the designs, so nothing is applied, not even the
// printer, and the failure is reported under the launcher's name. Cancel
// leaves the document as it was.
TEST_F(DesignerPrintSetup, PageSetupAppliesNothingOfALayoutItCannotRescaleTo)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    // The wizard's new design counts as a change to save; what follows
    // starts from it saved.
    w->markSaved();
    const auto document = w->getDocumentData();
    const auto printer = clsPrinterSettings::ofDocument(*document);
    ASSERT_TRUE(printer);
    printer->setPrinterName(QStringLiteral("Front Desk"));

    whenDialogShows<frmPageSettings>([](frmPageSettings* d) {
        d->jPageSetup1->setPrinterName(clsPrinter::pdfPrinterName());
        press(d, "cmdCancel");
    });
    main->action(QStringLiteral("mnuPageSetup"))->trigger();
    EXPECT_EQ(printer->getPrinterName(), QStringLiteral("Front Desk"));
    EXPECT_FALSE(w->canUndo());
    EXPECT_FALSE(w->isModified());

    document->getPageSettings()->getTemplateInfo()->getOutlineObject()->setLabelHeight(0);
    const QString before = document->getPageSettings()->writeObject();
    const size_t shown = modMessageBox::recorder().shown().size();
    whenDialogShows<frmPageSettings>([](frmPageSettings* d) {
        const auto leave = qScopeGuard([d] {
            if (d->isVisible())
                d->reject();
        });
        d->jPageSetup1->setPrinterName(clsPrinter::pdfPrinterName());
        press(d, "cmdOK");
    });
    main->action(QStringLiteral("mnuPageSetup"))->trigger();
    ASSERT_EQ(modMessageBox::recorder().shown().size(), shown + 1);
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("showPageSetupDialog")))
        << modMessageBox::recorder().last().text.toStdString();
    EXPECT_EQ(document->getPageSettings()->writeObject(), before);
    EXPECT_EQ(printer->getPrinterName(), QStringLiteral("Front Desk"));
    EXPECT_FALSE(w->canUndo());
    EXPECT_FALSE(w->isModified());
}

// The operator's page setup: the card takes the new label and its designs
// follow it, with no undo step and without counting as a change to save.
TEST_F(DesignerPrintSetup, TheOperatorsPageSetupRescalesTheCardWithoutAStep)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    main->action(QStringLiteral("ObjectsRect"))->trigger();
    const auto layer = w->getCurrentLayer();
    ASSERT_TRUE(layer && layer->getObjects()->getNumberOfObjects() >= 1);
    const ObjectPtr object = layer->getObjects()->getObjectItem(layer->getObjects()->getNumberOfObjects());
    w->markSaved();
    const int32_t steps = w->surface()->history().getBackwardHistoryCount();
    const auto document = w->getDocumentData();
    const int32_t pageWidth = document->getPageSettings()->getDocumentWidth();
    const int32_t objectWidth = object->getBoundingBox()->getWidth();
    ASSERT_GT(pageWidth, 0);

    whenDialogShows<frmPageSettings>([](frmPageSettings* d) {
        const auto leave = qScopeGuard([d] {
            if (d->isVisible())
                d->reject();
        });
        const auto outline = d->jPageSetup1->getTemplateInfo()->getOutlineObject();
        outline->setLabelWidth(outline->getLabelWidth() * 2);
        press(d, "cmdOK");
    });
    EXPECT_TRUE(modDialogs::showPageSetupDialogForOperatorEdition(document, main));
    EXPECT_EQ(document->getPageSettings()->getDocumentWidth(), 2 * pageWidth);
    EXPECT_NEAR(object->getBoundingBox()->getWidth(), 2 * objectWidth, 2);
    EXPECT_EQ(w->surface()->history().getBackwardHistoryCount(), steps);
    EXPECT_FALSE(w->isModified());

    // Cancelled, or without a document: nothing.
    whenDialogShows<frmPageSettings>([](frmPageSettings* d) { press(d, "cmdCancel"); });
    EXPECT_FALSE(modDialogs::showPageSetupDialogForOperatorEdition(document, main));
    EXPECT_EQ(document->getPageSettings()->getDocumentWidth(), 2 * pageWidth);
    EXPECT_FALSE(modDialogs::showPageSetupDialogForOperatorEdition(nullptr, main));
}

TEST_F(DesignerPrintSetup, PrintCellEditsTheLayersPrintConditionAsOneStep)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    // The wizard's new design counts as a change to save; what follows
    // starts from it saved.
    w->markSaved();
    click("tlbMenuOptions", "LAYERS");
    frmLayers* layers = main->layersWindow();
    ASSERT_TRUE(layers && layers->isVisible());
    ASSERT_GE(layers->grdLayerList->topLevelItemCount(), 1);
    auto layer = [w] { return w->getDocLayers()->getLayerItem(1); };
    ASSERT_EQ(layer()->getPrintability().getPrintCriteria(), 0);
    ASSERT_FALSE(w->isModified());

    // Chooses "do not print" in the dialog the Print cell opens, then
    // leaves it by the named button.
    auto edit = [&](const char* button, bool byKey = false) {
        QString title;
        bool done = false;
        whenDialogShows<frmPrintability>([&title, &done, button](frmPrintability* d) {
            const auto leave = qScopeGuard([d, &done] {
                done = true;
                if (d->isVisible())
                    d->reject();
            });
            title = d->windowTitle();
            QTest::mouseClick(d->jPrintability1->optDoNotPrint, Qt::LeftButton);
            press(d, button);
        });
        QTreeWidget* list = layers->grdLayerList;
        if (byKey) {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            const QRect cell = list->visualRect(list->model()->index(0, 3));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        }
        EXPECT_TRUE(QTest::qWaitFor([&done] { return done; }, kWaitForDefaultMs));
        QApplication::processEvents();
        return title;
    };

    EXPECT_EQ(edit("cmdCancel"), QStringLiteral("Print Condition - [") + layer()->getLayerName() + QLatin1Char(']'));
    EXPECT_EQ(layer()->getPrintability().getPrintCriteria(), 0);
    EXPECT_FALSE(w->isModified());
    // Enter on the current layer opens the same dialog without a mouse.
    EXPECT_EQ(edit("cmdCancel", true), QStringLiteral("Print Condition - [") + layer()->getLayerName() + QLatin1Char(']'));
    EXPECT_FALSE(w->isModified());

    edit("cmdOK");
    EXPECT_EQ(layer()->getPrintability().getPrintCriteria(), 1);
    EXPECT_TRUE(w->isModified());
    EXPECT_EQ(layers->grdLayerList->topLevelItem(0)->text(3), QStringLiteral("Never"));

    main->action(QStringLiteral("EditUndo"))->trigger();
    EXPECT_EQ(layer()->getPrintability().getPrintCriteria(), 0);
    EXPECT_FALSE(w->canUndo()) << "the change was one step";
    modMessageBox::recorder().queueReply(mb::No);
}

} // namespace
