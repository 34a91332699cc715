/*
 * Shows a text column's value by one of three routes picked from the data entry type: the text
 * format held here, the nested numeric format or the nested date/time format. Setting the enabled
 * flag passes it to both nested formats as well. Writing, reading, copying and comparing cover the
 * nested formats together with the own fields, so a new field has to be added to writeObject,
 * readObject and isSameAs alike.
 */
#include "data/format/clsDBColumnFormatText.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/format/modZDOValueFormat.h"
#include "platform/runtime/rtVariant.h"

void clsDBColumnFormatText::setFormattingEnabled(bool v)
{
    m_enabled = v;
    m_numeric.setFormattingEnabled(v);
    m_dateTime.setFormattingEnabled(v);
}

// The settings are taken over through assignObject and the pointer is not kept; null leaves the
// nested format as it was.
void clsDBColumnFormatText::setNumericFormatting(const clsDBColumnFormatNumeric* v)
{
    if (v)
        m_numeric.assignObject(*v);
}

void clsDBColumnFormatText::setDateTimeFormatting(const clsDBColumnFormatDateTime* v)
{
    if (v)
        m_dateTime.assignObject(*v);
}

QString clsDBColumnFormatText::writeObject() const
{
    QString c;
    c += modBufferIO::writeBoolean(u"FormattingEnabled", m_enabled);
    c += modBufferIO::writeValue(u"TextFormat", m_textFormat);
    c += modBufferIO::writeText(u"CustomFormat", m_custom);
    c += modBufferIO::writeText(u"DeviceName", m_device);
    c += modBufferIO::writeValue(u"ImageFileType", m_imageFileType);
    c += modBufferIO::writeBoolean(u"ShowDeviceSelection", m_showDevices);
    c += modBufferIO::writeBoolean(u"ShowImageEditor", m_showEditor);
    c += modBufferIO::writeText(u"AutonameFormat", m_autoname);
    c += modBufferIO::writeText(u"DropDownListName", m_dropDown);
    c += m_numeric.writeObject();
    c += m_dateTime.writeObject();
    return modBufferIO::writeElement(getSaveTag(), c) + QStringLiteral("\r\n");
}

bool clsDBColumnFormatText::readObject(const QString& buffer)
{
    // The setter hands the flag to both nested formats first; their own blocks are read at the
    // end, so what those set comes after it.
    setFormattingEnabled(modBufferIO::readBoolean(buffer, u"FormattingEnabled", false));
    m_textFormat = rt::roundToInt32(modBufferIO::readValue(buffer, u"TextFormat"));
    m_custom = modBufferIO::readText(buffer, u"CustomFormat");
    m_device = modBufferIO::readText(buffer, u"DeviceName");
    m_imageFileType = rt::roundToInt32(modBufferIO::readValue(buffer, u"ImageFileType"));
    // Both image options default to true, as in a newly made object, so a block without these keys
    // keeps them on.
    m_showDevices = modBufferIO::readBoolean(buffer, u"ShowDeviceSelection", true);
    m_showEditor = modBufferIO::readBoolean(buffer, u"ShowImageEditor", true);
    m_autoname = modBufferIO::readText(buffer, u"AutonameFormat");
    m_dropDown = modBufferIO::readText(buffer, u"DropDownListName");
    m_numeric.readObject(modBufferIO::getElementWithTags(buffer, m_numeric.getSaveTag()).toString());
    m_dateTime.readObject(modBufferIO::getElementWithTags(buffer, m_dateTime.getSaveTag()).toString());
    return true;
}

bool clsDBColumnFormatText::assignObject(const infPersistent& other)
{
    // An object of another type gives a null pointer here, and the call fails before anything has
    // been changed.
    const auto* o = dynamic_cast<const clsDBColumnFormatText*>(&other);
    if (!o)
        return false;
    *this = *o;
    return true;
}

bool clsDBColumnFormatText::isSameAs(const clsDBColumnFormatText* o) const
{
    return o && m_enabled == o->m_enabled && m_textFormat == o->m_textFormat && m_custom == o->m_custom
        && m_device == o->m_device && getImageFileType() == o->getImageFileType() && m_showDevices == o->m_showDevices
        && m_showEditor == o->m_showEditor && m_autoname == o->m_autoname && m_dropDown == o->m_dropDown
        && m_numeric.isSameAs(&o->m_numeric) && m_dateTime.isSameAs(&o->m_dateTime);
}

QString clsDBColumnFormatText::formatText(const QString& value) const
{
    switch (m_textFormat) {
    case 1: {
        QString out = value;
        // Only the start of the text and a blank begin a word, and the other letters stay as they
        // are: "mary-ann SMITH" becomes "Mary-ann SMITH".
        for (qsizetype i = 0; i < out.size(); ++i)
            if (i == 0 || out[i - 1] == u' ')
                out[i] = out[i].toUpper();
        return out;
    }
    // A pattern of the case sign alone has no placeholders, so the whole value comes back with its
    // case changed.
    case 2: return modZDOValueFormat::formatText(value, QStringLiteral(">"));
    case 3: return modZDOValueFormat::formatText(value, QStringLiteral("<"));
    case 4: return modZDOValueFormat::formatText(value, m_custom);
    default: break;
    }
    return value;
}

QString clsDBColumnFormatText::getFormattedData(const QString& value, int32_t dataEntryType) const
{
    if (!m_enabled)
        return value;
    switch (dataEntryType) {
    case 0: return formatText(value);
    case 1: return m_numeric.getFormattedData(value);
    case 2: return m_dateTime.getFormattedData(value);
    // List and image path entries (3 and 4) have no format of their own and show the value
    // unchanged.
    default: break;
    }
    return value;
}

QString clsDBColumnFormatText::getSampleData(int32_t dataEntryType) const
{
    switch (dataEntryType) {
    // The text sample does not look at m_enabled, so it shows the chosen case or pattern even
    // while formatting is off.
    case 0: return formatText(QStringLiteral("John Smith"));
    case 1: return m_numeric.getSampleData();
    case 2: return m_dateTime.getDateTimePreview();
    default: break;
    }
    return QStringLiteral("John Smith");
}
