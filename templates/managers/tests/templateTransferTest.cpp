// Template files to and from the catalogue: an export imported elsewhere
// and exported again gives the same bytes; damaged files are refused; the
// standard stock is never replaced by an import; a custom product of the
// same name, or an existing file, is replaced only when the user says so.
#include "testsupport/waitFor.h"
#include "core/container/clsCompressedString.h"
#include "core/files/modFilePathsCommon.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "document/modDocumentFile.h"
#include "shell/databases/modSeedDatabase.h"
#include "shell/tests/shellTestSupport.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/catalogue/tests/templateTestSupport.h"
#include "templates/chooser/modTemplatePreview.h"
#include "templates/managers/clsReplaceFilesDialog.h"
#include "templates/managers/frmCustomTemplateManager.h"
#include "templates/managers/frmExportTemplates.h"
#include "templates/managers/frmReplaceFiles.h"
#include "templates/managers/modTemplateTransfer.h"
#include "shell/tests/modalDriver.h"
#include "texts/modServices.h"
#include "texts/modTextsDialogs.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const QString kCustom = QStringLiteral("Custom Badges");
const QString kStandard = QStringLiteral("CR80 - Slot Punch");

class TemplateTransfer : public FreshAppData {
protected:
    static void SetUpTestSuite() { surfaceTest::installServices(); }
    void SetUp() override
    {
        FreshAppData::SetUp();
        for (const auto& [catalogue, name] : {std::pair{&db, "one.dat"}, std::pair{&other, "two.dat"}}) {
            const QString path = m_dir.filePath(QString::fromLatin1(name));
            ASSERT_TRUE(modSeedDatabase::createDatabaseFromSeed(
                path, modFilePathsCommon::getSeedSqlPath(QStringLiteral("tarvelLabelTemplates.sql"))));
            ASSERT_TRUE(catalogue->openFile(path));
        }
        modMessageBox::recorder().clear();
    }

    // A custom product: the standard one renamed, three across.
    void addCustom(clsTemplateDB& catalogue, const QString& name, int32_t columns)
    {
        auto product = catalogue.getLabelData(kStandard);
        product->setProductName(name);
        product->setColumns(columns);
        ASSERT_TRUE(catalogue.addProduct(*product, kCustom));
    }

    QString file(const QString& name) const { return m_dir.filePath(name); }

    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void write(const QString& path, const QByteArray& data)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    QTemporaryDir m_dir;
    clsTemplateDB db;
    clsTemplateDB other;
};

TEST_F(TemplateTransfer, AnExportImportedElsewhereExportsToTheSameBytes)
{
    addCustom(db, QStringLiteral("Visitor Badge"), 3);
    const QString first = file(QStringLiteral("Visitor Badge.kvr"));
    EXPECT_TRUE(modTemplateTransfer::exportProducts(db, {QStringLiteral("Visitor Badge")}, {first}).isEmpty());
    EXPECT_EQ(modTemplateTransfer::importTemplateFiles(other, {first}, kCustom), QStringList{QStringLiteral("Visitor Badge")});
    EXPECT_TRUE(other.isCustomProduct(QStringLiteral("Visitor Badge")));
    const QString second = file(QStringLiteral("again.kvr"));
    modTemplateTransfer::exportProducts(other, {QStringLiteral("Visitor Badge")}, {second});
    EXPECT_FALSE(bytes(first).isEmpty());
    EXPECT_EQ(bytes(second), bytes(first));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

// A file made elsewhere, with measures of every kind (fractions of a mil,
// a negative gap, the page turned, rounded corners, an elliptic cut-out,
// every way of combining one), keeps each of them through an import and an
// export.
TEST_F(TemplateTransfer, EveryMeasureOfAFileComesBackThroughTheCatalogue)
{
    clsTemplateInfo made;
    made.setProductName(QStringLiteral("Round Trip A4"));
    made.setPageWidth(11692.913385826772);
    made.setPageHeight(8267.716535433071);
    made.setPageOrientation(2);
    made.setPageType(1);
    made.setRows(7);
    made.setColumns(3);
    made.setLeftMargin(283.46456692913387);
    made.setTopMargin(590.551);
    made.setRowSeparation(-12.7);
    made.setColumnSeparation(98.4251968503937);
    const ObjectPtr outline = made.getOutlineObject();
    outline->setLabelWidth(2480);
    outline->setLabelHeight(1417);
    outline->setLabelRDW(125);
    outline->setLabelRDH(90);
    templateTest::addEllipseCutout(made, 100, 150, 300, 200);
    for (const auto mode : {clsRegion::rgnAnd, clsRegion::rgnOr, clsRegion::rgnXor, clsRegion::rgnDiff}) {
        auto cutout = std::make_shared<clsObject>();
        cutout->initializeForCutout(0);
        cutout->setLabelXPos(40 + 10 * clsRegion::storedValueOf(mode));
        cutout->setLabelYpos(60);
        cutout->setLabelWidth(333);
        cutout->setLabelHeight(77);
        cutout->setLabelRDW(11);
        cutout->setLabelRDH(7);
        cutout->setCombineMode(mode);
        ObjectPtr added = cutout;
        made.getClipObjects()->addObjectToBottom(added);
    }
    const QString first = file(QStringLiteral("made.kvr"));
    ASSERT_TRUE(made.writeToFile(first));
    ASSERT_EQ(modTemplateTransfer::importTemplateFiles(other, {first}, kCustom), QStringList{made.getProductName()});
    const QString second = file(QStringLiteral("again.kvr"));
    ASSERT_TRUE(modTemplateTransfer::exportProducts(other, {made.getProductName()}, {second}).isEmpty());
    // The file holds each measure to fifteen digits: the export gives the
    // same file, and the record read from it the same measures.
    EXPECT_EQ(bytes(second), bytes(first));
    clsTemplateInfo sent;
    clsTemplateInfo back;
    ASSERT_TRUE(sent.readFromFile(first));
    ASSERT_TRUE(back.readFromFile(second));
    EXPECT_DOUBLE_EQ(back.getPageWidth(), sent.getPageWidth());
    EXPECT_DOUBLE_EQ(back.getPageHeight(), sent.getPageHeight());
    EXPECT_DOUBLE_EQ(back.getLeftMargin(), sent.getLeftMargin());
    EXPECT_DOUBLE_EQ(back.getTopMargin(), sent.getTopMargin());
    EXPECT_DOUBLE_EQ(back.getRowSeparation(), -12.7);
    EXPECT_DOUBLE_EQ(back.getColumnSeparation(), sent.getColumnSeparation());
    EXPECT_EQ(back.getRows(), 7);
    EXPECT_EQ(back.getColumns(), 3);
    EXPECT_EQ(back.getPageOrientation(), 2);
    EXPECT_EQ(back.getPageType(), 1);
    ASSERT_EQ(back.getClipObjects()->getNumberOfObjects(), 6);
    EXPECT_EQ(back.getOutlineObject()->getLabelRDW(), 125);
    EXPECT_EQ(back.getOutlineObject()->getLabelRDH(), 90);
    EXPECT_EQ(back.getClipObjects()->getObjectItem(2)->getLabelShapeType(), 2);
    EXPECT_EQ(back.getClipObjects()->getObjectItem(4)->getCombineMode(), clsRegion::rgnOr);
    EXPECT_EQ(back.getClipObjects()->getObjectItem(6)->getCombineMode(), clsRegion::rgnDiff);
    EXPECT_EQ(back.writeObject(), made.writeObject());
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST_F(TemplateTransfer, DamagedFilesAreRefusedTogetherAndAddNothing)
{
    addCustom(db, QStringLiteral("Visitor Badge"), 3);
    const QString good = file(QStringLiteral("good.kvr"));
    modTemplateTransfer::exportProducts(db, {QStringLiteral("Visitor Badge")}, {good});
    const QByteArray whole = bytes(good);
    struct Case {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"empty.kvr", QByteArray()},
        {"truncated.kvr", whole.left(whole.size() / 2)},
        {"text.kvr", QByteArray("<TemplateInfo><ProductName>x</ProductName>")},
        {"noise.kvr", QByteArray(300, '\x7f')},
    };
    QStringList files;
    for (const Case& c : cases) {
        files << file(QString::fromLatin1(c.name));
        write(files.last(), c.data);
    }
    // A name the lists keep for their own entries names no product.
    {
        auto reserved = db.getLabelData(QStringLiteral("Visitor Badge"));
        reserved->setProductName(QStringLiteral(" unassigned products "));
        files << file(QStringLiteral("reserved.kvr"));
        ASSERT_TRUE(reserved->writeToFile(files.last()));
    }
    // A design holds its stock's template record, but is no template file.
    {
        clsDocument design;
        auto stock = db.getLabelData(QStringLiteral("Visitor Badge"));
        stock->setProductName(QStringLiteral("Stock of a design"));
        design.getPageSettings()->setTemplateInfo(stock);
        files << file(QStringLiteral("design.kvr"));
        ASSERT_TRUE(modDocumentFile::saveDocument(design, files.last()));
    }
    const int before = other.getAllProducts().size();
    EXPECT_TRUE(modTemplateTransfer::importTemplateFiles(other, files, kCustom).isEmpty());
    EXPECT_EQ(other.getAllProducts().size(), before);
    // One message lists them all: no report of its own for each damaged
    // stream before it.
    const auto shown = modMessageBox::recorder().shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back().title, QStringLiteral("Invalid template files"));
    for (const QString& f : files)
        EXPECT_TRUE(shown.back().text.contains(f)) << f.toStdString();
}

TEST_F(TemplateTransfer, TheStandardStockIsNeverReplacedAndACustomProductOnlyWhenAsked)
{
    // A file carrying a standard product's name, with other values.
    addCustom(db, kStandard + QStringLiteral(" copy"), 5);
    auto changed = db.getLabelData(kStandard + QStringLiteral(" copy"));
    changed->setProductName(kStandard);
    const QString standardFile = file(QStringLiteral("standard.kvr"));
    ASSERT_TRUE(changed->writeToFile(standardFile));
    const QString stock = other.getLabelData(kStandard)->writeObject();
    EXPECT_TRUE(modTemplateTransfer::importTemplateFiles(other, {standardFile}, kCustom).isEmpty());
    EXPECT_EQ(other.getLabelData(kStandard)->writeObject(), stock);
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_TRUE(modMessageBox::recorder().shown()[0].text.contains(kStandard));

    // A custom product of the same name: No keeps it, Yes replaces it.
    addCustom(other, QStringLiteral("Visitor Badge"), 2);
    addCustom(db, QStringLiteral("Visitor Badge"), 4);
    const QString customFile = file(QStringLiteral("custom.kvr"));
    modTemplateTransfer::exportProducts(db, {QStringLiteral("Visitor Badge")}, {customFile});
    struct Case {
        int reply;
        int columns;
    } cases[] = {{mb::No, 2}, {mb::Yes, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(c.reply);
        modTemplateTransfer::importTemplateFiles(other, {customFile}, kCustom);
        EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_EQ(other.getLabelData(QStringLiteral("Visitor Badge"))->getColumns(), c.columns);
    }
}

TEST_F(TemplateTransfer, AnExistingFileIsReplacedWholeOnlyWhenTheUserAgrees)
{
    const QString path = file(QStringLiteral("card.kvr"));
    write(path, QByteArray("older file"));
    modMessageBox::recorder().queueReply(mb::No);
    modTemplateTransfer::exportProducts(db, {kStandard}, {path});
    EXPECT_EQ(bytes(path), QByteArray("older file"));
    modMessageBox::recorder().queueReply(mb::Yes);
    modTemplateTransfer::exportProducts(db, {kStandard}, {path});
    clsTemplateInfo read;
    ASSERT_TRUE(read.readFromFile(path));
    EXPECT_EQ(read.writeObject(), db.getLabelData(kStandard)->writeObject());

    // A read-only file is replaced as well, and is no save error.
    write(path, QByteArray("older file"));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Yes);
    EXPECT_TRUE(modTemplateTransfer::exportProducts(db, {kStandard}, {path}).isEmpty());
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u) << "the question only";
    ASSERT_TRUE(read.readFromFile(path));
    EXPECT_EQ(read.writeObject(), db.getLabelData(kStandard)->writeObject());
}

// Three products exported over three existing files: "Confirm replace"
// comes while more files follow, and its answer for all is asked once;
// Cancel stops the run where it is, keeping what was written before.
TEST_F(TemplateTransfer, ConfirmReplaceAnswersForTheFilesStillToCome)
{
    modServices::Service<infReplaceFilesDialog>::install(std::make_shared<clsReplaceFilesDialog>());
    const QStringList names = {kStandard, QStringLiteral("One"), QStringLiteral("Two")};
    addCustom(db, names[1], 2);
    addCustom(db, names[2], 3);
    const QStringList paths = {file(QStringLiteral("a.kvr")), file(QStringLiteral("b.kvr")), file(QStringLiteral("c.kvr"))};
    struct Case {
        const char* name;
        int32_t button;
        int dialogs;            // times "Confirm replace" showed
        int boxes;              // plain Yes/No boxes (the last file)
        QList<bool> replaced;   // per file
    } cases[] = {
        {"yes to all", 1, 1, 0, {true, true, true}},
        {"no to all", 3, 1, 0, {false, false, false}},
        {"yes, then asked again", 0, 2, 1, {true, true, false}},
        {"cancel", 4, 1, 0, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& p : paths)
            write(p, QByteArray("older file"));
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(mb::No);
        int dialogs = 0;
        std::function<void(frmReplaceFiles*)> answer = [&](frmReplaceFiles* d) {
            ++dialogs;
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Overwrite Template..."));
            EXPECT_TRUE(d->lblMessage->text().contains(names[dialogs - 1].toUpper())) << d->lblMessage->text().toStdString();
            EXPECT_TRUE(d->cmdMsgButtons[2]->isDefault());
            // "Yes" answers this file only: the next conflict asks again.
            if (c.button == 0 && dialogs == 1)
                whenDialogShows<frmReplaceFiles>(answer);
            d->cmdMsgButtons[c.button]->click();
        };
        whenDialogShows<frmReplaceFiles>(answer);
        modTemplateTransfer::exportProducts(db, names, paths);
        EXPECT_EQ(dialogs, c.dialogs);
        EXPECT_EQ(int(modMessageBox::recorder().shown().size()), c.boxes);
        for (int i = 0; i < paths.size(); ++i)
            EXPECT_EQ(bytes(paths[i]) != QByteArray("older file"), c.replaced[i]) << i;
    }
    modServices::Service<infReplaceFilesDialog>::uninstall();
}

// Export Templates names each file after its product, without the
// characters no file name holds; Enter, F2 or a double click in the list,
// on either column, edits the file name, never the product's, and does not
// export; the edited name loses those characters too. A click into the
// folder box selects the folder whole. Export shows as the default button
// only while the focus is outside the list.
TEST_F(TemplateTransfer, EnterInTheExportListEditsTheFileName)
{
    frmExportTemplates dialog;
    dialog.initializeUI({QStringLiteral("A/B:C"), QStringLiteral("Badge|2")});
    dialog.txtDirectoryPath->setText(m_dir.path());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, kWaitForDefaultMs));
    QTreeWidget* list = dialog.lsvTemplate;
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("A_B_C"));
    // Export looks the default button while Enter presses it, not while
    // the list or its name editor takes Enter.
    EXPECT_TRUE(dialog.cmdExport->isDefault());
    list->setFocus();
    EXPECT_FALSE(dialog.cmdExport->isDefault());
    list->setCurrentItem(list->topLevelItem(0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.getExitStatus());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor && list->isAncestorOf(editor));
    EXPECT_FALSE(dialog.cmdExport->isDefault());
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("x?y"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The list takes the edited name once the editor has closed.
    QCoreApplication::processEvents();
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("xy"));
    EXPECT_TRUE(dialog.isVisible());

    // F2 on the product's name edits its file name too: the product
    // exported stays the one named.
    QTreeWidgetItem* second = list->topLevelItem(1);
    list->setCurrentItem(second, 1);
    QTest::keyClick(list, Qt::Key_F2);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor && list->isAncestorOf(editor));
    EXPECT_EQ(editor->text(), QStringLiteral("Badge_2"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(second->text(1), QStringLiteral("Badge|2"));
    // So does a double click on it (the click before it makes the row
    // current, as a user's first click does).
    const QPoint onName(list->header()->sectionPosition(1) + 5, list->visualItemRect(second).center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onName);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, onName);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor && list->isAncestorOf(editor));
    EXPECT_EQ(editor->text(), QStringLiteral("Badge_2"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(second->text(1), QStringLiteral("Badge|2"));
    // A click into the folder box selects the folder whole.
    QTest::mouseClick(dialog.txtDirectoryPath, Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.txtDirectoryPath->selectedText(), m_dir.path());
    EXPECT_TRUE(dialog.cmdExport->isDefault());
    dialog.cmdExport->click();
    ASSERT_TRUE(dialog.getExitStatus());
    EXPECT_EQ(dialog.getDestinationFiles(),
              (QStringList{QDir(m_dir.path()).filePath(QStringLiteral("xy.kvr")),
                           QDir(m_dir.path()).filePath(QStringLiteral("Badge_2.kvr"))}));
    EXPECT_EQ(dialog.getSelectedTemplates(), (QStringList{QStringLiteral("A/B:C"), QStringLiteral("Badge|2")}));
}

// The custom template manager: an import says which products came in and
// leaves all of them selected; a delete makes the nearest product left
// current, the one before the deleted one first.
TEST_F(TemplateTransfer, TheCustomManagerSelectsWhatItImportedAndTheProductBeforeADeletedOne)
{
    QTemporaryDir folder;
    auto catalogue = std::make_shared<clsTemplateDB>();
    ASSERT_TRUE(templateTest::openSeedCatalogue(*catalogue, folder.path()));
    const QStringList names = {QStringLiteral("Badge A"), QStringLiteral("Badge B"), QStringLiteral("Badge C")};
    QStringList files;
    for (const QString& name : names) {
        addCustom(db, name, 2);
        files << file(name + QStringLiteral(".kvr"));
    }
    ASSERT_TRUE(modTemplateTransfer::exportProducts(db, names, files).isEmpty());

    frmCustomTemplateManager manager(catalogue);
    manager.initializeValues();
    EXPECT_EQ(manager.importTemplateFiles(files), names);
    const auto shown = modMessageBox::recorder().shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("Product(s) Imported"));
    EXPECT_TRUE(shown[0].text.endsWith(QStringLiteral("\t-  Badge B\r\n\t-  Badge C"))) << shown[0].text.toStdString();
    QStringList selected;
    for (const QListWidgetItem* item : manager.lstProducts->selectedItems())
        selected << item->text();
    selected.sort();
    EXPECT_EQ(selected, names);

    manager.lstProducts->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
    modMessageBox::recorder().queueReply(mb::Yes);
    manager.cmdDeleteProduct->click();
    EXPECT_FALSE(catalogue->isProductPresent(names[1]));
    ASSERT_TRUE(manager.lstProducts->currentItem());
    EXPECT_EQ(manager.lstProducts->currentItem()->text(), names[0]);
}

// Closing "Confirm replace" with its close box (or Esc) is Cancel.
TEST_F(TemplateTransfer, ClosingConfirmReplaceIsCancel)
{
    frmReplaceFiles dialog;
    dialog.initializeUI(QStringLiteral(" message "), QStringLiteral(" question "), QStringLiteral(" title "));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("title"));
    EXPECT_EQ(dialog.lblQuestion->text(), QStringLiteral("question"));
    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    dialog.exec();
    EXPECT_EQ(dialog.getMessageBoxResult(), 4);
}

// A path too long for the screen keeps "Confirm replace" within its
// width: the path is shortened in the middle and shown whole in the tip;
// a short one is shown as it is, without a tip.
TEST_F(TemplateTransfer, ConfirmReplaceKeepsToTheScreenForAVeryLongPath)
{
    const QString longPath = QStringLiteral("/srv/") + QStringLiteral("Departement_des_badges_").repeated(40) + QStringLiteral("/spare/") +
                             QStringLiteral("CARD.KVR");
    const struct {
        const char* what;
        QString path;
        bool shortened;
    } cases[] = {{"short path", QStringLiteral("/tmp/CARD.KVR"), false}, {"very long path", longPath, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmReplaceFiles dialog;
        const QString message = QStringLiteral("The file ") + c.path + QStringLiteral(" already exists.");
        dialog.initializeUI(message, QStringLiteral("Replace it?"), QStringLiteral("Confirm replace"));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, kWaitForDefaultMs));
        const QRect screen = dialog.screen()->availableGeometry();
        EXPECT_LE(dialog.frameGeometry().width(), screen.width());
        EXPECT_TRUE(screen.contains(dialog.frameGeometry())) << dialog.frameGeometry().x();
        EXPECT_EQ(dialog.lblMessage->text() == message, !c.shortened);
        EXPECT_EQ(dialog.lblMessage->toolTip(), c.shortened ? message : QString());
        if (c.shortened) {
            EXPECT_TRUE(dialog.lblMessage->text().contains(QChar(0x2026)));
            EXPECT_TRUE(dialog.lblMessage->text().endsWith(QStringLiteral("CARD.KVR already exists.")));
        }
    }
}

// The Open dialog's picture of a template file: the page for a good file;
// nothing, and no message, for a damaged one.
TEST_F(TemplateTransfer, TheOpenDialogPreviewsATemplateFileAndPassesOverADamagedOne)
{
    const QString good = file(QStringLiteral("card.kvr"));
    modTemplateTransfer::exportProducts(db, {kStandard}, {good});
    const QImage picture = modTemplatePreview::previewOfTemplateFile(good, QSize(120, 120));
    ASSERT_FALSE(picture.isNull());
    EXPECT_LE(picture.width(), 120);
    const QString damaged = file(QStringLiteral("damaged.kvr"));
    const QByteArray whole = bytes(good);
    write(damaged, whole.left(whole.size() - 6));
    EXPECT_TRUE(modTemplatePreview::previewOfTemplateFile(damaged, QSize(120, 120)).isNull());
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());

    // Whole, but its list of cut-outs names one shape more than it holds.
    clsCompressedString container;
    ASSERT_TRUE(container.readFromFile(good));
    QString text = container.getUncompressedString();
    const qsizetype at = text.indexOf(QStringLiteral("<NumberOfItems>")) + 15;
    ASSERT_GT(at, 15);
    const qsizetype end = text.indexOf(QLatin1Char('<'), at);
    text.replace(at, end - at, QString::number(text.mid(at, end - at).toInt() + 1));
    container.setUncompressedString(text);
    const QString lying = file(QStringLiteral("lying.kvr"));
    ASSERT_TRUE(container.writeToFile(lying));
    modTemplatePreview::previewOfTemplateFile(lying, QSize(120, 120));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

} // namespace
