#include "print/stripe/clsTrackData.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOOldDocument.h"
#include "objects/text/clsOldCompositeField.h"

#include <cmath>

namespace {

int32_t readWhole(const QString& buffer, const char* name)
{
    const double v = modBufferIO::readValue(buffer, QString::fromLatin1(name));
    if (!std::isfinite(v) || v > 2147483647.0 || v < -2147483648.0)
        return 0;
    return static_cast<int32_t>(std::nearbyint(v));
}

// Whether the character may stand in a track's data. ISO track 1 holds
// the digits, the capitals, "$ ^ ( ) / -" and the space; tracks 2 and 3
// the digits and the separator "=". The custom standard takes printable
// ASCII.
bool isTrackCharacter(QChar c, int32_t encodingStandard, int32_t track)
{
    const char16_t u = c.unicode();
    if (encodingStandard == 1)
        return u >= 0x20 && u <= 0x7E;
    const QLatin1StringView usable = track == 1 ? QLatin1StringView("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ$^()/- ")
                                                : QLatin1StringView("0123456789=");
    return u < 0x80 && usable.contains(QLatin1Char(static_cast<char>(u)));
}

} // namespace

int32_t clsTrackData::dataLimit(int32_t encodingStandard, int32_t track)
{
    if (encodingStandard == 1)
        return 255;
    switch (track) {
    case 1: return 76;
    case 2: return 37;
    default: return 104;
    }
}

QString clsTrackData::refineTrackData(const QString& text, int32_t encodingStandard, int32_t track)
{
    const QString head = text.left(dataLimit(encodingStandard, track));
    QString kept;
    for (QChar c : head) {
        if (encodingStandard == 0)
            c = c.toUpper();
        if (isTrackCharacter(c, encodingStandard, track))
            kept += c;
    }
    return kept;
}

QString clsTrackData::getRefinedData(clsDrawContext& context, int32_t track)
{
    const QString value = m_field.getFieldValue(context);
    return value.isEmpty() ? QString() : refineTrackData(value, m_encodingStandard, track);
}

QString clsTrackData::writeObject() const
{
    const QString parts = modBufferIO::writeBoolean(u"TrackEnabled", m_enabled) +
                          modBufferIO::writeValue(u"BitsPerInch", m_bitsPerInch) +
                          modBufferIO::writeValue(u"EncodingStandard", m_encodingStandard) + m_field.writeObject();
    return parts + modBufferIO::writeElement(u"TrackData", parts);
}

bool clsTrackData::readObject(const QString& buffer)
{
    m_enabled = modBufferIO::readBoolean(buffer, u"TrackEnabled", false);
    m_bitsPerInch = readWhole(buffer, "BitsPerInch");
    m_encodingStandard = readWhole(buffer, "EncodingStandard");
    m_field.assignObject(clsCompositeField());
    if (modBufferIO::isElementPresent(buffer, u"CompositeField")) {
        const QVariant field = modBufferIO::getElementWithTags(buffer, u"CompositeField");
        if (field.isValid() && !field.toString().isEmpty())
            m_field.readObject(field.toString());
    } else {
        // A track saved by the older release keeps its data in a
        // "VariableData" element: a fixed text or database field names.
        clsOldCompositeField old(m_field);
        modBufferIO::readOldVariableData(buffer, old);
    }
    return true;
}

bool clsTrackData::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsTrackData*>(&other);
    if (!o)
        return false;
    m_enabled = o->m_enabled;
    m_bitsPerInch = o->m_bitsPerInch;
    m_encodingStandard = o->m_encodingStandard;
    m_field.assignObject(o->m_field);
    return true;
}
