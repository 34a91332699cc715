#include "print/thermal/clsZPL2.h"

#include "core/taggedtext/modBufferIO.h"
#include "print/thermal/modThermalSettingsIO.h"

using modThermalSettingsIO::readWhole;

QString clsZPL2::writeBlock() const
{
    using namespace modBufferIO;
    QString t = writeValue(u"ZPL2PrintMode", modThermalPrintMode::toStored(printMode));
    t += writeValue(u"ZPL2PageMode", pageMode);
    t += writeValue(u"ZPL2PrintSpeed", printSpeed);
    t += writeValue(u"ZPL2SlewSpeed", slewSpeed);
    t += writeValue(u"ZPL2BackfeedSpeed", backfeedSpeed);
    t += writeValue(u"ZPL2PrintDarkness", printDarkness);
    t += writeValue(u"ZPL2PrintOrientation", printOrientation);
    t += writeValue(u"ZPL2FeedMode", feedMode);
    t += writeBoolean(u"ZPL2PauseAfterCut", pauseAfterCut);
    t += writeValue(u"ZPL2PauseMode", pauseMode);
    t += writeValue(u"ZPL2PauseInterval", pauseInterval);
    t += writeValue(u"ZPL2CutterMode", cutterMode);
    t += writeValue(u"ZPL2CutterInterval", cutterInterval);
    t += writeValue(u"ZPL2BackfeedMode", backfeedMode);
    t += writeValue(u"ZPL2BackfeedPercentage", backfeedPercentage);
    t += writeValue(u"ZPL2TopAdjustment", topAdjustment);
    t += writeValue(u"ZPL2TearOffAdjustment", tearOffAdjustment);
    return writeElement(getSaveTag(), t);
}

void clsZPL2::readFields(const QString& b)
{
    printMode = modThermalPrintMode::fromStored(
        readWhole(b, u"ZPL2PrintMode", 0, modThermalPrintMode::toStored(printMode)));
    pageMode = readWhole(b, u"ZPL2PageMode", 0, pageMode);
    printSpeed = readWhole(b, u"ZPL2PrintSpeed", 1, printSpeed);
    slewSpeed = readWhole(b, u"ZPL2SlewSpeed", 1, slewSpeed);
    backfeedSpeed = readWhole(b, u"ZPL2BackfeedSpeed", 1, backfeedSpeed);
    printDarkness = readWhole(b, u"ZPL2PrintDarkness", 1, printDarkness);
    // A stored block without a direction prints top first, unlike a new one.
    printOrientation = readWhole(b, u"ZPL2PrintOrientation", 0, printOrientation);
    feedMode = readWhole(b, u"ZPL2FeedMode", 0, feedMode);
    pauseAfterCut = modBufferIO::readBoolean(b, u"ZPL2PauseAfterCut", false);
    pauseMode = readWhole(b, u"ZPL2PauseMode", 0, pauseMode);
    pauseInterval = readWhole(b, u"ZPL2PauseInterval", 0, pauseInterval);
    cutterMode = readWhole(b, u"ZPL2CutterMode", 1, cutterMode);
    cutterInterval = readWhole(b, u"ZPL2CutterInterval", 1, cutterInterval);
    backfeedMode = readWhole(b, u"ZPL2BackfeedMode", 0, backfeedMode);
    backfeedPercentage = readWhole(b, u"ZPL2BackfeedPercentage", 0, backfeedPercentage);
    topAdjustment = readWhole(b, u"ZPL2TopAdjustment", 0, topAdjustment);
    tearOffAdjustment = readWhole(b, u"ZPL2TearOffAdjustment", 0, tearOffAdjustment);
}
