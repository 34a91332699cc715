#pragma once
// The design objects of one layer in z-order: position 1 is the front, the
// last position the back. The items are object wrappers held by reference;
// the collection names unnamed ones, tracks one active object (by
// reference, not persisted), answers the container half of the
// design-object protocol by visiting its objects, joins their regions and
// is stored as the block "CollObj" around its named list. The same class
// serves as a selection (sharing the layer's objects), the clipboard and
// a label's clip shapes.
#include "core/collections/clsNamedList.h"
#include "core/taggedtext/infPersistent.h"
#include "core/taggedtext/modBufferIOView.h"
#include "document/clsObject.h"

#include <QVariant>
#include <cstdint>
#include <memory>

class clsDrawContext;
class clsDrawTarget;
class clsPoint;
class clsScaleSurface;
class clsZDOSession;
class QObject;
namespace gdi {
class Surface;
}

class clsCollObj : public infPersistent, public infPersistentView {
public:
    // Horizontal alignment 0 none, 1 left, 2 centre, 3 right; vertical 0
    // none, 1 top, 2 middle, 3 bottom.
    // What a selection takes over from its active object's size.
    enum class SameSize : int32_t { width = 0, height = 1, both = 2 };
    static constexpr SameSize ssWidth = SameSize::width;
    static constexpr SameSize ssHeight = SameSize::height;
    static constexpr SameSize ssBoth = SameSize::both;
    enum GhostActivity : int32_t { gaBegin = 0, gaContinue = 1, gaEnd = 2 };

    clsCollObj();

    QString className() const override { return QStringLiteral("clsCollObj"); }
    QString getSaveTag() const override { return QStringLiteral("CollObj"); }
    QString writeObject() const override;
    void appendObject(QString& out) const override;
    // The current layout when the buffer holds a "CollObj" element, else
    // the release 5 layout. The active object is left as it was.
    bool readObject(const QString& buffer) override { return readObjectView(buffer); }
    bool readObjectView(QStringView buffer) override;
    void readObjectVerR5(const QString& buffer);
    // Deep copy; the active object becomes the copy at the source's
    // active position.
    bool assignObject(const infPersistent& other) override;

    // Storage and lookup.
    clsNamedList& getObjects() { return m_objects; }
    const clsNamedList& getObjects() const { return m_objects; }
    ObjectPtr getObjectItem(int32_t position) const { return m_objects.getItemAs<clsObject>(position); }
    int32_t getNumberOfObjects() const { return m_objects.getNumberOfItems(); }
    // The first position, from the front, whose object has the name
    // (compared with case); 0 for none.
    int32_t getObjectPosition(const clsObject* object) const;
    ObjectPtr getTopMostObject() const { return getObjectItem(1); }
    ObjectPtr getBottomMostObject() const { return getObjectItem(getNumberOfObjects()); }
    bool isObjectAtFront(const clsObject* object) const { return getObjectPosition(object) == 1; }
    // An empty collection answers True.
    bool isObjectAtBack(const clsObject* object) const
    {
        return getObjectPosition(object) == getNumberOfObjects();
    }

    // Active object.
    void setActiveObject(ObjectPtr object) { m_active = std::move(object); }
    ObjectPtr getActiveObject() const { return m_active; }
    void setActiveObjectIndex(int32_t position) { m_active = getObjectItem(position); }
    int32_t getActiveObjectIndex() const { return m_active ? getObjectPosition(m_active.get()) : 0; }
    void setActiveObjectToNext();
    void setActiveObjectToPrevious();
    bool isActiveObjectAtFront() const { return isObjectAtFront(m_active.get()); }
    bool isActiveObjectAtBack() const { return isObjectAtBack(m_active.get()); }
    // Keeps a selected active object; otherwise the front-most selected
    // object becomes active (none when nothing is selected).
    void resetActiveObject();

    // Z-order by position; True when the order changed.
    bool bringObjectToTop(int32_t position) { return m_objects.bringToTop(position); }
    bool sendObjectToBottom(int32_t position) { return m_objects.sendToBottom(position); }
    bool raiseObject(const QVariant& position);
    bool lowerObject(const QVariant& position);

    // Adding and removing. No object adds a new default wrapper and hands
    // it back; an unnamed object gets a unique name from its identifier.
    bool addObject(ObjectPtr& object);
    bool addObjectToBottom(ObjectPtr& object);
    // Before the position; past the end or into an empty collection at the
    // back; below 1 in a non-empty one nothing (False).
    bool addObjectAtPosition(int32_t position, ObjectPtr& object);
    // Compared without regard to case.
    bool doesObjectNameExists(const QString& name) const;
    // Copies of the copied objects go on top in their order, renamed when
    // their names are taken here, each confined to the box; the copy of
    // the first becomes active.
    bool pasteObjects(const clsCollObj* copied, const clsBoundingBox* confinement);
    bool removeObject(int32_t position);
    void clearAllObjects();

    // Drawing and the container half of the protocol.
    void draw(clsDrawContext& context);
    void correctColors(int32_t oldMask, int32_t newMask);
    void rescale(double xRatio, double yRatio);
    void move(int32_t dx, int32_t dy);
    bool isAutoGenerated() const;
    bool isSerialized() const;
    bool containsAnyDBField() const;
    bool requiresPrompting() const;
    bool needsSerialUpdate(clsDrawContext& context) const;
    bool isLinkedWithDB(const clsZDOSession* session) const;
    bool containsDBField(const QString& fieldName) const;
    ArrayListPtr getObjectsOfType(int32_t objectType) const;
    bool isPointOnAnyObject(int32_t x, int32_t y) const;
    // The union of all objects' boxes; nullptr for no objects.
    BoundingBoxPtr getBoundingBox() const;

    // Properties.
    bool setProperty(int32_t id, const QVariant& value);
    bool afterJobPrinted(const clsDrawContext& job);
    // True only when every object answers True; False for none.
    bool isPropertyEditable(int32_t id) const;
    // The active object's value.
    QVariant getProperty(int32_t id) const;
    bool isPropertyTrue(int32_t id) const;

    // Regions: the objects' regions joined in order by each one's combine
    // mode (the first object's mode is never used).
    clsRegion getWin32RegionInPixels(const clsScaleSurface* device) const;
    clsRegion getWin32Region() const;
    bool fillWin32Region(clsDrawTarget* device, int32_t fillStyle, int32_t fillColor) const;
    // Frames the joined region, kept inside the first object and the device.
    bool drawWin32RegionOutline(clsDrawTarget* device, int32_t pattern, int32_t color) const;
    // Draws an unfilled copy of every object in the pattern and colour.
    bool drawObjectsOutline(clsDrawContext& context, int32_t outlinePattern, int32_t lineColor) const;

    // Selection (each object's selected flag) and arrangement.
    // The selected objects, in order, as a new collection sharing them;
    // its active object is this one's.
    std::shared_ptr<clsCollObj> getSelection() const;
    void deleteSelection();
    void unselectSelection();
    void selectAll();
    void moveSelection(int32_t dx, int32_t dy);
    // Moves the selection so that the union of all objects' boxes starts
    // at the point.
    void moveSelectionTo(int32_t x, int32_t y);
    void resizeSelection(int32_t width, int32_t height);
    void reshapeSelection(int32_t x, int32_t y, int32_t width, int32_t height);
    void moveGhostImage(const clsScaleSurface* canvas, gdi::Surface* overlay, int32_t prevDxMin, int32_t prevDyMin,
                        int32_t prevDxMax, int32_t prevDyMax, int32_t dxMin, int32_t dyMin, int32_t dxMax,
                        int32_t dyMax, int32_t activity);
    // The cursor positions within which all objects, moved with the cursor,
    // stay inside the document bounds.
    BoundingBoxPtr getMotionConstrainBox(const clsPoint* cursor, const clsBoundingBox* documentBounds) const;
    void unHighlightObject();
    void highlightObject(const QVariant&, const QVariant&) {}
    // Reference 0: the selection moves as one block against the document
    // bounds; any other: each selected object against the active one.
    bool alignObject(const clsBoundingBox* documentBounds, int32_t horizontal, int32_t vertical, int32_t reference,
                     const clsBoundingBox* confinement);
    bool sizeSelection(const clsBoundingBox* confinement, SameSize mode);
    // Direction 0 left to right, any other top to bottom; each object's
    // near edge goes gap units after the previous one's far edge.
    bool setInterspacing(int32_t direction, int32_t gap, const clsBoundingBox* confinement);
    bool makeSameWidth(const clsBoundingBox* confinement);
    bool makeSameHeight(const clsBoundingBox* confinement);
    bool makeSameBoth(const clsBoundingBox* confinement);

private:
    bool addAt(ObjectPtr& object, int32_t where, int32_t position);
    bool alignAccordingToDocument(const clsBoundingBox* documentBounds, int32_t horizontal, int32_t vertical);
    bool alignAccordingToActiveObject(int32_t horizontal, int32_t vertical, const clsBoundingBox* confinement);
    bool makeSame(SameSize mode, const clsBoundingBox* confinement, const QString& location);
    ArrayListPtr getOrderedObjectList(int32_t direction) const;
    template <class Test>
    bool anyObject(Test test) const;

    clsNamedList m_objects;
    ObjectPtr m_active;
};

using CollObjPtr = std::shared_ptr<clsCollObj>;
