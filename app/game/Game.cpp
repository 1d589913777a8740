#include "app/game/Game.h"

#include "app/platform/DemoScene.h"

namespace quillory {

// Until the game assembles its own scene, the renderer's demo stands in.
bool BuildGame(engine::Context& context, const Options& options) {
    BuildDemoScene(context, options);
    return true;
}

}  // namespace quillory
