/*
 * Manages the ordered list m_objects and a separate pointer, m_active, which pasting, removing,
 * clearing and copying bring back in line with the list. Additions by position funnel through
 * addAt, which supplies a missing object or name before inserting, because getObjectPosition and
 * the active-object methods find objects by name. Drawing, moving, yes/no queries and property
 * calls walk the list and forward to the objects; many of these loops catch exceptions per object,
 * so one failure does not stop the others. Saving wraps the list's own text in a tag, and reading
 * chooses between that layout and an older marker-based one.
 */
#include "document/clsCollObj.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <exception>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
enum Where : int32_t { atTop = 0, atBottom = 1, before = 2 };

} // namespace

clsCollObj::clsCollObj()
{
    // The list works with the general infKvqObject, while getObjectItem asks for clsObject, so the
    // check lets through just the type the rest of the class works with.
    m_objects.getItems()->setItemCheck(
        [](const infKvqObject& item) { return dynamic_cast<const clsObject*>(&item) != nullptr; });
}

// Identity here is the name, not the pointer: a copy with the same name is found as if it were the
// listed object. Positions start at 1, which leaves 0 free to mean a null object or no match.
int32_t clsCollObj::getObjectPosition(const clsObject* object) const
{
    if (!object)
        return 0;
    const QString name = object->getObjectName();
    for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
        const ObjectPtr item = getObjectItem(i);
        if (item && item->getObjectName() == name)
            return i;
    }
    return 0;
}

void clsCollObj::setActiveObjectToNext()
{
    const int32_t n = getNumberOfObjects();
    if (n < 2)
        return;
    // With no active object the position is 0, which is not the back of a list of two or more, so
    // the step goes to 0 + 1 and the front object becomes active. From position 3 of 3 it wraps to
    // 1.
    if (isActiveObjectAtBack())
        setActiveObjectIndex(1);
    else
        setActiveObjectIndex(getActiveObjectIndex() + 1);
}

void clsCollObj::setActiveObjectToPrevious()
{
    const int32_t n = getNumberOfObjects();
    // Unlike the step forward, this needs an active object, since stepping back from position 0
    // would ask for position -1.
    if (n < 2 || !m_active)
        return;
    if (isActiveObjectAtFront())
        setActiveObjectIndex(n);
    else
        setActiveObjectIndex(getActiveObjectIndex() - 1);
}

void clsCollObj::resetActiveObject()
{
    try {
        if (m_active) {
            const QString name = m_active->getObjectName();
            for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
                const ObjectPtr item = getObjectItem(i);
                // The selected flag is read from the listed object of that name, not from m_active
                // itself. An active object that has left the list or lost its selection falls
                // through to the search below.
                if (item && item->getObjectName() == name && item->isSelected())
                    return;
            }
        }
        m_active = nullptr;
        for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
            const ObjectPtr item = getObjectItem(i);
            if (item && item->isSelected()) {
                m_active = item;
                return;
            }
        }
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("resetActiveObject"), &e);
    }
}

bool clsCollObj::raiseObject(const QVariant& position) { return m_objects.raisePosition(rt::cLng(position)); }

bool clsCollObj::lowerObject(const QVariant& position) { return m_objects.lowerPosition(rt::cLng(position)); }

// Shared path of the three add methods. The object is passed by reference so that a wrapper
// created here reaches the caller, which pasteObjects and others can then go on using.
bool clsCollObj::addAt(ObjectPtr& object, int32_t where, int32_t position)
{
    try {
        if (!object)
            object = std::make_shared<clsObject>();
        // The name must be set before insertion, while the list can still be asked for one that is
        // not in use; later lookups depend on it.
        if (object->getObjectName().isEmpty())
            object->setObjectName(m_objects.getUniqueNameForPrefix(object->getObjectIdentifier()));
        switch (where) {
        case atTop:
            return m_objects.addToTop(object);
        case atBottom:
            return m_objects.addToBottom(object);
        default:
            // Positions below 1 are refused just when there are objects to insert before. In an
            // empty collection the position is passed on as it is.
            if (position < 1 && getNumberOfObjects() > 0)
                return false;
            return m_objects.addItemAtPosition(position, object);
        }
    } catch (const std::exception&) {
        rt::clearError();
        return false;
    }
}

bool clsCollObj::addObject(ObjectPtr& object) { return addAt(object, atTop, 1); }

bool clsCollObj::addObjectToBottom(ObjectPtr& object) { return addAt(object, atBottom, 0); }

bool clsCollObj::addObjectAtPosition(int32_t position, ObjectPtr& object) { return addAt(object, before, position); }

// Ignores case, unlike getObjectPosition: "Text1" counts as taken when "TEXT1" is present,
// although a position lookup would tell them apart.
bool clsCollObj::doesObjectNameExists(const QString& name) const
{
    try {
        for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
            const ObjectPtr item = getObjectItem(i);
            if (item && item->getObjectName().compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("doesObjectNameExists"), &e);
        return false;
    }
}

bool clsCollObj::pasteObjects(const clsCollObj* copied, const clsBoundingBox* confinement)
{
    try {
        if (!copied || !confinement)
            return false;
        // Runs from back to front because addObject puts each copy on top. Copying A, B, C adds C,
        // then B, then A, which leaves A at position 1 and the original order intact.
        for (int32_t i = copied->getNumberOfObjects(); i >= 1; --i) {
            const ObjectPtr source = copied->getObjectItem(i);
            ObjectPtr copy = std::make_shared<clsObject>();
            if (source)
                copy->assignObject(*source);
            // Checked for each copy in turn, so a name is also compared with copies pasted earlier
            // in this loop.
            if (doesObjectNameExists(copy->getObjectName()))
                copy->setObjectName(m_objects.getUniqueNameForPrefix(copy->getObjectIdentifier()));
            // Stopping here leaves the copies already added in place and the active object
            // unchanged.
            if (!addObject(copy))
                return false;
            copy->confineTo(confinement);
        }
        setActiveObjectIndex(1);
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("pasteObjects"), &e);
        return false;
    }
}

bool clsCollObj::removeObject(int32_t position)
{
    try {
        if (position < 1 || position > getNumberOfObjects())
            return false;
        // Must come before the removal: the active position is found by looking the name up in the
        // list, and afterwards the object would no longer be there.
        if (position == getActiveObjectIndex())
            m_active = nullptr;
        m_objects.removeItem(position);
        // Also runs when nothing was active beforehand. The front-most selected object takes over,
        // or none if nothing is selected.
        if (!m_active) {
            for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
                const ObjectPtr item = getObjectItem(i);
                if (item && item->isSelected()) {
                    m_active = item;
                    break;
                }
            }
        }
        return true;
    } catch (const std::exception&) {
        rt::clearError();
        return false;
    }
}

void clsCollObj::clearAllObjects()
{
    m_objects.clear();
    m_active = nullptr;
}

bool clsCollObj::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsCollObj*>(&other);
    if (!source)
        return false;
    // Copying onto itself is answered early, so the list is never asked to assign from itself.
    if (source == this)
        return true;
    // The active object is carried over as a position, because the source's pointer refers to the
    // source's object. Looking up the same position after the copy gives this collection's own
    // counterpart.
    const int32_t activePosition = source->getActiveObjectIndex();
    const bool copied = m_objects.assignObject(source->m_objects);
    m_active = activePosition > 0 ? getObjectItem(activePosition) : nullptr;
    return copied;
}

void clsCollObj::draw(clsDrawContext& context)
{
    // Draws from the last position to the first, so objects nearer the front are painted over
    // those behind.
    for (int32_t i = getNumberOfObjects(); i >= 1; --i) {
        try {
            if (const ObjectPtr item = getObjectItem(i))
                item->draw(context);
        } catch (const std::exception&) {
        }
    }
}

// The try block surrounds the whole loop, so an exception ends the pass and the objects nearer the
// front keep their colours.
void clsCollObj::correctColors(int32_t oldMask, int32_t newMask)
{
    try {
        for (int32_t i = getNumberOfObjects(); i >= 1; --i)
            if (const ObjectPtr item = getObjectItem(i))
                item->correctColors(oldMask, newMask);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("Objects.correctColors"), &e);
    }
}

void clsCollObj::rescale(double xRatio, double yRatio)
{
    // Exact comparison is enough to skip the neutral case; a ratio of 1.0001 still reaches the
    // objects.
    if (xRatio == 1.0 && yRatio == 1.0)
        return;
    for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
        try {
            if (const ObjectPtr item = getObjectItem(i))
                item->rescale(xRatio, yRatio);
        } catch (const std::exception&) {
        }
    }
}

void clsCollObj::move(int32_t dx, int32_t dy)
{
    for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
        try {
            if (const ObjectPtr item = getObjectItem(i))
                item->move(dx, dy);
        } catch (const std::exception&) {
        }
    }
}

// Stops at the first object that passes the test; one that throws counts as not passing. The body
// sits in this source file, so calls from another one would need an explicit instantiation to
// link.
template <class Test>
bool clsCollObj::anyObject(Test test) const
{
    for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
        try {
            const ObjectPtr item = getObjectItem(i);
            if (item && test(*item))
                return true;
        } catch (const std::exception&) {
        }
    }
    return false;
}

bool clsCollObj::isAutoGenerated() const
{
    return anyObject([](const clsObject& o) { return o.isAutoGenerated(); });
}
bool clsCollObj::isSerialized() const
{
    return anyObject([](const clsObject& o) { return o.isSerialized(); });
}
bool clsCollObj::containsAnyDBField() const
{
    return anyObject([](const clsObject& o) { return o.containsAnyDBField(); });
}
bool clsCollObj::requiresPrompting() const
{
    return anyObject([](const clsObject& o) { return o.requiresPrompting(); });
}
bool clsCollObj::needsSerialUpdate(clsDrawContext& context) const
{
    return anyObject([&](const clsObject& o) { return o.needsSerialUpdate(context); });
}
bool clsCollObj::isLinkedWithDB(const clsZDOSession* session) const
{
    return anyObject([&](const clsObject& o) { return o.isLinkedWithDB(session); });
}
bool clsCollObj::containsDBField(const QString& fieldName) const
{
    return anyObject([&](const clsObject& o) { return o.containsDBField(fieldName); });
}

// The returned list is never null. If an object throws, the walk ends and the entries gathered so
// far are returned.
ArrayListPtr clsCollObj::getObjectsOfType(int32_t objectType) const
{
    auto list = std::make_shared<clsArrayList>();
    try {
        for (int32_t i = 1; i <= getNumberOfObjects(); ++i)
            if (const ObjectPtr item = getObjectItem(i))
                list->append(item->getObjectsOfType(objectType).get());
    } catch (const std::exception&) {
        rt::clearError();
    }
    return list;
}

bool clsCollObj::isPointOnAnyObject(int32_t x, int32_t y) const
{
    try {
        for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
            const ObjectPtr item = getObjectItem(i);
            if (item && item->isPointOnObject(x, y))
                return true;
        }
        return false;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("isPointOnAnyObject"), &e);
        return false;
    }
}

BoundingBoxPtr clsCollObj::getBoundingBox() const
{
    try {
        BoundingBoxPtr result;
        for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
            const ObjectPtr item = getObjectItem(i);
            const BoundingBoxPtr box = item ? item->getBoundingBox() : nullptr;
            if (!box)
                continue;
            // The first box found becomes the running union and is changed by later calls, so
            // getBoundingBox on an object has to return a box that may be modified. Objects
            // without a box are skipped.
            if (!result)
                result = box;
            else
                result->unionWith(box.get());
        }
        return result;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("Objects.getBoundinBox"), &e);
        return nullptr;
    }
}

bool clsCollObj::setProperty(int32_t id, const QVariant& value)
{
    bool taken = false;
    for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
        try {
            // The call stands before the "|| taken" on purpose: the other way round,
            // short-circuiting would skip the remaining objects once one had accepted the value.
            if (const ObjectPtr item = getObjectItem(i))
                taken = item->setProperty(id, value) || taken;
        } catch (const std::exception&) {
        }
    }
    return taken;
}

bool clsCollObj::afterJobPrinted(const clsDrawContext& job)
{
    bool moved = false;
    for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
        try {
            // Same operand order as in setProperty, so each object is told about the job even
            // after an earlier one answered true.
            if (const ObjectPtr item = getObjectItem(i))
                moved = item->afterJobPrinted(job) || moved;
        } catch (const std::exception&) {
        }
    }
    return moved;
}

bool clsCollObj::isPropertyEditable(int32_t id) const
{
    // "All editable" is expressed as "none that is not editable". The count is tested first
    // because an empty collection has no counterexample and would otherwise answer true.
    return getNumberOfObjects() > 0 && !anyObject([&](const clsObject& o) { return !o.isPropertyEditable(id); });
}

QVariant clsCollObj::getProperty(int32_t id) const
{
    if (getNumberOfObjects() == 0 || !m_active)
        return {};
    return m_active->getProperty(id);
}

bool clsCollObj::isPropertyTrue(int32_t id) const
{
    return anyObject([&](const clsObject& o) {
        const QVariant v = o.getProperty(id);
        // The type must be exactly Bool. A number 1 or a text "true" would convert with toBool,
        // but does not count here.
        return v.typeId() == QMetaType::Bool && v.toBool();
    });
}

QString clsCollObj::writeObject() const
{
    QString out;
    appendObject(out);
    return out;
}

// Appends to the caller's text instead of replacing it, so containers can build one buffer. The
// active object is not written.
void clsCollObj::appendObject(QString& out) const
{
    modBufferIO::appendOpenTag(out, getSaveTag());
    m_objects.appendObject(out);
    out.append(kCrLf);
    modBufferIO::appendCloseTag(out, getSaveTag());
}

bool clsCollObj::readObjectView(QStringView buffer)
{
    try {
        // This branch does not touch m_active, whereas the older layout goes through
        // clearAllObjects and resets it.
        if (modBufferIO::isElementPresent(buffer, getSaveTag()))
            return m_objects.readObjectView(buffer);
        // The older reader returns nothing and handles its own exceptions, so this branch answers
        // true even when no markers were found and the collection ends up empty.
        readObjectVerR5(buffer.toString());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void clsCollObj::readObjectVerR5(const QString& buffer)
{
    try {
        // Clearing comes first, so text without both markers leaves an empty collection, not the
        // previous contents.
        clearAllObjects();
        static const QString begin = QStringLiteral("<#OBJECTS:");
        static const QString end = QStringLiteral("<##OBJECTS##>");
        const qsizetype s = buffer.indexOf(begin);
        if (s < 0)
            return;
        const qsizetype e = buffer.indexOf(end, s);
        if (e < 0)
            return;
        const QString text = buffer.mid(s + begin.size(), e - s);
        if (text.isEmpty())
            return;
        const QStringList pieces = text.split(QStringLiteral("<##OBJ##>"));
        // The last piece is what follows the final separator, including the start of the end
        // marker, and is no object, hence size - 2. With A, B and that tail, B is added and then
        // A, which puts A in front. Without a separator there is one piece, the index starts at -1
        // and nothing is read.
        for (qsizetype i = pieces.size() - 2; i >= 0; --i) {
            ObjectPtr object = std::make_shared<clsObject>();
            object->readObject(pieces[i]);
            addObject(object);
        }
    } catch (const std::exception&) {
    }
}
