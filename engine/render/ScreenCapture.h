#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Context.h"

namespace engine {

// Screen captures the game asked for this frame. The platform writes each one as a PNG of the game's view
// once the frame has been drawn, then forgets it; headless runs have no screen and drop them with a warning.
struct ScreenCaptureRequests {
    std::vector<std::string> pending;
};

inline void CaptureScreenshot(std::string path) {
    Context::Current().Service<ScreenCaptureRequests>().pending.push_back(std::move(path));
}

}  // namespace engine
