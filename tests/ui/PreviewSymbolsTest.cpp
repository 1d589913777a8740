#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/ColorSymbolCollection.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "play/ColorSymbolSwitch.h"
#include "ui/PreviewSymbols.h"

namespace {

using Quillory::Base::LevelData;
using Quillory::Base::Path;
using Quillory::Manager::ColorSymbolSwitch;
using Quillory::UI::DeepestPoint;
using Quillory::UI::PreviewSymbols;

// A stroke along the sheet's x axis at height y (sheet units), on a sheet laid flat at the origin.
std::vector<glm::vec3> Row(float x0, float x1, float y) {
    std::vector<glm::vec3> points;
    for (float x = x0; x <= x1 + 1e-4f; x += 0.1f) points.push_back({x, 0.0f, y});
    return points;
}

// A band of red beside a small blue window, and a green strip at the bottom.
LevelData Band() {
    auto paths = std::make_shared<std::vector<Path>>();
    paths->push_back(Path({Row(-1.6f, -1.2f, 1.0f)}, 0.1f, PenColor::Blue));
    paths->push_back(
        Path({Row(-0.6f, 2.5f, 1.4f), Row(-0.6f, 2.5f, 1.0f), Row(-0.6f, 2.5f, 0.6f)}, 0.1f, PenColor::Red));
    paths->push_back(Path({Row(-2.5f, 2.5f, -2.0f)}, 0.1f, PenColor::Green));
    return LevelData({}, paths);
}

TEST(PreviewSymbols, EachBadgeSitsDeepInItsOwnRegion) {
    engine::Context ctx;
    const engine::Transform& sheet = ctx.scene.CreateObject("sheet").transform();
    const LevelData level = Band();
    const auto& paths = *level.LevelPaths;
    for (std::size_t k = 0; k < paths.size(); ++k) {
        const glm::vec2 spot = DeepestPoint(paths, k, sheet);
        for (std::size_t j = 0; j < paths.size(); ++j)
            if (j != k)
                for (const auto& stroke : paths[j].pathPositions)
                    for (const glm::vec3& q : stroke)
                        ASSERT_GE(glm::distance(spot, glm::vec2(q.x, q.z)), 0.5f - 1e-4f) << "path " << k;
    }
    // Clear of the others, the red band's badge stays near its middle rather than at a far end, and the
    // lone strip's is in its middle.
    EXPECT_NEAR(DeepestPoint(paths, 1, sheet).y, 1.0f, 0.41f);
    EXPECT_NEAR(DeepestPoint(paths, 1, sheet).x, 0.95f, 0.06f);
    EXPECT_NEAR(DeepestPoint(paths, 2, sheet).x, 0.0f, 0.06f);
}

TEST(PreviewSymbols, BadgesFollowTheSwitchAndTheLevel) {
    engine::Context ctx;
    ColorSymbolCollection symbols;
    symbols.SetFolder(QUILLORY_SOURCE_DIR "/assets/symbols", &ctx.log);
    engine::GameObject& picture = ctx.scene.CreateObject("Picture");
    auto& rect = picture.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {300, 300};
    auto& marks = picture.AddComponent<PreviewSymbols>();
    marks.symbols = &symbols;
    marks.picture = &rect;
    const engine::Transform& sheet = ctx.scene.CreateObject("sheet").transform();

    marks.Show(Band(), sheet);
    ctx.RunFrames(1);
    EXPECT_EQ(marks.ShownCount(), 0) << "off by default";

    ColorSymbolSwitch::SetEnabled(true);
    ctx.RunFrames(1);
    ASSERT_EQ(marks.ShownCount(), 3);
    // Each badge stands over its spot of the picture: 300 canvas units for the 6-unit sheet.
    const auto& children = picture.transform().Children();
    ASSERT_EQ(children.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        const auto* badge = children[k]->gameObject().GetComponent<engine::RectTransform>();
        const glm::vec2 at = badge->AnchoredPosition();
        EXPECT_NEAR(at.x, marks.Spots()[k].x * 50.0f, 1e-3f);
        EXPECT_NEAR(at.y, marks.Spots()[k].y * 50.0f, 1e-3f);
        const auto* image = children[k]->gameObject().GetComponent<engine::Image>();
        EXPECT_EQ(image->sprite->texture, symbols.GetSymbol(k == 0   ? PenColor::Blue
                                                            : k == 1 ? PenColor::Red
                                                                     : PenColor::Green));
        EXPECT_FALSE(image->raycastTarget) << "the preview lets presses through";
    }

    // A level with fewer paths hides the badges it does not need and makes no new ones.
    auto one = std::make_shared<std::vector<Path>>();
    one->push_back(Path({Row(-1.0f, 1.0f, 0.0f)}, 0.1f, PenColor::Yellow));
    marks.Show(LevelData({}, one), sheet);
    EXPECT_EQ(marks.ShownCount(), 1);
    EXPECT_EQ(picture.transform().Children().size(), 3u);

    ColorSymbolSwitch::SetEnabled(false);
    ctx.RunFrames(1);
    EXPECT_EQ(marks.ShownCount(), 0);
}

}  // namespace
