#pragma once
#include "app/platform/Options.h"
#include "play/LevelManager.h"

struct GameContent;

namespace engine {
class Context;
}

namespace quillory {

// Assembles the game in `context`: its templates, managers and first scene, as the options ask (level,
// autoplay). Called once, after the platform has set the screen size. False, with the reason logged, when
// the game cannot start (missing content, say); the executable then exits with status 1.
bool BuildGame(engine::Context& context, const Options& options);
// Where a level's files may still be on their way (the web page fetches later levels' pictures): the level
// manager of the game BuildGame builds next asks `wait` before each level starts (LevelManager::filesWait).
void SetLevelFilesWait(Quillory::Manager::LevelManager::FilesWait wait);
// The content of the game built in `context`, or null before BuildGame has made it.
[[nodiscard]] const GameContent* ContentOf(engine::Context& context);

}  // namespace quillory
