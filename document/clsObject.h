#pragma once
// The object wrapper: what every item of a design is to the rest of the
// system (each position of an object collection, each member of a group,
// each clip shape of a label). It holds one concrete design object made
// from an object type number and forwards the design-object protocol to
// it; it adds a name, a combine mode for label outlines and cut-outs, the
// selected and highlighted flags and a printability record. Stored as the block "Object": "ObjectType", "ObjectName",
// "CombineMode", the concrete object's own block and "Printability".
#include "core/taggedtext/infNamedObject.h"
#include "core/taggedtext/modBufferIOView.h"
#include "document/clsPrintability.h"
#include "document/infDesignObject.h"

#include <memory>

class clsDocument;
class QObject;

class clsObject : public infDesignObject,
                  public infNamedObject,
                  public infPersistentView,
                  public std::enable_shared_from_this<clsObject> {
public:
    static constexpr int32_t kDefaultLabelWidth = 3500;
    static constexpr int32_t kDefaultLabelHeight = 2000;
    static constexpr int32_t kDefaultLabelCorner = 100;

    // A line with an empty name, combine mode 5, printing always.
    clsObject();
    ~clsObject() override;

    QString className() const override { return QStringLiteral("clsObject"); }
    QString getSaveTag() const override { return QStringLiteral("Object"); }
    QString writeObject() const override;
    void appendObject(QString& out) const override;
    bool readObject(const QString& buffer) override { return readObjectView(buffer); }
    bool readObjectView(QStringView buffer) override;
    // Deep copy of the concrete object, the name, the flags, the combine
    // mode and the printability record.
    bool assignObject(const infPersistent& other) override;

    // The held concrete object itself.
    DesignObjectPtr getObjectData() const { return m_data; }
    int32_t getObjectType() const { return m_type; }
    // A new concrete object for the type, a copy of the given one when one
    // is given. A type that names no kind is stored, and the concrete
    // object stays as it was.
    void setObjectData(int32_t objectType, const infDesignObject* object);

    QString getObjectName() const override { return m_name; }
    void setObjectName(const QString& name) override { m_name = name; }
    clsRegion::CombineMode getCombineMode() const { return m_combineMode; }
    void setCombineMode(clsRegion::CombineMode mode) { m_combineMode = mode; }
    bool isHightlighted() const { return m_highlighted; }
    void setHightlighted(bool on) { m_highlighted = on; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool on) { m_selected = on; }

    clsPrintability& getPrintability() { return m_printability; }
    const clsPrintability& getPrintability() const { return m_printability; }
    // Copies the record into the own one; no record resets it.
    void setPrintability(const clsPrintability* printability);


    bool isPointInsideBoundingBox(int32_t x, int32_t y) const;
    // The drag outline on the canvas's overlay: a 1-pixel blue pen, no
    // brush and the not-xor raster mode, so drawing it twice erases it.
    void showGhostImageOnScreen(const clsScaleSurface* canvas, gdi::Surface* overlay, int32_t dxMin, int32_t dyMin,
                                int32_t dxMax, int32_t dyMax);

    // Label outlines and cut-outs: a rectangle (shape type 0) or an ellipse
    // (shape type 2). Positions are rounded half to even into the box.
    void setLabelXPos(double value);
    void setLabelYpos(double value);
    void setLabelWidth(double value);
    void setLabelHeight(double value);
    double getLabelXPos() const;
    double getLabelYpos() const;
    double getLabelWidth() const;
    double getLabelHeight() const;
    void setLabelShapeType(int32_t shapeType);
    int32_t getLabelShapeType() const;
    void setLabelRDW(int32_t width);
    void setLabelRDH(int32_t height);
    int32_t getLabelRDW() const;
    int32_t getLabelRDH() const;
    void initializeForOutline(int32_t shapeType);
    void initializeForCutout(int32_t shapeType);

    // Moves an object lying wholly outside the box until it touches it.
    void confineTo(const clsBoundingBox* box);
    // Moves an object lying wholly outside the area onto its left or top
    // edge.
    void repositionToViewArea(const clsBoundingBox* area);

    // The protocol, forwarded to the concrete object.
    QString getObjectIdentifier() const override;
    BoundingBoxPtr getBoundingBox() const override;
    BoundingBoxPtr getUpdateArea() const override;
    ControlPointsPtr getControlPoints() const override;
    void move(int32_t dx, int32_t dy) override;
    void modify(int32_t dxMin, int32_t dyMin, int32_t dxMax, int32_t dyMax) override;
    void resize(int32_t width, int32_t height) override;
    void reshape(int32_t x, int32_t y, int32_t width, int32_t height) override;
    // Nothing when both scales are exactly 1.
    void rescale(double xScale, double yScale) override;
    bool isResizable() const override;
    bool isAspectLocked() const override;
    bool isCenterLocked() const override;
    int32_t getX1() const override;
    int32_t getY1() const override;
    int32_t getX2() const override;
    int32_t getY2() const override;
    void setRDW(int32_t width) override;
    int32_t getRDW() const override;
    void setRDH(int32_t height) override;
    int32_t getRDH() const override;
    bool isPointOnObject(int32_t x, int32_t y) const override;
    bool isRectOnObject(const clsBoundingBox* rectangle) const override;
    clsRegion getWin32Region() const override;
    clsRegion getWin32RegionInPixels(const clsScaleSurface* device) const override;
    // Takes part only when printable for the records (draw mode 1), inside
    // the device's visible area, and in the pass's ribbon panel.
    void draw(clsDrawContext& context) override;
    void drawThumbnailPicture(clsDrawContext& context) override;
    void showGhostImage(const clsScaleSurface* canvas, gdi::Surface* dc, int32_t dxMin, int32_t dyMin, int32_t dxMax,
                        int32_t dyMax) override;
    void correctColors(int32_t oldMask, int32_t newMask) override;
    bool isSerialized() const override;
    // Asked only of groups and text fields.
    bool needsSerialUpdate(clsDrawContext& context) const override;
    // Also True when the print criterion is 2.
    bool isLinkedWithDB(const clsZDOSession* session) const override;
    bool containsDBField(const QString& fieldName) const override;
    bool containsAnyDBField() const override;
    bool requiresPrompting() const override;
    bool isAutoGenerated() const override;
    // The wrapper itself when its type is the one asked for; a group's
    // members' answers (never the group itself); the variable fields of
    // text fields, barcodes, 2D barcodes and prompted images.
    ArrayListPtr getObjectsOfType(int32_t objectType) const override;
    bool setProperty(int32_t id, const QVariant& value) override;
    bool afterJobPrinted(const clsDrawContext& job) override;
    QVariant getProperty(int32_t id) const override;
    bool isPropertyEditable(int32_t id) const override;

private:
    // The inner text of the block's own element.
    bool readCurrentLayout(QStringView block);
    bool readOlderLayout(const QString& buffer);
    static int32_t oldestLayoutType(QString& buffer);
    BoundingBoxPtr boxForLabel() const;

    int32_t m_type = otLine;
    DesignObjectPtr m_data;
    QString m_name;
    bool m_selected = false;
    bool m_highlighted = false;
    clsRegion::CombineMode m_combineMode = clsRegion::rgnCopy;
    clsPrintability m_printability;
};

using ObjectPtr = std::shared_ptr<clsObject>;
