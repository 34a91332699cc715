/*
 * Records one edit of a document and applies it backwards or forwards. A defineOperation method
 * stores the kind, the place and copies of the states it needs. undoOperation and redoOperation
 * both go through apply, which finds the layer or object list from the stored indexes and passes
 * it on to applyToLayers or applyToObjects. A step holds indexes and copies, not pointers into the
 * document, so it still works after the live objects were replaced. getUpdatedArea gives the part
 * of the drawing the step affects.
 */
#include "designer/surface/clsEditOperation.h"

#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "document/clsPageSettings.h"
#include "document/modCLShareObjectUpdateArea.h"

namespace {

// Margin for both directions around an object's update area.
constexpr int32_t kGrowth = 250;

// The result is const, so undo and redo cannot alter the recorded state. Use fresh for a copy that
// goes into the document.
template <class T>
std::shared_ptr<const T> snapshot(const T& source)
{
    auto copy = std::make_shared<T>();
    copy->assignObject(source);
    return copy;
}

std::shared_ptr<const infDocumentDesigns> snapshotDesigns(const infDocumentDesigns& source)
{
    auto copy = std::make_shared<clsCollDesigns>();
    copy->assignObject(source);
    return copy;
}

// Gives nullptr when the designs, the design or its side is missing, so callers have one result to
// test.
CollLayersPtr layersAt(const clsDocument& document, int32_t designIndex, DesignSide side)
{
    auto designs = clsCollDesigns::ofDocument(document);
    if (!designs)
        return nullptr;
    auto design = designs->getDesign(designIndex);
    return design ? design->getLayers(side) : nullptr;
}

CollObjPtr objectsAt(const clsDocument& document, int32_t designIndex, DesignSide side, int32_t layerPosition)
{
    auto layers = layersAt(document, designIndex, side);
    auto layer = layers ? layers->getLayerItem(layerPosition) : nullptr;
    return layer ? layer->getObjects() : nullptr;
}

// The position of the object named like the snapshot; the recorded position
// when no object has that name.
int32_t findObject(const clsCollObj& objects, const clsObject* named, int32_t recorded)
{
    // The name is tried first because positions shift when other objects come and go. A snapshot
    // without a name goes straight to the recorded position.
    if (named && !named->getObjectName().isEmpty()) {
        // Positions start at 1, and the first object with the name is taken.
        for (int32_t i = 1; i <= objects.getNumberOfObjects(); ++i) {
            auto item = objects.getObjectItem(i);
            if (item && item->getObjectName() == named->getObjectName())
                return i;
        }
    }
    return recorded;
}

// Makes a writable copy for the document. If the snapshot itself were inserted, later edits of the
// live object would change the recorded state, and the next undo or redo would bring back the
// wrong one.
template <class T>
std::shared_ptr<T> fresh(const T& source)
{
    auto copy = std::make_shared<T>();
    copy->assignObject(source);
    return copy;
}

bool insertObject(clsCollObj& objects, const clsObject& source, int32_t position)
{
    ObjectPtr copy = fresh(source);
    // A position past the end means the bottom: with 2 objects, position 3 appends. An empty list
    // appends whatever the position is.
    if (objects.getNumberOfObjects() == 0 || position > objects.getNumberOfObjects())
        return objects.addObjectToBottom(copy);
    return objects.addObjectAtPosition(position, copy);
}

bool insertLayer(clsCollLayers& layers, const clsLayer& source, int32_t position)
{
    return layers.addLayerAtPosition(position, fresh(source));
}

// The target position counts in the list after the removal: moving layer 3 to 1 in A, B, C leaves
// A, B and gives C, A, B. The local pointer keeps the layer alive between removal and insertion.
bool moveLayer(clsCollLayers& layers, int32_t from, int32_t to)
{
    auto layer = layers.getLayerItem(from);
    if (!layer || !layers.removeLayer(from))
        return false;
    return layers.addLayerAtPosition(to, layer);
}

bool moveObject(clsCollObj& objects, int32_t from, int32_t to)
{
    ObjectPtr object = objects.getObjectItem(from);
    if (!object || !objects.removeObject(from))
        return false;
    // The count is taken after the removal. Moving object 1 to 3 in a list of 3 leaves 2, so 3
    // lies past the end and the object goes to the bottom.
    if (to > objects.getNumberOfObjects())
        return objects.addObjectToBottom(object);
    return objects.addObjectAtPosition(to, object);
}

std::shared_ptr<clsBoundingBox> grownArea(const clsObject* object)
{
    auto area = object ? object->getUpdateArea() : nullptr;
    if (!area)
        return nullptr;
    // The box is copied first so that growing it does not change the area the object returned.
    auto box = std::make_shared<clsBoundingBox>(*area);
    box->expandCentered(kGrowth, kGrowth);
    return box;
}

} // namespace

// Sets every index of the step at once. 0 stands for a position that does not apply: an added
// layer has no old one and a deleted layer no new one.
void clsEditOperation::place(int32_t kind, int32_t designIndex, DesignSide side, int32_t oldLayer, int32_t newLayer,
                             int32_t oldObject, int32_t newObject)
{
    m_kind = kind;
    m_designIndex = designIndex;
    m_side = side;
    m_oldLayer = oldLayer;
    m_newLayer = newLayer;
    m_oldObject = oldObject;
    m_newObject = newObject;
}

void clsEditOperation::defineOperationAddLayer(int32_t designIndex, DesignSide side, const clsLayer& newLayer,
                                               int32_t position)
{
    place(AddLayer, designIndex, side, 0, position, 0, 0);
    m_newLayerCopy = snapshot(newLayer);
}

void clsEditOperation::defineOperationDeleteLayer(int32_t designIndex, DesignSide side, const clsLayer& oldLayer,
                                                  int32_t position)
{
    place(DeleteLayer, designIndex, side, position, 0, 0, 0);
    m_oldLayerCopy = snapshot(oldLayer);
}

void clsEditOperation::defineOperationModifyLayer(int32_t designIndex, DesignSide side, const clsLayer& oldLayer,
                                                  const clsLayer& newLayer, int32_t position)
{
    place(ModifyLayer, designIndex, side, position, position, 0, 0);
    m_oldLayerCopy = snapshot(oldLayer);
    m_newLayerCopy = snapshot(newLayer);
}

void clsEditOperation::defineOperationRepositionLayer(int32_t designIndex, DesignSide side, int32_t oldPosition,
                                                      int32_t newPosition)
{
    // No copy is needed, because the layer stays in the document and is moved as it stands.
    place(RepositionLayer, designIndex, side, oldPosition, newPosition, 0, 0);
}

void clsEditOperation::defineOperationAddObject(int32_t designIndex, DesignSide side, int32_t layerPosition,
                                                const clsObject& newObject, int32_t objectPosition)
{
    // Object steps store the layer in both layer fields, since apply finds it through m_newLayer
    // in either direction.
    place(AddObject, designIndex, side, layerPosition, layerPosition, 0, objectPosition);
    m_newObjectCopy = snapshot(newObject);
}

void clsEditOperation::defineOperationDeleteObject(int32_t designIndex, DesignSide side, int32_t layerPosition,
                                                   const clsObject& oldObject, int32_t objectPosition)
{
    place(DeleteObject, designIndex, side, layerPosition, layerPosition, objectPosition, 0);
    m_oldObjectCopy = snapshot(oldObject);
}

void clsEditOperation::defineOperationModifyObject(int32_t designIndex, DesignSide side, int32_t layerPosition,
                                                   const clsObject& oldObject, const clsObject& newObject,
                                                   int32_t objectPosition)
{
    // The object keeps its position, so old and new are the same; applyToObjects uses it when the
    // name is not found.
    place(ModifyObject, designIndex, side, layerPosition, layerPosition, objectPosition, objectPosition);
    m_oldObjectCopy = snapshot(oldObject);
    m_newObjectCopy = snapshot(newObject);
}

void clsEditOperation::defineOperationRepositionObject(int32_t designIndex, DesignSide side, int32_t layerPosition,
                                                       int32_t oldPosition, int32_t newPosition)
{
    place(RepositionObject, designIndex, side, layerPosition, layerPosition, oldPosition, newPosition);
}

void clsEditOperation::defineOperationRescaleDocument(const clsPageSettings& oldPage, const clsPageSettings& newPage,
                                                      const infDocumentDesigns& oldDesigns,
                                                      const infDocumentDesigns& newDesigns)
{
    // The indexes and the side mean nothing here, as the whole page and all designs are recorded
    // before and after.
    place(RescaleDocument, 0, DesignSide::front, 0, 0, 0, 0);
    m_oldPage = snapshot(oldPage);
    m_newPage = snapshot(newPage);
    m_oldDesigns = snapshotDesigns(oldDesigns);
    m_newDesigns = snapshotDesigns(newDesigns);
}

bool clsEditOperation::copyFrom(const infKvqObject& other)
{
    // An object of another type is refused and leaves this step as it was.
    const auto* step = dynamic_cast<const clsEditOperation*>(&other);
    if (!step)
        return false;
    if (step != this)
        *this = *step;
    return true;
}

bool clsEditOperation::undoOperation(clsDocument& document) const { return apply(document, true); }

bool clsEditOperation::redoOperation(clsDocument& document) const { return apply(document, false); }

// Applies the step in one direction and returns false when a part is missing or the change is
// refused. clsEditHistory then leaves the step on its stack, so a failure has to be reported here.
bool clsEditOperation::apply(clsDocument& document, bool undo) const
{
    if (m_kind == RescaleDocument) {
        const auto& page = undo ? m_oldPage : m_newPage;
        const auto& designs = undo ? m_oldDesigns : m_newDesigns;
        // Everything needed is checked before the first write, so a missing part leaves both page
        // and designs untouched.
        if (!page || !designs || !document.getPageSettings() || !document.getDesigns())
            return false;
        // The designs are assigned only after the page settings were accepted.
        return document.getPageSettings()->assignObject(*page) && document.getDesigns()->assignObject(*designs);
    }
    auto layers = layersAt(document, m_designIndex, m_side);
    if (!layers)
        return false;
    // The test relies on the layer kinds having consecutive values from AddLayer to
    // RepositionLayer. A layer kind outside that range would be sent to applyToObjects and refused
    // there.
    if (m_kind >= AddLayer && m_kind <= RepositionLayer) {
        if (!applyToLayers(*layers, undo))
            return false;
        // Set after the change, because the index refers to the list as it is then. A cursor of 0
        // leaves the current layer alone.
        if (const int32_t cursor = undo ? m_cursorBefore : m_cursorAfter)
            layers->setCurrentLayerIndex(cursor);
        return true;
    }
    auto objects = objectsAt(document, m_designIndex, m_side, m_newLayer);
    if (!objects || !applyToObjects(*objects, undo))
        return false;
    if (const int32_t cursor = undo ? m_cursorBefore : m_cursorAfter)
        objects->getObjects().setCurrentItemIndex(cursor);
    return true;
}

bool clsEditOperation::applyToLayers(clsCollLayers& list, bool undo) const
{
    clsCollLayers* layers = &list;
    switch (m_kind) {
    case AddLayer:
        if (!m_newLayerCopy)
            return false;
        // Undoing an addition is a removal. The redo inserts a new copy, so the layer is then not
        // the same object in memory as the one first added.
        return undo ? layers->removeLayer(m_newLayer) : insertLayer(*layers, *m_newLayerCopy, m_newLayer);
    case DeleteLayer:
        if (!m_oldLayerCopy)
            return false;
        return undo ? insertLayer(*layers, *m_oldLayerCopy, m_oldLayer) : layers->removeLayer(m_oldLayer);
    case ModifyLayer: {
        const auto& source = undo ? m_oldLayerCopy : m_newLayerCopy;
        auto layer = layers->getLayerItem(m_newLayer);
        if (!source || !layer)
            return false;
        // The layer is overwritten in place and not exchanged, so pointers to it stay valid.
        return layer->assignObject(*source);
    }
    case RepositionLayer:
        // Undo makes the same move with the two positions exchanged.
        return undo ? moveLayer(*layers, m_newLayer, m_oldLayer) : moveLayer(*layers, m_oldLayer, m_newLayer);
    default:
        return false;
    }
}

bool clsEditOperation::applyToObjects(clsCollObj& list, bool undo) const
{
    clsCollObj* objects = &list;
    switch (m_kind) {
    case AddObject:
        if (!m_newObjectCopy)
            return false;
        // The object is found by name first, so the right one is removed even if its position has
        // changed since the step was recorded.
        if (undo)
            return objects->removeObject(findObject(*objects, m_newObjectCopy.get(), m_newObject));
        return insertObject(*objects, *m_newObjectCopy, m_newObject);
    case DeleteObject:
        if (!m_oldObjectCopy)
            return false;
        if (undo)
            return insertObject(*objects, *m_oldObjectCopy, m_oldObject);
        return objects->removeObject(findObject(*objects, m_oldObjectCopy.get(), m_oldObject));
    case ModifyObject: {
        const auto& source = undo ? m_oldObjectCopy : m_newObjectCopy;
        // The live object still has the state that is being left, so its name is looked up in that
        // snapshot. If the edit renamed A to B, undo searches for B and redo for A.
        const auto& current = undo ? m_newObjectCopy : m_oldObjectCopy;
        if (!source)
            return false;
        auto live = objects->getObjectItem(findObject(*objects, current.get(), m_newObject));
        // Fails when no object is found, and otherwise overwrites it in place.
        return live && live->assignObject(*source);
    }
    case RepositionObject:
        // No snapshot is kept for a move, so it goes by the recorded positions and not by name.
        return undo ? moveObject(*objects, m_newObject, m_oldObject) : moveObject(*objects, m_oldObject, m_newObject);
    default:
        return false;
    }
}

// Object steps give the surroundings of the object, layer steps and rescaling the whole document.
// The document itself is read just for a repositioned object; the other kinds use the snapshots or
// the given size. An unknown kind gives an empty area.
clsUpdateArea clsEditOperation::getUpdatedArea(const clsDocument& document, int32_t documentWidth,
                                               int32_t documentHeight) const
{
    clsUpdateArea area;
    // A missing box is skipped, so callers can pass on the result of grownArea untested.
    auto add = [&area](std::shared_ptr<clsBoundingBox> box) {
        if (box)
            area.addTile(box);
    };
    switch (m_kind) {
    case AddObject:
        // Taken from the snapshot, so it works whether or not the object is in the document at the
        // moment.
        add(grownArea(m_newObjectCopy.get()));
        break;
    case DeleteObject:
        add(grownArea(m_oldObjectCopy.get()));
        break;
    case ModifyObject:
        // Both snapshots go into the area, so it is the same for undo and redo.
        if (auto change = modCLShare::getUpdateAreaForChange(m_oldObjectCopy.get(), m_newObjectCopy.get(), true))
            area.assignObject(*change);
        break;
    case RepositionObject:
        // The moved object stands at its new place after a redo and at its
        // old one after an undo: both places are drawn anew.
        if (auto objects = objectsAt(document, m_designIndex, m_side, m_newLayer)) {
            // A position without an object adds nothing.
            add(grownArea(objects->getObjectItem(m_newObject).get()));
            add(grownArea(objects->getObjectItem(m_oldObject).get()));
        }
        break;
    case AddLayer:
    case DeleteLayer:
    case ModifyLayer:
    case RepositionLayer:
    case RescaleDocument: {
        auto whole = std::make_shared<clsBoundingBox>();
        // A layer can hold objects anywhere, so the area is the full width and height from the
        // origin.
        whole->setBounds(0, 0, documentWidth, documentHeight);
        add(whole);
        break;
    }
    default:
        break;
    }
    return area;
}
