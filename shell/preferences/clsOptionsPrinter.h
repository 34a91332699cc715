#pragma once
// A user's printing choices and report-print settings. Block "Options":
// PrinterName, PrintAsGraphics, SpoolEachPage, GridLineOption,
// PrintColumnCaptions, ReprintFirstCol, PrinterFontSize, NumberOfCopies
// (the font size before the copies).
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <cstdint>

class clsOptionsPrinter : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsOptionsPrinter"); }
    QString getSaveTag() const override { return QStringLiteral("Options"); }
    QString writeObject() const override;
    // An empty buffer changes nothing and gives false.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given changes nothing.
    void assignObject(const clsOptionsPrinter* other);

    void setPrinterName(const QString& v) { m_printerName = v; }
    QString getPrinterName() const { return m_printerName; }
    void setPrintAsGraphics(bool v) { m_printAsGraphics = v; }
    bool getPrintAsGraphics() const { return m_printAsGraphics; }
    void setSpoolEachPage(bool v) { m_spoolEachPage = v; }
    bool getSpoolEachPage() const { return m_spoolEachPage; }
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    void setGridLineOption(int32_t v) { m_gridLineOption = v; }
    int32_t getGridLineOption() const { return m_gridLineOption; }
    void setPrintColumnCaptions(bool v) { m_printColumnCaptions = v; }
    bool getPrintColumnCaptions() const { return m_printColumnCaptions; }
    void setReprintFirstCol(bool v) { m_reprintFirstCol = v; }
    bool getReprintFirstCol() const { return m_reprintFirstCol; }
    void setNumberOfCopies(int32_t v) { m_numberOfCopies = v; }
    int32_t getNumberOfCopies() const { return m_numberOfCopies; }
    void setPrinterFontSize(int32_t v) { m_printerFontSize = v; }
    // 9 while the stored size is not above 0.
    int32_t getPrinterFontSize() const { return m_printerFontSize > 0 ? m_printerFontSize : 9; }

private:
    QString m_printerName;
    bool m_printAsGraphics = false;
    bool m_spoolEachPage = false;
    int32_t m_gridLineOption = 0;
    bool m_printColumnCaptions = true;
    bool m_reprintFirstCol = true;
    int32_t m_numberOfCopies = 1;
    int32_t m_printerFontSize = 9;
};
