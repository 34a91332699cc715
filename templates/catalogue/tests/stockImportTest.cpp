// The shipped catalogue holds the label stock of the stock XML files it was
// made from: products picked at random build documents whose page, label
// size and grid are those of the source file.
#include "core/files/modFilePathsCommon.h"
#include "designer/files/modDesignerFiles.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "shell/databases/modSeedDatabase.h"
#include "templates/catalogue/clsTemplateDB.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// If this folder is absent, its entryList is empty, so readSources returns nothing and the test
// skips instead of failing.
const QString kStockFolder = QStringLiteral("/usr/share/libglabels-3.0/templates");

// Inches of a length of the stock files (a bare number is in points).
double inches(QStringView text)
{
    // Each factor turns one unit into inches: "25.4mm" loses its two letters and gives 25.4 / 25.4
    // = 1.0. No unit is the ending of another, so the order of the rows does not matter.
    static const struct {
        const char* unit;
        double factor;
    } units[] = {{"pt", 1 / 72.0}, {"in", 1.0}, {"mm", 1 / 25.4}, {"cm", 1 / 2.54}, {"pc", 1 / 6.0}};
    const QString t = text.trimmed().toString();
    for (const auto& u : units)
        if (t.endsWith(QLatin1String(u.unit)))
            return t.chopped(int(qstrlen(u.unit))).toDouble() * u.factor;
    return t.toDouble() / 72.0;
}

struct Source {
    double labelWidth = 0, labelHeight = 0;
    int columns = 0, rows = 0, layouts = 0;
};

// The products of the stock files with one grid, by brand and part.
QHash<QString, Source> readSources()
{
    // The key is brand, blank, part with outer and repeated blanks removed; the test compares it
    // directly with the product names of the catalogue. A later template with the same key
    // replaces the earlier one.
    QHash<QString, Source> out;
    for (const QString& file : QDir(kStockFolder).entryList({QStringLiteral("*-templates.xml")})) {
        QFile f(QDir(kStockFolder).filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&f);
        QString name;
        Source current;
        int labels = 0;
        // atEnd is also true after a parse error, so a malformed file ends the loop and keeps the
        // templates completed before the error.
        while (!xml.atEnd()) {
            xml.readNext();
            const auto a = xml.attributes();
            if (xml.isStartElement() && xml.name() == u"Template") {
                // A template with an equiv attribute gets an empty name, which makes the
                // end-element branch below drop it. One with neither brand nor part is dropped the
                // same way, since simplified leaves nothing of the single blank.
                name = a.hasAttribute(QLatin1String("equiv"))
                    ? QString()
                    : (a.value(QLatin1String("brand")).toString() + u' ' + a.value(QLatin1String("part")).toString())
                          .simplified();
                // Sizes and counts belong to one template, so they start again here; otherwise the
                // label of one template would count towards the next.
                current = Source();
                labels = 0;
            } else if (xml.isStartElement() && xml.name().startsWith(u"Label-")) {
                // Later labels and layouts overwrite the earlier values. That does no harm,
                // because a template is kept only when both counts end at exactly 1.
                ++labels;
                // A round label is given by its radius, and its box is the diameter both ways: a
                // radius of 72pt gives 2 by 2 inches.
                if (a.hasAttribute(QLatin1String("radius")))
                    current.labelWidth = current.labelHeight = 2 * inches(a.value(QLatin1String("radius")));
                else {
                    current.labelWidth = inches(a.value(QLatin1String("width")));
                    current.labelHeight = inches(a.value(QLatin1String("height")));
                }
            } else if (xml.isStartElement() && xml.name() == u"Layout") {
                ++current.layouts;
                current.columns = a.value(QLatin1String("nx")).toInt();
                current.rows = a.value(QLatin1String("ny")).toInt();
            } else if (xml.isEndElement() && xml.name() == u"Template" && !name.isEmpty() && labels == 1
                       && current.layouts == 1) {
                out.insert(name, current);
            }
        }
    }
    return out;
}

class StockImport : public ::testing::Test {
protected:
    static void SetUpTestSuite() { surfaceTest::installServices(); }
};

TEST_F(StockImport, RandomProductsBuildDocumentsWithTheSourceLayout)
{
    const QHash<QString, Source> sources = readSources();
    if (sources.isEmpty())
        GTEST_SKIP() << "the stock XML files are not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("catalogue.dat"));
    ASSERT_TRUE(modSeedDatabase::createDatabaseFromSeed(
        path, modFilePathsCommon::getSeedSqlPath(QStringLiteral("tarvelLabelTemplates.sql"))));
    clsTemplateDB db;
    ASSERT_TRUE(db.openFile(path));
    const QStringList products = db.getAllProducts();
    std::cout << "The catalogue holds " << products.size() << " products, " << sources.size()
              << " of them read from the stock files' single-grid products.\n";
    // The match is exact, letter case included, because the names are looked up as hash keys.
    QStringList imported;
    for (const QString& p : products)
        if (sources.contains(p))
            imported << p;
    // Besides checking the coverage of the catalogue, this stops the test before the loop could
    // pick from an empty list.
    ASSERT_GE(imported.size(), 800);

    // The fixed seed gives the same picks on each run while the list is unchanged, so a failure
    // can be repeated. A product may be picked more than once.
    QRandomGenerator random(20261218);
    for (int i = 0; i < 50; ++i) {
        const QString name = imported.at(random.bounded(int(imported.size())));
        SCOPED_TRACE(name.toStdString());
        // value returns a copy; binding it to a const reference keeps that copy alive until the
        // end of the pass.
        const Source& source = sources.value(name);
        clsDocument document;
        ASSERT_TRUE(modDesignerFiles::makeBlankCard(document));
        auto stock = db.getLabelData(name);
        ASSERT_TRUE(stock);
        document.getPageSettings()->setTemplateInfo(stock);
        const auto pages = document.getPageSettings();
        EXPECT_EQ(pages->getTemplateInfo()->getColumns(), source.columns);
        EXPECT_EQ(pages->getTemplateInfo()->getRows(), source.rows);
        EXPECT_EQ(pages->getLabelsPerPage(), source.columns * source.rows);
        // Shapes are whole mils.
        EXPECT_NEAR(pages->getDocumentWidth(), source.labelWidth * 1000, 0.5);
        // Source inches times 1000 are mils. A side of 70 mm is 2755.906 mils and passes as 2756,
        // about 0.094 away; half a mil is the most that rounding can add.
        EXPECT_NEAR(pages->getDocumentHeight(), source.labelHeight * 1000, 0.5);
    }
}

} // namespace
