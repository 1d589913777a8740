/*
 * The handlers set flags, and the loop learns of a stop by polling StopRequested. The first SIGINT
 * or SIGTERM also starts an alarm, whose handler ends the process if it is still running.
 */
#include "app/platform/StopSignal.h"

#include <unistd.h>

#include <csignal>

namespace quillory {

namespace {

volatile std::sig_atomic_t stopRequested = 0;
volatile std::sig_atomic_t stopSignal = 0;
unsigned grace = 0;

// Uses only write and _exit, which a signal handler may call. After SIGINT (2) the status is 130.
void OnGraceOver(int) {
    constexpr char line[] = "quillory: the stop request was not answered in time; ending now\n";
    (void)!::write(STDERR_FILENO, line, sizeof line - 1);
    ::_exit(128 + stopSignal);
}

void OnStopSignal(int signal) {
    // Only the first signal starts the alarm, so pressing Ctrl+C again does not push the deadline
    // back.
    if (!stopSignal && grace > 0) {
        stopSignal = signal;
        ::alarm(grace);
    }
    stopRequested = 1;
}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocked call returns, and the loop sees the request
    sigaction(signal, &action, nullptr);
}

}  // namespace

void InstallStopSignal(unsigned graceSeconds) {
    // Set before the handlers go in, since OnStopSignal reads it.
    grace = graceSeconds;
    Handle(SIGALRM, OnGraceOver);
    Handle(SIGINT, OnStopSignal);
    Handle(SIGTERM, OnStopSignal);
}

void RequestStop() {
    stopRequested = 1;
}

bool StopRequested() {
    return stopRequested != 0;
}

}  // namespace quillory
