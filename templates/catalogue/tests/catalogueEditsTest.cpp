// Edits of groups, categories and their members on the seed catalogue:
// trimmed names unique without regard to case, Null for an empty
// description, memberships replaced all or nothing, and moves that never
// take an entry out of its source before it is in the destination.
#include "core/files/modFilePathsCommon.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "shell/databases/modSeedDatabase.h"
#include "shell/tests/shellTestSupport.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/catalogue/clsTemplateDBManager.h"
#include "texts/clsRecordingMessageBox.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The first two are groups, the other three categories. The tests count on how the seed files
// them: Address Labels is in no group but Labels, and the first product of PVC Cards is in no
// other category.
const QString kIdCards = QStringLiteral("ID Cards");
const QString kLabels = QStringLiteral("Labels");
const QString kPvc = QStringLiteral("PVC Cards");
const QString kBadges = QStringLiteral("Paper Badges");
const QString kAddress = QStringLiteral("Address Labels");

// Gives each test its own catalogue, built from the seed script in a temporary directory. The
// manager works on the same catalogue object as db, so an edit made through one is checked through
// the other.
class CatalogueEdits : public FreshAppData {
protected:
    static void SetUpTestSuite() { surfaceTest::installServices(); }
    void SetUp() override
    {
        FreshAppData::SetUp();
        m_path = m_dir.filePath(QStringLiteral("catalogue.dat"));
        ASSERT_TRUE(modSeedDatabase::createDatabaseFromSeed(
            m_path, modFilePathsCommon::getSeedSqlPath(QStringLiteral("tarvelLabelTemplates.sql"))));
        ASSERT_TRUE(db->openFile(m_path));
        // The recorder is shared between tests. Clearing it last means that a later check for no
        // messages covers only what the test itself caused.
        modMessageBox::recorder().clear();
    }

    // Reads the first column of the first row over a connection of its own, so it sees what is
    // stored in the file and not what the catalogue object answers. If opening or the query fails,
    // or no row comes back, the result is an invalid QVariant, which toBool() turns into false.
    QVariant value(const QString& sql) const
    {
        const QString name = QStringLiteral("catalogue-edits");
        QVariant v;
        {
            // The connection and the query live in this inner block because Qt wants no
            // QSqlDatabase or QSqlQuery left on a connection when removeDatabase() is called. The
            // value is copied out to v before they go.
            QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            c.setDatabaseName(m_path);
            QSqlQuery q(c);
            if (c.open() && q.exec(sql) && q.next())
                v = q.value(0);
        }
        QSqlDatabase::removeDatabase(name);
        return v;
    }

    // Members are destroyed in reverse order, so the directory, declared first, is deleted after
    // the manager and db have let go of the catalogue.
    QTemporaryDir m_dir;
    QString m_path;
    std::shared_ptr<clsTemplateDB> db = std::make_shared<clsTemplateDB>();
    // Has to stay below db, which must already be built when it is passed in here.
    clsTemplateDBManager manager{db};
};

TEST_F(CatalogueEdits, NamesAreTrimmedUniqueInAnyCaseAndNeverAReservedWord)
{
    clsGroupInfo group(QStringLiteral("  Wristbands "));
    ASSERT_TRUE(manager.addGroup(group));
    EXPECT_EQ(group.getName(), QStringLiteral("Wristbands"));
    EXPECT_TRUE(db->getAllGroups().contains(QStringLiteral("Wristbands")));
    // IS NULL answers 1 only for a real Null; an empty string stored as the description would give
    // 0 and fail the check.
    EXPECT_TRUE(value(QStringLiteral("SELECT GroupDescription IS NULL FROM \"Group\" WHERE GroupName = 'Wristbands'"))
                    .toBool());

    const int groups = db->getAllGroups().size();
    const int categories = db->getAllCategories().size();
    // The first name clashes with the group just added, the next three are fixed entries in other
    // letter cases or with blanks around them, and the last is empty.
    for (const char* refused : {"WRISTBANDS", " unassigned products ", "All Categories", "select...", ""}) {
        SCOPED_TRACE(refused);
        clsGroupInfo g(QString::fromLatin1(refused));
        EXPECT_FALSE(manager.addGroup(g));
    }
    for (const char* refused : {" unassigned products ", "ALL PRODUCTS", "Select...", " "}) {
        SCOPED_TRACE(refused);
        clsCategoryInfo c(QString::fromLatin1(refused));
        EXPECT_FALSE(manager.addCategory(c));
    }
    EXPECT_EQ(db->getAllGroups().size(), groups);
    EXPECT_EQ(db->getAllCategories().size(), categories);
    // Only a whole fixed entry is reserved. A word taken from one stays free for use as a name.
    EXPECT_FALSE(clsTemplateDBManager::isReservedWord(QStringLiteral("Unassigned")));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST_F(CatalogueEdits, RenamesKeepMembersAllowACaseChangeAndRefuseAnotherEntrysName)
{
    const QStringList members = db->getCategoriesInGroup(kIdCards);
    ASSERT_FALSE(members.isEmpty());
    clsGroupInfo group = *db->getGroupData(kIdCards);
    group.setName(QStringLiteral("Cards "));
    ASSERT_TRUE(manager.updateGroup(group, kIdCards));
    // The lookup uses another letter case on purpose. The same members under the new name show
    // that the rename changed the row and did not replace the group.
    EXPECT_EQ(db->getCategoriesInGroup(QStringLiteral("cards")), members);
    EXPECT_EQ(db->getGroupData(QStringLiteral("cards"))->getDescription(), QStringLiteral("Plastic cards and paper badges"));

    group.setName(kLabels);
    EXPECT_FALSE(manager.updateGroup(group, QStringLiteral("Cards")));
    EXPECT_TRUE(db->isGroupPresent(QStringLiteral("Cards")));
    EXPECT_FALSE(manager.updateGroup(group, QStringLiteral("No such group")));

    // Folds to the same key as the old name, so the only entry holding that name is the one being
    // renamed, and that is no clash.
    clsCategoryInfo category(QStringLiteral("pvc CARDS"));
    ASSERT_TRUE(manager.updateCategory(category, kPvc));
    EXPECT_TRUE(db->getAllCategories().contains(QStringLiteral("pvc CARDS")));
    category.setName(kBadges);
    EXPECT_FALSE(manager.updateCategory(category, QStringLiteral("pvc cards")));
}

TEST_F(CatalogueEdits, DeletingAnEntryTakesItsMembershipsButNotItsMembers)
{
    const QStringList products = db->getProductsInCategory(kPvc);
    ASSERT_FALSE(products.isEmpty());
    ASSERT_TRUE(manager.deleteCategory(kPvc));
    EXPECT_FALSE(db->getCategoriesInGroup(kIdCards).contains(kPvc));
    for (const QString& p : products)
        EXPECT_TRUE(db->isProductPresent(p)) << p.toStdString();
    // The first call removed the row, so there is nothing left to delete and the answer is false.
    EXPECT_FALSE(manager.deleteCategory(kPvc));
    ASSERT_TRUE(manager.deleteGroup(kLabels));
    EXPECT_TRUE(db->isCategoryPresent(kAddress));
    // Labels was the only group this category was filed in, so without it the category turns up
    // among the unassigned ones.
    EXPECT_TRUE(db->getUnassignedCategories().contains(kAddress));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST_F(CatalogueEdits, ReplacingMembersKeepsOnlyExistingNamesAndAddingSkipsMembers)
{
    // The unknown name is dropped without failing the call. The result is compared in key order,
    // where Address Labels comes before PVC Cards.
    ASSERT_TRUE(manager.updateGroupCategoriesForGroupName(kLabels, {kAddress, QStringLiteral("Not a category"), kPvc}));
    EXPECT_EQ(db->getCategoriesInGroup(kLabels), (QStringList{kAddress, kPvc}));
    // An empty list is a valid replacement and clears the group, whereas an unknown group is
    // refused.
    ASSERT_TRUE(manager.updateGroupCategoriesForGroupName(kLabels, {}));
    EXPECT_TRUE(db->getCategoriesInGroup(kLabels).isEmpty());
    EXPECT_FALSE(manager.updateGroupCategoriesForGroupName(QStringLiteral("No group"), {kPvc}));

    EXPECT_TRUE(manager.addCategoryInGroup(kLabels, kPvc));
    EXPECT_FALSE(manager.addCategoryInGroup(kLabels, kPvc));
    const QString product = db->getProductsInCategory(kPvc).first();
    const QString other = db->getProductsInCategory(kAddress).first();
    // Adding one existing member alone answers false, but a list that contains one still succeeds:
    // product is skipped and other is added.
    ASSERT_TRUE(db->addSelectedProductsInCategory(kPvc, {product, other}));
    EXPECT_TRUE(db->isProductPresentInCategory(kPvc, other));
    ASSERT_TRUE(db->deleteSelectedProductsFromCategory(kPvc, {other}));
    EXPECT_FALSE(db->isProductPresentInCategory(kPvc, other));
    EXPECT_TRUE(db->isProductPresentInCategory(kPvc, product));
}

TEST_F(CatalogueEdits, AMoveFilesIntoTheDestinationBeforeTakingOutOfTheSource)
{
    const QString product = db->getProductsInCategory(kPvc).first();
    // From a category: in the destination, gone from the source.
    ASSERT_TRUE(manager.moveSelectedProductsToCategory(kBadges, kPvc, {product}));
    EXPECT_TRUE(db->isProductPresentInCategory(kBadges, product));
    EXPECT_FALSE(db->isProductPresentInCategory(kPvc, product));

    // A destination that is gone (or a pseudo entry) leaves everything in place.
    struct Case {
        const char* destination;
        // The rows fail for different reasons: the destination does not exist, it is a fixed entry
        // and no category, or it is a real category but the source is "All Products", from which
        // nothing is moved.
        QString source;
    } refused[] = {{"Deleted Category", kBadges}, {"Unassigned Products", kBadges}, {"Address Labels", clsTemplateDBManager::kAllProducts}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.destination);
        EXPECT_FALSE(manager.moveSelectedProductsToCategory(QString::fromLatin1(c.destination), c.source, {product}));
        EXPECT_TRUE(db->isProductPresentInCategory(kBadges, product));
        // Matters most for the third row, whose destination exists and could have received the
        // product.
        EXPECT_FALSE(db->isProductPresentInCategory(kAddress, product));
    }

    // From the unassigned entries: nothing to take out.
    ASSERT_TRUE(db->deleteSelectedProductsFromCategory(kBadges, {product}));
    // A product counts as unassigned only when no category holds it, so it is taken out of
    // whatever others remain.
    for (const QString& c : db->getCategoriesOfProduct(product))
        db->deleteSelectedProductsFromCategory(c, {product});
    ASSERT_TRUE(db->getUnassignedProducts().contains(product));
    ASSERT_TRUE(manager.moveSelectedProductsToCategory(kAddress, clsTemplateDBManager::kUnassignedProducts, {product}));
    EXPECT_FALSE(db->getUnassignedProducts().contains(product));

    ASSERT_TRUE(manager.moveSelectedCategoriesToGroup(kLabels, kIdCards, {kPvc}));
    EXPECT_TRUE(db->isCategoryPresentInGroup(kLabels, kPvc));
    EXPECT_FALSE(db->isCategoryPresentInGroup(kIdCards, kPvc));
}

TEST_F(CatalogueEdits, ACopyHoldsTheSourcesMembersAndDescriptionOrNothingAtAll)
{
    // Starts from the source's data, so the description travels in the copy object; the members
    // are taken from the source named in the call.
    clsCategoryInfo copy = *db->getCategoryData(kPvc);
    copy.setName(QStringLiteral("PVC Copy"));
    ASSERT_TRUE(manager.duplicateCategory(kPvc, copy, kLabels));
    EXPECT_EQ(db->getProductsInCategory(QStringLiteral("PVC Copy")), db->getProductsInCategory(kPvc));
    EXPECT_EQ(db->getCategoryData(QStringLiteral("PVC Copy"))->getDescription(), QStringLiteral("Card sizes for card printers"));
    // Two categories are the source and its copy. The product itself is shared and not duplicated.
    EXPECT_EQ(db->getCategoriesOfProduct(db->getProductsInCategory(kPvc).first()).size(), 2);
    EXPECT_TRUE(db->isCategoryPresentInGroup(kLabels, QStringLiteral("PVC Copy")));
    EXPECT_FALSE(db->isCategoryPresentInGroup(kIdCards, QStringLiteral("PVC Copy")));

    // Into a group that does not exist: no category is left behind.
    clsCategoryInfo stray(QStringLiteral("Stray"));
    // The source exists and the new name is free, so only the filing into the group can fail, and
    // the new category must not outlast that failure.
    EXPECT_FALSE(manager.duplicateCategory(kPvc, stray, QStringLiteral("No such group")));
    EXPECT_FALSE(db->isCategoryPresent(QStringLiteral("Stray")));
    EXPECT_FALSE(manager.addCategory(stray, QStringLiteral("No such group")));
    EXPECT_FALSE(db->isCategoryPresent(QStringLiteral("Stray")));

    clsGroupInfo group(QStringLiteral("Cards Copy"));
    ASSERT_TRUE(manager.duplicateGroup(kIdCards, group));
    EXPECT_EQ(db->getCategoriesInGroup(QStringLiteral("Cards Copy")), db->getCategoriesInGroup(kIdCards));
    // Differs from the existing group Labels only in letter case, so the copy is refused.
    clsGroupInfo taken(QStringLiteral("labels"));
    EXPECT_FALSE(manager.duplicateGroup(kIdCards, taken));
}

TEST_F(CatalogueEdits, WithoutACatalogueEveryEditIsRefused)
{
    // A null pointer is passed explicitly because the default constructor would take the
    // application's catalogue instead.
    clsTemplateDBManager none{std::shared_ptr<clsTemplateDB>()};
    clsGroupInfo group(QStringLiteral("G"));
    clsCategoryInfo category(QStringLiteral("C"));
    EXPECT_FALSE(none.addGroup(group));
    EXPECT_FALSE(none.addCategory(category));
    EXPECT_FALSE(none.deleteProduct(QStringLiteral("x")));
    // The fixed entries do not come from the catalogue, so they are still listed when asked for;
    // only the stored names are absent.
    EXPECT_TRUE(none.groupsList(true, true) == (QStringList{clsTemplateDBManager::kAllCategories,
                                                            clsTemplateDBManager::kUnassignedCategories}));
    EXPECT_TRUE(none.isReservedWord(QStringLiteral(" all products ")));
}

} // namespace
