/*
 * Keeps one replaceable callback for the whole program and asks it on demand; an unset callback,
 * or one that throws, counts as the answer no.
 */
#include "graphics/modCLSharePrinting.h"

#include "platform/runtime/rtError.h"

namespace modCLShare {
namespace {

PrintStopQuestion& question()
{
    // Built on first use, so it is ready whenever the setter is first called.
    static PrintStopQuestion q;
    return q;
}

} // namespace

void setPrintStopQuestion(PrintStopQuestion q) { question() = std::move(q); }

bool shouldPrintingBeStopped(clsDrawContext* context, int32_t printSide, const KvqObjectPtr& layers,
                             bool& cancelCurrentJob, bool& freezePrompting)
{
    try {
        if (question())
            return question()(context, printSide, layers, cancelCurrentJob, freezePrompting);
    } catch (...) {
    }
    rt::clearError();
    return false;
}

} // namespace modCLShare
