#pragma once

namespace quillory {

// Ctrl+C and SIGTERM end the loops cleanly (saves flushed, the window remembered) instead of killing them.
// A stop request interrupts whatever call the game is blocked in (the handlers do not restart it), and when
// the game has not ended `graceSeconds` after the request it ends there and then (0: no such limit), with the
// status a shell gives a process the signal ended.
void InstallStopSignal(unsigned graceSeconds = 1);
[[nodiscard]] bool StopRequested();
// The game itself asks the loop to end after this frame, as a signal would.
void RequestStop();

}  // namespace quillory
