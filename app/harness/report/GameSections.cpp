/*
 * Builds the JSON sections on the level, the saved preferences, the panels and the sheet of paper.
 * AddGameSections only registers callbacks; each reads the live managers when the report is built,
 * so the values are those of that moment. Panels walks the UI manager's list, gathers the texts
 * under each panel and lets PlayPanelState or FinishPanelState add further keys. An unset button
 * or image comes out as false or zero instead of stopping the report.
 */
#include <string>

#include "app/harness/report/StateReport.h"
#include "app/harness/report/StoredValue.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Canvas.h"
#include "play/GameManager.h"
#include "play/LevelManager.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"
#include "ui/FinishPanel.h"
#include "ui/PlayPanel.h"
#include "ui/UIManager.h"

namespace quillory {
namespace {

using nlohmann::ordered_json;

// The switch has no default, so a value outside the named states falls through to "unknown"; Sheet
// writes the number beside the name, which still identifies it.
const char* PaperStateName(PaperState state) {
    switch (state) {
        case PaperState::Drawing:
            return "Drawing";
        case PaperState::CanMoving:
            return "CanMoving";
        case PaperState::Moving:
            return "Moving";
        case PaperState::EndMoving:
            return "EndMoving";
        case PaperState::EndTearing:
            return "EndTearing";
    }
    return "unknown";
}

ordered_json Saved(const engine::PreferenceStore& prefs) {
    ordered_json out = ordered_json::object();
    for (const std::string& key : prefs.Keys()) out[key] = StoredValue(prefs, key);
    return out;
}

// Every text that shows under `node`, by its path from the panel.
void Texts(const engine::GameObject& node, const std::string& path, ordered_json& out) {
    // An inactive node hides its whole subtree, so the walk stops here and leaves out texts below
    // it that are themselves active.
    if (!node.ActiveSelf()) return;
    if (const auto* text = node.GetComponent<engine::Text>(); text && text->Enabled() && !text->text.empty())
        out.push_back({{"path", path}, {"text", text->text}});
    // The path grows by one name per level: a text on C, under B, in panel A is listed as "A/B/C".
    for (const engine::Transform* child : node.transform().Children())
        Texts(child->gameObject(), path + "/" + child->gameObject().name, out);
}

// Tests the whole chain of parents, unlike ActiveSelf, and takes null as not showing, so callers
// can pass unset handles straight in.
bool Shows(const engine::GameObject* object) {
    return object && object->ActiveInHierarchy();
}

void PlayPanelState(const Quillory::UI::PlayPanel& p, ordered_json& out) {
    out["money"] = p.money;
    out["playButton"] = Shows(p.playBtn ? &p.playBtn->gameObject() : nullptr);
    out["pasteButton"] = Shows(p.pasteBtn ? &p.pasteBtn->gameObject() : nullptr);
    out["tip"] = Shows(p.tip.Get());
    out["preview"] = Shows(p.colorfulPaperUI.Get());
    out["cover"] = p.transitionImg ? p.transitionImg->fillAmount : 0.0f;
}

void FinishPanelState(const Quillory::UI::FinishPanel& p, ordered_json& out) {
    out["percent"] = p.percent;
    out["progress"] = p.progressImg ? p.progressImg->fillAmount : 0.0f;
    int stars = 0;
    // Each bool adds 0 or 1, so two effects showing out of three give 2.
    for (const auto& fx : p.starsFXs) stars += Shows(fx.Get());
    out["stars"] = stars;
    // The failed drawing's block: RETRY (its next button) and SKIP beside it.
    const auto child = [](const engine::GameObject* block, std::size_t i) -> const engine::GameObject* {
        // Children are picked by position, so reordering the block changes which button is
        // reported. A block with two children has no index 2, and "skipButton" is then false.
        if (!block || i >= block->transform().Children().size()) return nullptr;
        return &block->transform().Children()[i]->gameObject();
    };
    out["fail"] = {{"active", Shows(p.fail.Get())},
                   {"retryButton", Shows(child(p.fail.Get(), 1))},
                   {"skipButton", Shows(child(p.fail.Get(), 2))}};
    out["complete"] = {{"active", Shows(p.complete.Get())}};
    out["nextButton"] = Shows(p.nextBtn ? &p.nextBtn->gameObject() : nullptr);
}

ordered_json Panels() {
    ordered_json out = ordered_json::object();
    for (const auto& handle : Quillory::Manager::UIManager::Instance().uiPanels) {
        const Quillory::UI::UIPanel* panel = handle.Get();
        if (!panel) continue;
        const engine::GameObject& object = panel->gameObject();
        ordered_json entry{{"active", object.ActiveInHierarchy()}, {"texts", ordered_json::array()}};
        Texts(object, object.name, entry["texts"]);
        // The casts only add keys, so a panel of another type still gets "active" and "texts".
        if (const auto* play = dynamic_cast<const Quillory::UI::PlayPanel*>(panel))
            PlayPanelState(*play, entry);
        if (const auto* finish = dynamic_cast<const Quillory::UI::FinishPanel*>(panel))
            FinishPanelState(*finish, entry);
        // Keyed by object name: a later panel of the same name would overwrite the earlier entry.
        out[object.name] = std::move(entry);
    }
    return out;
}

ordered_json Sheet() {
    const Quillory::Mono::Paper* paper = Quillory::Manager::SceneManager::Instance().CurPaper();
    if (!paper) return {{"present", false}};
    return {{"present", true},
            {"state", PaperStateName(paper->paperState)},
            {"stateValue", static_cast<int>(paper->paperState)}};
}

}  // namespace

void AddGameSections(StateReport& report, engine::Context& ctx) {
    report.Add("level", [] {
        auto& game = Quillory::Manager::GameManager::Instance();
        return ordered_json{
            {"number", Quillory::Manager::LevelManager::Instance().Level()},
            {"drawMode", game.drawMode == DrawMode::DrawOneByOne ? "DrawOneByOne" : "DrawTogether"},
            {"pens", game.CurPens().size()}};
    });
    // Holds the context by reference, so the context must outlive the report's last Build.
    report.Add("saved", [&ctx] { return Saved(ctx.Prefs()); });
    report.Add("panels", Panels);
    report.Add("sheet", Sheet);
}

}  // namespace quillory
