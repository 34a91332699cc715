/*
 * Checks designs with a front and a back side, and the collection that holds them, by changing
 * them through their own calls and by sending them through text. The helpers make small inputs: a
 * linked box, a design with a name, the names of a collection in order. Designs, layers and
 * objects are counted from 1 throughout. Round trips compare the written text of the source with
 * that of the object read from it, and getters then confirm single values. Each test builds its
 * own objects, so the steps inside a test depend on order but the tests do not build on one
 * another.
 */
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/tests/testKinds.h"

#include <gtest/gtest.h>

namespace {

// A box on the first layer of a side, printed only for matching records
// (which links it to the data).
void addLinkedBox(clsCollLayers& side)
{
    ObjectPtr box = makeBox(0, 0, 10, 10);
    box->getPrintability().setPrintCriteria(2);
    // Item 1 is used without a check, so the side must already hold a layer; the sides of a new
    // design do.
    side.getLayerItem(1)->getObjects()->addObject(box);
}

DesignPtr namedDesign(const QString& name)
{
    auto d = std::make_shared<clsDesign>();
    // A name set before addDesign is kept; the collection gives names only to designs that come
    // without one.
    d->setObjectName(name);
    return d;
}

QStringList designNames(const clsCollDesigns& designs)
{
    QStringList names;
    // The bound is inclusive because designs count from 1, so design 1 ends up at index 0 of the
    // list.
    for (int32_t i = 1; i <= designs.getNumberOfDesigns(); ++i)
        names << designs.getDesign(i)->getObjectName();
    return names;
}

} // namespace

TEST(Design, SidesAndTheQueryRule)
{
    const TestKinds kinds;
    clsDesign design;
    EXPECT_EQ(design.getDesignSide(), DesignSide::front);
    EXPECT_FALSE(design.getDoubleSided());
    // These compare pointers: the sides are two separate collections, and the current side is one
    // of them and not a copy, so edits made through it reach the design.
    EXPECT_NE(design.getFrontLayers(), design.getBackLayers());
    EXPECT_EQ(design.getCurrentLayers(), design.getFrontLayers());
    EXPECT_EQ(design.getLayers(DesignSide::back), design.getBackLayers());
    design.setDesignSide(DesignSide::back);
    EXPECT_EQ(design.getCurrentLayers(), design.getBackLayers());

    // Only a double-sided design asks its back side.
    addLinkedBox(*design.getBackLayers());
    // The one linked box is on the back, so each answer turns on the double-sided flag alone:
    // false, 0 rectangles and no property taken while it is off, then true, 1 and true.
    EXPECT_FALSE(design.isLinkedWithDB(nullptr));
    EXPECT_EQ(design.getObjectsOfType(infDesignObject::otRectangle)->getNumberOfItems(), 0);
    EXPECT_FALSE(design.setProperty(infDesignObject::pidPenColor, 9));
    design.setDoubleSided(true);
    EXPECT_TRUE(design.isLinkedWithDB(nullptr));
    EXPECT_EQ(design.getObjectsOfType(infDesignObject::otRectangle)->getNumberOfItems(), 1);
    EXPECT_TRUE(design.setProperty(infDesignObject::pidPenColor, 9));

    // Moving always moves both sides.
    design.setDoubleSided(false);
    // The box started at x 0, so 30 shows that the hidden back moved too. If it stayed behind, the
    // sides would be out of step once the design became double-sided.
    design.move(30, 0);
    EXPECT_EQ(design.getBackLayers()->getLayerItem(1)->getObjects()->getObjectItem(1)->getBoundingBox()->getX(), 30);
}

TEST(Design, LayersOfTheCurrentSide)
{
    clsDesign design;
    design.setDesignSide(DesignSide::back);
    EXPECT_TRUE(design.addLayerToDesign(1, std::make_shared<clsLayer>()));
    EXPECT_EQ(design.getBackLayers()->getNumberOfLayers(), 2);
    EXPECT_EQ(design.getFrontLayers()->getNumberOfLayers(), 1);
    // With two layers, moving the first to place 2 swaps them, so the layer now found at 1 is the
    // one that stood second.
    design.repositionLayer(1, 2);
    EXPECT_EQ(design.getBackLayers()->getLayerItem(1)->getLayerName(), QStringLiteral("Layer 1"));
    // There is no layer 7; the call changes nothing and the count stays at 2.
    design.repositionLayer(7, 1);
    EXPECT_EQ(design.getBackLayers()->getNumberOfLayers(), 2);
    // Two layers allow one deletion. The second call finds a single layer and is refused, so a
    // side keeps at least one.
    EXPECT_TRUE(design.deleteLayerFromDesign(1));
    EXPECT_FALSE(design.deleteLayerFromDesign(1));

    // No collection given: a fresh one is copied in and handed back.
    design.getFrontLayers()->addLayer(std::make_shared<clsLayer>());
    // Held for the comparison below: the collection object stays the same and only its content is
    // replaced, going from 2 layers to 1. Code that already holds this pointer sees the new
    // layers.
    const CollLayersPtr own = design.getFrontLayers();
    CollLayersPtr given;
    design.setFrontLayers(given);
    ASSERT_TRUE(given);
    EXPECT_EQ(design.getFrontLayers(), own);
    EXPECT_EQ(own->getNumberOfLayers(), 1);
}

TEST(Design, BlockRoundTripAndReading)
{
    const TestKinds kinds;
    clsDesign design;
    design.setObjectName(QStringLiteral("Staff <2024>"));
    design.setDesignSide(DesignSide::back);
    design.setDoubleSided(true);
    design.getBackLayers()->addLayer(std::make_shared<clsLayer>());
    addLinkedBox(*design.getFrontLayers());
    clsDesign read;
    read.readObject(design.writeObject());
    // Equal texts cover every written item at once, but an item missing from both texts would go
    // unnoticed, which is why the getters follow.
    EXPECT_EQ(read.writeObject(), design.writeObject());
    EXPECT_EQ(read.getObjectName(), QStringLiteral("Staff <2024>"));
    EXPECT_EQ(read.getBackLayers()->getNumberOfLayers(), 2);

    struct Case {
        const char* doubleSided;
        bool expected;
    };
    // The word is trimmed and compared without regard to case, so " true " counts while "1" does
    // not.
    for (const Case& c : {Case{"TRUE", true}, {" true ", true}, {"1", false}, {"False", false}}) {
        clsDesign d;
        d.readObject(QStringLiteral("<Design><DoubleSided>%1</DoubleSided>\r\n</Design>\r\n")
                         .arg(QString::fromLatin1(c.doubleSided)));
        EXPECT_EQ(d.getDoubleSided(), c.expected) << c.doubleSided;
        EXPECT_EQ(d.getDesignSide(), DesignSide::front);
    }

    // A stored side other than 1 shows the front and is written back as it
    // was read.
    for (const char* stored : {"0", "2", "-7"}) {
        SCOPED_TRACE(stored);
        QString text = design.writeObject();
        // This works only because design shows its back, which is stored as 1; otherwise nothing
        // would be replaced.
        text.replace(QStringLiteral("<DesignSide>1</DesignSide>"),
                     QStringLiteral("<DesignSide>%1</DesignSide>").arg(QString::fromLatin1(stored)));
        clsDesign d;
        d.readObject(text);
        EXPECT_EQ(d.getDesignSide(), DesignSide::front);
        EXPECT_EQ(d.getCurrentLayers(), d.getFrontLayers());
        // The stored number has to be kept apart from the side shown, or -7 would be lost on
        // writing.
        EXPECT_EQ(d.writeObject(), text);
    }

    // A design without a name of its own does not take an object's name.
    clsDesign unnamed;
    QString text = design.writeObject();
    // The name must be matched in its written, escaped form; matched as typed, nothing would be
    // removed.
    text.remove(QStringLiteral("<ObjectName>Staff &LT;2024&GT;</ObjectName>\r\n"));
    unnamed.readObject(text);
    EXPECT_EQ(unnamed.getObjectName(), QString());
}

TEST(DesignCollection, NamingRemovalAndCurrentDesign)
{
    clsCollDesigns designs;
    EXPECT_EQ(designNames(designs), QStringList({"Design 1"}));
    EXPECT_EQ(designs.getCurrentDesignIndex(), 1);
    EXPECT_TRUE(designs.isCurrentDesignAtFront());
    EXPECT_TRUE(designs.isCurrentDesignAtBack());
    EXPECT_FALSE(designs.removeDesign(1));
    // Moving on from the last design stays there and does not wrap or fail.
    designs.setCurrentDesignToNext();
    EXPECT_EQ(designs.getCurrentDesignIndex(), 1);

    designs.addDesign(namedDesign(QStringLiteral("design 7")));
    designs.addDesign(std::make_shared<clsDesign>());
    // The new number follows the highest one in use, found without regard to case: "design 7"
    // leads to "Design 8", not to 3 for the third design.
    EXPECT_EQ(designNames(designs), QStringList({"Design 1", "design 7", "Design 8"}));
    EXPECT_FALSE(designs.addDesign(nullptr));
    for (int32_t bad : {0, 4}) {
        designs.setCurrentDesignIndex(bad);
        // Adding a design makes it current, hence 3 although no valid index was ever set.
        EXPECT_EQ(designs.getCurrentDesignIndex(), 3);
    }
    EXPECT_TRUE(designs.removeDesign(3));
    // Removing the current design goes back to the first one, not to its neighbour at 2.
    EXPECT_EQ(designs.getCurrentDesignIndex(), 1);
}

TEST(DesignCollection, AfterReadingTheCurrentDesignIsInTheList)
{
    clsCollDesigns source;
    source.addDesign(std::make_shared<clsDesign>());
    source.setCurrentDesignIndex(2);
    const QString text = source.writeObject();

    clsCollDesigns read;
    read.readObject(text);
    EXPECT_EQ(read.writeObject(), text);
    EXPECT_EQ(read.getCurrentDesignIndex(), 2);

    struct Case {
        QString text;
        int32_t designs;
    };
    const Case cases[] = {
        // A stored index past the end: the first design. (-1: the designs
        // that read, however many.)
        {QString(text).replace(QStringLiteral("<CurrentItemIndex>2</CurrentItemIndex>"),
                               QStringLiteral("<CurrentItemIndex>9</CurrentItemIndex>")),
         2},
        // No designs at all: a new one takes the empty list's place.
        {QStringLiteral("<Designs><NamedList><CurrentItemIndex>1</CurrentItemIndex>\r\n"
                        "<ArrayList><NumberOfItems>0</NumberOfItems>\r\n</ArrayList>\r\n</NamedList>\r\n"
                        "</Designs>\r\n"),
         1},
        // The only item of another class, of an unknown class, or a count
        // that disagrees with the items: a default design is current.
        {QString(text).replace(QStringLiteral("<NumberOfItems>2</NumberOfItems>"), QStringLiteral("<NumberOfItems>3</NumberOfItems>")), -1},
        {QStringLiteral("<Designs><NamedList><CurrentItemIndex>1</CurrentItemIndex>\r\n"
                        "<ArrayList><NumberOfItems>1</NumberOfItems>\r\n<Item>\r\n<TypeName>clsLayer</TypeName>\r\n<Layer></Layer>\r\n</Item>\r\n</ArrayList>\r\n</NamedList>\r\n"
                        "</Designs>\r\n"),
         1},
        {QStringLiteral("<Designs><NamedList><CurrentItemIndex>1</CurrentItemIndex>\r\n"
                        "<ArrayList><NumberOfItems>1</NumberOfItems>\r\n<Item>\r\n<TypeName>clsNoSuchThing</TypeName>\r\n<Thing></Thing>\r\n</Item>\r\n</ArrayList>\r\n</NamedList>\r\n"
                        "</Designs>\r\n"),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.mid(c.text.indexOf(QStringLiteral("<NumberOfItems>")), 120).toStdString());
        clsCollDesigns designs;
        // Keeping this pointer keeps the old design alive, so a new design cannot get the same
        // address and make the comparison below meaningless.
        const DesignPtr before = designs.getCurrentDesign();
        designs.readObject(c.text);
        ASSERT_TRUE(designs.getCurrentDesign());
        EXPECT_NE(designs.getCurrentDesign(), before);
        if (c.designs < 0) {
            // What reads is kept; the current design is one of them.
            bool listed = false;
            for (int32_t i = 1; i <= designs.getNumberOfDesigns(); ++i)
                listed = listed || designs.getDesign(i) == designs.getCurrentDesign();
            EXPECT_TRUE(listed);
            continue;
        }
        EXPECT_EQ(designs.getNumberOfDesigns(), c.designs);
        EXPECT_EQ(designs.getCurrentDesign(), designs.getDesign(1));
    }
}
