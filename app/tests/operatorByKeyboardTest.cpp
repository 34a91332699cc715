// The operator window of the ID-card program by keyboard alone, as an
// operator without a mouse works in it: the records moved through and found,
// a record added, the badge previewed and printed to a PDF file, the
// record's history looked at, the user logged out and in again. Only keys
// where the application sends them: access keys, Tab, arrows, Enter, Esc
// and typing.
#include "app/tests/keyboardDriving.h"
#include "app/tests/operatorProgram.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jDBFind.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "records/list/jRecordSelector.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "shell/startup/frmLogin.h"
#include "testsupport/pdfPages.h"
#include "windows/operator/frmHistory.h"
#include "windows/operator/jAdminResCardSourceCombo.h"
#include "windows/print/frmPreview.h"
#include "windows/print/jPrintPreview.h"
#include "windows/report/frmReportPrint.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

class OperatorByKeyboard : public OperatorProgram, public KeyboardDriving {
protected:
    // The operator window on screen, as the window manager gives it the keys.
    frmOperator* showOperator()
    {
        frmOperator* w = startOperator();
        if (!w)
            return nullptr;
        w->show();
        activate(w);
        return w;
    }

    // The widgets Tab stops at from the focused one until it comes back to
    // it (at most limit stops), by name.
    static QStringList tabStops(int limit = 60)
    {
        QStringList stops;
        QWidget* start = QApplication::focusWidget();
        for (int i = 0; i < limit; ++i) {
            key(Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            stops << QString::fromStdString(focusName());
            if (now == start)
                break;
        }
        return stops;
    }

    // The record's last name as the form of the editor shows it.
    static QString lastNameShown(frmOperator* w)
    {
        QLineEdit* last = w->jDBEditor_CardHolder->jRecordData1->jrmRecordsControl->entry(QStringLiteral("Last"));
        return last ? last->text() : QString();
    }
};

// A record found with the editor's find box, the list moved on from it
// with the arrows, the record shown alone by the View menu, and its badge
// previewed and printed to a PDF file through the Print dialog, by keys
// alone. The PDF holds that record's badge and its history the print.
TEST_F(OperatorByKeyboard, ARecordFoundAndMovedToIsPreviewedAndPrintedToAPdf)
{
    frmOperator* w = showOperator();
    ASSERT_TRUE(w);
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("badge.pdf"));

    // The window opens in the single record view; the View menu shows the
    // list. Ctrl+F, a last name and Enter find the record; Tab goes on to
    // the list, where Down moves to the next record; the View menu shows it
    // alone.
    ASSERT_EQ(w->jDBEditor_CardHolder->getRecordViewMode(), 0);
    menu(Qt::Key_V, Qt::Key_P);
    activate(w);
    ASSERT_EQ(w->jDBEditor_CardHolder->getRecordViewMode(), 1);
    key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), w->jDBEditor_CardHolder->jDBFind1->txtFindWhat);
    QTest::keyClicks(keysGoTo(), QStringLiteral("Lee12"));
    key(Qt::Key_Return);
    ASSERT_EQ(w->currentCardholderID(), cardID(12));
    tabTo(w->jDBEditor_CardHolder->jRecordList1);
    key(Qt::Key_Down);
    // (The offscreen platform leaves the activation with a closed menu.)
    menu(Qt::Key_V, Qt::Key_S);
    activate(w);
    ASSERT_EQ(w->jDBEditor_CardHolder->getRecordViewMode(), 0);
    const QString shownID = w->currentCardholderID();
    ASSERT_NE(shownID, cardID(12)) << "Down in the list stayed";
    const QString shownLast = lastNameShown(w);
    ASSERT_FALSE(shownLast.isEmpty());

    // Ctrl+P opens Print; its Preview shows the badge and Esc closes it;
    // Alt+I and End choose the PDF printer, Enter prints and asks for the
    // file's name.
    bool printed = false;
    bool previewed = false;
    bool named = false;
    byKeys<QDialog>(printed, [&](QDialog* print) {
        ASSERT_EQ(print->objectName(), QStringLiteral("frmPrint"));
        byKeys<frmPreview>(previewed, [](frmPreview*) { key(Qt::Key_Escape); });
        accessKey(print->findChild<QPushButton*>(QStringLiteral("cmdPreview"))->text());
        WAIT_FOR_TRUE(previewed);
        activate(print);
        auto* printers = print->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
        ASSERT_TRUE(printers);
        key(Qt::Key_I, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), printers);
        key(Qt::Key_End);
        ASSERT_EQ(printers->currentText(), clsPrinter::pdfPrinterName());
        byKeys<frmCommonDialog>(named, [&](frmCommonDialog* files) {
            QWidget* name = QApplication::focusWidget();
            ASSERT_TRUE(name && files->isAncestorOf(name)) << "the file dialog has no focus";
            key(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, pdf);
            key(Qt::Key_Return);
        });
        key(Qt::Key_Return);
    });
    key(Qt::Key_P, Qt::ControlModifier);
    WAIT_FOR_TRUE(printed);
    EXPECT_TRUE(previewed) << "Preview showed nothing";
    ASSERT_TRUE(named) << "Print asked for no file name";
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    ASSERT_TRUE(QFile::exists(pdf));
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages.front().contains(shownLast)) << pages.front().toStdString();
    EXPECT_EQ(sqlite3(modFilePathsCommon::getAdminDBPath(), QStringLiteral("SELECT CardHolderID FROM logPerson")),
              shownID.toStdString());
}

// The operator window shows no side of the card: a two-sided badge whose
// design was left on its back side is previewed from its front.
TEST_F(OperatorByKeyboard, APreviewOfATwoSidedBadgeOpensOnItsFront)
{
    frmOperator* w = showOperator();
    ASSERT_TRUE(w);
    const auto document = w->getSelectedCardSource()->getDocument();
    ASSERT_TRUE(document);
    clsDesign& design = *clsCollDesigns::ofDocument(*document)->getCurrentDesign();
    design.setDoubleSided(true);
    design.setDesignSide(DesignSide::back);
    int32_t side = -1;
    bool printed = false;
    bool previewed = false;
    byKeys<QDialog>(printed, [&](QDialog* print) {
        byKeys<frmPreview>(previewed, [&side](frmPreview* d) {
            side = d->preview()->currentSide();
            key(Qt::Key_Escape);
        });
        accessKey(print->findChild<QPushButton*>(QStringLiteral("cmdPreview"))->text());
        WAIT_FOR_TRUE(previewed);
        activate(print);
        key(Qt::Key_Escape);
    });
    key(Qt::Key_P, Qt::ControlModifier);
    WAIT_FOR_TRUE(printed);
    ASSERT_TRUE(previewed);
    EXPECT_EQ(side, 0) << "the preview opened on the back";
}

// History... by its key: Tab goes from the list of entries on to Export,
// Print and Close (the list does not keep it cell after cell), Enter from
// the list prints the entries (Print is the default button) and Esc closes
// the report's dialog and then History.
TEST_F(OperatorByKeyboard, TheHistoryIsWalkedByTabAndLeftByEsc)
{
    frmOperator* w = showOperator();
    ASSERT_TRUE(w);
    // The record has a few entries: more cells than a user would tab past.
    for (int i = 0; i < 3; ++i)
        w->logRecords(infRecordEditorHost::LogPrint, {w->jDBEditor_CardHolder->currentKey()});
    QStringList stops;
    bool reported = false;
    bool closed = false;
    byKeys<frmHistory>(closed, [&](frmHistory* h) {
        ASSERT_EQ(h->rowCount(), 3);
        ASSERT_EQ(QApplication::focusWidget(), h->jrsLogs);
        stops = tabStops(6);
        backTo(h->jrsLogs);
        byKeys<frmReportPrint>(reported, [](frmReportPrint*) { key(Qt::Key_Escape); });
        key(Qt::Key_Return);
        WAIT_FOR_TRUE(reported);
        activate(h);
        key(Qt::Key_Escape);
    });
    accessKey(w->cmdHistory->text());
    WAIT_FOR_TRUE(closed);
    EXPECT_EQ(stops.mid(0, 4).join(u' ').toStdString(), "cmdSave cmdPrint cmdClose cmdHelp");
    EXPECT_TRUE(reported) << "Enter in the list printed nothing";
}

// Tab goes through the editor in the order a user sees it: the list, then
// the fields of the record's form, then the bar below with History and the
// card-ID box. The form's frame itself shows no focus and takes none.
// While a record is added, Tab goes from Save and Cancel to the form's
// fields, and the typed record is saved by Ctrl+S.
TEST_F(OperatorByKeyboard, TabGoesThroughTheRecordsFormBeforeTheBarBelowIt)
{
    frmOperator* w = showOperator();
    ASSERT_TRUE(w);
    jDBEditor* e = w->jDBEditor_CardHolder;
    e->jRecordList1->setFocus(Qt::TabFocusReason);
    const QStringList browsing = tabStops();
    const auto at = [](const QStringList& stops, const char* name) { return stops.indexOf(QString::fromLatin1(name)); };
    EXPECT_EQ(at(browsing, "fraRecordData"), -1) << browsing.join(u' ').toStdString();
    ASSERT_GE(at(browsing, "txtField_Last"), 0) << browsing.join(u' ').toStdString();
    EXPECT_LT(at(browsing, "txtField_CardID"), at(browsing, "txtField_Last"));
    EXPECT_LT(at(browsing, "txtField_Last"), at(browsing, "cmdHistory")) << browsing.join(u' ').toStdString();
    EXPECT_LT(at(browsing, "txtField_Last"), at(browsing, "txtScan")) << browsing.join(u' ').toStdString();

    // Alt+N adds a record, its first field takes the typing.
    accessKey(e->cmdAdd->text());
    WAIT_FOR_TRUE(e->getRecordAction() == jDBEditor::ActionAdd);
    EXPECT_EQ(QApplication::focusWidget(), e->jRecordData1->jrmRecordsControl->entry(QStringLiteral("CardID")));
    QTest::keyClicks(keysGoTo(), QStringLiteral("C3000"));
    e->cmdCancel->setFocus(Qt::TabFocusReason);
    const QStringList adding = tabStops();
    EXPECT_EQ(adding.mid(0, 3).join(u' ').toStdString(), "txtField_ID txtField_CardID txtField_First");
    tabTo(e->jRecordData1->jrmRecordsControl->entry(QStringLiteral("Last")));
    QTest::keyClicks(keysGoTo(), QStringLiteral("Quist"));
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(e->getRecordAction(), jDBEditor::ActionView);
    EXPECT_EQ(sqlite3(database, QStringLiteral("SELECT Last FROM Cardholders WHERE CardID = 'C3000'")), "Quist");
}

// File > Log Out and the log-in typed again: the records come back with
// the keys in the find box, where an operator starts.
TEST_F(OperatorByKeyboard, BackFromLoggingInAgainTheKeysAreInTheFindBox)
{
    frmOperator* w = showOperator();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(addUser(QStringLiteral("ops"), QStringLiteral("Operators"),
                                    {Role::Add, Role::Modify, Role::Print}, QStringLiteral("pw")));
    bool loggedIn = false;
    byKeys<frmLogin>(loggedIn, [](frmLogin* d) {
        ASSERT_EQ(QApplication::focusWidget(), d->txtUserName);
        key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(d->txtUserName, QStringLiteral("ops"));
        key(Qt::Key_Tab);
        QTest::keyClicks(keysGoTo(), QStringLiteral("pw"));
        key(Qt::Key_Return);
    });
    menu(Qt::Key_F, QKeySequence::mnemonic(w->mnuLogOut->text())[0].key());
    WAIT_FOR_TRUE(loggedIn);
    activate(w);
    ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("ops"));
    ASSERT_EQ(w->stkMain->currentWidget(), w->fraWork);
    EXPECT_EQ(QApplication::focusWidget(), w->jDBEditor_CardHolder->jDBFind1->txtFindWhat) << focusName();
}

} // namespace

#include "app/tests/designerWindowFixture.h"
#include "designer/layers/frmLayers.h"
#include "document/clsCollLayers.h"
#include "document/clsLayer.h"
#include "templates/welcome/frmWelcome.h"
#include "widgets/controls/jDrawWidth.h"
#include "widgets/controls/jFontSize.h"
#include "core/helpers/modMeasurements.h"
#include "document/clsCollObj.h"
#include "document/clsObject.h"

namespace {

// The designer with a new card of the wizard's default stock, by keys.
class DesignerByKeyboard : public DesignerWindowFixture, public KeyboardDriving {
protected:
    void SetUp() override
    {
        DesignerWindowFixture::SetUp();
        main->show();
        main->resize(1400, 900);
        activate(main);
        bool wizard = false;
        byKeys<frmWelcome>(wizard, [](frmWelcome*) { key(Qt::Key_F, Qt::AltModifier); });
        menu(Qt::Key_F, Qt::Key_N);
        WAIT_FOR_TRUE(wizard);
        activate(main);
        w = main->activeDocumentWindow();
        ASSERT_TRUE(w);
    }
    // The menu-bar item of that action, by its menu's key and its own.
    void choose(const char* action)
    {
        QAction* item = main->action(QString::fromLatin1(action));
        ASSERT_TRUE(item) << action;
        for (QAction* title : main->menuBar()->actions())
            if (title->menu() && title->menu()->actions().contains(item)) {
                menu(QKeySequence::mnemonic(title->text())[0].key(), QKeySequence::mnemonic(item->text())[0].key());
                // (The offscreen platform leaves the activation with the closed menu.)
                activate(main);
                return;
            }
        FAIL() << action << " is on no menu of the menu bar";
    }
    frmOUDoc* w = nullptr;
};

// A size typed into the font-size box or a width into the line-width box
// of the property bar (clicked into, as the bar is reached), and Enter:
// the selected object takes the value and the keys are back in the design,
// where the arrows move the object again.
TEST_F(DesignerByKeyboard, EnterInTheFontSizeAndLineWidthBoxesAppliesAndGivesTheKeysBackToTheDesign)
{
    struct Case {
        const char* add;
        int32_t property;
        QComboBox* (*box)(frmMain*);
        const char* typed;
        QVariant wanted;
    };
    const Case cases[] = {
        {"ObjectsText", infDesignObject::pidFontSize,
         [](frmMain* m) { return m->findChild<jFontSize*>(QStringLiteral("jFontSize1"))->cboFontSize; }, "31",
         QVariant(31)},
        {"ObjectsRect", infDesignObject::pidOutlineWidth,
         [](frmMain* m) { return m->findChild<jDrawWidth*>(QStringLiteral("jDrawWidth1"))->cboDrawWidth; }, "6",
         QVariant(modMeasurements::convertToMils(modMeasurements::unitPoints, 6))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.add);
        // A text is typed into its dialog first, Shift+Tab back to Ok.
        bool typed = false;
        if (c.property == infDesignObject::pidFontSize)
            byKeys<frmTextField>(typed, [](frmTextField* d) {
                QTest::keyClicks(keysGoTo(), QStringLiteral("Badge"));
                backTo(d->cmdOK);
                key(Qt::Key_Return);
            });
        choose(c.add);
        if (c.property == infDesignObject::pidFontSize) {
            WAIT_FOR_TRUE(typed);
            activate(main);
        }
        ObjectPtr object = w->getSelectedObjects()->getObjectItem(1);
        ASSERT_TRUE(object);
        ASSERT_EQ(QApplication::focusWidget(), w->surface());
        QComboBox* box = c.box(main);
        ASSERT_TRUE(box && box->isEnabled());
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        ASSERT_TRUE(box->lineEdit()->hasFocus());
        key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(keysGoTo(), QString::fromLatin1(c.typed));
        key(Qt::Key_Return);
        EXPECT_EQ(object->getProperty(c.property).toDouble(), c.wanted.toDouble());
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w->surface(); }, kWaitForDefaultMs))
            << focusName();
        const int32_t x = object->getBoundingBox()->getX();
        key(Qt::Key_Right);
        EXPECT_GT(object->getBoundingBox()->getX(), x) << "the arrow did not move the object";
    }
}

// In the layers window the arrows move the design's objects, as typed in
// the design, while the list was clicked; Tabbed into, the list takes Up,
// Down, Home and End itself and they pick the current layer, the objects
// staying where they are.
TEST_F(DesignerByKeyboard, TheLayerListTabbedIntoPicksALayerWithTheArrows)
{
    choose("ObjectsRect");
    ObjectPtr object = w->getSelectedObjects()->getObjectItem(1);
    ASSERT_TRUE(object);
    const auto x = [&object] { return object->getBoundingBox()->getX(); };
    key(Qt::Key_L, Qt::ControlModifier);
    WAIT_FOR_TRUE(main->layersWindow() && main->layersWindow()->isVisible());
    frmLayers* layers = main->layersWindow();
    activate(layers);
    QWidget* add = layers->tlbLayersList->widgetForAction(layers->button(QStringLiteral("ADD LAYER")));
    ASSERT_TRUE(add);
    tabTo(add);
    key(Qt::Key_Space);
    WAIT_FOR_TRUE(w->getDocLayers()->getNumberOfLayers() == 2);
    ASSERT_EQ(w->getDocLayers()->getCurrentLayerIndex(), 1) << "a new layer comes on top";
    activate(layers);

    const int32_t before = x();
    tabTo(layers->grdLayerList);
    key(Qt::Key_Down);
    EXPECT_EQ(w->getDocLayers()->getCurrentLayerIndex(), 2);
    key(Qt::Key_Home);
    EXPECT_EQ(w->getDocLayers()->getCurrentLayerIndex(), 1);
    EXPECT_EQ(x(), before) << "the arrows moved the design's objects";

    // Clicked, the list hands the arrows to the design.
    key(Qt::Key_End);
    ASSERT_EQ(w->getDocLayers()->getCurrentLayerIndex(), 2);
    choose("EditSelectAll");
    activate(layers);
    QTreeWidgetItem* row = layers->grdLayerList->topLevelItem(1);
    ASSERT_TRUE(row);
    QTest::mouseClick(layers->grdLayerList->viewport(), Qt::LeftButton, {},
                      layers->grdLayerList->visualItemRect(row).center());
    ASSERT_EQ(w->getDocLayers()->getCurrentLayerIndex(), 2);
    activate(layers);
    key(Qt::Key_Right);
    EXPECT_GT(x(), before) << "the arrow did not reach the design";
}

} // namespace
