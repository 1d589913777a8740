#pragma once
#include <string>

#include "app/harness/InputScriptPlayer.h"
#include "engine/core/Context.h"
#include "engine/haptics/Haptics.h"
#include "play/GameManager.h"

namespace quillory_test {

// The whole game built in a fresh context at a 1080 x 1920 view, played by an input script as the loops
// play one: the script writes the input, then the frame runs.
class ScriptedGame {
public:
    explicit ScriptedGame(int level = 1, const std::string& drawMode = "");

    engine::Context ctx;
    engine::LogCapture logs{ctx.log};
    bool built = false;

    // Plays `script` to its end (and `after` seconds more); false when it stopped with an error or did not
    // end in `limit` seconds of game time.
    bool Play(const std::string& script, float after = 0.0f, float limit = 120.0f);
    // Steps `seconds` of game time with no input.
    void Run(float seconds);

    [[nodiscard]] Quillory::Manager::GameManager& Game() const {
        return Quillory::Manager::GameManager::Instance();
    }
    [[nodiscard]] Quillory::Mono::Pen& PenNo(int index) const;
    std::string error;  // the script's, after Play
};

}  // namespace quillory_test
