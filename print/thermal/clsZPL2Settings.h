#pragma once
// The ZPL2 printer settings of a document: media, speeds, darkness,
// orientation, feed and cutter behaviour and the position adjustments the
// job header and the quantity command send. Lengths are in mils.
#include <cstdint>

struct clsZPL2Settings {
    int32_t printMode = 0;     // 0 direct thermal, other thermal transfer
    int32_t pageMode = 0;      // 0 web sensing, 1 mark sensing, 2 continuous
    int32_t printSpeed = 1;    // 0 2 ips, 1 6 ips, 2 12 ips
    int32_t slewSpeed = 1;
    int32_t backfeedSpeed = 1;
    int32_t printDarkness = 1; // 0 -30, 1 0, 2 +30
    int32_t printOrientation = 1; // 0 inverted, other normal
    int32_t feedMode = 0;      // 0 tear off, 1 peel off, 2 rewind, 3 cutter
    int32_t topAdjustment = 0;     // mils, may be negative
    int32_t tearOffAdjustment = 0; // mils, may be negative
    int32_t backfeedMode = 0;
    int32_t backfeedPercentage = 0;
    int32_t pauseMode = 0;
    int32_t pauseInterval = 0;
    bool pauseAfterCut = false;
    int32_t cutterMode = 1;
    int32_t cutterInterval = 1;
};
