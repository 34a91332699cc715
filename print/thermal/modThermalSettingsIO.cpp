#include "print/thermal/modThermalSettingsIO.h"

#include "core/taggedtext/modBufferIO.h"

#include <cmath>

namespace modThermalSettingsIO {
namespace {

int32_t readLong(const QString& block, const char* key, int32_t fallback)
{
    const double v = modBufferIO::readValue(block, QString::fromLatin1(key), QVariant(fallback));
    if (!std::isfinite(v) || v > 2147483647.0 || v < -2147483648.0)
        return fallback;
    return static_cast<int32_t>(std::nearbyint(v));
}

bool readFlag(const QString& block, const char* key, bool fallback)
{
    return modBufferIO::readBoolean(block, QString::fromLatin1(key), fallback);
}

} // namespace

clsEPL2Settings readEPL2(const QString& block)
{
    clsEPL2Settings s;
    if (block.isEmpty())
        return s;
    s.printMode = readLong(block, "EPL2PrintMode", 0);
    s.pageMode = readLong(block, "EPL2PageMode", 0);
    s.gapHeight = readLong(block, "EPL2GapHeight", 125);
    s.printSpeed = readLong(block, "EPL2PrintSpeed", 1);
    s.printDarkness = readLong(block, "EPL2PrintDarkness", 1);
    s.printOrientation = readLong(block, "EPL2PrintOrientation", 0);
    s.cutterMode = readLong(block, "EPL2CutterMode", 0);
    s.tapToPrint = readFlag(block, "EPL2TapToPrint", false);
    s.topOfFormBackup = readFlag(block, "EPL2TopOfFormBackup", true);
    s.gapOffset = readLong(block, "EPL2GapOffset", 0);
    s.markHeight = readLong(block, "EPL2MarkHeight", 125);
    s.markOffset = readLong(block, "EPL2MarkOffset", 125);
    s.cutterInterval = readLong(block, "EPL2CutterInterval", 1);
    s.cutPosition = readLong(block, "EPL2CutPosition", 500);
    s.extraFeed = readLong(block, "EPL2ExtraFeed", 0);
    return s;
}

clsZPL2Settings readZPL2(const QString& block)
{
    clsZPL2Settings s;
    if (block.isEmpty())
        return s;
    s.printMode = readLong(block, "ZPL2PrintMode", 0);
    s.pageMode = readLong(block, "ZPL2PageMode", 0);
    s.printSpeed = readLong(block, "ZPL2PrintSpeed", 1);
    s.slewSpeed = readLong(block, "ZPL2SlewSpeed", 1);
    s.backfeedSpeed = readLong(block, "ZPL2BackfeedSpeed", 1);
    s.printDarkness = readLong(block, "ZPL2PrintDarkness", 1);
    s.printOrientation = readLong(block, "ZPL2PrintOrientation", 0);
    s.feedMode = readLong(block, "ZPL2FeedMode", 0);
    s.pauseAfterCut = readFlag(block, "ZPL2PauseAfterCut", false);
    s.pauseMode = readLong(block, "ZPL2PauseMode", 0);
    s.pauseInterval = readLong(block, "ZPL2PauseInterval", 0);
    s.cutterMode = readLong(block, "ZPL2CutterMode", 1);
    s.cutterInterval = readLong(block, "ZPL2CutterInterval", 1);
    s.backfeedMode = readLong(block, "ZPL2BackfeedMode", 0);
    s.backfeedPercentage = readLong(block, "ZPL2BackfeedPercentage", 0);
    s.topAdjustment = readLong(block, "ZPL2TopAdjustment", 0);
    s.tearOffAdjustment = readLong(block, "ZPL2TearOffAdjustment", 0);
    return s;
}

} // namespace modThermalSettingsIO
