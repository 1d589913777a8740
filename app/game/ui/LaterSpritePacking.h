#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiAtlas.h"

namespace quillory {

// Packs the interface's sprites onto the atlas in two goes: those the first frame shows at once, the rest
// (the bag, the finish, sale and menu panels, all closed at the start) a few each frame from the frame after
// the first on, long before the player can open any of them. Each sprite comes out as a single pack of all
// would have made it.
class LaterSpritePacking final : public engine::ComponentOf<LaterSpritePacking> {
public:
    // Source texels resampled a frame at most (one sprite a frame however large).
    static constexpr long long TexelsPerFrame = 512 * 512;

    std::vector<engine::SpriteToPack> pending;
    std::size_t next = 0;
    bool firstFrameDone = false;

    [[nodiscard]] bool Done() const { return next >= pending.size(); }

protected:
    void OnUpdate(float dt) override;
};

// Packs what an active image under `canvas` shows now and leaves the rest to a LaterSpritePacking on it.
void PackSpritesForFirstFrame(engine::Context& ctx, engine::GameObject& canvas);

}  // namespace quillory
