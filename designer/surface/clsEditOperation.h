#pragma once
// One undoable change of a document: the kind, the place (design, side,
// layer and object positions) and deep copies of what stood there before
// and after. The copies are made once, when the step is defined, and never
// change afterwards, so a step can be undone and redone any number of times
// and copies of a step share them. A step holds no document: undo and redo
// act on the document they are given, so a copied history never reaches
// back into the document it came from.
//
// Objects are found by their name (unique in their layer) and only then by
// position, so a step still lands on its object when the order was changed
// by a step that could not be replayed.
#include "core/taggedtext/infKvqCopyable.h"
#include "graphics/clsDesignContext.h"
#include "graphics/clsUpdateArea.h"

#include <cstdint>
#include <memory>

class clsCollLayers;
class clsCollObj;
class clsDocument;
class clsLayer;
class clsObject;
class clsPageSettings;
class infDocumentDesigns;

class clsEditOperation : public infKvqCopyable {
public:
    QString className() const override { return QStringLiteral("clsEditOperation"); }
    // Becomes the same step as another one (sharing its copies).
    bool copyFrom(const infKvqObject& other) override;

    enum Kind : int32_t {
        None = 0,
        AddLayer = 1,
        DeleteLayer = 2,
        ModifyLayer = 3,
        RepositionLayer = 4,
        AddObject = 5,
        DeleteObject = 6,
        ModifyObject = 7,
        RepositionObject = 8,
        RescaleDocument = 9,
    };

    int32_t getOperationType() const { return m_kind; }
    int32_t getDesignIndex() const { return m_designIndex; }
    DesignSide getDesignSide() const { return m_side; }
    int32_t getOldLayerPosition() const { return m_oldLayer; }
    int32_t getNewLayerPosition() const { return m_newLayer; }
    int32_t getOldObjectPosition() const { return m_oldObject; }
    int32_t getNewObjectPosition() const { return m_newObject; }

    // Each definition copies the layers, objects, page settings and designs
    // it is given at once; the live ones may be passed.
    void defineOperationAddLayer(int32_t designIndex, DesignSide side, const clsLayer& newLayer, int32_t position);
    void defineOperationDeleteLayer(int32_t designIndex, DesignSide side, const clsLayer& oldLayer, int32_t position);
    void defineOperationModifyLayer(int32_t designIndex, DesignSide side, const clsLayer& oldLayer,
                                    const clsLayer& newLayer, int32_t position);
    void defineOperationRepositionLayer(int32_t designIndex, DesignSide side, int32_t oldPosition, int32_t newPosition);
    void defineOperationAddObject(int32_t designIndex, DesignSide side, int32_t layerPosition,
                                  const clsObject& newObject, int32_t objectPosition = 1);
    void defineOperationDeleteObject(int32_t designIndex, DesignSide side, int32_t layerPosition,
                                     const clsObject& oldObject, int32_t objectPosition);
    void defineOperationModifyObject(int32_t designIndex, DesignSide side, int32_t layerPosition,
                                     const clsObject& oldObject, const clsObject& newObject, int32_t objectPosition);
    void defineOperationRepositionObject(int32_t designIndex, DesignSide side, int32_t layerPosition,
                                         int32_t oldPosition, int32_t newPosition);
    void defineOperationRescaleDocument(const clsPageSettings& oldPage, const clsPageSettings& newPage,
                                        const infDocumentDesigns& oldDesigns, const infDocumentDesigns& newDesigns);

    // The current item of the list the step changes (the layers of the side
    // for layer steps, the layer's objects for object steps) before and
    // after it: it is saved with the list, so undo and redo put it back
    // too. 0 leaves the list's own choice.
    void setListCursor(int32_t before, int32_t after)
    {
        m_cursorBefore = before;
        m_cursorAfter = after;
    }

    // True when the step was applied to the document; false changes nothing.
    bool undoOperation(clsDocument& document) const;
    bool redoOperation(clsDocument& document) const;

    // What to repaint after the step, in document mils: the objects' areas
    // grown by 250 mils, or the whole document for layer and page steps.
    clsUpdateArea getUpdatedArea(const clsDocument& document, int32_t documentWidth, int32_t documentHeight) const;

private:
    bool apply(clsDocument& document, bool undo) const;
    bool applyToObjects(clsCollObj& objects, bool undo) const;
    bool applyToLayers(clsCollLayers& layers, bool undo) const;
    void place(int32_t kind, int32_t designIndex, DesignSide side, int32_t oldLayer, int32_t newLayer,
               int32_t oldObject, int32_t newObject);

    int32_t m_kind = None;
    int32_t m_designIndex = 0;
    DesignSide m_side = DesignSide::front;
    int32_t m_oldLayer = 0;
    int32_t m_newLayer = 0;
    int32_t m_oldObject = 0;
    int32_t m_newObject = 0;
    int32_t m_cursorBefore = 0;
    int32_t m_cursorAfter = 0;
    std::shared_ptr<const clsLayer> m_oldLayerCopy;
    std::shared_ptr<const clsLayer> m_newLayerCopy;
    std::shared_ptr<const clsObject> m_oldObjectCopy;
    std::shared_ptr<const clsObject> m_newObjectCopy;
    std::shared_ptr<const clsPageSettings> m_oldPage;
    std::shared_ptr<const clsPageSettings> m_newPage;
    std::shared_ptr<const infDocumentDesigns> m_oldDesigns;
    std::shared_ptr<const infDocumentDesigns> m_newDesigns;
};

using EditOperationPtr = std::shared_ptr<const clsEditOperation>;
