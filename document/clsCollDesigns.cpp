/*
 * Keeps the designs of a document in one clsNamedList and passes the document's requests on to
 * them. Yes-or-no queries run through anyDesign, changes such as move and rescale visit the
 * designs one by one, and drawing and property calls go to the current design alone. The
 * constructor, removeDesign and readObjectView work together so that the list holds at least one
 * design, which the calls on the current design rely on. Changes and queries that visit several
 * designs catch exceptions here, so a damaged design does not take the document down with it.
 */
#include "document/clsCollDesigns.h"

#include "data/session/clsZDOSession.h"
#include "document/clsDocument.h"

#include "platform/runtime/rtResumeNext.h"
#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtError.h"

#include <exception>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

std::shared_ptr<clsCollDesigns> clsCollDesigns::ofDocument(const clsDocument& document)
{
    return std::dynamic_pointer_cast<clsCollDesigns>(document.getDesigns());
}

// Compares pointers, so an equal copy of a listed design does not count. A null item is never in
// the list, which lets readObjectView treat "no current item" like "current item not listed".
bool clsCollDesigns::isInList(const clsNamedList::Item& item) const
{
    for (int32_t i = 1; i <= getNumberOfDesigns(); ++i)
        if (item && m_designs.getItem(i) == item)
            return true;
    return false;
}

clsCollDesigns::clsCollDesigns()
{
    // The base name has to be set before the first design is added, because the list names an
    // unnamed item from it: that is how the first one becomes "Design 1".
    m_designs.setBaseName(QStringLiteral("Design "));
    m_designs.getItems()->setItemCheck(
        [](const infKvqObject& item) { return dynamic_cast<const clsDesign*>(&item) != nullptr; });
    m_designs.addToBottom(std::make_shared<clsDesign>());
}

bool clsCollDesigns::addDesign(DesignPtr design)
{
    try {
        // A null design is refused before the list sees it; an exception from the list is turned
        // into False as well, so callers have one failure result to test.
        return design && m_designs.addToBottom(design);
    } catch (const std::exception&) {
        rt::clearError();
        return false;
    }
}

bool clsCollDesigns::addDesignAtPosition(int32_t position, DesignPtr design)
{
    try {
        return design && m_designs.addItemAtPosition(position, design);
    } catch (const std::exception&) {
        rt::clearError();
        return false;
    }
}

bool clsCollDesigns::removeDesign(int32_t position)
{
    try {
        // The count is tested first, so the only design stays whatever position is given. A
        // position that yields no design is refused too, before the list is changed.
        if (getNumberOfDesigns() < 2 || !getDesign(position))
            return false;
        return m_designs.removeItem(position);
    } catch (const std::exception&) {
        rt::clearError();
        return false;
    }
}

QString clsCollDesigns::writeObject() const
{
    QString out;
    appendObject(out);
    return out;
}

// Appends to the caller's string, so a document can write its parts into one buffer; writeObject
// is the same text in a string of its own. The list's block stands between the tags of getSaveTag.
void clsCollDesigns::appendObject(QString& out) const
{
    modBufferIO::appendOpenTag(out, getSaveTag());
    m_designs.appendObject(out);
    out.append(kCrLf);
    modBufferIO::appendCloseTag(out, getSaveTag());
}

// Runs in three guarded steps whose order matters: read the list, drop what is not a design, then
// repair the current design. The last step must come after the second, since dropping items can
// empty the list or take away the current one. The result is True even when a step failed, because
// the steps after it still leave a usable list.
bool clsCollDesigns::readObjectView(QStringView buffer)
{
    rt::resumeNext([&] { m_designs.readObjectView(buffer); });
    // Only designs belong here: an item of another or an unknown class
    // (damage, or a file of a later program) is left out rather than
    // standing in the list as a design nobody can draw or edit.
    rt::resumeNext([&] {
        // Counts down because a removal moves the later items up. With foreign items at 2 and 3,
        // counting up would remove 2, find the old 3 at position 2 and step past it.
        for (int32_t i = m_designs.getNumberOfItems(); i >= 1; --i)
            if (!std::dynamic_pointer_cast<clsDesign>(m_designs.getItem(i)))
                m_designs.removeItem(i);
    });
    // The document always works on a design of its own list.
    rt::resumeNext([&] {
        if (getNumberOfDesigns() == 0) {
            m_designs.addToBottom(std::make_shared<clsDesign>());
            setCurrentDesignIndex(1);
        } else if (!isInList(m_designs.getCurrentItem())) {
            setCurrentDesignIndex(1);
        }
    });
    return true;
}

bool clsCollDesigns::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsCollDesigns*>(&other);
    if (!source)
        return false;
    // Copying onto itself would have the list replaced while it is being read, so this ends early
    // and counts as done.
    if (source == this)
        return true;
    rt::resumeNext([&] { m_designs.assignObject(source->m_designs); });
    return true;
}

bool clsCollDesigns::move(int32_t dx, int32_t dy)
{
    // Each design has its own guard, so one that throws is skipped and those after it are still
    // moved.
    for (int32_t i = 1; i <= getNumberOfDesigns(); ++i)
        rt::resumeNext([&] {
            if (const DesignPtr d = getDesign(i))
                d->move(dx, dy);
        });
    return true;
}

bool clsCollDesigns::rescale(double xRatio, double yRatio)
{
    for (int32_t i = 1; i <= getNumberOfDesigns(); ++i)
        rt::resumeNext([&] {
            if (const DesignPtr d = getDesign(i))
                d->rescale(xRatio, yRatio);
        });
    return true;
}

// True at the first design that passes the test; the designs after it are not asked. A design that
// throws counts as "no" and the search goes on, so the answer is False for an empty list or when
// all of them fail.
template <class Test>
bool clsCollDesigns::anyDesign(Test test) const
{
    for (int32_t i = 1; i <= getNumberOfDesigns(); ++i) {
        try {
            const DesignPtr d = getDesign(i);
            if (d && test(*d))
                return true;
        } catch (const std::exception&) {
            rt::clearError();
        }
    }
    return false;
}

bool clsCollDesigns::isSerialized() const
{
    return anyDesign([](const clsDesign& d) { return d.isSerialized(); });
}
bool clsCollDesigns::needsSerialUpdate(clsDrawContext& context)
{
    return anyDesign([&](const clsDesign& d) { return d.needsSerialUpdate(context); });
}
bool clsCollDesigns::isLinkedWithDB(const clsZDOSession* session) const
{
    return anyDesign([&](const clsDesign& d) { return d.isLinkedWithDB(session); });
}
bool clsCollDesigns::containsDBField(const QString& fieldName) const
{
    return anyDesign([&](const clsDesign& d) { return d.containsDBField(fieldName); });
}
bool clsCollDesigns::containsAnyDBField() const
{
    return anyDesign([](const clsDesign& d) { return d.containsAnyDBField(); });
}
bool clsCollDesigns::requiresPrompting() const
{
    return anyDesign([](const clsDesign& d) { return d.requiresPrompting(); });
}

std::shared_ptr<clsArrayList> clsCollDesigns::getObjectsOfType(int32_t objectType) const
{
    auto list = std::make_shared<clsArrayList>();
    // One guard spans the whole loop, unlike in move: an exception ends the search, and the caller
    // gets the objects found so far, never a null list. The pointer given to append belongs to a
    // temporary that lives until the end of that statement.
    try {
        for (int32_t i = 1; i <= getNumberOfDesigns(); ++i)
            if (const DesignPtr d = getDesign(i))
                list->append(d->getObjectsOfType(objectType).get());
    } catch (const std::exception&) {
        rt::clearError();
    }
    return list;
}

bool clsCollDesigns::correctColors(int32_t oldMask, int32_t newMask)
{
    for (int32_t i = getNumberOfDesigns(); i >= 1; --i)
        rt::resumeNext([&] {
            if (const DesignPtr d = getDesign(i))
                d->correctColors(oldMask, newMask);
        });
    return true;
}

bool clsCollDesigns::isTranslucent() const
{
    const DesignPtr d = getCurrentDesign();
    return d && d->isTranslucent();
}

bool clsCollDesigns::draw(clsDrawContext& context)
{
    // False means that there is no current design to draw; what happens inside the design's own
    // draw does not change the result.
    const DesignPtr d = getCurrentDesign();
    if (!d)
        return false;
    d->draw(context);
    return true;
}

bool clsCollDesigns::translucentDraw(clsDrawContext& context, clsUpdateArea* area)
{
    const DesignPtr d = getCurrentDesign();
    return d && d->translucentDraw(context, area);
}

bool clsCollDesigns::setProperty(int32_t id, const QVariant& value)
{
    const DesignPtr d = getCurrentDesign();
    return d && d->setProperty(id, value);
}

bool clsCollDesigns::afterJobPrinted(const clsDrawContext& job)
{
    const DesignPtr d = getCurrentDesign();
    return d && d->afterJobPrinted(job);
}

bool clsCollDesigns::isPropertyEditable(int32_t id) const
{
    const DesignPtr d = getCurrentDesign();
    return d && d->isPropertyEditable(id);
}

QVariant clsCollDesigns::getProperty(int32_t id) const
{
    const DesignPtr d = getCurrentDesign();
    // An invalid QVariant stands for "no current design".
    return d ? d->getProperty(id) : QVariant();
}

bool clsCollDesigns::isPropertyTrue(int32_t id) const
{
    const DesignPtr d = getCurrentDesign();
    return d && d->isPropertyTrue(id);
}
