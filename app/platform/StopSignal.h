#pragma once

namespace quillory {

// Ctrl+C and SIGTERM end the loops cleanly (saves flushed, the window remembered) instead of killing them.
void InstallStopSignal();
[[nodiscard]] bool StopRequested();

}  // namespace quillory
