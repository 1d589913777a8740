#pragma once
#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "app/game/GameScene.h"
#include "engine/core/Context.h"
#include "engine/haptics/Haptics.h"
#include "play/GameManager.h"
#include "support/SteppedContext.h"

namespace quillory_test {

// The whole desk scene built from the shipped assets, in a fresh context, with its messages recorded.
class GameFixture {
public:
    explicit GameFixture(int level = 1, DrawMode mode = DrawMode::DrawTogether);

    quillory_test::SteppedContext ctx;  // stepped as the game steps it
    engine::LogCapture logs{ctx.log};
    std::shared_ptr<engine::RecordingHapticBackend> haptics =
        std::make_shared<engine::RecordingHapticBackend>();
    std::unique_ptr<quillory::GameScene> game;
    std::vector<float> finishScores;  // FinishDraw payloads
    int drawTogetherTrue = 0;

    [[nodiscard]] Quillory::Manager::GameManager& Game() const {
        return Quillory::Manager::GameManager::Instance();
    }
    [[nodiscard]] int PathCount() const;
    // Puts pen `pen` on path `path` as a drop does: Ready, standing over the path's start, then the check.
    void Drop(int pen, int path);
    // Steps frames until FinishDraw arrives or `seconds` of game time pass; true if it arrived.
    bool RunUntilFinished(float seconds = 30.0f);
};

}  // namespace quillory_test
