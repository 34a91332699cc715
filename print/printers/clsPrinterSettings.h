#pragma once
// The printer settings of one design document (block "Printer"): which
// printer prints it and how (its printer type), the paper tray, paper type,
// paper size and print quality chosen for it, the print method (native or
// as a picture, inverted), spooling, crop marks, the side to print and two
// calibration offsets, and the advanced blocks of the two label-printer
// languages, kept as they were read. The printer is bound per job by
// synchronizeWithPrinter; nothing here changes a system-wide default.
// A block read and not changed is written back exactly as it was read.
#include "core/taggedtext/infPersistent.h"
#include "print/engine/clsPaperMetrics.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/modPrintSide.h"
#include "print/thermal/clsEPL2.h"
#include "print/thermal/clsZPL2.h"

#include <QString>
#include <cstdint>
#include <optional>

class clsDocument;

class clsPrinterSettings : public infPersistent {
public:
    clsPrinterSettings();

    // The document's printer settings; nullptr while the document keeps
    // them as their stored block (this class not registered).
    static std::shared_ptr<clsPrinterSettings> ofDocument(const clsDocument& document);

    QString className() const override { return QStringLiteral("clsPrinterSettings"); }
    QString getSaveTag() const override { return QStringLiteral("Printer"); }
    QString writeObject() const override;
    // Reads every key of the block (a missing one leaves the value the
    // record's rules give); an old release's "PrinterSettings" section is
    // read the same way.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    int32_t getPrinterType() const { return m_f.printerType; }
    void setPrinterType(int32_t type) { m_f.printerType = type; }
    PrinterPtr getPrinterObject() const { return m_printer; }
    // Another printer has its own paper margins: they are read again.
    void setPrinterObject(PrinterPtr printer)
    {
        m_printer = std::move(printer);
        m_metrics.reset();
    }
    QString getPrinterName() const { return m_f.printerName; }
    void setPrinterName(const QString& name) { m_f.printerName = name; }
    // The three numbers store only values above 0.
    int32_t getBinNumber() const { return m_f.bin; }
    void setBinNumber(int32_t v);
    int32_t getPaperTypeNumber() const { return m_f.paperType; }
    void setPaperTypeNumber(int32_t v);
    int32_t getPaperNumber() const { return m_f.paper; }
    void setPaperNumber(int32_t v);
    bool getPrintAsGraphics() const { return m_f.printAsGraphics; }
    void setPrintAsGraphics(bool on) { m_f.printAsGraphics = on; }
    bool getPrintInverted() const { return m_f.printInverted; }
    void setPrintInverted(bool on) { m_f.printInverted = on; }
    int32_t getCropMarks() const { return m_f.cropMarks; }
    void setCropMarks(int32_t kind) { m_f.cropMarks = kind; }
    bool getSpoolEachPage() const { return m_f.spoolEachPage; }
    void setSpoolEachPage(bool on) { m_f.spoolEachPage = on; }
    PrintSide getPrintSide() const { return modPrintSide::fromStored(m_f.printSide); }
    void setPrintSide(PrintSide side) { m_f.printSide = modPrintSide::toStored(side); }
    bool isFrontSide() const { return getPrintSide() == PrintSide::front; }
    double getXCalibration() const { return m_f.xCalibration; }
    void setXCalibration(double v) { m_f.xCalibration = v; }
    double getYCalibration() const { return m_f.yCalibration; }
    void setYCalibration(double v) { m_f.yCalibration = v; }
    int32_t getPrintQuality() const { return m_f.printQuality; }
    // The label-printer languages' settings: the record's own instances,
    // edited in place; a setter holds the given instance itself.
    std::shared_ptr<clsEPL2> getAdvancedPrinterSettingsEPL2();
    void setAdvancedPrinterSettingsEPL2(std::shared_ptr<clsEPL2> settings) { m_epl2 = std::move(settings); }
    std::shared_ptr<clsZPL2> getAdvancedPrinterSettingsZPL2();
    void setAdvancedPrinterSettingsZPL2(std::shared_ptr<clsZPL2> settings) { m_zpl2 = std::move(settings); }
    void setPrintQuality(int32_t v) { m_f.printQuality = v; }

    // The resolution the printer prints at: its own when it reports one,
    // else 203 for a thermal label printer and 300 for any other.
    int32_t getPrintDPI() const;
    // The metrics of that paper on the bound printer (cached for one paper).
    clsPaperMetrics getPaperMetrics(int32_t paperNumber);

    // Binds the record to its printer (the default printer when its own is
    // not here, detecting that printer's type), offers it the record's bin,
    // paper type, paper and quality, and reads back what it holds.
    void synchronizeWithPrinter();
    // The named printer is not here: the record is bound to the default
    // printer for now and still names its own.
    bool isPrinterMissing() const { return m_printerMissing; }
    // Takes the bound printer's paper that fits a page of that size; false
    // when none fits.
    bool autoSelectPaper(double pageWidth, double pageHeight, int32_t orientation);

private:
    struct Fields {
        QString printerName;
        int32_t printerType = 9;
        int32_t bin = 1;
        int32_t paperType = 1;
        int32_t paper = 1;
        bool printAsGraphics = false;
        bool printInverted = false;
        int32_t cropMarks = 0;
        bool spoolEachPage = false;
        int32_t printSide = 0; // as stored: a number read is written back as it was
        double xCalibration = 0;
        double yCalibration = 0;
        int32_t printQuality = 0;
        bool operator==(const Fields&) const = default;
    };
    bool selectPrinter();

    Fields m_f;
    std::shared_ptr<clsEPL2> m_epl2 = std::make_shared<clsEPL2>();
    std::shared_ptr<clsZPL2> m_zpl2 = std::make_shared<clsZPL2>();
    PrinterPtr m_printer;
    bool m_printerMissing = false;
    std::optional<clsPaperMetrics> m_metrics;
    // The block as read, written back while the fields are unchanged.
    QString m_readText;
    std::optional<Fields> m_readFields;
};
