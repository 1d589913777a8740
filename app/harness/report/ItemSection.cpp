/*
 * Reports the current item and a snapshot of the scene taken after a tear. The message handler
 * only sets a flag; the watcher's next update reads the scene managers and writes the snapshot
 * into LastTear, from which the "item" section copies it when the report is built. LastTear is a
 * service of the context, so the watcher and the section share one object.
 */
#include "app/harness/report/ItemSection.h"

#include <optional>
#include <string>

#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "play/LevelManager.h"
#include "scene/Item.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"

namespace quillory {
namespace {

using nlohmann::ordered_json;
using Quillory::Manager::SceneManager;

// The sheet and item as the film came off, kept for the report.
struct LastTear {
    // Empty until the first snapshot, which the section shows as null; each later tear overwrites
    // it.
    std::optional<ordered_json> seen;
};

// Looks at the sheet on the frame after the film reports itself off, when the sheet has taken its torn state.
class TearWatch final : public engine::ComponentOf<TearWatch> {
public:
    LastTear* last = nullptr;
    bool due = false;

protected:
    void OnCreate() override {
        QUARN::Message::Listen<GameMessage::SellUIBtn>(*this, [this] { due = true; });
    }
    void OnUpdate(float) override;
};

// "onItem" looks for an Item on the direct parent only, so a sheet nested deeper reads false.
ordered_json SheetOf(const Quillory::Mono::Paper& paper) {
    const auto* film = paper.transparentPaper.Get();
    return {{"stateValue", static_cast<int>(paper.paperState)},
            {"torn", paper.paperState == PaperState::EndTearing},
            {"filmShown", film && film->gameObject().ActiveSelf()},
            {"onItem", paper.transform().Parent() &&
                           paper.transform().Parent()->gameObject().GetComponent<Quillory::Mono::Item>()}};
}

void TearWatch::OnUpdate(float) {
    if (!due || !last) return;
    // Cleared before the scene is read, so several messages ahead of one update give a single
    // snapshot.
    due = false;
    const auto& scene = SceneManager::Instance();
    const Quillory::Mono::Item* item = scene.CurItem();
    const Quillory::Mono::Paper* paper = scene.CurPaper();
    // Both arms of each conditional are wrapped as JSON, so a missing item or sheet becomes a JSON
    // null.
    last->seen = ordered_json{{"level", Quillory::Manager::LevelManager::Instance().Level()},
                              {"item", item ? ordered_json(item->gameObject().name) : ordered_json(nullptr)},
                              {"sheet", paper ? SheetOf(*paper) : ordered_json(nullptr)}};
}

}  // namespace

void AddItemSection(StateReport& report, engine::Context& ctx) {
    LastTear& last = ctx.Service<LastTear>();
    // The pointer is set only once AddComponent has returned; until then the null check in
    // OnUpdate holds the watcher back.
    ctx.scene.CreateObject("[TearWatch]").AddComponent<TearWatch>().last = &last;
    report.Add("item", [&last] {
        const Quillory::Mono::Item* item = SceneManager::Instance().CurItem();
        return ordered_json{{"current", item ? ordered_json(item->gameObject().name) : ordered_json(nullptr)},
                            {"lastTear", last.seen ? *last.seen : ordered_json(nullptr)}};
    });
}

}  // namespace quillory
