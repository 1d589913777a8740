#pragma once
#include <functional>

#include "app/platform/Options.h"
#include "play/LevelManager.h"

struct GameContent;

namespace engine {
class Context;
}
struct ShopCatalogue;

namespace quillory {

// What a built game has that the code around it may ask about.
struct BuiltGame {
    bool sale = false;                    // the sell scenery and its panels are there
    const ShopCatalogue* shop = nullptr;  // the shop's wares, when the level map and the shop are there
};

// What the loop adds to the game without the game knowing it (the testers' harness, say).
struct GameHooks {
    // Frame systems that go before the engine's own in their phase: one that writes the pointer does so
    // before the pointer events read it.
    std::function<void(engine::Context&)> addFirstSystems;
    // Runs once the game is built and wired.
    std::function<void(engine::Context&, const BuiltGame&)> built;
};

// Assembles the game in `context`: its templates, managers and first scene, as the options ask (level,
// draw mode, data folder). Called once, after the platform has set the screen size. False, with the reason
// logged, when the game cannot start (missing content, say); the executable then exits with status 1.
bool BuildGame(engine::Context& context, const Options& options, const GameHooks& hooks = {});
// Starts, in the background, the reading BuildGame would otherwise wait for (the interface's pictures), so
// that it goes on while the window opens. Optional: BuildGame does whatever was not started.
void PrepareGame(engine::Context& context, const Options& options);
// Where a level's files may still be on their way (the web page fetches later levels' pictures): the level
// manager of the game BuildGame builds next asks `wait` before each level starts (LevelManager::filesWait).
void SetLevelFilesWait(Quillory::Manager::LevelManager::FilesWait wait);
// The content of the game built in `context`, or null before BuildGame has made it.
[[nodiscard]] const GameContent* ContentOf(engine::Context& context);

}  // namespace quillory
