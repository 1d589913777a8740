#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "scene/BagItemFactory.h"
#include "scene/Item.h"
#include "ui/UIPanel.h"

namespace Quillory::UI {

// The item bag: fills its grid cells with distinct random items and, when a cell is pressed, hands that
// item to the scene flow and empties itself.
class ChoosePanel final : public engine::ComponentOf<ChoosePanel, UIPanel> {
public:
    const BagItemFactory* bagItemFactory = nullptr;
    engine::Handle<engine::RectTransform> bag;  // the cells are the buttons on it and below it
    std::vector<engine::Handle<engine::Button>> Grids;
    std::vector<engine::Handle<Mono::Item>> RandomItems;  // in cell order

    // Collects the active cells, binds their presses and sets them breathing. Called once, by the panel
    // manager.
    void Wake() override;
    // One distinct random item per cell.
    void ShowBag();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    void Press(engine::Button& cell);
};

}  // namespace Quillory::UI
