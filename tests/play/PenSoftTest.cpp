/*
 * Checks what SceneManager's Soft does to the pens of a level: those still waiting hop into a
 * centred row at the rack, and those dropped on their paths stay put. Each test first lets the
 * opening movement and the drops settle, then records positions, calls Soft and steps the frames.
 * A callback given to Soft is expected about two seconds later, even when no pen has to move.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/core/GameObject.h"
#include "scene/SceneManager.h"
#include "support/play/HandLevel.h"

using quillory_test::HandLevel;
using quillory_test::RowsOfPaths;

namespace {

constexpr float Out = std::numeric_limits<float>::quiet_NaN();  // not in the row
constexpr float Space = 1.5f;

struct RowCase {
    const char* name;
    int pens;
    std::vector<int> ready;   // dropped on their own paths
    std::vector<int> ended;   // finished in the draw-together mode
    // With n pens waiting, the one at place i gets i - (n - 1) / 2. Four pens give -1.5, -0.5, 0.5
    // and 1.5.
    std::vector<float> slot;  // by pen: the slot's X offset from the rack, in units of `space`, or Out
};

class Rack : public ::testing::TestWithParam<RowCase> {};

TEST_P(Rack, LinesTheWaitingPensUpCentredInLevelOrder) {
    const RowCase& c = GetParam();
    HandLevel f({RowsOfPaths(c.pens)});
    f.rack->space = Space;
    f.Game().InitData(1);
    f.RunSeconds(1.5f);
    for (int k : c.ready) {
        f.Drop(k, k);
        f.RunSeconds(1.5f);  // the rack's glide after the drop would carry a pen dropped mid-way home again
    }
    // The state is set by hand instead of playing a run, after the drops so that those have
    // settled.
    for (int k : c.ended) f.PenAt(k).penState = PenState::End;
    // Taken just before Soft, as the reference for pens that must not move.
    std::vector<glm::vec3> before;
    for (int k = 0; k < c.pens; ++k) before.push_back(f.PenAt(k).transform().Position());

    Quillory::Manager::SceneManager::Instance().Soft();
    std::vector<float> highest(static_cast<std::size_t>(c.pens), -1e9f);
    // Steps singly for 1.5 seconds, since the top of the hop would be missed by looking only at
    // the end.
    for (int i = 0; i < 90; ++i) {
        f.ctx.RunFrames(1);
        for (int k = 0; k < c.pens; ++k)
            highest[k] = std::max(highest[k], f.PenAt(k).transform().Position().y);
    }

    const glm::vec3 rack = HandLevel::RackPosition;
    glm::quat upright = glm::quat(glm::radians(glm::vec3(-90.0f, 0.0f, 0.0f)));
    for (int k = 0; k < c.pens; ++k) {
        const glm::vec3 at = f.PenAt(k).transform().Position();
        const float offset = c.slot[static_cast<std::size_t>(k)];
        // NaN is unequal even to itself, so comparing with Out would never match.
        if (std::isnan(offset)) {
            EXPECT_LT(glm::distance(at, before[static_cast<std::size_t>(k)]), 1e-4f)
                << "pen " << k << " is not moved";
            continue;
        }
        // The first of four pens stands at -1.5 * 1.5 = -2.25 from the rack's x.
        EXPECT_NEAR(at.x, rack.x + offset * Space, 1e-4f) << "pen " << k;
        EXPECT_NEAR(at.y, rack.y, 1e-4f) << "pen " << k;
        EXPECT_NEAR(at.z, rack.z, 1e-4f) << "pen " << k;
        EXPECT_NEAR(highest[k], rack.y + 1.0f, 1e-3f) << "pen " << k << " hops one unit over the rack first";
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped.
        EXPECT_NEAR(std::abs(glm::dot(f.PenAt(k).transform().Rotation(), upright)), 1.0f, 1e-4f)
            << "pen " << k << " stands upright";
    }
}

// In the last case pens 0 and 2 have ended and still take the two slots, while the dropped pens 1
// and 3 take none.
INSTANTIATE_TEST_SUITE_P(
    Rows, Rack,
    ::testing::Values(RowCase{"OnePen", 1, {}, {}, {0.0f}}, RowCase{"TwoPens", 2, {}, {}, {-0.5f, 0.5f}},
                      RowCase{"ThreePens", 3, {}, {}, {-1.0f, 0.0f, 1.0f}},
                      RowCase{"FourPens", 4, {}, {}, {-1.5f, -0.5f, 0.5f, 1.5f}},
                      RowCase{"AReadyPenIsLeftOut", 4, {1}, {}, {-1.0f, Out, 0.0f, 1.0f}},
                      RowCase{"EndedPensWaitWithTheOthers", 4, {1, 3}, {0, 2}, {-0.5f, Out, 0.5f, Out}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rack, WithNoWaitingPenStillActsTwoSecondsLater) {
    HandLevel f({RowsOfPaths(2)});
    f.Game().InitData(1);
    f.RunSeconds(1.5f);
    f.Drop(0, 0);
    f.Drop(1, 1);
    f.RunSeconds(1.5f);
    const glm::vec3 pen0 = f.PenAt(0).transform().Position();
    const glm::vec3 pen1 = f.PenAt(1).transform().Position();

    // Declared outside the loop because the callback reads it by reference to note the frame it
    // runs in.
    int frame = 0;
    std::vector<int> actedIn;
    Quillory::Manager::SceneManager::Instance().Soft([&] { actedIn.push_back(frame); });
    // Goes on a second past the expected frame 120, so a repeated call would be caught too.
    for (frame = 1; frame <= 180; ++frame) f.ctx.RunFrames(1);
    ASSERT_EQ(actedIn.size(), 1u);
    EXPECT_NEAR(actedIn[0], 120, 1);
    EXPECT_EQ(f.PenAt(0).transform().Position(), pen0);
    EXPECT_EQ(f.PenAt(1).transform().Position(), pen1);
}

}  // namespace
