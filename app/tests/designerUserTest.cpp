// A user designs a card in Tessary's designer, started as the program
// starts: a new card, a text, a rectangle, a picture and a barcode drawn
// with the toolbox, one moved with the property bar, undo and redo, saved,
// closed, opened again from the recent files, and exported as a picture.
#include "widgets/controls/jSpinText.h"
#include "document/clsDocument.h"
#include "dialogs/launcher/modDialogs.h"
#include "app/tests/designerWindowFixture.h"
#include "app/tests/keyboardDriving.h"
#include "document/clsDesign.h"
#include "document/clsCollDesigns.h"
#include "templates/properties/frmDocumentProperties.h"
#include "testsupport/waitFor.h"
#include "texts/modL10.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <algorithm>

#include "records/source/frmDBSetup.h"
#include "designer/dialogs/frmSpacing.h"
#include "dialogs/thermal/frmMagStripe.h"
#include "dialogs/thermal/jTrackData.h"
#include "document/clsIDModules.h"
#include "print/stripe/clsMagStripe.h"
#include "widgets/textinput/jCompositeText.h"
#include "widgets/textinput/jRichTextBox.h"
#include "widgets/controls/jSize.h"
#include "widgets/controls/jTextbox.h"
#include "app/modMainCommon.h"
#include "app/modMainTessarySuite.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/files/modFilePathsCommon.h"
#include "objects/images/clsDBImage.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsText.h"
#include "objects/text/clsTextField.h"
#include "shell/preferences/modDefaults.h"
#include "shell/startup/modFilePathsProgram.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "designer/dialogs/frmRectangle.h"
#include "designer/panels/jDrawProperties.h"
#include "widgets/controls/jDrawWidth.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/files/frmSaveDPI.h"
#include "designer/layers/frmLayers.h"
#include "widgets/controls/modTwips.h"
#include "designer/main/frmMain.h"
#include "designer/dialogs/frmUserImage.h"
#include "dialogs/barcode/frmUccAIData.h"
#include "dialogs/barcode/jFilteredLine.h"
#include "widgets/fields/jDataSource.h"
#include "designer/surface/frmAddImageOptions.h"
#include "designer/surface/jDesignSurface.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "document/infDesignObject.h"
#include "core/container/modCompressedString.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsSecurityPolicy.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "designer/main/infDesignerHost.h"
#include "shell/databases/infLoginAccounts.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "shell/databases/modPasswordHash.h"
#include "texts/modServices.h"
#include "widgets/controls/jColorCells.h"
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

#include <QCheckBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QMdiSubWindow>
#include <QSlider>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QSpinBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <cmath>
#include <functional>

namespace {

class DesignerUser : public DesignerWindowFixture {
protected:
    // The main window shown with a new card; the card's window.
    frmOUDoc* showNewCard()
    {
        main->show();
        clickNew();
        return main->activeDocumentWindow();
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
        acceptNewObjectDialog(d.tool);
        // The picture tool asks where the picture comes from, then for the
        // file.
        if (QByteArray(d.tool) == "IMAGE")
            whenDialogShows<frmAddImageOptions>([this](frmAddImageOptions* source) {
                source->optImageFromFile->setChecked(true);
                answerFile(modFilePathsCommon::getResourcesFolder() + QStringLiteral("/Images/SAMPLE_PICTURE.png"));
                QTest::mouseClick(source->cmdNext, Qt::LeftButton);
            });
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

    // The PNG format of Save As (its fourth filter).
    const QString png = appData() + QStringLiteral("/card.png");
    QString shownWidth, shownHeight;
    answerFile(
        png,
        [&] {
            whenModalShows([&](QWidget* modal) {
                auto* options = qobject_cast<frmSaveDPI*>(modal);
                ASSERT_NE(options, nullptr);
                // Typed, as the user types it: the size shown follows.
                options->jSpinTextDPI->txtSpin->selectAll();
                QTest::keyClicks(options->jSpinTextDPI->txtSpin, QStringLiteral("300"));
                EXPECT_EQ(options->getSaveDPI(), 300);
                shownWidth = options->lblWidth->text();
                shownHeight = options->lblHeight->text();
                options->cmdOK->click();
            });
        },
        4);
    main->action(QStringLiteral("FileSaveAs"))->trigger();
    const QImage picture(png);
    ASSERT_FALSE(picture.isNull());
    EXPECT_FALSE(picture.hasAlphaChannel()) << "24 bits per pixel";
    EXPECT_NEAR(picture.dotsPerMeterX() * 0.0254, 300, 1);
    // The size Save Options showed, the card's width and height at 300
    // dots per inch rounded half to even.
    EXPECT_EQ(QString::number(picture.width()), shownWidth);
    EXPECT_EQ(QString::number(picture.height()), shownHeight);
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
    auto user = modApp::getPrdUser();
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

// Ok in the barcode dialog keeps the symbology, add-on and colours as the
// user's defaults, so the next barcode drawn starts from them; Cancel keeps
// nothing.
// Save Options offers 50 dpi up to the resolution at which the longer side
// is 4096 pixels (at least 72), in steps of 25, shows the picture's size and
// starts at the workstation's save-as resolution, which only Ok changes.
TEST_F(DesignerUser, SaveOptionsBoundsTheResolutionByTheDesignsSize)
{
    const auto local = modApp::getPrdLocal();
    ASSERT_TRUE(local);
    struct Case {
        double width, height;
        int32_t stored;
        int32_t start, maximum;
        const char* pixelsWide;
        const char* pixelsHigh;
        bool ok;
    };
    const Case cases[] = {
        // An ID card: 4096 / 3.375 = 1213.6; at 300 dpi 1012.5 and 637.5 go to
        // their even neighbours.
        {3375, 2125, 300, 300, 1214, "1012", "638", true},
        // Sixty inches long: 68 by the rule, so 72; the stored 300 is brought
        // down to it.
        {60000, 1000, 300, 72, 72, "4320", "72", false},
        {1000, 1000, 5000, 4096, 4096, "4096", "4096", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        local->setSaveAsDPI(c.stored);
        auto document = std::make_shared<clsDocument>();
        document->getPageSettings()->setDocumentDimensions(c.width, c.height);
        int32_t maximum = 0;
        QString wide, high;
        whenModalShows([&](QWidget* modal) {
            auto* options = qobject_cast<frmSaveDPI*>(modal);
            ASSERT_NE(options, nullptr);
            EXPECT_EQ(options->getSaveDPI(), c.start);
            maximum = options->jSpinTextDPI->getMaxValue();
            EXPECT_EQ(options->jSpinTextDPI->getMinValue(), 50);
            // The spin edit keeps its step within the range (50 to 72: 22).
            EXPECT_EQ(options->jSpinTextDPI->getStepValue(), std::min(25, c.maximum - 50));
            wide = options->lblWidth->text();
            high = options->lblHeight->text();
            // The user types another resolution; Cancel forgets it.
            options->jSpinTextDPI->txtSpin->selectAll();
            QTest::keyClicks(options->jSpinTextDPI->txtSpin, QStringLiteral("250"));
            (c.ok ? options->cmdOK : options->cmdCancel)->click();
        });
        const int32_t answer = modDialogs::showSaveDPIDialog(document, main);
        EXPECT_EQ(maximum, c.maximum);
        EXPECT_EQ(wide, QString::fromLatin1(c.pixelsWide));
        EXPECT_EQ(high, QString::fromLatin1(c.pixelsHigh));
        EXPECT_EQ(answer, c.ok ? 250 : 0);
        EXPECT_EQ(local->getSaveAsDPI(), c.ok ? 250 : c.stored);
    }
    EXPECT_EQ(modDialogs::showSaveDPIDialog(nullptr, main), 0);
}

TEST_F(DesignerUser, TheBarcodeDialogsOkKeepsItsChoicesForTheNextBarcode)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    auto user = modApp::getPrdUser();
    ASSERT_TRUE(user && user->getOptionsBarcode());
    auto choose = [](frmBarcode* d, int32_t code) {
        d->SSTab1->setCurrentIndex(1);
        for (int i = 0; i < d->lstSymbology->count(); ++i)
            if (d->lstSymbology->item(i)->data(Qt::UserRole).toInt() == code)
                d->lstSymbology->setCurrentRow(i);
    };
    struct Case {
        const char* name;
        int32_t symbology;
        bool ok;
        int32_t shownNext;
    } const cases[] = {
        {"Ok with EAN-13", modBarcodeAttributes::Ean13, true, modBarcodeAttributes::Ean13},
        {"Cancel with Code 39", modBarcodeAttributes::Code39, false, modBarcodeAttributes::Ean13},
    };
    int drawn = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        whenDialogShows<frmBarcode>([&](frmBarcode* d) {
            choose(d, c.symbology);
            if (c.symbology == modBarcodeAttributes::Ean13) {
                d->cboEan13Ext->setCurrentIndex(1);
                jRichTextBox* box = d->jCompositeText1->getRtbBox();
                box->selectAll();
                QTest::keyClick(box, Qt::Key_Delete);
                QTest::keyClicks(box, QStringLiteral("40063813339312"));
            }
            (c.ok ? d->cmdOK : d->cmdCancel)->click();
        });
        click("tlbToolboxObjects", "BARCODE");
        drag(w, {300, 300 + 600 * drawn}, {2000, 800 + 600 * drawn});
        ++drawn;
        int32_t shown = -1;
        whenDialogShows<frmBarcode>([&](frmBarcode* d) {
            shown = d->lstSymbology->currentItem()->data(Qt::UserRole).toInt();
            EXPECT_EQ(d->cboEan13Ext->currentIndex(), 1) << "the add-on chosen with Ok";
            d->cmdCancel->click();
        });
        click("tlbToolboxObjects", "BARCODE");
        drag(w, {300, 300 + 600 * drawn}, {2000, 800 + 600 * drawn});
        EXPECT_EQ(shown, c.shownNext);
        EXPECT_EQ(user->getOptionsBarcode()->getSymbology(), c.shownNext);
        EXPECT_EQ(user->getOptionsBarcode()->getEan13Ext(), 1);
    }
}

// UCC/EAN 128 Data opens from the barcode dialog of a UCC/EAN 128 barcode:
// on the element selected in the data box, whose place the element entered
// takes; with nothing selected on the user's default AI, and Cancel leaves
// the data as it was.
TEST_F(DesignerUser, TheBarcodeDialogOpensUccEan128DataOnTheSelectedElement)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    QString shownData, shownAI, afterCancel;
    int32_t shownCodeSet = -1;
    whenDialogShows<frmBarcode>([&](frmBarcode* d) {
        d->SSTab1->setCurrentIndex(1);
        for (int i = 0; i < d->lstSymbology->count(); ++i)
            if (d->lstSymbology->item(i)->data(Qt::UserRole).toInt() == modBarcodeAttributes::Ucc128)
                d->lstSymbology->setCurrentRow(i);
        d->cboCode128CodeSet->setCurrentIndex(3);
        d->SSTab1->setCurrentIndex(0);
        EXPECT_TRUE(d->cmdUccAIData->isVisible());
        jRichTextBox* box = d->jCompositeText1->getRtbBox();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("(00)000000(10)12"));
        box->setSelection(0, 10);
        whenDialogShows<frmUccAIData>([&](frmUccAIData* data) {
            shownData = data->jftUcc128->text();
            shownAI = data->lblApplicationIdentifier->text();
            shownCodeSet = data->getCodeSet();
            EXPECT_EQ(QApplication::focusWidget(), data->jftUcc128) << "it opens ready for typing the data";
            data->jftUcc128->clear();
            QTest::keyClicks(data->jftUcc128, QStringLiteral("12345678901234567"));
            data->cmdOK->click();
        });
        d->cmdUccAIData->click();
        EXPECT_EQ(d->jCompositeText1->readCompositeText(), QStringLiteral("(00)123456789012345675(10)12"));
        box->setSelection(static_cast<int32_t>(box->text().size()), 0);
        whenDialogShows<frmUccAIData>([&](frmUccAIData* data) {
            afterCancel = data->lblApplicationIdentifier->text();
            data->cmdCancel->click();
        });
        d->cmdUccAIData->click();
        EXPECT_EQ(d->jCompositeText1->readCompositeText(), QStringLiteral("(00)123456789012345675(10)12"));
        // Two elements selected: a new one goes after them, none is lost.
        box->selectAll();
        whenDialogShows<frmUccAIData>([&](frmUccAIData* data) {
            EXPECT_EQ(data->jftUcc128->text(), QString()) << "a new element";
            QTest::keyClicks(data->jftUcc128, QStringLiteral("00000000000000007"));
            data->cmdOK->click();
        });
        d->cmdUccAIData->click();
        EXPECT_EQ(d->jCompositeText1->readCompositeText(),
                  QStringLiteral("(00)123456789012345675(10)12(00)000000000000000079"));
        // An element of an AI the table does not know is not taken apart.
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("(88)12"));
        box->selectAll();
        QString unknownShown = QStringLiteral("none");
        whenDialogShows<frmUccAIData>([&](frmUccAIData* data) {
            unknownShown = data->lblApplicationIdentifier->text() + QLatin1Char('|') + data->jftUcc128->text();
            EXPECT_TRUE(data->getAISpec()) << "the dialog can build an element";
            data->cmdCancel->click();
        });
        d->cmdUccAIData->click();
        EXPECT_EQ(unknownShown, modDefaults::getDefaultAI() + QLatin1Char('|'));
        EXPECT_EQ(d->jCompositeText1->readCompositeText(), QStringLiteral("(88)12"));
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("(00)123456789012345675(10)12(00)000000000000000079"));
        d->cmdOK->click();
    });
    click("tlbToolboxObjects", "BARCODE");
    drag(w, {300, 300}, {2000, 800});
    EXPECT_EQ(shownData, QStringLiteral("000000")) << "the selected element's data";
    EXPECT_EQ(shownAI, QStringLiteral("00"));
    EXPECT_EQ(shownCodeSet, 3) << "the code set chosen on the Barcode Type tab";
    EXPECT_EQ(afterCancel, modDefaults::getDefaultAI());
    const auto* barcode =
        dynamic_cast<clsBarcode*>(w->getCurrentLayer()->getObjects()->getObjectItem(1)->getObjectData().get());
    ASSERT_TRUE(barcode);
    EXPECT_EQ(barcode->getStaticData(), QStringLiteral("(00)123456789012345675(10)12(00)000000000000000079"));
}

// A property dialog by keys: a check box keyed with Enter straight after
// is handed back with the rest, in every language (Ok once read the box
// before the key's click, which came after its pressed look).
TEST_F(DesignerUser, APropertyDialogsBoxKeyedJustBeforeEnterIsKeptInEveryLanguage)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = KeyboardDriving::inLanguage(language);
        bool typed = false;
        KeyboardDriving::byKeys<frmTextField>(typed, [](frmTextField* d) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Shaded"));
            ASSERT_FALSE(d->jRTF1->chkBackColor->isChecked());
            ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(d->jRTF1->chkBackColor->text()));
            KeyboardDriving::key(Qt::Key_Return);
        });
        main->action(QStringLiteral("ObjectsText"))->trigger();
        WAIT_FOR_TRUE(typed);
        WAIT_FOR_TRUE(!QApplication::activeModalWidget());
        const ObjectPtr added = selected(w);
        auto* text = added ? dynamic_cast<clsTextField*>(added->getObjectData().get()) : nullptr;
        ASSERT_TRUE(text) << "no text added";
        EXPECT_TRUE(text->getTextProperties().getUseBackColor());
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab turn a property dialog's pages from every
// drop-down list, number box and table on them, as from its other controls.
TEST_F(DesignerUser, CtrlTabTurnsThePageFromEveryListAndBoxOfAPropertyDialog)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    bool done = false;
    QStringList stuck;
    int tried = 0;
    KeyboardDriving::byKeys<frmTextField>(done, [&](frmTextField* d) {
        auto* tabs = d->findChild<QTabWidget*>();
        ASSERT_TRUE(tabs);
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            for (QWidget* c : tabs->widget(page)->findChildren<QWidget*>()) {
                const bool swallowing = qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractSpinBox*>(c)
                    || qobject_cast<QAbstractItemView*>(c);
                if (!swallowing || !c->isVisible() || !c->isEnabled() || c->focusPolicy() == Qt::NoFocus)
                    continue;
                ++tried;
                // Where Tab or the control's label would bring the user.
                c->setFocus(Qt::TabFocusReason);
                KeyboardDriving::key(Qt::Key_Tab, Qt::ControlModifier);
                const int next = tabs->currentIndex();
                tabs->setCurrentIndex(page);
                QApplication::processEvents();
                // Where Tab or the control's label would bring the user.
                c->setFocus(Qt::TabFocusReason);
                KeyboardDriving::key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
                const int before = tabs->currentIndex();
                if (next != (page + 1) % tabs->count() || before != (page + tabs->count() - 1) % tabs->count())
                    stuck << c->objectName() + QStringLiteral(" (") + QString::fromLatin1(c->metaObject()->className())
                                 + QStringLiteral(")");
                tabs->setCurrentIndex(page);
                QApplication::processEvents();
            }
        }
        KeyboardDriving::key(Qt::Key_Escape);
    });
    main->action(QStringLiteral("ObjectsText"))->trigger();
    WAIT_FOR_TRUE(done);
    EXPECT_GT(tried, 0) << "no list or box on the dialog's pages";
    EXPECT_TRUE(stuck.isEmpty()) << "Ctrl+Tab does not turn the page from: " << stuck.join(QStringLiteral(", ")).toStdString();
}

// Document Properties by keys: Background Color and Double Sided keyed
// with Enter straight after are both kept, in every language.
TEST_F(DesignerUser, DocumentPropertiesKeepTheBoxesKeyedJustBeforeEnterInEveryLanguage)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    const auto design = clsCollDesigns::ofDocument(*w->getDocumentData())->getCurrentDesign();
    ASSERT_TRUE(design && design->getFrontLayers());
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = KeyboardDriving::inLanguage(language);
        const bool colour = design->getFrontLayers()->getApplyBackgroundColor();
        const bool twoSided = design->getDoubleSided();
        bool keyed = false;
        KeyboardDriving::byKeys<frmDocumentProperties>(keyed, [](frmDocumentProperties* d) {
            ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(d->chkBackgroundColor->text()));
            ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(d->chkDocumentDoubleSided->text()));
            KeyboardDriving::key(Qt::Key_Return);
        });
        main->action(QStringLiteral("mnuDocumentProperties"))->trigger();
        WAIT_FOR_TRUE(keyed);
        WAIT_FOR_TRUE(!QApplication::activeModalWidget());
        EXPECT_NE(design->getFrontLayers()->getApplyBackgroundColor(), colour);
        EXPECT_NE(design->getDoubleSided(), twoSided);
    }
}

// Add Image by keys: a choice's access key and Enter straight after it go
// on with that choice, in every language (Enter once went on with the
// choice before, the key's click coming only after its pressed look).
TEST_F(DesignerUser, AddImageGoesOnWithTheChoiceKeyedJustBeforeEnterInEveryLanguage)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    auto user = modApp::getPrdUser();
    ASSERT_TRUE(user);
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = KeyboardDriving::inLanguage(language);
        user->setImageSourceChoice(2);
        // One watcher answers each window as it comes: the choice by its
        // key and Enter, the print-time picture's name; a file dialog (the
        // wrong way on) is cancelled, and the question it brings back too.
        int asked = 0;
        bool files = false;
        bool named = false;
        QPointer<QWidget> answered;
        QTimer watcher;
        watcher.setInterval(5);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal == answered)
                return;
            answered = modal;
            if (auto* source = qobject_cast<frmAddImageOptions*>(modal)) {
                if (++asked > 1) {
                    source->cmdCancel->click();
                    return;
                }
                EXPECT_TRUE(source->optImageFromFile->isChecked());
                KeyboardDriving::activate(source);
                KeyboardDriving::accessKey(source->optImageFromUser->text());
                KeyboardDriving::key(Qt::Key_Return);
            } else if (auto* prompted = qobject_cast<frmUserImage*>(modal)) {
                named = true;
                // Each picture's field has a name of its own.
                prompted->jVFFillIn1->txtFieldName->setText(QStringLiteral("Visitor photo %1").arg(language));
                prompted->cmdOK->click();
            } else if (auto* dialog = qobject_cast<frmCommonDialog*>(modal)) {
                files = true;
                dialog->reject();
            }
        });
        watcher.start();
        main->action(QStringLiteral("ObjectsImage"))->trigger();
        WAIT_FOR_TRUE(!QApplication::activeModalWidget());
        watcher.stop();
        EXPECT_FALSE(files) << "Enter went on with the image from a file";
        ASSERT_TRUE(named) << "Enter did not go on with the print-time picture";
        EXPECT_EQ(user->getImageSourceChoice(), 5);
        const auto active = w->getCurrentLayer()->getObjects()->getActiveObject();
        ASSERT_TRUE(active);
        EXPECT_EQ(active->getObjectType(), infDesignObject::otUserImage);
    }
}

// Add Image starts from the user's last source; a cancelled file brings
// the question back, and the equipment-label mode goes straight to the file.
TEST_F(DesignerUser, AddImageAsksTheSourceFromTheUsersLastChoice)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    auto user = modApp::getPrdUser();
    ASSERT_TRUE(user);
    auto objects = [w] { return w->getCurrentLayer()->getObjects()->getNumberOfObjects(); };

    // A stored 4 preselects the database; a double click on the print-time
    // picture is Next with that source, stored for next time.
    user->setImageSourceChoice(4);
    int32_t shown = 0;
    whenDialogShows<frmAddImageOptions>([&](frmAddImageOptions* source) {
        ++shown;
        EXPECT_TRUE(source->optImageFromDB->isChecked());
        EXPECT_EQ(source->focusWidget(), source->optImageFromDB) << "the focus is not on the choice Enter takes";
        QTest::mouseDClick(source->imgFromUser, Qt::LeftButton);
    });
    // Then the print-time picture's own dialog: the name the operator is
    // asked by, and Ok.
    whenDialogShows<frmUserImage>([](frmUserImage* prompted) {
        prompted->jVFFillIn1->txtFieldName->setText(QStringLiteral("Visitor photo"));
        prompted->cmdOK->click();
    });
    click("tlbToolboxObjects", "IMAGE");
    drag(w, {200, 200}, {1200, 1200});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(user->getImageSourceChoice(), 5);
    ASSERT_EQ(objects(), 1);
    EXPECT_EQ(w->getCurrentLayer()->getObjects()->getObjectItem(1)->getObjectType(), infDesignObject::otUserImage);

    // The file dialog cancelled: the question again; Cancel there keeps
    // the stored choice and adds nothing.
    user->setImageSourceChoice(2);
    whenDialogShows<frmAddImageOptions>([&](frmAddImageOptions* source) {
        EXPECT_TRUE(source->optImageFromFile->isChecked());
        whenDialogShows<frmCommonDialog>([&](frmCommonDialog* files) {
            whenDialogShows<frmAddImageOptions>([&](frmAddImageOptions* again) {
                ++shown;
                again->optImageFromDB->setChecked(true);
                QTest::mouseClick(again->cmdCancel, Qt::LeftButton);
            });
            files->reject();
        });
        source->cmdNext->click();
    });
    click("tlbToolboxObjects", "IMAGE");
    drag(w, {200, 200}, {1200, 1200});
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(user->getImageSourceChoice(), 0);
    EXPECT_EQ(objects(), 1);
    EXPECT_EQ(w->toolSelected(), DesignTool::Pointer);

    modApp::setAppDesignMode(3);
    whenModalShows([](QWidget* modal) {
        EXPECT_TRUE(qobject_cast<frmCommonDialog*>(modal));
        qobject_cast<QDialog*>(modal)->reject();
    });
    click("tlbToolboxObjects", "IMAGE");
    drag(w, {200, 200}, {1200, 1200});
    EXPECT_EQ(objects(), 1);
    modApp::setAppDesignMode(0);
    modMessageBox::recorder().queueReply(mb::No);
}

// The designer's rights are the logged-in account's roles: a clerk whose
// group may only design is refused Print and Database Setup in the
// commands themselves (Database Setup opens for browsing, its Database
// Source refuses), and a group that merely calls itself
// "administrators" grants no administrator rights.
TEST_F(DesignerUser, CommandsCheckTheLoggedInUsersRoles)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    auto* host = modServices::Service<infDesignerHost>::get("test");
    ASSERT_TRUE(host);
    const infDesignerHost::Rights admin = host->loggedInUserRights();
    EXPECT_TRUE(admin.design && admin.print && admin.setupDatabase && admin.companySetup && admin.administrator);

    // The clerk logs in; the group's name is near the administrators' but
    // is not theirs.
    const AdminAccUserPtr account = logInDesignerOnly(QStringLiteral("administrators "));
    ASSERT_TRUE(account);

    const infDesignerHost::Rights r = host->loggedInUserRights();
    EXPECT_TRUE(r.design);
    EXPECT_FALSE(r.print || r.setupDatabase || r.companySetup || r.localSettings || r.administrator);
    for (const char* command : {"mnuPrint", "mnuDBSetup"}) {
        SCOPED_TRACE(command);
        modMessageBox::recorder().clear();
        // Database Setup opens for browsing; its Database Source asks for
        // the right to set up a source.
        bool browsed = false;
        if (QByteArray(command) == "mnuDBSetup")
            whenDialogShows<frmDBSetup>([&browsed](frmDBSetup* setup) {
                browsed = true;
                EXPECT_FALSE(setup->cmdDataSource->isEnabled());
                setup->cmdDataSource_Click();
                QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
            });
        // Enabled or not, the command asks for the right itself.
        main->action(QString::fromLatin1(command))->setEnabled(true);
        main->action(QString::fromLatin1(command))->trigger();
        QApplication::processEvents();
        EXPECT_EQ(browsed, QByteArray(command) == "mnuDBSetup");
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("permission")));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // Nobody logged in: no rights at all.
    modApp::setAdminAccUser(nullptr);
    EXPECT_FALSE(host->loggedInUserRights().design);
    EXPECT_FALSE(host->loggedInUserRights().hasRoles);
    modApp::setAdminAccUser(account);
    modMessageBox::recorder().queueReply(mb::No);
}

// File > Open takes templates too: a readable one opens as a new untitled
// design on its stock, a damaged one or another kind of file is refused
// with a message and opens nothing.
TEST_F(DesignerUser, OpenTakesTemplatesAsNewDesignsAndRefusesOtherFiles)
{
    main->show();
    clsTemplateInfo stock;
    stock.setProductName(QStringLiteral("Oval Badge 3x2"));
    stock.setPageWidth(8500);
    stock.setPageHeight(11000);
    const QString good = appData() + QStringLiteral("/oval.kvr");
    ASSERT_TRUE(stock.writeToFile(good));
    const QString damaged = appData() + QStringLiteral("/damaged.kvr");
    const QString other = appData() + QStringLiteral("/notes.txt");
    for (const QString& path : {damaged, other}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a design");
    }
    struct Case {
        QString path;
        bool opens;
    };
    for (const Case& c : {Case{good, true}, Case{damaged, false}, Case{other, false}}) {
        SCOPED_TRACE(c.path.toStdString());
        modMessageBox::recorder().clear();
        const int32_t before = main->openDocumentWindowCount();
        frmOUDoc* w = main->openFile(c.path);
        EXPECT_EQ(w != nullptr, c.opens);
        EXPECT_EQ(main->openDocumentWindowCount(), before + (c.opens ? 1 : 0));
        EXPECT_EQ(modMessageBox::recorder().shown().size(), c.opens ? 0u : 1u);
        if (!w)
            continue;
        EXPECT_TRUE(w->isNewDocument());
        EXPECT_TRUE(w->getDocumentData()->getFilePath().isEmpty());
        EXPECT_EQ(w->getDocumentData()->getCaption(), QStringLiteral("Oval Badge 3x2 - 1"));
        EXPECT_EQ(w->getDocumentData()->getPageSettings()->getTemplateInfo()->getProductName(),
                  QStringLiteral("Oval Badge 3x2"));
        auto user = modApp::getPrdUser();
        ASSERT_TRUE(user);
        for (const QString& recent : user->getRecentFiles())
            EXPECT_FALSE(recent.endsWith(QStringLiteral(".kvr")));
    }
}

// With the company's policy to sign, a saved design carries a signature of
// its text but never the key; it opens again unchanged, and is refused
// once its text was changed or under another company's key.
TEST_F(DesignerUser, SignedDesignsOpenOnlyUnchangedAndUnderTheCompanysKey)
{
    auto global = modApp::getPrdGlobal();
    ASSERT_TRUE(global && global->getSecurityPolicy());
    auto policy = global->getSecurityPolicy();
    policy->setSignWithServerKey(true);
    policy->setServerKey(QStringLiteral("Key-1"));
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    click("tlbToolboxObjects", "RECTANGLE");
    drag(w, {200, 200}, {900, 900});
    const QString path = appData() + QStringLiteral("/signed.kvq");
    answerFile(path);
    click("tlbMenuOptions", "SAVE");
    const QString text = modCompressedString::readStringFromFile(path);
    ASSERT_TRUE(text.contains(QStringLiteral("DocumentSignature")));
    EXPECT_FALSE(text.contains(QStringLiteral("Key-1")));
    main->action(QStringLiteral("FileClose"))->trigger();
    QApplication::processEvents();

    const QString unit = QStringLiteral("<DisplayUnit>1</DisplayUnit>");
    ASSERT_TRUE(text.contains(unit));
    const QString changed = appData() + QStringLiteral("/changed.kvq");
    {
        QFile f(changed);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QString(text).replace(unit, QStringLiteral("<DisplayUnit>2</DisplayUnit>")).toLatin1());
    }
    struct Case {
        const char* what;
        QString path;
        const char* companyKey;
        bool opens;
    };
    const Case cases[] = {
        {"as saved", path, "Key-1", true},
        {"its text changed", changed, "Key-1", false},
        {"another company's key", path, "Key-2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        policy->setServerKey(QString::fromLatin1(c.companyKey));
        modMessageBox::recorder().clear();
        frmOUDoc* opened = main->openFile(c.path);
        EXPECT_EQ(opened != nullptr, c.opens);
        const auto& shown = modMessageBox::recorder().shown();
        if (c.opens) {
            EXPECT_TRUE(shown.empty());
        } else {
            // Refused with the reason last.
            ASSERT_FALSE(shown.empty());
            EXPECT_TRUE(shown.back().text.contains(QStringLiteral("signed"))) << shown.back().text.toStdString();
        }
        if (opened) {
            main->action(QStringLiteral("FileClose"))->trigger();
            QApplication::processEvents();
        }
    }
}

// The palette colours the selected rectangle: a right click on a cell its
// fill, a left click its pen, Swap exchanges them; each is one undo step.
TEST_F(DesignerUser, PaletteColoursTheSelectionUndoably)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    click("tlbToolboxObjects", "RECTANGLE");
    drag(w, {200, 200}, {900, 900});
    ObjectPtr rectangle = selected(w);
    ASSERT_TRUE(rectangle);
    auto* cells = main->findChild<jColorCells*>(QStringLiteral("jColorCells1"));
    ASSERT_TRUE(cells);
    ASSERT_EQ(jColorCells::cellCount(), 39u);
    constexpr int32_t red = 0x0000FF;
    constexpr int32_t blue = 0xFF0000;
    QTest::mouseClick(cells, Qt::RightButton, {}, jColorCells::cellRect(5).center()); // red
    EXPECT_EQ(rectangle->getProperty(infDesignObject::pidFillColor).toInt(), red);
    QTest::mouseClick(cells, Qt::LeftButton, {}, jColorCells::cellRect(24).center()); // blue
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
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    // The wizard's new design counts as a change to save; what follows
    // starts from it saved.
    w->markSaved();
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
    layers->txtOpacityVal->setFocus();
    layers->txtOpacityVal->selectAll();
    QTest::keyClicks(layers->txtOpacityVal, QStringLiteral("40"));
    QTest::keyClick(layers->txtOpacityVal, Qt::Key_Return);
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

// The rename box over a layer's name and the opacity slider: a rename that
// only changes letter case or blanks is no change, a new name is kept as
// typed; a slider drag changes the layer once, when it is let go; every
// change is one undo step.
TEST_F(DesignerUser, RenamesALayerInPlaceAndSetsItsOpacityWithTheSlider)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    click("tlbMenuOptions", "LAYERS");
    frmLayers* layers = main->layersWindow();
    ASSERT_TRUE(layers && layers->isVisible());
    auto layer = [w] { return w->getDocLayers()->getLayerItem(1); };
    const QString original = layer()->getLayerName();
    auto steps = [w] { return w->surface()->history().getBackwardHistoryCount(); };
    const int32_t start = steps();

    struct Case {
        const char* what;
        QString typed;
        Qt::Key key;
        QString expected;
        int32_t newSteps;
    };
    const Case cases[] = {
        {"escape cancels", QStringLiteral("Gone"), Qt::Key_Escape, original, 0},
        {"same name in capitals with blanks", QStringLiteral("  ") + original.toUpper() + QStringLiteral(" "),
         Qt::Key_Return, original, 0},
        {"blank name", QStringLiteral("   "), Qt::Key_Return, original, 0},
        {"new name kept as typed", QStringLiteral(" Photo"), Qt::Key_Return, QStringLiteral(" Photo"), 1},
    };
    modMessageBox::recorder().clear();
    int32_t expectedSteps = start;
    for (const Case& c : cases) {
        QTreeWidgetItem* row = layers->grdLayerList->topLevelItem(0);
        ASSERT_TRUE(row) << c.what;
        const QRect cell = layers->grdLayerList->visualItemRect(row);
        const int x = layers->grdLayerList->header()->sectionPosition(1) + 5;
        QTest::mouseDClick(layers->grdLayerList->viewport(), Qt::LeftButton, {}, QPoint(x, cell.center().y()));
        QApplication::processEvents();
        // The box of an earlier rename may still await deletion.
        QLineEdit* box = nullptr;
        for (auto* edit : layers->grdLayerList->findChildren<QLineEdit*>(QStringLiteral("txtEditLayer")))
            if (edit->isVisible())
                box = edit;
        ASSERT_TRUE(box) << c.what;
        EXPECT_EQ(box->selectedText(), layer()->getLayerName()) << c.what;
        box->setText(c.typed);
        QTest::keyClick(box, c.key);
        QApplication::processEvents();
        expectedSteps += c.newSteps;
        EXPECT_EQ(layer()->getLayerName(), c.expected) << c.what;
        EXPECT_EQ(steps(), expectedSteps) << c.what;
        EXPECT_EQ(layers->grdLayerList->topLevelItem(0)->text(1), c.expected) << c.what;
    }
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    EXPECT_TRUE(w->isModified());

    // F2 opens the box from the keyboard; a toolbar command while a name is
    // being typed takes the name first, as leaving the box would.
    layers->grdLayerList->setFocus();
    layers->grdLayerList->setCurrentItem(layers->grdLayerList->topLevelItem(0));
    QTest::keyClick(layers->grdLayerList, Qt::Key_F2);
    QLineEdit* box = nullptr;
    for (auto* edit : layers->grdLayerList->findChildren<QLineEdit*>(QStringLiteral("txtEditLayer")))
        if (edit->isVisible())
            box = edit;
    ASSERT_TRUE(box);
    box->setText(QStringLiteral("Portrait"));
    layers->button(QStringLiteral("ADD LAYER"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    EXPECT_EQ(w->getDocLayers()->getNumberOfLayers(), 2);
    bool renamed = false;
    for (int32_t i = 1; i <= 2; ++i)
        renamed = renamed || w->getDocLayers()->getLayerItem(i)->getLayerName() == QLatin1String("Portrait");
    EXPECT_TRUE(renamed);
    click("tlbMenuOptions", "UNDO");
    click("tlbMenuOptions", "UNDO");
    ASSERT_EQ(w->getDocLayers()->getNumberOfLayers(), 1);
    ASSERT_EQ(layer()->getLayerName(), QStringLiteral(" Photo"));

    // A key on the slider changes the layer at once; a drag only when the
    // handle is let go, and the box follows.
    ASSERT_EQ(layers->sldOpacity->value(), 100);
    layers->sldOpacity->setFocus();
    QTest::keyClick(layers->sldOpacity, Qt::Key_Left);
    EXPECT_EQ(layer()->getOpacity(), 99);
    EXPECT_EQ(layers->txtOpacityVal->text(), QStringLiteral("99"));
    layers->sldOpacity->setSliderDown(true);
    layers->sldOpacity->setValue(40);
    EXPECT_EQ(layer()->getOpacity(), 99);
    layers->sldOpacity->setSliderDown(false);
    EXPECT_EQ(layer()->getOpacity(), 40);
    EXPECT_EQ(layers->txtOpacityVal->text(), QStringLiteral("40"));
    EXPECT_EQ(steps(), expectedSteps + 2);
    // The box moves the slider too.
    layers->txtOpacityVal->setFocus();
    layers->txtOpacityVal->selectAll();
    QTest::keyClicks(layers->txtOpacityVal, QStringLiteral("70"));
    QTest::keyClick(layers->txtOpacityVal, Qt::Key_Return);
    EXPECT_EQ(layer()->getOpacity(), 70);
    EXPECT_EQ(layers->sldOpacity->value(), 70);

    click("tlbMenuOptions", "UNDO");
    EXPECT_EQ(layer()->getOpacity(), 40);
    EXPECT_EQ(layers->sldOpacity->value(), 40);
    click("tlbMenuOptions", "UNDO");
    click("tlbMenuOptions", "UNDO");
    click("tlbMenuOptions", "UNDO");
    EXPECT_EQ(layer()->getLayerName(), original);
    EXPECT_EQ(steps(), start);
    modMessageBox::recorder().queueReply(mb::No);
}

// File > Export Records writes the records of the table the design is bound
// to; a design bound to no table, or to an empty one, has none to save.
TEST_F(DesignerUser, ExportsTheRecordsOfTheBoundTable)
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("people.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("export"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const char* sql : {"CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT)",
                                "INSERT INTO People VALUES (1, 'Ana \"A\", Jr')", "INSERT INTO People VALUES (2, '=1+1')",
                                "CREATE TABLE Nobody (ID INTEGER PRIMARY KEY, Name TEXT)"})
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("export"));
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    QAction* exportRecords = main->action(QStringLiteral("mnuExportRecords"));
    ASSERT_TRUE(exportRecords && exportRecords->isEnabled());
    const QString noRecords = QStringLiteral("There are no records to save.");

    // Bound to no table: the message, no file dialog.
    auto session = w->getDocumentData()->getZDOSession();
    ASSERT_TRUE(session);
    const QString bare = dir.filePath(QStringLiteral("bare.db"));
    {
        QFile touch(bare);
        ASSERT_TRUE(touch.open(QIODevice::WriteOnly));
    }
    session->getAddress()->setDBType(1);
    session->getAddress()->setConnectionSettings(bare);
    session->getCommand()->setLinkedTable(QString());
    session->synchronize(true);
    modMessageBox::recorder().clear();
    exportRecords->trigger();
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(modMessageBox::recorder().shown()[0].text, noRecords);

    session->getAddress()->setDBType(1);
    session->getAddress()->setConnectionSettings(database);
    session->getCommand()->setLinkedTable(QStringLiteral("People"));
    ASSERT_TRUE(session->synchronize(true));
    const QString csv = dir.filePath(QStringLiteral("people.csv"));
    answerFile(csv);
    exportRecords->trigger();
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Quotes doubled, the comma kept inside its field, the formula made
    // plain text.
    EXPECT_EQ(text, QStringLiteral("\"ID\",\"Name\"\r\n1,\"Ana \"\"A\"\", Jr\"\r\n2,\"'=1+1\""));
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);

    session->getCommand()->setLinkedTable(QStringLiteral("Nobody"));
    ASSERT_TRUE(session->synchronize(true));
    const QString empty = dir.filePath(QStringLiteral("nobody.csv"));
    answerFile(empty);
    exportRecords->trigger();
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 2u);
    EXPECT_EQ(modMessageBox::recorder().shown()[1].text, noRecords);
    EXPECT_FALSE(QFile::exists(empty));
}

// New designs of one name are numbered past the highest number an open
// window of that name carries.
// The toolbox's stripe tool opens the stripe dialog on the active design
// through the program's host; Ok keeps the track in the design, and the
// pointer tool is chosen again.
TEST_F(DesignerUser, TheStripeToolEditsTheActiveDesignsStripe)
{
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    bool shown = false;
    whenModalShows([&shown](QWidget* modal) {
        auto* form = qobject_cast<frmMagStripe*>(modal);
        ASSERT_NE(form, nullptr);
        shown = true;
        form->chkEnableTrack[2]->click();
        form->trackEditors[2]->jCompositeText1->insertText(QStringLiteral("4711"));
        form->cmdOK->click();
    });
    click("tlbToolboxObjects", "MAGNETIC STRIPE");
    EXPECT_TRUE(shown);
    const auto stripe = clsMagStripe::ofDocument(*w->getDocumentData());
    ASSERT_TRUE(stripe);
    EXPECT_TRUE(stripe->getTrackData(2)->isTrackEnabled());
    EXPECT_EQ(stripe->getTrackData(2)->getCompositeField().getCompositeText(), QStringLiteral("4711"));
    EXPECT_TRUE(main->action(QStringLiteral("POINTER"))->isChecked());
}

TEST_F(DesignerUser, NewDesignWindowsAreNumbered)
{
    frmOUDoc* first = showNewCard();
    ASSERT_TRUE(first);
    const QString title = first->windowTitle();
    ASSERT_TRUE(title.endsWith(QStringLiteral(" - 1"))) << title.toStdString();
    const QString base = title.chopped(4);
    EXPECT_EQ(first->getDocumentData()->getCaption(), title);
    clickNew();
    frmOUDoc* second = main->activeDocumentWindow();
    ASSERT_TRUE(second && second != first);
    EXPECT_EQ(second->windowTitle(), base + QStringLiteral(" - 2"));
    // Closing the first (its window's close box) frees no number below the
    // highest.
    first->markSaved();
    auto* sub = qobject_cast<QMdiSubWindow*>(first->parentWidget());
    ASSERT_TRUE(sub);
    sub->close();
    QApplication::processEvents();
    clickNew();
    EXPECT_EQ(main->activeDocumentWindow()->windowTitle(), base + QStringLiteral(" - 3"));
}

// The layers window's toolbar adds, raises, lowers and deletes layers, each
// one undo step; its Objects tab selects objects as the canvas does and
// runs the main window's object commands.
TEST_F(DesignerUser, LayersWindowManagesLayersAndObjects)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    click("tlbMenuOptions", "LAYERS");
    frmLayers* layers = main->layersWindow();
    ASSERT_TRUE(layers);
    auto doc = [w] { return w->getDocLayers(); };
    auto enabled = [layers](const char* key) { return layers->button(QString::fromLatin1(key))->isEnabled(); };
    ASSERT_EQ(doc()->getNumberOfLayers(), 1);
    EXPECT_FALSE(enabled("DELETE"));
    EXPECT_FALSE(enabled("RAISE LAYER"));
    EXPECT_FALSE(enabled("LOWER LAYER"));
    const QString first = doc()->getLayerItem(1)->getLayerName();
    // Each row shows a picture of the layer and when it prints.
    ASSERT_EQ(layers->grdLayerList->topLevelItemCount(), 1);
    EXPECT_FALSE(layers->grdLayerList->topLevelItem(0)->icon(2).isNull());
    EXPECT_EQ(layers->grdLayerList->topLevelItem(0)->text(3), QStringLiteral("Always"));

    const int32_t steps = w->surface()->history().getBackwardHistoryCount();
    layers->button(QStringLiteral("ADD LAYER"))->trigger();
    ASSERT_EQ(doc()->getNumberOfLayers(), 2);
    ASSERT_EQ(layers->grdLayerList->topLevelItemCount(), 2);
    EXPECT_EQ(doc()->getCurrentLayerIndex(), 1);
    EXPECT_TRUE(enabled("DELETE"));
    EXPECT_FALSE(enabled("RAISE LAYER"));
    EXPECT_TRUE(enabled("LOWER LAYER"));
    layers->button(QStringLiteral("LOWER LAYER"))->trigger();
    EXPECT_EQ(doc()->getLayerItem(1)->getLayerName(), first);
    EXPECT_EQ(doc()->getCurrentLayerIndex(), 2);
    EXPECT_TRUE(enabled("RAISE LAYER"));
    EXPECT_FALSE(enabled("LOWER LAYER"));
    layers->button(QStringLiteral("RAISE LAYER"))->trigger();
    EXPECT_EQ(doc()->getLayerItem(2)->getLayerName(), first);
    EXPECT_EQ(w->surface()->history().getBackwardHistoryCount(), steps + 3);
    // A second layer may not take the first one's name in another case.
    QTreeWidgetItem* added = layers->grdLayerList->topLevelItem(0);
    modMessageBox::recorder().clear();
    added->setText(1, first.toUpper());
    QApplication::processEvents();
    EXPECT_NE(doc()->getLayerItem(1)->getLayerName().toUpper(), first.toUpper());
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
    // The Delete key on the list deletes the current layer; undo brings it
    // back.
    layers->grdLayerList->setFocus();
    QTest::keyClick(layers->grdLayerList, Qt::Key_Delete);
    EXPECT_EQ(doc()->getNumberOfLayers(), 1);
    click("tlbMenuOptions", "UNDO");
    EXPECT_EQ(doc()->getNumberOfLayers(), 2);
    click("tlbMenuOptions", "UNDO");
    click("tlbMenuOptions", "UNDO");
    click("tlbMenuOptions", "UNDO");
    EXPECT_EQ(doc()->getNumberOfLayers(), 1);
    EXPECT_EQ(w->surface()->history().getBackwardHistoryCount(), steps);

    // The Objects tab: a message for an empty layer, then one row per
    // object with its kind; a click selects, Ctrl+click adds, the header
    // unselects, and the toolbar's Delete is the Edit menu's.
    layers->tabLayers->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(layers->lblObjectMessage->isVisible());
    EXPECT_TRUE(layers->lblObjectMessage->text().contains(doc()->getLayerItem(1)->getLayerName()));
    EXPECT_FALSE(layers->grdObjects->isVisible());
    click("tlbToolboxObjects", "RECTANGLE");
    drag(w, {200, 200}, {900, 900});
    click("tlbToolboxObjects", "ELLIPSE");
    drag(w, {1000, 200}, {1900, 900});
    QApplication::processEvents();
    ASSERT_TRUE(layers->grdObjects->isVisible());
    ASSERT_EQ(layers->grdObjects->topLevelItemCount(), 2);
    EXPECT_EQ(layers->grdObjects->topLevelItem(0)->text(1), QStringLiteral("ellipse"));
    EXPECT_FALSE(layers->grdObjects->topLevelItem(0)->icon(0).isNull());
    auto rowPoint = [layers](int row) {
        return layers->grdObjects->visualItemRect(layers->grdObjects->topLevelItem(row)).center();
    };
    QTest::mouseClick(layers->grdObjects->viewport(), Qt::LeftButton, {}, rowPoint(1));
    QApplication::processEvents();
    EXPECT_EQ(w->selectedCount(), 1);
    EXPECT_EQ(w->getSelectedObjects()->getObjectItem(1)->getObjectType(), infDesignObject::otRectangle);
    EXPECT_TRUE(layers->button(QStringLiteral("RAISE OBJECT"))->isEnabled());
    EXPECT_FALSE(layers->button(QStringLiteral("LOWER OBJECT"))->isEnabled());
    QTest::mouseClick(layers->grdObjects->viewport(), Qt::LeftButton, Qt::ControlModifier, rowPoint(0));
    QApplication::processEvents();
    EXPECT_EQ(w->selectedCount(), 2);
    EXPECT_FALSE(layers->button(QStringLiteral("OBJECT PROPERTIES"))->isEnabled());
    EXPECT_FALSE(layers->button(QStringLiteral("RAISE OBJECT"))->isEnabled());
    EXPECT_FALSE(layers->button(QStringLiteral("LOWER OBJECT"))->isEnabled());
    EXPECT_TRUE(layers->button(QStringLiteral("DELETE"))->isEnabled());
    QHeaderView* header = layers->grdObjects->header();
    const QPoint headerPoint(header->sectionPosition(1) + 5, 5);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, headerPoint);
    QApplication::processEvents();
    EXPECT_EQ(w->selectedCount(), 0);
    // The thumbnails' column keeps its width, the identifiers take the
    // rest, and each row is half as high again as the header.
    EXPECT_EQ(header->sectionSize(0), modTwips::toPixels(1400));
    EXPECT_EQ(layers->grdObjects->visualItemRect(layers->grdObjects->topLevelItem(0)).height(),
              std::lround(header->sizeHint().height() * 1.5));
    // Shift with Alt is a plain click; the right button on a row pops up
    // the Edit menu and leaves the selection, on the header it unselects
    // and pops up nothing.
    int menus = 0;
    QObject::connect(layers, &frmLayers::editMenuRequested, [&menus] { ++menus; });
    QTest::mouseClick(layers->grdObjects->viewport(), Qt::LeftButton, {}, rowPoint(0));
    QTest::mouseClick(layers->grdObjects->viewport(), Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier,
                      rowPoint(1));
    QApplication::processEvents();
    ASSERT_EQ(w->selectedCount(), 1);
    EXPECT_EQ(w->getSelectedObjects()->getObjectItem(1)->getObjectType(), infDesignObject::otRectangle);
    QTest::mousePress(layers->grdObjects->viewport(), Qt::RightButton, {}, rowPoint(0));
    QApplication::processEvents();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(w->selectedCount(), 1);
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    QTest::mousePress(header->viewport(), Qt::RightButton, {}, headerPoint);
    QApplication::processEvents();
    EXPECT_EQ(w->selectedCount(), 0);
    EXPECT_EQ(menus, 1);
    // On a hidden layer the header unselects nothing and a right click
    // pops up nothing.
    QTest::mouseClick(layers->grdObjects->viewport(), Qt::LeftButton, {}, rowPoint(1));
    w->getCurrentLayer()->setVisible(false);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, headerPoint);
    QTest::mousePress(layers->grdObjects->viewport(), Qt::RightButton, {}, rowPoint(0));
    QApplication::processEvents();
    EXPECT_EQ(w->selectedCount(), 1);
    EXPECT_EQ(menus, 1);
    w->getCurrentLayer()->setVisible(true);
    QTest::mouseClick(layers->grdObjects->viewport(), Qt::LeftButton, {}, rowPoint(0));
    QApplication::processEvents();
    layers->button(QStringLiteral("DELETE"))->trigger();
    QApplication::processEvents();
    ASSERT_EQ(w->getCurrentLayer()->getObjects()->getNumberOfObjects(), 1);
    EXPECT_EQ(layers->grdObjects->topLevelItemCount(), 1);
    modMessageBox::recorder().queueReply(mb::No);
}

// The layer list: the hand cursor, each row three and a half headers high,
// the current layer's row light grey with black text (as its preview is
// drawn) whether or not the list has the focus, the other rows white.
TEST_F(DesignerUser, TheLayerListShowsTheCurrentLayerOnLightGreyInTallRows)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    click("tlbMenuOptions", "LAYERS");
    frmLayers* layers = main->layersWindow();
    ASSERT_TRUE(layers);
    layers->button(QStringLiteral("ADD LAYER"))->trigger();
    QApplication::processEvents();
    QTreeWidget* list = layers->grdLayerList;
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // The list shows the hand, as the objects list does.
    EXPECT_EQ(list->viewport()->cursor().shape(), Qt::PointingHandCursor);
    const int header = list->header()->height();
    for (int row = 0; row < 2; ++row)
        EXPECT_NEAR(list->visualItemRect(list->topLevelItem(row)).height(), header * 3.5, 2) << row;
    const int current = w->getDocLayers()->getCurrentLayerIndex() - 1;
    // A point of the name cell right of the name, in the middle of the row.
    const auto shade = [list](int row) {
        const QRect cell = list->visualRect(list->model()->index(row, 1));
        const QImage shown = list->viewport()->grab(cell).toImage();
        return QColor(shown.pixel(shown.width() - 4, shown.height() / 2));
    };
    for (bool focused : {false, true}) {
        SCOPED_TRACE(focused);
        if (focused)
            list->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(shade(current), QColor(240, 240, 240));
        EXPECT_EQ(shade(1 - current), QColor(Qt::white));
        // The empty layer's preview shows the row's grey, untinted.
        const QRect preview = list->visualRect(list->model()->index(current, 2));
        const QImage picture = list->viewport()->grab(preview).toImage();
        EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, picture.height() / 2)), QColor(240, 240, 240));
    }
}

// The objects list is filled anew when a click selects; the row at its
// top stays there, and each row shows its thumbnail centred.
TEST_F(DesignerUser, TheObjectsListKeepsItsPlaceWhenAClickFarDownSelectsAndCentresItsThumbnails)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    for (int i = 0; i < 30; ++i) {
        auto object = std::make_shared<clsObject>();
        object->setObjectData(infDesignObject::otRectangle, nullptr);
        object->reshape(100 + 20 * i, 100, 200, 200);
        ASSERT_TRUE(w->surface()->currentObjects()->addObject(object));
    }
    click("tlbMenuOptions", "LAYERS");
    frmLayers* layers = main->layersWindow();
    ASSERT_TRUE(layers);
    layers->tabLayers->setCurrentIndex(1);
    layers->refresh(w);
    QApplication::processEvents();
    QTreeWidget* list = layers->grdObjects;
    ASSERT_EQ(list->topLevelItemCount(), 30);
    list->scrollToItem(list->topLevelItem(20), QAbstractItemView::PositionAtTop);
    QApplication::processEvents();
    const int top = list->verticalScrollBar()->value();
    ASSERT_GT(top, 0);
    QTreeWidgetItem* shownFirst = list->itemAt(QPoint(5, 2));
    ASSERT_TRUE(shownFirst);
    const int first = list->indexOfTopLevelItem(shownFirst);
    const QPoint row = list->visualItemRect(list->topLevelItem(first + 1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    QApplication::processEvents();
    ASSERT_EQ(w->selectedCount(), 1);
    EXPECT_EQ(w->getSelectedObjects()->getObjectItem(1), w->surface()->currentObjects()->getObjectItem(first + 2));
    EXPECT_EQ(list->verticalScrollBar()->value(), top);
    EXPECT_EQ(list->indexOfTopLevelItem(list->itemAt(QPoint(5, 2))), first);

    // Each thumbnail stands in the middle of its cell.
    const QRect cell = list->visualRect(list->model()->index(first, 0));
    const QImage shown = list->viewport()->grab(cell).toImage();
    int left = shown.width();
    int right = -1;
    for (int x = 0; x < shown.width(); ++x)
        for (int y = 0; y < shown.height(); ++y)
            if (qGray(shown.pixel(x, y)) < 60) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, left);
    EXPECT_LE(std::abs((left + right) / 2 - shown.width() / 2), 2);

    // A double click on a row opens that object's property dialog.
    int dialogs = 0;
    whenDialogShows<frmRectangle>([&dialogs](frmRectangle* dialog) {
        ++dialogs;
        dialog->cmdCancel->click();
    });
    const QPoint other = list->visualItemRect(list->topLevelItem(first + 2)).center();
    // (The window system sends a press and a release before the double
    // click.)
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, other);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, other);
    QApplication::processEvents();
    EXPECT_EQ(dialogs, 1);
    ASSERT_EQ(w->selectedCount(), 1);
    EXPECT_EQ(w->getSelectedObjects()->getObjectItem(1), w->surface()->currentObjects()->getObjectItem(first + 3));
}

// A straight text's size follows its font: dragging its corner handle
// makes its font larger, and new texts start at that size.
TEST_F(DesignerUser, ResizingAStraightTextSetsTheSizeNewTextsStartWith)
{
    frmOUDoc* w = newCardInMils();
    ASSERT_TRUE(w);
    jDesignSurface* s = w->surface();
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otTextField, nullptr);
    auto* field = dynamic_cast<clsTextField*>(object->getObjectData().get());
    ASSERT_TRUE(field);
    field->getTextProperties().replaceText(QStringLiteral("Card"));
    field->getTextProperties().setFontSize(8);
    field->getTextProperties().setTextStyle(clsText::tsStraight);
    object->move(400, 400);
    ASSERT_TRUE(s->currentObjects()->addObject(object));
    ASSERT_TRUE(object->getProperty(infDesignObject::pidTextStyle2).toBool());
    const auto drawing = modApp::getPrdUser()->getOptionsDrawing();
    ASSERT_TRUE(drawing);
    drawing->setFontSize(8);
    s->selectObjectAt(1, 0);
    const QPoint corner = s->selectionHandles(*object).at(4);
    drag(w, corner, corner + QPoint(300, 300));
    const int32_t size = object->getProperty(infDesignObject::pidFontSize).toInt();
    EXPECT_GT(size, 8);
    EXPECT_EQ(drawing->getFontSize(), size);
    EXPECT_EQ(modDefaults::getDefaultFontSize(), size);
}

// The canvas pop-up offers what fits the selection, on the menu bar's own
// actions.
TEST_F(DesignerUser, PopupMenuFollowsTheSelection)
{
    frmOUDoc* w = showNewCard();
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
        // The pop-up's own copy of a command counts as the command.
        const QString copy = QStringLiteral("popup") + QString::fromLatin1(name);
        return all.contains(main->action(QString::fromLatin1(name))) ||
               std::any_of(all.cbegin(), all.cend(), [&copy](const QAction* a) { return a->objectName() == copy; });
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

// A right click opens the canvas pop-up with the pointer, but not with the
// zoom tool (its right click zooms out) nor the colour picker (its right
// click picks the fill colour); the menu key does the same.
TEST_F(DesignerUser, TheRightClickOfTheZoomToolAndColourPickerOpensNoPopup)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    jDesignSurface* s = w->surface();
    const QPoint at = s->milsToPixels(500, 500).toPoint();
    auto popupShown = [this] {
        QApplication::processEvents();
        auto* popup = main->findChild<QMenu*>(QStringLiteral("popupMenus"));
        const bool shown = popup && popup->isVisible();
        if (shown)
            popup->close();
        return shown;
    };
    struct Case {
        const char* name;
        DesignTool tool;
        bool popup;
    };
    const Case cases[] = {{"pointer", DesignTool::Pointer, true},
                          {"zoom", DesignTool::Zoom, false},
                          {"colour picker", DesignTool::ColorPicker, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->setToolSelected(c.tool);
        // Through the window, as the system delivers it, so the toolkit
        // follows the click with its context-menu event.
        QTest::mouseClick(s->window()->windowHandle(), Qt::RightButton, Qt::NoModifier, s->mapTo(s->window(), at));
        EXPECT_EQ(popupShown(), c.popup) << "right click";
        w->setToolSelected(c.tool);
        // The system turns the menu key into a context-menu event.
        QContextMenuEvent key(QContextMenuEvent::Keyboard, at, s->mapToGlobal(at));
        QApplication::sendEvent(s, &key);
        EXPECT_EQ(popupShown(), c.popup) << "menu key";
    }
}

// The current tool is one for the designer: a tool the canvas keys choose
// in one design holds in the other, and the colour picker, which has no
// toolbox button, leaves every button released.
TEST_F(DesignerUser, TheCurrentToolIsOneForEveryDesignAndTheToolboxShowsIt)
{
    frmOUDoc* first = showNewCard();
    ASSERT_TRUE(first);
    clickNew();
    frmOUDoc* second = main->activeDocumentWindow();
    ASSERT_TRUE(second && second != first);
    auto pressed = [this] {
        QStringList keys;
        for (QAction* a : main->toolbar(QStringLiteral("tlbToolboxObjects"))->actions())
            if (a->isCheckable() && a->isChecked())
                keys << a->objectName();
        return keys;
    };
    click("tlbToolboxObjects", "RECTANGLE");
    EXPECT_EQ(first->surface()->tool(), DesignTool::Rectangle);
    QTest::keyClick(second->surface(), Qt::Key_Z);
    EXPECT_EQ(pressed(), QStringList{QStringLiteral("ZOOM")});
    EXPECT_EQ(first->surface()->tool(), DesignTool::Zoom);
    EXPECT_EQ(second->surface()->tool(), DesignTool::Zoom);
    main->action(QStringLiteral("imgColorPicker"))->trigger();
    EXPECT_EQ(pressed(), QStringList{});
    EXPECT_EQ(first->surface()->tool(), DesignTool::ColorPicker);
    QTest::keyClick(second->surface(), Qt::Key_S);
    EXPECT_EQ(pressed(), QStringList{QStringLiteral("POINTER")});
    EXPECT_EQ(first->surface()->tool(), DesignTool::Pointer);
}

// The canvas pop-up holds the Edit menu's items beside those of other
// menus: in each of its three forms, and in every language, no two of its
// items (nor two of one submenu's) share a key, the Zoom items run the View
// menu's commands and take their state.
TEST_F(DesignerUser, EachFormOfThePopupMenuHoldsEveryKeyOnceInEveryLanguage)
{
    frmOUDoc* w = showNewCard();
    ASSERT_TRUE(w);
    click("tlbToolboxObjects", "RECTANGLE");
    drag(w, {200, 200}, {900, 900});
    click("tlbToolboxObjects", "ELLIPSE");
    drag(w, {1000, 200}, {1900, 900});
    // The English texts of each menu of the pop-up, hidden items too.
    std::vector<std::pair<std::string, QStringList>> menus;
    const std::pair<const char*, std::function<void()>> forms[] = {
        {"one object", [] {}}, {"two objects", [w] { w->selectAll(); }}, {"nothing", [w] { w->unselectAll(); }}};
    for (const auto& [form, select] : forms) {
        select();
        QMenu* popup = main->preparePopupMenu();
        ASSERT_TRUE(popup);
        std::function<void(QMenu*, const std::string&)> collect = [&](QMenu* menu, const std::string& where) {
            QStringList texts;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                texts << a->text();
                if (a->menu())
                    collect(a->menu(), where + " > " + a->text().toStdString());
            }
            menus.push_back({where, texts});
        };
        collect(popup, form);
    }
    const int32_t language = modL10::languageCode();
    for (int32_t code = 0; code <= 4; ++code) {
        SCOPED_TRACE(modL10::getLanguageNameForCode(code).toStdString());
        modL10::clearStrings();
        modL10::openLanguageDatabase(code);
        for (const auto& [where, texts] : menus) {
            QMap<QString, QStringList> byKey;
            for (const QString& english : texts) {
                const QString shown = modL10::getLocalizedString(english);
                const QKeySequence key = QKeySequence::mnemonic(shown);
                if (!key.isEmpty())
                    byKey[key.toString()] << shown;
            }
            for (auto k = byKey.cbegin(); k != byKey.cend(); ++k)
                EXPECT_EQ(k.value().size(), 1) << where << ": " << k.value().join(QStringLiteral(", ")).toStdString();
        }
    }
    modL10::clearStrings();
    modL10::openLanguageDatabase(language);

    // Zoom In and Zoom Out of the pop-up on an empty spot are the View
    // menu's: as enabled as those, and running them.
    QMenu* popup = main->preparePopupMenu();
    QAction* zoomIn = nullptr;
    for (QAction* a : popup->actions())
        if (a->objectName() == QLatin1String("popupmnuZoomIn"))
            zoomIn = a;
    ASSERT_TRUE(zoomIn);
    EXPECT_EQ(zoomIn->isEnabled(), main->action(QStringLiteral("mnuZoomIn"))->isEnabled());
    const double before = w->zoom();
    zoomIn->trigger();
    EXPECT_GT(w->zoom(), before);
    modMessageBox::recorder().queueReply(mb::No);
}

// A right click on a bar offers View > Toolbars' own items: a bar hidden
// there is unchecked in the View menu, and one click there shows it again.
TEST_F(DesignerUser, ABarHiddenByItsOwnMenuIsUncheckedInTheViewMenu)
{
    ASSERT_TRUE(showNewCard());
    QToolBar* arrangement = main->toolbar(QStringLiteral("tlbProperties"));
    QAction* item = main->action(QStringLiteral("mnuToolbarArrangement"));
    ASSERT_TRUE(arrangement && item);
    ASSERT_TRUE(arrangement->isVisible());
    std::unique_ptr<QMenu> menu(main->createPopupMenu());
    ASSERT_TRUE(menu);
    QAction* hide = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QLatin1String("Arrangement"))
            hide = a;
    ASSERT_TRUE(hide);
    hide->trigger();
    EXPECT_FALSE(arrangement->isVisible());
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_TRUE(arrangement->isVisible());
    EXPECT_TRUE(item->isChecked());
    modMessageBox::recorder().queueReply(mb::No);
}

// The first activation of the window shows the Tip of the Day when the
// workstation asks for it.
TEST_F(DesignerUser, TheFirstActivationShowsTheTipOfTheDay)
{
    auto local = modApp::getPrdLocal();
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
    // The first activation runs what the start offers before it returns.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !main->isFirstActivationPending(); }, kWaitForDefaultMs));
    EXPECT_EQ(shownTips, 1);
    EXPECT_TRUE(main->isEnabled());
    EXPECT_TRUE(main->action(QStringLiteral("POINTER"))->isChecked());
}

// Closing everything stops at the first save question the user cancels,
// and the command that asked (here Exit) stops with it.
TEST_F(DesignerUser, CancellingASaveQuestionStopsExit)
{
    frmOUDoc* w = showNewCard();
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
            dialog->cmdOK->click();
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

// Ok keeps the outline of the dialog as the width new objects start with,
// but only a width the box takes: a width it refused (past 72 pt) and left
// in it is not the next rectangle's outline.
TEST_F(DesignerUser, AWidthTheBoxRefusedIsNotTheNextObjectsOutline)
{
    frmOUDoc* w = newCardInMils();
    ASSERT_TRUE(w);
    const auto drawing = modApp::getPrdUser()->getOptionsDrawing();
    ASSERT_TRUE(drawing);
    click("tlbToolboxObjects", "RECTANGLE");
    drag(w, {200, 700}, {1200, 1200});
    ASSERT_TRUE(selected(w));
    const double before = drawing->getDrawWidth();
    whenModalShows([](QWidget* modal) {
        auto* dialog = qobject_cast<frmRectangle*>(modal);
        ASSERT_NE(dialog, nullptr);
        QLineEdit* edit = dialog->jDrawProperties1->jDrawWidth1->cboDrawWidth->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("100"));
        dialog->cmdOK->click();
    });
    main->action(QStringLiteral("EditProperties"))->trigger();
    EXPECT_EQ(drawing->getDrawWidth(), before);
    EXPECT_EQ(modDefaults::getDefaultDrawWidth(), before);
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
        dialog->cmdOK->click();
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

// Make Same Size: the other selected objects take the active object's
// width, height or both (the one clicked last), each as one undo step that
// marks the design changed; with one object selected the commands are off.
TEST_F(DesignerUser, GivesTheSelectedObjectsTheActiveObjectsSize)
{
    frmOUDoc* w = newCardInMils();
    ASSERT_TRUE(w);
    QStringList names;
    for (const auto& [from, to] : {std::pair{QPoint(200, 300), QPoint(600, 500)},
                                   std::pair{QPoint(1000, 700), QPoint(1800, 1300)}}) {
        click("tlbToolboxObjects", "RECTANGLE");
        drag(w, from, to);
        ASSERT_TRUE(selected(w));
        names << selected(w)->getObjectName();
    }
    // Undo puts back copies of the layer's objects: they are found by name.
    const auto size = [w](const QString& name) {
        auto objects = w->getCurrentLayer()->getObjects();
        for (int32_t i = 1; i <= objects->getNumberOfObjects(); ++i)
            if (auto o = objects->getObjectItem(i); o->getObjectName() == name)
                return QSize(o->getBoundingBox()->getWidth(), o->getBoundingBox()->getHeight());
        return QSize();
    };
    click("tlbToolboxObjects", "POINTER");
    const auto clickAt = [w](QPoint mils, Qt::KeyboardModifiers modifiers) {
        const QPoint at = w->surface()->milsToPixels(mils.x(), mils.y()).toPoint();
        QTest::mouseClick(w->surface(), Qt::LeftButton, modifiers, at);
    };
    clickAt({400, 400}, Qt::NoModifier);
    main->refreshUIControls();
    EXPECT_FALSE(main->action(QStringLiteral("mnuSizeWidth"))->isEnabled()) << "one object selected";
    const QSize small = size(names[0]);
    const QSize large = size(names[1]);
    ASSERT_NE(small.width(), large.width());
    ASSERT_NE(small.height(), large.height());
    struct Case {
        const char* command;
        QSize expected;
    };
    const Case cases[] = {
        {"mnuSizeWidth", {large.width(), small.height()}},
        {"mnuSizeHeight", {small.width(), large.height()}},
        {"mnuSizeBoth", large},
    };
    auto steps = [w] { return w->surface()->history().getBackwardHistoryCount(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The large one, clicked last, is the reference.
        w->unselectAll();
        clickAt({400, 400}, Qt::NoModifier);
        clickAt({1400, 1000}, Qt::ShiftModifier);
        ASSERT_EQ(w->selectedCount(), 2);
        w->markSaved();
        main->refreshUIControls();
        const int32_t before = steps();
        QAction* a = main->action(QString::fromLatin1(c.command));
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        EXPECT_EQ(size(names[0]), c.expected);
        EXPECT_EQ(size(names[1]), large) << "the reference keeps its size";
        EXPECT_EQ(steps(), before + 1);
        EXPECT_TRUE(w->isModified());
        click("tlbMenuOptions", "UNDO");
        EXPECT_EQ(size(names[0]), small);
    }
    w->markSaved();
}

// File > Open Sample starts in the shipped samples' folder; each sample
// opens as a new untitled copy named after it, so Save asks for a name and
// the sample stays as shipped.
TEST_F(DesignerUser, OpensASampleAsAnUntitledCopy)
{
    main->show();
    const QString folder = modFilePathsCommon::getSampleDesignsFolder();
    const QString sample = folder + QStringLiteral("/Visitor Badge.kvq");
    QFile shipped(sample);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << sample.toStdString();
    const QByteArray bytes = shipped.readAll();
    shipped.close();
    QString shownFolder;
    QString shownTitle;
    whenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<frmCommonDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        shownFolder = dialog->folderPath();
        shownTitle = dialog->windowTitle();
        dialog->fileNameBox()->setText(QFileInfo(sample).fileName());
        QApplication::processEvents();
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QAction* open = main->action(QStringLiteral("FileOpenSample"));
    ASSERT_TRUE(open->isEnabled());
    open->trigger();
    EXPECT_EQ(QDir(shownFolder), QDir(folder));
    EXPECT_EQ(shownTitle, QStringLiteral("Open Sample Document..."));
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isNewDocument());
    EXPECT_TRUE(w->getDocumentData()->getFilePath().isEmpty());
    EXPECT_EQ(w->getDocumentData()->getCaption(), QStringLiteral("Visitor Badge - 1"));
    EXPECT_GT(w->getCurrentLayer()->getObjects()->getNumberOfObjects(), 3);
    // The badge reads the visitor's record: bound to the Visitors table of
    // the user's copy of the sample database, its texts, photo and barcode
    // hold database fields of that table's columns.
    const auto session = w->getDocumentData()->getZDOSession();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->getAddress()->getFilePath(), modFilePathsCommon::getSampleDatabasePath());
    EXPECT_EQ(session->getCommand()->getLinkedTable(), QStringLiteral("Visitors"));
    QStringList fields;
    const auto objects = w->getCurrentLayer()->getObjects();
    for (int32_t i = 1; i <= objects->getNumberOfObjects(); ++i) {
        const auto data = objects->getObjectItem(i)->getObjectData();
        if (auto* text = dynamic_cast<clsTextField*>(data.get()))
            fields << text->getCompositeField().getCompositeText();
        else if (auto* image = dynamic_cast<clsDBImage*>(data.get()))
            fields << image->getDBText();
        else if (auto* code = dynamic_cast<clsBarcode*>(data.get()))
            fields << code->getStaticData();
    }
    for (const char* field : {"<<FirstName>> <<LastName>>", "<<Company>>", "<<Photo>>", "<<CardNumber>>"})
        EXPECT_EQ(fields.filter(QString::fromLatin1(field)).size(), 1) << field << " in " << fields.join(u'|').toStdString();
    auto user = modApp::getPrdUser();
    ASSERT_TRUE(user);
    EXPECT_FALSE(user->getRecentFiles().contains(sample));

    // Save goes to a name of the user's choice.
    QTemporaryDir dir;
    const QString mine = dir.filePath(QStringLiteral("Our Badge.kvq"));
    answerFile(mine);
    main->action(QStringLiteral("FileSave"))->trigger();
    EXPECT_TRUE(QFileInfo::exists(mine));
    EXPECT_EQ(QFileInfo(w->getDocumentData()->getFilePath()).absoluteFilePath(), QFileInfo(mine).absoluteFilePath());
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_EQ(shipped.readAll(), bytes) << "the sample is never written";
}
