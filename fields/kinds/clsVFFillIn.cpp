/*
 * Supplies label text from an answer looked up by sequence position, and decides at which
 * positions a new answer is due. getFieldValue and needsUpdate both take their positions from the
 * context, chosen by m_serializeOn. The stored value is written to the block, while the answer
 * lives in memory only.
 */
#include "fields/kinds/clsVFFillIn.h"

#include "core/taggedtext/modBufferIO.h"
#include "graphics/clsDrawContext.h"
#include "platform/runtime/rtVariant.h"

namespace {

int32_t wholeNumber(QStringView buffer, QStringView key)
{
    return rt::toInt32(rt::roundHalfEven(modBufferIO::readValue(buffer, key))).value_or(0);
}

} // namespace

bool clsVFFillIn::assignObject(const infPersistent& other)
{
    // The cast is to the interface, so any fill-in field is accepted as a source; assignFillIn
    // reads it through its getters alone.
    const auto* source = dynamic_cast<const infFillInField*>(&other);
    if (!source)
        return false;
    assignFillIn(*source);
    return true;
}

void clsVFFillIn::assignFillIn(const infFillInField& other)
{
    if (&other == this)
        return;
    m_name = other.getFieldName();
    m_stored = other.getStoredValue();
    m_answer = other.getAnswer();
    m_fillEvery = other.getFillEvery();
    m_serializeOn = other.getSerializeOn();
    m_dataFormat = other.getDataFormat();
}

bool clsVFFillIn::readObject(const QString& buffer)
{
    m_name = modBufferIO::readText(buffer, u"FieldName");
    m_stored = modBufferIO::readText(buffer, u"FilledInValue");
    // An earlier answer belongs to the previous content and is not in the block, so it is dropped.
    m_answer.reset();
    setFillEvery(wholeNumber(buffer, u"FillEvery"));
    m_serializeOn = wholeNumber(buffer, u"SerializeOn");
    m_dataFormat = wholeNumber(buffer, u"DataFormat");
    return true;
}

QString clsVFFillIn::writeObject() const
{
    QString content = modBufferIO::writeText(u"FieldName", m_name);
    content += modBufferIO::writeText(u"FilledInValue", m_stored);
    content += modBufferIO::writeValue(u"FillEvery", m_fillEvery);
    content += modBufferIO::writeValue(u"SerializeOn", m_serializeOn);
    content += modBufferIO::writeValue(u"DataFormat", m_dataFormat);
    return modBufferIO::writeElement(getSaveTag(), content);
}

QString clsVFFillIn::getFieldValue(clsDrawContext& context)
{
    const QVariant answer = getResponse(context.getSequencePos(clsDrawContext::serializeOnOf(m_serializeOn)));
    // A byte array prints as empty text; other types go through QVariant's own conversion.
    if (answer.typeId() == QMetaType::QByteArray)
        return QString();
    return answer.toString();
}

bool clsVFFillIn::needsUpdate(clsDrawContext& context) const
{
    const int64_t label = context.getSequencePos(clsDrawContext::soLabel);
    // The same answer the context numbers its positions by.
    const bool linked = context.isLinkedWithDB();
    // With a fill interval of 3, mode 0 is due at records 1, 4 and 7, on the first copy only, and
    // mode 2 at copies 1, 4 and 7. Everything else counts labels. The interval is a divisor, so it
    // must not be 0.
    if (linked && (m_serializeOn == 0 || m_serializeOn == 2)) {
        const int64_t record = context.getSequencePos(clsDrawContext::soRecord);
        const int64_t copy = context.getSequencePos(clsDrawContext::soCopy);
        if (m_serializeOn == 0)
            return (record - 1) % m_fillEvery == 0 && copy == 1;
        return (copy - 1) % m_fillEvery == 0;
    }
    return (label - 1) % m_fillEvery == 0;
}
