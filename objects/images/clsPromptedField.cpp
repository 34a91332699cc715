/*
 * Stores, reads and copies a fill-in question with its last text value. An answer held in memory
 * is not written to the block; reading a block discards it, while copying from another field takes
 * it along.
 */
#include "objects/images/clsPromptedField.h"

#include "core/taggedtext/modBufferIO.h"
#include "graphics/geoLong.h"

QString clsPromptedField::writeObject() const
{
    QString content = modBufferIO::writeText(u"FieldName", m_name);
    content += modBufferIO::writeText(u"FilledInValue", m_stored);
    content += modBufferIO::writeValue(u"FillEvery", m_fillEvery);
    content += modBufferIO::writeValue(u"SerializeOn", m_serializeOn);
    content += modBufferIO::writeValue(u"DataFormat", m_dataFormat);
    return modBufferIO::writeElement(getSaveTag(), content);
}

bool clsPromptedField::readObject(const QString& buffer)
{
    const auto whole = [&](QStringView key) { return geoLong::round(modBufferIO::readValue(buffer, key)).value_or(0); };
    m_name = modBufferIO::readText(buffer, u"FieldName");
    m_stored = modBufferIO::readText(buffer, u"FilledInValue");
    // An answer from before the read must not stand beside the newly read text.
    m_answer.reset();
    // The setter raises a missing or unreadable count, read as 0, to 1.
    setFillEvery(whole(u"FillEvery"));
    m_serializeOn = whole(u"SerializeOn");
    m_dataFormat = whole(u"DataFormat");
    return !buffer.isEmpty();
}

bool clsPromptedField::assignObject(const infPersistent& other)
{
    // The cast asks for the interface, so any fill-in field can be the source, not only this
    // class.
    const auto* source = dynamic_cast<const infFillInField*>(&other);
    if (!source)
        return false;
    assignFillIn(*source);
    return true;
}

void clsPromptedField::assignFillIn(const infFillInField& other)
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

QString clsPromptedField::getFieldValue(clsDrawContext&) { return getFilledInValue().toString(); }
