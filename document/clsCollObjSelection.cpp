/*
 * Picks out the selected objects of a collection and deletes, moves, sizes or aligns them.
 * Positions run from 1 to getNumberOfObjects(), and the loops over the collection skip a position
 * that yields null. Moving and resizing test isSelected() on the way, while deleting, aligning and
 * same-sizing first build a separate collection with getSelection(). Aligning to an object and
 * same-sizing also need m_active, which serves as their model. Spacing differs: setInterspacing
 * works on the whole collection, in the order given by getOrderedObjectList.
 */
#include "document/clsCollObj.h"

#include "graphics/clsPoint.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"

#include <exception>

// The try sits inside the loop, so an object that fails is left out and the rest are still
// gathered. The result is never null, just empty when nothing is selected.
std::shared_ptr<clsCollObj> clsCollObj::getSelection() const
{
    auto selection = std::make_shared<clsCollObj>();
    for (int32_t i = getNumberOfObjects(); i >= 1; --i) {
        try {
            ObjectPtr item = getObjectItem(i);
            if (item && item->isSelected())
                selection->addObject(item);
        } catch (const std::exception&) {
        }
    }
    selection->setActiveObject(m_active);
    return selection;
}

void clsCollObj::deleteSelection()
{
    try {
        const std::shared_ptr<clsCollObj> selection = getSelection();
        // The count is taken once, because the selection shrinks by one on each pass; its item 1
        // is therefore the next object to delete.
        const int32_t count = selection->getNumberOfObjects();
        for (int32_t k = 0; k < count; ++k) {
            const ObjectPtr first = selection->getObjectItem(1);
            const QString name = first ? first->getObjectName() : QString();
            for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
                const ObjectPtr item = getObjectItem(i);
                // Objects are matched by name without regard to case, one removal per selected
                // object. The break is needed because removeObject changes the list being walked.
                if (item && item->getObjectName().compare(name, Qt::CaseInsensitive) == 0) {
                    removeObject(i);
                    break;
                }
            }
            selection->getObjects().removeItem(1);
        }
    } catch (const std::exception&) {
    }
}

void clsCollObj::unselectSelection()
{
    for (int32_t i = 1; i <= getNumberOfObjects(); ++i)
        if (const ObjectPtr item = getObjectItem(i))
            item->setSelected(false);
    m_active = nullptr;
}

void clsCollObj::selectAll()
{
    for (int32_t i = 1; i <= getNumberOfObjects(); ++i)
        if (const ObjectPtr item = getObjectItem(i))
            item->setSelected(true);
    // The first object becomes the model for makeSame and alignAccordingToActiveObject.
    m_active = getObjectItem(1);
}

void clsCollObj::moveSelection(int32_t dx, int32_t dy)
{
    try {
        for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
            const ObjectPtr item = getObjectItem(i);
            if (item && item->isSelected())
                item->move(dx, dy);
        }
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("Objects.moveSelection"), &e);
    }
}

void clsCollObj::moveSelectionTo(int32_t x, int32_t y)
{
    // x and y are the wanted minimum corner of the box from getBoundingBox(). With that corner at
    // 100, 50 and a target of 130, 40 the selected objects shift by 30, -10. Without a box nothing
    // moves.
    const BoundingBoxPtr all = getBoundingBox();
    if (all)
        moveSelection(x - all->getXMin(), y - all->getYMin());
}

void clsCollObj::resizeSelection(int32_t width, int32_t height)
{
    for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr item = getObjectItem(i);
        if (item && item->isSelected())
            item->resize(width, height);
    }
}

void clsCollObj::reshapeSelection(int32_t x, int32_t y, int32_t width, int32_t height)
{
    for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr item = getObjectItem(i);
        if (item && item->isSelected())
            item->reshape(x, y, width, height);
    }
}

// The activity decides which images are shown: gaBegin shows the new offsets alone, as there is no
// previous image yet, gaEnd the previous offsets alone, and a step in between shows the previous
// image first, then the new one.
void clsCollObj::moveGhostImage(const clsScaleSurface* canvas, gdi::Surface* overlay, int32_t prevDxMin,
                                int32_t prevDyMin, int32_t prevDxMax, int32_t prevDyMax, int32_t dxMin, int32_t dyMin,
                                int32_t dxMax, int32_t dyMax, int32_t activity)
{
    for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr item = getObjectItem(i);
        if (!item || !item->isSelected())
            continue;
        if (activity != gaBegin)
            item->showGhostImageOnScreen(canvas, overlay, prevDxMin, prevDyMin, prevDxMax, prevDyMax);
        if (activity != gaEnd)
            item->showGhostImageOnScreen(canvas, overlay, dxMin, dyMin, dxMax, dyMax);
    }
}

// Turns limits for the objects into limits for the cursor by keeping the cursor's distance to each
// edge. With the cursor at 50, objects from 20 to 80 and bounds from 0 to 200, the cursor may go
// from 50 - 20 = 30 to 50 + 120 = 170.
BoundingBoxPtr clsCollObj::getMotionConstrainBox(const clsPoint* cursor, const clsBoundingBox* bounds) const
{
    try {
        const BoundingBoxPtr all = getBoundingBox();
        if (!cursor || !bounds || !all)
            return nullptr;
        auto box = std::make_shared<clsBoundingBox>();
        box->setCornerPoints(cursor->getX() - (all->getXMin() - bounds->getXMin()),
                             cursor->getY() - (all->getYMin() - bounds->getYMin()),
                             cursor->getX() - (all->getXMax() - bounds->getXMax()),
                             cursor->getY() - (all->getYMax() - bounds->getYMax()));
        return box;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("getMotionConstrainBox"), &e);
        return nullptr;
    }
}

void clsCollObj::unHighlightObject()
{
    try {
        for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
            const ObjectPtr item = getObjectItem(i);
            if (item && item->isHightlighted())
                item->setHightlighted(false);
        }
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("unHighlightObject"), &e);
    }
}

// A reference of 0 aligns the selection as one group to the document; any other value aligns each
// object to the active one. The confinement is applied just in the second case.
bool clsCollObj::alignObject(const clsBoundingBox* documentBounds, int32_t horizontal, int32_t vertical,
                             int32_t reference, const clsBoundingBox* confinement)
{
    try {
        if (reference == 0)
            return alignAccordingToDocument(documentBounds, horizontal, vertical);
        return alignAccordingToActiveObject(horizontal, vertical, confinement);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("alignObject"), &e);
        return false;
    }
}

bool clsCollObj::alignAccordingToDocument(const clsBoundingBox* documentBounds, int32_t horizontal, int32_t vertical)
{
    try {
        const std::shared_ptr<clsCollObj> selection = getSelection();
        if (selection->getNumberOfObjects() == 0 || !documentBounds)
            return false;
        BoundingBoxPtr all;
        for (int32_t i = 1; i <= selection->getNumberOfObjects(); ++i) {
            const BoundingBoxPtr area = selection->getObjectItem(i)->getUpdateArea();
            if (!area)
                continue;
            // The first area found starts the union, so an empty box at 0 cannot stretch the
            // group.
            if (!all)
                all = area;
            else
                all->unionWith(area.get());
        }
        if (!all)
            return false;
        // One shift is computed for the whole group, which keeps the distances between its
        // objects.
        const int32_t dx = documentBounds->getHorizontalOffset(all.get(), horizontal);
        const int32_t dy = documentBounds->getVerticalOffset(all.get(), vertical);
        for (int32_t i = 1; i <= selection->getNumberOfObjects(); ++i)
            selection->getObjectItem(i)->move(dx, dy);
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("alignAccordingToDocument"), &e);
        return false;
    }
}

bool clsCollObj::alignAccordingToActiveObject(int32_t horizontal, int32_t vertical,
                                              const clsBoundingBox* confinement)
{
    try {
        const std::shared_ptr<clsCollObj> selection = getSelection();
        if (!m_active || selection->getNumberOfObjects() < 2)
            return false;
        const BoundingBoxPtr reference = m_active->getUpdateArea();
        if (!reference)
            return false;
        const QString activeName = m_active->getObjectName();
        for (int32_t i = 1; i <= selection->getNumberOfObjects(); ++i) {
            const ObjectPtr item = selection->getObjectItem(i);
            // The active object is recognised by its name and skipped, so the reference stays in
            // place while the others line up to it.
            if (item->getObjectName() == activeName)
                continue;
            const BoundingBoxPtr area = item->getUpdateArea();
            if (!area)
                continue;
            item->move(reference->getHorizontalOffset(area.get(), horizontal),
                       reference->getVerticalOffset(area.get(), vertical));
            // Confining has to follow the move, since it is the new position that must fit.
            item->confineTo(confinement);
        }
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("alignAccordingToActiveObject"), &e);
        return false;
    }
}

bool clsCollObj::sizeSelection(const clsBoundingBox* confinement, SameSize mode)
{
    try {
        switch (mode) {
        case ssWidth:
            return makeSameWidth(confinement);
        case ssHeight:
            return makeSameHeight(confinement);
        case ssBoth:
            return makeSameBoth(confinement);
        default:
            return false;
        }
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("sizeSelection"), &e);
        return false;
    }
}

bool clsCollObj::makeSameWidth(const clsBoundingBox* confinement)
{
    return makeSame(ssWidth, confinement, QStringLiteral("makeSameWidth"));
}

bool clsCollObj::makeSameHeight(const clsBoundingBox* confinement)
{
    return makeSame(ssHeight, confinement, QStringLiteral("makeSameHeight"));
}

bool clsCollObj::makeSameBoth(const clsBoundingBox* confinement)
{
    return makeSame(ssBoth, confinement, QStringLiteral("makeSameBoth"));
}

// Gives the selected objects the width, the height or both of the active object; a dimension not
// asked for stays the object's own. With a 200 by 80 model and a 120 by 50 object, ssWidth asks
// for 200 by 50, ssHeight for 120 by 80 and ssBoth for 200 by 80. It needs an active object and at
// least two selected ones. Objects that are not resizable are passed over.
bool clsCollObj::makeSame(SameSize mode, const clsBoundingBox* confinement, const QString& location)
{
    try {
        const std::shared_ptr<clsCollObj> selection = getSelection();
        if (!m_active || selection->getNumberOfObjects() < 2)
            return false;
        const BoundingBoxPtr reference = m_active->getBoundingBox();
        if (!reference)
            return false;
        const QString activeName = m_active->getObjectName();
        for (int32_t i = 1; i <= selection->getNumberOfObjects(); ++i) {
            const ObjectPtr item = selection->getObjectItem(i);
            if (item->getObjectName() == activeName || !item->isResizable())
                continue;
            const BoundingBoxPtr box = item->getBoundingBox();
            if (!box)
                continue;
            const int32_t width = mode == ssHeight ? box->getWidth() : reference->getWidth();
            const int32_t height = mode == ssWidth ? box->getHeight() : reference->getHeight();
            item->resize(width, height);
            item->confineTo(confinement);
        }
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(location, &e);
        return false;
    }
}

// Sets the gap between neighbours, along x for direction 0 and along y otherwise. Boxes are read
// inside the loop, so each object is placed from where its predecessor ended up. With a gap of 10
// and spans 0-40, 45-80 and 100-130, the second moves by 5 to 50-85 and the third by -5 to 95-125;
// the first stays.
bool clsCollObj::setInterspacing(int32_t direction, int32_t gap, const clsBoundingBox* confinement)
{
    try {
        if (getNumberOfObjects() < 2)
            return false;
        const ArrayListPtr ordered = getOrderedObjectList(direction);
        if (!ordered)
            return false;
        for (int32_t i = 2; i <= ordered->getNumberOfItems(); ++i) {
            const auto previous = ordered->getItemAs<clsObject>(i - 1);
            const auto current = ordered->getItemAs<clsObject>(i);
            const BoundingBoxPtr p = previous ? previous->getBoundingBox() : nullptr;
            const BoundingBoxPtr c = current ? current->getBoundingBox() : nullptr;
            if (!p || !c)
                continue;
            if (direction == 0)
                current->move(p->getXMax() + gap - c->getXMin(), 0);
            else
                current->move(0, p->getYMax() + gap - c->getYMin());
            current->confineTo(confinement);
        }
        return true;
    } catch (const std::exception&) {
        rt::clearError();
        return false;
    }
}

// An insertion sort by minimum x for direction 0, by minimum y otherwise. keys runs parallel to
// list, so both must change at the same place. An object without a box sorts as if its edge were
// 0.
ArrayListPtr clsCollObj::getOrderedObjectList(int32_t direction) const
{
    try {
        auto list = std::make_shared<clsArrayList>();
        QVector<int32_t> keys;
        for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
            const ObjectPtr item = getObjectItem(i);
            const BoundingBoxPtr box = item ? item->getBoundingBox() : nullptr;
            const int32_t key = box ? (direction == 0 ? box->getXMin() : box->getYMin()) : 0;
            qsizetype at = keys.size();
            for (qsizetype k = 0; k < keys.size(); ++k) {
                // The strict comparison puts an equal key behind those already there, so ties keep
                // the collection's order.
                if (keys[k] > key) {
                    at = k;
                    break;
                }
            }
            if (at == keys.size()) {
                list->add(item);
                keys.append(key);
            } else {
                // keys counts from 0 and the list from 1, hence at + 1. For edges 30, 10, 20 the
                // 10 goes before position 1, then the 20 before position 2.
                list->addBefore(static_cast<int32_t>(at + 1), item);
                keys.insert(at, key);
            }
        }
        return list;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("getOrderedObjectList"), &e);
        return nullptr;
    }
}
