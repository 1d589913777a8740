/*
 * Builds quads for three particles that differ only in age, then checks corners, fade and colour
 * in one flat vertex list, where particle n starts at vertex 6n.
 */
#include <gtest/gtest.h>

#include "engine/backend/plan/Billboards.h"

namespace {

TEST(ParticleQuads, CameraFacingSquaresThatFadeAtTheEndOfLife) {
    std::vector<engine::Particle> particles(3);
    particles[0].position = {1, 2, 3};
    particles[0].size = 0.5f;
    particles[0].color = {1, 0.5f, 0, 1};
    particles[0].lifetime = 1;
    particles[0].age = 0.2f;  // young: full colour
    particles[1] = particles[0];
    // Full alpha at 0.2, half at 0.85 and none at 1.0 fit a straight fade over the last 0.3 of the
    // lifetime.
    particles[1].age = 0.85f;  // halfway through its fade
    particles[2] = particles[0];
    particles[2].age = 1.0f;  // gone
    std::vector<engine::StreamVertex> out;
    engine::BuildParticleQuads(particles, {1, 0, 0}, {0, 1, 0}, out);
    // Three particles at six vertices each: the faded one keeps its quad, so out[12] exists.
    ASSERT_EQ(out.size(), 18u);
    glm::vec3 low(1e9f), high(-1e9f);
    for (int i = 0; i < 6; ++i) {
        low = glm::min(low, out[i].position);
        high = glm::max(high, out[i].position);
        EXPECT_EQ(glm::abs(out[i].uv), glm::vec2(1, 1));
    }
    // Half the size, 0.25, goes each way from (1, 2) along the right and up vectors, and z stays
    // 3.
    EXPECT_EQ(low, glm::vec3(0.75f, 1.75f, 3));
    EXPECT_EQ(high, glm::vec3(1.25f, 2.25f, 3));
    EXPECT_FLOAT_EQ(out[0].color.w, 1.0f);
    EXPECT_NEAR(out[6].color.w, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(out[12].color.w, 0.0f);
    EXPECT_EQ(glm::vec3(out[6].color), glm::vec3(1, 0.5f, 0));
}

}  // namespace
