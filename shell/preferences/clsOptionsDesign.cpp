/*
 * Keeps the drawing defaults as one tagged text block and holds them to their ranges by sending
 * reads and copies through the setters. readObject hands the block to readAll, which passes each
 * stored item to its setter, and turns an exception from there into a reported error and false.
 * writeObject puts out the same keys from the raw fields. Copying runs from getter to setter, so a
 * copy is normalised even where its source is not.
 */
#include "shell/preferences/clsOptionsDesign.h"

#include "core/taggedtext/modBufferIO.h"
#include "shell/preferences/modOptionsCommon.h"
#include "shell/preferences/modOptionsDefaultsTable.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"

#include <stdexcept>

namespace {

struct Overflow : std::runtime_error {
    Overflow() : std::runtime_error("overflow") {}
};

// A stored number beyond a 32-bit field ends the read.
int32_t longOrThrow(QStringView buffer, QStringView key, const QVariant& defaultValue = QVariant())
{
    const std::optional<int32_t> value = modOptionsCommon::readLong(buffer, key, defaultValue);
    // The throw carries the failure past the remaining reads in readAll, straight to the one
    // handler in readObject.
    if (!value)
        throw Overflow();
    return *value;
}

QString customColorKey(int32_t index)
{
    return QStringLiteral("CustomColor") + QString::number(index);
}

} // namespace

// The pen and fill colours go through getUnreservedColor as in their setters, while the custom
// colours are taken from the table as they stand.
clsOptionsDesign::clsOptionsDesign()
    : m_penColor(modOptionsCommon::getUnreservedColor(0)),
      m_fillColor(modOptionsCommon::getUnreservedColor(0xFFFFFF)),
      m_customColors(modOptionsDefaultsTable::kCustomColors)
{
}

void clsOptionsDesign::setDrawWidth(double value)
{
    m_drawWidth = value > 0.0 ? value : 1.0;
}

void clsOptionsDesign::setDrawPattern(int32_t value)
{
    m_drawPattern = (value >= 0 && value <= 4) ? value : 0;
}

void clsOptionsDesign::setfillPattern(int32_t value)
{
    m_fillPattern = (value >= 0 && value <= 7) ? value : 0;
}

void clsOptionsDesign::setPenColor(int32_t color)
{
    m_penColor = modOptionsCommon::getUnreservedColor(color);
}

void clsOptionsDesign::setFillColor(int32_t color)
{
    m_fillColor = modOptionsCommon::getUnreservedColor(color);
}

void clsOptionsDesign::setFontName(const QString& name)
{
    m_fontName = name.isEmpty() ? QStringLiteral("Arial") : name;
}

void clsOptionsDesign::setCustomColor(int32_t index, int32_t color)
{
    if (index >= 0 && index < 16)
        m_customColors[static_cast<size_t>(index)] = modOptionsCommon::getUnreservedColor(color);
}

int32_t clsOptionsDesign::getCustomColor(int32_t index) const
{
    return (index >= 0 && index < 16) ? m_customColors[static_cast<size_t>(index)] : 0;
}

QString clsOptionsDesign::writeObject() const
{
    QString content;
    content += modBufferIO::writeValue(u"DrawWidth", m_drawWidth);
    content += modBufferIO::writeValue(u"DrawPattern", m_drawPattern);
    content += modBufferIO::writeValue(u"FillPattern", m_fillPattern);
    content += modBufferIO::writeValue(u"PenColor", m_penColor);
    content += modBufferIO::writeValue(u"FillColor", m_fillColor);
    content += modBufferIO::writeText(u"FontName", m_fontName);
    // Writes the raw field, not getFontSize(): a size of -3 goes out as -3 although callers of the
    // getter see 8.
    content += modBufferIO::writeValue(u"FontSize", m_fontSize);
    for (int32_t i = 0; i < 16; ++i)
        content += modBufferIO::writeValue(customColorKey(i), m_customColors[static_cast<size_t>(i)]);
    return modBufferIO::writeElement(getSaveTag(), content);
}

// Items are applied one by one with no rollback. If FillColor overflows, the width, both patterns
// and the pen colour are already new, while the fill colour, font and custom colours keep their
// former values.
void clsOptionsDesign::readAll(const QString& buffer)
{
    setDrawWidth(modBufferIO::readValue(buffer, u"DrawWidth"));
    setDrawPattern(longOrThrow(buffer, u"DrawPattern"));
    setfillPattern(longOrThrow(buffer, u"FillPattern"));
    setPenColor(longOrThrow(buffer, u"PenColor", 0));
    setFillColor(longOrThrow(buffer, u"FillColor", 0xFFFFFF));
    setFontName(modBufferIO::readText(buffer, u"FontName"));
    setFontSize(longOrThrow(buffer, u"FontSize"));
    for (int32_t i = 0; i < 16; ++i)
        setCustomColor(i, longOrThrow(buffer, customColorKey(i)));
}

bool clsOptionsDesign::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    try {
        readAll(buffer);
        return true;
    } catch (const std::exception&) {
        // An error that is already pending keeps its number for the report; errOverflow is raised
        // only when there is none.
        if (!rt::hasError())
            rt::raise(rt::errOverflow);
        modCLShare::reportError(QStringLiteral("clsOptionsDesign.readObject"), rt::errNumber());
        return false;
    }
}

void clsOptionsDesign::assignObject(const clsOptionsDesign* other)
{
    // A default record stands in for a null argument, so both cases run through the same setters.
    const clsOptionsDesign fresh;
    const clsOptionsDesign& source = other ? *other : fresh;
    setDrawWidth(source.getDrawWidth());
    setDrawPattern(source.getDrawPattern());
    setfillPattern(source.getfillPattern());
    setPenColor(source.getPenColor());
    setFillColor(source.getFillColor());
    setFontName(source.getFontName());
    // The getter turns a size not above 0 into 8, so the copy stores 8 where the source may hold
    // 0.
    setFontSize(source.getFontSize());
    for (int32_t i = 0; i < 16; ++i)
        setCustomColor(i, source.getCustomColor(i));
}

bool clsOptionsDesign::assignObject(const infPersistent& other)
{
    // A record of another class gives a null pointer here and is refused before any field changes.
    const auto* source = dynamic_cast<const clsOptionsDesign*>(&other);
    if (!source)
        return false;
    assignObject(source);
    return true;
}
