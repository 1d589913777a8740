#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"

namespace quillory {

// Timed player input read from a text file (--input-script). One step a line; '#' starts a comment:
//   wait SECONDS            let SECONDS of game time pass
//   down POINT              press the pointer there
//   move POINT [SECONDS]    move it there, gliding over SECONDS (default: at once)
//   up [POINT]              let go, where it is or at POINT
//   tap POINT               down, and up on the next frame
//   key KEY                 press and release a key within one frame: escape, f11, p, o, ctrl+q, alt+return
// POINT is "X Y" in pixels of the 1080 x 1920 canvas (origin top left), or a target found in the live
// scene: pen:N (the rack's pen N), path:N (where to hold the carried pen so that it heads over path N),
// button:NAME (the centre of the shown user-interface object NAME).
struct ScriptPoint {
    enum class Kind { Canvas, Pen, Path, Button };
    Kind kind = Kind::Canvas;
    glm::vec2 canvas{0.0f};  // Canvas: reference pixels, origin top left
    int index = 0;           // Pen, Path
    std::string name;        // Button

    static constexpr glm::vec2 Reference{1080.0f, 1920.0f};
};

// A key as the keyboard gives it: the key and the modifiers held while it goes down.
struct KeyChord {
    engine::Key key = engine::Key::Other;
    bool ctrl = false;
    bool alt = false;
};

struct ScriptStep {
    enum class Op { Wait, Down, Move, Up, Tap, Key };
    Op op = Op::Wait;
    int line = 0;
    std::optional<ScriptPoint> at;  // Down, Move, Tap; Up when given
    float seconds = 0;              // Wait; Move's glide
    KeyChord key;                   // Key
};

struct InputScript {
    std::string file;  // as named on the command line, for messages
    std::vector<ScriptStep> steps;
};

// Reads a script strictly: an unknown step, a missing, extra or malformed field fails the whole file.
// Null on failure, with `error` set to one line naming the file, the line and the field.
[[nodiscard]] std::optional<InputScript> ParseInputScript(std::string_view text, const std::string& file,
                                                          std::string& error);
[[nodiscard]] std::optional<InputScript> LoadInputScript(const std::filesystem::path& file,
                                                         std::string& error);

}  // namespace quillory
