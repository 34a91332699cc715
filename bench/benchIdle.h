#pragma once
// The time a program is left idle for work it does in steps on its event
// loop (a user looking at what was shown): the event loop runs, one pass at
// a time, while the work is under way.
#include "benchAnchor.h"

#include <QCoreApplication>
#include <algorithm>

namespace benchIdle {

struct Steps {
    double seconds = 0;  // wall time until the work was done
    double longest = 0;  // the longest pass of the event loop, in seconds
    int passes = 0;
};

// Runs the event loop while underWay() holds, or for at most `limit`
// seconds.
template <class UnderWay>
Steps runWhile(UnderWay underWay, double limit = 60)
{
    Steps steps;
    const double begun = benchAnchor::wallNow();
    while (underWay() && steps.seconds < limit) {
        const double start = benchAnchor::wallNow();
        QCoreApplication::processEvents();
        const double now = benchAnchor::wallNow();
        steps.longest = std::max(steps.longest, now - start);
        steps.seconds = now - begun;
        ++steps.passes;
    }
    return steps;
}

} // namespace benchIdle
