// The designer's files: a blank card saved and opened again, a picture
// exported at a resolution.
#include "designer/files/modDesignerFiles.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "graphics/clsBoundingBox.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDocumentSettings.h"
#include "document/clsLayer.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "document/modDocumentFile.h"
#include "shell/startup/frmVerifyPassword.h"
#include "shell/tests/modalDriver.h"
#include "texts/clsRecordingMessageBox.h"
#include "testsupport/builtLanguage.h"
#include "testsupport/fileSizeLimit.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the designer's file operations on designs built in memory: saving, opening, rendering,
// signing and password checks. Most tests write to a temporary folder and read the result back, so
// what reached the disk is judged and not only the return value. Messages go to a shared recorder,
// which a test clears before it counts them. A password dialog is answered by a callback that has
// to be queued before the call that opens the dialog. The suite set-up installs the services once,
// before the first document is made.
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
    auto designs = clsCollDesigns::ofDocument(reopened);
    // Stops here if the reopened file has no current design; opening without an error would not
    // prove that the design came back.
    ASSERT_TRUE(designs && designs->getCurrentDesign());

    // A credit card.
    document->getPageSettings()->setDocumentDimensions(3375, 2125);
    const QImage picture = modDesignerFiles::renderDesign(document, 300);
    ASSERT_FALSE(picture.isNull());
    // One dot per 1/300 inch of the card's box (kept in mils), rounded half
    // to even: the credit card's 3375 by 2125 mils are 1012 by 638 dots.
    const auto bounds = document->getBoundingBox();
    ASSERT_EQ(bounds->getWidth(), 3375);
    ASSERT_EQ(bounds->getHeight(), 2125);
    // At 300 dots per inch, 3375 mils give 1012.5 dots and 2125 mils give 637.5. Half to even
    // takes the first down to 1012 and the second up to 638; plain rounding up would give 1013.
    EXPECT_EQ(picture.width(), 1012);
    EXPECT_EQ(picture.height(), 638);
    const QString png = dir.filePath(QStringLiteral("card.png"));
    ASSERT_TRUE(modDesignerFiles::exportPicture(picture, png, 90));
    const QImage read(png);
    EXPECT_EQ(read.size(), picture.size());
    // PNG keeps its resolution as whole dots per metre: 300 per inch is stored as about 11811,
    // which reads back as 299.999. Hence a tolerance and no exact comparison.
    EXPECT_NEAR(read.dotsPerMeterX() * 0.0254, 300, 1);

    // A folder that cannot be written keeps nothing and gives the cause.
    QString why;
    EXPECT_FALSE(modDesignerFiles::exportPicture(picture, dir.filePath(QStringLiteral("missing/card.png")), 90, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing/card.png"))));
}

// A design that cannot be written (past the file-size limit, as on a full
// disk) is told in one sentence naming the file and the cause, in the
// user's language, never as an error report; the design saved before
// stays as it was.
TEST_F(DesignerFiles, ADesignThatCannotBeWrittenSaysWhyAndKeepsTheFileSavedBefore)
{
    QTemporaryDir dir;
    auto document = std::make_shared<clsDocument>();
    ASSERT_TRUE(modDesignerFiles::makeBlankCard(*document));
    const QString path = dir.filePath(QStringLiteral("card.kvq"));
    ASSERT_TRUE(modDesignerFiles::saveDesign(*document, path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The bytes of the good save are the reference for each failed save below.
    const QByteArray before = saved.readAll();
    saved.close();
    // The file has to be larger than the limit set below, or the second save could fit and
    // succeed.
    ASSERT_GT(before.size(), 64);
    for (const testsupport::LimitCause& c : testsupport::kLimitCauses) {
        SCOPED_TRACE(c.language);
        // Lives until the end of the round, because the message is made and compared in this
        // language.
        const testfakes::BuiltLanguage shown(c.language);
        modMessageBox::recorder().clear();
        {
            // The limit is held only for the one save, inside its own block; the checks after it
            // run without it.
            const testsupport::FileSizeLimit limit(64);
            ASSERT_TRUE(limit.isSet());
            EXPECT_FALSE(modDesignerFiles::saveDesign(*document, path));
        }
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        const QString told = modMessageBox::recorder().last().text;
        EXPECT_TRUE(told.contains(path)) << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.cause))) << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("Error in"))) << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("Number"))) << told.toStdString();
        // Opened afresh by its path in each round, so a file put in place of the old one would be
        // read too, and reading starts at the first byte.
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), before);
        saved.close();
    }
}

// The exported picture of a round label holds only what lies on the label:
// an object reaching past its edge leaves the corners white.
TEST_F(DesignerFiles, AnExportedPictureKeepsToTheLabelsShape)
{
    auto document = std::make_shared<clsDocument>();
    ASSERT_TRUE(modDesignerFiles::makeBlankCard(*document));
    const auto bounds = document->getBoundingBox();
    ASSERT_TRUE(bounds);
    auto clip = document->getPageSettings()->getTemplateInfo()->getClipObjects();
    // The blank card's own outline has to go first, so that the ellipse alone decides the shape.
    clip->clearAllObjects();
    // The ellipse fills the card's box, touching its edges at their middles and leaving the four
    // corners outside.
    ObjectPtr round = surfaceTest::makeObject(infDesignObject::otEllipse, 0, 0, bounds->getWidth(), bounds->getHeight());
    clip->addObject(round);
    ObjectPtr cover = surfaceTest::makeObject(infDesignObject::otRectangle, 0, 0, bounds->getWidth(), bounds->getHeight());
    cover->setProperty(infDesignObject::pidFillPattern, 0);
    // Pure green sits in the middle byte, so the value means the same whether red or blue comes
    // first. The pen takes it too, so the outline cannot differ from the fill.
    cover->setProperty(infDesignObject::pidFillColor, 0x00FF00);
    cover->setProperty(infDesignObject::pidPenColor, 0x00FF00);
    auto designs = clsCollDesigns::ofDocument(*document);
    ASSERT_TRUE(designs && designs->getCurrentDesign());
    designs->getCurrentDesign()->getCurrentLayers()->getCurrentLayer()->getObjects()->addObjectToBottom(cover);

    const QImage picture = modDesignerFiles::renderDesign(document, 300);
    ASSERT_FALSE(picture.isNull());
    // Proves that the rectangle was drawn at all; an empty white picture would pass the corner
    // checks below.
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(0, 255, 0));
    // Each point lies two pixels in from its edges. In a picture 1000 wide the last column is 999,
    // so width - 3 is 997, the mirror of column 2.
    for (const QPoint corner : {QPoint(2, 2), QPoint(picture.width() - 3, 2), QPoint(2, picture.height() - 3),
                                QPoint(picture.width() - 3, picture.height() - 3)})
        EXPECT_EQ(picture.pixelColor(corner), QColor(Qt::white)) << corner.x() << "," << corner.y();
}

TEST_F(DesignerFiles, ASignedDesignOpensOnlyWithTheCompanysExactKey)
{
    clsDocument signedDocument;
    signedDocument.getDocumentSettings()->setServerKey(QStringLiteral("Key-1"));
    // Carries no server key, so it opens whether or not the company has one.
    clsDocument unsignedDocument;
    struct Case {
        // Points at the two documents above, which must outlive the table.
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
        // The comparison is exact: "key-1" fails against "Key-1" by letter case alone, and an
        // empty company key does not open a signed design.
        EXPECT_EQ(modDesignerFiles::serverKeyMatches(*c.document, QString::fromLatin1(c.companyKey)), c.opens);
    }
}

// The signature covers the document's text and survives a save and an
// open; a change to the text, or another key, breaks it.
TEST_F(DesignerFiles, ASignatureHoldsOnlyForTheUnchangedTextAndTheSameKey)
{
    QTemporaryDir dir;
    clsDocument document;
    ASSERT_TRUE(modDesignerFiles::makeBlankCard(document));
    auto designs = clsCollDesigns::ofDocument(document);
    ObjectPtr box = surfaceTest::makeObject(infDesignObject::otRectangle, 100, 200, 900, 400);
    // Layers are counted from 1. The rectangle goes in before signing, since a later change to the
    // text would break the signature.
    designs->getCurrentDesign()->getCurrentLayers()->getLayerItem(1)->getObjects()->addObject(box);
    const QString key = QStringLiteral("Key-1");
    auto settings = document.getDocumentSettings();
    settings->setServerKey(key);
    // Signing comes after the last change and before the text is taken, so the text and the saved
    // file both carry the signature.
    modDesignerFiles::signDocument(document, key);
    const QString text = document.writeObject();
    EXPECT_FALSE(text.contains(key)) << "the key itself is never written";
    const QString path = dir.filePath(QStringLiteral("signed.kvq"));
    ASSERT_TRUE(modDocumentFile::saveDocument(document, path));

    // The text with the rectangle's width changed, as plain text.
    const QString width = QStringLiteral(">900<");
    // Without a match indexOf gives -1 and there would be no width to change, so the test stops
    // here.
    ASSERT_TRUE(text.contains(width));
    QString changed = text;
    // Replaces the first match only and keeps the length, so the tampered text differs from the
    // signed one by a single digit.
    changed.replace(text.indexOf(width), width.size(), QStringLiteral(">901<"));
    const QString tampered = dir.filePath(QStringLiteral("tampered.kvq"));
    {
        QFile f(tampered);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(changed.toLatin1());
    }
    clsDocument plain;
    ASSERT_TRUE(modDesignerFiles::makeBlankCard(plain));
    const QString unsignedPath = dir.filePath(QStringLiteral("plain.kvq"));
    ASSERT_TRUE(modDocumentFile::saveDocument(plain, unsignedPath));

    using modDesignerFiles::Signature;
    struct Case {
        const char* what;
        QString path;
        const char* key;
        Signature expected;
    };
    // A missing company key makes a signed design Invalid, not Unsigned; Unsigned is kept for a
    // document that carries no signature.
    const Case cases[] = {
        {"as saved", path, "Key-1", Signature::Valid},
        {"another key", path, "Key-2", Signature::Invalid},
        {"no company key", path, "", Signature::Invalid},
        {"one number changed", tampered, "Key-1", Signature::Invalid},
        {"never signed", unsignedPath, "Key-1", Signature::Unsigned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clsDocument read;
        // Opening succeeds for the tampered file too: this call does not judge the signature, so a
        // caller has to ask for the check itself.
        ASSERT_TRUE(modDocumentFile::openDocument(read, c.path));
        EXPECT_EQ(modDesignerFiles::checkSignature(read, QString::fromLatin1(c.key)), c.expected);
    }

    // A broken signature is refused with a message, before any password;
    // an unsigned design opens unless signatures are required.
    auto& box2 = modMessageBox::recorder();
    clsDocument read;
    ASSERT_TRUE(modDocumentFile::openDocument(read, tampered));
    box2.clear();
    // No answer to a password dialog is queued here; the refusal has to come from the signature
    // alone, with one message.
    EXPECT_FALSE(modDesignerFiles::verifyDocumentAccess(read, tampered, nullptr));
    EXPECT_EQ(box2.shown().size(), 1u);
    clsDocument older;
    ASSERT_TRUE(modDocumentFile::openDocument(older, unsignedPath));
    EXPECT_TRUE(modDesignerFiles::verifyDocumentAccess(older, unsignedPath, nullptr));
    // The same document as in the line before, refused only because the last argument now requires
    // a signature.
    EXPECT_FALSE(modDesignerFiles::verifyDocumentAccess(older, unsignedPath, nullptr, true));
}

TEST_F(DesignerFiles, APasswordProtectedDesignOpensOnlyWithItsPassword)
{
    QTemporaryDir dir;
    clsDocument document;
    ASSERT_TRUE(modDesignerFiles::makeBlankCard(document));
    // Set before saving, so that the file itself carries the password.
    document.getDocumentSettings()->setPassword(QStringLiteral("open sesame"));
    const QString path = dir.filePath(QStringLiteral("locked.kvq"));
    ASSERT_TRUE(modDesignerFiles::saveDesign(document, path));

    struct Case {
        const char* name;
        QStringList typed; // each confirmed in turn; cancelled after the last
        bool opens;
        size_t complaints;
    };
    // Letter case counts: "Open Sesame" is refused with one complaint, then "open sesame" opens
    // the design, so that row expects true and 1.
    const Case cases[] = {
        {"right password", {QStringLiteral("open sesame")}, true, 0},
        {"wrong, then right", {QStringLiteral("Open Sesame"), QStringLiteral("open sesame")}, true, 1},
        {"cancelled", {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modMessageBox::recorder().clear();
        const QStringList typed = c.typed;
        // Queued before openDesign, which does not return until its dialog is closed. The list is
        // captured by value, so the callback holds its own copy.
        whenModalShows([typed](QWidget* modal) {
            auto* dialog = qobject_cast<frmVerifyPassword*>(modal);
            ASSERT_NE(dialog, nullptr);
            for (const QString& text : typed) {
                dialog->txtPassword->setText(text);
                dialog->cmdOK->click();
                // An accepted password closes the dialog, and Cancel must not be pressed after it.
                // A refused one leaves it open for the next entry.
                if (!dialog->isVisible())
                    return;
            }
            // Reached at once when nothing is typed, and also when the last entry was refused, so
            // the dialog is closed and openDesign can return.
            dialog->cmdCancel->click();
        });
        clsDocument reopened;
        EXPECT_EQ(modDesignerFiles::openDesign(reopened, path), c.opens);
        EXPECT_EQ(modMessageBox::recorder().shown().size(), c.complaints);
    }
}

} // namespace
