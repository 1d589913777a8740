#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/UiLayer.h"
#include "scene/Item.h"

// The item templates of the bag, handing out pooled instances of them.
class BagItemFactory {
public:
    std::vector<engine::Handle<Quillory::Mono::Item>> Items;
    static constexpr int UILayer = engine::UiLayer;  // the layer of an item's body while it stands in the bag

    [[nodiscard]] int ItemCount() const { return static_cast<int>(Items.size()); }

    // A pooled instance of template `index` with its body on the bag's layer; null (logged) for an index
    // outside the list.
    [[nodiscard]] Quillory::Mono::Item* GetItem(int index) const;
    void Recycle(Quillory::Mono::Item* item) const;
};
