// The designer keeps what a user made and does what its menus show: Save As
// never writes over a design open in another window, closing a changed
// design asks first, the Add menu places objects by keys alone, F7 hides
// the rulers, and the undo depth follows the options.
#include "testsupport/waitFor.h"
#include "app/tests/designerWindowFixture.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/helpers/modMeasurements.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDocumentSettings.h"
#include "document/clsGridSettings.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "document/infDesignObject.h"
#include "designer/docwindow/jRuler.h"
#include "designer/layers/frmLayers.h"
#include <QTabBar>
#include <QTreeWidget>
#include "dialogs/preferences/frmOptions.h"
#include "graphics/clsBoundingBox.h"
#include "shell/help/frmHelpViewer.h"
#include "shell/help/modHelp.h"
#include "widgets/controls/jHyperlink.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsOptionsDialogs.h"
#include "shell/startup/modApp.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modL10.h"
#include "texts/modCatalogue.h"
#include "texts/modMSGFileKeys.h"
#include "widgets/textinput/jCompositeText.h"
#include "widgets/textinput/jRichTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QStandardPaths>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSet>
#include <QSpinBox>
#include <QTextEdit>

namespace {

class DesignerKeepsWork : public DesignerWindowFixture {
protected:
    frmOUDoc* newCard()
    {
        main->show();
        clickNew();
        // Keys reach the window's shortcuts once it is the active window.
        QApplication::setActiveWindow(main);
        EXPECT_TRUE(QTest::qWaitForWindowActive(main, kWaitForDefaultMs));
        return main->activeDocumentWindow();
    }

    // Answers the next save dialog with a file name after noting its title
    // and filters, then runs what follows.
    static void answerSave(const QString& path, QString* title = nullptr, QStringList* filters = nullptr,
                           std::function<void()> then = {})
    {
        answerFile(path, std::move(then), 0, [title, filters](frmCommonDialog* dialog) {
            if (title)
                *title = dialog->windowTitle();
            if (filters)
                *filters = dialog->nameFilters();
        });
    }

    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static int32_t objectCount(frmOUDoc* w)
    {
        const auto layer = w->getCurrentLayer();
        return layer && layer->getObjects() ? layer->getObjects()->getNumberOfObjects() : -1;
    }

    // Closes the window with its close box, answering the save question
    // with Cancel; true when it asked and the window stayed open.
    bool closeAsksToSave(frmOUDoc* w)
    {
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        if (!sub)
            return false;
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(mb::Cancel);
        sub->close();
        QApplication::processEvents();
        return modMessageBox::recorder().shown().size() == 1 && main->documentWindows().contains(w);
    }
};

TEST_F(DesignerKeepsWork, SaveAsOntoADesignOpenInAnotherWindowIsRefusedAndLeavesItsFile)
{
    frmOUDoc* first = newCard();
    ASSERT_TRUE(first);
    const QString path = appData() + QStringLiteral("/first.kvq");
    QString title;
    QStringList filters;
    // A new design's Save asks with the design format only; the name gets
    // its extension.
    answerSave(appData() + QStringLiteral("/first"), &title, &filters);
    main->action(QStringLiteral("FileSave"))->trigger();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(title, QStringLiteral("Save file as..."));
    EXPECT_EQ(filters, QStringList{QStringLiteral("Tarvel Quillory (*.kvq)")});
    const QByteArray saved = contents(path);

    frmOUDoc* second = newCard();
    ASSERT_TRUE(second && second != first);
    // Save As offers five formats; the first file's name is answered, its
    // replacement confirmed, and the refusal brings the dialog back, which
    // is cancelled.
    bool askedAgain = false;
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Yes);
    answerSave(path, &title, &filters, [&askedAgain] {
        whenDialogShows<frmCommonDialog>([&askedAgain](frmCommonDialog* dialog) {
            askedAgain = true;
            dialog->reject();
        });
    });
    main->action(QStringLiteral("FileSaveAs"))->trigger();
    EXPECT_EQ(filters.size(), 5);
    EXPECT_TRUE(askedAgain);
    bool inUse = false;
    for (const auto& shown : modMessageBox::recorder().shown())
        inUse = inUse
                || shown.text == modCatalogue::text(modMSGFile::key::fileOpenInThisProgram, {QDir::toNativeSeparators(path)});
    EXPECT_TRUE(inUse);
    EXPECT_EQ(contents(path), saved);
    EXPECT_TRUE(second->getDocumentData()->getFilePath().isEmpty());
    EXPECT_TRUE(second->isNewDocument());
    EXPECT_EQ(first->getDocumentData()->getFilePath(), path);
}

TEST_F(DesignerKeepsWork, ClosingALockedOrAWizardMadeDesignAsksToSave)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    // The wizard's design is named after its group and counts as changed.
    EXPECT_EQ(w->getDocumentData()->getCaption(), QStringLiteral("ID Cards - 1"));
    EXPECT_TRUE(w->isModified());
    EXPECT_TRUE(closeAsksToSave(w));

    answerSave(appData() + QStringLiteral("/locked.kvq"));
    main->action(QStringLiteral("FileSave"))->trigger();
    ASSERT_FALSE(w->isModified());
    main->action(QStringLiteral("EditLockObjects"))->trigger();
    ASSERT_TRUE(w->getDocumentSettings()->getLockObjects());
    EXPECT_TRUE(w->isModified());
    EXPECT_TRUE(closeAsksToSave(w));
}

TEST_F(DesignerKeepsWork, AddRectangleByKeysPlacesItCentredAsOneUndoStep)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    ASSERT_EQ(objectCount(w), 0);
    QTest::keyClick(main, Qt::Key_A, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    QTest::keyClick(menu, Qt::Key_R);
    QApplication::processEvents();
    ASSERT_EQ(objectCount(w), 1);
    const ObjectPtr rectangle = w->getCurrentLayer()->getObjects()->getObjectItem(1);
    EXPECT_EQ(rectangle->getObjectType(), infDesignObject::otRectangle);
    const auto page = w->getDocBounds();
    const auto box = rectangle->getBoundingBox();
    ASSERT_TRUE(page && box);
    EXPECT_EQ(box->getWidth(), page->getWidth() / 2);
    EXPECT_EQ(box->getHeight(), page->getHeight() / 2);
    EXPECT_NEAR(box->getX() + box->getWidth() / 2.0, page->getX() + page->getWidth() / 2.0, 1.0);
    EXPECT_NEAR(box->getY() + box->getHeight() / 2.0, page->getY() + page->getHeight() / 2.0, 1.0);
    EXPECT_TRUE(main->action(QStringLiteral("POINTER"))->isChecked());
    // The closed menu hands the activation back (the offscreen platform
    // keeps it on the menu); the canvas has the focus for the next keys.
    QApplication::setActiveWindow(main);
    EXPECT_EQ(QApplication::focusWidget(), w->surface());
    QTest::keyClick(w->surface(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(objectCount(w), 0);
    EXPECT_FALSE(w->canUndo());
}

// Objects added one after another from the Add menu each stand a step down
// and right of the one before (the grid's step when it is shown), back at
// the page's edge where they would leave it, so none hides another.
TEST_F(DesignerKeepsWork, ObjectsAddedOneAfterAnotherStepDownAndRightInsideThePage)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    const auto page = w->getDocBounds();
    ASSERT_TRUE(page && w->getGridSettings());
    w->getGridSettings()->setGridVisibility(false);
    const auto boxOf = [w](int32_t i) { return *w->getCurrentLayer()->getObjects()->getObjectItem(i)->getBoundingBox(); };
    struct Step {
        const char* command;
        bool gridShown;
        int32_t step;
    };
    // A half-page box centred has a quarter page's room to the right:
    // enough rows for it to wrap back across and down.
    std::vector<Step> steps;
    for (int i = 0; i < 12; ++i)
        steps.push_back({i % 2 ? "ObjectsEllipse" : "ObjectsRect", false, 125});
    steps.push_back({"ObjectsEllipse", true, 50});
    w->getGridSettings()->setGridSize(50);
    main->action(QStringLiteral("ObjectsRect"))->trigger();
    ASSERT_EQ(objectCount(w), 1);
    bool wrapped = false;
    QSet<QPair<int32_t, int32_t>> corners{{boxOf(1).getX(), boxOf(1).getY()}};
    for (const Step& s : steps) {
        SCOPED_TRACE(corners.size());
        w->getGridSettings()->setGridVisibility(s.gridShown);
        const auto last = boxOf(1);
        main->action(QString::fromLatin1(s.command))->trigger();
        const auto box = boxOf(1);
        EXPECT_EQ(box.getWidth(), page->getWidth() / 2);
        EXPECT_GE(box.getX(), page->getX());
        EXPECT_GE(box.getY(), page->getY());
        EXPECT_LE(box.getX() + box.getWidth(), page->getX() + page->getWidth());
        EXPECT_LE(box.getY() + box.getHeight(), page->getY() + page->getHeight());
        const bool acrossWrapped = box.getX() == page->getX() && last.getX() + s.step + box.getWidth() >
                                                                      page->getX() + page->getWidth();
        const bool downWrapped = box.getY() == page->getY() && last.getY() + s.step + box.getHeight() >
                                                                     page->getY() + page->getHeight();
        wrapped = wrapped || acrossWrapped || downWrapped;
        EXPECT_TRUE(acrossWrapped || box.getX() == last.getX() + s.step);
        EXPECT_TRUE(downWrapped || box.getY() == last.getY() + s.step);
        EXPECT_FALSE(corners.contains({box.getX(), box.getY()}));
        corners.insert({box.getX(), box.getY()});
    }
    EXPECT_EQ(corners.size(), static_cast<qsizetype>(steps.size() + 1)) << "no object lies on another";
    EXPECT_TRUE(wrapped);
    // A drawn object is placed where it is drawn, and the next one added
    // goes on from the last one the menu placed.
    const auto menuPlaced = boxOf(1);
    ASSERT_TRUE(w->surface()->addObject(infDesignObject::otRectangle, clsBoundingBox(10, 10, 600, 600)));
    EXPECT_EQ(boxOf(1).getX(), 10);
    w->getGridSettings()->setGridVisibility(false);
    main->action(QStringLiteral("ObjectsRect"))->trigger();
    EXPECT_EQ(boxOf(1).getX(), menuPlaced.getX() + 125);
}

// In the designer's dialogs an Alt+letter that no control takes types
// nothing into the box with the focus (it used to type the bare letter).
TEST_F(DesignerKeepsWork, AnUnusedAltLetterTypesNothingInADialogsBoxes)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    for (const char* command : {"mnuDocumentProperties", "ObjectsBarcode"}) {
        SCOPED_TRACE(command);
        int tried = 0;
        whenDialogShows<QDialog>([&tried](QDialog* d) {
            QApplication::setActiveWindow(d);
            ASSERT_TRUE(QTest::qWaitForWindowActive(d, kWaitForDefaultMs));
            // The password boxes take text once a password is asked for.
            if (auto* password = d->findChild<QCheckBox*>(QStringLiteral("chkUsePassword")))
                password->setChecked(true);
            // Line boxes and text editors (a barcode's data) alike.
            for (QWidget* box : d->findChildren<QWidget*>()) {
                auto* line = qobject_cast<QLineEdit*>(box);
                auto* editor = qobject_cast<QTextEdit*>(box);
                if (!(line && !line->isReadOnly()) && !(editor && !editor->isReadOnly()))
                    continue;
                if (!box->isVisible() || !box->isEnabled())
                    continue;
                SCOPED_TRACE(box->objectName().toStdString());
                const auto text = [line, editor] { return line ? line->text() : editor->toPlainText(); };
                box->setFocus();
                line ? line->clear() : editor->clear();
                // Digits: a numeric barcode's data takes nothing else.
                QTest::keyClicks(box, QStringLiteral("12"));
                QTest::keyClick(box, Qt::Key_Q, Qt::AltModifier);
                EXPECT_EQ(text(), QStringLiteral("12"));
                EXPECT_EQ(QApplication::focusWidget(), box);
                ++tried;
            }
            d->reject();
        });
        main->action(QString::fromLatin1(command))->trigger();
        EXPECT_GE(tried, 1);
    }
}

// Save As starts in the folder of the design last saved, unless the user
// cannot write there (a shipped sample's folder in a packaged install):
// then in their documents folder.
TEST_F(DesignerKeepsWork, SaveAsStartsInTheDocumentsFolderWhenTheDesignsFolderIsReadOnly)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString expectedElsewhere = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    struct Case {
        const char* name;
        bool readOnly;
    };
    for (const Case c : {Case{"writable", false}, Case{"read-only", true}}) {
        SCOPED_TRACE(c.name);
        const QString folder = appData() + QStringLiteral("/designs-") + QString::fromLatin1(c.name);
        ASSERT_TRUE(QDir().mkpath(folder));
        answerSave(folder + QStringLiteral("/card.kvq"));
        main->action(QStringLiteral("FileSaveAs"))->trigger();
        ASSERT_EQ(w->getDocumentData()->getFilePath(), folder + QStringLiteral("/card.kvq"));
        if (c.readOnly)
            ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QString startedIn;
        whenDialogShows<frmCommonDialog>([&startedIn](frmCommonDialog* d) {
            startedIn = d->folderPath();
            d->reject();
        });
        main->action(QStringLiteral("FileSaveAs"))->trigger();
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(QDir(startedIn).canonicalPath(), QDir(c.readOnly ? expectedElsewhere : folder).canonicalPath());
    }
}

TEST_F(DesignerKeepsWork, F7HidesAndShowsTheRulers)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    ASSERT_FALSE(w->horizontalRuler()->isHidden());
    QTest::keyClick(w->surface(), Qt::Key_F7);
    EXPECT_TRUE(w->horizontalRuler()->isHidden());
    EXPECT_TRUE(w->verticalRuler()->isHidden());
    EXPECT_FALSE(main->action(QStringLiteral("mnuRuler"))->isChecked());
    QTest::keyClick(w->surface(), Qt::Key_F7);
    EXPECT_FALSE(w->horizontalRuler()->isHidden());
    EXPECT_TRUE(main->action(QStringLiteral("mnuRuler"))->isChecked());
}

TEST_F(DesignerKeepsWork, TheUndoLevelSetInOptionsBoundsUndo)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    whenDialogShows<frmOptions>([](frmOptions* d) {
        d->jstUndoRedoLevel->setValue(3);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    main->action(QStringLiteral("mnuOptions"))->trigger();
    for (int i = 0; i < 5; ++i)
        main->action(QStringLiteral("ObjectsRect"))->trigger();
    ASSERT_EQ(objectCount(w), 5);
    for (int i = 0; i < 5; ++i)
        main->action(QStringLiteral("EditUndo"))->trigger();
    EXPECT_EQ(objectCount(w), 2) << "three steps undone, the two before are kept";
    // A design opened later keeps as many.
    frmOUDoc* next = newCard();
    ASSERT_TRUE(next && next != w);
    EXPECT_EQ(next->surface()->history().getUndoLevel(), 3);
}

// A new text's dialog has no Apply; Apply and then Cancel add nothing. Its
// editor takes Ctrl+B for bold, and Ok adds the text so.
TEST_F(DesignerKeepsWork, ANewTextsDialogAddsOnlyOnOkAndItsEditorTakesTheFormattingKeys)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    bool applyEnabled = true;
    whenDialogShows<frmTextField>([&applyEnabled](frmTextField* d) {
        auto* editor = d->jRTF1->jCompositeText1->getRtbBox();
        QTest::keyClicks(editor, QStringLiteral("Visitor"));
        applyEnabled = d->cmdApply->isEnabled();
        QTest::mouseClick(d->cmdApply, Qt::LeftButton);
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    main->action(QStringLiteral("ObjectsText"))->trigger();
    EXPECT_FALSE(applyEnabled);
    EXPECT_EQ(objectCount(w), 0);
    EXPECT_FALSE(w->canUndo());

    bool bold = false;
    whenDialogShows<frmTextField>([&bold](frmTextField* d) {
        auto* editor = d->jRTF1->jCompositeText1->getRtbBox();
        QTest::keyClicks(editor, QStringLiteral("Visitor"));
        editor->setSelection(0, 7);
        QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier);
        bold = editor->selFormat().bold.value_or(false) && editor->text() == QStringLiteral("Visitor");
        d->cmdOK->click();
    });
    main->action(QStringLiteral("ObjectsText"))->trigger();
    EXPECT_TRUE(bold);
    ASSERT_EQ(objectCount(w), 1);
    const auto text = w->getCurrentLayer()->getObjects()->getObjectItem(1);
    EXPECT_TRUE(text->getObjectData() && text->getObjectType() == infDesignObject::otTextField);
}

// A text of one format opens with all of it selected, so that the toolbar
// and the formatting keys act on the whole text; a text of mixed formats
// opens with the caret at its start, so that a key typed at once adds to
// the text instead of replacing it and its formats.
TEST_F(DesignerKeepsWork, ATextReopensWhollySelectedOnlyWhenItHasOneFormat)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    for (const bool mixed : {false, true}) {
        SCOPED_TRACE(mixed ? "mixed formats" : "one format");
        whenDialogShows<frmTextField>([mixed](frmTextField* d) {
            auto* editor = d->jRTF1->jCompositeText1->getRtbBox();
            QTest::keyClicks(editor, QStringLiteral("Visitor Pass"));
            if (mixed) {
                editor->setSelection(0, 7);
                QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier);
            }
            d->cmdOK->click();
        });
        main->action(QStringLiteral("ObjectsText"))->trigger();
        int32_t selected = -1;
        QString typed;
        whenDialogShows<frmTextField>([&selected, &typed](frmTextField* d) {
            auto* editor = d->jRTF1->jCompositeText1->getRtbBox();
            selected = editor->selLength();
            QTest::keyClicks(editor, QStringLiteral("X"));
            typed = editor->text();
            d->cmdCancel->click();
        });
        main->action(QStringLiteral("EditProperties"))->trigger();
        EXPECT_EQ(selected, mixed ? 0 : 12);
        EXPECT_EQ(typed, mixed ? QStringLiteral("XVisitor Pass") : QStringLiteral("X"));
    }
}

// The barcode dialog refuses blank data and keeps a stored bar ratio its
// list does not offer unless the user picks another.
TEST_F(DesignerKeepsWork, TheBarcodeDialogRefusesBlankDataAndKeepsAStoredRatio)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    bool refused = false;
    whenDialogShows<frmBarcode>([&refused](frmBarcode* d) {
        auto* data = d->jCompositeText1->getRtbBox();
        data->clear();
        QTest::keyClicks(data, QStringLiteral("  "));
        d->SSTab1->setCurrentIndex(3);
        modMessageBox::recorder().clear();
        d->cmdOK->click();
        refused = d->isVisible() && d->SSTab1->currentIndex() == 0 && modMessageBox::recorder().shown().size() == 1 &&
                  modMessageBox::recorder().last().text == QStringLiteral("Please enter data for the barcode.");
        data->clear();
        QTest::keyClicks(data, QStringLiteral("12345"));
        d->cmdOK->click();
    });
    main->action(QStringLiteral("ObjectsBarcode"))->trigger();
    EXPECT_TRUE(refused);
    ASSERT_EQ(objectCount(w), 1);
    const ObjectPtr object = w->getCurrentLayer()->getObjects()->getObjectItem(1);
    auto* barcode = dynamic_cast<clsBarcode*>(object->getObjectData().get());
    ASSERT_TRUE(barcode);
    // Code 39 takes any ratio from 2 to 3; its list offers tenths.
    barcode->setSymbology(modBarcodeAttributes::Code39);
    barcode->getBarcodeProperties()->setBarRatio(2.25);
    whenDialogShows<frmBarcode>([](frmBarcode* d) { d->cmdOK->click(); });
    main->action(QStringLiteral("EditProperties"))->trigger();
    barcode = dynamic_cast<clsBarcode*>(w->getCurrentLayer()->getObjects()->getObjectItem(1)->getObjectData().get());
    ASSERT_TRUE(barcode);
    EXPECT_DOUBLE_EQ(barcode->getBarcodeProperties()->getBarRatio(), 2.25);
}

// A stored ratio the list does not offer is an entry of its own, for every
// symbology that takes a ratio, and Ok keeps it; a symbology of a fixed
// ratio shows its own and keeps the stored one; an entry picked is taken.
TEST_F(DesignerKeepsWork, AStoredBarRatioTheListLacksIsShownAndKept)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    whenDialogShows<frmBarcode>([](frmBarcode* d) {
        auto* data = d->jCompositeText1->getRtbBox();
        data->clear();
        QTest::keyClicks(data, QStringLiteral("12345"));
        d->cmdOK->click();
    });
    main->action(QStringLiteral("ObjectsBarcode"))->trigger();
    ASSERT_EQ(objectCount(w), 1);
    const auto barcode = [w] {
        return dynamic_cast<clsBarcode*>(w->getCurrentLayer()->getObjects()->getObjectItem(1)->getObjectData().get());
    };
    struct Case {
        int32_t symbology;
        double stored;
        const char* shown;
        bool enabled;
        // Industrial 2 of 5 offers its two ratios, the others eleven, and a
        // stored one they lack one more.
        int entries;
        const char* pick; // an entry the user picks, or none
        double kept;
    };
    const Case cases[] = {
        {modBarcodeAttributes::Industrial2Of5, 2.5, "2.5 : 1", true, 3, nullptr, 2.5},
        {modBarcodeAttributes::Industrial2Of5, 3.0, "3.0 : 1", true, 2, nullptr, 3.0},
        {modBarcodeAttributes::Industrial2Of5, 2.5, "2.5 : 1", true, 3, "2.0 : 1", 2.0},
        {modBarcodeAttributes::Code39, 2.25, "2.25 : 1", true, 12, nullptr, 2.25},
        {modBarcodeAttributes::Code39, 3.5, "3.5 : 1", true, 12, nullptr, 3.5},
        {modBarcodeAttributes::Code39, 2.4, "2.4 : 1", true, 11, nullptr, 2.4},
        {modBarcodeAttributes::Postnet, 2.5, "2.0 : 1", false, 11, nullptr, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.symbology << " " << c.stored);
        ASSERT_TRUE(barcode());
        barcode()->setSymbology(c.symbology);
        barcode()->getBarcodeProperties()->setBarRatio(c.stored);
        QString shown;
        bool enabled = false;
        int entries = 0;
        whenDialogShows<frmBarcode>([&](frmBarcode* d) {
            shown = d->cboBarRatio->currentText();
            enabled = d->cboBarRatio->isEnabled();
            entries = d->cboBarRatio->count();
            if (c.pick) {
                d->SSTab1->setCurrentIndex(3);
                const int at = d->cboBarRatio->findText(QString::fromLatin1(c.pick));
                EXPECT_GE(at, 0);
                d->cboBarRatio->setFocus();
                while (at >= 0 && d->cboBarRatio->currentIndex() > at)
                    QTest::keyClick(d->cboBarRatio, Qt::Key_Up);
            }
            d->cmdOK->click();
        });
        main->action(QStringLiteral("EditProperties"))->trigger();
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(entries, c.entries);
        ASSERT_TRUE(barcode());
        EXPECT_DOUBLE_EQ(barcode()->getBarcodeProperties()->getBarRatio(), c.kept);
    }
}

// Beside Show Check Digit and Show Start/Stop Bits on the readable-text tab
// stands a help link to their topics, offered whether or not the box can
// be changed; a click opens the help.
TEST_F(DesignerKeepsWork, TheReadableTextTabOffersHelpOnTheCheckDigitAndStartStopBoxes)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    struct Link {
        const char* name;
        const char* box;
        int32_t topic;
    };
    const Link links[] = {{"jHyperlinkShowCheckDigit", "chkShowCheckdigit", 124},
                          {"jHyperlinkShowStopBit", "chkShowStopBit", 125}};
    bool checked = false;
    whenDialogShows<frmBarcode>([&](frmBarcode* d) {
        auto* data = d->jCompositeText1->getRtbBox();
        data->clear();
        QTest::keyClicks(data, QStringLiteral("12345"));
        d->SSTab1->setCurrentIndex(2);
        QApplication::processEvents();
        for (bool shown : {true, false}) {
            d->chkShowText->setChecked(shown);
            for (const Link& l : links) {
                SCOPED_TRACE(l.name);
                auto* link = d->findChild<jHyperlink*>(QString::fromLatin1(l.name));
                auto* box = d->findChild<QCheckBox*>(QString::fromLatin1(l.box));
                ASSERT_TRUE(link && box);
                EXPECT_EQ(link->getContextId(), l.topic);
                EXPECT_TRUE(link->isVisible());
                // On the box's own row, after it.
                const QRect at(link->mapTo(d, QPoint()), link->size());
                const QRect beside(box->mapTo(d, QPoint()), box->size());
                EXPECT_LT(std::abs(at.center().y() - beside.center().y()), beside.height());
                EXPECT_GE(at.left(), beside.right());
            }
        }
        d->chkShowText->setChecked(true);
        QTest::mouseClick(d->findChild<jHyperlink*>(QStringLiteral("jHyperlinkShowStopBit")), Qt::LeftButton);
        checked = modHelp::openViewer() && modHelp::openViewer()->isVisible();
        if (modHelp::openViewer())
            modHelp::openViewer()->close();
        d->cmdOK->click();
    });
    main->action(QStringLiteral("ObjectsBarcode"))->trigger();
    EXPECT_TRUE(checked) << "the help opens";
}

// File > Open shows the open dialog of designs and templates under its own
// title.
TEST_F(DesignerKeepsWork, FileOpenShowsTheOpenDocumentDialog)
{
    main->show();
    QString title;
    QStringList filters;
    whenDialogShows<frmCommonDialog>([&](frmCommonDialog* files) {
        title = files->windowTitle();
        filters = files->nameFilters();
        files->reject();
    });
    main->action(QStringLiteral("FileOpen"))->trigger();
    EXPECT_EQ(title, QStringLiteral("Open Document..."));
    EXPECT_EQ(filters, QStringList{QStringLiteral("Tarvel Design Files (*.kvq *.kvr)")});
    EXPECT_TRUE(main->documentWindows().isEmpty());
}

// The property bar, driven with keys: each row starts on a card with two
// rectangles in inches, the second selected.
TEST_F(DesignerKeepsWork, ThePropertyBarShowsAndTakesValuesAsTheUserTypesThem)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    w->setDisplayUnit(modMeasurements::unitInches);
    main->action(QStringLiteral("ObjectsRect"))->trigger();
    main->action(QStringLiteral("ObjectsRect"))->trigger();
    ASSERT_EQ(objectCount(w), 2);
    const ObjectPtr active = w->getCurrentLayer()->getObjects()->getObjectItem(1);
    auto* left = main->findChild<QLineEdit*>(QStringLiteral("txtLeftPos"));
    auto* width = main->findChild<QLineEdit*>(QStringLiteral("txtWidth"));
    auto* zoom = main->findChild<QComboBox*>(QStringLiteral("cboZooming"));
    auto* units = main->findChild<QComboBox*>(QStringLiteral("jMeasuringUnit1"));
    ASSERT_TRUE(left && width && zoom && units);
    const auto typeInto = [](QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    };
    const QLocale locale;
    struct Row {
        const char* name;
        std::function<void()> check;
    };
    const Row rows[] = {
        {"at most two decimals, at least one",
         [&] {
             active->move(1234 - active->getBoundingBox()->getX(), 0);
             main->updateObjectDimensions();
             EXPECT_EQ(left->text(), locale.toString(1.23, 'f', 2));
             active->move(1000 - active->getBoundingBox()->getX(), 0);
             main->updateObjectDimensions();
             EXPECT_EQ(left->text(), locale.toString(1.0, 'f', 1));
         }},
        {"a change in the third decimal moves nothing",
         [&] {
             active->move(1000 - active->getBoundingBox()->getX(), 0);
             main->updateObjectDimensions();
             const bool couldUndo = w->canUndo();
             typeInto(left, locale.toString(1.004, 'f', 3));
             EXPECT_EQ(active->getBoundingBox()->getX(), 1000);
             EXPECT_EQ(w->canUndo(), couldUndo);
             typeInto(left, locale.toString(1.25, 'f', 2));
             EXPECT_EQ(active->getBoundingBox()->getX(), 1250);
         }},
        {"two selected show the active object, disabled",
         [&] {
             main->action(QStringLiteral("EditSelectAll"))->trigger();
             ASSERT_EQ(w->selectedCount(), 2);
             EXPECT_FALSE(left->isEnabled());
             EXPECT_FALSE(width->isEnabled());
             EXPECT_FALSE(left->text().isEmpty());
         }},
        {"a character that is no part of a number is not taken",
         [&] {
             left->setFocus();
             left->selectAll();
             QTest::keyClicks(left, QStringLiteral("a1b ") + locale.decimalPoint() + QStringLiteral("5%"));
             EXPECT_EQ(left->text(), QStringLiteral("1") + locale.decimalPoint() + QStringLiteral("5"));
             QTest::keyClick(left, Qt::Key_Return);
             EXPECT_EQ(active->getBoundingBox()->getX(), 1500);
             zoom->setFocus();
             zoom->lineEdit()->selectAll();
             // Typed as a user types: at the box, which has the focus.
             QTest::keyClicks(zoom, QStringLiteral("x150%"));
             EXPECT_EQ(zoom->lineEdit()->text(), QStringLiteral("150"));
             QTest::keyClick(zoom, Qt::Key_Escape);
         }},
        {"every measuring unit is offered", [&] { EXPECT_EQ(units->count(), 8); }},
        {"Escape in the zoom box puts the zoom back",
         [&] {
             const QString before = zoom->currentText();
             zoom->setFocus();
             zoom->lineEdit()->selectAll();
             QTest::keyClicks(zoom, QStringLiteral("300"));
             QTest::keyClick(zoom, Qt::Key_Escape);
             EXPECT_EQ(zoom->currentText(), before);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        w->unselectAll();
        w->surface()->selectObjectAt(1, 0);
        main->refreshUIControls();
        row.check();
    }
}

// The layers window, driven with keys: each row starts with the window
// shown over a card with one selected rectangle.
// View > Layers Window by its key (Ctrl+L) gives the keys to the window it
// opens, so that a keyboard user reaches its tabs and lists at all, and
// Escape there closes it and gives them back to the design.
TEST_F(DesignerKeepsWork, TheLayersWindowOpenedByItsKeyTakesTheKeys)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    QTest::keyClick(main, Qt::Key_L, Qt::ControlModifier);
    WAIT_FOR_TRUE(main->layersWindow() && main->layersWindow()->isVisible());
    frmLayers* layers = main->layersWindow();
    WAIT_FOR_TRUE(QApplication::activeWindow() == layers);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->window(), layers);
    QTest::keyClick(focused, Qt::Key_Escape);
    WAIT_FOR_TRUE(!layers->isVisible());
    WAIT_FOR_TRUE(QApplication::activeWindow() == main);
}

TEST_F(DesignerKeepsWork, TheLayersWindowHandsKeysOnAndStaysClosedWhenEscaped)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    const auto layers = [this] { return main->layersWindow(); };
    struct Row {
        const char* name;
        std::function<void()> check;
    };
    const Row rows[] = {
        {"a key the window does not use reaches the canvas",
         [&] {
             // The tab strip has the focus; it takes no Delete.
             auto* tabs = layers()->findChild<QTabBar*>();
             ASSERT_TRUE(tabs);
             tabs->setFocus();
             QTest::keyClick(tabs, Qt::Key_Delete);
             EXPECT_EQ(objectCount(w), 0);
         }},
        {"the window sees a key before the list: an arrow moves the selected object",
         [&] {
             QTreeWidget* list = layers()->grdLayerList;
             list->setFocus();
             const int32_t x = w->getSelectedObjects()->getObjectItem(1)->getBoundingBox()->getX();
             QTest::keyClick(list, Qt::Key_Right);
             EXPECT_GT(w->getSelectedObjects()->getObjectItem(1)->getBoundingBox()->getX(), x);
             EXPECT_EQ(w->getDocLayers()->getCurrentLayerIndex(), 1);
         }},
        {"a key with Ctrl held only activates the main window",
         [&] {
             layers()->grdLayerList->setFocus();
             const int32_t x = w->getSelectedObjects()->getObjectItem(1)->getBoundingBox()->getX();
             QTest::keyClick(layers()->grdLayerList, Qt::Key_Right, Qt::ControlModifier);
             EXPECT_EQ(w->getSelectedObjects()->getObjectItem(1)->getBoundingBox()->getX(), x);
             EXPECT_EQ(objectCount(w), 1);
         }},
        {"digits stay in the opacity box, a number above 100 is put back as 100",
         [&] {
             QLineEdit* box = layers()->txtOpacityVal;
             auto type = [box](const char* text) {
                 box->setFocus();
                 box->selectAll();
                 QTest::keyClick(box, Qt::Key_Backspace);
                 QTest::keyClicks(box, QString::fromLatin1(text));
                 QTest::keyClick(box, Qt::Key_Return);
             };
             const struct {
                 const char* typed;
                 const char* shown;
                 int opacity;
             } cases[] = {{"40", "40", 40}, {"150", "100", 100}, {"7x5", "75", 75}, {"", "0", 0}, {"100", "100", 100}};
             for (const auto& c : cases) {
                 type(c.typed);
                 EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << c.typed;
                 EXPECT_EQ(w->getCurrentLayer()->getOpacity(), c.opacity) << c.typed;
                 EXPECT_EQ(layers()->sldOpacity->value(), c.opacity) << c.typed;
             }
             // A click into the box selects its number, so typing replaces it.
             QApplication::setActiveWindow(layers());
             ASSERT_TRUE(QTest::qWaitForWindowActive(layers(), kWaitForDefaultMs));
             layers()->grdLayerList->setFocus();
             QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
             QApplication::processEvents();
             EXPECT_EQ(box->selectedText(), box->text());
             // Digits never reached the design.
             EXPECT_EQ(objectCount(w), 1);
             EXPECT_EQ(w->selectedCount(), 1);
         }},
        {"Delete stays in the opacity box, an arrow goes on to the design when it is let go",
         [&] {
             QLineEdit* box = layers()->txtOpacityVal;
             box->setFocus();
             QTest::keyClick(box, Qt::Key_Delete);
             EXPECT_EQ(objectCount(w), 1);
             const int32_t x = w->getSelectedObjects()->getObjectItem(1)->getBoundingBox()->getX();
             QTest::keyClick(box, Qt::Key_Left);
             EXPECT_LT(w->getSelectedObjects()->getObjectItem(1)->getBoundingBox()->getX(), x);
         }},
        {"hiding the current layer lets go of its selection",
         [&] {
             ASSERT_EQ(w->selectedCount(), 1);
             layers()->grdLayerList->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
             EXPECT_EQ(w->selectedCount(), 0);
             // A refresh keeps the layer hidden and nothing selected.
             main->refreshUIControls();
             EXPECT_FALSE(w->getCurrentLayer()->isVisible());
             EXPECT_EQ(layers()->grdLayerList->topLevelItem(0)->checkState(0), Qt::Unchecked);
             EXPECT_EQ(w->selectedCount(), 0);
             layers()->grdLayerList->topLevelItem(0)->setCheckState(0, Qt::Checked);
         }},
        {"Escape closes it for good",
         [&] {
             layers()->grdLayerList->setFocus();
             QTest::keyClick(layers()->grdLayerList, Qt::Key_Escape);
             EXPECT_FALSE(layers() && layers()->isVisible());
             const auto local = modApp::getPrdLocal();
             ASSERT_TRUE(local);
             EXPECT_FALSE(local->getOptionsShowDialogs()->getShowLayersDialog());
             main->refreshUIControls();
             EXPECT_FALSE(main->action(QStringLiteral("mnuLayersWindow"))->isChecked());
             EXPECT_FALSE(layers() && layers()->isVisible());
             newCard();
             main->refreshUIControls();
             EXPECT_FALSE(layers() && layers()->isVisible());
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (!layers() || !layers()->isVisible())
            main->action(QStringLiteral("mnuLayersWindow"))->trigger();
        ASSERT_TRUE(layers() && layers()->isVisible());
        if (objectCount(w) == 0)
            main->action(QStringLiteral("ObjectsRect"))->trigger();
        if (w->selectedCount() == 0)
            w->surface()->selectObjectAt(1, 0);
        ASSERT_EQ(w->selectedCount(), 1);
        row.check();
    }
}

} // namespace
