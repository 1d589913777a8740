// Stop requests reach the game whatever it is blocked in.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include "app/platform/StopSignal.h"

namespace {

using Clock = std::chrono::steady_clock;

// Waits up to `limit` for the child; its status, or -1 (and the child killed) when it is still running.
int WaitFor(pid_t child, std::chrono::seconds limit) {
    const auto start = Clock::now();
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() - start > limit) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status;
}

// A read that only a signal ends: a handler that restarts the call would keep the child waiting for a byte
// that comes only after the test gives up on it.
TEST(StopSignal, ABlockedCallReturnsOnTheRequest) {
    int ready[2], input[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(input), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        quillory::InstallStopSignal();
        (void)!::write(ready[1], "r", 1);
        char byte = 0;
        const bool interrupted = ::read(input[0], &byte, 1) == -1 && errno == EINTR;
        ::_exit(interrupted && quillory::StopRequested() ? 0 : 1);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // into the read
    ::kill(child, SIGTERM);
    const int status = WaitFor(child, std::chrono::seconds(3));
    for (const int end : {ready[0], ready[1], input[0], input[1]}) ::close(end);
    ASSERT_NE(status, -1) << "the read went on after the stop request";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A process that does not come back to its loop is ended a second after the request, with the status of the
// signal.
TEST(StopSignal, AGameThatDoesNotAnswerEndsAfterTheGrace) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        quillory::InstallStopSignal();
        ::raise(SIGTERM);
        for (;;) ::pause();  // never looks at the request
    }
    const auto start = Clock::now();
    const int status = WaitFor(child, std::chrono::seconds(5));
    ASSERT_NE(status, -1) << "the process was still running 5 s after the stop request";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_GE(std::chrono::duration<double>(Clock::now() - start).count(), 0.5);
}

}  // namespace
