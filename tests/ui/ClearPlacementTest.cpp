// The move that keeps a rectangle clear of others on screen.
#include <gtest/gtest.h>

#include <vector>

#include "ui/ClearPlacement.h"

namespace {

using engine::UiRect;
using Quillory::UI::ClearShift;
using Quillory::UI::Overlaps;

TEST(ClearPlacementTest, MovesTheLeastThatClearsEveryObstacleInsideTheArea) {
    // The gap keeps clear of the obstacles; the area is taken as it is given.
    const UiRect area{{0, 0}, {1000, 2000}};
    struct Case {
        const char* what;
        UiRect want;
        std::vector<UiRect> keepClear;
        glm::vec2 shift;
    };
    const Case cases[] = {
        {"already clear", {{400, 400}, {200, 100}}, {{{0, 0}, {100, 100}}}, {0, 0}},
        {"out past the left edge", {{-50, 400}, {200, 100}}, {}, {50, 0}},
        {"out past the top", {{400, 1950}, {200, 100}}, {}, {0, -50}},
        // A card in the top left corner: the nearest way out is under it, not right of it.
        {"just under a tall card", {{50, 1500}, {200, 100}}, {{{10, 1560}, {380, 430}}}, {0, -50}},
        // Out of a narrow card sideways, for it is shorter than going round below.
        {"beside a narrow card", {{100, 1000}, {200, 100}}, {{{10, 600}, {150, 800}}}, {70, 0}},
        // A gap between two obstacles that is too narrow: over both.
        {"over a narrow gap",
         {{300, 500}, {200, 100}},
         {{{100, 400}, {240, 150}}, {{360, 400}, {240, 150}}},
         {0, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::vec2 shift = ClearShift(c.want, c.keepClear, area, 10);
        EXPECT_NEAR(shift.x, c.shift.x, 0.01f);
        EXPECT_NEAR(shift.y, c.shift.y, 0.01f);
        const UiRect placed{c.want.min + shift, c.want.size};
        for (const UiRect& o : c.keepClear) EXPECT_FALSE(Overlaps(placed, o));
    }
}

TEST(ClearPlacementTest, WithNoClearPlaceItStaysInsideTheArea) {
    const UiRect area{{0, 0}, {400, 400}};
    const std::vector<UiRect> everywhere{{{0, 0}, {400, 400}}};
    const glm::vec2 shift = ClearShift({{350, -20}, {100, 100}}, everywhere, area, 10);
    EXPECT_EQ(shift, glm::vec2(-50, 20));
}

}  // namespace
