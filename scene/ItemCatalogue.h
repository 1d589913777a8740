#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Scene.h"
#include "scene/BagItemFactory.h"

namespace Quillory::Mono {

// The item templates and the bag's grid, as authored in one file.
struct ItemCatalogue {
    BagItemFactory factory;
    int columns = 0;
    int rows = 0;
    float cellSize = 0;  // canvas units
    float cellGap = 0;   // canvas units between cells
    [[nodiscard]] int Cells() const { return columns * rows; }
};

// Builds every item template into `templates`: the item object with its Item, its body (child 0, one lit
// mesh), its stay point and its paste point. Throws ContentError naming the file and the field, also when
// the bag has more cells than there are templates (the bag shows each template at most once). Nothing
// half-built stays in `templates`.
[[nodiscard]] ItemCatalogue BuildItemCatalogue(const nlohmann::json& document, const std::string& file,
                                               engine::Scene& templates);
[[nodiscard]] ItemCatalogue LoadItemCatalogue(const std::filesystem::path& file);

}  // namespace Quillory::Mono
