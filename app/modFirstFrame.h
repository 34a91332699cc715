#pragma once
// The first painted frame of a window and the CPU time spent up to it, for
// the programs' window check and the start-up benchmark's bare program
// (which links this alone, without the rest of the programs).
#include <QSize>

#include <functional>

class QWidget;

namespace modFirstFrame {

// Runs show (which shows a window and returns it) and then the event loop
// until that window has painted its first frame, at most timeoutMs; true
// when it painted.
bool showAndWaitForFirstPaint(const std::function<QWidget*()>& show, int timeoutMs = 60000);

// The CPU time of this process so far (every thread), in seconds.
double processCpuSeconds();

// The system's monotonic clock, in seconds: the same clock in every process,
// so a program starting another can tell the wall time up to a moment the
// other one prints.
double monotonicSeconds();

// The line a window check prints once the window has painted: its size, the
// CPU time up to then and the monotonic clock at that moment.
void printPainted(QSize windowSize, double cpuSeconds, double monotonic);

} // namespace modFirstFrame
