#pragma once
#include <algorithm>

namespace quillory {

// Turns clock readings (seconds) into whole fixed steps for the game, the steps the headless loop takes, so
// a seed replays the same run in a window and on the page. The time since the last reading piles up and is
// spent step by step; what is left of it waits for the next frame.
//
// At most MaxSteps run in one frame (1/15 s at 60 steps a second). After a long stall (a slow disk, a
// debugger, the window being dragged) the game moves on by those steps instead of the whole gap, so a tween
// or a timed wait never leaps past its end in a single frame and nothing that moves teleports; below 15 fps
// the game runs slower instead.
class FrameClock {
public:
    static constexpr int MaxSteps = 4;

    // Starts counting from `now`: the next steps measure from here (after a pause, say).
    void Restart(double now) {
        last = now;
        owed = 0.0;
        started = true;
    }
    // Starts counting with one step of `step` seconds due at `now` already: the first frame of a run ticks
    // and shows at once instead of sleeping a step's time first.
    void StartWithStepDue(double now, double step) { Restart(now - step); }
    // How many steps of `step` seconds are due at `now`; 0 for the first reading.
    [[nodiscard]] int StepsDue(double now, double step) {
        if (!started || !(step > 0.0)) {
            Restart(now);
            return 0;
        }
        if (now > last) {  // a clock that steps back gives no time, and owes none later
            owed += now - last;
            last = now;
        }
        // A frame a hair early still takes its step: readings jitter around the period.
        int steps = static_cast<int>((owed + step * 1e-3) / step);
        if (steps >= MaxSteps) {
            owed = 0.0;
            return MaxSteps;
        }
        owed = steps > 0 ? std::max(0.0, owed - steps * step) : owed;
        return steps;
    }

private:
    double last = 0.0;
    double owed = 0.0;  // seconds not yet spent in steps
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
