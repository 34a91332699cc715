#pragma once
// The EPL2 printer settings a document's printer settings own (block
// "AdvancedPrinterSettingsEPL2"): media handling, speed, darkness,
// direction, tap-to-print, top-of-form backup and the cutter; lengths in
// mils, turned into dots only by the command writer. A plain record: every
// setter stores its value unchanged. The fields are public so the command
// writer reads them directly. A block read and not changed is written back
// exactly as it was read.
#include "print/thermal/clsThermalSettingsBlock.h"
#include "print/thermal/modThermalPrintMode.h"

#include <QString>
#include <cstdint>

struct clsEPL2Values {
    ThermalPrintMode printMode = ThermalPrintMode::directThermal;
    int32_t pageMode = 0;         // 0 gaps, 1 notches, 2 marks, 3 continuous
    int32_t printSpeed = 1;       // 0 slow, 1 medium, 2 fast
    int32_t printDarkness = 1;    // 0 light, 1 medium, 2 dark
    int32_t printOrientation = 0; // 0 top first, 1 bottom first
    int32_t cutterMode = 0;       // 0 off, 1 each label, 2 job, 3 interval
    bool tapToPrint = false;
    bool topOfFormBackup = true;
    int32_t gapHeight = 125;
    int32_t gapOffset = 0;
    int32_t markHeight = 125;
    int32_t markOffset = 125;
    int32_t cutterInterval = 1;
    int32_t cutPosition = 500;
    int32_t extraFeed = 0;
    bool operator==(const clsEPL2Values&) const = default;
};

class clsEPL2 : public clsThermalSettingsBlock<clsEPL2, clsEPL2Values> {
public:
    QString className() const override { return QStringLiteral("clsEPL2"); }
    QString getSaveTag() const override { return QStringLiteral("AdvancedPrinterSettingsEPL2"); }

    int32_t getGapOffset() const { return gapOffset; }
    void setGapOffset(int32_t v) { gapOffset = v; }
    int32_t getMarkHeight() const { return markHeight; }
    void setMarkHeight(int32_t v) { markHeight = v; }
    int32_t getMarkOffset() const { return markOffset; }
    void setMarkOffset(int32_t v) { markOffset = v; }
    int32_t getCutterInterval() const { return cutterInterval; }
    void setCutterInterval(int32_t v) { cutterInterval = v; }
    int32_t getCutPosition() const { return cutPosition; }
    void setCutPosition(int32_t v) { cutPosition = v; }
    int32_t getExtraFeed() const { return extraFeed; }
    void setExtraFeed(int32_t v) { extraFeed = v; }
    ThermalPrintMode getPrintMode() const { return printMode; }
    void setPrintMode(ThermalPrintMode v) { printMode = v; }
    int32_t getPageMode() const { return pageMode; }
    void setPageMode(int32_t v) { pageMode = v; }
    int32_t getPrintSpeed() const { return printSpeed; }
    void setPrintSpeed(int32_t v) { printSpeed = v; }
    int32_t getPrintDarkness() const { return printDarkness; }
    void setPrintDarkness(int32_t v) { printDarkness = v; }
    int32_t getPrintOrientation() const { return printOrientation; }
    void setPrintOrientation(int32_t v) { printOrientation = v; }
    int32_t getCutterMode() const { return cutterMode; }
    void setCutterMode(int32_t v) { cutterMode = v; }
    bool getTapToPrint() const { return tapToPrint; }
    void setTapToPrint(bool v) { tapToPrint = v; }
    bool getTopOfFormBackup() const { return topOfFormBackup; }
    void setTopOfFormBackup(bool v) { topOfFormBackup = v; }
    int32_t getGapHeight() const { return gapHeight; }
    void setGapHeight(int32_t v) { gapHeight = v; }

private:
    friend class clsThermalSettingsBlock<clsEPL2, clsEPL2Values>;
    // Reads the keys from any text holding them (the printer settings hand
    // their whole block); a missing key takes its default.
    void readFields(const QString& buffer);
    // The block: the elements in their stored order inside the tag.
    QString writeBlock() const;
};
