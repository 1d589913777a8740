/*
 * Drives a particle effect with small fixed frame steps and checks emission, flight, death,
 * stopping, storage and the copying of settings. The fixture places one effect at a known origin;
 * its tests set the emission fields, call Play and read the particle list after a chosen number of
 * frames. Particles are born during a frame and not inside Play, so at least one frame must run
 * before any can be expected.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Context.h"
#include "engine/effects/ParticleEffect.h"
#include "support/SteppedContext.h"

using namespace engine;

namespace {

class ParticleEffectTest : public ::testing::Test {
protected:
    // Sets values shared by the tests; burst and rate are left for each test to choose. The
    // expected numbers below depend on these, so changing one means working them out again.
    ParticleEffectTest() {
        GameObject& go = ctx.scene.CreateObject("fx");
        go.transform().SetPosition(origin);
        fx = &go.AddComponent<ParticleEffect>();
        fx->capacity = 50;
        fx->lifetime = 1.0f;
        fx->startSpeed = 4.0f;
        fx->size = 0.2f;
        fx->spread = 20.0f;
        fx->gravity = {0, -10, 0};
    }

    quillory_test::SteppedContext ctx;
    glm::vec3 origin{1, 2, 3};
    ParticleEffect* fx = nullptr;
};

TEST_F(ParticleEffectTest, BurstFliesUpInItsConeFallsAndDies) {
    fx->burst = 20;
    fx->colors = {Color(1, 0, 0, 1), Color(0, 1, 0, 1)};
    EXPECT_FALSE(fx->IsPlaying());
    fx->Play();
    EXPECT_TRUE(fx->IsPlaying());
    ctx.RunFrames(1, 0.01f);
    ASSERT_EQ(fx->Particles().size(), 20u);
    int reds = 0;
    for (const Particle& p : fx->Particles()) {
        const glm::vec3 dir = glm::normalize(p.velocity);
        // The spread is measured from the vertical axis, so 20 degrees allows an upward share no
        // smaller than cos 20, about 0.94. The speed is still exactly the start speed because
        // gravity has not acted yet.
        EXPECT_GE(dir.y, std::cos(glm::radians(20.0f)) - 1e-4f);
        EXPECT_NEAR(glm::length(p.velocity), 4.0f, 1e-4f);
        EXPECT_EQ(glm::distance(p.position, origin), 0.0f) << "born this frame, not yet moved";
        EXPECT_FLOAT_EQ(p.size, 0.2f);
        reds += p.color == Color(1, 0, 0, 1);
        EXPECT_TRUE(p.color == Color(1, 0, 0, 1) || p.color == Color(0, 1, 0, 1));
    }
    EXPECT_GT(reds, 0);
    EXPECT_LT(reds, 20);

    // Half a second later: up and slowing, as v t - g t^2 / 2.
    ctx.RunFrames(50, 0.01f);
    for (const Particle& p : fx->Particles()) {
        // The most tilted particle starts at about 3.76 upwards: 3.76 * 0.5 - 10 * 0.25 / 2 gives
        // 0.63, just above the limit. Its vertical speed is then at most 4 - 5 = -1, below the
        // limit of -0.5.
        EXPECT_GT(p.position.y, origin.y + 0.5f);
        EXPECT_LT(p.velocity.y, 4.0f - 10 * 0.45f);
    }
    // Brings the total to 1.11 seconds, past the lifetime of 1.
    ctx.RunFrames(60, 0.01f);
    EXPECT_TRUE(fx->Particles().empty());
    EXPECT_FALSE(fx->IsPlaying()) << "a burst without looping is over once its particles are";
}

TEST_F(ParticleEffectTest, RateEmitsEvenlyAndCapacityCapsTheCount) {
    fx->rate = 30;
    fx->duration = 10;
    fx->lifetime = 5;
    fx->Play();
    ctx.RunFrames(60, 1.0f / 60);
    // One second at 30 per second; the slack of one allows for rounding in the summed frame times.
    EXPECT_NEAR(static_cast<double>(fx->Particles().size()), 30.0, 1.0);
    ctx.RunFrames(120, 1.0f / 60);
    // After three seconds 90 would have been emitted and none would have reached the lifetime of
    // 5, so only the capacity of 50 holds the count down.
    EXPECT_EQ(fx->Particles().size(), 50u) << "capacity";
}

TEST_F(ParticleEffectTest, StopEndsEmissionButLetsParticlesLiveOut) {
    fx->rate = 100;
    fx->looping = true;
    fx->Play();
    ctx.RunFrames(10, 0.01f);
    const std::size_t alive = fx->Particles().size();
    ASSERT_GT(alive, 5u);
    fx->Stop();
    EXPECT_FALSE(fx->IsPlaying());
    ctx.RunFrames(10, 0.01f);
    // The oldest particle is about 0.2 seconds old, well within its lifetime of 1, so an unchanged
    // count means nothing new was emitted.
    EXPECT_EQ(fx->Particles().size(), alive);
    ctx.RunFrames(100, 0.01f);
    EXPECT_TRUE(fx->Particles().empty());

    // Played again, it starts over with its burst; the particle storage is the same.
    fx->burst = 3;
    // With no rate, the three particles expected below can come only from the burst.
    fx->rate = 0;
    fx->Play();
    ctx.RunFrames(1, 0.01f);
    EXPECT_EQ(fx->Particles().size(), 3u);
    fx->Clear();
    EXPECT_TRUE(fx->Particles().empty());
}

TEST_F(ParticleEffectTest, InactiveEffectIsNotStepped) {
    fx->burst = 5;
    fx->Play();
    fx->gameObject().SetActive(false);
    ctx.RunFrames(10, 0.01f);
    EXPECT_TRUE(fx->Particles().empty());
    // The burst was not lost while the object was inactive; it comes out in the first frame that
    // steps the effect.
    fx->gameObject().SetActive(true);
    ctx.RunFrames(1, 0.01f);
    EXPECT_EQ(fx->Particles().size(), 5u);
}

TEST_F(ParticleEffectTest, StorageIsTakenOnceNotPerFrame) {
    fx->rate = 200;
    fx->looping = true;
    fx->lifetime = 0.1f;
    fx->Play();
    ctx.RunFrames(1, 0.01f);
    // At 200 per second and a lifetime of 0.1 about 20 are alive at once, under the capacity of
    // 50. The loop replaces them many times over, so a buffer that moved would be noticed.
    const Particle* storage = fx->Particles().data();
    for (int i = 0; i < 100; ++i) {
        ctx.RunFrames(1, 0.01f);
        if (!fx->Particles().empty()) {
            ASSERT_EQ(fx->Particles().data(), storage);
        }
    }
}

}  // namespace

// A copy takes the whole settings struct: a field set on the template reaches the copy.
TEST(ParticleEffectCopy, TakesEverySetting) {
    engine::Context ctx;
    engine::GameObject& tpl = ctx.templates.CreateObject("sparks");
    auto& authored = tpl.AddComponent<engine::ParticleEffect>();
    authored.capacity = 7;
    authored.duration = 3;
    authored.looping = true;
    authored.rate = 11;
    authored.burst = 5;
    authored.lifetime = 0.25f;
    authored.startSpeed = 4;
    authored.size = 0.3f;
    authored.spread = 12;
    authored.gravity = {0, -1, 0};
    authored.colors = {engine::Color{1, 0, 0, 1}, engine::Color{0, 0, 1, 1}};
    // If the authored settings equalled the defaults, a copy that took nothing would pass as well.
    ASSERT_FALSE(authored.Settings() == engine::ParticleSettings{});
    const auto* copy = ctx.scene.Instantiate(tpl).GetComponent<engine::ParticleEffect>();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->Settings() == authored.Settings());
}
