#include "document/clsCollObj.h"
#include "graphics/clsDrawContext.h"
#include "testKinds.h"

#include <gtest/gtest.h>

namespace {

QStringList namesOf(const clsCollObj& c)
{
    QStringList names;
    for (int32_t i = 1; i <= c.getNumberOfObjects(); ++i)
        names << c.getObjectItem(i)->getObjectName();
    return names;
}

void add(clsCollObj& c, ObjectPtr object) { c.addObjectToBottom(object); }

} // namespace

TEST(ObjectCollection, EmptyCollectionAnswersNeutrally)
{
    const TestKinds kinds;
    clsCollObj c;
    clsDrawContext context;
    c.draw(context);
    EXPECT_TRUE(drawLog().isEmpty());
    EXPECT_FALSE(c.isSerialized());
    EXPECT_FALSE(c.isPropertyEditable(0));
    EXPECT_FALSE(c.getProperty(0).isValid());
    EXPECT_EQ(c.getBoundingBox(), nullptr);
    EXPECT_EQ(c.getTopMostObject(), nullptr);
    EXPECT_FALSE(c.getWin32Region().isValid());
    EXPECT_EQ(c.getObjectsOfType(1)->getNumberOfItems(), 0);
    clsObject stranger;
    EXPECT_TRUE(c.isObjectAtBack(&stranger));
}

TEST(ObjectCollection, UnnamedObjectsGetTheNextNumberOfTheirIdentifier)
{
    const TestKinds kinds;
    clsCollObj c;
    for (const char* name : {"rectangle1", "Rectangle7", "rectangles"})
        add(c, makeBox(0, 0, 10, 10, QString::fromLatin1(name)));
    ObjectPtr unnamed = makeBox(0, 0, 10, 10);
    EXPECT_TRUE(c.addObject(unnamed));
    EXPECT_EQ(unnamed->getObjectName(), "rectangle8");
    EXPECT_EQ(c.getObjectItem(1), unnamed);
    ObjectPtr duplicate = makeBox(0, 0, 10, 10, QStringLiteral("rectangle1"));
    c.addObject(duplicate);
    EXPECT_EQ(duplicate->getObjectName(), "rectangle1");
    // Two objects of one name: the front one is found.
    EXPECT_EQ(c.getObjectPosition(duplicate.get()), 1);

    ObjectPtr none;
    EXPECT_TRUE(c.addObjectToBottom(none));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getObjectName(), "line1");
    ObjectPtr refused = makeBox(0, 0, 1, 1, QStringLiteral("x"));
    EXPECT_FALSE(c.addObjectAtPosition(0, refused));
    EXPECT_TRUE(c.addObjectAtPosition(2, refused));
    EXPECT_EQ(c.getObjectItem(2), refused);
}

TEST(ObjectCollection, PastedCopiesGoOnTopInOrderAndConfined)
{
    const TestKinds kinds;
    clsCollObj clipboard;
    add(clipboard, makeBox(5000, 0, 10, 10, QStringLiteral("A")));
    add(clipboard, makeBox(0, 0, 10, 10, QStringLiteral("c")));
    clsCollObj layer;
    add(layer, makeBox(0, 0, 10, 10, QStringLiteral("C")));
    const clsBoundingBox page(0, 0, 1000, 1000);
    EXPECT_TRUE(layer.pasteObjects(&clipboard, &page));
    EXPECT_EQ(namesOf(layer), QStringList({"A", "rectangle1", "C"}));
    EXPECT_EQ(layer.getActiveObject(), layer.getObjectItem(1));
    EXPECT_EQ(layer.getObjectItem(1)->getBoundingBox()->getX(), 999);
    EXPECT_NE(layer.getObjectItem(1), clipboard.getObjectItem(1));
    EXPECT_FALSE(layer.pasteObjects(nullptr, &page));
}

TEST(ObjectCollection, RemovingTheActiveObjectPassesToTheFrontSelectedOne)
{
    const TestKinds kinds;
    clsCollObj c;
    for (const char* name : {"a", "b", "c", "d"})
        add(c, makeBox(0, 0, 10, 10, QString::fromLatin1(name)));
    c.getObjectItem(3)->setSelected(true);
    c.getObjectItem(4)->setSelected(true);
    c.setActiveObjectIndex(2);
    EXPECT_TRUE(c.removeObject(2));
    EXPECT_EQ(c.getActiveObject()->getObjectName(), "c");
    c.getObjectItem(2)->setSelected(false);
    c.getObjectItem(3)->setSelected(false);
    c.setActiveObjectIndex(2);
    EXPECT_TRUE(c.removeObject(2));
    EXPECT_EQ(c.getActiveObject(), nullptr);
    EXPECT_FALSE(c.removeObject(3));
    EXPECT_EQ(namesOf(c), QStringList({"a", "d"}));

    c.setActiveObjectIndex(5);
    EXPECT_EQ(c.getActiveObject(), nullptr);
    c.setActiveObjectToNext();
    EXPECT_EQ(c.getActiveObjectIndex(), 1);
    c.setActiveObjectToNext();
    c.setActiveObjectToNext();
    EXPECT_EQ(c.getActiveObjectIndex(), 1);
    c.setActiveObjectToPrevious();
    EXPECT_EQ(c.getActiveObjectIndex(), 2);
}

TEST(ObjectCollection, DrawsBackToFrontAndVisitsForQueries)
{
    const TestKinds kinds;
    clsCollObj c;
    add(c, makeBox(1, 0, 10, 10));
    add(c, makeBox(2, 0, 10, 10));
    add(c, makeBox(3, 0, 10, 10));
    clsDrawContext context;
    c.draw(context);
    EXPECT_EQ(drawLog(), QList<int32_t>({3, 2, 1}));

    c.getObjectItem(2)->getPrintability().setPrintCriteria(2);
    EXPECT_TRUE(c.isLinkedWithDB(nullptr));
    EXPECT_EQ(c.getObjectsOfType(1)->getNumberOfItems(), 3);
    EXPECT_TRUE(c.isPointOnAnyObject(12, 5));
    EXPECT_FALSE(c.isPointOnAnyObject(13, 5));
    EXPECT_EQ(*c.getBoundingBox(), clsBoundingBox(1, 0, 12, 10));

    EXPECT_TRUE(c.setProperty(0, 7));
    EXPECT_FALSE(c.setProperty(0, 7));
    EXPECT_FALSE(c.getProperty(0).isValid());
    c.setActiveObjectIndex(3);
    EXPECT_EQ(c.getProperty(0).toInt(), 7);
    EXPECT_TRUE(c.isPropertyEditable(0));
    EXPECT_FALSE(c.isPropertyTrue(infDesignObject::pidGradientFill));
    c.getObjectItem(3)->setProperty(infDesignObject::pidFillPattern, 99);
    EXPECT_TRUE(c.isPropertyTrue(infDesignObject::pidGradientFill));

    c.rescale(1.0, 1.0);
    c.move(10, 0);
    EXPECT_EQ(c.getObjectItem(1)->getBoundingBox()->getX(), 11);
}

TEST(ObjectCollection, RegionsJoinByCombineMode)
{
    const TestKinds kinds;
    clsCollObj c;
    add(c, makeBox(0, 0, 100, 100));
    auto hole = makeBox(25, 25, 50, 50);
    hole->setCombineMode(clsRegion::rgnDiff);
    add(c, hole);
    const clsRegion cut = c.getWin32Region();
    EXPECT_TRUE(cut.containsPixel(5, 5));
    EXPECT_FALSE(cut.containsPixel(50, 50));
    auto replace = makeBox(500, 500, 10, 10);
    add(c, replace);
    EXPECT_EQ(c.getWin32Region(), replace->getWin32Region());
}

TEST(ObjectCollection, ReadsTheReleaseFiveLayout)
{
    const TestKinds kinds;
    const QString a = QStringLiteral("<#OBTYP#>1<##OBTYP##><ObjectName>A</ObjectName>");
    const QString b = QStringLiteral("<#OBTYP#>1<##OBTYP##><ObjectName>B</ObjectName>");
    clsCollObj c;
    c.readObject("head <#OBJECTS:" + a + "<##OBJ##>" + b + "<##OBJ##><##OBJECTS##> tail");
    EXPECT_EQ(namesOf(c), QStringList({"A", "B"}));
    c.readObject("<#OBJECTS:" + a + "<##OBJ##>" + b + "<##OBJ##>");
    EXPECT_EQ(c.getNumberOfObjects(), 0);

    // A current block wins over old markers inside it.
    clsCollObj current;
    add(current, makeBox(0, 0, 10, 10, QStringLiteral("new")));
    clsCollObj read;
    read.readObject(current.writeObject() + "<#OBJECTS:" + a + "<##OBJ##><##OBJECTS##>");
    EXPECT_EQ(namesOf(read), QStringList({"new"}));
}

TEST(ObjectCollection, CopiesAreDeepAndKeepTheActivePosition)
{
    const TestKinds kinds;
    clsCollObj source;
    add(source, makeBox(0, 0, 10, 10, QStringLiteral("a")));
    add(source, makeBox(20, 0, 10, 10, QStringLiteral("b")));
    source.setActiveObjectIndex(2);
    clsCollObj copy;
    copy.assignObject(source);
    EXPECT_EQ(namesOf(copy), QStringList({"a", "b"}));
    EXPECT_EQ(copy.getActiveObject(), copy.getObjectItem(2));
    EXPECT_NE(copy.getObjectItem(2), source.getObjectItem(2));
}
