/*
 * Builds documents in memory or from hand-written text, writes them, reads the result into a fresh
 * document and expects the same text again. The fixture installs the fakes and registers the
 * classes before each document test, and puts the shared state back afterwards. One test follows a
 * built document through text, a file and a copy; another starts from an older layout, where only
 * the text from the first write onwards can be compared. The header test needs no fixture and
 * depends on the order of its steps, since asking for the snapshot is what decodes it.
 */
#include "document/clsCollDesigns.h"
#include "testsupport/fakeDocumentServices.h"
#include "document/clsDocument.h"
#include "document/clsKVQHeader.h"
#include "document/clsObjectGroup.h"
#include "document/modDocumentFile.h"
#include "document/modDocumentHooks.h"
#include "document/modDocumentRootClasses.h"
#include "document/modSnapshot.h"
#include "document/tests/documentFixtures.h"
#include "document/tests/testKinds.h"
#include "graphics/modColor.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A text field: a kind this build keeps as its stored text.
ObjectPtr textField(const QString& name)
{
    auto object = std::make_shared<clsObject>();
    // The object is made by reading, because its TextField part is held as text and not built
    // through calls. The name goes in unescaped, so it must not contain angle brackets; the
    // brackets around Last are escaped for that reason.
    object->readObject(QStringLiteral("<Object><ObjectType>25</ObjectType>\r\n<ObjectName>%1</ObjectName>\r\n"
                                      "<CombineMode>5</CombineMode>\r\n<TextField><Text>Name: &LT;&LT;Last&GT;&GT;"
                                      "</Text>\r\n<Angle>90</Angle>\r\n</TextField>\r\n</Object>\r\n")
                           .arg(name));
    return object;
}

ObjectPtr group(const QString& name)
{
    auto object = std::make_shared<clsObject>();
    // With null data the object makes its own data for the type, which the next line fetches. The
    // cast gives null for any other kind, and members is used unchecked.
    object->setObjectData(infDesignObject::otObjectGroup, nullptr);
    auto members = std::dynamic_pointer_cast<clsObjectGroup>(object->getObjectData());
    const ObjectPtr a = makeBox(10, 10, 50, 50, QStringLiteral("g1"));
    const ObjectPtr b = makeLine(0, 0, 80, 80, QStringLiteral("g2"));
    // A group takes bare pointers here, unlike a layer's objects, which take the shared pointer; a
    // and b own the objects until this function returns.
    members->addObject(a.get());
    members->addObject(b.get());
    object->setObjectName(name);
    object->getPrintability().setPrintCriteria(1);
    return object;
}

void add(clsLayer& layer, ObjectPtr object) { layer.getObjects()->addObject(object); }

class DocumentRoundTrip : public ::testing::Test {
protected:
    // Runs before each test, so no test depends on what an earlier one installed or registered.
    void SetUp() override
    {
        modColor::initializeReservedColors();
        testfakes::installDocumentFakes();
        modDocumentRootClasses::registerClasses();
        modDocumentClasses::registerClasses();
    }
    // The drawing switch and the fakes live outside the fixture, so anything a test changed there
    // would otherwise carry over into the next one.
    void TearDown() override
    {
        modSnapshot::setDesignDrawing(false);
        testfakes::installDocumentFakes();
    }
    // As a member it is made before SetUp runs and destroyed after TearDown, so it covers the
    // whole test.
    TestKinds kinds;
};

} // namespace

TEST_F(DocumentRoundTrip, BuiltDocumentSavesAndReopensIdentically)
{
    clsDocument doc;
    doc.getPageSettings()->setDocumentDimensions(3375, 2125);
    // This is the document's own collection, so the changes made through it below show up in
    // doc.writeObject.
    auto designs = clsCollDesigns::ofDocument(doc);
    ASSERT_TRUE(designs);
    designs->addDesign(std::make_shared<clsDesign>());
    for (int32_t d = 1; d <= 2; ++d) {
        const DesignPtr design = designs->getDesign(d);
        design->setDoubleSided(d == 1);
        // Both sides are filled even for design 2, which is single-sided; that is what gives the
        // rectangle count further down something to leave out.
        for (const CollLayersPtr& side : {design->getFrontLayers(), design->getBackLayers()}) {
            side->addLayer(std::make_shared<clsLayer>());
            auto photo = std::make_shared<clsLayer>();
            photo->setLayerName(QStringLiteral("Photo <%1>").arg(d));
            photo->setOpacity(60);
            // The side began with one layer and addLayer made it two, so position 3 is the end of
            // the list.
            side->addLayerAtPosition(3, photo);
            add(*side->getLayerItem(1), makeBox(100, 200, 300, 400));
            add(*side->getLayerItem(1), makeLine(0, 0, 3375, 0));
            add(*side->getLayerItem(2), group(QStringLiteral("badge")));
            add(*side->getLayerItem(3), textField(QStringLiteral("name")));
        }
        design->getBackLayers()->setApplyBackgroundColor(true);
        design->getBackLayers()->setBackgroundColor(0x336699);
    }
    designs->setCurrentDesignIndex(2);
    designs->getDesign(2)->getFrontLayers()->getLayerItem(3)->getPrintability().setPrintCriteria(2);

    const QString text = doc.writeObject();
    clsDocument reopened;
    // A fresh document is used so that nothing left in doc can hide an item that failed to read.
    ASSERT_TRUE(reopened.readObject(text));
    EXPECT_EQ(reopened.writeObject(), text);

    const auto read = clsCollDesigns::ofDocument(reopened);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getNumberOfDesigns(), 2);
    EXPECT_EQ(read->getCurrentDesignIndex(), 2);
    EXPECT_TRUE(read->getDesign(1)->getDoubleSided());
    const CollLayersPtr back = read->getDesign(1)->getBackLayers();
    ASSERT_EQ(back->getNumberOfLayers(), 3);
    // Design 1 named its third layer with d = 1; the brackets also show that escaping is undone on
    // reading.
    EXPECT_EQ(back->getLayerItem(3)->getLayerName(), QStringLiteral("Photo <1>"));
    EXPECT_EQ(back->getBackgroundColor(), 0x336699);
    const ObjectPtr badge = back->getLayerItem(2)->getObjects()->getObjectItem(1);
    EXPECT_EQ(badge->getObjectType(), infDesignObject::otObjectGroup);
    EXPECT_EQ(badge->getPrintability().getPrintCriteria(), 1);
    EXPECT_EQ(back->getLayerItem(3)->getObjects()->getObjectItem(1)->getObjectType(), 25);
    // A box and a grouped box per side: both sides of the double-sided
    // design, the front only of the other.
    EXPECT_EQ(reopened.getObjectsOfType(infDesignObject::otRectangle)->getNumberOfItems(), 6);

    // Through a .kvq file as well.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("staff.kvq"));
    ASSERT_TRUE(modDocumentFile::saveDocument(doc, path));
    clsDocument opened;
    ASSERT_TRUE(modDocumentFile::openDocument(opened, path));
    // Comparing with the text taken before saving shows that neither saving nor the file's
    // container changes the content.
    EXPECT_EQ(opened.writeObject(), text);

    // A copy writes the same text.
    clsDocument copy;
    // The source is the reopened document, so objects held as stored text are copied as well as
    // built ones.
    copy.assignObject(reopened);
    EXPECT_EQ(copy.writeObject(), text);
}

TEST_F(DocumentRoundTrip, OlderLayoutsOpen)
{
    // The old release: a DESIGNS block whose design holds an old side of
    // two layers with old objects.
    const QString side = QStringLiteral(
        "<#LAYERNAME#>Text<##LAYERNAME##><#LAYEROPACITY#>100<##LAYEROPACITY##>"
        "<#OBJECTS:<#OBTYP#>1<##OBTYP##><ObjectName>frame</ObjectName><##OBJ##><##OBJECTS##><##LAY##>"
        "<#LAYERNAME#>Photo<##LAYERNAME##><#LAYEROPACITY#>70<##LAYEROPACITY##><#LAYERVISIBLE#>True"
        "<##LAYERVISIBLE##><##LAY##>");
    // Only the content of FrontLayers is in the older form; the collection and the design around
    // it use the current elements, so the reader must tell the layouts apart at the side.
    const QString design = QStringLiteral("<Designs><NamedList><CurrentItemIndex>1</CurrentItemIndex>\r\n"
                                          "<BaseName>Design </BaseName>\r\n<ArrayList><NumberOfItems>1</NumberOfItems>"
                                          "\r\n<Item>\r\n<TypeName>clsDesign</TypeName>\r\n<Design><ObjectName>Old"
                                          "</ObjectName>\r\n<FrontLayers>%1</FrontLayers>\r\n</Design>\r\n</Item>\r\n"
                                          "</ArrayList>\r\n</NamedList>\r\n</Designs>\r\n")
                               .arg(side);
    const QString head = QStringLiteral("<HEAD><PRODUCT>Tessary</PRODUCT>\r\n<MASKCOLOR>%1</MASKCOLOR>\r\n</HEAD>\r\n")
                             .arg(modColor::reservedColor);
    // SIZE is measured from the design text, so editing that text keeps the two in agreement. The
    // text is plain ASCII, which makes its character count equal to its byte count.
    const QString text =
        head + QStringLiteral("<BLOCK ID=DESIGNS SIZE=%1>\r\n").arg(design.size()) + design;

    clsDocument doc;
    ASSERT_TRUE(doc.readObject(text));
    const auto designs = clsCollDesigns::ofDocument(doc);
    ASSERT_TRUE(designs);
    const DesignPtr old = designs->getCurrentDesign();
    ASSERT_TRUE(old);
    EXPECT_EQ(old->getObjectName(), QStringLiteral("Old"));
    const CollLayersPtr front = old->getFrontLayers();
    ASSERT_EQ(front->getNumberOfLayers(), 2);
    EXPECT_EQ(front->getLayerItem(1)->getLayerName(), QStringLiteral("Text"));
    EXPECT_EQ(front->getLayerItem(2)->getOpacity(), 70);
    ASSERT_EQ(front->getLayerItem(1)->getObjects()->getNumberOfObjects(), 1);
    EXPECT_EQ(front->getLayerItem(1)->getObjects()->getObjectItem(1)->getObjectName(), QStringLiteral("frame"));

    // Written again it is in the current layout and reads back the same.
    clsDocument again;
    ASSERT_TRUE(again.readObject(doc.writeObject()));
    EXPECT_EQ(again.writeObject(), doc.writeObject());
}

// The header's snapshot is decoded only when asked for: a header read and
// written again without it writes the same text, and one whose snapshot was
// decoded (or a copy of it) gives the same picture.
TEST(KVQHeaderSnapshot, IsKeptAsReadUntilAskedForAndThenDecodedWhole)
{
    auto picture = std::make_shared<QImage>(40, 24, QImage::Format_RGB32);
    picture->fill(qRgb(10, 120, 200));
    clsKVQHeader written;
    written.setSnapshot(picture);
    const QString text = written.writeObject();

    clsKVQHeader read;
    ASSERT_TRUE(read.readObject(text));
    // This must come before any getSnapshot call on read, or it would no longer test the undecoded
    // state.
    EXPECT_EQ(read.writeObject(), text);
    clsKVQHeader copy;
    // The copy is also made before decoding, so it has to carry the stored form and decode it by
    // itself.
    ASSERT_TRUE(copy.assignObject(read));
    for (const clsKVQHeader* h : {&read, &copy}) {
        const modPictureFile::Picture snapshot = h->getSnapshot();
        ASSERT_TRUE(snapshot);
        EXPECT_EQ(snapshot->size(), QSize(40, 24));
        // One pixel is enough because fill gave them all the same colour, and the exact match
        // requires storage without loss.
        EXPECT_EQ(snapshot->pixel(3, 3), qRgb(10, 120, 200));
        // Asking for the picture must not alter what is written.
        EXPECT_EQ(h->writeObject(), text);
    }

    clsKVQHeader empty;
    ASSERT_TRUE(empty.readObject(clsKVQHeader().writeObject()));
    EXPECT_FALSE(empty.getSnapshot());
}
