#pragma once
// Work that can take seconds (a device asked for its list, a page scanned)
// runs off the user-interface thread while the window keeps painting; the
// caller waits for it as for a plain call. User input waits meanwhile.
#include <functional>

namespace modOffThread {

void runAndWait(const std::function<void()>& work);

} // namespace modOffThread
