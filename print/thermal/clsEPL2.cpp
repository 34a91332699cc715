#include "print/thermal/clsEPL2.h"

#include "core/taggedtext/modBufferIO.h"
#include "print/thermal/modThermalSettingsIO.h"

using modThermalSettingsIO::readWhole;

QString clsEPL2::writeBlock() const
{
    using namespace modBufferIO;
    QString t = writeValue(u"EPL2PrintMode", modThermalPrintMode::toStored(printMode));
    t += writeValue(u"EPL2PageMode", pageMode);
    t += writeValue(u"EPL2GapHeight", gapHeight);
    t += writeValue(u"EPL2PrintSpeed", printSpeed);
    t += writeValue(u"EPL2PrintDarkness", printDarkness);
    t += writeValue(u"EPL2PrintOrientation", printOrientation);
    t += writeValue(u"EPL2CutterMode", cutterMode);
    t += writeBoolean(u"EPL2TapToPrint", tapToPrint);
    t += writeBoolean(u"EPL2TopOfFormBackup", topOfFormBackup);
    t += writeValue(u"EPL2GapOffset", gapOffset);
    t += writeValue(u"EPL2MarkHeight", markHeight);
    t += writeValue(u"EPL2MarkOffset", markOffset);
    t += writeValue(u"EPL2CutterInterval", cutterInterval);
    t += writeValue(u"EPL2CutPosition", cutPosition);
    t += writeValue(u"EPL2ExtraFeed", extraFeed);
    return writeElement(getSaveTag(), t);
}

void clsEPL2::readFields(const QString& b)
{
    printMode = modThermalPrintMode::fromStored(
        readWhole(b, u"EPL2PrintMode", 0, modThermalPrintMode::toStored(printMode)));
    pageMode = readWhole(b, u"EPL2PageMode", 0, pageMode);
    gapHeight = readWhole(b, u"EPL2GapHeight", 125, gapHeight);
    printSpeed = readWhole(b, u"EPL2PrintSpeed", 1, printSpeed);
    printDarkness = readWhole(b, u"EPL2PrintDarkness", 1, printDarkness);
    printOrientation = readWhole(b, u"EPL2PrintOrientation", 0, printOrientation);
    cutterMode = readWhole(b, u"EPL2CutterMode", 0, cutterMode);
    tapToPrint = modBufferIO::readBoolean(b, u"EPL2TapToPrint", false);
    topOfFormBackup = modBufferIO::readBoolean(b, u"EPL2TopOfFormBackup", true);
    gapOffset = readWhole(b, u"EPL2GapOffset", 0, gapOffset);
    markHeight = readWhole(b, u"EPL2MarkHeight", 125, markHeight);
    markOffset = readWhole(b, u"EPL2MarkOffset", 125, markOffset);
    cutterInterval = readWhole(b, u"EPL2CutterInterval", 1, cutterInterval);
    cutPosition = readWhole(b, u"EPL2CutPosition", 500, cutPosition);
    extraFeed = readWhole(b, u"EPL2ExtraFeed", 0, extraFeed);
}
