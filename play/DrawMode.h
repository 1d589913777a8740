#pragma once
#include <cstdint>

// How pens start: all together after the play button, or each the moment it is dropped on a path.
enum class DrawMode : std::int32_t {
    DrawTogether = 0,
    DrawOneByOne = 1,
};
