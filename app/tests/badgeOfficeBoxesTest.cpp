// A badge office's boxes and dialogs in Tessary, driven through the running
// program's windows: the keys of the measurement boxes, Find Template by
// size, Save As and the recent files, a damaged design, and the Layers
// window in the user's language.
#include "app/tests/designerWindowFixture.h"
#include "designer/layers/frmLayers.h"
#include "document/clsCollLayers.h"
#include "document/clsLayer.h"
#include "core/collections/clsItemDescList.h"
#include "fields/kinds/modVariableField.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "templates/chooser/frmFindTemplate.h"
#include "templates/chooser/jSelectTemplate.h"
#include "templates/welcome/frmWelcome.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modMSGFileKeys.h"
#include "texts/modMSGReliabilityKeys.h"
#include "texts/modZDOTextsKeys.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/controls/jTextbox.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

class BadgeOfficeBoxes : public DesignerWindowFixture {
protected:
    void TearDown() override
    {
        modL10::openLanguageDatabase(0);
        DesignerWindowFixture::TearDown();
    }

    static const std::vector<clsRecordingMessageBox::Shown>& shown() { return modMessageBox::recorder().shown(); }
    // Every box shown, for a failure's message.
    static std::string texts()
    {
        QStringList all;
        for (const auto& box : shown())
            all << box.title + QStringLiteral(": ") + box.text;
        return all.join(QStringLiteral(" | ")).toStdString();
    }

    // Types into the widget that has the focus, as the keyboard does.
    static void type(const QString& text)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        QTest::keyClicks(focused, text);
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        QTest::keyClick(focused, k, mods);
    }

    // File New up to the stock chooser, Find Template opened from it and
    // the script run on it; the wizard is cancelled after.
    void inFindTemplate(const std::function<void(frmFindTemplate*)>& script)
    {
        main->show();
        bool ran = false;
        whenDialogShows<frmWelcome>([&](frmWelcome* wizard) {
            for (int i = 0; i < 2; ++i)
                QTest::mouseClick(wizard->cmdNext, Qt::LeftButton);
            whenDialogShows<frmFindTemplate>([&](frmFindTemplate* find) {
                ran = true;
                script(find);
                if (find->isVisible())
                    find->reject();
            });
            QTest::mouseClick(wizard->jSelectTemplate1->cmdFind, Qt::LeftButton);
            wizard->reject();
        });
        main->action(QStringLiteral("FileNew"))->trigger();
        EXPECT_TRUE(ran);
    }

    // Saves the active design with File > Save As under the path.
    void saveAs(const QString& path)
    {
        answerFile(path);
        main->action(QStringLiteral("FileSaveAs"))->trigger();
        QApplication::processEvents();
    }
};

// Ctrl+A in a measurement or number box selects its whole text, so what is
// typed next replaces the value ("1.9" then "2" is 2, not 1.92): Find
// Template's width (the length box the 2D barcode's Dimensions and Page
// Setup share) and its Labels Across, each reached with Tab.
TEST_F(BadgeOfficeBoxes, CtrlAInAMeasurementBoxSelectsItsValueSoTypingReplacesIt)
{
    const QString point = QLocale().decimalPoint();
    const auto retype = [](QLineEdit* box, const QString& first) {
        ASSERT_EQ(QApplication::focusWidget(), box);
        // The cursor at the end of a value typed just now.
        box->deselect();
        box->end(false);
        type(first);
        key(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box->selectedText(), box->text());
        type(QStringLiteral("2"));
        EXPECT_EQ(box->text(), QStringLiteral("2"));
    };
    inFindTemplate([&](frmFindTemplate* find) {
        const struct {
            const char* name;
            QCheckBox* tick;
            QLineEdit* box;
            QString first;
        } boxes[] = {
            {"Label Width Matches", find->chkLabelWidth, find->jLabelWidth->txtNumber, QStringLiteral("1") + point + u'9'},
            {"Labels Across", find->chkLabelsAcross, find->jLabelsAcross->txtSpin, QStringLiteral("19")},
        };
        for (const auto& b : boxes) {
            SCOPED_TRACE(b.name);
            QTest::mouseClick(b.tick, Qt::LeftButton, {}, QPoint(8, b.tick->height() / 2));
            ASSERT_TRUE(b.tick->isChecked());
            key(Qt::Key_Tab);
            retype(b.box, b.first);
        }
    });
}

// Find Template by size finds the stock its chooser shows at that size: the
// 2.625 inch label the summary shows as "2,63 po" is found by "2,63", by
// "2.63" (a point taken too in French) and by its exact "2,625".
TEST_F(BadgeOfficeBoxes, FindTemplateBySizeFindsWhatTheSummaryShows)
{
    modL10::openLanguageDatabase(1);
    struct Case {
        const char* typed;
        int found = -1;
    } cases[] = {{"2,625"}, {"2,63"}, {"2.63"}, {"2.625"}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.typed);
        inFindTemplate([&c](frmFindTemplate* find) {
            QTest::mouseClick(find->chkLabelWidth, Qt::LeftButton, {}, QPoint(8, find->chkLabelWidth->height() / 2));
            ASSERT_TRUE(find->chkLabelWidth->isChecked());
            key(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), find->jLabelWidth->txtNumber);
            type(QString::fromLatin1(c.typed));
            key(Qt::Key_Return);
            c.found = find->lsvProductMap->topLevelItemCount();
        });
    }
    EXPECT_GT(cases[0].found, 0);
    for (const Case& c : cases)
        EXPECT_EQ(c.found, cases[0].found) << c.typed;
}

// Find Template's results name each category in the user's language, as
// Select Template's Card Type does, and the match taken there is chosen in
// Select Template under the same name.
TEST_F(BadgeOfficeBoxes, FindTemplatesResultsNameTheirCategoriesInTheLanguage)
{
    modL10::openLanguageDatabase(1);
    main->show();
    QStringList categories;
    QString taken;
    QString chosen;
    whenDialogShows<frmWelcome>([&](frmWelcome* wizard) {
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(wizard->cmdNext, Qt::LeftButton);
        whenDialogShows<frmFindTemplate>([&](frmFindTemplate* find) {
            QTest::mouseClick(find->chkLabelWidth, Qt::LeftButton, {}, QPoint(8, find->chkLabelWidth->height() / 2));
            key(Qt::Key_Tab);
            type(QStringLiteral("2"));
            key(Qt::Key_Return);
            for (int row = 0; row < find->lsvProductMap->topLevelItemCount(); ++row)
                categories << find->lsvProductMap->topLevelItem(row)->text(0);
            ASSERT_EQ(QApplication::focusWidget(), find->lsvProductMap);
            taken = find->lsvProductMap->currentItem()->text(0);
            // Enter in the list takes its current row.
            key(Qt::Key_Return);
            EXPECT_FALSE(find->isVisible());
        });
        QTest::mouseClick(wizard->jSelectTemplate1->cmdFind, Qt::LeftButton);
        chosen = wizard->jSelectTemplate1->cboCategory->currentText();
        wizard->reject();
    });
    main->action(QStringLiteral("FileNew"))->trigger();
    EXPECT_TRUE(categories.contains(QStringLiteral("Feuilles de rapport"))) << categories.join(u'|').toStdString();
    EXPECT_FALSE(categories.contains(QStringLiteral("Report Sheets"))) << categories.join(u'|').toStdString();
    EXPECT_EQ(chosen, taken);
}

// Save As onto a design open in another window of the program says so, and
// the file dialog comes back for another name; the other design is kept.
TEST_F(BadgeOfficeBoxes, SaveAsOntoADesignOpenInAnotherWindowSaysItIsOpenInThisProgram)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("front desk.kvq"));
    ASSERT_TRUE(newCard());
    saveAs(path);
    ASSERT_TRUE(QFileInfo(path).isFile());
    const QByteArray first = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_TRUE(newCard());
    modMessageBox::recorder().clear();
    // Yes to replacing the file, which the file dialog asks first.
    modMessageBox::recorder().queueReply(mb::Yes);
    bool askedAgain = false;
    answerFile(path, [&askedAgain] {
        whenModalShows([&askedAgain](QWidget* modal) {
            askedAgain = qobject_cast<frmCommonDialog*>(modal) != nullptr;
            QMetaObject::invokeMethod(modal, "reject");
        });
    });
    main->action(QStringLiteral("FileSaveAs"))->trigger();
    QApplication::processEvents();
    ASSERT_EQ(shown().size(), 2u) << texts();
    EXPECT_EQ(shown()[1].text,
              modCatalogue::text(modMSGFile::key::fileOpenInThisProgram, {QDir::toNativeSeparators(path)}));
    EXPECT_TRUE(askedAgain);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), first);
}

// A recent file that is gone is told once and leaves the list; the other
// recent files stay.
TEST_F(BadgeOfficeBoxes, ARecentFileThatIsGoneLeavesTheListAfterItsMessage)
{
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("kept.kvq"));
    const QString gone = dir.filePath(QStringLiteral("gone.kvq"));
    ASSERT_TRUE(newCard());
    saveAs(kept);
    ASSERT_TRUE(newCard());
    saveAs(gone);
    const auto user = modApp::getPrdUser();
    ASSERT_TRUE(user);
    ASSERT_EQ(user->getRecentFiles().value(0), QFileInfo(gone).absoluteFilePath());
    ASSERT_TRUE(QFile::remove(gone));
    QAction* first = main->action(QStringLiteral("mnuFilesRecent0"));
    ASSERT_TRUE(first && first->isVisible());
    modMessageBox::recorder().clear();
    first->trigger();
    QApplication::processEvents();
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_EQ(user->getRecentFiles(), QStringList{QFileInfo(kept).absoluteFilePath()});
    EXPECT_FALSE(first->text().contains(QStringLiteral("gone.kvq"))) << first->text().toStdString();
}

// A damaged design opened from File > Open is named and said to be damaged,
// in the user's language, in the box the files too large to open get; no
// box shows the routine that read it.
TEST_F(BadgeOfficeBoxes, ADamagedDesignIsNamedAndToldInTheUsersLanguage)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("card.kvq"));
    ASSERT_TRUE(newCard());
    saveAs(good);
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"cut short.kvq", bytes.left(bytes.size() / 2)},
        {"no design.kvq", QByteArray("this is no design at all")},
    };
    main->closeAllDocumentWindows();
    for (const int language : {0, 1, 3}) {
        modL10::openLanguageDatabase(language);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in language " + std::to_string(language));
            const QString path = dir.filePath(QString::fromLatin1(c.name));
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.bytes);
            out.close();
            modMessageBox::recorder().clear();
            answerFile(path);
            main->action(QStringLiteral("FileOpen"))->trigger();
            QApplication::processEvents();
            // Then Open's list of the files it could not open.
            ASSERT_EQ(shown().size(), 2u) << texts();
            EXPECT_EQ(shown()[0].text, modCatalogue::text(modZDOTexts::key::fileIsDamaged, {path}));
            EXPECT_EQ(shown()[0].title, modCatalogue::text(modMSGReliability::key::titleFileNotOpened));
            EXPECT_TRUE(shown()[1].text.endsWith(path)) << texts();
            for (const auto& box : shown())
                for (const char* routine : {"readFromFile", "readObject", "openDocument", "readFromBuffer"})
                    EXPECT_FALSE(box.text.contains(QLatin1String(routine))) << texts();
            EXPECT_EQ(main->openDocumentWindowCount(), 0);
        }
    }
}

// In Dutch the Layers window names a new design's layer and its objects'
// kinds in Dutch, the layer's name whole, and a new serial field is named
// in Dutch; a design saved in English keeps its layer's English name.
TEST_F(BadgeOfficeBoxes, TheLayersWindowReadsInTheUsersLanguageWithTheLayerNameWhole)
{
    QTemporaryDir dir;
    const QString english = dir.filePath(QStringLiteral("english.kvq"));
    ASSERT_TRUE(newCard());
    saveAs(english);
    main->closeAllDocumentWindows();

    modL10::openLanguageDatabase(3);
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    addText(w, QStringLiteral("Anna"), {150, 150}, {1600, 550});
    click("tlbMenuOptions", "LAYERS");
    frmLayers* layers = main->layersWindow();
    ASSERT_TRUE(layers && layers->isVisible());
    QApplication::processEvents();
    ASSERT_EQ(layers->grdLayerList->topLevelItemCount(), 1);
    QTreeWidgetItem* row = layers->grdLayerList->topLevelItem(0);
    EXPECT_EQ(row->text(1), QStringLiteral("Laag 1"));
    const int needed = layers->grdLayerList->fontMetrics().horizontalAdvance(row->text(1));
    EXPECT_GE(layers->grdLayerList->header()->sectionSize(1), needed + 8)
        << "the name column shows " << layers->grdLayerList->header()->sectionSize(1) << " of " << needed;
    layers->tabLayers->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_GE(layers->grdObjects->topLevelItemCount(), 1);
    EXPECT_EQ(layers->grdObjects->topLevelItem(0)->text(1), QStringLiteral("tekstveld"));
    // A new serial field of a text is named in Dutch too.
    clsItemDescList fields;
    EXPECT_EQ(modVariableField::createVFDesc(&fields, modVariableField::vfSerialNumber)->getName(),
              QStringLiteral("Serienummer"));

    answerFile(english);
    main->action(QStringLiteral("FileOpen"))->trigger();
    QApplication::processEvents();
    frmOUDoc* opened = main->activeDocumentWindow();
    ASSERT_TRUE(opened && opened != w);
    EXPECT_EQ(opened->getDocLayers()->getLayerItem(1)->getLayerName(), QStringLiteral("Layer 1"));
}

} // namespace
