#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Context.h"

namespace engine {

// A capture the game asked for: `written` runs once the file is whole on disk, and not at all when it
// cannot be written (the platform then logs the error).
struct ScreenCaptureRequest {
    std::string path;
    std::function<void()> written;
};

// Screen captures the game asked for this frame. The platform writes each one as a PNG of the game's view
// once the frame has been drawn, then forgets it; headless runs have no screen and drop them with a warning.
struct ScreenCaptureRequests {
    std::vector<ScreenCaptureRequest> pending;
};

inline void CaptureScreenshot(std::string path, std::function<void()> written = {}) {
    Context::Current().Service<ScreenCaptureRequests>().pending.push_back(
        {std::move(path), std::move(written)});
}

}  // namespace engine
