#pragma once
#include <cstdint>

namespace engine {

// Game time. Everything that moves reads the scaled delta, so a time scale of 0 pauses the game.
struct Time {
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame
    float timeScale = 1;
    double time = 0;  // scaled seconds since start
    double unscaledTime = 0;
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;  // what the game asked for; the platform loop honours it
    // At most this many new pictures a second while the game asks (0: one every frame). The steps go on
    // at targetFrameRate: a slow animation alone on screen need not cost full frames.
    int pictureRate = 0;

    void Advance(float realDt) {
        unscaledDeltaTime = realDt;
        deltaTime = realDt * timeScale;
        time += deltaTime;
        unscaledTime += realDt;
        ++frameCount;
    }
};

}  // namespace engine
