/*
 * Checks when a layer draws, how its opacity reaches the draw attributes, and how layers and the
 * collection that holds them are stored, copied and reordered. Positions count from 1 at the top,
 * and a collection tracks its current layer while others are added or removed. Tests that draw
 * boxes read the shared draw log, which has to be cleared before a pass whose entries count. The
 * storage tests read both the present element layout and the older pound tags, and pin down what
 * missing, unfitting or empty input leaves behind.
 */
#include "core/taggedtext/modBufferIOPicture.h"
#include "document/clsCollLayers.h"
#include "document/clsLayer.h"
#include "document/tests/testKinds.h"
#include "graphics/clsDrawContext.h"
#include "graphics/modColor.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Lists the names from the top layer down; positions run from 1 up to and including the count.
QStringList layerNames(const clsCollLayers& side)
{
    QStringList names;
    for (int32_t i = 1; i <= side.getNumberOfLayers(); ++i)
        names << side.getLayerItem(i)->getLayerName();
    return names;
}

// A name set before the layer joins a side is kept there, while an unnamed layer is given a
// numbered one.
LayerPtr namedLayer(const QString& name)
{
    auto layer = std::make_shared<clsLayer>();
    layer->setLayerName(name);
    return layer;
}

// The x position also identifies the box in the draw log: a box at 3 is logged as 3.
void addBox(clsLayer& layer, int32_t x, const QString& name = {})
{
    ObjectPtr box = makeBox(x, 0, 10, 10, name);
    layer.getObjects()->addObject(box);
}

} // namespace

TEST(Layer, DrawTakesPartByVisibilityRecordAndPanel)
{
    const TestKinds kinds;
    // The object prints outside the K panel, so on panel 2 it draws only
    // when its layer forces it there.
    struct Case {
        bool visible;
        bool ignoreVisibility;
        int32_t panel;
        bool layerInK;
        bool objectDraws;
    };
    // The rows fall into three groups. On panel 0 only visibility counts, and ignoring visibility
    // draws a hidden layer too. On panel 1 a layer marked for K stays out, and an unmarked one
    // draws. On panel 2 it is the other way round.
    const Case cases[] = {
        {true, false, 0, true, true},  {false, false, 0, false, false}, {false, true, 0, false, true},
        {true, false, 1, true, false}, {true, false, 1, false, true},   {true, false, 2, true, true},
        {true, false, 2, false, false},
    };
    for (const Case& c : cases) {
        clsLayer layer;
        addBox(layer, 7);
        layer.setVisible(c.visible);
        layer.getPrintability().setPrintInKPanel(c.layerInK);
        clsDrawContext context;
        context.getDrawAttributes().setIgnoreVisibility(c.ignoreVisibility);
        context.getDrawAttributes().setPrintPanel(c.panel);
        // The log outlives each case, so an entry left from the previous one would pass for a draw
        // of this one.
        drawLog().clear();
        layer.draw(context);
        EXPECT_EQ(!drawLog().isEmpty(), c.objectDraws) << c.visible << c.ignoreVisibility << c.panel << c.layerInK;
        // Forcing must end with the layer's own pass, or whatever draws next with this context
        // would be forced to the panel as well.
        EXPECT_FALSE(context.getDrawAttributes().getForceToPanel());
    }

    // Draw mode 1 asks the record; a layer that never prints draws nothing
    // there, and in design views it draws.
    clsLayer never;
    addBox(never, 3);
    never.getPrintability().setPrintCriteria(1);
    clsDrawContext context;
    drawLog().clear();
    context.setDrawMode(clsDrawContext::dmLiveData);
    never.draw(context);
    EXPECT_TRUE(drawLog().isEmpty());
    context.setDrawMode(clsDrawContext::dmDesign);
    // The live pass logged nothing, so the single entry 3 must come from this design pass.
    never.draw(context);
    EXPECT_EQ(drawLog(), QList<int32_t>({3}));
}

TEST(Layer, OpacityBecomesTheAlphaOfThePass)
{
    struct Case {
        int opacity;
        int alpha;
    };
    // Opacity is a percentage, alpha runs to 255. One percent is 2.55 and becomes 3, while 50
    // percent is 127.5 and becomes 127, so a change to the rounding shows up in these rows.
    for (const Case& c : {Case{100, 255}, {50, 127}, {20, 51}, {1, 3}, {0, 0}}) {
        clsLayer layer;
        layer.setOpacity(static_cast<uint8_t>(c.opacity));
        clsDrawContext context;
        // Even a layer without objects sets the alpha, and the value stays on the context after
        // the pass.
        layer.draw(context);
        EXPECT_EQ(context.getDrawAttributes().getOpacity(), c.alpha) << c.opacity;
    }
}

TEST(Layer, BlockRoundTripMissingKeysAndTheOldRelease)
{
    const TestKinds kinds;
    clsLayer layer;
    // The angle brackets in the name make the round trip cover escaping as well.
    layer.setLayerName(QStringLiteral("Photo <front>"));
    layer.setOpacity(35);
    layer.setVisible(false);
    layer.getPrintability().setPrintCriteria(2);
    addBox(layer, 5, QStringLiteral("a"));
    addBox(layer, 9, QStringLiteral("b"));
    clsLayer read;
    read.readObject(layer.writeObject());
    EXPECT_EQ(read.writeObject(), layer.writeObject());
    EXPECT_EQ(read.getLayerName(), QStringLiteral("Photo <front>"));
    EXPECT_EQ(read.getObjects()->getNumberOfObjects(), 2);
    EXPECT_TRUE(read.isLinkedWithDB(nullptr));

    clsLayer sparse;
    sparse.readObject(QStringLiteral("<Layer><CollObj></CollObj>\r\n</Layer>\r\n"));
    // A missing opacity reads as 0, not as the 100 of a new layer, whereas a missing visibility
    // reads as true.
    EXPECT_EQ(sparse.getOpacity(), 0);
    EXPECT_TRUE(sparse.isVisible());
    EXPECT_EQ(sparse.getLayerName(), QString());

    // An opacity that does not fit a byte keeps the old value.
    clsLayer wide;
    // 300 is above 255, the largest byte. Unlike a missing item, which gives 0, this one leaves
    // the 100 of the new layer.
    wide.readObject(QStringLiteral("<Layer><LayerOpacity>300</LayerOpacity>\r\n</Layer>\r\n"));
    EXPECT_EQ(wide.getOpacity(), 100);

    // The old release: pound items and the objects in the layer's own text.
    clsLayer old;
    old.readObject(QStringLiteral("<#LAYERNAME#>Logo<##LAYERNAME##><#LAYEROPACITY#>40<##LAYEROPACITY##>"
                                  "<#LAYERVISIBLE#>False<##LAYERVISIBLE##>"
                                  "<#OBJECTS:<#OBTYP#>1<##OBTYP##><ObjectName>seal</ObjectName><##OBJ##>"
                                  "<##OBJECTS##>"));
    EXPECT_EQ(old.getLayerName(), QStringLiteral("Logo"));
    EXPECT_EQ(old.getOpacity(), 40);
    EXPECT_FALSE(old.isVisible());
    // Stops the test here on a wrong count, because the next line dereferences the first object.
    ASSERT_EQ(old.getObjects()->getNumberOfObjects(), 1);
    EXPECT_EQ(old.getObjects()->getObjectItem(1)->getObjectName(), QStringLiteral("seal"));
}

TEST(Layer, CopiesAndRepositioning)
{
    const TestKinds kinds;
    clsLayer layer;
    // Each object is added on top, so adding c, b, a gives the order a, b, c from position 1.
    for (const char* n : {"c", "b", "a"})
        addBox(layer, 0, QString::fromLatin1(n));
    clsLayer copy;
    copy.assignObject(layer);
    // Moving the copy's object must leave the original at x 0, which shows that the objects
    // themselves were copied and not just the list.
    copy.getObjects()->getObjectItem(1)->move(50, 0);
    EXPECT_EQ(layer.getObjects()->getObjectItem(1)->getBoundingBox()->getX(), 0);

    // Takes "a" from position 1 to 3, and the two below it move up by one.
    layer.repositionObject(1, 3);
    // Captures the layer by reference, so each call lists the order at that moment.
    auto names = [&] {
        QStringList n;
        for (int32_t i = 1; i <= layer.getObjects()->getNumberOfObjects(); ++i)
            n << layer.getObjects()->getObjectItem(i)->getObjectName();
        return n;
    };
    EXPECT_EQ(names(), QStringList({"b", "c", "a"}));
    // Position 9 is outside 1 to 3, so nothing moves.
    layer.repositionObject(9, 1);
    EXPECT_EQ(names(), QStringList({"b", "c", "a"}));

    // Null leaves an empty collection behind, not a null pointer, so getObjects can still be
    // dereferenced.
    layer.setObjects(nullptr);
    EXPECT_EQ(layer.getObjects()->getNumberOfObjects(), 0);
    EXPECT_EQ(copy.getObjects()->getNumberOfObjects(), 3);
}

TEST(LayerCollection, NamingCurrentLayerAndOrder)
{
    modColor::initializeReservedColors();
    clsCollLayers side;
    EXPECT_EQ(layerNames(side), QStringList({"Layer 1"}));
    EXPECT_EQ(side.getCurrentLayerIndex(), 1);
    EXPECT_FALSE(side.getApplyBackgroundColor());
    // White goes through getUnreservedColor on the expected side too, so the default is compared
    // in its unreserved form.
    EXPECT_EQ(side.getBackgroundColor(), static_cast<int32_t>(modColor::getUnreservedColor(0xFFFFFF)));
    // A side keeps its last layer, and a single layer has no neighbour to change places with.
    EXPECT_FALSE(side.removeLayer(1));
    EXPECT_FALSE(side.raiseLayer(1));
    EXPECT_FALSE(side.lowerLayer(1));

    side.addLayer(namedLayer(QStringLiteral("layer 7")));
    side.addLayer(namedLayer(QStringLiteral("Background")));
    // The unnamed layer takes the highest number in use plus one: "layer 7" counts despite its
    // small letter, so the name is "Layer 8" and not one based on the count of layers.
    side.addLayer(std::make_shared<clsLayer>());
    EXPECT_EQ(layerNames(side), QStringList({"Layer 8", "Background", "layer 7", "Layer 1"}));
    EXPECT_EQ(side.getCurrentLayerIndex(), 1);
    EXPECT_FALSE(side.addLayer(nullptr));

    // Removing the current layer makes the next one current; the last
    // wraps to the first.
    side.setCurrentLayerIndex(2);
    // Without "Background" the order is Layer 8, layer 7, Layer 1, so position 2 now holds "layer
    // 7".
    EXPECT_TRUE(side.removeLayer(2));
    EXPECT_EQ(side.getCurrentLayer()->getLayerName(), QStringLiteral("layer 7"));
    side.setCurrentLayerIndex(3);
    // Position 3 was the last, so the current position returns to 1, which is "Layer 8".
    EXPECT_TRUE(side.removeLayer(3));
    EXPECT_EQ(side.getCurrentLayer()->getLayerName(), QStringLiteral("Layer 8"));
    // Two layers are left: the second is at the bottom and cannot go lower, but raising it swaps
    // the pair.
    EXPECT_FALSE(side.lowerLayer(2));
    EXPECT_TRUE(side.raiseLayer(2));
    EXPECT_EQ(layerNames(side), QStringList({"layer 7", "Layer 8"}));

    // Moves add up: twice 100 and -50 give 200 and -100. The copy further down starts at offset 0
    // again.
    side.move(100, -50);
    side.move(100, -50);
    EXPECT_EQ(side.getOffsetX(), 200);
    EXPECT_EQ(side.getOffsetY(), -100);
    clsCollLayers copy;
    copy.assignObject(side);
    EXPECT_EQ(copy.getOffsetX(), 0);
    EXPECT_EQ(layerNames(copy), layerNames(side));
}

TEST(LayerCollection, QueriesAndProperties)
{
    const TestKinds kinds;
    clsCollLayers side;
    // A new side has one layer without objects, which is enough to make the pen colour not
    // editable.
    EXPECT_FALSE(side.isPropertyEditable(infDesignObject::pidPenColor));
    side.getLayerItem(1)->getPrintability().setPrintCriteria(2);
    // The only layer has no objects, so print criterion 2 on the layer itself makes the side count
    // as linked.
    EXPECT_TRUE(side.isLinkedWithDB(nullptr));

    clsCollLayers boxes;
    addBox(*boxes.getLayerItem(1), 1);
    boxes.addLayer(std::make_shared<clsLayer>());
    // Position 1 is now the layer just added, so each of the two layers holds one box.
    addBox(*boxes.getLayerItem(1), 2);
    EXPECT_TRUE(boxes.isPropertyEditable(infDesignObject::pidPenColor));
    EXPECT_TRUE(boxes.setProperty(infDesignObject::pidPenColor, 255));
    EXPECT_EQ(boxes.getObjectsOfType(infDesignObject::otRectangle)->getNumberOfItems(), 2);
    // A layer without objects cannot edit the property, so the side cannot.
    boxes.addLayer(std::make_shared<clsLayer>());
    EXPECT_FALSE(boxes.isPropertyEditable(infDesignObject::pidPenColor));

    // Without layers: no property, nothing editable.
    clsCollLayers empty;
    // A stored count of 0 leads to a side without layers, a state removeLayer does not reach
    // because it refuses the last one.
    empty.readObject(QStringLiteral("<Layers><NamedList><ArrayList><NumberOfItems>0</NumberOfItems>\r\n"
                                    "</ArrayList>\r\n</NamedList>\r\n</Layers>\r\n"));
    EXPECT_EQ(empty.getNumberOfLayers(), 0);
    EXPECT_FALSE(empty.getProperty(infDesignObject::pidPenColor).isValid());
    EXPECT_FALSE(empty.isPropertyEditable(infDesignObject::pidPenColor));
}

TEST(LayerCollection, BlockRoundTripDefaultsAndOwnItems)
{
    const TestKinds kinds;
    modColor::initializeReservedColors();
    clsCollLayers side;
    side.addLayer(namedLayer(QStringLiteral("Top")));
    // "Top" was added above, so position 2 is "Layer 1". An index other than the default 1 shows
    // that it is really stored.
    side.setCurrentLayerIndex(2);
    side.setApplyBackgroundColor(true);
    side.setBackgroundColor(0x123456);
    side.setApplyBackgroundImage(true);
    auto image = std::make_shared<QImage>(4, 3, QImage::Format_RGB32);
    image->fill(QColor(10, 20, 30));
    side.setBackgroundImage(image);

    clsCollLayers read;
    read.readObject(side.writeObject());
    // Comparing whole texts also catches a difference in written items that have no check of their
    // own below.
    EXPECT_EQ(read.writeObject(), side.writeObject());
    EXPECT_EQ(layerNames(read), QStringList({"Top", "Layer 1"}));
    EXPECT_EQ(read.getCurrentLayerIndex(), 2);
    EXPECT_EQ(read.getBackgroundColor(), 0x123456);
    ASSERT_TRUE(read.getBackgroundImage());
    EXPECT_EQ(read.getBackgroundImage()->pixel(1, 1), QColor(10, 20, 30).rgb());

    // Missing items give the defaults; an object's own "BackgroundColor"
    // inside a layer is not the side's.
    const QString nested = QStringLiteral(
        "<Layers><NamedList><CurrentItemIndex>0</CurrentItemIndex>\r\n<BaseName>Layer </BaseName>\r\n"
        "<ArrayList><NumberOfItems>1</NumberOfItems>\r\n<Item>\r\n<TypeName>clsLayer</TypeName>\r\n"
        "<Layer><LayerName>Text</LayerName>\r\n<BackgroundColor>255</BackgroundColor>\r\n"
        "<ApplyBackgroundColor>True</ApplyBackgroundColor>\r\n</Layer>\r\n</Item>\r\n</ArrayList>\r\n"
        "</NamedList>\r\n</Layers>\r\n");
    clsCollLayers defaults;
    // A search through the whole text would find the layer's own items and give the side colour
    // 255 and a True flag.
    defaults.readObject(nested);
    EXPECT_FALSE(defaults.getApplyBackgroundColor());
    EXPECT_FALSE(defaults.getApplyBackgroundImage());
    EXPECT_EQ(defaults.getBackgroundColor(), static_cast<int32_t>(modColor::getUnreservedColor(0xFFFFFF)));
    // No valid current index: the top layer is current.
    EXPECT_EQ(defaults.getCurrentLayerIndex(), 1);
}

TEST(LayerCollection, OldReleaseSides)
{
    const TestKinds kinds;
    clsCollLayers side;
    // Each end mark closes one layer, in capital or small letters, and the text after the last
    // mark is dropped. The order of the text is kept, with the first layer on top.
    side.readObject(QStringLiteral("<#LAYERNAME#>Front<##LAYERNAME##><##LAY##>"
                                   "<#LAYERNAME#>Middle<##LAYERNAME##><##lay##>"
                                   "<#LAYERNAME#>Back<##LAYERNAME##><##LAY##>trailing"));
    EXPECT_EQ(layerNames(side), QStringList({"Front", "Middle", "Back"}));
    EXPECT_EQ(side.getCurrentLayerIndex(), 1);

    clsCollLayers untouched;
    // Without an end mark no layer is complete, so the side keeps the one it started with.
    untouched.readObject(QStringLiteral("<#LAYERNAME#>Lost<##LAYERNAME##>"));
    EXPECT_EQ(layerNames(untouched), QStringList({"Layer 1"}));

    clsCollLayers emptied;
    addBox(*emptied.getLayerItem(1), 4);
    // Empty text still leaves a layer at position 1, but the box that was in it is gone.
    emptied.readObject(QString());
    EXPECT_EQ(emptied.getLayerItem(1)->getObjects()->getNumberOfObjects(), 0);
}

TEST(LayerCollection, CorrectColorsKeepsTheBackgroundUnreserved)
{
    modColor::initializeReservedColors();
    clsCollLayers side;
    side.setBackgroundColor(0x00FF00);
    // An ordinary colour passes through unchanged; only the reserved one, set next, is swapped for
    // its substitute.
    side.correctColors(0, 1);
    EXPECT_EQ(side.getBackgroundColor(), 0x00FF00);
    side.setBackgroundColor(static_cast<int32_t>(modColor::reservedColor));
    side.correctColors(0, 1);
    EXPECT_EQ(side.getBackgroundColor(), static_cast<int32_t>(modColor::reservedSubstituteColor));
}
