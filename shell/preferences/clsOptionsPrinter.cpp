#include "shell/preferences/clsOptionsPrinter.h"

#include "core/taggedtext/modBufferIO.h"
#include "shell/preferences/modOptionsCommon.h"

QString clsOptionsPrinter::writeObject() const
{
    using namespace modBufferIO;
    QString c;
    c += writeText(u"PrinterName", m_printerName);
    c += writeBoolean(u"PrintAsGraphics", m_printAsGraphics);
    c += writeBoolean(u"SpoolEachPage", m_spoolEachPage);
    c += writeValue(u"GridLineOption", m_gridLineOption);
    c += writeBoolean(u"PrintColumnCaptions", m_printColumnCaptions);
    c += writeBoolean(u"ReprintFirstCol", m_reprintFirstCol);
    c += writeValue(u"PrinterFontSize", getPrinterFontSize());
    c += writeValue(u"NumberOfCopies", m_numberOfCopies);
    return writeElement(getSaveTag(), c);
}

bool clsOptionsPrinter::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    using modBufferIO::readBoolean;
    using modOptionsCommon::readLong;
    setPrinterName(modBufferIO::readText(buffer, u"PrinterName"));
    setPrintAsGraphics(readBoolean(buffer, u"PrintAsGraphics", false));
    setSpoolEachPage(readBoolean(buffer, u"SpoolEachPage", false));
    if (const auto v = readLong(buffer, u"GridLineOption", 0))
        setGridLineOption(*v);
    setPrintColumnCaptions(readBoolean(buffer, u"PrintColumnCaptions", true));
    setReprintFirstCol(readBoolean(buffer, u"ReprintFirstCol", true));
    if (const auto v = readLong(buffer, u"PrinterFontSize", 9))
        setPrinterFontSize(*v);
    if (const auto v = readLong(buffer, u"NumberOfCopies", 1))
        setNumberOfCopies(*v);
    return true;
}

void clsOptionsPrinter::assignObject(const clsOptionsPrinter* other)
{
    if (!other)
        return;
    setPrinterName(other->getPrinterName());
    setPrintAsGraphics(other->getPrintAsGraphics());
    setSpoolEachPage(other->getSpoolEachPage());
    setGridLineOption(other->getGridLineOption());
    setPrintColumnCaptions(other->getPrintColumnCaptions());
    setReprintFirstCol(other->getReprintFirstCol());
    setNumberOfCopies(other->getNumberOfCopies());
    setPrinterFontSize(other->getPrinterFontSize());
}

bool clsOptionsPrinter::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsOptionsPrinter*>(&other);
    if (!source)
        return false;
    assignObject(source);
    return true;
}
