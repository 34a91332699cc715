/*
 * Exercises a list of points as an editable path: inserting and removing, hit tests, regions,
 * scaling, drawing and its stored text form. The fixture registers the classes by name, which
 * reading a stored list depends on, and empties the message recorder so that each test can count
 * its own reports. Positions start at 1. An ordinary miss, such as a position out of range, is
 * answered quietly, whereas a null argument to an insertion or a rectangle test also leaves a
 * message.
 */
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modClasses.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/clsControlPoints.h"
#include "graphics/modGraphicsClasses.h"

#include "platform/runtime/rtError.h"
#include "texts/clsRecordingMessageBox.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct ControlPoints : ::testing::Test {
    void SetUp() override
    {
        // The factory finds classes by name, so they must be registered before any test creates an
        // object or reads a stored list.
        modGraphicsClasses::registerClasses();
        modMessageBox::recorder().clear();
        rt::clearError();
    }
    void TearDown() override { modMessageBox::recorder().clear(); }
    static size_t reports() { return modMessageBox::recorder().shown().size(); }

    static clsControlPoints path(std::initializer_list<clsPoint> points)
    {
        clsControlPoints p;
        for (const clsPoint& point : points)
            p.addPoint(point.getX(), point.getY());
        return p;
    }
    // Copies the points out by value, so that two lists compare equal by coordinates even though
    // they hold different objects.
    static std::vector<clsPoint> points(const clsControlPoints& p)
    {
        std::vector<clsPoint> out;
        for (const auto& point : p.getControlPoints())
            out.push_back(*point);
        return out;
    }
};

} // namespace

TEST_F(ControlPoints, InsertionPositions)
{
    struct Case {
        const char* name;
        int32_t existing;
        bool before;
        int32_t position;
        bool result;
        int32_t landsAt; // 0 when not inserted
    };
    // In a filled list a position below 1 is refused both ways. Past the end the two differ:
    // addAfter refuses 5 of 3, while addBefore appends and the point lands at 4. An empty list
    // takes the point even at a position that a filled one would refuse.
    const Case cases[] = {
        {"after 5 of 3", 3, false, 5, false, 0},
        {"after 0 of 3", 3, false, 0, false, 0},
        {"after 1 of 3", 3, false, 1, true, 2},
        {"after 3 of 3", 3, false, 3, true, 4},
        {"after 5 of none", 0, false, 5, true, 1},
        {"before 5 of 3", 3, true, 5, true, 4},
        {"before 0 of 3", 3, true, 0, false, 0},
        {"before 1 of 3", 3, true, 1, true, 1},
        {"before 0 of none", 0, true, 0, true, 1},
    };
    for (const Case& c : cases) {
        clsControlPoints p;
        for (int32_t i = 1; i <= c.existing; ++i)
            p.addPoint(i, i);
        auto added = std::make_shared<clsPoint>(-1, -1);
        EXPECT_EQ(c.before ? p.addBefore(c.position, added) : p.addAfter(c.position, added), c.result) << c.name;
        EXPECT_EQ(p.getNumberOfPoints(), c.existing + (c.result ? 1 : 0)) << c.name;
        if (c.landsAt) {
            EXPECT_EQ(p.getPoint(c.landsAt), added) << c.name; // the caller's object itself
        }
    }

    clsControlPoints p = path({{1, 1}, {2, 2}});
    // Positions 0 and 3 lie just outside a list of two. Both give null, and removing at 3 gives
    // false, without any message.
    EXPECT_EQ(p.getPoint(0), nullptr);
    EXPECT_EQ(p.getPoint(3), nullptr);
    EXPECT_FALSE(p.remove(3));
    EXPECT_TRUE(p.remove(1));
    EXPECT_EQ(points(p), std::vector<clsPoint>{clsPoint(2, 2)});
    EXPECT_EQ(reports(), 0u);

    // A null point is refused, the list keeps its length, and the refusal is reported.
    EXPECT_FALSE(p.add(nullptr));
    EXPECT_EQ(p.getNumberOfPoints(), 1);
    EXPECT_EQ(reports(), 1u);
}

TEST_F(ControlPoints, PointNearTheLines)
{
    const clsControlPoints segment = path({{0, 0}, {100, 0}});
    const clsControlPoints corner = path({{0, 0}, {100, 0}, {100, 100}});
    struct Case {
        const clsControlPoints* path;
        int32_t x, y;
        bool closed, on;
    };
    // A point is on a segment when its rounded distances to both ends add up to no more than the
    // length plus 20. Rounding matters: for (50, 34) each distance is about 60.46, which would
    // fail unrounded. Beyond the end, (110, 0) gives 110 + 10 = 120 and passes, while (111, 0)
    // gives 122. For (50, 50) the corner's two sides give 71 + 71 = 142 against 120, but the
    // closing segment allows about 161.
    const Case cases[] = {
        {&segment, 50, 34, false, true},   // 60 + 60 <= 100 + 20
        {&segment, 50, 35, false, false},  // 61 + 61
        {&segment, 110, 0, false, true},
        {&segment, 111, 0, false, false},
        {&segment, 50, 34, true, true},    // two points: the closing segment is the same one
        {&corner, 50, 50, false, false},
        {&corner, 50, 50, true, true},     // on the closing segment back to (0, 0)
        {&corner, 100, 50, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.path->isPointOnControlLines(c.x, c.y, c.closed), c.on)
            << c.path->getNumberOfPoints() << " points, " << c.x << "," << c.y << " closed " << c.closed;
    // A single point has no segment, so even its own position is not on the path.
    EXPECT_FALSE(path({{5, 5}}).isPointOnControlLines(5, 5, true));
    EXPECT_FALSE(clsControlPoints().isPointOnControlLines(0, 0, true));
}

TEST_F(ControlPoints, RectangleTouchingTheLines)
{
    const clsControlPoints corner = path({{0, 0}, {100, 0}, {100, 100}});
    // Unlike the point test, a rectangle gets no allowance of 20: the second box ends 10 above the
    // first segment and still misses it. The first box touches only the diagonal that closes the
    // path, and the third straddles y = 0.
    const clsBoundingBox middle(40, 40, 20, 20), above(40, -30, 20, 20), onFirst(50, -5, 3, 10);
    EXPECT_FALSE(corner.isRectOnControlLines(&middle, false));
    EXPECT_TRUE(corner.isRectOnControlLines(&middle, true));
    EXPECT_FALSE(corner.isRectOnControlLines(&above, true));
    EXPECT_TRUE(corner.isRectOnControlLines(&onFirst, false));
    EXPECT_FALSE(path({{45, 45}}).isRectOnControlLines(&middle, true));
    EXPECT_EQ(reports(), 0u);
    EXPECT_FALSE(corner.isRectOnControlLines(nullptr, true));
    EXPECT_EQ(reports(), 1u);
}

TEST_F(ControlPoints, RegionsScalingAndCopies)
{
    // Two points enclose no area, so the region is invalid. In the triangle, (8, 8) lies beyond
    // the slanted side where x + y = 10.
    EXPECT_FALSE(path({{0, 0}, {10, 10}}).getWin32Region().isValid());
    const clsRegion triangle = path({{0, 0}, {10, 0}, {0, 10}}).getWin32Region();
    EXPECT_TRUE(triangle.containsPixel(1, 1));
    EXPECT_FALSE(triangle.containsPixel(8, 8));

    clsControlPoints p = path({{-7, 9}, {3, 3}});
    p.scalePoints(1, 2);
    // Division cuts towards zero: -7 / 2 becomes -3, 9 / 2 becomes 4 and 3 / 2 becomes 1. A
    // divisor of zero leaves the points alone.
    EXPECT_EQ(points(p), (std::vector<clsPoint>{{-3, 4}, {1, 1}}));
    p.scalePoints(1, 0);
    EXPECT_EQ(points(p), (std::vector<clsPoint>{{-3, 4}, {1, 1}}));

    clsControlPoints copy;
    copy.assignObject(&p);
    EXPECT_EQ(points(copy), points(p));
    EXPECT_NE(copy.getPoint(1), p.getPoint(1)); // new points, not shared ones
    // Assigning null keeps the content the copy already had.
    copy.assignObject(nullptr);
    EXPECT_EQ(copy.getNumberOfPoints(), 2);

    // Without a device to convert for, every point collapses to (0, 0) but the number of points
    // stays the same.
    p.convertToPixels(nullptr);
    EXPECT_EQ(points(p), (std::vector<clsPoint>{{0, 0}, {0, 0}}));
}

TEST_F(ControlPoints, DrawsOpenAndClosedPathsInDevicePixels)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(100, 100); // ignored: the points are device pixels
    painter.setPen(QPen(Qt::black, 0));
    path({{2, 2}, {17, 2}, {17, 17}}).drawPath(&painter, false);
    // This short diagonal ends at (5, 5), clear of the pixel (10, 10) that is checked below.
    path({{2, 2}, {5, 5}}).drawPath(&painter, true); // two points: never drawn back
    path({{10, 10}}).drawPath(&painter, true);
    // Painting is ended before the pixels are read.
    painter.end();
    EXPECT_EQ(image.pixelColor(10, 2), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(17, 10), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white)); // open: no closing diagonal, lone point not drawn

    QImage closed(20, 20, QImage::Format_RGB32);
    closed.fill(Qt::white);
    QPainter p2(&closed);
    p2.setPen(QPen(Qt::black, 0));
    path({{2, 2}, {17, 2}, {17, 17}}).drawPath(&p2, true);
    p2.end();
    // The closing line from (17, 17) back to (2, 2) passes through (10, 10), the pixel that stayed
    // white for the open path.
    EXPECT_EQ(closed.pixelColor(10, 10), QColor(Qt::black));
}

TEST_F(ControlPoints, StoredListRoundTripsAndRefusesDamagedLists)
{
    const clsControlPoints p = path({{12, -5}, {0, 7}});
    const QString text = p.writeObject();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<ControlPoints><ArrayList><NumberOfItems>2</NumberOfItems>\r\n"
                                               "<Item>\r\n<TypeName>clsPoint</TypeName>\r\n<Point><X>12</X>")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</Item>\r\n</ArrayList>\r\n\r\n</ControlPoints>\r\n")));

    // The object is made from its class name alone, as for an item inside a stored list.
    const auto made = modClasses::kvqCreateObjectAs<clsControlPoints>(QStringLiteral("clsControlPoints"));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->readObject(text));
    EXPECT_EQ(points(*made), points(p));

    QString wrongCount = text;
    wrongCount.replace(QStringLiteral("<NumberOfItems>2<"), QStringLiteral("<NumberOfItems>3<"));
    // It starts with one point, so the count of 0 after the failed read shows that the old content
    // is dropped too. A count that disagrees with the items makes the read fail without a message.
    clsControlPoints damaged = path({{1, 1}});
    EXPECT_FALSE(damaged.readObject(wrongCount));
    EXPECT_EQ(damaged.getNumberOfPoints(), 0);
    EXPECT_EQ(reports(), 0u);

    QString wrongClass = text;
    // The replacement changes the class name of both items, yet only one report follows.
    wrongClass.replace(QStringLiteral("<TypeName>clsPoint<"), QStringLiteral("<TypeName>clsBoundingBox<"));
    EXPECT_FALSE(damaged.readObject(wrongClass));
    EXPECT_EQ(damaged.getNumberOfPoints(), 0);
    EXPECT_EQ(reports(), 1u); // the foreign class is reported, never read as a point

    // An empty list is valid stored content: reading it succeeds, unlike the damaged lists that
    // also end up with no points.
    EXPECT_TRUE(damaged.readObject(clsControlPoints().writeObject()));
    EXPECT_EQ(damaged.getNumberOfPoints(), 0);
}

TEST_F(ControlPoints, FactoryMakesEveryStoredGeometryClass)
{
    for (const char* name : {"clsPoint", "clsBoundingBox", "clsControlPoints"}) {
        const auto object = modClasses::kvqCreateObjectAs<infPersistent>(QString::fromLatin1(name));
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->className(), QString::fromLatin1(name));
    }
    clsBoundingBox box(1, 2, 3, 4);
    const auto made = modClasses::kvqCreateObjectAs<infPersistent>(QStringLiteral("clsBoundingBox"));
    EXPECT_TRUE(made->readObject(box.writeObject()));
    // Writing the object again and comparing the texts checks every stored value through the
    // common interface, without needing the concrete class.
    EXPECT_EQ(made->writeObject(), box.writeObject());
}
