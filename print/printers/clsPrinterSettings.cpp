/*
 * Keeps one document's printer choices as a record read from and written to tagged text, and binds
 * that record to a real printer when a job needs one. The stored values sit together in m_f, so a
 * copy taken at the end of a read can later be compared as a whole, and an untouched block goes
 * back as its original text. Binding runs through selectPrinter, which fills m_printer;
 * synchronizeWithPrinter then hands the record's numbers to it and takes back what it holds. Paper
 * metrics belong to the bound printer, so their cache is dropped or copied along when the binding
 * changes.
 */
#include "print/printers/clsPrinterSettings.h"

#include "core/files/modUNCName.h"

#include "core/taggedtext/modBufferIO.h"
#include "document/clsDocument.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "print/printers/modKVH.h"
#include "print/printers/modPrinterTypes.h"
#include "texts/modCLShare.h"

#include <QRegularExpression>

namespace {

constexpr int32_t kThermalDpi = 203;
constexpr int32_t kDefaultDpi = 300;

// Empty when the value does not convert to a number; the callers pick their own substitute with
// value_or.
std::optional<int32_t> readLong(const QString& buffer, QStringView key)
{
    return rt::toInt32(modBufferIO::readValue(buffer, key));
}

} // namespace

clsPrinterSettings::clsPrinterSettings() = default;

std::shared_ptr<clsPrinterSettings> clsPrinterSettings::ofDocument(const clsDocument& document)
{
    return std::dynamic_pointer_cast<clsPrinterSettings>(document.getPrinterSettings());
}

// Ignoring 0 lets readObject pass 0 for a missing key: a new record whose block has no BinNumber
// keeps bin 1. The paper type and paper setters work the same way.
void clsPrinterSettings::setBinNumber(int32_t v)
{
    if (v > 0)
        m_f.bin = v;
}

void clsPrinterSettings::setPaperTypeNumber(int32_t v)
{
    if (v > 0)
        m_f.paperType = v;
}

void clsPrinterSettings::setPaperNumber(int32_t v)
{
    if (v > 0)
        m_f.paper = v;
}

QString clsPrinterSettings::writeObject() const
{
    // A record whose block was set to null still writes that block, with the values of a default
    // instance.
    const QString epl2 = m_epl2 ? m_epl2->writeObject() : clsEPL2().writeObject();
    const QString zpl2 = m_zpl2 ? m_zpl2->writeObject() : clsZPL2().writeObject();
    // The kept text is returned only if three things still match the read: the plain fields, the
    // EPL2 block and the ZPL2 block. The two blocks answer for themselves because they are edited
    // in place through shared pointers, which m_f cannot notice.
    if (m_readFields && *m_readFields == m_f && m_epl2 && m_epl2->isUnchangedSinceRead() && m_zpl2 &&
        m_zpl2->isUnchangedSinceRead())
        return m_readText;
    using namespace modBufferIO;
    QString body = writeText(u"PrinterName", m_f.printerName);
    body += writeValue(u"BinNumber", m_f.bin);
    body += writeValue(u"PaperTypeNumber", m_f.paperType);
    body += writeValue(u"PaperNumber", m_f.paper);
    body += writeValue(u"CropMarks", m_f.cropMarks);
    body += writeValue(u"PrintSide", m_f.printSide);
    body += writeValue(u"XCaliberation", m_f.xCalibration);
    body += writeValue(u"YCaliberation", m_f.yCalibration);
    body += writeBoolean(u"PrintAsGraphics", m_f.printAsGraphics);
    body += writeBoolean(u"PrintInverted", m_f.printInverted);
    body += writeBoolean(u"SpoolEachPage", m_f.spoolEachPage);
    body += writeValue(u"PrintQuality", m_f.printQuality);
    body += writeValue(u"PrinterType", m_f.printerType);
    body += epl2;
    body += zpl2;
    return writeElement(getSaveTag(), body);
}

bool clsPrinterSettings::readObject(const QString& text)
{
    using namespace modBufferIO;
    // An old release wrote its items between pound tags.
    static const QRegularExpression closeTag(QStringLiteral("<##(\\w+)##>"));
    static const QRegularExpression openTag(QStringLiteral("<#(\\w+)#>"));
    QString buffer = text;
    // Turns "<#BinNumber#>3<##BinNumber##>" into "<BinNumber>3</BinNumber>", so the reads below
    // need to know one tag form only.
    if (buffer.contains(u"<#"))
        buffer = buffer.replace(closeTag, QStringLiteral("</\\1>")).replace(openTag, QStringLiteral("<\\1>"));
    try {
        // The shared name this computer wrote for its own printer reads as
        // that printer's own name; another station's stays as it was.
        m_f.printerName = modUNCName::getLocalPrinterName(readText(buffer, u"PrinterName"));
        setBinNumber(readLong(buffer, u"BinNumber").value_or(0));
        setPaperTypeNumber(readLong(buffer, u"PaperTypeNumber").value_or(0));
        setPaperNumber(readLong(buffer, u"PaperNumber").value_or(0));
        m_f.cropMarks = readLong(buffer, u"CropMarks").value_or(0);
        m_f.printSide = readLong(buffer, u"PrintSide").value_or(0);
        m_f.xCalibration = readValue(buffer, u"XCaliberation");
        m_f.yCalibration = readValue(buffer, u"YCaliberation");
        m_f.printAsGraphics = readBoolean(buffer, u"PrintAsGraphics", false);
        m_f.printInverted = readBoolean(buffer, u"PrintInverted", false);
        m_f.spoolEachPage = readBoolean(buffer, u"SpoolEachPage", false);
        m_f.printQuality = readLong(buffer, u"PrintQuality").value_or(0);
        // A missing or unreadable type counts as 8, not as the 9 a new record starts with. A
        // stored ptNoPrinter is skipped and leaves the type the record already has.
        const int32_t type = rt::toInt32(readValue(buffer, u"PrinterType", 8)).value_or(8);
        if (type != modPrinterTypes::ptNoPrinter)
            m_f.printerType = type;
        // Both blocks read from the same buffer as the plain fields, and the getters create an
        // instance first if a setter left null.
        getAdvancedPrinterSettingsEPL2()->readObject(buffer);
        getAdvancedPrinterSettingsZPL2()->readObject(buffer);
    } catch (...) {
        // An exception ends the reading but not the load: fields assigned before it stay, the rest
        // keep their earlier values, and the method still returns true.
        rt::clearError();
    }
    m_metrics.reset();
    // A whole "Printer" element is kept to be written back unchanged; an
    // old section's content is written in the current form.
    const QString trimmed = buffer.trimmed();
    if (trimmed.startsWith(QStringLiteral("<Printer>")) && trimmed.endsWith(QStringLiteral("</Printer>"))) {
        m_readText = buffer;
        // The copy is taken after the setters and the printer name conversion have run, so it
        // holds the values as the record understands them. A shared name read as a local one
        // therefore does not count as a change, and the stored text keeps the shared name.
        m_readFields = m_f;
    } else {
        m_readText.clear();
        // Without this copy writeObject cannot take its shortcut and builds the block from the
        // fields.
        m_readFields.reset();
    }
    return true;
}

bool clsPrinterSettings::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsPrinterSettings*>(&other);
    if (!o)
        return false;
    m_f = o->m_f;
    // The contents are copied into this record's own instance, so later edits to one record's
    // block do not go through the other's pointer. If the other record has no block, this one
    // keeps its own.
    if (o->m_epl2)
        getAdvancedPrinterSettingsEPL2()->assignObject(*o->m_epl2);
    if (o->m_zpl2)
        getAdvancedPrinterSettingsZPL2()->assignObject(*o->m_zpl2);
    // The printer object itself is shared by both records afterwards. The metrics read from it
    // come along, since they are valid for the same printer.
    m_printer = o->m_printer;
    m_printerMissing = o->m_printerMissing;
    m_metrics = o->m_metrics;
    // The text and the field copy must travel together: writeObject returns the text on the
    // strength of the comparison with those fields.
    m_readText = o->m_readText;
    m_readFields = o->m_readFields;
    return true;
}

std::shared_ptr<clsEPL2> clsPrinterSettings::getAdvancedPrinterSettingsEPL2()
{
    if (!m_epl2)
        m_epl2 = std::make_shared<clsEPL2>();
    return m_epl2;
}

std::shared_ptr<clsZPL2> clsPrinterSettings::getAdvancedPrinterSettingsZPL2()
{
    if (!m_zpl2)
        m_zpl2 = std::make_shared<clsZPL2>();
    return m_zpl2;
}

int32_t clsPrinterSettings::getPrintDPI() const
{
    const int32_t fallback = modPrinterTypes::isThermalPrinterType(m_f.printerType) ? kThermalDpi : kDefaultDpi;
    return modKVH::getPrinterDPI(m_printer.get(), fallback);
}

clsPaperMetrics clsPrinterSettings::getPaperMetrics(int32_t paperNumber)
{
    // One paper is remembered at a time, so asking for two papers in turn reads the printer on
    // each call.
    if (m_metrics && m_metrics->paper_number == paperNumber)
        return *m_metrics;
    m_metrics = modKVH::getPaperMetrics(m_printer.get(), paperNumber);
    return *m_metrics;
}

bool clsPrinterSettings::selectPrinter()
{
    try {
        if (m_printer && m_printer->deviceName() == m_f.printerName && m_printer->isAvailable()) {
            m_printerMissing = false;
            return true;
        }
        PrinterPtr printer = modKVH::kvhSelectPrinter(m_f.printerName);
        // An empty name is no missing printer: the record has simply not chosen one yet.
        m_printerMissing = !printer && !m_f.printerName.isEmpty();
        if (!printer) {
            // The job runs on the default printer, but the document keeps
            // naming its own until the user chooses another.
            printer = modKVH::kvhSelectPrinter(modKVH::kvhGetDefaultPrinterName());
            if (!printer)
                return false;
            // Only a record without a name adopts the default printer's name and detected type.
            // One that names an absent printer keeps both its name and its type.
            if (!m_printerMissing) {
                m_f.printerName = printer->deviceName();
                m_f.printerType = modKVH::kvhDetectPrinterType(printer.get());
            }
        }
        m_printer = std::move(printer);
        // The cached metrics were read from the previous printer and may have the same paper
        // number, so the number check alone would not reject them.
        m_metrics.reset();
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("selectPrinter"), &e);
        return false;
    }
}

void clsPrinterSettings::synchronizeWithPrinter()
{
    selectPrinter();
    // The pointer decides whether to go on, not the result of the selection.
    clsPrinter* printer = m_printer.get();
    if (!printer)
        return;
    modKVH::setPaperBin(printer, static_cast<int16_t>(m_f.bin));
    modKVH::setMediaType(printer, m_f.paperType);
    modKVH::setPaperNumber(printer, static_cast<int16_t>(m_f.paper));
    modKVH::setPrintQuality(printer, m_f.printQuality);
    if (!printer->isAvailable())
        return;
    // What the printer reports replaces what was asked for, but only above 0, so a printer
    // answering 0 for the bin leaves the recorded bin. The print quality below is taken over
    // without that limit.
    setBinNumber(modKVH::getPaperBin(printer));
    setPaperTypeNumber(modKVH::getMediaType(printer));
    setPaperNumber(modKVH::getPaperNumber(printer));
    m_f.printQuality = modKVH::getPrintQuality(printer);
}

bool clsPrinterSettings::autoSelectPaper(double pageWidth, double pageHeight, int32_t orientation)
{
    try {
        const int16_t paper = modKVH::findPaperNumberForSize(m_printer.get(), pageWidth, pageHeight, orientation);
        if (paper < 1)
            return false;
        // Changes the record only; the printer receives the number with the next
        // synchronizeWithPrinter.
        setPaperNumber(paper);
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsPrinterSettings.autoSelectPaper"), &e);
        return false;
    }
}
