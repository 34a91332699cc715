// The surface's selection and edit commands. Every command changes the
// document first and records the change afterwards, as one step; a command
// whose change fails half-way puts the layer back and records nothing.
#include "designer/surface/clsClipboard.h"
#include "designer/surface/frmAddImageOptions.h"
#include "designer/surface/jDesignSurface.h"
#include "designer/dialogs/modObjectDialogs.h"
#include "document/clsCollLayers.h"
#include "document/clsDesign.h"
#include "document/clsDocumentSettings.h"
#include "document/clsGridSettings.h"
#include "document/clsLayer.h"
#include "document/clsObjectGroup.h"
#include "document/clsPageSettings.h"
#include "graphics/clsStdPicture.h"
#include "objects/images/clsImage.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "platform/runtime/rtVariant.h"
#include "shell/preferences/modDefaults.h"
#include "shell/startup/modApp.h"

#include <algorithm>

namespace {

// Smallest box a dragged rectangle or ellipse gets, and any other kind
// but a line.
constexpr int32_t kMinimumShape = 100;
constexpr int32_t kMinimumObject = 500;
// How far each object added without a box stands from the one before,
// when the grid is hidden.
constexpr int32_t kDefaultPlaceStep = 125;

// Finds an object by identity, not by content, so a copy with the same data is not found.
// Positions count from 1, and 0 means the object is not in the list.
int32_t positionOf(const clsCollObj& objects, const clsObject* object)
{
    for (int32_t i = 1; i <= objects.getNumberOfObjects(); ++i)
        if (objects.getObjectItem(i).get() == object)
            return i;
    return 0;
}

// The kinds named here get the default pen, outline and fill and the smaller minimum box in
// addObject, and go into the layer without a dialog.
bool isShape(int32_t type)
{
    return type == infDesignObject::otLine || type == infDesignObject::otRectangle ||
           type == infDesignObject::otEllipse;
}

// Every kind but the plain shapes is set up in its own dialog before it
// goes into the layer.
bool editedBeforeAdding(int32_t type) { return !isShape(type); }

// The equipment-label design mode adds pictures from files only.
constexpr int32_t kEquipmentLabelMode = 3;

// The largest box of the proportions width:height inside the area, in its
// middle; the area itself for a size without both sides.
clsBoundingBox fittedInside(const clsBoundingBox& area, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0)
        return area;
    // The smaller of the two ratios makes both sides fit. A 1000 by 500 picture in a 4000 by 3000
    // area has the ratios 4 and 6; 4 wins and gives 4000 by 2000, placed 500 below the area's top.
    const double scale = std::min(double(area.getWidth()) / width, double(area.getHeight()) / height);
    // Rounding could turn a very thin side into 0 or push it one past the area, so both sides are
    // held between 1 and the area's own side. A 10000 by 1 picture in a 4000 by 3000 area scales
    // to a height of 0.4, which becomes 1.
    const int32_t w = std::clamp(static_cast<int32_t>(rt::roundHalfEven(width * scale)), 1, area.getWidth());
    const int32_t h = std::clamp(static_cast<int32_t>(rt::roundHalfEven(height * scale)), 1, area.getHeight());
    clsBoundingBox fitted;
    fitted.setBounds(area.getXMin() + static_cast<int32_t>(rt::roundHalfEven((area.getWidth() - w) / 2.0)),
                     area.getYMin() + static_cast<int32_t>(rt::roundHalfEven((area.getHeight() - h) / 2.0)), w, h);
    return fitted;
}

} // namespace

void jDesignSurface::emitSelectionChanged()
{
    repaintDecorations();
    emit selectionChanged();
}

// Brings the canvas and all listeners up to date after a step. It has to run when the step is
// already on its history stack, because needToSave and whoever answers historyChanged read the
// stacks. A null step redraws the whole canvas.
void jDesignSurface::afterChange(const clsEditOperation* step)
{
    unHighlightObject();
    const clsBoundingBox page = documentBounds();
    // A change of a whole layer touches every object of it, and objects may
    // reach over the page's edge onto the backdrop, outside the page's area
    // the step gives: the whole canvas is drawn anew.
    const int32_t kind = step ? step->getOperationType() : clsEditOperation::None;
    // The range test counts on the layer operations standing next to each other in the
    // enumeration, from AddLayer to RepositionLayer. A new kind put between them is treated as a
    // whole-layer change too.
    const bool wholeLayers = (kind >= clsEditOperation::AddLayer && kind <= clsEditOperation::RepositionLayer) ||
                             kind == clsEditOperation::RescaleDocument;
    if (step && m_document && !wholeLayers)
        invalidateArea(step->getUpdatedArea(*m_document, page.getWidth(), page.getHeight()));
    else
        invalidateDocument();
    repaintDecorations();
    emit historyChanged();
    emit modifiedChanged(m_history.needToSave());
    emit selectionChanged();
}

void jDesignSurface::recordOperation(EditOperationPtr operation)
{
    // The argument is moved into the history on the next line, so this second reference is what
    // afterChange reads. It also keeps the step alive should the history let go of it.
    const EditOperationPtr step = operation;
    m_history.pushOperation(std::move(operation));
    afterChange(step.get());
}

void jDesignSurface::recordModifyObject(const clsObject& before, const ObjectPtr& after)
{
    recordObjectChange(before, after);
}

// The caller copies the object into before, changes the live object in the current layer, and then
// calls this. The step holds both states and the object's position, which is looked up by
// identity, so after must be the object in the list and not a copy.
void jDesignSurface::recordObjectChange(const clsObject& before, const ObjectPtr& after)
{
    auto objects = currentObjects();
    if (!objects || !after)
        return;
    auto operation = std::make_shared<clsEditOperation>();
    operation->defineOperationModifyObject(currentDesignIndex(), currentSide(), currentLayerIndex(), before, *after,
                                           positionOf(*objects, after.get()));
    // Changing an object does not move the list's cursor, so the same index serves as the cursor
    // before and after the step.
    const int32_t cursor = objects->getObjects().getCurrentItemIndex();
    operation->setListCursor(cursor, cursor);
    recordOperation(operation);
}

// The layer's present state is taken as the result, so this must be called after the change and
// while the changed layer is still the current one.
void jDesignSurface::recordModifyLayer(const clsLayer& before)
{
    auto layer = currentLayer();
    if (!layer)
        return;
    auto operation = std::make_shared<clsEditOperation>();
    operation->defineOperationModifyLayer(currentDesignIndex(), currentSide(), before, *layer, currentLayerIndex());
    recordOperation(operation);
}

// Runs a change on the current layer as one undoable step. The callback returns true only when it
// finished and altered something. On false or an exception the layer is put back from the copy, so
// a callback may stop half-way without cleaning up. It must not switch the current layer, design
// or side, since recordModifyLayer looks them up again afterwards.
bool jDesignSurface::changeLayerRecorded(const std::function<bool(clsLayer&)>& change)
{
    auto layer = currentLayer();
    if (!layer)
        return false;
    clsLayer before;
    before.assignObject(*layer);
    bool changed = false;
    try {
        changed = change(*layer);
    } catch (...) {
        // An exception ends here and counts as a failed change; the caller sees only false.
        rt::clearError();
        changed = false;
    }
    if (!changed) {
        // How far the change got is not known, so the whole canvas is redrawn. The history signals
        // are not sent, because no step was recorded.
        layer->assignObject(before);
        invalidateDocument();
        emitSelectionChanged();
        return false;
    }
    recordModifyLayer(before);
    return true;
}

void jDesignSurface::selectAll()
{
    auto layer = currentLayer();
    if (!layer || !layer->isVisible())
        return;
    // Clears the highlight and drag state along with the old selection, so the new selection
    // starts from a known state. Listeners therefore get selectionChanged twice, first for the
    // empty selection.
    unselectAll();
    setTool(DesignTool::Pointer);
    layer->getObjects()->selectAll();
    emitSelectionChanged();
}

// Clears the selection, the highlights and the active object of the current layer, and ends any
// drag state. A command that refuses to run during a drag must therefore test m_dragState before
// calling this, as afterwards it is dsIdle.
void jDesignSurface::unselectAll()
{
    auto objects = currentObjects();
    if (!objects)
        return;
    objects->unselectSelection();
    // The flags on the objects themselves are cleared one by one as well, the highlight included,
    // so that no object goes on being drawn as selected or highlighted.
    for (int32_t i = 1; i <= objects->getNumberOfObjects(); ++i)
        if (auto object = objects->getObjectItem(i)) {
            object->setSelected(false);
            object->setHightlighted(false);
        }
    objects->setActiveObject(nullptr);
    m_dragState = dsIdle;
    emitSelectionChanged();
}

// Selects as a click would. A mask of exactly 1 or 2 toggles the object; any other value, 3
// included, acts as a plain click. A position that gives no object changes nothing and returns
// false.
bool jDesignSurface::selectObjectAt(int32_t position, int32_t shiftMask)
{
    auto objects = currentObjects();
    auto object = objects ? objects->getObjectItem(position) : nullptr;
    if (!object)
        return false;
    if (shiftMask != 1 && shiftMask != 2) {
        // A plain click on an object already selected keeps the whole selection and only makes
        // that object active. With 1, 2 and 3 selected, a click on 2 keeps all three, while a
        // click on 4 leaves 4 alone selected.
        if (!object->isSelected()) {
            for (int32_t i = 1; i <= objects->getNumberOfObjects(); ++i)
                if (auto other = objects->getObjectItem(i))
                    other->setSelected(false);
            object->setSelected(true);
        }
        objects->setActiveObject(object);
    } else {
        // The active object should be a selected one. An object toggled on becomes active; if the
        // active object is toggled off, the list is asked to reset its choice; toggling off
        // another object leaves the active one as it is.
        object->setSelected(!object->isSelected());
        if (object->isSelected())
            objects->setActiveObject(object);
        else if (objects->getActiveObject() == object)
            objects->resetActiveObject();
    }
    emitSelectionChanged();
    return true;
}

bool jDesignSurface::undo() { return replay(true); }

bool jDesignSurface::redo() { return replay(false); }

// Undo and redo share this path and differ only in the history call and in the stack on which the
// applied step is then found. Nothing is signalled when the history has no step to apply or cannot
// apply it.
bool jDesignSurface::replay(bool backward)
{
    if (!m_document || m_dragState != dsIdle)
        return false;
    if (!(backward ? m_history.undoLastOperation(*m_document) : m_history.redoLastUndo(*m_document)))
        return false;
    // The step just applied now tops the other stack.
    afterChange((backward ? m_history.nextOperation() : m_history.previousOperation()).get());
    // Sent for every step, whatever its kind, because the step may have added, removed, moved or
    // changed a layer.
    emit layersChanged();
    return true;
}

bool jDesignSurface::deleteSelection()
{
    if (m_dragState != dsIdle || selectedCount() == 0 || objectsLocked())
        return false;
    // The deletion is recorded as a change of the whole layer, so a single undo brings back all
    // deleted objects. Success is judged by the object count: if it did not fall, the layer is
    // restored and no step is recorded.
    return changeLayerRecorded([](clsLayer& layer) {
        auto objects = layer.getObjects();
        const int32_t before = objects->getNumberOfObjects();
        objects->deleteSelection();
        return objects->getNumberOfObjects() < before;
    });
}

// Leaves the document and its history alone. The selection does not change either, but the signal
// lets listeners ask canPaste again, whose answer depends on what the clipboard now holds.
bool jDesignSurface::copySelection()
{
    auto selected = selection();
    if (!selected || selected->getNumberOfObjects() == 0 || !m_clipboard)
        return false;
    m_clipboard->copySelection(*selected, selected->getActiveObjectIndex());
    emit selectionChanged();
    return true;
}

bool jDesignSurface::cutSelection()
{
    // Tested before copying, although deleteSelection tests the same: otherwise a refused cut
    // would already have replaced the clipboard's contents.
    if (objectsLocked() || m_dragState != dsIdle)
        return false;
    return copySelection() && deleteSelection();
}

bool jDesignSurface::canPaste() const { return m_clipboard && m_clipboard->getNumOfItems() > 0; }

bool jDesignSurface::paste()
{
    if (!canPaste() || !currentLayer() || !currentLayer()->isVisible())
        return false;
    unselectAll();
    // Pasted objects land in the middle of what the user sees.
    clsBoundingBox area = documentBounds();
    // The visible part is given in pixels and turned into document units by its two corners. When
    // nothing is visible the region is empty, and the page's bounds remain the target area.
    const QRect visible = visibleRegion().boundingRect();
    if (!visible.isEmpty()) {
        const QPoint a = pixelsToMils(visible.topLeft());
        const QPoint b = pixelsToMils(visible.bottomRight());
        area.setCornerPoints(a.x(), a.y(), b.x(), b.y());
    }
    area.shrinkCenteredBy(10);
    const clsCollObj& copied = m_clipboard->getCopiedObjects();
    const bool done = changeLayerRecorded([&](clsLayer& layer) {
        const int32_t before = layer.getObjects()->getNumberOfObjects();
        // Pasting is all or nothing. With 4 objects in the layer and 3 on the clipboard the count
        // must be 7 afterwards; any other count makes changeLayerRecorded put the layer back.
        return layer.getObjects()->pasteObjects(&copied, &area) &&
               layer.getObjects()->getNumberOfObjects() == before + copied.getNumberOfObjects();
    });
    if (done)
        setTool(DesignTool::Pointer);
    return done;
}

// Changes the stacking order of the single selected object, which must also be the active one.
// Position 1 is the front and the highest position the back, so moving forward means a lower
// number.
bool jDesignSurface::arrange(ArrangeCommand command)
{
    auto objects = currentObjects();
    auto active = objects ? objects->getActiveObject() : nullptr;
    if (!active || !active->isSelected() || selectedCount() != 1 || m_dragState != dsIdle)
        return false;
    const int32_t from = positionOf(*objects, active.get());
    const int32_t count = objects->getNumberOfObjects();
    // Of five objects, the one at 2 goes to 1 with BringToFront or BringForward, to 3 with
    // SendBackward and to 5 with SendToBack. The limits keep the end objects where they are, which
    // the test below turns into false, so no empty step is recorded.
    int32_t to = from;
    switch (command) {
    case ArrangeCommand::BringToFront:
        to = 1;
        break;
    case ArrangeCommand::SendToBack:
        to = count;
        break;
    case ArrangeCommand::BringForward:
        to = std::max(1, from - 1);
        break;
    case ArrangeCommand::SendBackward:
        to = std::min(count, from + 1);
        break;
    }
    if (from == 0 || to == from)
        return false;
    auto operation = std::make_shared<clsEditOperation>();
    operation->defineOperationRepositionObject(currentDesignIndex(), currentSide(), currentLayerIndex(), from, to);
    const int32_t cursor = objects->getObjects().getCurrentItemIndex();
    // The move itself is made by the operation's own redo, so the first execution and a later redo
    // take the same path. The step is pushed only after this has succeeded.
    if (!m_document || !operation->redoOperation(*m_document))
        return false;
    // The first cursor was read before the move and the second is read now, so the step knows
    // both. It must be set before the step is recorded.
    operation->setListCursor(cursor, objects->getObjects().getCurrentItemIndex());
    objects->setActiveObject(active);
    recordOperation(operation);
    return true;
}

bool jDesignSurface::align(int32_t horizontal, int32_t vertical, AlignReference reference)
{
    if (selectedCount() == 0 || objectsLocked() || m_dragState != dsIdle)
        return false;
    // Aligned to the active object, an object stays within what the canvas
    // can show (the page and its margin), so it lines up with an active
    // object that stands in the margin.
    const clsBoundingBox page = documentBounds();
    clsBoundingBox view = page;
    // The growth is shared by two opposite sides, so twice the margin leaves one margin on each
    // side of the page.
    view.expandCentered(2 * marginMils(), 2 * marginMils());
    return changeLayerRecorded([&](clsLayer& layer) {
        // The layer's written form is compared before and after, because alignSelection's outcome
        // is not used to tell whether anything moved. Objects that were already aligned give the
        // same text and no step. Spacing and equal sizing below decide in the same way.
        const QString before = layer.writeObject();
        layer.alignSelection(&page, horizontal, vertical, static_cast<int32_t>(reference), &view);
        return layer.writeObject() != before;
    });
}

bool jDesignSurface::spaceSelection(int32_t direction, int32_t gap)
{
    // A gap exists only between objects, so at least two must be selected.
    if (selectedCount() < 2 || objectsLocked() || m_dragState != dsIdle)
        return false;
    const clsBoundingBox page = documentBounds();
    return changeLayerRecorded([&](clsLayer& layer) {
        const QString before = layer.writeObject();
        layer.getObjects()->setInterspacing(direction, gap, &page);
        return layer.writeObject() != before;
    });
}

// Replaces the selected objects by one new object that holds them as a group. The originals are
// deleted before the wrapper is in the layer; if a later stage returns false, changeLayerRecorded
// brings them back.
bool jDesignSurface::groupSelection()
{
    auto selected = selection();
    if (!selected || selected->getNumberOfObjects() < 2 || m_dragState != dsIdle)
        return false;
    return changeLayerRecorded([&](clsLayer& layer) {
        auto objects = layer.getObjects();
        clsObjectGroup group;
        group.addObjects(selected.get());
        // The members are now part of a group, so they give up their own selected state; the
        // wrapper carries it instead.
        for (int32_t i = 1; i <= group.getNumberOfObjects(); ++i)
            if (auto member = group.getObjectItem(i))
                member->setSelected(false);
        objects->deleteSelection();
        // The group goes to the front under a new name of its own.
        ObjectPtr wrapper = std::make_shared<clsObject>();
        wrapper->setObjectData(infDesignObject::otObjectGroup, &group);
        // The type is checked after the data was set, so a wrapper that did not become a group
        // never reaches the layer.
        if (wrapper->getObjectType() != infDesignObject::otObjectGroup)
            return false;
        wrapper->setObjectName(QString());
        wrapper->setSelected(true);
        if (!objects->addObject(wrapper))
            return false;
        objects->setActiveObject(wrapper);
        return true;
    });
}

bool jDesignSurface::ungroupSelection()
{
    auto selected = selection();
    if (!selected || selected->getNumberOfObjects() != 1 || m_dragState != dsIdle)
        return false;
    auto wrapper = selected->getObjectItem(1);
    auto group = wrapper ? std::dynamic_pointer_cast<clsObjectGroup>(wrapper->getObjectData()) : nullptr;
    if (!group)
        return false;
    // The whole exchange is one layer change, so one undo restores the group, and a member that
    // cannot be inserted brings back the group as it was.
    return changeLayerRecorded([&](clsLayer& layer) {
        auto objects = layer.getObjects();
        // The group's place has to be read before the removal, since all members are inserted
        // there.
        const int32_t at = positionOf(*objects, wrapper.get());
        if (at == 0 || !objects->removeObject(at))
            return false;
        // Members from the last to the first, each inserted at the group's
        // place, so they stand there in their group order; each gets a new
        // name unique in the layer.
        for (int32_t i = group->getNumberOfObjects(); i >= 1; --i) {
            auto member = group->getObjectItem(i);
            if (!member)
                continue;
            // The layer receives copies, so selecting and renaming them does not touch the group's
            // own members.
            ObjectPtr copy = std::make_shared<clsObject>();
            copy->assignObject(*member);
            copy->setObjectName(QString());
            copy->setSelected(true);
            // If the group stood last, its place no longer exists after the removal: with the
            // group at 4 of 4, three objects remain and the first member is added at the bottom.
            // The next one finds four objects and is inserted at 4 as usual.
            const bool added = at > objects->getNumberOfObjects() ? objects->addObjectToBottom(copy)
                                                                  : objects->addObjectAtPosition(at, copy);
            if (!added)
                return false;
        }
        objects->setActiveObjectIndex(at);
        return true;
    });
}

bool jDesignSurface::makeSymmetric(bool heightFromWidth)
{
    auto selected = selection();
    if (!selected || selected->getNumberOfObjects() != 1 || objectsLocked() || m_dragState != dsIdle)
        return false;
    ObjectPtr object = selected->getObjectItem(1);
    auto box = object->getBoundingBox();
    if (!box)
        return false;
    // A 300 by 200 object becomes 300 by 300 when the height follows the width, and 200 by 200
    // otherwise. One that is square already is left alone, without a step.
    const int32_t side = heightFromWidth ? box->getWidth() : box->getHeight();
    if (box->getWidth() == side && box->getHeight() == side)
        return false;
    clsObject before;
    before.assignObject(*object);
    object->reshape(box->getXMin(), box->getYMin(), side, side);
    clsBoundingBox view = documentBounds();
    view.expandCentered(2 * marginMils(), 2 * marginMils());
    // The new side can be longer than the old one and reach out of view, so the object is confined
    // after reshaping and before the result is recorded.
    object->confineTo(&view);
    recordObjectChange(before, object);
    return true;
}

// Mode 0 stretches across the page, 1 down the page and 2 both ways. The direction not chosen
// keeps its present place and size.
bool jDesignSurface::stretchToPage(int32_t mode)
{
    auto selected = selection();
    if (!selected || selected->getNumberOfObjects() != 1 || objectsLocked() || m_dragState != dsIdle || !m_document)
        return false;
    ObjectPtr object = selected->getObjectItem(1);
    auto box = object->getBoundingBox();
    auto pageSettings = m_document->getPageSettings();
    if (!box || !pageSettings)
        return false;
    const double pageWidth = pageSettings->getDocumentWidth();
    const double pageHeight = pageSettings->getDocumentHeight();
    auto whole = [](double v) { return static_cast<int32_t>(rt::roundHalfEven(v)); };
    const bool across = mode == 0 || mode == 2;
    const bool down = mode == 1 || mode == 2;
    clsObject before;
    before.assignObject(*object);
    const int32_t type = object->getObjectType();
    if (type == infDesignObject::otLine) {
        // The line keeps its direction.
        int32_t x1 = object->getX1(), y1 = object->getY1(), x2 = object->getX2(), y2 = object->getY2();
        if (across) {
            // On a page 3000 wide, a line from 500 to 2000 becomes 0 to 3000, and one from 2000 to
            // 500 becomes 3000 to 0. The next line tests the new x1, so the order of the two
            // matters. The vertical ends work alike.
            x1 = x1 < x2 ? 0 : whole(pageWidth);
            x2 = x1 == 0 ? whole(pageWidth) : 0;
        }
        if (down) {
            y1 = y1 < y2 ? 0 : whole(pageHeight);
            y2 = y1 == 0 ? whole(pageHeight) : 0;
        }
        // modify takes the shift of each end and not its new place, hence the differences from the
        // present coordinates.
        object->modify(x1 - object->getX1(), y1 - object->getY1(), x2 - object->getX2(), y2 - object->getY2());
    } else {
        // A shape's outline stays inside the page.
        const double inset = type == infDesignObject::otRectangle || type == infDesignObject::otEllipse
                                 ? whole(object->getProperty(infDesignObject::pidOutlineWidth).toDouble() / 2.0)
                                 : 0.0;
        // The inset is half the outline width, already rounded. An outline of 30 gives 15, so on a
        // page 3000 wide the shape starts at 15 and is 2970 wide, which leaves 15 on both sides.
        const int32_t i = static_cast<int32_t>(inset);
        object->reshape(across ? i : box->getXMin(), down ? i : box->getYMin(),
                        across ? whole(pageWidth - 2 * inset) : box->getWidth(),
                        down ? whole(pageHeight - 2 * inset) : box->getHeight());
    }
    recordObjectChange(before, object);
    return true;
}

// Moves by the given distance without confining the object to the page. A move by nothing is
// refused, so it leaves no step.
bool jDesignSurface::moveObject(const ObjectPtr& object, int32_t dx, int32_t dy)
{
    if (!object || objectsLocked() || (dx == 0 && dy == 0))
        return false;
    clsObject before;
    before.assignObject(*object);
    object->move(dx, dy);
    recordObjectChange(before, object);
    return true;
}

bool jDesignSurface::resizeObject(const ObjectPtr& object, int32_t width, int32_t height)
{
    if (!object || objectsLocked())
        return false;
    auto box = object->getBoundingBox();
    if (!box || (box->getWidth() == width && box->getHeight() == height))
        return false;
    clsObject before;
    before.assignObject(*object);
    // A line takes the new size directly; the aspect and centre locks are applied only to the
    // other kinds.
    if (object->getObjectType() == infDesignObject::otLine) {
        object->resize(width, height);
    } else {
        // The object's locks are expressed as mask bits: 1 for the aspect, 2 for the centre, 3 for
        // both.
        const int32_t mask = (object->isAspectLocked() ? 1 : 0) + (object->isCenterLocked() ? 2 : 0);
        // The change is worked out on a copy of the box. Going from 400 by 200 to 600 by 200 asks
        // for 200 more on the far horizontal side and 0 on the vertical one; the mask may then
        // alter the other sides. What modify gets is how far each side of the copy ended up from
        // the original.
        clsBoundingBox changed(*box);
        changed.modifyConsideringShiftMask(static_cast<int16_t>(mask), 0, 0, width - box->getWidth(),
                                           height - box->getHeight(), true, true);
        object->modify(changed.getXMin() - box->getXMin(), changed.getYMin() - box->getYMin(),
                       changed.getXMax() - box->getXMax(), changed.getYMax() - box->getYMax());
    }
    recordObjectChange(before, object);
    return true;
}

// Builds the object completely, with picture, defaults, place and dialog, before the layer is
// touched by addPreparedObject. That is why cancelling the file choice or the dialog can simply
// return false, with nothing to undo. Without a box the object gets a default place.
bool jDesignSurface::addObject(int32_t objectType, const std::optional<clsBoundingBox>& box)
{
    auto layer = currentLayer();
    if (!layer || !layer->isVisible())
        return false;
    auto object = std::make_shared<clsObject>();
    object->setObjectData(objectType, nullptr);
    // Confirms that the object took the requested kind and has data, since everything below relies
    // on both.
    if (object->getObjectType() != objectType || !object->getObjectData())
        return false;
    // The picture is loaded before the placing, because fitting it into the default box needs its
    // original width and height.
    if (auto image = std::dynamic_pointer_cast<clsImage>(object->getObjectData())) {
        QString path;
        const QImage picture = m_pictureChooser ? m_pictureChooser(path)
                                                : modCommonDialog::browseAndLoadImage({}, {}, {}, this, path);
        if (picture.isNull()) {
            setTool(DesignTool::Pointer);
            return false;
        }
        image->setOriginalImage(std::make_shared<clsStdPicture>(picture));
        image->setOriginalPath(path);
    }
    if (isShape(objectType)) {
        // Without drawing options of the user these are the built-in ones.
        object->setProperty(infDesignObject::pidPenColor, modDefaults::getDefaultPenColor());
        object->setProperty(infDesignObject::pidOutlinePattern, modDefaults::getDefaultDrawPattern());
        object->setProperty(infDesignObject::pidOutlineWidth, modDefaults::getDefaultDrawWidth());
        if (objectType != infDesignObject::otLine) {
            object->setProperty(infDesignObject::pidFillPattern, modDefaults::getDefaultFillPattern());
            object->setProperty(infDesignObject::pidFillColor, modDefaults::getDefaultFillColor());
        }
    }
    clsBoundingBox place;
    if (box && objectType == infDesignObject::otLine) {
        // A line runs from the box's first corner to the opposite one, and no minimum size
        // applies, so a flat or upright line stays possible.
        object->modify(box->getXMin() - object->getX1(), box->getYMin() - object->getY1(),
                       box->getXMin() + box->getWidth() - object->getX2(),
                       box->getYMin() + box->getHeight() - object->getY2());
    } else {
        if (box) {
            // A dragged box of 40 by 700 becomes 100 by 700 for a rectangle and 500 by 700 for a
            // kind that is no plain shape.
            const int32_t minimum = isShape(objectType) ? kMinimumShape : kMinimumObject;
            place.setBounds(box->getXMin(), box->getYMin(), std::max(box->getWidth(), minimum),
                            std::max(box->getHeight(), minimum));
        } else {
            const clsBoundingBox page = documentBounds();
            // The default box is half the page each way, in its middle: on a page of 4000 by 3000
            // that starts at 0, it is 2000 by 1500 at 1000, 750.
            const int32_t w = page.getWidth() / 2;
            const int32_t h = page.getHeight() / 2;
            place.setBounds(page.getXMin() + static_cast<int32_t>(rt::roundHalfEven((page.getWidth() - w) / 2.0)),
                            page.getYMin() + static_cast<int32_t>(rt::roundHalfEven((page.getHeight() - h) / 2.0)),
                            w, h);
        }
        const bool ownSize = object->getProperty(infDesignObject::pidTextStyle2).toBool();
        if (!box && m_lastDefaultPlace) {
            const auto own = object->getBoundingBox();
            // An object that keeps its own size must be tested against the page with that size,
            // not with the default box it will not fill.
            const int32_t w = ownSize && own ? own->getWidth() : place.getWidth();
            const int32_t h = ownSize && own ? own->getHeight() : place.getHeight();
            const QPoint at = nextDefaultPlace(*m_lastDefaultPlace, w, h);
            place.setBounds(at.x(), at.y(), place.getWidth(), place.getHeight());
        }
        // A picture that keeps its proportions takes the largest size of
        // them that fits the default box, in its middle: grown by the box's
        // other side, a tall or wide picture would run off the page.
        if (const auto image = std::dynamic_pointer_cast<clsImage>(object->getObjectData());
            !box && !ownSize && image && image->isAspectLocked())
            place = fittedInside(place, image->getOriginalWidth(), image->getOriginalHeight());
        if (ownSize) {
            auto own = object->getBoundingBox();
            // Only the position is taken from the place. The shift is the distance between the
            // place's corner and the object's present one.
            object->move(place.getXMin() - (own ? own->getXMin() : 0), place.getYMin() - (own ? own->getYMin() : 0));
        } else {
            object->reshape(place.getXMin(), place.getYMin(), place.getWidth(), place.getHeight());
        }
    }
    object->setObjectName(QString());
    // A kind without a dialog comes with its class's defaults.
    if (editedBeforeAdding(objectType) && modObjectDialogs::hasDialog(objectType) &&
        !modObjectDialogs::showObjectPropertiesDialog(this, *object, true)) {
        setTool(DesignTool::Pointer);
        return false;
    }
    if (!addPreparedObject(object))
        return false;
    // Remembered only for an object that was added without a box, and read from the object rather
    // than from the place, because fitting or the dialog may have moved it. The next default place
    // steps on from here.
    if (!box)
        if (const auto placed = object->getBoundingBox())
            m_lastDefaultPlace = QPoint(placed->getXMin(), placed->getYMin());
    return true;
}

QPoint jDesignSurface::nextDefaultPlace(const QPoint& last, int32_t width, int32_t height) const
{
    // The grid's step where the grid is shown, so that objects placed on it
    // stay on it; otherwise an eighth of an inch.
    int32_t step = kDefaultPlaceStep;
    if (auto settings = m_document ? m_document->getDocumentSettings() : nullptr)
        if (auto grid = settings->getGridSettings(); grid && grid->getGridVisibility())
            if (const auto size = static_cast<int32_t>(rt::roundHalfEven(grid->getGridSize())); size > 0)
                step = size;
    const clsBoundingBox page = documentBounds();
    // With a step of 125, an object after one at 1000, 750 goes to 1125, 875. Each axis is tested
    // by itself: if a width of 2000 then ends at 4125 on a page that ends at 4000, x returns to
    // the page's left edge while y keeps its step.
    int32_t x = last.x() + step;
    int32_t y = last.y() + step;
    if (x + width > page.getXMax() || x < page.getXMin())
        x = page.getXMin();
    if (y + height > page.getYMax() || y < page.getYMin())
        y = page.getYMin();
    return {x, y};
}

bool jDesignSurface::addImageObject(const std::optional<clsBoundingBox>& box)
{
    if (modApp::getAppDesignMode() == kEquipmentLabelMode)
        return addObject(infDesignObject::otImage, box);
    bool added = false;
    // A cancelled file or property dialog brings the source choice back.
    while (!added) {
        // Stays -1 when no choice is made. Any value other than the three sources ends the loop,
        // which is the way out for a user who gives up.
        int32_t source = -1;
        if (m_imageSourceChooser) {
            source = m_imageSourceChooser();
        } else {
            int32_t chosen = -1;
            if (modDialogs::showAddImageOptionsDialog(chosen, this))
                source = chosen;
        }
        if (source == frmAddImageOptions::kFromFile)
            added = addObject(infDesignObject::otImage, box);
        else if (source == frmAddImageOptions::kFromDatabase)
            added = addObject(infDesignObject::otDBImage, box);
        else if (source == frmAddImageOptions::kFromUser)
            added = addObject(infDesignObject::otUserImage, box);
        else
            break;
    }
    setTool(DesignTool::Pointer);
    return added;
}

// Puts a finished object at the front of the current layer, as the only selected and active one,
// and records it. The object must not be in the layer yet.
bool jDesignSurface::addPreparedObject(ObjectPtr object)
{
    auto layer = currentLayer();
    if (!object || !layer || !layer->isVisible())
        return false;
    unselectAll();
    auto objects = layer->getObjects();
    object->setSelected(true);
    const int32_t cursor = objects->getObjects().getCurrentItemIndex();
    // The step below records position 1, so the object must really have arrived there.
    if (!objects->addObject(object) || objects->getObjectItem(1) != object)
        return false;
    objects->setActiveObject(object);
    auto operation = std::make_shared<clsEditOperation>();
    operation->defineOperationAddObject(currentDesignIndex(), currentSide(), currentLayerIndex(), *object, 1);
    operation->setListCursor(cursor, objects->getObjects().getCurrentItemIndex());
    recordOperation(operation);
    setTool(DesignTool::Pointer);
    return true;
}

bool jDesignSurface::addLayer()
{
    auto layers = currentLayers();
    if (!layers || m_dragState != dsIdle)
        return false;
    unselectAll();
    const int32_t cursor = layers->getCurrentLayerIndex();
    // The new layer takes the current one's position and moves it one back: with layer 2 current,
    // the new one becomes 2 and the old one 3. Without a current layer the index is below 1 and
    // position 1 is used.
    const int32_t position = std::max(1, cursor);
    auto layer = std::make_shared<clsLayer>();
    if (!layers->addLayerAtPosition(position, layer))
        return false;
    layers->setCurrentLayer(layer);
    auto operation = std::make_shared<clsEditOperation>();
    operation->defineOperationAddLayer(currentDesignIndex(), currentSide(), *layer, layers->getLayerPosition(layer));
    operation->setListCursor(cursor, layers->getCurrentLayerIndex());
    recordOperation(operation);
    emit layersChanged();
    return true;
}

bool jDesignSurface::deleteLayer(int32_t position)
{
    auto layers = currentLayers();
    auto layer = layers ? layers->getLayerItem(position) : nullptr;
    // The last remaining layer cannot be deleted, so the side always keeps one after this command.
    if (!layer || layers->getNumberOfLayers() < 2 || m_dragState != dsIdle)
        return false;
    unselectAll();
    auto operation = std::make_shared<clsEditOperation>();
    // The step is defined while the layer is still in place, and recorded only once the removal
    // has succeeded.
    operation->defineOperationDeleteLayer(currentDesignIndex(), currentSide(), *layer, position);
    const int32_t cursor = layers->getCurrentLayerIndex();
    if (!layers->removeLayer(position))
        return false;
    operation->setListCursor(cursor, layers->getCurrentLayerIndex());
    recordOperation(operation);
    emit layersChanged();
    return true;
}

bool jDesignSurface::repositionLayer(int32_t from, int32_t to)
{
    auto layers = currentLayers();
    if (!layers || from == to || m_dragState != dsIdle)
        return false;
    auto operation = std::make_shared<clsEditOperation>();
    operation->defineOperationRepositionLayer(currentDesignIndex(), currentSide(), from, to);
    const int32_t cursor = layers->getCurrentLayerIndex();
    // As in arrange, the operation's redo makes the move, and a refusal ends the command before
    // anything is recorded.
    if (!m_document || !operation->redoOperation(*m_document))
        return false;
    operation->setListCursor(cursor, layers->getCurrentLayerIndex());
    recordOperation(operation);
    emit layersChanged();
    return true;
}

// Works like changeLayerRecorded, but on the layer at any position, which need not be the current
// one, and it tells listeners that the layers changed. The callback follows the same rule: false
// or an exception restores the layer and records nothing.
bool jDesignSurface::modifyLayer(int32_t position, const std::function<bool(clsLayer&)>& change)
{
    auto layers = currentLayers();
    auto layer = layers ? layers->getLayerItem(position) : nullptr;
    if (!layer || m_dragState != dsIdle)
        return false;
    clsLayer before;
    before.assignObject(*layer);
    bool changed = false;
    try {
        changed = change(*layer);
    } catch (...) {
        rt::clearError();
    }
    if (!changed) {
        layer->assignObject(before);
        return false;
    }
    auto operation = std::make_shared<clsEditOperation>();
    operation->defineOperationModifyLayer(currentDesignIndex(), currentSide(), before, *layer, position);
    recordOperation(operation);
    emit layersChanged();
    return true;
}

bool jDesignSurface::moveCurrentLayer(bool raise)
{
    auto layers = currentLayers();
    if (!layers || layers->getNumberOfLayers() < 2 || m_dragState != dsIdle)
        return false;
    const int32_t from = layers->getCurrentLayerIndex();
    // Raising lowers the index. With three layers and 2 current, raising gives 1 and lowering 3;
    // raising layer 1 would give 0 and is refused.
    const int32_t to = raise ? from - 1 : from + 1;
    if (from < 1 || to < 1 || to > layers->getNumberOfLayers())
        return false;
    // Done only after all tests have passed, so a refused move keeps the user's selection.
    unselectAll();
    return repositionLayer(from, to);
}

// Needs at least two selected objects, as one has no other to match. The whole resizing is one
// layer step, and sizes that were equal already leave none.
bool jDesignSurface::makeSelectionSameSize(clsCollObj::SameSize mode)
{
    if (objectsLocked() || m_dragState != dsIdle || selectedCount() < 2)
        return false;
    // An object that the new size leaves wholly off the page is brought
    // back to its edge.
    const clsBoundingBox page = documentBounds();
    return changeLayerRecorded([&](clsLayer& layer) {
        auto chosen = layer.getObjects()->getSelection();
        const QString before = layer.writeObject();
        chosen->sizeSelection(&page, mode);
        return layer.writeObject() != before;
    });
}
