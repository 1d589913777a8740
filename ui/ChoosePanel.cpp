/*
 * Runs the item bag from collecting its cells to handing over the chosen item. Wake gathers the
 * buttons under `bag` into Grids and binds them, ShowBag draws items into RandomItems and parents
 * each to the cell of the same index, and Press takes the item back from the pressed cell,
 * recycles what was shown and closes the panel. Wake has to come before ShowBag, since without
 * cells nothing is drawn.
 */
#include "ui/ChoosePanel.h"

#include <set>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "framework/tools/TweenExtend.h"
#include "scene/SceneManager.h"
#include "ui/UIManager.h"

namespace Quillory::UI {
namespace {

// Depth first, parents before children; inactive objects and what is under them are left out.
void CollectCells(engine::Transform& node, std::vector<engine::Handle<engine::Button>>& out) {
    if (!node.gameObject().ActiveSelf()) return;
    if (auto* button = node.gameObject().GetComponent<engine::Button>()) out.emplace_back(button);
    for (engine::Transform* child : node.Children()) CollectCells(*child, out);
}

}  // namespace

void ChoosePanel::VisitReferences(engine::ReferenceVisitor& v) {
    v.Visit(bag);
    for (auto& cell : Grids) v.Visit(cell);
    for (auto& item : RandomItems) v.Visit(item);
}

void ChoosePanel::Wake() {
    Grids.clear();
    if (bag) CollectCells(bag->transform(), Grids);
    const engine::Handle<ChoosePanel> self(this);
    for (auto& cell : Grids) {
        // Each listener keeps handles to the panel and to its own cell, so a press does nothing
        // once either is gone.
        const engine::Handle<engine::Button> pressed = cell;
        cell->onClick.AddListener([self, pressed] {
            if (self && pressed) self->Press(*pressed.Get());
        });
    }
    for (auto& cell : Grids)
        QUARN::Util::Tools::TweenExtend::ScaleBreath(
            cell->transform(), 1.1f, 0.5f, engine::tween::Ease::Linear, engine::tween::LoopType::Yoyo);
}

void ChoosePanel::Press(engine::Button& cell) {
    Manager::UIManager::Instance().Trigger();
    // ShowBag parents the item to the cell, so it is expected as child 0; a cell left unfilled may
    // have no such child, and then nothing is handed over.
    engine::Transform* placed = cell.transform().GetChild(0);
    auto* item = placed ? placed->gameObject().GetComponent<Mono::Item>() : nullptr;
    // The handover comes before the loop below, which recycles every item still in RandomItems,
    // the chosen one included.
    if (item) Manager::SceneManager::Instance().UIItemToDefault(item);
    for (auto& shown : RandomItems)
        if (bagItemFactory) bagItemFactory->Recycle(shown.Get());
    RandomItems.clear();
    gameObject().SetActive(false);
}

// Expects RandomItems to be empty, as Press leaves it, because items are appended here and then
// paired with cells from index 0.
void ChoosePanel::ShowBag() {
    if (!bagItemFactory) return;
    const int templates = bagItemFactory->ItemCount();
    // Distinct indices only: with fewer templates than cells the draw would never end, so the bag then
    // fills only as many cells as it has templates (the item loader refuses such data anyway).
    const std::size_t cells = std::min(Grids.size(), static_cast<std::size_t>(std::max(templates, 0)));
    std::set<int> drawn;
    auto& random = engine::Context::Current().random;
    while (drawn.size() < cells) {
        const int index = random.Range(0, templates);
        // A repeated index is refused by the set and drawn again: draws of 2, 2, 4 fill two cells,
        // with templates 2 and 4.
        if (!drawn.insert(index).second) continue;
        RandomItems.emplace_back(bagItemFactory->GetItem(index));
    }
    for (std::size_t i = 0; i < RandomItems.size() && i < Grids.size(); ++i) {
        Mono::Item* item = RandomItems[i].Get();
        engine::Button* cell = Grids[i].Get();
        if (!item || !cell) continue;
        item->transform().SetParent(&cell->transform(), true);
        // Position and scale are local to the cell, so they are set after the parenting.
        item->transform().SetLocalPosition({0.0f, 0.0f, -40.0f});
        item->transform().SetLocalScale(glm::vec3(80.0f));
        item->transform().SetRotation(item->showRotation);
    }
}

}  // namespace Quillory::UI
