#pragma once
#include "engine/FrameSystems.h"
#include "engine/core/Context.h"

namespace quillory_test {

// A fresh context whose frames step the engine's systems, added as the game's assembly adds them.
class SteppedContext : public engine::Context {
public:
    SteppedContext() { engine::AddFrameSystems(*this); }
};

}  // namespace quillory_test
