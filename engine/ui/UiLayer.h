#pragma once

namespace engine {

// The layer of every user-interface object: the interface's camera draws only it, the scene's cameras
// leave it out.
inline constexpr int UiLayer = 5;

}  // namespace engine
