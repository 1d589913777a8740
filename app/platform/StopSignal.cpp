/*
 * Signals and the game raise one shared flag, which nothing here lowers again.
 */
#include "app/platform/StopSignal.h"

#include <csignal>

namespace quillory {

namespace {
// A type that a signal handler may write to.
volatile std::sig_atomic_t stopRequested = 0;
void OnStopSignal(int) {
    stopRequested = 1;
}
}  // namespace

void InstallStopSignal() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

void RequestStop() {
    stopRequested = 1;
}

bool StopRequested() {
    return stopRequested != 0;
}

}  // namespace quillory
