#pragma once
// The window a print run takes place in, as the print engine polls it once
// per label cell before the label is drawn: it shows the counters, asks for
// print-time values when due and answers whether to stop (Stop: the job
// ends normally after the labels already drawn) or to cancel (the job is
// dropped). The layers may come back replaced by the ones it answers.
#include "document/clsCollLayers.h"
#include "graphics/clsDesignContext.h"

#include <cstdint>

class clsDrawContext;

class infPrintProgress {
public:
    virtual ~infPrintProgress() = default;
    virtual bool shouldPrintingBeStopped(clsDrawContext& context, DesignSide side, CollLayersPtr& layers,
                                         bool& cancelCurrentJob, bool& freezePrompting) = 0;
};
