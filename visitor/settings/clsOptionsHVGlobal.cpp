/*
 * Turns the visitor program's company-wide options into a tagged block and back, and copies them
 * between records. Plain values go straight between members and items, while the picture is left
 * to m_graphic, which writes, stores and assigns itself. An option added here needs a line in
 * writeObject, readObject and assignObject alike.
 */
#include "visitor/settings/clsOptionsHVGlobal.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOPicture.h"
#include "shell/preferences/clsHalvernGeneralOptions.h"
#include "shell/preferences/modOptionsCommon.h"

// Hands over the two functions themselves, not their results.
clsOptionsHVGlobal::clsOptionsHVGlobal()
    : m_graphic(&clsHalvernGeneralOptions::getBuiltInScanImage, &clsHalvernGeneralOptions::getBuiltInScanBlock)
{
}

void clsOptionsHVGlobal::setScanScreenGraphic(modPictureFile::Picture picture)
{
    m_graphic.set(std::move(picture));
}

QString clsOptionsHVGlobal::getScanScreenText() const
{
    return m_text.isEmpty() ? QStringLiteral("Please swipe your card") : m_text;
}

QString clsOptionsHVGlobal::writeObject() const
{
    using namespace modBufferIO;
    QString c;
    c += m_graphic.write(u"ScanScreenGraphic");
    c += writeValue(u"ScanScreenBackgroundColor", m_backgroundColor);
    // Writes the prompt as shown, so an empty m_text is stored as the default sentence.
    c += writeText(u"ScanScreenText", getScanScreenText());
    c += writeBoolean(u"ShowScanScreenGraphic", m_showGraphic);
    c += writeValue(u"ScanScreenGraphicPosition", m_position);
    c += writeBoolean(u"CullLogsByAge", m_cullByAge);
    c += writeBoolean(u"CullLogsByTotalEntries", m_cullByEntries);
    c += writeValue(u"CullLogsMaxEntries", m_maxEntries);
    c += writeValue(u"CullLogsMaxAge", m_maxAge);
    return writeElement(getSaveTag(), c);
}

bool clsOptionsHVGlobal::readObject(const QString& buffer)
{
    using modOptionsCommon::readLong;
    if (buffer.isEmpty())
        return false;
    m_graphic.setStored(buffer, u"ScanScreenGraphic");
    // White is given twice: as readLong's default, and again for when readLong returns no value.
    // The numbers below follow the same pattern.
    m_backgroundColor = readLong(buffer, u"ScanScreenBackgroundColor", kWhite).value_or(kWhite);
    m_text = modBufferIO::readText(buffer, u"ScanScreenText");
    m_showGraphic = modBufferIO::readBoolean(buffer, u"ShowScanScreenGraphic", true);
    // Blocks written before the position was kept stretch their picture.
    m_position = readLong(buffer, u"ScanScreenGraphicPosition", kStretch).value_or(kStretch);
    m_cullByAge = modBufferIO::readBoolean(buffer, u"CullLogsByAge", false);
    m_cullByEntries = modBufferIO::readBoolean(buffer, u"CullLogsByTotalEntries", false);
    // This limit and the age limit below repeat the members' initial values in the class, so
    // change them together.
    m_maxEntries = readLong(buffer, u"CullLogsMaxEntries", 10000).value_or(10000);
    m_maxAge = readLong(buffer, u"CullLogsMaxAge", 1000).value_or(1000);
    return true;
}

bool clsOptionsHVGlobal::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsOptionsHVGlobal*>(&other);
    if (!o)
        return false;
    m_graphic.assign(o->m_graphic);
    m_backgroundColor = o->getBackgroundColor();
    // Takes the prompt through its getter, so a source with an empty text gives the copy the
    // default sentence, not an empty one.
    m_text = o->getScanScreenText();
    m_showGraphic = o->getShowScanScreenGraphic();
    m_position = o->getScanScreenGraphicPosition();
    m_cullByAge = o->getCullLogsByAge();
    m_cullByEntries = o->getCullLogsByTotalEntries();
    m_maxAge = o->getCullLogsMaxAge();
    m_maxEntries = o->getCullLogsMaxEntries();
    return true;
}
