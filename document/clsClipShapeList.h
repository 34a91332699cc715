#pragma once
// The shapes of one label in a template (block "CollObj"): item 1 is the
// label outline, the others are cut-outs, each with a label shape (0
// rectangle, 2 ellipse), a box in whole mils, corner rounding and the region
// combine mode (5 copy for the outline, 4 difference for cut-outs).
//
// The block is the object collection of the design objects; until that
// collection is registered here, this list reads the shapes' geometry from
// it and writes the text it read back unchanged as long as no shape was
// changed, so the objects' other items survive a round trip.
#include "core/taggedtext/infPersistent.h"
#include "graphics/clsRegion.h"

#include <QList>
#include <cstdint>

struct clsLabelShape {
    int32_t shapeType = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 3500;
    int32_t height = 2000;
    int32_t cornerWidth = 0;
    int32_t cornerHeight = 0;
    int32_t combineMode = 5;

    bool operator==(const clsLabelShape&) const = default;
    clsRegion getRegion() const;
};

class clsClipShapeList : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsClipShapeList"); }
    QString getSaveTag() const override { return QStringLiteral("CollObj"); }
    QString writeObject() const override;
    // Replaces the shapes by those of the block; a text without the block
    // empties the list.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    int32_t getNumberOfShapes() const { return static_cast<int32_t>(m_shapes.size()); }
    // Position from 1; nullptr outside the list.
    const clsLabelShape* getShape(int32_t position) const;
    bool setShape(int32_t position, const clsLabelShape& shape);
    void addShape(const clsLabelShape& shape);
    void clear();

    // The shapes combined in order (the first as it is, each further one by
    // its combine mode) in mils; no region without shapes.
    clsRegion getCombinedRegion() const;

private:
    QList<clsLabelShape> m_shapes;
    // The inner text of the block read, while the shapes are as read.
    QString m_readText;
    bool m_fromText = false;
};
