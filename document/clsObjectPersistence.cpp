/*
 * Writes, reads and copies an object wrapper as tagged text. The wrapper's items, the concrete
 * object's element and the printability form one block under the save tag. When that block is
 * found, its outermost elements are read; otherwise the text is treated as an older layout, whose
 * tags are renamed first and whose type may have to be worked out from a kind word. Both readers
 * set the type before the concrete object is read, because that object's save tag selects its
 * element.
 */
#include "document/clsObject.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOView.h"
#include "document/modObjectKinds.h"
#include "document/modTopLevelElements.h"
#include "platform/runtime/rtVariant.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A new concrete object for the type made a copy of the source; a type
// that names no kind makes one of the source's own class.
DesignObjectPtr copyOf(const infDesignObject& source, int32_t objectType)
{
    DesignObjectPtr made = modObjectKinds::createObject(objectType);
    if (!made) {
        // Looks the source's class name up in the kinds table; without a match no object is made
        // and the copy is null.
        for (const modObjectKinds::KindInfo& kind : modObjectKinds::kKinds) {
            if (QLatin1String(kind.className) == source.className()) {
                made = modObjectKinds::createObject(kind.type);
                break;
            }
        }
    }
    // A copy that could not take over the source is dropped rather than returned half filled.
    if (made && !made->assignObject(source))
        return nullptr;
    return made;
}

} // namespace

QString clsObject::writeObject() const
{
    QString out;
    appendObject(out);
    return out;
}

void clsObject::appendObject(QString& out) const
{
    modBufferIO::appendOpenTag(out, getSaveTag());
    modBufferIO::appendValue(out, u"ObjectType", m_type);
    modBufferIO::appendText(out, u"ObjectName", m_name);
    // The stored form of the combine mode is turned back by combineModeOf in both readers, so the
    // two conversions must be changed together.
    modBufferIO::appendValue(out, u"CombineMode", clsRegion::storedValueOf(m_combineMode));
    if (m_data)
        modBufferIO::appendObject(*m_data, out);
    modBufferIO::appendObject(m_printability, out);
    out.append(kCrLf);
    modBufferIO::appendCloseTag(out, getSaveTag());
}

// An exception from either reader ends in false, but items assigned before it keep their new
// values.
bool clsObject::readObjectView(QStringView buffer)
{
    try {
        if (const auto block = modBufferIO::elementView(buffer, getSaveTag()))
            return readCurrentLayout(*block);
        return readOlderLayout(buffer.toString());
    } catch (const std::exception&) {
        return false;
    }
}

// The wrapper's own items are the outermost elements of its block: a group's
// members carry items of the same names inside the group's element.
bool clsObject::readCurrentLayout(QStringView block)
{
    const QVector<modTopLevelElements::Element> items = modTopLevelElements::list(block);
    // An item's element as it stands in the block ("<key>" inner "</key>"),
    // read in place; a null view when the block has none.
    const auto text = [&](QStringView key) -> QStringView {
        const auto inner = modTopLevelElements::find(items, key);
        // The inner view starts right after "<key>", so the element starts key.size() + 2
        // characters earlier. Both tags together add 2 * key.size() + 5. For "ObjectName" that is
        // 12 back and 25 longer. The result points into the block's own text, which must stay
        // alive while it is used.
        return inner ? QStringView(inner->data() - key.size() - 2, inner->size() + 2 * key.size() + 5) : QStringView();
    };

    setObjectData(rt::cLng(modBufferIO::readValue(text(u"ObjectType"), u"ObjectType")), nullptr);
    m_name = modBufferIO::readText(text(u"ObjectName"), u"ObjectName");
    setCombineMode(clsRegion::combineModeOf(rt::cLng(modBufferIO::readValue(text(u"CombineMode"), u"CombineMode"))));
    if (m_data) {
        const QString tag = m_data->getSaveTag();
        // The concrete object's own element as it stands in the block: its
        // open tag right before the inner text, its close tag right after.
        if (const auto own = modTopLevelElements::find(items, tag))
            modBufferIO::readElementPart(*m_data, QStringView(own->data() - tag.size() - 2, own->size() + 2 * tag.size() + 5), tag);
        else
            modBufferIO::readObjectView(*m_data, block);
    }
    modBufferIO::readRepeated(m_printability, text(u"Printability"));
    return true;
}

bool clsObject::readOlderLayout(const QString& original)
{
    QString buffer = modBufferIO::convertPoundTags(original, u"OBTYP", u"ObjectType");
    const QString typeText = modBufferIO::readText(buffer, u"ObjectType");
    // Without a type text the older kind word decides. oldestLayoutType takes the buffer by
    // reference, so the tags it renames stay renamed for the reads below.
    const int32_t type = typeText.isEmpty() ? oldestLayoutType(buffer) : rt::cLng(rt::val(typeText));
    setObjectData(type, nullptr);
    m_name = modBufferIO::readText(buffer, u"ObjectName");
    setCombineMode(clsRegion::combineModeOf(rt::cLng(modBufferIO::readValue(buffer, u"CombineMode"))));
    if (m_data) {
        const QVariant own = modBufferIO::getElementWithTags(buffer, m_data->getSaveTag());
        // If the object's element is absent, it gets the whole buffer to look for its items in.
        m_data->readObject(own.isValid() ? own.toString() : buffer);
    }
    m_printability.readObject(modBufferIO::getElementWithTags(buffer, u"Printability").toString());
    // Only empty input counts as not read; any other text gives true, even when items were
    // missing.
    return !original.isEmpty();
}

int32_t clsObject::oldestLayoutType(QString& buffer)
{
    buffer = modBufferIO::convertPoundTags(buffer, u"OBJTYPE", u"ObjectType");
    const QString text = modBufferIO::readText(buffer, u"ObjectType");
    if (text.isEmpty() || text == QLatin1String("\r\n"))
        return otLine;
    // Lower case makes "Line" and "LINE" the same kind. A word that matches none of the tests
    // below ends as a line.
    const QString kind = text.toLower();
    if (kind == QLatin1String("line"))
        return otLine;
    if (kind == QLatin1String("shape")) {
        buffer = modBufferIO::convertPoundTags(buffer, u"Sstyle", u"OldShapeObjectType");
        const int32_t style = rt::cLng(modBufferIO::readValue(buffer, u"OldShapeObjectType"));
        // Style 0 is a rectangle and 2 an ellipse; another value, such as 1, becomes a line.
        return style == 0 ? otRectangle : style == 2 ? otEllipse : otLine;
    }
    if (kind == QLatin1String("image")) {
        buffer = modBufferIO::convertPoundTags(buffer, u"FLAGBARCODE", u"OldImageObjectType");
        const bool barcode = modBufferIO::readText(buffer, u"OldImageObjectType").toLower() == QLatin1String("true");
        return barcode ? otBarcode : otImage;
    }
    if (kind == QLatin1String("text")) {
        buffer = modBufferIO::convertPoundTags(buffer, u"DBF", u"OldDBFieldObject");
        buffer = modBufferIO::convertPoundTags(buffer, u"FLAT", u"OldCounterObject");
        // The field flag is tested before the counter flag, so a text with both set gives 8, not
        // 6. With neither it gives 5.
        if (modBufferIO::readText(buffer, u"OldDBFieldObject").toLower() == QLatin1String("true"))
            return 8;
        if (modBufferIO::readText(buffer, u"OldCounterObject").toLower() == QLatin1String("true"))
            return 6;
        return 5;
    }
    if (kind == QLatin1String("grad"))
        return otRectangle;
    return otLine;
}

bool clsObject::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsObject*>(&other);
    if (!source)
        return false;
    // Assigning an object to itself stops here, before m_data would be replaced by a copy of
    // itself.
    if (source == this)
        return true;
    try {
        m_type = source->m_type;
        // The concrete object is copied, not shared, so later changes to one wrapper's data do not
        // reach the other.
        m_data = source->m_data ? copyOf(*source->m_data, source->m_type) : nullptr;
        m_name = source->m_name;
        setSelected(source->m_selected);
        m_highlighted = source->m_highlighted;
        m_combineMode = source->m_combineMode;
        m_printability.assignObject(source->m_printability);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
