// Autoplay after the drawing: the item bag, the paste button and the held press that tears the film.
#include <cstdio>

#include "app/harness/Autoplay.h"
#include "engine/render/Canvas.h"
#include "play/LevelManager.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"
#include "ui/ChoosePanel.h"
#include "ui/PlayPanel.h"
#include "ui/UIManager.h"

namespace quillory {
namespace {

glm::vec2 CentreOf(const engine::RectTransform& rect) {
    glm::vec2 corners[4];
    rect.GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

bool Autoplay::PressBagCell() {
    auto* panel = ctx.scene.FindComponent<Quillory::UI::ChoosePanel>();
    if (!panel || !panel->gameObject().ActiveInHierarchy() || panel->Grids.empty() ||
        panel->RandomItems.empty())
        return false;
    // A player looks at the bag for a moment before choosing.
    if (!bagSeen) {
        bagSeen = true;
        afterWait = 1.2f;
        return false;
    }
    if (afterWait > 0) return false;
    // A small generator of its own, so the choice is the same for a seed whatever else draws random numbers.
    std::uint64_t z = (cellSeed += 0x9e3779b97f4a7c15ull);  // splitmix64
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    const std::size_t cell = static_cast<std::size_t>((z ^ (z >> 31)) % panel->Grids.size());
    const engine::Button* button = panel->Grids[cell].Get();
    const auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    const Quillory::Mono::Item* item =
        cell < panel->RandomItems.size() ? panel->RandomItems[cell].Get() : nullptr;
    if (!rect || !item) return false;
    const glm::vec2 centre = CentreOf(*rect);
    ctx.input.PointerDown(centre);
    pendingRelease = true;
    releaseAt = centre;
    std::fprintf(out, "level %d item %s\n", Quillory::Manager::LevelManager::Instance().Level(),
                 item->gameObject().name.c_str());
    std::fflush(out);
    return true;
}

bool Autoplay::StepAfterDraw(float dt) {
    if (after == AfterPhase::None) return false;
    if ((afterWait -= dt) > 0) return true;
    switch (after) {
        case AfterPhase::None:
            return false;
        case AfterPhase::Bag:
            if (PressBagCell()) {
                after = AfterPhase::Paste;
                afterWait = 0.5f;
                bagSeen = false;
            } else if (!bagSeen) {
                afterWait = 0.25f;  // the bag opens a moment after the score
            }
            return true;
        case AfterPhase::Paste:
            // Watched every frame until it shows and holds still: the sheet is on its way onto the item.
            if (const auto* play =
                    Quillory::Manager::UIManager::Instance().GetPanel<Quillory::UI::PlayPanel>();
                PressWhenSettled(play ? play->pasteBtn.Get() : nullptr, "paste")) {
                after = AfterPhase::Tear;
                afterWait = 0.4f;
            }
            return true;
        case AfterPhase::Tear: {
            const Quillory::Mono::Paper* paper = Quillory::Manager::SceneManager::Instance().CurPaper();
            if (!paper || paper->paperState == PaperState::EndTearing) {
                ctx.input.PointerUp(ctx.input.pointerPosition);
                after = AfterPhase::None;
                tornOff = true;
                return true;
            }
            // Held anywhere: the middle of the screen, away from every button.
            ctx.input.PointerDown(
                {static_cast<float>(ctx.screen.width) * 0.5f, static_cast<float>(ctx.screen.height) * 0.6f});
            return true;
        }
    }
    return false;
}

}  // namespace quillory
