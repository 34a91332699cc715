/*
 * Keeps the front and back layer collections of a design and passes work on to them. Layer
 * changes, drawing and property reads go to the side from getCurrentLayers(); moving, rescaling
 * and colour correction go to both sides; setProperty, afterJobPrinted and the yes-or-no searches
 * go to the front and, when m_doubleSided is set, to the back. Reading cuts the two side blocks
 * out of the text first and takes the design's own items from what is left.
 */
#include "document/clsDesign.h"

#include "platform/runtime/rtResumeNext.h"
#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>
#include <exception>
#include <limits>

namespace {

// A side's element in the design's text: where it starts and ends (tags
// included, 0-based) and its inner text.
struct Side {
    qsizetype from = 0;
    qsizetype to = 0;
    QStringView inner;
};

// The first element of that name in the text, passing over the part
// [skipFrom, skipTo) (the other side, already found): each side's bounds
// are found once, and the back side is never looked for inside the front.
std::optional<Side> findSide(QStringView text, QStringView name, qsizetype skipFrom = 0, qsizetype skipTo = 0)
{
    const QString open = modBufferIO::getOpenTag(name);
    const QString close = modBufferIO::getCloseTag(name);
    const auto within = [&](qsizetype offset, QStringView part) -> std::optional<Side> {
        int32_t p = 0;
        int32_t q = 0;
        // p and q are the 1-based positions of the open and the close tag within part. The length
        // test keeps sliced from getting a negative count.
        if (!modBufferIO::findElementBounds(part, 1, open, close, p, q) || q - p - open.size() < 0)
            return std::nullopt;
        // offset turns positions in part into positions in the whole text. With a 3-character open
        // tag at the very start, 2 characters of content and a 4-character close tag, p is 1 and q
        // is 6, so from is 0, to is 9 and inner has 2 characters.
        return Side{offset + p - 1, offset + q - 1 + close.size(), part.sliced(p - 1 + open.size(), q - p - open.size())};
    };
    if (skipTo <= skipFrom)
        return within(0, text);
    if (auto before = within(0, text.first(skipFrom)))
        return before;
    return within(skipTo, text.sliced(skipTo));
}

// The design's own items, without the side blocks, whose objects carry
// items of the same names.
QString ownItems(QStringView text, const std::optional<Side>& a, const std::optional<Side>& b)
{
    std::vector<std::pair<qsizetype, qsizetype>> cuts;
    for (const auto& side : {a, b})
        if (side)
            cuts.emplace_back(side->from, side->to);
    // Either side may come first in the text, and the copying below needs rising cuts that do not
    // overlap; findSide sees to the latter by looking for the back outside the front. Cuts 20-50
    // and 50-90 in 100 characters leave 0-20 and 90-100.
    std::sort(cuts.begin(), cuts.end());
    QString own;
    qsizetype at = 0;
    for (const auto& [from, to] : cuts) {
        own.append(text.sliced(at, from - at));
        at = to;
    }
    own.append(text.sliced(at));
    return own;
}

} // namespace

clsDesign::clsDesign() : m_front(std::make_shared<clsCollLayers>()), m_back(std::make_shared<clsCollLayers>()) {}

// Copies into the existing m_front instead of replacing it, so pointers to it stay valid. A null
// argument stands for an empty collection, which the caller gets back through the reference.
void clsDesign::setFrontLayers(CollLayersPtr& layers)
{
    rt::resumeNext([&] {
        if (!layers)
            layers = std::make_shared<clsCollLayers>();
        m_front->assignObject(*layers);
    });
}

void clsDesign::setBackLayers(CollLayersPtr& layers)
{
    rt::resumeNext([&] {
        if (!layers)
            layers = std::make_shared<clsCollLayers>();
        m_back->assignObject(*layers);
    });
}

QString clsDesign::writeObject() const
{
    QString out;
    appendObject(out);
    return out;
}

void clsDesign::appendObject(QString& out) const
{
    modBufferIO::appendOpenTag(out, getSaveTag());
    modBufferIO::appendText(out, u"ObjectName", m_name);
    modBufferIO::appendValue(out, u"DesignSide", m_side);
    // The side tags mark off the blocks that findSide looks up on reading, so their names have to
    // match those in readObjectView.
    modBufferIO::appendOpenTag(out, u"FrontLayers");
    m_front->appendObject(out);
    modBufferIO::appendCloseTag(out, u"FrontLayers");
    modBufferIO::appendOpenTag(out, u"BackLayers");
    m_back->appendObject(out);
    modBufferIO::appendCloseTag(out, u"BackLayers");
    modBufferIO::appendBoolean(out, u"DoubleSided", m_doubleSided);
    modBufferIO::appendCloseTag(out, getSaveTag());
}

// A side missing from the text is read from an empty view. Each item is read in its own step, so a
// failing one does not stop the rest, and the result is true even then.
bool clsDesign::readObjectView(QStringView buffer)
{
    const std::optional<Side> front = findSide(buffer, u"FrontLayers");
    const std::optional<Side> back =
        front ? findSide(buffer, u"BackLayers", front->from, front->to) : findSide(buffer, u"BackLayers");
    const QString own = ownItems(buffer, front, back);
    rt::resumeNext([&] { m_name = modBufferIO::readText(own, u"ObjectName"); });
    rt::resumeNext([&] {
        const double side = rt::roundHalfEven(modBufferIO::readValue(own, u"DesignSide"));
        // Casting a double outside the int32_t range is undefined, so such a value, or one that is
        // not finite, leaves m_side unchanged.
        if (std::isfinite(side) && side >= std::numeric_limits<int32_t>::min() &&
            side <= std::numeric_limits<int32_t>::max())
            m_side = static_cast<int32_t>(side);
    });
    rt::resumeNext([&] { m_front->readObjectView(front ? front->inner : QStringView()); });
    rt::resumeNext([&] { m_back->readObjectView(back ? back->inner : QStringView()); });
    rt::resumeNext([&] { m_doubleSided = modBufferIO::readBoolean(own, u"DoubleSided", false); });
    return true;
}

bool clsDesign::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsDesign*>(&other);
    if (!source)
        return false;
    if (source == this)
        return true;
    m_name = source->m_name;
    // The setters take a reference they may write to, so they get a local copy of the pointer and
    // the source's own stays untouched.
    CollLayersPtr front = source->m_front;
    setFrontLayers(front);
    CollLayersPtr back = source->m_back;
    setBackLayers(back);
    m_side = source->m_side;
    m_doubleSided = source->m_doubleSided;
    return true;
}

bool clsDesign::addLayerToDesign(int32_t position, LayerPtr layer)
{
    try {
        return getCurrentLayers()->addLayerAtPosition(position, std::move(layer));
    } catch (const std::exception&) {
        rt::clearError();
        return false;
    }
}

bool clsDesign::deleteLayerFromDesign(int32_t position)
{
    try {
        return getCurrentLayers()->removeLayer(position);
    } catch (const std::exception&) {
        rt::clearError();
        return false;
    }
}

void clsDesign::repositionLayer(int32_t oldPosition, int32_t newPosition)
{
    rt::resumeNext([&] {
        const CollLayersPtr side = getCurrentLayers();
        // layer keeps the object alive between removal and insertion. newPosition applies to the
        // list already shortened by one: of four layers, moving 1 to 3 inserts into the remaining
        // three.
        LayerPtr layer = side->getLayerItem(oldPosition);
        if (!layer)
            return;
        side->removeLayer(oldPosition);
        side->addLayerAtPosition(newPosition, layer);
    });
}

void clsDesign::move(int32_t dx, int32_t dy)
{
    rt::resumeNext([&] { m_front->move(dx, dy); });
    rt::resumeNext([&] { m_back->move(dx, dy); });
}

bool clsDesign::rescale(double xRatio, double yRatio)
{
    // True means that both sides were rescaled; an exception from either gives false.
    try {
        m_front->rescale(xRatio, yRatio);
        m_back->rescale(xRatio, yRatio);
        return true;
    } catch (const std::exception&) {
        rt::clearError();
        return false;
    }
}

void clsDesign::correctColors(int32_t oldMask, int32_t newMask)
{
    rt::resumeNext([&] { m_front->correctColors(oldMask, newMask); });
    rt::resumeNext([&] { m_back->correctColors(oldMask, newMask); });
}

// Asks the front, then the back if the design is double-sided and the front said no. A test that
// throws counts as a no, since answer keeps its false. After a yes from the front the back is not
// asked, so a test must not count on running for both sides.
template <class Test>
bool clsDesign::query(Test test) const
{
    bool answer = false;
    rt::resumeNext([&] { answer = test(*m_front); });
    if (!answer && m_doubleSided)
        rt::resumeNext([&] { answer = test(*m_back); });
    return answer;
}

bool clsDesign::isAutoGenerated() const
{
    return query([](const clsCollLayers& s) { return s.isAutoGenerated(); });
}
bool clsDesign::isSerialized() const
{
    return query([](const clsCollLayers& s) { return s.isSerialized(); });
}
bool clsDesign::needsSerialUpdate(clsDrawContext& context) const
{
    return query([&](const clsCollLayers& s) { return s.needsSerialUpdate(context); });
}
bool clsDesign::isLinkedWithDB(const clsZDOSession* session) const
{
    return query([&](const clsCollLayers& s) { return s.isLinkedWithDB(session); });
}
bool clsDesign::containsDBField(const QString& fieldName) const
{
    return query([&](const clsCollLayers& s) { return s.containsDBField(fieldName); });
}
bool clsDesign::containsAnyDBField() const
{
    return query([](const clsCollLayers& s) { return s.containsAnyDBField(); });
}
bool clsDesign::requiresPrompting() const
{
    return query([](const clsCollLayers& s) { return s.requiresPrompting(); });
}

ArrayListPtr clsDesign::getObjectsOfType(int32_t objectType) const
{
    auto list = std::make_shared<clsArrayList>();
    try {
        list->append(m_front->getObjectsOfType(objectType).get());
        if (getDoubleSided())
            list->append(m_back->getObjectsOfType(objectType).get());
    } catch (const std::exception&) {
        // After an exception the list is still returned, with what was gathered up to then.
        rt::clearError();
    }
    return list;
}

// In a double-sided design the back is set even when the front already reported success, unlike in
// query, which stops at the first yes.
bool clsDesign::setProperty(int32_t id, const QVariant& value)
{
    bool front = false;
    bool back = false;
    rt::resumeNext([&] { front = m_front->setProperty(id, value); });
    if (m_doubleSided)
        rt::resumeNext([&] { back = m_back->setProperty(id, value); });
    return front || back;
}

bool clsDesign::afterJobPrinted(const clsDrawContext& job)
{
    bool front = false;
    bool back = false;
    rt::resumeNext([&] { front = m_front->afterJobPrinted(job); });
    if (m_doubleSided)
        rt::resumeNext([&] { back = m_back->afterJobPrinted(job); });
    return front || back;
}

// Property reads look at the current side, while setProperty writes to the front and, if
// double-sided, to the back.
bool clsDesign::isPropertyEditable(int32_t id) const
{
    const CollLayersPtr side = getCurrentLayers();
    return side && side->isPropertyEditable(id);
}

QVariant clsDesign::getProperty(int32_t id) const
{
    const CollLayersPtr side = getCurrentLayers();
    return side ? side->getProperty(id) : QVariant();
}

bool clsDesign::isPropertyTrue(int32_t id) const
{
    const CollLayersPtr side = getCurrentLayers();
    return side && side->isPropertyTrue(id);
}

bool clsDesign::isTranslucent() const
{
    const CollLayersPtr side = getCurrentLayers();
    return side && side->isTranslucent();
}

void clsDesign::draw(clsDrawContext& context)
{
    if (const CollLayersPtr side = getCurrentLayers())
        side->draw(context);
}

bool clsDesign::translucentDraw(clsDrawContext& context, const clsUpdateArea* area)
{
    const CollLayersPtr side = getCurrentLayers();
    return side && side->translucentDraw(context, area);
}
