// The main of the benchmark programs that have none of their own: runs the
// benchmarks the command line names and exits with 1 when any of them
// ended with an error, so a script that runs them sees the failure.
#include "bench/benchAnchor.h"

int main(int argc, char** argv) { return benchAnchor::runSpecified(&argc, argv); }
