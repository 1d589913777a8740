#pragma once
#include <future>

namespace engine {

// How background work is started with std::async. A page without threads would wait forever for a thread
// that never runs, so there the work runs in turn, when its result is asked for.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr std::launch TaskLaunch = std::launch::deferred;
#else
inline constexpr std::launch TaskLaunch = std::launch::async | std::launch::deferred;
#endif

}  // namespace engine
