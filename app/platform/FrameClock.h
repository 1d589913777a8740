#pragma once

namespace quillory {

// Turns clock readings (seconds) into frame steps for the game.
//
// A step is capped at MaxStep, 1/15 s. After a long stall (a slow disk, a debugger, the window being dragged)
// the game moves on by one capped step instead of the whole gap, so a tween or a timed wait never leaps past
// its end in a single frame and nothing that moves teleports; below 15 fps the game runs slower instead.
class FrameClock {
public:
    static constexpr double MaxStep = 1.0 / 15.0;

    // Starts counting from `now`: the next step measures from here (after a pause, say).
    void Restart(double now) {
        last = now;
        started = true;
    }
    // The step from the previous reading to `now`, within 0..MaxStep; 0 for the first reading.
    [[nodiscard]] float Step(double now) {
        double step = started ? now - last : 0.0;
        Restart(now);
        if (!(step > 0.0)) step = 0.0;
        if (step > MaxStep) step = MaxStep;
        return static_cast<float>(step);
    }

private:
    double last = 0.0;
    bool started = false;
};

// Keeps frames from coming faster than the target rate when vsync does not (an offscreen window, a
// driver that ignores the swap interval). Says how long to sleep before the next frame.
class FramePacer {
public:
    // Seconds to wait at `now` so frames are 1/fps apart; 0 when late. A frame that came very late resets
    // the schedule rather than rushing the next ones to catch up.
    [[nodiscard]] double WaitBefore(double now, int fps) {
        const double period = 1.0 / (fps > 0 ? fps : 60);
        if (next <= 0.0 || now - next > period) next = now;
        const double wait = next > now ? next - now : 0.0;
        next += period;
        return wait;
    }

private:
    double next = 0.0;
};

}  // namespace quillory
