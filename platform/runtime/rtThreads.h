#pragma once
// Placement of the program's own worker threads.

#include <thread>

namespace rt {

// Keeps a thread just made off the processor its maker runs on. The
// scheduler starts a new thread on its maker's processor and moves one of
// them away only some milliseconds later; until then a worker and the
// thread it should run beside take turns on that one processor, and the
// maker waits for all the work the worker was to spare it. Where the
// process may use that one processor only, the thread stays there.
void keepOffThisProcessor(std::thread& thread);

} // namespace rt
