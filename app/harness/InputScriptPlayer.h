#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "app/harness/InputScript.h"
#include "engine/core/Context.h"

namespace quillory {

// Plays an input script into the engine's Input before each tick, as the platform writes a player's mouse,
// fingers and keys there. Every pointer or key step takes one frame (a tap two); waits and glides take
// their seconds of game time. A target that does not show yet is looked for again each frame; after
// `TargetPatience` seconds without it the script stops with an error naming its line.
class InputScriptPlayer {
public:
    static constexpr float TargetPatience = 5.0f;

    InputScriptPlayer(engine::Context& context, InputScript script);

    // One frame: `seconds` of game time have passed since the last call.
    void Feed(engine::Input& input, float seconds);

    [[nodiscard]] bool Done() const { return next >= script.steps.size() && !tapUp; }
    [[nodiscard]] const std::string& Error() const { return error; }
    // The line of the step in progress, or of the last one once done; 0 for an empty script.
    [[nodiscard]] int Line() const;
    [[nodiscard]] const InputScript& Script() const { return script; }

    // Where a point of the script lies on the live screen, in view pixels (origin bottom left); empty when
    // its target does not show.
    [[nodiscard]] std::optional<glm::vec2> Resolve(const ScriptPoint& point) const;

private:
    // Plays the step at `next`; false when the frame is used up.
    bool Play(engine::Input& input, const ScriptStep& step, float seconds);
    void Finish();
    void Fail(const ScriptStep& step, const std::string& why);

    engine::Context& ctx;
    InputScript script;
    std::size_t next = 0;
    bool started = false;  // the step at `next` has begun (a wait or a glide in progress)
    float left = 0;        // a wait's seconds to go
    float clock = 0;       // a glide's seconds so far, or how long a target has been looked for
    glm::vec2 glideFrom{0.0f};
    std::optional<glm::vec2> tapUp;  // a tap lets go here on the next frame
    std::string error;
};

// The pointer and key writes of a keyboard, as the platform makes them: the chord's modifiers go down, the
// key goes down and up, and the modifiers come up again, all within this frame.
void PressChord(engine::Input& input, const KeyChord& chord);

}  // namespace quillory
