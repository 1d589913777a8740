#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "content/ColorSymbolCollection.h"
#include "content/PenColor.h"
#include "content/base/LevelData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"

namespace Quillory::UI {

// While the colour-blind switch is on, marks each region of the preview with the symbol of the pen that
// paints it: one badge per path, on a point of the path well clear of every other path, so inside its own
// region (see DeepestPoint).
// Follows each level as it begins (EnterLevel); the sheet's placement comes from the scene manager.
class PreviewSymbols final : public engine::ComponentOf<PreviewSymbols> {
public:
    ColorSymbolCollection* symbols = nullptr;
    engine::Handle<engine::RectTransform> picture;  // the preview's picture of the whole sheet
    float badgeSize = 44.0f;                        // canvas units

    // Takes the level's paths (world positions on the sheet laid at `sheet`) for the badges.
    void Show(const Quillory::Base::LevelData& level, const engine::Transform& sheet);

    void VisitReferences(engine::ReferenceVisitor& v) override;

    // Where the badge of path k sits, in sheet units (x right, y up the picture); for tests.
    [[nodiscard]] const std::vector<glm::vec2>& Spots() const { return spots; }
    [[nodiscard]] int ShownCount() const;

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    void OnEnterLevel(const Quillory::Base::LevelData& level);
    void Refresh();

    std::vector<glm::vec2> spots;
    std::vector<PenColor> colors;
    std::vector<engine::Handle<engine::Image>> badges;  // kept between levels, one per path at most
    std::uint64_t revision = 0;
};

// A point of path `k` half a unit or more from every other path's points, the nearest such to the middle of
// its points; the one farthest from them when none is that clear. In the sheet's own coordinates.
[[nodiscard]] glm::vec2 DeepestPoint(const std::vector<Quillory::Base::Path>& paths, std::size_t k,
                                     const engine::Transform& sheet);

}  // namespace Quillory::UI
