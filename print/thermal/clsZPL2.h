#pragma once
// The ZPL2 printer settings a document's printer settings own (block
// "AdvancedPrinterSettingsZPL2"): media type and tracking, the print, slew
// and backfeed speeds, darkness, direction, feed mode with its cutter and
// pause choices, backfeed, and the label-top and tear-off adjustments in
// mils (negative shifts allowed). A plain record: every setter stores its
// value unchanged. The fields are public so the command writer reads them
// directly. A block read and not changed is written back exactly as read.
#include "print/thermal/clsThermalSettingsBlock.h"
#include "print/thermal/modThermalPrintMode.h"

#include <QString>
#include <cstdint>

struct clsZPL2Values {
    ThermalPrintMode printMode = ThermalPrintMode::directThermal;
    int32_t pageMode = 0;         // 0 web sensing, 1 mark sensing, 2 continuous
    int32_t printSpeed = 1;       // 0 slow, 1 medium, 2 fast
    int32_t slewSpeed = 1;
    int32_t backfeedSpeed = 1;
    int32_t printDarkness = 1;    // 0 light, 1 medium, 2 dark
    int32_t printOrientation = 1; // 0 top first, other bottom first
    int32_t feedMode = 0;         // 0 tear off, 1 peel off, 2 rewind, 3 cut
    bool pauseAfterCut = false;
    int32_t pauseMode = 0;
    int32_t pauseInterval = 0;
    int32_t cutterMode = 1;
    int32_t cutterInterval = 1;
    int32_t backfeedMode = 0;
    int32_t backfeedPercentage = 0;
    int32_t topAdjustment = 0;
    int32_t tearOffAdjustment = 0;
    bool operator==(const clsZPL2Values&) const = default;
};

class clsZPL2 : public clsThermalSettingsBlock<clsZPL2, clsZPL2Values> {
public:
    QString className() const override { return QStringLiteral("clsZPL2"); }
    QString getSaveTag() const override { return QStringLiteral("AdvancedPrinterSettingsZPL2"); }

    ThermalPrintMode getPrintMode() const { return printMode; }
    void setPrintMode(ThermalPrintMode v) { printMode = v; }
    int32_t getPageMode() const { return pageMode; }
    void setPageMode(int32_t v) { pageMode = v; }
    int32_t getPrintSpeed() const { return printSpeed; }
    void setPrintSpeed(int32_t v) { printSpeed = v; }
    int32_t getSlewSpeed() const { return slewSpeed; }
    void setSlewSpeed(int32_t v) { slewSpeed = v; }
    int32_t getBackfeedSpeed() const { return backfeedSpeed; }
    void setBackfeedSpeed(int32_t v) { backfeedSpeed = v; }
    int32_t getPrintDarkness() const { return printDarkness; }
    void setPrintDarkness(int32_t v) { printDarkness = v; }
    int32_t getPrintOrientation() const { return printOrientation; }
    void setPrintOrientation(int32_t v) { printOrientation = v; }
    int32_t getFeedMode() const { return feedMode; }
    void setFeedMode(int32_t v) { feedMode = v; }
    int32_t getPauseMode() const { return pauseMode; }
    void setPauseMode(int32_t v) { pauseMode = v; }
    int32_t getPauseInterval() const { return pauseInterval; }
    void setPauseInterval(int32_t v) { pauseInterval = v; }
    bool getPauseAfterCut() const { return pauseAfterCut; }
    void setPauseAfterCut(bool v) { pauseAfterCut = v; }
    int32_t getCutterMode() const { return cutterMode; }
    void setCutterMode(int32_t v) { cutterMode = v; }
    int32_t getCutterInterval() const { return cutterInterval; }
    void setCutterInterval(int32_t v) { cutterInterval = v; }
    int32_t getBackfeedMode() const { return backfeedMode; }
    void setBackfeedMode(int32_t v) { backfeedMode = v; }
    int32_t getBackfeedPercentage() const { return backfeedPercentage; }
    void setBackfeedPercentage(int32_t v) { backfeedPercentage = v; }
    int32_t getTopAdjustment() const { return topAdjustment; }
    void setTopAdjustment(int32_t v) { topAdjustment = v; }
    int32_t getTearOffAdjustment() const { return tearOffAdjustment; }
    void setTearOffAdjustment(int32_t v) { tearOffAdjustment = v; }

private:
    friend class clsThermalSettingsBlock<clsZPL2, clsZPL2Values>;
    // Reads the keys from any text holding them (the printer settings hand
    // their whole block). A missing or empty key takes its default on
    // reading, which prints top first; a number beyond 32 bits leaves the
    // field as it was.
    void readFields(const QString& buffer);
    // The block: the elements in their stored order inside the tag.
    QString writeBlock() const;
};
