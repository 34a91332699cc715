// A design with photos read from its Windows-1252 bytes, the photos' packed
// data left where it lies: it must open exactly as its text read whole
// opens, with names outside ASCII, with data only another reader sees, and
// damaged.
#include "core/container/clsCompressedString.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOPicture.h"
#include "core/taggedtext/modBufferIOView.h"
#include "document/clsCollDesigns.h"
#include "document/clsDocument.h"
#include "document/clsKVQHeader.h"
#include "document/modDocumentClasses.h"
#include "document/modDocumentFile.h"
#include "document/modDocumentRootClasses.h"
#include "graphics/modColor.h"
#include "objects/images/clsImage.h"
#include "objects/modObjectsRegistration.h"
#include "platform/runtime/rtCodePage.h"
#include "texts/clsRecordingMessageBox.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Grain packs badly: its data stays far above what is held out.
modPictureFile::Picture grain(uint32_t seed)
{
    auto image = std::make_shared<QImage>(160, 160, QImage::Format_RGB32);
    uint32_t v = 2463534242u + seed * 7919u;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) {
            v ^= v << 13, v ^= v >> 17, v ^= v << 5;
            image->setPixel(x, y, v & 0xFFFFFF);
        }
    return image;
}

QString photo(const QString& name, uint32_t seed)
{
    return QStringLiteral("<Object><ObjectType>4</ObjectType>\r\n<ObjectName>%1</ObjectName>\r\n"
                          "<Image><PhysicalBounds><X>%2</X>\r\n<Y>100</Y>\r\n<Width>900</Width>\r\n"
                          "<Height>600</Height>\r\n</PhysicalBounds>\r\n")
               .arg(name)
               .arg(100 + 50 * seed) +
           modBufferIO::writePicture(u"OriginalImage", grain(seed)) + QStringLiteral("</Image>\r\n</Object>\r\n");
}

QString box(const QString& name)
{
    return QStringLiteral("<Object><ObjectType>1</ObjectType>\r\n<ObjectName>%1</ObjectName>\r\n"
                          "<Rectangle><BoundingBox><X>10</X>\r\n<Y>20</Y>\r\n<Width>300</Width>\r\n"
                          "<Height>200</Height>\r\n</BoundingBox>\r\n</Rectangle>\r\n</Object>\r\n")
        .arg(name);
}

// The objects, each read from its text, put on the document's first layer.
void putObjects(clsDocument& doc, const QStringList& objects)
{
    const CollLayersPtr front = clsCollDesigns::ofDocument(doc)->getCurrentDesign()->getFrontLayers();
    for (const QString& text : objects) {
        auto object = std::make_shared<clsObject>();
        object->readObject(text);
        front->getLayerItem(1)->getObjects()->addObject(object);
    }
}

// The text of a document holding the objects on one layer.
QString documentText(const QStringList& objects)
{
    clsDocument doc;
    putObjects(doc, objects);
    return doc.writeObject();
}

// The text with the header's snapshot of the design as the picture, the
// header block's size counting it.
QString withSnapshot(QString text, uint32_t seed)
{
    const qsizetype from = text.indexOf(u"<SNAPSHOT>") + 10;
    const qsizetype to = text.indexOf(u"</SNAPSHOT>", from);
    const QString picture = modBufferIO::writePicture(u"PictureData", grain(seed));
    const qsizetype size = text.lastIndexOf(u"<BlockSize>", from) + 11;
    const qsizetype sizeEnd = text.indexOf(u'<', size);
    const qsizetype grown = picture.size() - (to - from);
    text.replace(from, to - from, picture);
    text.replace(size, sizeEnd - size, QString::number(text.mid(size, sizeEnd - size).toLongLong() + grown));
    return text;
}

std::vector<std::shared_ptr<clsImage>> images(const clsDocument& doc)
{
    std::vector<std::shared_ptr<clsImage>> found;
    const auto objects = clsCollDesigns::ofDocument(doc)->getCurrentDesign()->getFrontLayers()->getLayerItem(1)->getObjects();
    for (int32_t i = 1; i <= objects->getNumberOfObjects(); ++i)
        if (const auto object = objects->getObjectItem(i))
            if (auto image = std::dynamic_pointer_cast<clsImage>(object->getObjectData()))
                found.push_back(image);
    return found;
}

class PhotoDocumentBytes : public ::testing::Test {
protected:
    void SetUp() override
    {
        modColor::initializeReservedColors();
        modDocumentRootClasses::registerClasses();
        modDocumentClasses::registerClasses();
        modObjectsRegistration::registerDesignObjects();
        modMessageBox::recorder().clear();
    }

    // Reads the bytes both ways and expects the same document, the same
    // boxes shown, and the same pictures once decoded; from bytes shared
    // with the caller and from bytes given alone (which the reading moves
    // and lets go of all but the pictures' data). *kept tells whether the
    // document read from the shared bytes kept its pictures in them.
    static void expectSameAsWhole(const QByteArray& bytes, bool* kept)
    {
        for (const bool alone : {false, true}) {
            SCOPED_TRACE(alone ? "bytes given alone" : "bytes shared");
            // Written, a document takes a new snapshot of itself: each
            // reading is compared with a whole reading of its own.
            modMessageBox::recorder().clear();
            clsDocument whole;
            const bool wholeRead = whole.readObject(rt::cp1252::decode(bytes));
            const auto wholeShown = modMessageBox::recorder().shown().size();
            modMessageBox::recorder().clear();
            clsDocument fromBytes;
            if (alone) {
                QByteArray own(bytes.constData(), bytes.size());
                EXPECT_EQ(fromBytes.readWindows1252(std::move(own)), wholeRead);
            } else {
                EXPECT_EQ(fromBytes.readWindows1252(bytes), wholeRead);
                *kept = !bytes.isDetached();
            }
            expectSameDocument(fromBytes, whole, wholeShown);
        }
    }

    static void expectSameDocument(const clsDocument& fromBytes, const clsDocument& whole, size_t wholeShown)
    {
        EXPECT_EQ(modMessageBox::recorder().shown().size(), wholeShown);
        EXPECT_EQ(fromBytes.isDamaged(), whole.isDamaged());
        {
            // The snapshots as read, decoded from copies of the headers.
            clsKVQHeader wholeHeader;
            clsKVQHeader header;
            ASSERT_TRUE(wholeHeader.assignObject(*whole.getKVQHeader()));
            ASSERT_TRUE(header.assignObject(*fromBytes.getKVQHeader()));
            const auto wholeSnapshot = wholeHeader.getSnapshot();
            const auto snapshot = header.getSnapshot();
            ASSERT_EQ(static_cast<bool>(snapshot), static_cast<bool>(wholeSnapshot));
            if (wholeSnapshot) {
                EXPECT_EQ(*snapshot, *wholeSnapshot);
            }
        }
        EXPECT_EQ(fromBytes.writeObject(), whole.writeObject());
        const auto a = images(whole);
        const auto b = images(fromBytes);
        ASSERT_EQ(a.size(), b.size());
        // Decoded, the pictures are the same, and damage is told alike.
        for (size_t i = 0; i < a.size(); ++i) {
            modMessageBox::recorder().clear();
            const auto wholePicture = a[i]->getOriginalImage();
            const auto shown = modMessageBox::recorder().shown().size();
            modMessageBox::recorder().clear();
            const auto picture = b[i]->getOriginalImage();
            EXPECT_EQ(modMessageBox::recorder().shown().size(), shown);
            ASSERT_EQ(static_cast<bool>(picture), static_cast<bool>(wholePicture));
            if (wholePicture) {
                EXPECT_EQ(picture->image(), wholePicture->image());
            }
        }
        EXPECT_EQ(fromBytes.writeObject(), whole.writeObject());
    }
};

} // namespace

TEST_F(PhotoDocumentBytes, OpensAsItsWholeTextOpens)
{
    const QString names = QStringLiteral("M\u00FCller \u20AC \u00BD");
    const QString twoPhotos = documentText({box(names), photo(names, 1), box(QStringLiteral("b")), photo(names, 2)});
    // A photo object of a kind this program does not know keeps its text:
    // its data is read by another reader, so the text is read whole.
    QString unknownKind = documentText({photo(QStringLiteral("p"), 3), photo(QStringLiteral("q"), 4)});
    const qsizetype kind = unknownKind.lastIndexOf(u"<ObjectType>4<");
    unknownKind.replace(kind, 14, QStringLiteral("<ObjectType>9999<"));
    // Its block's size counts the three characters more.
    const qsizetype size = unknownKind.lastIndexOf(u"<BlockSize>", kind) + 11;
    const qsizetype sizeEnd = unknownKind.indexOf(u'<', size);
    unknownKind.replace(size, sizeEnd - size, QString::number(unknownKind.mid(size, sizeEnd - size).toLongLong() + 3));
    // An image item that goes on past its data further than a reader of
    // bytes given alone keeps around it.
    QString longItem = twoPhotos;
    const qsizetype itemEnd = longItem.indexOf(u"</OriginalImage>");
    const QString more = QStringLiteral("<Note>%1</Note>\r\n").arg(QString(2000, QLatin1Char('n')));
    longItem.insert(itemEnd, more);
    const qsizetype longSize = longItem.lastIndexOf(u"<BlockSize>", itemEnd) + 11;
    const qsizetype longSizeEnd = longItem.indexOf(u'<', longSize);
    longItem.replace(longSize, longSizeEnd - longSize,
                     QString::number(longItem.mid(longSize, longSizeEnd - longSize).toLongLong() + more.size()));
    struct Case {
        const char* what;
        QString text;
        qsizetype heldOut;
        bool keptInTheBytes;
    };
    const Case cases[] = {
        {"an image item going on past its data", longItem, 3, true},
        // The header's snapshot of a design with photos is as large as
        // they are: its data is held out too.
        {"two photos, names outside ASCII", twoPhotos, 3, true},
        {"a photo in an object of an unknown kind", unknownKind, 3, false},
        {"no photo", documentText({box(names)}), 0, false},
        {"a snapshot alone", withSnapshot(documentText({box(names)}), 7), 1, true},
        {"a snapshot and two photos", withSnapshot(twoPhotos, 8), 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = rt::cp1252::encode(c.text);
        {
            const auto held = modBufferIO::HeldOutText::make(bytes);
            EXPECT_EQ(held ? held->heldOutCount() : 0, c.heldOut);
        }
        bool kept = false;
        expectSameAsWhole(bytes, &kept);
        EXPECT_EQ(kept, c.keptInTheBytes);
    }
}

TEST_F(PhotoDocumentBytes, BytesGivenAloneKeepOnlyWhatHoldsThePicturesData)
{
    const QString text = withSnapshot(documentText({photo(QStringLiteral("p"), 1), box(QStringLiteral("b")),
                                                    photo(QStringLiteral("q"), 2)}),
                                      3);
    const QByteArray bytes = rt::cp1252::encode(text);
    qsizetype data = 0;
    for (qsizetype at = 0; (at = bytes.indexOf("<PicCompressedData>", at)) >= 0; at += 19)
        data += bytes.indexOf('<', at + 19) - (at + 19);

    QByteArray shared = bytes;
    const auto whole = modBufferIO::HeldOutText::take(shared);
    ASSERT_TRUE(whole);
    EXPECT_EQ(shared, bytes) << "bytes shared are left to their other holder";
    EXPECT_EQ(whole->bytes(), bytes);

    QByteArray alone(bytes.constData(), bytes.size());
    const auto held = modBufferIO::HeldOutText::take(alone);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->heldOutCount(), 3);
    EXPECT_TRUE(alone.isNull());
    EXPECT_GT(held->bytes().size(), data);
    EXPECT_LT(held->bytes().size(), data + 3 * 1100);
    EXPECT_LE(held->bytes().capacity(), held->bytes().size() + 64) << "their storage shrank";
    // The whole text comes back from what is kept, the stated sizes as the
    // text states them.
    EXPECT_EQ(held->wholeText(), text);
    EXPECT_EQ(whole->wholeText(), text);

    // Nothing to hold out: the bytes stay with their holder.
    const QByteArray small = rt::cp1252::encode(documentText({box(QStringLiteral("b"))}));
    QByteArray given(small.constData(), small.size());
    EXPECT_FALSE(modBufferIO::HeldOutText::take(given));
    EXPECT_EQ(given, small);
}

TEST_F(PhotoDocumentBytes, DamagedTextsOpenAsTheirWholeTextsOpen)
{
    const QByteArray bytes = rt::cp1252::encode(documentText({photo(QStringLiteral("p"), 1), photo(QStringLiteral("q"), 2)}));
    const qsizetype data = bytes.indexOf("<PicCompressedData>") + 19;
    QByteArray cut = bytes.left(data + 1000);
    QByteArray changedData = bytes;
    for (qsizetype i = data + 5000; i < data + 5008; ++i)
        changedData[i] = changedData[i] == 'A' ? 'B' : 'A';
    QByteArray wrongSize = bytes;
    const qsizetype size = wrongSize.lastIndexOf("<BlockSize>", data) + 11;
    wrongSize[size] = wrongSize[size] == '1' ? '2' : '1';
    // Data that does not unpack is told when its picture is first used:
    // the text itself is whole.
    const struct {
        const char* what;
        QByteArray bytes;
        bool keptInTheBytes;
    } cases[] = {
        {"cut short in a photo's data", cut, false},
        {"a photo's data changed", changedData, true},
        {"a block's size wrong", wrongSize, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray own(c.bytes.constData(), c.bytes.size());
        bool kept = !c.keptInTheBytes;
        expectSameAsWhole(own, &kept);
        EXPECT_EQ(kept, c.keptInTheBytes);
    }
}

TEST_F(PhotoDocumentBytes, AFileOpensFromItsBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photos.kvq"));
    const QString text = documentText({photo(QStringLiteral("\u00E9t\u00E9"), 1), box(QStringLiteral("b"))});
    clsCompressedString container;
    container.setUncompressedString(text);
    ASSERT_TRUE(container.writeToFile(path));
    clsDocument whole;
    ASSERT_TRUE(whole.readObject(text));
    clsDocument opened;
    ASSERT_TRUE(modDocumentFile::openDocument(opened, path));
    EXPECT_EQ(opened.writeObject(), whole.writeObject());
    ASSERT_EQ(images(opened).size(), 1u);
    EXPECT_EQ(images(opened)[0]->getOriginalImage()->image(), images(whole)[0]->getOriginalImage()->image());
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

namespace {

// The objects of the document's first layer, each as its text.
QStringList objectTexts(const clsDocument& doc)
{
    QStringList texts;
    const auto objects = clsCollDesigns::ofDocument(doc)->getCurrentDesign()->getFrontLayers()->getLayerItem(1)->getObjects();
    for (int32_t i = 1; i <= objects->getNumberOfObjects(); ++i) {
        const auto object = objects->getObjectItem(i);
        texts.append(object ? object->writeObject() : QStringLiteral("(nothing)"));
    }
    return texts;
}

QString line(const QString& name, int i)
{
    return QStringLiteral("<Object><ObjectType>0</ObjectType>\r\n<ObjectName>%1</ObjectName>\r\n"
                          "<Line><X1>%2</X1>\r\n<Y1>0</Y1>\r\n<X2>3000</X2>\r\n<Y2>%2</Y2>\r\n</Line>\r\n</Object>\r\n")
        .arg(name)
        .arg(i);
}

// A text bound to a field, its rich text made when it is read.
QString textField(const QString& name, int i)
{
    return QStringLiteral("<Object><ObjectType>25</ObjectType>\r\n<ObjectName>%1</ObjectName>\r\n"
                          "<TextField><Text>Name &LT;&LT;Last&GT;&GT; %2 \u00FC</Text>\r\n<FontName>Arial</FontName>\r\n"
                          "</TextField>\r\n</Object>\r\n")
        .arg(name)
        .arg(i);
}

// n objects: boxes, lines and texts, every seventh a photo, names outside
// ASCII.
QStringList manyObjects(int n)
{
    QStringList objects;
    for (int i = 0; i < n; ++i) {
        const QString name = QStringLiteral("Objekt \u00E9\u20AC %1").arg(i);
        if (i % 7 == 3)
            objects.append(photo(name, static_cast<uint32_t>(i)));
        else if (i % 3 == 1)
            objects.append(textField(name, i));
        else if (i % 3 == 2)
            objects.append(line(name, i));
        else
            objects.append(box(name));
    }
    return objects;
}

// Equal lists, or the first object that differs and where.
::testing::AssertionResult sameObjects(const QStringList& read, const QStringList& expected)
{
    if (read.size() != expected.size())
        return ::testing::AssertionFailure() << read.size() << " objects read, " << expected.size() << " written";
    for (qsizetype i = 0; i < read.size(); ++i) {
        if (read[i] == expected[i])
            continue;
        qsizetype at = 0;
        while (at < read[i].size() && at < expected[i].size() && read[i][at] == expected[i][at])
            ++at;
        return ::testing::AssertionFailure() << "object " << i << " differs at " << at << ": read \""
                                             << read[i].mid(at, 60).toStdString() << "\", written \""
                                             << expected[i].mid(at, 60).toStdString() << "\"";
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// A design of hundreds of objects is read a run of objects at a time side
// by side, and a large text's tags are listed likewise: every object must
// come out as it was written, in its place, whether read from the text or
// from its bytes.
TEST_F(PhotoDocumentBytes, ADesignOfManyObjectsReadsEveryObjectAsItWasWrittenInItsPlace)
{
    // The largest one's tags listed in runs side by side too.
    for (const int n : {70, 300, 1500}) {
        SCOPED_TRACE(n);
        const QStringList objects = manyObjects(n);
        clsDocument written;
        putObjects(written, objects);
        const QString text = written.writeObject();
        // The same objects read from designs of a few at a time, each list
        // read one object after another (a text fits its box to its first
        // layout as a design is read): the first objects put stand last.
        QStringList expected;
        for (qsizetype from = 0; from < objects.size(); from += 40) {
            clsDocument few;
            ASSERT_TRUE(few.readObject(documentText(objects.mid(from, 40))));
            expected = objectTexts(few) + expected;
        }
        const QByteArray bytes = rt::cp1252::encode(text);
        for (int round = 0; round < 3; ++round) {
            modMessageBox::recorder().clear();
            clsDocument fromText;
            ASSERT_TRUE(fromText.readObject(text));
            EXPECT_TRUE(sameObjects(objectTexts(fromText), expected));
            clsDocument fromBytes;
            ASSERT_TRUE(fromBytes.readWindows1252(QByteArray(bytes.constData(), bytes.size())));
            EXPECT_TRUE(sameObjects(objectTexts(fromBytes), expected));
            EXPECT_EQ(fromBytes.writeObject(), fromText.writeObject());
            EXPECT_FALSE(fromBytes.isDamaged());
            EXPECT_TRUE(modMessageBox::recorder().shown().empty());
            const auto photos = images(fromBytes);
            ASSERT_EQ(photos.size(), static_cast<size_t>((n + 3) / 7));
            for (size_t k = 0; k < photos.size(); ++k) {
                const auto picture = photos[k]->getOriginalImage();
                ASSERT_TRUE(picture);
                EXPECT_EQ(picture->image().size(), QSize(160, 160));
            }
        }
    }
}

// What a damaged or unknown item among hundreds makes the user see and
// leaves of the design is what it makes of a design of a few objects.
TEST_F(PhotoDocumentBytes, DamageAmongManyObjectsIsToldAndReadAsAmongAFew)
{
    const auto unknownClass = [](QString text) {
        // The sixth object's class, renamed to one of the same length: the
        // block sizes still hold.
        const qsizetype at = text.lastIndexOf(u"<TypeName>clsObject</TypeName>", text.indexOf(u"Objekt \u00E9\u20AC 5<"));
        text.replace(at, 30, QStringLiteral("<TypeName>clsObjecX</TypeName>"));
        return text;
    };
    const auto changedPhoto = [](QString text) {
        const qsizetype data = text.indexOf(u"<PicCompressedData>") + 19;
        for (qsizetype i = data + 3000; i < data + 3008; ++i)
            text[i] = text[i] == u'A' ? u'B' : u'A';
        return text;
    };
    const auto wrongCount = [](QString text) {
        const qsizetype count = text.lastIndexOf(u"<NumberOfItems>", text.indexOf(u"<Object>")) + 15;
        const qsizetype end = text.indexOf(u'<', count);
        text.replace(count, end - count, QString::number(text.mid(count, end - count).toInt() + 1));
        return text;
    };
    const struct {
        const char* what;
        std::function<QString(QString)> damage;
        bool told;
    } cases[] = {
        {"an object of a class this program does not know", unknownClass, true},
        {"a photo's data changed", changedPhoto, false},
        {"the list's count one more than its items", wrongCount, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        struct Seen {
            QStringList boxes;
            bool damaged = false;
            QStringList objects;
            std::vector<QImage> photos;
        };
        const auto open = [&](int n, bool fromBytes) {
            const QString text = c.damage(documentText(manyObjects(n)));
            modMessageBox::recorder().clear();
            clsDocument doc;
            if (fromBytes) {
                const QByteArray bytes = rt::cp1252::encode(text);
                doc.readWindows1252(QByteArray(bytes.constData(), bytes.size()));
            } else {
                doc.readObject(text);
            }
            Seen seen;
            seen.damaged = doc.isDamaged();
            seen.objects = objectTexts(doc);
            // A photo's data that does not unpack is told at its first use.
            for (const auto& image : images(doc))
                if (const auto picture = image->getOriginalImage())
                    seen.photos.push_back(picture->image());
            for (const auto& shown : modMessageBox::recorder().shown())
                seen.boxes.append(shown.text);
            return seen;
        };
        for (const bool fromBytes : {false, true}) {
            SCOPED_TRACE(fromBytes ? "from its bytes" : "from its text");
            const Seen few = open(10, fromBytes);
            const Seen many = open(200, fromBytes);
            EXPECT_EQ(few.boxes.isEmpty(), !c.told);
            EXPECT_EQ(many.boxes, few.boxes);
            EXPECT_EQ(many.damaged, few.damaged);
            // The first objects written stand last.
            EXPECT_TRUE(sameObjects(many.objects.mid(many.objects.size() - few.objects.size()), few.objects));
            ASSERT_GE(many.photos.size(), few.photos.size());
            const size_t more = many.photos.size() - few.photos.size();
            for (size_t k = 0; k < few.photos.size(); ++k)
                EXPECT_EQ(many.photos[more + k], few.photos[k]);
        }
    }
}
