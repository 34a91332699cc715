#pragma once
// The print engine's question whether printing must stop. The print progress
// window answers it (the user pressed Stop or Cancel, or a print-time prompt
// was cancelled); it registers its answer when the print dialogs start.
#include "core/taggedtext/infKvqObject.h"

#include <cstdint>
#include <functional>

class clsDrawContext;

namespace modCLShare {

using PrintStopQuestion = std::function<bool(clsDrawContext* context, int32_t printSide, const KvqObjectPtr& layers,
                                             bool& cancelCurrentJob, bool& freezePrompting)>;
void setPrintStopQuestion(PrintStopQuestion question);

// False when no progress window answers or the answer fails; the two flags
// come back as the window set them.
bool shouldPrintingBeStopped(clsDrawContext* context, int32_t printSide, const KvqObjectPtr& layers,
                             bool& cancelCurrentJob, bool& freezePrompting);

} // namespace modCLShare
