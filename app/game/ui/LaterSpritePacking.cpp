/*
 * Divides the canvas's sprites by whether they are shown now: those are packed at once, and the
 * others queue in a component on the canvas, whose update works through them in batches and then
 * switches itself off.
 */
#include "app/game/ui/LaterSpritePacking.h"

namespace quillory {

void LaterSpritePacking::OnUpdate(float /*dt*/) {
    // The first frame's step runs before it is drawn: packing starts once it is on screen.
    if (!firstFrameDone) {
        firstFrameDone = true;
        return;
    }
    engine::Context& ctx = engine::Context::Current();
    long long texels = 0;
    std::vector<engine::SpriteToPack> batch;
    // The budget is tested before each sprite joins, so the last one may overrun it: two of 400 ×
    // 400 (160000 texels each) go together, although 320000 is past 262144.
    while (!Done() && (batch.empty() || texels < TexelsPerFrame)) {
        const engine::SpriteToPack& s = pending[next++];
        texels += static_cast<long long>(s.sprite->rect.z * s.sprite->rect.w);
        batch.push_back(s);
    }
    (void)engine::PackSprites(batch, ctx.Service<engine::UiAtlas>(), ctx.log);
    if (Done()) {
        // An empty list with `next` at 0 still counts as Done.
        pending.clear();
        next = 0;
        SetEnabled(false);
    }
}

void PackSpritesForFirstFrame(engine::Context& ctx, engine::GameObject& canvas) {
    auto& atlas = ctx.Service<engine::UiAtlas>();
    std::vector<engine::SpriteToPack> now, later;
    for (engine::SpriteToPack& s : engine::SpritesToPack(canvas, atlas))
        (s.shownNow ? now : later).push_back(std::move(s));
    (void)engine::PackSprites(now, atlas, ctx.log);
    if (!later.empty()) canvas.AddComponent<LaterSpritePacking>().pending = std::move(later);
}

}  // namespace quillory
