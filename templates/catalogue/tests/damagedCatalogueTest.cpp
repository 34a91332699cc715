// A catalogue whose rows were damaged (found by fuzzing the catalogue's
// seed script): a product of 100,000 by 100,000 labels, or of a label
// larger than any page, is no product, so its page preview and its print
// jobs never start; every product the shipped catalogue holds still reads.
#include "core/files/modFilePathsCommon.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "document/clsTemplateInfo.h"
#include "shell/databases/modSeedDatabase.h"
#include "shell/tests/shellTestSupport.h"
#include "templates/catalogue/clsTemplateDB.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Leaves the seeded file closed, so that a test can change its rows first and then open it with a
// catalogue object of its own.
class DamagedCatalogue : public FreshAppData {
protected:
    static void SetUpTestSuite() { surfaceTest::installServices(); }
    void SetUp() override
    {
        FreshAppData::SetUp();
        m_path = m_dir.filePath(QStringLiteral("catalogue.dat"));
        ASSERT_TRUE(modSeedDatabase::createDatabaseFromSeed(
            m_path, modFilePathsCommon::getSeedSqlPath(QStringLiteral("tarvelLabelTemplates.sql"))));
    }

    // Runs one statement straight on the file, past the catalogue's own checks. True means that it
    // executed, not that a row changed, so the damage relies on ProductId 1 being the product the
    // test looks up.
    bool run(const QString& sql) const
    {
        const QString name = QStringLiteral("catalogue-damage");
        bool ok = false;
        {
            // Scoped so that the connection and query are gone before removeDatabase().
            QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            c.setDatabaseName(m_path);
            QSqlQuery q(c);
            ok = c.open() && q.exec(sql);
        }
        QSqlDatabase::removeDatabase(name);
        return ok;
    }

    QTemporaryDir m_dir;
    QString m_path;
};

} // namespace

TEST_F(DamagedCatalogue, ProductsWhoseRowsCannotBeALabelStockAreRefused)
{
    const QString product = QStringLiteral("CR80 - Credit Card Size");
    struct Case {
        const char* name;
        const char* damage;
    };
    // The cases damage the label counts, the page size and the outline region in turn.
    const Case cases[] = {
        {"100,000 by 100,000 labels", "UPDATE Product SET Rows = 100000, Columns = 100000 WHERE ProductId = 1"},
        {"a page of 10 million inches", "UPDATE Product SET PageWidth = 1e7 WHERE ProductId = 1"},
        {"a label of no width", "UPDATE Region SET Width = 0 WHERE ProductId = 1 AND RegionIndex = 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a newly seeded file; otherwise the damage of an earlier case could
        // be what gets the product refused.
        QFile::remove(m_path);
        SetUp();
        ASSERT_TRUE(run(QString::fromLatin1(c.damage)));
        clsTemplateDB db;
        ASSERT_TRUE(db.openFile(m_path));
        // The name is still found, so the null below comes from the damaged values and not from a
        // missing product.
        EXPECT_TRUE(db.isProductPresent(product));
        EXPECT_EQ(db.getLabelData(product), nullptr);
    }
}

TEST_F(DamagedCatalogue, EveryShippedProductReads)
{
    clsTemplateDB db;
    ASSERT_TRUE(db.openFile(m_path));
    const QStringList products = db.getAllProducts();
    // Keeps the loop from passing on an empty or nearly empty list.
    ASSERT_GT(products.size(), 100);
    for (const QString& product : products) {
        const auto info = db.getLabelData(product);
        EXPECT_NE(info, nullptr) << product.toStdString();
    }
}
