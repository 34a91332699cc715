// "Manage Standard Templates" opened from Tessary's Tools menu and used as
// a user uses it: names typed into the prompt, groups and categories added,
// renamed, moved and deleted, products moved out of "Unassigned Products"
// and template files imported over a standard product; every change is in
// the program's catalogue file at once.
#include "app/tests/designerWindowFixture.h"
#include "app/tests/keyboardDriving.h"
#include "app/tests/shownTexts.h"
#include "document/clsTemplateInfo.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/chooser/frmFindTemplate.h"
#include "templates/managers/frmItemList.h"
#include "templates/managers/frmLabelProduct.h"
#include "templates/managers/frmStandardTemplateManager.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"
#include "texts/modTextsDialogs.h"
#include "visitor/accounts/modAdminAccRoles.h"

#include <QComboBox>
#include <QInputDialog>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <deque>
#include <gtest/gtest.h>

namespace {

// Opens the template manager through the main window's menu action, works its widgets with mouse
// clicks while it is modal, and compares what it shows with the application's catalogue. The
// fixture answers name prompts from a queue and reads message boxes back from the shared recorder,
// so replies and names are queued before the click that needs them. Steps run inside callbacks set
// up before the command that opens a dialog, and nested dialogs are handled by callbacks set up
// inside the outer one. The catalogue pointer is read both during the steps and after the dialog
// has closed.
class StandardTemplateManager : public DesignerWindowFixture {
protected:
    // The base fixture goes first, and the catalogue is fetched after it. A failed assertion here
    // makes GoogleTest skip the test body, so the tests can use the catalogue without checking the
    // pointer again.
    void SetUp() override
    {
        DesignerWindowFixture::SetUp();
        catalogue = clsTemplateDB::getApplicationCatalogue();
        ASSERT_TRUE(catalogue && catalogue->isLinked());
        // Stands in for the name prompt. Each call is logged, even one that ends as a cancel, and
        // then takes the oldest answer. An empty queue returns false, which is how a test cancels:
        // it simply queues no further answer.
        modTextsDialogs::setInputBox([this](const QString& prompt, const QString&, const QString& proposed,
                                            QString& answer) {
            prompts.push_back(prompt);
            proposals.push_back(proposed);
            if (answers.empty())
                return false;
            answer = answers.front();
            answers.pop_front();
            return true;
        });
        // The recorder is shared by the whole process, so it is emptied here to let a count such
        // as "exactly one box shown" cover this test's boxes only.
        modMessageBox::recorder().clear();
    }
    // The prompt handler holds a pointer to this fixture object, so it is taken out before the
    // object goes away; a later prompt would otherwise call into a destroyed fixture.
    void TearDown() override
    {
        modTextsDialogs::setInputBox({});
        DesignerWindowFixture::TearDown();
    }

    // Opens the dialog from the Tools menu, runs the steps in it and closes it.
    void run(const std::function<void(frmStandardTemplateManager*)>& steps)
    {
        bool ran = false;
        // Must be set up before the command is triggered, because the steps run before trigger()
        // returns. An assertion that fails inside the steps leaves only that lambda, so Close is
        // still clicked and the modal dialog does not keep the test waiting.
        whenDialogShows<frmStandardTemplateManager>([&](frmStandardTemplateManager* d) {
            steps(d);
            ran = true;
            QTest::mouseClick(d->cmdClose, Qt::LeftButton);
        });
        QAction* command = main->action(QStringLiteral("mnuStandardTemplates"));
        ASSERT_TRUE(command && command->isEnabled());
        command->trigger();
        // Catches a command that returned without showing the dialog; the checks inside the steps
        // would then have been skipped silently. An assertion failing in this helper leaves only
        // the helper, and the test goes on to its own checks after it.
        EXPECT_TRUE(ran);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    // Clicks through the viewport, as the mouse does, so the list's own selection rules apply: a
    // plain click replaces the selection and Ctrl adds to it. The item is scrolled into view
    // first, since a click at the centre of a rectangle outside the viewport would miss it. The
    // text must match exactly one item.
    static void clickItem(QListWidget* list, const QString& text, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, list->visualItemRect(found.first()).center());
    }

    // Keeps the order shown, so comparing the result with a catalogue list checks the sequence as
    // well as the contents.
    static QStringList texts(const QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    static QStringList texts(const QComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }

    std::shared_ptr<clsTemplateDB> catalogue;
    // Used up from the front, one per prompt, so the order must follow the clicks of the test.
    std::deque<QString> answers;
    // Runs in step with the proposals: entry n of both belongs to the same prompt, whether it was
    // answered or cancelled.
    QStringList prompts;
    QStringList proposals;
};

// Traces four answers through five prompts. "  Wristbands  " is added without its spaces, " all
// products " is refused as reserved despite its case and spaces, "Labels" is refused because the
// group exists, and "Bands" renames Wristbands. The fifth prompt finds the queue empty and counts
// as cancelled.
TEST_F(StandardTemplateManager, GroupsAreAddedRenamedAndRefusedWithTheirMessages)
{
    answers = {QStringLiteral("  Wristbands  "), QStringLiteral(" all products "), QStringLiteral("Labels"),
               QStringLiteral("Bands")};
    run([&](frmStandardTemplateManager* d) {
        EXPECT_EQ(d->sstMasterTable->currentIndex(), 0);
        EXPECT_EQ(d->cboGroups->currentText(), QStringLiteral("All Categories"));
        EXPECT_EQ(d->cboCategories->currentText(), QStringLiteral("All Products"));
        EXPECT_FALSE(d->cmdMoveToGroup->isEnabled());
        EXPECT_FALSE(d->cmdMoveToCategory->isEnabled());

        QTest::mouseClick(d->cmdAddGroup, Qt::LeftButton);
        EXPECT_EQ(d->lstGroups->currentItem()->text(), QStringLiteral("Wristbands"));
        EXPECT_TRUE(texts(d->cboGroups).contains(QStringLiteral("Wristbands")));

        // A fixed entry's name and an existing group's name are refused, each with its message.
        for (const char* title : {"Reserved Word", "Group Exists"}) {
            // Emptied on each pass, so the count of one and the title belong to this refusal and
            // not to the one before.
            modMessageBox::recorder().clear();
            QTest::mouseClick(d->cmdAddGroup, Qt::LeftButton);
            ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u) << title;
            EXPECT_EQ(modMessageBox::recorder().last().title, QString::fromLatin1(title));
        }
        EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);

        clickItem(d->lstGroups, QStringLiteral("Wristbands"));
        QTest::mouseClick(d->cmdRenameGroup, Qt::LeftButton);
        EXPECT_EQ(d->lstGroups->currentItem()->text(), QStringLiteral("Bands"));
        // Cancelling the prompt changes nothing.
        QTest::mouseClick(d->cmdAddGroup, Qt::LeftButton);

        // Two groups selected: only Delete is offered.
        clickItem(d->lstGroups, QStringLiteral("Labels"), Qt::ControlModifier);
        // The Ctrl click only adds Labels to the selection, so this also relies on Bands having
        // stayed selected through the rename and the cancelled prompt.
        EXPECT_TRUE(d->cmdDeleteGroup->isEnabled());
        EXPECT_FALSE(d->cmdRenameGroup->isEnabled());
        EXPECT_FALSE(d->cmdDuplicateGroup->isEnabled());
    });
    EXPECT_EQ(proposals.first(), QStringLiteral("Group1"));
    // Index 3 is the fourth prompt, the rename after three adds; it has to quote the group's
    // current name.
    EXPECT_TRUE(prompts.at(3).contains(QStringLiteral("'Wristbands'")));
    // The whole list is compared, so a leftover Wristbands, or a group made from a refused name or
    // the cancelled prompt, would show up here.
    EXPECT_EQ(catalogue->getAllGroups(), (QStringList{QStringLiteral("Bands"), QStringLiteral("ID Cards"),
                                                      QStringLiteral("Labels")}));
}

TEST_F(StandardTemplateManager, CategoriesFollowTheGroupShownAndMoveBetweenGroups)
{
    // Read before anything changes, because the group is deleted later and its categories could no
    // longer be asked for by group.
    const QStringList idCards = catalogue->getCategoriesInGroup(QStringLiteral("ID Cards"));
    answers = {QStringLiteral("Event Passes")};
    run([&](frmStandardTemplateManager* d) {
        clickItem(d->lstGroups, QStringLiteral("ID Cards"));
        d->sstMasterTable->setCurrentIndex(1);
        EXPECT_EQ(d->cboGroups->currentText(), QStringLiteral("ID Cards"));
        EXPECT_EQ(texts(d->lstCategories), idCards);
        // Never the group shown nor a fixed entry as a destination.
        EXPECT_EQ(texts(d->cboMoveToGroup), (QStringList{QStringLiteral("Select..."), QStringLiteral("Labels")}));

        // A category added while a group is shown is filed under it.
        QTest::mouseClick(d->cmdAddCategory, Qt::LeftButton);
        EXPECT_EQ(d->lstCategories->currentItem()->text(), QStringLiteral("Event Passes"));
        EXPECT_TRUE(catalogue->isCategoryPresentInGroup(QStringLiteral("ID Cards"), QStringLiteral("Event Passes")));

        clickItem(d->lstCategories, QStringLiteral("Event Passes"));
        ASSERT_TRUE(d->cmdMoveToGroup->isEnabled());
        // The destination still stands on "Select...", so the move is turned down with a message.
        // No reply is queued, and the category must stay where it was.
        QTest::mouseClick(d->cmdMoveToGroup, Qt::LeftButton);
        EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("Please select a destination group."));
        EXPECT_TRUE(catalogue->isCategoryPresentInGroup(QStringLiteral("ID Cards"), QStringLiteral("Event Passes")));

        // Index 1 is Labels: the list checked above holds just "Select..." and that group.
        d->cboMoveToGroup->setCurrentIndex(1);
        // The reply has to be waiting before the click, since the confirmation is answered while
        // the click is being handled.
        modMessageBox::recorder().queueReply(mb::Yes);
        QTest::mouseClick(d->cmdMoveToGroup, Qt::LeftButton);
        EXPECT_FALSE(texts(d->lstCategories).contains(QStringLiteral("Event Passes")));
        EXPECT_TRUE(catalogue->isCategoryPresentInGroup(QStringLiteral("Labels"), QStringLiteral("Event Passes")));
        EXPECT_FALSE(catalogue->isCategoryPresentInGroup(QStringLiteral("ID Cards"), QStringLiteral("Event Passes")));

        // Deleting the group shown puts the selector back on all categories.
        d->sstMasterTable->setCurrentIndex(0);
        clickItem(d->lstGroups, QStringLiteral("ID Cards"));
        modMessageBox::recorder().queueReply(mb::Yes);
        QTest::mouseClick(d->cmdDeleteGroup, Qt::LeftButton);
        EXPECT_EQ(texts(d->lstGroups), QStringList{QStringLiteral("Labels")});
        // With ID Cards gone the selector reads Labels, the one group left. The steps below
        // therefore choose entry 0, all categories, themselves before the full category list is
        // compared.
        EXPECT_EQ(d->cboGroups->currentText(), QStringLiteral("Labels"));
        clickItem(d->lstGroups, QStringLiteral("Labels"));
        d->cboGroups->setCurrentIndex(0);
        d->sstMasterTable->setCurrentIndex(1);
        EXPECT_EQ(texts(d->lstCategories), catalogue->getAllCategories());
        EXPECT_FALSE(d->cmdMoveToGroup->isEnabled());
    });
    EXPECT_FALSE(catalogue->isGroupPresent(QStringLiteral("ID Cards")));
    // Deleting a group removes the grouping only; the categories that were in it remain in the
    // catalogue.
    for (const QString& c : idCards)
        EXPECT_TRUE(catalogue->isCategoryPresent(c)) << c.toStdString();
}

TEST_F(StandardTemplateManager, ProductsMoveOutOfUnassignedAndImportsReplaceAStandardProductWhenAsked)
{
    const QString stock = QStringLiteral("CR80 - Slot Punch");
    const QString category = catalogue->getCategoriesOfProduct(stock).first();
    auto loose = catalogue->getLabelData(stock);
    // The renamed data is added as a second product outside any category, which leaves the stock
    // product as it was and gives the test something to find under "Unassigned Products".
    loose->setProductName(QStringLiteral("Loose Stock"));
    ASSERT_TRUE(catalogue->addProduct(*loose, QString()));

    QTemporaryDir dir;
    auto changed = catalogue->getLabelData(stock);
    // The change goes into the file alone. The catalogue still reads 1 column after the answer No
    // and reads 7 only after Yes, so the two values tell which version is stored.
    changed->setColumns(7);
    const QString file = dir.filePath(QStringLiteral("stock.kvr"));
    ASSERT_TRUE(changed->writeToFile(file));
    const QString damaged = dir.filePath(QStringLiteral("damaged.kvr"));
    // Opening for writing creates the file and the temporary object closes it at once, which
    // leaves an empty file that is no valid template.
    QFile(damaged).open(QIODevice::WriteOnly);

    run([&](frmStandardTemplateManager* d) {
        d->sstMasterTable->setCurrentIndex(2);
        d->cboCategories->setCurrentIndex(1);
        EXPECT_EQ(d->cboCategories->currentText(), QStringLiteral("Unassigned Products"));
        EXPECT_TRUE(texts(d->lstProducts).contains(QStringLiteral("Loose Stock")));
        clickItem(d->lstProducts, QStringLiteral("Loose Stock"));
        ASSERT_TRUE(d->cmdMoveToCategory->isEnabled());
        d->cboMoveToCategory->setCurrentIndex(d->cboMoveToCategory->findText(category));
        modMessageBox::recorder().queueReply(mb::Yes);
        QTest::mouseClick(d->cmdMoveToCategory, Qt::LeftButton);
        EXPECT_FALSE(texts(d->lstProducts).contains(QStringLiteral("Loose Stock")));
        EXPECT_TRUE(catalogue->isProductPresentInCategory(category, QStringLiteral("Loose Stock")));

        // No keeps the standard product; Yes replaces it.
        d->cboCategories->setCurrentIndex(d->cboCategories->findText(category));
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(mb::No);
        EXPECT_TRUE(d->importTemplateFiles({file}).isEmpty());
        EXPECT_EQ(catalogue->getLabelData(stock)->getColumns(), 1);
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(mb::Yes);
        // The damaged file comes first on purpose of order: it must be reported without stopping
        // the import of the next one. Only the product really imported is returned.
        EXPECT_EQ(d->importTemplateFiles({damaged, file}), QStringList{stock});
        EXPECT_EQ(catalogue->getLabelData(stock)->getColumns(), 7);
        EXPECT_EQ(d->lstProducts->currentItem()->text(), stock);
        QStringList titles;
        // One import shows several boxes, so all titles are collected; looking at the last box
        // alone would miss the others.
        for (const auto& shown : modMessageBox::recorder().shown())
            titles << shown.title;
        EXPECT_TRUE(titles.contains(QStringLiteral("Invalid template files")));
        EXPECT_TRUE(titles.contains(QStringLiteral("Product(s) Imported")));

        // Found from all products: the selector turns to the product's category.
        d->cboCategories->setCurrentIndex(0);
        whenDialogShows<frmFindTemplate>([](frmFindTemplate* find) {
            QTest::keyClicks(find->txtProductName, QStringLiteral("Loose Stock"));
            QTest::mouseClick(find->cmdSearch, Qt::LeftButton);
            // OK is disabled when there is nothing to take. Cancel then closes the dialog, so a
            // failed search ends in a failed check below and not in a modal dialog left open.
            QTest::mouseClick(find->cmdOK->isEnabled() ? find->cmdOK : find->cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(d->cmdSearch, Qt::LeftButton);
        EXPECT_EQ(d->cboCategories->currentText(), category);
        EXPECT_EQ(d->lstProducts->selectedItems().size(), 1);
        EXPECT_EQ(d->lstProducts->currentItem()->text(), QStringLiteral("Loose Stock"));
    });
}

// Search in the manager covers the stock of every group, not only the
// program's own, and lists products in no category under "Unassigned
// Products"; taking such a row turns the selector to that entry.
TEST_F(StandardTemplateManager, SearchFindsEveryGroupsStockAndProductsInNoCategory)
{
    const QString labels = QStringLiteral("Address Labels 1 x 2-5/8 in, 30-up");
    auto loose = catalogue->getLabelData(labels);
    ASSERT_TRUE(loose);
    loose->setProductName(QStringLiteral("Loose Address Labels 30-up"));
    ASSERT_TRUE(catalogue->addProduct(*loose, QString()));
    // Returns each row found as category and product name, and takes the first row whose product
    // matches. The local list can be filled by reference because the find dialog opens and closes
    // within the click on Search.
    const auto search = [&](frmStandardTemplateManager* d, const QString& words, const QString& take) {
        QList<QStringList> rows;
        whenDialogShows<frmFindTemplate>([&](frmFindTemplate* find) {
            QTest::keyClicks(find->txtProductName, words);
            QTest::mouseClick(find->cmdSearch, Qt::LeftButton);
            // The first row of the product: a sheet is listed under its own
            // category before the cards' report sheets.
            bool taken = false;
            for (int i = 0; i < find->lsvProductMap->topLevelItemCount(); ++i) {
                QTreeWidgetItem* row = find->lsvProductMap->topLevelItem(i);
                rows << QStringList{row->text(0), row->text(1)};
                if (!taken && row->text(1) == take) {
                    find->lsvProductMap->setCurrentItem(row);
                    taken = true;
                }
            }
            QTest::mouseClick(find->cmdOK->isEnabled() ? find->cmdOK : find->cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(d->cmdSearch, Qt::LeftButton);
        return rows;
    };
    run([&](frmStandardTemplateManager* d) {
        d->sstMasterTable->setCurrentIndex(2);
        // The words are matched separately and without regard to case: "address 30-up" finds
        // "Address Labels 1 x 2-5/8 in, 30-up", where other text stands between them.
        const auto rows = search(d, QStringLiteral("address 30-up"), loose->getProductName());
        EXPECT_TRUE(rows.contains(QStringList{QStringLiteral("Address Labels"), labels})) << "another group's stock";
        EXPECT_EQ(rows.last(), (QStringList{QStringLiteral("Unassigned Products"), loose->getProductName()}))
            << "products in no category come after the matches";
        EXPECT_EQ(d->cboCategories->currentText(), QStringLiteral("Unassigned Products"));
        ASSERT_EQ(d->lstProducts->selectedItems().size(), 1);
        EXPECT_EQ(d->lstProducts->selectedItems().first()->text(), loose->getProductName());
        EXPECT_TRUE(d->cmdMoveToCategory->isEnabled()) << "the product found can be filed at once";

        // The selector still stands on "Unassigned Products" from the first search, so finding a
        // filed product now shows that the entry chosen there does not narrow the search.
        search(d, QStringLiteral("address 30-up"), labels);
        EXPECT_EQ(d->cboCategories->currentText(), QStringLiteral("Address Labels"));
        ASSERT_EQ(d->lstProducts->selectedItems().size(), 1);
        EXPECT_EQ(d->lstProducts->selectedItems().first()->text(), labels);
    });
}

// Add under a category: Copy Data From takes another product's layout; a
// fixed entry's name is refused; the new product is filed under the
// category shown and selected.
TEST_F(StandardTemplateManager, AProductAddedWithCopiedDataIsFiledUnderTheCategoryShown)
{
    const QString stock = QStringLiteral("CR80 - Slot Punch");
    const QString category = catalogue->getCategoriesOfProduct(stock).first();
    QString reservedTitle;
    run([&](frmStandardTemplateManager* d) {
        d->sstMasterTable->setCurrentIndex(2);
        d->cboCategories->setCurrentIndex(d->cboCategories->findText(category));
        whenDialogShows<frmLabelProduct>([&](frmLabelProduct* product) {
            ASSERT_TRUE(product->cmdCopyDataFrom->isVisible());
            // Set up from inside the product dialog's callback, since the list opens on top of
            // that dialog and has to be answered before the click on Copy Data From returns.
            whenDialogShows<frmItemList>([&](frmItemList* list) {
                EXPECT_EQ(list->windowTitle(), QStringLiteral("Copy Data From..."));
                const auto found = list->lstList->findItems(stock, Qt::MatchExactly);
                if (found.size() == 1)
                    list->lstList->setCurrentItem(found.first());
                QTest::mouseClick(list->cmdOK, Qt::LeftButton);
            });
            QTest::mouseClick(product->cmdCopyDataFrom, Qt::LeftButton);
            // Copying brings the source's name along with its layout, so a new name must be typed
            // before the product can be added as another one.
            EXPECT_EQ(product->txtName->text(), stock);
            product->txtName->setText(QStringLiteral("unassigned products"));
            modMessageBox::recorder().clear();
            QTest::mouseClick(product->cmdOK, Qt::LeftButton);
            if (!modMessageBox::recorder().shown().empty())
                reservedTitle = modMessageBox::recorder().last().title;
            // The refusal leaves the dialog open with the copied data in place, so a second name
            // can be tried in the same dialog.
            product->txtName->setText(QStringLiteral("Slot Punch Copy"));
            QTest::mouseClick(product->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(d->cmdAddProduct, Qt::LeftButton);
        EXPECT_EQ(d->lstProducts->currentItem()->text(), QStringLiteral("Slot Punch Copy"));
    });
    EXPECT_EQ(reservedTitle, QStringLiteral("Reserved Word"));
    EXPECT_FALSE(catalogue->isProductPresent(QStringLiteral("Unassigned Products")));
    ASSERT_TRUE(catalogue->isProductPresentInCategory(category, QStringLiteral("Slot Punch Copy")));
    auto copy = catalogue->getLabelData(QStringLiteral("Slot Punch Copy"));
    // The name is the one intended difference. Once it is made equal, comparing the written
    // objects covers the rest of the product's data in one check.
    copy->setProductName(stock);
    EXPECT_EQ(copy->writeObject(), catalogue->getLabelData(stock)->writeObject());
}

// A reserved name typed for a product is refused with the words of what
// was asked: an edit cannot update, an add or a duplicate cannot add; the
// product keeps its name.
TEST_F(StandardTemplateManager, AReservedProductNameIsRefusedInTheWordsOfTheCommand)
{
    const QString stock = QStringLiteral("CR80 - Slot Punch");
    // Holds the button as a pointer to member, because each case opens a new dialog and the button
    // is looked up in that one. The expected texts quote the name without outer spaces but in the
    // case typed: "  All Products " becomes 'All Products', while "select..." stays in small
    // letters.
    const struct {
        QPushButton* frmStandardTemplateManager::*button;
        const char* typed;
        const char* expected;
    } cases[] = {
        {&frmStandardTemplateManager::cmdEditProduct, "  All Products ",
         "Cannot update: 'All Products' is a reserved word."},
        {&frmStandardTemplateManager::cmdAddProduct, "select...", "Cannot add.\r\n'select...' is a reserved word."},
        {&frmStandardTemplateManager::cmdDuplicateProduct, "Unassigned Categories",
         "Cannot add.\r\n'Unassigned Categories' is a reserved word."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QStringList texts;
        run([&](frmStandardTemplateManager* d) {
            d->sstMasterTable->setCurrentIndex(2);
            d->cboCategories->setCurrentIndex(d->cboCategories->findText(QStringLiteral("All Products")));
            // Edit and Duplicate work on the selected product, so one is selected in every case;
            // Add is given the same start.
            clickItem(d->lstProducts, stock);
            whenDialogShows<frmLabelProduct>([&](frmLabelProduct* product) {
                product->txtName->setText(QString::fromUtf8(c.typed));
                modMessageBox::recorder().clear();
                QTest::mouseClick(product->cmdOK, Qt::LeftButton);
                for (const auto& shown : modMessageBox::recorder().shown())
                    texts << shown.text;
                // A refused name must not close the dialog. It is still open here, so Cancel is
                // needed to end it.
                EXPECT_TRUE(product->isVisible());
                QTest::mouseClick(product->cmdCancel, Qt::LeftButton);
            });
            QTest::mouseClick(d->*c.button, Qt::LeftButton);
        });
        // The texts of all boxes are joined, so a second, unexpected box would fail the comparison
        // too.
        EXPECT_EQ(texts.join(u'|').toStdString(), c.expected);
        EXPECT_TRUE(catalogue->isProductPresent(stock));
    }
}

// A product added while "Unassigned Products" is shown is filed under no
// category, and the user is told so; under "All Products" nothing is said.
TEST_F(StandardTemplateManager, AProductAddedOutsideACategoryIsSaidToBeInNone)
{
    struct Case {
        QString shown;
        QString name;
        bool told;
    };
    // The names differ because the product of the first pass is still in the catalogue when the
    // second one runs.
    const Case cases[] = {
        {QStringLiteral("Unassigned Products"), QStringLiteral("Loose Label"), true},
        {QStringLiteral("All Products"), QStringLiteral("Any Label"), false},
    };
    for (const Case& c : cases) {
        QStringList titles;
        run([&](frmStandardTemplateManager* d) {
            d->sstMasterTable->setCurrentIndex(2);
            d->cboCategories->setCurrentIndex(d->cboCategories->findText(c.shown));
            ASSERT_EQ(d->cboCategories->currentText(), c.shown);
            whenDialogShows<frmLabelProduct>([&](frmLabelProduct* product) {
                product->txtName->setText(c.name);
                // Emptied just before OK, so the titles gathered are those of the add alone, and
                // an empty list proves that nothing was said.
                modMessageBox::recorder().clear();
                QTest::mouseClick(product->cmdOK, Qt::LeftButton);
                for (const auto& shown : modMessageBox::recorder().shown())
                    titles << shown.title;
            });
            QTest::mouseClick(d->cmdAddProduct, Qt::LeftButton);
        });
        EXPECT_TRUE(catalogue->isProductPresent(c.name)) << c.shown.toStdString();
        EXPECT_TRUE(catalogue->getCategoriesOfProduct(c.name).isEmpty()) << c.shown.toStdString();
        EXPECT_EQ(titles, c.told ? QStringList{QStringLiteral("New Product Added")} : QStringList())
            << c.shown.toStdString();
    }
}

// The command itself checks the design right, whatever started it.
TEST_F(StandardTemplateManager, AUserWhoMayNotDesignIsRefused)
{
    modAdminAccRoles::rememberAccount(nullptr);
    // Triggered directly and not through run(), which expects the dialog to open and would report
    // its absence as a failure.
    main->action(QStringLiteral("mnuStandardTemplates"))->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("You do not have permission to do this."));
}

// In French the lists' own entries are French, and each still stands for
// what it stands for in English: every category, every product, the
// products in no category; a group named as one of them, in French or in
// English, is refused.
TEST_F(StandardTemplateManager, TheListsOwnEntriesAreInTheLanguageAndStillChooseWhatTheyStandFor)
{
    const auto french = KeyboardDriving::inLanguage(1);
    const auto fr = [](const char* english) { return inLanguage(QString::fromLatin1(english), 1); };
    // One reserved name in French and one in English, in small letters. Both must be refused, so
    // the entries are recognised in either language.
    answers = {fr("All Products"), QStringLiteral("unassigned categories")};
    const QStringList groups = catalogue->getAllGroups();
    run([&](frmStandardTemplateManager* d) {
        EXPECT_EQ(texts(d->cboGroups).mid(0, 2), (QStringList{fr("All Categories"), fr("Unassigned Categories")}));
        EXPECT_EQ(texts(d->cboCategories).mid(0, 2), (QStringList{fr("All Products"), fr("Unassigned Products")}));
        EXPECT_EQ(texts(d->lstCategories), catalogue->getAllCategories());
        EXPECT_EQ(d->cboMoveToGroup->itemText(0), fr("Select..."));
        d->sstMasterTable->setCurrentIndex(1);
        d->cboCategories->setCurrentIndex(0);
        // The entry is chosen by position and the result compared with the catalogue's own list,
        // which shows that a translated entry still selects by meaning and not by its English
        // text.
        EXPECT_EQ(texts(d->lstProducts), catalogue->getAllProducts());
        d->cboCategories->setCurrentIndex(1);
        EXPECT_EQ(texts(d->lstProducts), catalogue->getUnassignedProducts());
        d->sstMasterTable->setCurrentIndex(0);
        for (int i = 0; i < 2; ++i) {
            modMessageBox::recorder().clear();
            QTest::mouseClick(d->cmdAddGroup, Qt::LeftButton);
            ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u) << i;
            EXPECT_EQ(modMessageBox::recorder().last().title, fr("Reserved Word")) << i;
        }
    });
    EXPECT_EQ(catalogue->getAllGroups(), groups);
}

// The prompt for a name is a real box in the user's language: its
// buttons take the catalogue's words, not Qt's English, and what is typed
// into it names the new group.
TEST_F(StandardTemplateManager, TheNamePromptsButtonsAreInTheLanguage)
{
    // Takes out the scripted prompt that the fixture installed, so that the real input box opens
    // and its buttons can be read.
    modTextsDialogs::setInputBox({});
    const auto spanish = KeyboardDriving::inLanguage(2);
    QStringList buttons;
    run([&](frmStandardTemplateManager* d) {
        whenModalShows([&](QWidget* modal) {
            auto* box = qobject_cast<QInputDialog*>(modal);
            ASSERT_NE(box, nullptr);
            for (QPushButton* b : box->findChildren<QPushButton*>())
                buttons << b->text();
            box->setTextValue(QStringLiteral("Pulseras"));
            box->accept();
        });
        QTest::mouseClick(d->cmdAddGroup, Qt::LeftButton);
    });
    QStringList expected{inLanguage(QStringLiteral("OK"), 2), inLanguage(QStringLiteral("Cancel"), 2)};
    // Both lists are sorted because Qt orders dialog buttons by platform convention; only the
    // words matter here.
    expected.sort();
    buttons.sort();
    EXPECT_EQ(buttons, expected);
    EXPECT_TRUE(catalogue->getAllGroups().contains(QStringLiteral("Pulseras")));
}

} // namespace
