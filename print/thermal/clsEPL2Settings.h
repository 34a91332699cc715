#pragma once
// The EPL2 printer settings of a document: media, speed, darkness,
// direction, cutter, and the gap, mark, cut and feed lengths in mils.
#include <cstdint>

struct clsEPL2Settings {
    int32_t printMode = 0;        // 0 direct thermal, 1 thermal transfer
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
};
