#include "app/game/Game.h"

#include <cstdio>
#include <memory>

#include "app/game/Autoplay.h"
#include "app/game/GameScene.h"
#include "app/game/NextLevelStandIn.h"
#include "app/game/PlayButtonStandIn.h"
#include "engine/input/PointerEvents.h"
#include "framework/tools/SaveExtend.h"
#include "play/GameManager.h"

namespace quillory {
namespace {
// What the game keeps alive for as long as its context runs.
struct RunningGame {
    std::unique_ptr<GameScene> scene;
    Autoplay* autoplay = nullptr;  // owned by the context, as a frame system
};
}  // namespace

bool BuildGame(engine::Context& context, const Options& options) {
    if (options.seed) context.random.Seed(*options.seed);
    // Testing aid: start at a given level; it becomes the saved level, as playing there would make it.
    if (options.level > 0) QUARN::Util::Tools::SaveExtend::Save<int>(options.level, "Level");

    auto& running = context.Service<RunningGame>();
    // Autoplay writes the pointer before the pointer events read it, so it goes first in that phase.
    if (options.autoplay) {
        running.autoplay = &context.AddSystem<Autoplay>(
            engine::FramePhase::Pointer, context, options.autoplayMistakes, options.autoplayLevels, stdout);
    }
    (void)engine::PointerEvents::Get();

    running.scene = BuildGameScene(context, options.assets);
    if (!running.scene) return false;
    if (!options.drawMode.empty())
        Quillory::Manager::GameManager::Instance().drawMode =
            options.drawMode == "onebyone" ? DrawMode::DrawOneByOne : DrawMode::DrawTogether;
    PlayButtonStandIn::Create(*running.scene->canvas);
    context.scene.CreateObject("[LevelFlow]").AddComponent<NextLevelStandIn>();
    return true;
}

}  // namespace quillory
