/*
 * Implements box, ellipse and line geometry directly and hands the kinds to modObjectKinds as
 * makers. makeBox and makeLine build clsObject wrappers whose data comes from those makers, so a
 * TestKinds, or another registration of the same kinds, must be in place before they are called. A
 * testBox draws nothing and leaves an entry in drawLog instead, which lets a test read which
 * objects were drawn and in what order. The log and the makers are shared by the whole program,
 * hence the clearing and unregistering in TestKinds.
 */
#pragma once
// Small stand-ins for the rectangle (type 1) and line (type 0) kinds, so
// the wrapper, group and collection can be driven with real geometry.
// Register them for a test with TestKinds; they go away with it.
#include "core/taggedtext/modBufferIO.h"
#include "document/clsObject.h"
#include "document/infDesignObject.h"
#include "document/modDocumentClasses.h"
#include "document/modObjectKinds.h"
#include "graphics/clsDrawContext.h"
#include "graphics/modGraphicsRegions.h"
#include "platform/gdi/gdiSurface.h"

#include <QStringList>

// Every draw call appends the drawn box's X here.
inline QList<int32_t>& drawLog()
{
    // A static inside an inline function is one object for the whole program, so every source file
    // that includes this header sees the same log.
    static QList<int32_t> log;
    return log;
}

class testBox : public infDesignObject {
public:
    clsBoundingBox box{0, 0, 100, 100};
    // The pen is written to and read from text; fillPattern and outline are carried over by
    // assignObject only, so a write and read loses them.
    int32_t pen = 0;
    int32_t fillPattern = 0;
    // Grows the update area beyond the box, as an outline would.
    int32_t outline = 0;

    QString className() const override { return QStringLiteral("clsRectangle"); }
    QString getSaveTag() const override { return QStringLiteral("Rectangle"); }
    QString getObjectIdentifier() const override { return QStringLiteral("rectangle"); }
    QString writeObject() const override
    {
        // The tag comes from the virtual getSaveTag, so testEllipse inherits this method and still
        // writes an Ellipse element.
        return modBufferIO::writeElement(getSaveTag(), box.writeObject() + modBufferIO::writeValue(u"PenColor", pen));
    }
    bool readObject(const QString& buffer) override
    {
        box.readObject(buffer);
        pen = static_cast<int32_t>(modBufferIO::readValue(buffer, u"PenColor"));
        return true;
    }
    bool assignObject(const infPersistent& other) override
    {
        // The cast also accepts a testEllipse, which derives from testBox. Another kind, such as a
        // line, is refused and leaves this object unchanged.
        const auto* s = dynamic_cast<const testBox*>(&other);
        if (!s)
            return false;
        box = s->box;
        pen = s->pen;
        fillPattern = s->fillPattern;
        outline = s->outline;
        return true;
    }
    // Returns a copy, so changing the result does not move the object.
    BoundingBoxPtr getBoundingBox() const override { return std::make_shared<clsBoundingBox>(box); }
    BoundingBoxPtr getUpdateArea() const override
    {
        auto area = std::make_shared<clsBoundingBox>(box);
        area->modifyBox(-outline, -outline, outline, outline);
        return area;
    }
    void move(int32_t dx, int32_t dy) override { box.moveTo(box.getX() + dx, box.getY() + dy); }
    void modify(int32_t a, int32_t b, int32_t c, int32_t d) override
    {
        if (a || b || c || d)
            box.modifyBox(a, b, c, d);
    }
    void resize(int32_t w, int32_t h) override { box.resize(w, h); }
    void reshape(int32_t x, int32_t y, int32_t w, int32_t h) override { box.setBounds(x, y, w, h); }
    void rescale(double xs, double ys) override
    {
        // Position and size are each cut toward zero on their own, so the far edge can drift: x 15
        // and width 15 at scale 0.5 give 7 and 7, ending at 14 and not at 15.
        box.setBounds(int32_t(box.getX() * xs), int32_t(box.getY() * ys), int32_t(box.getWidth() * xs),
                      int32_t(box.getHeight() * ys));
    }
    bool isResizable() const override { return true; }
    clsRegion getWin32Region() const override { return box.getWin32Region(); }
    clsRegion getWin32RegionInPixels(const clsScaleSurface* device) const override
    {
        return box.getWin32RegionInPixels(device);
    }
    void draw(clsDrawContext&) override { drawLog().append(box.getX()); }
    // The outline in the overlay's pixels (one unit is one pixel here).
    void showGhostImage(const clsScaleSurface*, gdi::Surface* dc, int32_t a, int32_t b, int32_t c, int32_t d) override
    {
        dc->rectangle(box.getXMin() + a, box.getYMin() + b, box.getXMax() + 1 + c, box.getYMax() + 1 + d);
    }
    bool setProperty(int32_t id, const QVariant& value) override
    {
        // An id other than these two, or a value equal to the stored one, returns false, so true
        // means that something really changed.
        int32_t* field = id == pidPenColor ? &pen : id == pidFillPattern ? &fillPattern : nullptr;
        if (!field || *field == value.toInt())
            return false;
        *field = value.toInt();
        return true;
    }
    QVariant getProperty(int32_t id) const override
    {
        if (id == pidPenColor)
            return pen;
        // Derived from the fill pattern: true for 99, false for other values. pidFillPattern
        // itself can be set but not read here; like other unlisted ids it gives an invalid
        // QVariant.
        if (id == pidGradientFill)
            return fillPattern == 99;
        return {};
    }
    bool isPropertyEditable(int32_t id) const override { return id == pidPenColor; }
};

// The ellipse kind (type 2): the box's inscribed ellipse.
class testEllipse : public testBox {
public:
    QString className() const override { return QStringLiteral("clsEllipse"); }
    QString getSaveTag() const override { return QStringLiteral("Ellipse"); }
    QString getObjectIdentifier() const override { return QStringLiteral("ellipse"); }
    clsRegion getWin32Region() const override
    {
        return clsRegion::ellipse(box.getX(), box.getY(), box.getX() + box.getWidth(), box.getY() + box.getHeight());
    }
    clsRegion getWin32RegionInPixels(const clsScaleSurface* device) const override
    {
        return modGraphics::kvqCreateEllipticRgn(device, box.getX(), box.getY(), box.getX() + box.getWidth(),
                                                 box.getY() + box.getHeight());
    }
};

class testLine : public infDesignObject {
public:
    int32_t x1 = 0, y1 = 0, x2 = 100, y2 = 0;

    QString className() const override { return QStringLiteral("clsLine"); }
    QString getSaveTag() const override { return QStringLiteral("Line"); }
    QString getObjectIdentifier() const override { return QStringLiteral("line"); }
    QString writeObject() const override
    {
        return modBufferIO::writeElement(getSaveTag(),
                                         modBufferIO::writeValue(u"X1", x1) + modBufferIO::writeValue(u"Y1", y1) +
                                             modBufferIO::writeValue(u"X2", x2) + modBufferIO::writeValue(u"Y2", y2));
    }
    bool readObject(const QString& b) override
    {
        x1 = int32_t(modBufferIO::readValue(b, u"X1"));
        y1 = int32_t(modBufferIO::readValue(b, u"Y1"));
        x2 = int32_t(modBufferIO::readValue(b, u"X2"));
        y2 = int32_t(modBufferIO::readValue(b, u"Y2"));
        return true;
    }
    bool assignObject(const infPersistent& other) override
    {
        const auto* s = dynamic_cast<const testLine*>(&other);
        if (!s)
            return false;
        *this = *s;
        return true;
    }
    BoundingBoxPtr getBoundingBox() const override
    {
        auto box = std::make_shared<clsBoundingBox>();
        // Sorts the ends, for a line may run in either direction: from (100, 50) to (0, 0) the
        // corners are still (0, 0) and (100, 50).
        box->setCornerPoints(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
        return box;
    }
    void move(int32_t dx, int32_t dy) override { x1 += dx, x2 += dx, y1 += dy, y2 += dy; }
    // A line moves its start by the first offsets and its end by the last.
    void modify(int32_t a, int32_t b, int32_t c, int32_t d) override { x1 += a, y1 += b, x2 += c, y2 += d; }
    int32_t getX1() const override { return x1; }
    int32_t getY1() const override { return y1; }
    int32_t getX2() const override { return x2; }
    int32_t getY2() const override { return y2; }
};

// Registers the stand-ins (and the document classes) for one test.
struct TestKinds {
    TestKinds()
    {
        modDocumentClasses::registerClasses();
        modObjectKinds::registerMaker(infDesignObject::otRectangle,
                                      [] { return DesignObjectPtr(std::make_shared<testBox>()); });
        modObjectKinds::registerMaker(infDesignObject::otEllipse,
                                      [] { return DesignObjectPtr(std::make_shared<testEllipse>()); });
        modObjectKinds::registerMaker(infDesignObject::otLine,
                                      [] { return DesignObjectPtr(std::make_shared<testLine>()); });
        // Entries left by an earlier test would otherwise mix with those of this one.
        drawLog().clear();
    }
    ~TestKinds()
    {
        // A null maker takes the kind out again, so a TestKinds must live as long as the test
        // still creates objects.
        modObjectKinds::registerMaker(infDesignObject::otRectangle, nullptr);
        modObjectKinds::registerMaker(infDesignObject::otEllipse, nullptr);
        modObjectKinds::registerMaker(infDesignObject::otLine, nullptr);
    }
};

// A wrapper holding a box of the given geometry.
inline std::shared_ptr<clsObject> makeBox(int32_t x, int32_t y, int32_t w, int32_t h, const QString& name = {})
{
    auto object = std::make_shared<clsObject>();
    // The kind is set before reshape because the geometry is held by the data object. Which class
    // that is depends on the registered maker, so a test with its own rectangle maker gets its own
    // boxes from here.
    object->setObjectData(infDesignObject::otRectangle, nullptr);
    object->reshape(x, y, w, h);
    object->setObjectName(name);
    return object;
}

inline std::shared_ptr<clsObject> makeLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QString& name = {})
{
    auto object = std::make_shared<clsObject>();
    // Relies on a new clsObject already holding line data. The cast gives null unless the
    // registered line maker produces a testLine, and the next statement uses the pointer at once,
    // so TestKinds must be alive.
    auto line = std::dynamic_pointer_cast<testLine>(object->getObjectData());
    // The ends are written directly, not through a bounding box, so the direction of the line is
    // kept.
    line->x1 = x1, line->y1 = y1, line->x2 = x2, line->y2 = y2;
    object->setObjectName(name);
    return object;
}
