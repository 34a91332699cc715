// The designer's files: a blank card saved and opened again, a picture
// exported at a resolution.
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
