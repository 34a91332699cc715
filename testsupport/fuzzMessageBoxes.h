#pragma once
// For the fuzz targets whose readers report to the user: the message boxes
// one run shows are recorded for that run alone. Kept until the next run,
// they would count as memory the run left behind, and libFuzzer runs every
// input that leaves memory behind a second time to look for a leak.
#include "texts/clsRecordingMessageBox.h"

namespace fuzzsupport {

class RunMessageBoxes {
public:
    RunMessageBoxes() { modMessageBox::recorder().clear(); }
    ~RunMessageBoxes() { modMessageBox::recorder().clear(); }
    RunMessageBoxes(const RunMessageBoxes&) = delete;
    RunMessageBoxes& operator=(const RunMessageBoxes&) = delete;
};

} // namespace fuzzsupport
