#pragma once
// The original's "on error resume next" for one step: a step that fails
// (throws) is skipped, its error cleared, and the caller goes on with the
// next step. Readers and copies of stored records run each field this way,
// so one bad field never costs the others.
#include "platform/runtime/rtError.h"

#include <utility>

namespace rt {

template <class F>
void resumeNext(F&& step)
{
    try {
        std::forward<F>(step)();
    } catch (...) {
        clearError();
    }
}

} // namespace rt
