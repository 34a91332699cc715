/*
 * Holds the layers of a design side together with its background and answers for them as one
 * object: it stores and reads them, copies them, moves and rescales them, and combines their
 * answers to queries. Queries use one of three rules: any layer may say yes (anyLayer), all of
 * them must (isPropertyEditable), or the current layer alone decides (getProperty). Text with a
 * "Layers" element is read in the current layout, other text goes to readObjectVerR5. Position 1
 * is the front throughout, and the move offsets kept here place the background when the side is
 * drawn.
 */
#include "document/clsCollLayers.h"

#include "platform/runtime/rtResumeNext.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOPicture.h"
#include "graphics/modColor.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modL10.h"

#include <algorithm>
#include <exception>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

int32_t unreservedWhite() { return static_cast<int32_t>(modColor::getUnreservedColor(0xFFFFFF)); }

} // namespace

namespace {

// The text with its first element of that name (tags included) cut out, so
// the side's own items are not taken from the layers nested in it.
QString withoutElement(QStringView text, QStringView name)
{
    // Bounds are one-based: open is where the opening tag starts, close where the closing tag
    // starts. For "ab<T>x</T>cd" they are 3 and 7, so first(2) keeps "ab", sliced(6 + 4) keeps
    // "cd", and the result is "abcd". Without such an element the text comes back whole.
    int32_t open = 0;
    int32_t close = 0;
    const QString closeTag = modBufferIO::getCloseTag(name);
    if (!modBufferIO::findElementBounds(text, 1, modBufferIO::getOpenTag(name), closeTag, open, close))
        return text.toString();
    QString own;
    own.reserve(text.size() - (close - open) - closeTag.size());
    own.append(text.first(open - 1)).append(text.sliced(close - 1 + closeTag.size()));
    return own;
}

} // namespace

clsCollLayers::clsCollLayers() : m_color(unreservedWhite())
{
    // A new layer is named in the user's language; a stored one keeps the
    // name it was saved with.
    m_layers.setBaseName(modL10::getLocalizedString(QStringLiteral("Layer ")));
    m_layers.getItems()->setItemCheck(
        [](const infKvqObject& item) { return dynamic_cast<const clsLayer*>(&item) != nullptr; });
    m_layers.addToBottom(std::make_shared<clsLayer>());
}

// Shared body of addLayer and addLayerAtPosition. With atTop the position is ignored. A null layer
// and an exception from the list both give False.
bool clsCollLayers::addNamed(LayerPtr& layer, int32_t position, bool atTop)
{
    try {
        if (!layer)
            return false;
        return atTop ? m_layers.addToTop(layer) : m_layers.addItemAtPosition(position, layer);
    } catch (const std::exception&) {
        rt::clearError();
        return false;
    }
}

bool clsCollLayers::addLayer(LayerPtr layer) { return addNamed(layer, 1, true); }

bool clsCollLayers::addLayerAtPosition(int32_t position, LayerPtr layer) { return addNamed(layer, position, false); }

bool clsCollLayers::removeLayer(int32_t position)
{
    try {
        // Keeps the last layer, so a side is not left without one for getCurrentLayer and the
        // drawing to work on.
        if (getNumberOfLayers() < 2)
            return false;
        return m_layers.removeItem(position);
    } catch (const std::exception&) {
        rt::clearError();
        return false;
    }
}

QString clsCollLayers::writeObject() const
{
    QString out;
    appendObject(out);
    return out;
}

void clsCollLayers::appendObject(QString& out) const
{
    // The layer list goes first and the side's own items follow it inside the same block;
    // readObjectView cuts the list out again before it looks for them.
    modBufferIO::appendOpenTag(out, getSaveTag());
    m_layers.appendObject(out);
    out.append(kCrLf);
    modBufferIO::appendBoolean(out, u"ApplyBackgroundColor", m_applyColor);
    modBufferIO::appendValue(out, u"BackgroundColor", m_color);
    modBufferIO::appendBoolean(out, u"ApplyBackgroundImage", m_applyImage);
    out.append(modBufferIO::writePicture(u"BackgroundImage", m_image));
    modBufferIO::appendCloseTag(out, getSaveTag());
}

bool clsCollLayers::readObjectView(QStringView buffer)
{
    // The element's presence decides the layout. Each item is then read under its own guard, so a
    // damaged one does not keep the later ones from being read. Missing switches read as off and a
    // missing colour as unreserved white.
    if (modBufferIO::isElementPresent(buffer, getSaveTag())) {
        rt::resumeNext([&] { m_layers.readObjectView(buffer); });
        const QString own = withoutElement(buffer, m_layers.getSaveTag());
        rt::resumeNext([&] { m_applyColor = modBufferIO::readBoolean(own, u"ApplyBackgroundColor", false); });
        rt::resumeNext([&] {
            const double color = modBufferIO::readValue(own, u"BackgroundColor", unreservedWhite());
            m_color = rt::cLng(color);
        });
        rt::resumeNext([&] { m_applyImage = modBufferIO::readBoolean(own, u"ApplyBackgroundImage", false); });
        rt::resumeNext([&] {
            // The raw element is looked at first, so that a missing or empty one is not handed to
            // the picture reader.
            const QVariant raw = modBufferIO::readElement(own, u"BackgroundImage");
            if (!raw.isNull() && !raw.toString().isEmpty())
                m_image = modBufferIO::readPicture(own, u"BackgroundImage");
        });
    } else {
        readObjectVerR5(buffer.toString());
    }
    // Raises a current index below 1 to 1, whichever layout was read; a valid stored index stays
    // as it is.
    rt::resumeNext([&] { setCurrentLayerIndex(std::max(1, getCurrentLayerIndex())); });
    rt::clearError();
    return true;
}

void clsCollLayers::readObjectVerR5(const QString& buffer)
{
    rt::resumeNext([&] {
        // An empty text takes the objects from the top layer but keeps the layers themselves.
        if (buffer.isEmpty()) {
            if (const LayerPtr top = getTopMostLayerItem())
                top->setObjects(nullptr);
            return;
        }
        static const QString tag = QStringLiteral("<##LAY##>");
        QStringList pieces;
        qsizetype from = 0;
        for (;;) {
            // Each tag, in any letter case, closes the piece before it. "A<##LAY##>B<##LAY##>"
            // gives the pieces "A" and "B"; text after the last tag belongs to no piece.
            const qsizetype at = buffer.indexOf(tag, from, Qt::CaseInsensitive);
            if (at < 0)
                break;
            pieces.append(buffer.mid(from, at - from));
            from = at + tag.size();
        }
        // Without a single tag the text is not in this layout, and the existing layers stay; that
        // is why clear comes after this test.
        if (pieces.isEmpty())
            return;
        m_layers.clear();
        // Goes from the last piece to the first because addLayer puts each one on top: "B" is
        // added, then "A" above it, so the first piece ends at position 1. A piece that cannot be
        // read still gets its layer, which keeps the others in their places.
        for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
            auto layer = std::make_shared<clsLayer>();
            rt::resumeNext([&] { layer->readObject(pieces[i]); });
            addLayer(layer);
        }
    });
}

bool clsCollLayers::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsCollLayers*>(&other);
    if (!source)
        return false;
    if (source == this)
        return true;
    // A failure while copying the layers does not stop the background settings below from being
    // copied.
    rt::resumeNext([&] { m_layers.assignObject(source->m_layers); });
    m_applyColor = source->m_applyColor;
    m_applyImage = source->m_applyImage;
    m_color = source->m_color;
    m_image = source->m_image;
    return true;
}

void clsCollLayers::move(int32_t dx, int32_t dy)
{
    for (int32_t i = 1; i <= getNumberOfLayers(); ++i)
        rt::resumeNext([&] {
            if (const LayerPtr layer = getLayerItem(i))
                layer->move(dx, dy);
        });
    // Layers carry their own positions, but the background has none, so the side adds the moves up
    // for it: moves by (10, 0) and (-4, 5) leave (6, 5).
    m_offsetX += dx;
    m_offsetY += dy;
}

bool clsCollLayers::rescale(double xRatio, double yRatio)
{
    for (int32_t i = 1; i <= getNumberOfLayers(); ++i)
        rt::resumeNext([&] {
            if (const LayerPtr layer = getLayerItem(i))
                layer->rescale(xRatio, yRatio);
        });
    return true;
}

namespace {

// True when any layer, front to back, answers True.
template <class Test>
bool anyLayer(const clsCollLayers& side, Test test)
{
    // Stops at the first yes. A layer that throws counts as no, and the layers behind it are still
    // asked.
    for (int32_t i = 1; i <= side.getNumberOfLayers(); ++i) {
        try {
            const LayerPtr layer = side.getLayerItem(i);
            if (layer && test(*layer))
                return true;
        } catch (const std::exception&) {
            rt::clearError();
        }
    }
    return false;
}

} // namespace

bool clsCollLayers::isAutoGenerated() const
{
    return anyLayer(*this, [](const clsLayer& l) { return l.isAutoGenerated(); });
}
bool clsCollLayers::isSerialized() const
{
    return anyLayer(*this, [](const clsLayer& l) { return l.isSerialized(); });
}
bool clsCollLayers::containsAnyDBField() const
{
    return anyLayer(*this, [](const clsLayer& l) { return l.containsAnyDBField(); });
}
bool clsCollLayers::requiresPrompting() const
{
    return anyLayer(*this, [](const clsLayer& l) { return l.requiresPrompting(); });
}
bool clsCollLayers::needsSerialUpdate(clsDrawContext& context) const
{
    return anyLayer(*this, [&](const clsLayer& l) { return l.needsSerialUpdate(context); });
}
bool clsCollLayers::isLinkedWithDB(const clsZDOSession* session) const
{
    return anyLayer(*this, [&](const clsLayer& l) { return l.isLinkedWithDB(session); });
}
bool clsCollLayers::containsDBField(const QString& fieldName) const
{
    return anyLayer(*this, [&](const clsLayer& l) { return l.containsDBField(fieldName); });
}
bool clsCollLayers::isPropertyTrue(int32_t id) const
{
    return anyLayer(*this, [&](const clsLayer& l) { return l.isPropertyTrue(id); });
}

ArrayListPtr clsCollLayers::getObjectsOfType(int32_t objectType) const
{
    auto list = std::make_shared<clsArrayList>();
    // An exception ends the loop, and the objects of the layers before it are returned.
    try {
        for (int32_t i = 1; i <= getNumberOfLayers(); ++i)
            if (const LayerPtr layer = getLayerItem(i))
                list->append(layer->getObjectsOfType(objectType).get());
    } catch (const std::exception&) {
        rt::clearError();
    }
    return list;
}

void clsCollLayers::correctColors(int32_t oldMask, int32_t newMask)
{
    for (int32_t i = getNumberOfLayers(); i >= 1; --i)
        rt::resumeNext([&] {
            if (const LayerPtr layer = getLayerItem(i))
                layer->correctColors(oldMask, newMask);
        });
    // The two masks are passed to the layers only; the background colour is just run through
    // getUnreservedColor, after the layers and even if some of them failed.
    rt::resumeNext([&] { m_color = static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(m_color))); });
}

bool clsCollLayers::setProperty(int32_t id, const QVariant& value)
{
    bool changed = false;
    for (int32_t i = 1; i <= getNumberOfLayers(); ++i)
        rt::resumeNext([&] {
            if (const LayerPtr layer = getLayerItem(i))
                changed = layer->setProperty(id, value) || changed;
        });
    return changed;
}

bool clsCollLayers::afterJobPrinted(const clsDrawContext& job)
{
    bool moved = false;
    for (int32_t i = 1; i <= getNumberOfLayers(); ++i)
        rt::resumeNext([&] {
            // Same order as in setProperty: every layer must hear of the printed job, even after
            // one has already answered True.
            if (const LayerPtr layer = getLayerItem(i))
                moved = layer->afterJobPrinted(job) || moved;
        });
    return moved;
}

bool clsCollLayers::isPropertyEditable(int32_t id) const
{
    // Starts at False so that a side without layers is not editable. Each layer overwrites the
    // answer and the first no ends the loop: with yes, no, yes the third is not asked. A null
    // layer or an exception counts as no.
    bool editable = false;
    for (int32_t i = 1; i <= getNumberOfLayers(); ++i) {
        try {
            const LayerPtr layer = getLayerItem(i);
            editable = layer && layer->isPropertyEditable(id);
        } catch (const std::exception&) {
            rt::clearError();
            editable = false;
        }
        if (!editable)
            break;
    }
    return editable;
}

QVariant clsCollLayers::getProperty(int32_t id) const
{
    try {
        // An empty side and a current layer that cannot be had both give an invalid QVariant, so
        // callers need not check for a layer first.
        if (getNumberOfLayers() == 0)
            return {};
        const LayerPtr layer = getCurrentLayer();
        return layer ? layer->getProperty(id) : QVariant();
    } catch (const std::exception&) {
        rt::clearError();
        return {};
    }
}
