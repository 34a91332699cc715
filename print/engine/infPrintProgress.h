#pragma once
// The window a print run takes place in, as the print engine polls it once
// per label cell before the label is drawn: it shows the counters, asks for
// print-time values when due and answers whether to stop (Stop: the job
// ends normally after the labels already drawn) or to cancel (the job is
// dropped). The layers may come back replaced by the ones it answers.
// Before the first label, while another job holds the design's serial
// numbers, the engine asks it to wait a moment at a time.
#include "document/clsCollLayers.h"
#include "graphics/clsDesignContext.h"

#include <chrono>
#include <cstdint>
#include <thread>

class clsDrawContext;

class infPrintProgress {
public:
    virtual ~infPrintProgress() = default;
    virtual bool shouldPrintingBeStopped(clsDrawContext& context, DesignSide side, CollLayersPtr& layers,
                                         bool& cancelCurrentJob, bool& freezePrompting) = 0;
    // Waits about milliseconds while the job waits for the design's serial
    // numbers (the window says so and handles its events); false once the
    // user cancelled the job.
    virtual bool waitForSerialNumbers(int32_t milliseconds)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return true;
    }
};
