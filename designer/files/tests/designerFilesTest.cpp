// The designer's files: a blank card saved and opened again, a picture
// exported at a resolution.
#include "designer/files/modDesignerFiles.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "graphics/clsBoundingBox.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "document/clsDocumentSettings.h"
#include "shell/startup/frmVerifyPassword.h"
#include "shell/tests/modalDriver.h"
#include "texts/clsRecordingMessageBox.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DesignerFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() { surfaceTest::installServices(); }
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

TEST_F(DesignerFiles, ASignedDesignOpensOnlyWithTheCompanysExactKey)
{
    clsDocument signedDocument;
    signedDocument.getDocumentSettings()->setServerKey(QStringLiteral("Key-1"));
    clsDocument unsignedDocument;
    struct Case {
        const clsDocument* document;
        const char* companyKey;
        bool opens;
    };
    const Case cases[] = {
        {&signedDocument, "Key-1", true},   {&signedDocument, "key-1", false},
        {&signedDocument, "", false},       {&signedDocument, "Key-2", false},
        {&unsignedDocument, "", true},      {&unsignedDocument, "Key-1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.companyKey);
        EXPECT_EQ(modDesignerFiles::serverKeyMatches(*c.document, QString::fromLatin1(c.companyKey)), c.opens);
    }
}

TEST_F(DesignerFiles, APasswordProtectedDesignOpensOnlyWithItsPassword)
{
    QTemporaryDir dir;
    clsDocument document;
    ASSERT_TRUE(modDesignerFiles::makeBlankCard(document));
    document.getDocumentSettings()->setPassword(QStringLiteral("open sesame"));
    const QString path = dir.filePath(QStringLiteral("locked.kvq"));
    ASSERT_TRUE(modDesignerFiles::saveDesign(document, path));

    struct Case {
        const char* name;
        QStringList typed; // each confirmed in turn; cancelled after the last
        bool opens;
        size_t complaints;
    };
    const Case cases[] = {
        {"right password", {QStringLiteral("open sesame")}, true, 0},
        {"wrong, then right", {QStringLiteral("Open Sesame"), QStringLiteral("open sesame")}, true, 1},
        {"cancelled", {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modMessageBox::recorder().clear();
        const QStringList typed = c.typed;
        whenModalShows([typed](QWidget* modal) {
            auto* dialog = qobject_cast<frmVerifyPassword*>(modal);
            ASSERT_NE(dialog, nullptr);
            for (const QString& text : typed) {
                dialog->txtPassword->setText(text);
                dialog->cmdOk->click();
                if (!dialog->isVisible())
                    return;
            }
            dialog->cmdCancel->click();
        });
        clsDocument reopened;
        EXPECT_EQ(modDesignerFiles::openDesign(reopened, path), c.opens);
        EXPECT_EQ(modMessageBox::recorder().shown().size(), c.complaints);
    }
}

} // namespace
