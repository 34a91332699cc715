// The label-stock catalogue on its seed file: products read back in mils
// with their regions, the lists of a group, Find Template's criteria, edits
// in one transaction with names unique without regard to case, and a file
// that cannot be read.
#include "core/files/modFilePathsCommon.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "document/clsTemplateInfo.h"
#include "shell/databases/modSeedDatabase.h"
#include "shell/tests/shellTestSupport.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/catalogue/tests/templateTestSupport.h"
#include "texts/clsRecordingMessageBox.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives each test a catalogue of its own, built from the seed in a temporary folder, so products
// added or deleted by one test do not reach the next. The tests work through db, while count looks
// into the same file over a separate connection to check what was really stored.
class TemplateCatalogue : public FreshAppData {
protected:
    static void SetUpTestSuite() { surfaceTest::installServices(); }
    void SetUp() override
    {
        FreshAppData::SetUp();
        // The memory of a reported failure is shared by all catalogue objects. Without this call,
        // a failure reported by an earlier test in the same process could suppress the message
        // that a later test counts.
        clsTemplateDB::forgetReportedFailure();
        m_path = m_dir.filePath(QStringLiteral("catalogue.dat"));
        ASSERT_TRUE(modSeedDatabase::createDatabaseFromSeed(
            m_path, modFilePathsCommon::getSeedSqlPath(QStringLiteral("tarvelLabelTemplates.sql"))));
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can take an open
        // catalogue for granted.
        ASSERT_TRUE(db.openFile(m_path));
    }

    // Runs a query that yields one number, bypassing clsTemplateDB. The result is -1 when the file
    // does not open, the query fails or no row comes back, so a failure cannot pass for a real
    // count of 0.
    int count(const QString& sql) const
    {
        const QString name = QStringLiteral("catalogue-count");
        int n = -1;
        {
            // The connection and the query live in this inner block because Qt requires both to be
            // gone before removeDatabase; otherwise it warns that the connection is still in use.
            QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            c.setDatabaseName(m_path);
            QSqlQuery q(c);
            if (c.open() && q.exec(sql) && q.next())
                n = q.value(0).toInt();
        }
        // Frees the fixed connection name, so that the next call can add it again.
        QSqlDatabase::removeDatabase(name);
        return n;
    }

    // Declared before db, and members are destroyed in reverse order: the catalogue object goes
    // first, and only then is the folder with its file deleted.
    QTemporaryDir m_dir;
    QString m_path;
    clsTemplateDB db;
};

TEST_F(TemplateCatalogue, ReadsProductsInMilsWithTheirOutlineAndCutouts)
{
    // Lengths are in mils, so 3375 is 3.375 inches. regions counts the outline too: a plain card
    // has 1 and the slotted card 2. Orientation is 2 in the rows wider than tall and 1 in those
    // taller than wide.
    struct Case {
        const char* name;
        double pageWidth, pageHeight;
        int columns, rows;
        double labelWidth, labelHeight;
        int regions;
        int orientation;
    } cases[] = {
        {"CR80 - Credit Card Size", 3375, 2125, 1, 1, 3375, 2125, 1, 2},
        // Any case, and blanks around the name, find the same product.
        {"  cr80 - credit card size ", 3375, 2125, 1, 1, 3375, 2125, 1, 2},
        {"CR79 - Adhesive Back Card", 3303, 2051, 1, 1, 3303, 2051, 1, 2},
        {"CR80 - Slot Punch", 3375, 2125, 1, 1, 3375, 2125, 2, 2},
        {"Address Labels 1 x 2-5/8 in, 30-up", 8500, 11000, 3, 10, 2625, 1000, 1, 1},
        {"Round Labels 2 in, 20-up", 8500, 11000, 4, 5, 2000, 2000, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto info = db.getLabelData(QString::fromUtf8(c.name));
        ASSERT_TRUE(info);
        EXPECT_TRUE(db.isProductPresent(QString::fromUtf8(c.name)));
        EXPECT_DOUBLE_EQ(info->getPageWidth(), c.pageWidth);
        EXPECT_DOUBLE_EQ(info->getPageHeight(), c.pageHeight);
        EXPECT_EQ(info->getColumns(), c.columns);
        EXPECT_EQ(info->getRows(), c.rows);
        EXPECT_EQ(info->getPageOrientation(), c.orientation);
        // This has to be fatal, since the lines below use the outline without checking that there
        // is one.
        ASSERT_EQ(info->getClipObjects()->getNumberOfObjects(), c.regions);
        const auto outline = info->getOutlineObject();
        EXPECT_DOUBLE_EQ(outline->getLabelWidth(), c.labelWidth);
        EXPECT_DOUBLE_EQ(outline->getLabelHeight(), c.labelHeight);
        EXPECT_EQ(clsRegion::storedValueOf(outline->getCombineMode()), 5);
    }
    // The shape type tells the round label from a rectangular one; its equal width and height of
    // 2000 would fit a square as well.
    EXPECT_EQ(db.getLabelData(QStringLiteral("Round Labels 2 in, 20-up"))->getOutlineObject()->getLabelShapeType(), 2);
    // The slot is cut away from the card.
    const auto slot = db.getLabelData(QStringLiteral("CR80 - Slot Punch"))->getClipObjects()->getObjectItem(2);
    // Shapes are numbered from 1 and the outline comes first, so the slot is item 2. Its stored
    // combine mode is 4, against 5 for the outlines above.
    EXPECT_EQ(clsRegion::storedValueOf(slot->getCombineMode()), 4);
    EXPECT_DOUBLE_EQ(slot->getLabelYpos(), 125);
    EXPECT_DOUBLE_EQ(slot->getLabelWidth(), 500);
    // An unknown name gives a null pointer and, as the next line checks, no message to the user.
    EXPECT_FALSE(db.getLabelData(QStringLiteral("No such stock")));
    EXPECT_TRUE(shown().empty());
}

TEST_F(TemplateCatalogue, ListsAGroupsCategoriesAndProducts)
{
    // The whole list is compared, so a further group or another order fails the test.
    EXPECT_EQ(db.getAllGroups(), (QStringList{QStringLiteral("ID Cards"), QStringLiteral("Labels")}));
    // The group name is given in lower case on purpose: groups are found without regard to case,
    // as products are.
    const QStringList cards = db.getCategoriesInGroup(QStringLiteral("id cards"));
    EXPECT_TRUE(cards.contains(QStringLiteral("PVC Cards")));
    EXPECT_FALSE(cards.contains(QStringLiteral("Address Labels")));
    const QStringList pvc = db.getProductsInCategory(QStringLiteral("PVC Cards"));
    EXPECT_TRUE(pvc.contains(QStringLiteral("CR80 - Credit Card Size")));
    EXPECT_FALSE(pvc.contains(QStringLiteral("Round Labels 2 in, 20-up")));
    // A product in a category of two groups is listed once per group.
    const QStringList labels = db.getProductsInGroup(QStringLiteral("Labels"));
    EXPECT_EQ(labels.count(QStringLiteral("Badge Sheet 3 x 4 in, 4-up")), 1);
    EXPECT_EQ(db.getGroupNameForCategoryAndProduct(QStringLiteral("PVC Cards"), QStringLiteral("CR80 - Slot Punch")),
              QStringLiteral("ID Cards"));
    // In the seed each product has a category, so FindsProductsInNoCategory can expect its own
    // added product as the only unassigned one.
    EXPECT_TRUE(db.getUnassignedProducts().isEmpty());
}

// A product in no category is found only by the search for unassigned
// products, by its words, size and layout; category words do not keep it out.
TEST_F(TemplateCatalogue, FindsProductsInNoCategory)
{
    // The record of a seed product serves as a pattern: renamed and added, it becomes a second
    // product with the same size and slot. The empty category name adds it without assigning it
    // anywhere.
    auto loose = db.getLabelData(QStringLiteral("CR80 - Slot Punch"));
    ASSERT_TRUE(loose);
    loose->setProductName(QStringLiteral("Loose Slot Stock"));
    ASSERT_TRUE(db.addProduct(*loose, QString()));
    // The criteria are texts in the order product words, category words, label width, label
    // height, rows, columns and two more that stay empty here. An empty text sets no condition.
    // Sizes are in inches: 3.375 by 2.125 fits the copied 3375 by 2125 mils, and 4 does not.
    struct Case {
        const char* label;
        clsTemplateDB::Criteria criteria;
        QStringList expected;
    } cases[] = {
        {"its words", {QStringLiteral("loose slot"), {}, {}, {}, {}, {}, {}, {}}, {QStringLiteral("Loose Slot Stock")}},
        {"its size", {QStringLiteral("slot"), {}, QStringLiteral("3.375"), QStringLiteral("2.125"), {}, {}, {}, {}},
         {QStringLiteral("Loose Slot Stock")}},
        {"another size", {QStringLiteral("slot"), {}, QStringLiteral("4"), {}, {}, {}, {}, {}}, {}},
        {"category words", {QStringLiteral("loose"), QStringLiteral("no such category"), {}, {}, {}, {}, {}, {}},
         {QStringLiteral("Loose Slot Stock")}},
        {"a product with a category", {QStringLiteral("CR80 - Slot"), {}, {}, {}, {}, {}, {}, {}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(db.findUnassignedProducts(c.criteria), c.expected);
    }
    // The empty group name searches all categories, so the product is missing because it has none,
    // not because a group filter kept it out.
    for (const auto& [category, product] : db.findProducts({QStringLiteral("slot"), {}, {}, {}, {}, {}, {}, {}}, QString()))
        EXPECT_NE(product, QStringLiteral("Loose Slot Stock")) << "listed under " << category.toStdString();
    EXPECT_TRUE(shown().empty());
}

TEST_F(TemplateCatalogue, FindsProductsByWordsSizeAndLayout)
{
    // Blanks between words act like a star, so "cr80 punch" finds "CR80 - Slot Punch", while the
    // reverse order finds nothing. Percent and underscore are wildcards of SQL LIKE: left
    // unescaped, "%" would match every name and "CR_0" would match CR80.
    struct Case {
        const char* label;
        clsTemplateDB::Criteria criteria;
        const char* group;
        QStringList expected;
    } cases[] = {
        {"words anywhere, any case", {QStringLiteral("slot"), {}, {}, {}, {}, {}, {}, {}}, "ID Cards",
         {QStringLiteral("CR80 - Slot Punch")}},
        {"a star stands for any run", {QStringLiteral("cr*punch"), {}, {}, {}, {}, {}, {}, {}}, "ID Cards",
         {QStringLiteral("CR80 - Slot Punch")}},
        {"words in order with anything between", {QStringLiteral("  cr80   punch "), {}, {}, {}, {}, {}, {}, {}}, "ID Cards",
         {QStringLiteral("CR80 - Slot Punch")}},
        {"words out of order", {QStringLiteral("punch cr80"), {}, {}, {}, {}, {}, {}, {}}, "ID Cards", {}},
        {"a typed percent sign is literal", {QStringLiteral("%"), {}, {}, {}, {}, {}, {}, {}}, "ID Cards", {}},
        {"a typed underscore is literal", {QStringLiteral("CR_0"), {}, {}, {}, {}, {}, {}, {}}, "ID Cards", {}},
        {"label size in inches", {{}, {}, QStringLiteral("3.375"), QStringLiteral("2.125"), {}, {}, {}, {}}, "ID Cards",
         {QStringLiteral("CR80 - Credit Card Size"), QStringLiteral("CR80 - Slot Punch")}},
        {"rows and columns", {QStringLiteral("2-5/8"), {}, {}, {}, QStringLiteral("10"), QStringLiteral("3"), {}, {}},
         "Labels", {QStringLiteral("Address Labels 1 x 2-5/8 in, 30-up")}},
        {"category words", {QStringLiteral("4-up"), QStringLiteral("badge"), {}, {}, {}, {}, {}, {}}, "Labels",
         {QStringLiteral("Badge Sheet 3 x 4 in, 4-up")}},
        {"another group's product", {QStringLiteral("slot"), {}, {}, {}, {}, {}, {}, {}}, "Labels", {}},
        {"the cards' report sheets hold the label sheets", {QStringLiteral("30-up"), {}, {}, {}, {}, {}, {}, {}}, "ID Cards",
         {QStringLiteral("Address Labels 1 x 2-5/8 in, 30-up")}},
        {"no group: every category", {QStringLiteral("2-5/8"), {}, {}, {}, QStringLiteral("10"), QStringLiteral("3"), {}, {}},
         "", {QStringLiteral("Address Labels 1 x 2-5/8 in, 30-up"), QStringLiteral("Address Labels 1 x 2-5/8 in, 30-up")}},
        {"no group: category words still count", {QStringLiteral("slot"), QStringLiteral("address"), {}, {}, {}, {}, {}, {}},
         "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QStringList found;
        for (const auto& [category, product] : db.findProducts(c.criteria, QString::fromUtf8(c.group)))
            found << product;
        // Order and repeats count. findProducts returns pairs of category and product, so the
        // 30-up address sheet, which is in a category of each group, comes once per group and
        // twice when no group is given.
        EXPECT_EQ(found, c.expected);
    }
    // Every product found by its layout has that layout.
    const auto grid = db.findProducts({{}, {}, {}, {}, QStringLiteral("10"), QStringLiteral("3"), {}, {}}, QStringLiteral("Labels"));
    // Without this check an empty result would skip the loop and pass.
    EXPECT_GT(grid.size(), 1);
    for (const auto& [category, product] : grid) {
        const auto info = db.getLabelData(product);
        ASSERT_TRUE(info) << product.toStdString();
        // Packs both numbers into one comparison: 10 rows and 3 columns give 1003, while the two
        // swapped would give 310.
        EXPECT_EQ(info->getRows() * 100 + info->getColumns(), 1003) << product.toStdString();
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(TemplateCatalogue, AddsAProductInOneTransactionWithCaseFoldedNames)
{
    // The name has outer blanks and letters beyond ASCII to show that it is trimmed when stored
    // and compared without regard to case. The negative row separation must come back with its
    // sign.
    clsTemplateInfo product;
    product.setProductName(QStringLiteral("  Étiquette Ärger 2 x 3 "));
    product.setPageWidth(8500);
    product.setPageHeight(11000);
    product.setColumns(2);
    product.setRows(4);
    product.setLeftMargin(250);
    product.setColumnSeparation(125);
    product.setRowSeparation(-10);
    templateTest::addEllipseCutout(product, 100, 200, 300, 400);
    ASSERT_TRUE(db.addProduct(product, QStringLiteral("address labels")));

    // Looked up in lower case, yet the next check expects the capitals as first typed: folding
    // serves the comparison only and does not change the stored name.
    const auto back = db.getLabelData(QStringLiteral("étiquette ärger 2 x 3"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getProductName(), QStringLiteral("Étiquette Ärger 2 x 3"));
    EXPECT_EQ(back->getColumns(), 2);
    EXPECT_EQ(back->getRows(), 4);
    EXPECT_DOUBLE_EQ(back->getLeftMargin(), 250);
    EXPECT_DOUBLE_EQ(back->getColumnSeparation(), 125);
    EXPECT_DOUBLE_EQ(back->getRowSeparation(), -10);
    // The new record had its outline from the start, so the added ellipse makes two shapes and is
    // item 2.
    ASSERT_EQ(back->getClipObjects()->getNumberOfObjects(), 2);
    const auto cut = back->getClipObjects()->getObjectItem(2);
    EXPECT_EQ(cut->getLabelShapeType(), 2);
    EXPECT_EQ(clsRegion::storedValueOf(cut->getCombineMode()), 4);
    EXPECT_DOUBLE_EQ(cut->getLabelXPos(), 100);
    EXPECT_DOUBLE_EQ(cut->getLabelHeight(), 400);
    EXPECT_TRUE(db.isProductPresentInCategory(QStringLiteral("Address Labels"), QStringLiteral("ÉTIQUETTE ÄRGER 2 X 3")));
    // The file holds inches and the record mils: 8500 is stored as 8.5, and times 1000 it is a
    // whole number that count can return. LIKE in SQLite folds only ASCII letters, so the first
    // letter is written here as it was stored.
    EXPECT_EQ(count(QStringLiteral("SELECT PageWidth * 1000 FROM Product WHERE ProductName LIKE 'Étiquette%'")), 8500);

    // Taken before the two refused additions, so that the later comparison shows that neither left
    // a row behind.
    const int products = count(QStringLiteral("SELECT count(*) FROM Product"));
    // The same name in other letter case (beyond ASCII) is the same product.
    product.setProductName(QStringLiteral("ÉTIQUETTE ärger 2 x 3"));
    EXPECT_FALSE(db.addProduct(product, QString()));
    // A category that is not there undoes the whole addition.
    product.setProductName(QStringLiteral("Orphan"));
    EXPECT_FALSE(db.addProduct(product, QStringLiteral("No such category")));
    EXPECT_FALSE(db.isProductPresent(QStringLiteral("Orphan")));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Product")), products);

    ASSERT_TRUE(db.deleteProduct(QStringLiteral("étiquette ärger 2 x 3")));
    EXPECT_FALSE(db.isProductPresent(QStringLiteral("Étiquette Ärger 2 x 3")));
    // Deleting a product has to take its regions along; a region whose ProductId has no product
    // would be counted here.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM Region WHERE ProductId NOT IN (SELECT ProductId FROM Product)")), 0);
    // Deleting a name that is no longer there returns false.
    EXPECT_FALSE(db.deleteProduct(QStringLiteral("Étiquette Ärger 2 x 3")));
}

TEST_F(TemplateCatalogue, AnUnreadableCatalogueIsReportedOnceAndAnswersNothing)
{
    // loadDB works on the application's own catalogue path, not on the file of the fixture, so the
    // folder for it has to exist before the damaged file can be written.
    QDir().mkpath(appData());
    const QString path = modFilePathsCommon::getLabelTemplatesDBPath();
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a catalogue, just some bytes that are no database at all");
    // Closing writes out the buffered bytes, so that loadDB meets the damaged content and not an
    // empty file.
    damaged.close();

    clsTemplateDB app;
    EXPECT_FALSE(app.loadDB());
    // The second attempt fails as well but stays silent, which is why exactly one message is
    // expected below.
    EXPECT_FALSE(app.loadDB());
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown().front().text.contains(QDir::toNativeSeparators(path)));
    EXPECT_FALSE(app.isLinked());
    // Queries on a catalogue that is not linked return null or an empty list, and they add no
    // message to the one already shown.
    EXPECT_FALSE(app.getLabelData(QStringLiteral("CR80 - Credit Card Size")));
    EXPECT_TRUE(app.getAllGroups().isEmpty());
    EXPECT_EQ(shown().size(), 1u);

    // A missing file is created from the seed.
    QFile::remove(path);
    // The damaged file had to be removed first: loadDB creates a missing file but fails on one
    // that is there and cannot be read.
    clsTemplateDB fresh;
    EXPECT_TRUE(fresh.loadDB());
    EXPECT_TRUE(fresh.isProductPresent(QStringLiteral("CR79 - Adhesive Back Card")));
}

} // namespace
