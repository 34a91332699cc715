// Documents that are damaged or hostile: every document, once read, settles
// (written, read and written again it gives the same text, so it cannot
// grow at every save and open), and hostile pictures in a document's header
// neither crash the program when it opens nor the Open dialog's preview
// when the file is only selected.
#include "core/container/clsCompressedString.h"
#include "testsupport/fakeDocumentServices.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/container/modCompression.h"
#include "core/tests/hostilePictures.h"
#include "document/clsDocument.h"
#include "document/clsKVQHeader.h"
#include "document/modDocumentClasses.h"
#include "document/modDocumentFile.h"
#include "document/modDocumentHooks.h"
#include "document/modDocumentRootClasses.h"
#include "document/modSnapshot.h"
#include "document/tests/documentFixtures.h"
#include "graphics/modColor.h"
#include "platform/runtime/rtCodePage.h"
#include "platform/runtime/rtError.h"
#include "shell/filedialogs/modImagePreview.h"
#include "texts/clsRecordingMessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DocumentSettling : public ::testing::Test {
protected:
    void SetUp() override
    {
        modColor::initializeReservedColors();
        testfakes::installDocumentFakes();
        modDocumentRootClasses::registerClasses();
        modDocumentClasses::registerClasses();
        modMessageBox::recorder().clear();
        rt::clearError();
    }
    void TearDown() override
    {
        testfakes::installDocumentFakes();
    }
};

// Reads the text, then writes and reads three more rounds; the texts of
// the rounds after the first write.
QStringList rounds(const QString& text)
{
    QStringList out;
    QString current = text;
    for (int round = 0; round < 3; ++round) {
        clsDocument doc;
        if (!doc.readObject(current))
            break;
        current = doc.writeObject();
        out << current;
    }
    return out;
}

QString withObject(const QString& objectInner)
{
    const QString layers = QStringLiteral(
        "<Designs><NamedList><CurrentItemIndex>1</CurrentItemIndex>\r\n<ArrayList><NumberOfItems>1</NumberOfItems>\r\n"
        "<Item>\r\n<TypeName>clsDesign</TypeName>\r\n<Design><ObjectName>Design 1</ObjectName>\r\n"
        "<FrontLayers><Layers><NamedList><ArrayList><NumberOfItems>1</NumberOfItems>\r\n<Item>\r\n"
        "<TypeName>clsLayer</TypeName>\r\n<Layer><LayerName>One</LayerName>\r\n<CollObj><NamedList><ArrayList>"
        "<NumberOfItems>1</NumberOfItems>\r\n<Item>\r\n<TypeName>clsObject</TypeName>\r\n<Object>%1</Object>\r\n"
        "</Item>\r\n</ArrayList>\r\n</NamedList>\r\n</CollObj>\r\n</Layer>\r\n</Item>\r\n</ArrayList>\r\n"
        "</NamedList>\r\n</Layers>\r\n</FrontLayers>\r\n</Design>\r\n</Item>\r\n</ArrayList>\r\n</NamedList>\r\n"
        "</Designs>\r\n")
                               .arg(objectInner);
    using documentFixtures::sized;
    return QStringLiteral("<Document>") + sized(QStringLiteral("KVQHeader"), documentFixtures::headerBlock(255))
        + sized(QStringLiteral("PageSettings"), documentFixtures::pageSettingsBlock())
        + sized(QStringLiteral("Designs"), layers) + QStringLiteral("</Document>\r\n");
}

// The PictureData block of an image file's bytes, as a document stores it.
QString pictureBlock(const QByteArray& bytes)
{
    QByteArray packed;
    EXPECT_TRUE(modCompression::compressBytes(packed, bytes));
    const QString data = rt::cp1252::decode(packed);
    return modBufferIO::writeElement(u"PictureData",
                                     modBufferIO::writeValue(u"PicOriginalSize", static_cast<int>(bytes.size()))
                                         + modBufferIO::writeValue(u"PicCompressedSize", static_cast<int>(packed.size()))
                                         + modBufferIO::writeText(u"PicCompressedData", data));
}

} // namespace

// The realistic document the fuzzer starts from (every block kind, pictures
// included) and the other seeds settle after their first write.
TEST_F(DocumentSettling, EveryFuzzSeedSettles)
{
    const QDir seeds(QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("../fuzz/fuzz_document")));
    const QStringList names = seeds.entryList(QDir::Files);
    ASSERT_GE(names.size(), 1) << seeds.path().toStdString();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile f(seeds.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList texts = rounds(rt::cp1252::decode(f.readAll()));
        ASSERT_EQ(texts.size(), 3);
        EXPECT_EQ(texts[1], texts[0]);
        EXPECT_EQ(texts[2], texts[1]);
    }
}

// Damaged objects whose shape element cannot be found as written used to
// swallow the object's header into the shape block at every round.
TEST_F(DocumentSettling, DamagedObjectsSettleAfterTheFirstWrite)
{
    struct Case {
        const char* what;
        const char* object;
    };
    const Case cases[] = {
        {"shape block opened twice, closed once",
         "<ObjectType>1</ObjectType>\r\n<ObjectName>box</ObjectName>\r\n<CombineMode>5</CombineMode>\r\n"
         "<Rectangle><Rectangle><BoundingBox><X>5</X>\r\n</BoundingBox>\r\n</Rectangle>\r\n"},
        {"shape block never closed",
         "<ObjectType>1</ObjectType>\r\n<ObjectName>box</ObjectName>\r\n<Rectangle><BoundingBox><X>5</X>\r\n"},
        {"shape block closed twice",
         "<ObjectType>1</ObjectType>\r\n<Rectangle><X>5</X>\r\n</Rectangle></Rectangle>\r\n"},
        {"no shape block at all", "<ObjectType>4</ObjectType>\r\n<ObjectName>photo</ObjectName>\r\n"},
        {"an unclosed item before the shape",
         "<ObjectType>0</ObjectType>\r\n<Junk><Line><X1>1</X1>\r\n</Line>\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList texts = rounds(withObject(QString::fromLatin1(c.object)));
        ASSERT_EQ(texts.size(), 3);
        EXPECT_EQ(texts[1], texts[0]);
        EXPECT_EQ(texts[2], texts[1]);
    }
}

// A document whose header snapshot holds a crafted TIFF or Targa opens
// without its snapshot, and the Open dialog's preview of it (and of the
// crafted picture files themselves) shows nothing, without crashing.
TEST_F(DocumentSettling, HostilePicturesInADocumentAndInThePreview)
{
    testfakes::shellFakes().preview->snapshot = [](const QString& path) {
        const modPictureFile::Picture p = modSnapshot::getSnapshotFromFile(path);
        return p ? *p : QImage();
    };
    QTemporaryDir dir;
    int n = 0;
    for (const hostilePictures::Sample& sample : hostilePictures::samples()) {
        SCOPED_TRACE(sample.name);
        const QString header = documentFixtures::headerBlock(255).replace(
            QStringLiteral("<SNAPSHOT></SNAPSHOT>"),
            QStringLiteral("<SNAPSHOT>") + pictureBlock(sample.bytes) + QStringLiteral("</SNAPSHOT>"));
        const QString text = QStringLiteral("<Document>") + documentFixtures::sized(QStringLiteral("KVQHeader"), header)
            + documentFixtures::sized(QStringLiteral("PageSettings"), documentFixtures::pageSettingsBlock())
            + QStringLiteral("</Document>\r\n");
        const QString path = dir.filePath(QStringLiteral("hostile%1.kvq").arg(++n));
        clsCompressedString container;
        container.setUncompressedString(text);
        ASSERT_TRUE(container.writeToFile(path));

        EXPECT_TRUE(modImagePreview::getPreviewPicture(path).isNull());
        clsDocument doc;
        EXPECT_TRUE(modDocumentFile::openDocument(doc, path));
        EXPECT_EQ(doc.getKVQHeader()->getSnapshot(), nullptr);

        for (const char* extension : {"tif", "tga", "dat"}) {
            const QString picture = dir.filePath(QStringLiteral("hostile%1.%2").arg(n).arg(QLatin1String(extension)));
            QFile f(picture);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(sample.bytes);
            f.close();
            EXPECT_TRUE(modImagePreview::getPreviewPicture(picture).isNull()) << extension;
        }
    }
    rt::clearError();
}
