/*
 * Keeps the grid settings within their rules and converts them to and from one tagged block.
 * Reading and copying both go through the setters, so a stored value outside the rules is
 * corrected on its way in. Unlike in clsOptionsDesign, a number that cannot be read as a 32-bit
 * value does not end the read.
 */
#include "shell/preferences/clsOptionsGrid.h"

#include "core/taggedtext/modBufferIO.h"
#include "shell/preferences/modOptionsCommon.h"

clsOptionsGrid::clsOptionsGrid()
{
    // Passes the initial colour through the same conversion as later ones.
    setGridColor(0xC0C0C0);
}

void clsOptionsGrid::setGridSize(double value)
{
    m_gridSize = value > 0.0 ? value : 1.0;
}

void clsOptionsGrid::setGridColor(int32_t color)
{
    m_gridColor = modOptionsCommon::getUnreservedColor(color);
}

void clsOptionsGrid::setGridStyle(int32_t value)
{
    m_gridStyle = (value == 1 || value == 2) ? value : 1;
}

QString clsOptionsGrid::writeObject() const
{
    QString content;
    content += modBufferIO::writeValue(u"GridSize", m_gridSize);
    content += modBufferIO::writeBoolean(u"GridVisibility", m_gridVisibility);
    content += modBufferIO::writeValue(u"GridColor", m_gridColor);
    content += modBufferIO::writeValue(u"GridStyle", m_gridStyle);
    return modBufferIO::writeElement(getSaveTag(), content);
}

bool clsOptionsGrid::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    // A missing size reads as 100, but a stored 0 becomes 1.0 in the setter.
    setGridSize(modBufferIO::readValue(buffer, u"GridSize", 100));
    setGridVisibility(modBufferIO::readBoolean(buffer, u"GridVisibility", true));
    // An empty result skips the setter, so the field keeps its former value and the read goes on
    // to the style.
    if (const auto color = modOptionsCommon::readLong(buffer, u"GridColor"))
        setGridColor(*color);
    if (const auto style = modOptionsCommon::readLong(buffer, u"GridStyle"))
        setGridStyle(*style);
    return true;
}

void clsOptionsGrid::assignObject(const clsOptionsGrid* other)
{
    const clsOptionsGrid fresh;
    const clsOptionsGrid& source = other ? *other : fresh;
    setGridSize(source.getGridSize());
    setGridVisibility(source.getGridVisibility());
    setGridColor(source.getGridColor());
    setGridStyle(source.getGridStyle());
}

bool clsOptionsGrid::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsOptionsGrid*>(&other);
    if (!source)
        return false;
    assignObject(source);
    return true;
}
