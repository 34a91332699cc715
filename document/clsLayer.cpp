/*
 * Represents one layer of a design: a name, opacity and visibility of its own, a printability
 * rule, and a collection that holds the objects. Most methods only pass the call to the
 * collection, queries through ask and changes through rt::resumeNext. The layer's own logic lies
 * in reading, where old-release text is first rewritten, and in draw, which decides whether the
 * layer appears and sets the shared draw attributes before the collection draws.
 */
#include "document/clsLayer.h"

#include "platform/runtime/rtResumeNext.h"
#include "core/taggedtext/modBufferIO.h"
#include "graphics/clsDrawContext.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <exception>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

clsLayer::clsLayer()
    : m_objects(std::make_shared<clsCollObj>()), m_printability(std::make_shared<clsPrintability>())
{
}

clsLayer::~clsLayer() { m_name.clear(); }

void clsLayer::setPrintability(const clsPrintability* printability)
{
    rt::resumeNext([&] {
        // Null stands for the default rule. The values are copied into the held object, so this
        // layer and the source keep separate ones.
        const clsPrintability defaults;
        m_printability->assignObject(printability ? *printability : defaults);
    });
}

void clsLayer::setObjects(const clsCollObj* objects)
{
    rt::resumeNext([&] {
        // Null empties the layer, by assigning a newly built collection to the held one.
        const clsCollObj empty;
        m_objects->assignObject(objects ? *objects : empty);
    });
}

QString clsLayer::writeObject() const
{
    QString out;
    appendObject(out);
    return out;
}

void clsLayer::appendObject(QString& out) const
{
    // The whole layer is built directly at the end of out, the nested parts included, and what out
    // already holds stays. writeObject is the same work on an empty string.
    modBufferIO::appendOpenTag(out, getSaveTag());
    modBufferIO::appendText(out, u"LayerName", m_name);
    modBufferIO::appendValue(out, u"LayerOpacity", static_cast<int32_t>(m_opacity));
    modBufferIO::appendBoolean(out, u"IsLayerVisible", m_visible);
    modBufferIO::appendObject(*m_printability, out);
    out.append(kCrLf);
    m_objects->appendObject(out);
    out.append(kCrLf);
    modBufferIO::appendCloseTag(out, getSaveTag());
}

bool clsLayer::readObjectView(QStringView buffer)
{
    // The current layout is read in place; an old-release text is first
    // rewritten to the current keys (a copy of its own).
    QString converted;
    QStringView text = buffer;
    // The missing layer tag is what marks an old-release text.
    const bool oldRelease = !modBufferIO::isElementPresent(text, getSaveTag());
    if (oldRelease) {
        converted = buffer.toString();
        rt::resumeNext([&] {
            converted = modBufferIO::convertPoundTags(converted, u"LAYERNAME", u"LayerName");
            converted = modBufferIO::convertPoundTags(converted, u"LAYEROPACITY", u"LayerOpacity");
            converted = modBufferIO::convertPoundTags(converted, u"LAYERVISIBLE", u"IsLayerVisible");
        });
        // The view is set only after the last conversion, because each one assigns converted anew
        // and would leave an earlier view dangling. For the same reason converted is declared
        // outside this block: it has to live until the last item is read.
        text = converted;
    }
    rt::resumeNext([&] { m_name = modBufferIO::readText(text, u"LayerName"); });
    rt::resumeNext([&] {
        const double opacity = rt::roundHalfEven(modBufferIO::readValue(text, u"LayerOpacity"));
        // The bounds are those of the uint8_t field. A value such as 300 leaves the opacity as it
        // was, while a missing item reads 0 and is stored.
        if (opacity >= 0 && opacity <= 255)
            m_opacity = static_cast<uint8_t>(opacity);
    });
    rt::resumeNext([&] { m_visible = modBufferIO::readBoolean(text, u"IsLayerVisible", true); });
    rt::resumeNext([&] { modBufferIO::readPart(*m_printability, text, m_printability->getSaveTag()); });
    rt::resumeNext([&] {
        // An old-release layer keeps its objects in its own text, not in a
        // "CollObj" element: the collection finds them there.
        const auto objects = oldRelease ? modBufferIO::elementView(text, m_objects->getSaveTag()) : std::nullopt;
        // Old text that does have a filled collection element takes the same path as current text;
        // only a missing or empty one sends the whole layer text to the collection.
        if (oldRelease && (!objects || objects->isEmpty()))
            m_objects->readObjectView(text);
        else
            modBufferIO::readPart(*m_objects, text, m_objects->getSaveTag());
    });
    // The result is true whatever the items held, so it does not tell whether the text was
    // complete.
    return true;
}

bool clsLayer::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsLayer*>(&other);
    if (!source)
        return false;
    // Assigning a layer to itself would otherwise have the collection and the printability rule
    // copy from themselves.
    if (source == this)
        return true;
    m_name = source->m_name;
    m_opacity = source->m_opacity;
    m_visible = source->m_visible;
    setObjects(source->m_objects.get());
    setPrintability(source->m_printability.get());
    return true;
}

void clsLayer::draw(clsDrawContext& context)
{
    try {
        if (!m_objects)
            return;
        clsDrawAttributes& attributes = context.getDrawAttributes();
        // A hidden layer is still drawn when the context asks for visibility to be ignored.
        if (!m_visible && !attributes.getIgnoreVisibility())
            return;
        // The print rule needs the current records, so it is applied to live data only; other draw
        // modes show the layer regardless.
        if (context.getDrawMode() == clsDrawContext::dmLiveData &&
            !m_printability->isObjectPrintable(context.getDataSet().getRecords()))
            return;
        const int32_t panel = attributes.getPrintPanel();
        bool force = false;
        // Panel 0 means no filtering and no forcing. On any other panel, a layer marked for the K
        // panel is drawn only on panel 2, and there with force on: panel 1 skips it. An unmarked
        // layer is drawn on each panel with force off.
        if (panel != 0) {
            if (m_printability->getPrintInKPanel() && panel != 2)
                return;
            force = m_printability->getPrintInKPanel();
        }
        // The attributes belong to the context, not to this layer. Both values are set before the
        // objects draw, so nothing carries over from the layer drawn before.
        attributes.setForceToPanel(force);
        // Scales a percentage to the range up to 255: 100 gives 255 and 40 gives 102.
        attributes.setOpacity(static_cast<int32_t>(rt::roundHalfEven(m_opacity * 2.55)));
        m_objects->draw(context);
        // Forcing is for this layer's objects only, so it is switched off for whatever uses the
        // context next.
        attributes.setForceToPanel(false);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsLayer.draw"), &e);
    }
}

void clsLayer::move(int32_t dx, int32_t dy)
{
    rt::resumeNext([&] { m_objects->move(dx, dy); });
}

bool clsLayer::rescale(double xRatio, double yRatio)
{
    rt::resumeNext([&] { m_objects->rescale(xRatio, yRatio); });
    // Tells whether there is a collection, not whether the rescaling worked.
    return static_cast<bool>(m_objects);
}

void clsLayer::correctColors(int32_t oldMask, int32_t newMask)
{
    rt::resumeNext([&] { m_objects->correctColors(oldMask, newMask); });
}

namespace {

// Turns a query that throws into false and clears the runtime error, so one failing object answers
// no instead of ending the caller's work. It serves bool results only, which is why
// getObjectsOfType and getProperty have their own try blocks.
template <class F>
bool ask(F f)
{
    try {
        return f();
    } catch (const std::exception&) {
        rt::clearError();
        return false;
    }
}

} // namespace

bool clsLayer::isAutoGenerated() const
{
    return ask([&] { return m_objects->isAutoGenerated(); });
}
bool clsLayer::isSerialized() const
{
    return ask([&] { return m_objects->isSerialized(); });
}
bool clsLayer::containsAnyDBField() const
{
    return ask([&] { return m_objects->containsAnyDBField(); });
}
bool clsLayer::requiresPrompting() const
{
    return ask([&] { return m_objects->requiresPrompting(); });
}
bool clsLayer::needsSerialUpdate(clsDrawContext& context) const
{
    return ask([&] { return m_objects->needsSerialUpdate(context); });
}
bool clsLayer::containsDBField(const QString& fieldName) const
{
    return ask([&] { return m_objects->containsDBField(fieldName); });
}
bool clsLayer::isLinkedWithDB(const clsZDOSession* session) const
{
    // A print criterion of 2 makes the layer count as linked even when none of its objects is. It
    // is looked at only when the collection has answered false.
    return ask([&] { return m_objects->isLinkedWithDB(session) || m_printability->getPrintCriteria() == 2; });
}

ArrayListPtr clsLayer::getObjectsOfType(int32_t objectType) const
{
    try {
        return m_objects->getObjectsOfType(objectType);
    } catch (const std::exception&) {
        rt::clearError();
        // A failure gives an empty list instead of null, so the caller can go through it without a
        // test.
        return std::make_shared<clsArrayList>();
    }
}

bool clsLayer::setProperty(int32_t id, const QVariant& value)
{
    return ask([&] { return m_objects->setProperty(id, value); });
}
bool clsLayer::afterJobPrinted(const clsDrawContext& job)
{
    return ask([&] { return m_objects->afterJobPrinted(job); });
}
bool clsLayer::isPropertyEditable(int32_t id) const
{
    return ask([&] { return m_objects->isPropertyEditable(id); });
}
QVariant clsLayer::getProperty(int32_t id) const
{
    try {
        return m_objects->getProperty(id);
    } catch (const std::exception&) {
        rt::clearError();
        // An invalid QVariant stands for no answer, which keeps a failure apart from a real value
        // such as 0 or false.
        return {};
    }
}
bool clsLayer::isPropertyTrue(int32_t id) const
{
    return ask([&] { return m_objects->isPropertyTrue(id); });
}

void clsLayer::addObjectToLayer(int32_t position, ObjectPtr object)
{
    rt::resumeNext([&] { m_objects->addObjectAtPosition(position, object); });
}

void clsLayer::deleteObjectFromLayer(int32_t position)
{
    rt::resumeNext([&] { m_objects->removeObject(position); });
}

void clsLayer::clearLayer()
{
    rt::resumeNext([&] { m_objects->clearAllObjects(); });
}

void clsLayer::modifyObjectInLayer(int32_t position, int32_t x, int32_t y, int32_t width, int32_t height)
{
    rt::resumeNext([&] {
        // A position that yields no object is passed over without an error.
        if (const ObjectPtr object = m_objects->getObjectItem(position))
            object->reshape(x, y, width, height);
    });
}

void clsLayer::repositionObject(int32_t oldPosition, int32_t newPosition)
{
    rt::resumeNext([&] {
        // The pointer is taken before the removal, which would otherwise leave nothing to insert
        // again. No object at oldPosition means the collection stays untouched.
        ObjectPtr object = m_objects->getObjectItem(oldPosition);
        if (!object)
            return;
        // Removal comes first, so newPosition refers to the shortened collection: with A, B and C,
        // taking out A leaves B and C, and the new place is counted among those two.
        m_objects->removeObject(oldPosition);
        m_objects->addObjectAtPosition(newPosition, object);
    });
}

bool clsLayer::alignSelection(const clsBoundingBox* documentBounds, int32_t horizontal, int32_t vertical,
                              int32_t reference, const clsBoundingBox* confinement)
{
    // The layer does no alignment itself; the answer is the collection's, or false when it throws.
    return ask([&] { return m_objects->alignObject(documentBounds, horizontal, vertical, reference, confinement); });
}

void clsLayer::deleteSelectionFromLayer()
{
    rt::resumeNext([&] { m_objects->deleteSelection(); });
}

void clsLayer::moveSelectionInLayer(int32_t dx, int32_t dy)
{
    rt::resumeNext([&] { m_objects->moveSelection(dx, dy); });
}

bool clsLayer::pasteObjects(const clsCollObj* copied, const clsBoundingBox* confinement)
{
    // Both pointers go on unchecked, so what null means for either is up to the collection.
    return ask([&] { return m_objects->pasteObjects(copied, confinement); });
}
