// The designer's files: a blank card saved and opened again, a picture
// exported at a resolution, and records as CSV.
#include "designer/files/modDesignerFiles.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "graphics/clsBoundingBox.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "texts/clsRecordingMessageBox.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DesignerFiles : public ::testing::Test {
protected:
    void SetUp() override { surfaceTest::installServices(); }
};

TEST_F(DesignerFiles, CsvQuotesWhatItMustAndNeutralisesFormulas)
{
    struct Case {
        const char* name;
        QStringList row;
        QChar delimiter;
        const char* expected;
    };
    const Case cases[] = {
        {"plain", {QStringLiteral("a"), QStringLiteral("b")}, QLatin1Char(','), "a,b\r\n"},
        {"delimiter", {QStringLiteral("a,b"), QStringLiteral("c")}, QLatin1Char(','), "\"a,b\",c\r\n"},
        {"other delimiter", {QStringLiteral("a,b"), QStringLiteral("c")}, QLatin1Char(';'), "a,b;c\r\n"},
        {"quote", {QStringLiteral("say \"hi\"")}, QLatin1Char(','), "\"say \"\"hi\"\"\"\r\n"},
        {"line breaks", {QStringLiteral("a\nb"), QStringLiteral("c\rd")}, QLatin1Char(','), "\"a\nb\",\"c\rd\"\r\n"},
        {"formulas", {QStringLiteral("=1+1"), QStringLiteral("+1"), QStringLiteral("-2"), QStringLiteral("@x")},
         QLatin1Char(','), "'=1+1,'+1,'-2,'@x\r\n"},
        {"formula with a delimiter", {QStringLiteral("=A1,B1")}, QLatin1Char(','), "\"'=A1,B1\"\r\n"},
        {"empty", {QString(), QStringLiteral("x")}, QLatin1Char(','), ",x\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(modDesignerFiles::toCsv({}, {c.row}, c.delimiter), QString::fromUtf8(c.expected));
    }
}

TEST_F(DesignerFiles, RecordExportWritesTheEncodingAndRefusesNoRecords)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("records.csv"));
    auto& box = modMessageBox::recorder();
    box.clear();
    EXPECT_FALSE(modDesignerFiles::exportRecords({QStringLiteral("Name")}, {}, path, QLatin1Char(',')));
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_TRUE(box.last().text.contains(QStringLiteral("no records")));
    EXPECT_FALSE(QFile::exists(path));

    ASSERT_TRUE(modDesignerFiles::exportRecords({QStringLiteral("Name")}, {{QStringLiteral("Zoë")}}, path,
                                                QLatin1Char(','), "ISO-8859-1"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Name\r\nZo\xEB\r\n"));
}

TEST_F(DesignerFiles, BlankCardSavesOpensAndExportsAtItsResolution)
{
    QTemporaryDir dir;
    auto document = std::make_shared<clsDocument>();
    ASSERT_TRUE(modDesignerFiles::makeBlankCard(*document));
    const QString path = dir.filePath(QStringLiteral("card.kvq"));
    ASSERT_TRUE(modDesignerFiles::saveDesign(*document, path));
    clsDocument reopened;
    ASSERT_TRUE(modDesignerFiles::openDesign(reopened, path));
    auto designs = std::dynamic_pointer_cast<clsCollDesigns>(reopened.getDesigns());
    ASSERT_TRUE(designs && designs->getCurrentDesign());

    const QImage picture = modDesignerFiles::renderDesign(document, 300);
    ASSERT_FALSE(picture.isNull());
    // One dot per 1/300 inch of the card's box (kept in mils).
    const auto bounds = document->getBoundingBox();
    EXPECT_EQ(picture.width(), qRound(bounds->getWidth() * 0.3));
    EXPECT_EQ(picture.height(), qRound(bounds->getHeight() * 0.3));
    const QString png = dir.filePath(QStringLiteral("card.png"));
    ASSERT_TRUE(modDesignerFiles::exportPicture(picture, png, 90));
    const QImage read(png);
    EXPECT_EQ(read.size(), picture.size());
    EXPECT_NEAR(read.dotsPerMeterX() * 0.0254, 300, 1);

    // A folder that cannot be written keeps nothing and says why.
    auto& box = modMessageBox::recorder();
    box.clear();
    EXPECT_FALSE(modDesignerFiles::exportPicture(picture, dir.filePath(QStringLiteral("missing/card.png")), 90));
    ASSERT_EQ(box.shown().size(), 1u);
}

} // namespace
