#pragma once

namespace quillory {

// Ctrl+C and SIGTERM end the loops cleanly (saves flushed, the window remembered) instead of killing them.
void InstallStopSignal();
[[nodiscard]] bool StopRequested();
// The game itself asks the loop to end after this frame, as a signal would.
void RequestStop();

}  // namespace quillory
