#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "content/ColorCollection.h"
#include "content/LevelFactory.h"
#include "content/LevelOrder.h"
#include "content/LevelPathCollection.h"
#include "content/LevelPictureCollection.h"
#include "content/PenCollection.h"
#include "content/PenFactory.h"
#include "content/base/Path.h"
#include "engine/core/Context.h"
#include "engine/haptics/Haptics.h"
#include "play/DrawMode.h"
#include "play/GameManager.h"
#include "play/Pen.h"
#include "play/PenSoft.h"
#include "play/fx/FXFactory.h"
#include "scene/Paper.h"
#include "support/SteppedContext.h"

namespace quillory_test {

// One authored path: its strokes in world space and the colour it expects.
struct HandPath {
    std::vector<Quillory::Base::Stroke> strokes;
    PenColor color = PenColor::Red;
};

// `count` straight one-stroke paths lying one above the other across the sheet, expecting colours 1, 2, 3,
// ...
[[nodiscard]] std::vector<HandPath> RowsOfPaths(int count);

// Hand-made catalogue levels built in memory the way the game builds them: path trees of scene objects read
// by the path catalogue, pictures, colours, the shipped pen and sheet templates, a rack and the managers. No
// level is started. With `withEffects` the pens leave the shipped trail effects.
class HandLevel {
public:
    static constexpr glm::vec3 RackPosition{0.0f, 0.35f, -4.0f};

    // levels[c] is catalogue level c; `playOrder` holds 1-based catalogue numbers (default: catalogue order).
    explicit HandLevel(const std::vector<std::vector<HandPath>>& levels,
                       DrawMode mode = DrawMode::DrawTogether, std::vector<int> playOrder = {},
                       bool withEffects = false);

    quillory_test::SteppedContext ctx;  // stepped as the game steps it
    engine::LogCapture logs{ctx.log};
    std::shared_ptr<engine::RecordingHapticBackend> haptics =
        std::make_shared<engine::RecordingHapticBackend>();
    std::vector<float> finishScores;  // FinishDraw payloads
    int drawTogetherTrue = 0;         // DrawTogetherMode (true) messages

    ColorCollection colors;
    PenCollection pens;
    PenFactory penFactory;
    LevelPictureCollection pictures;
    LevelPathCollection paths;
    LevelFactory levelFactory;
    LevelOrder order;
    std::unique_ptr<FXFactory> effects;
    Quillory::Mono::PenSoft* rack = nullptr;

    [[nodiscard]] Quillory::Manager::GameManager& Game() const {
        return Quillory::Manager::GameManager::Instance();
    }
    [[nodiscard]] Quillory::Mono::Pen& PenAt(int k) const {
        return *Game().CurPens().at(static_cast<std::size_t>(k));
    }
    [[nodiscard]] Quillory::Mono::Paper* Sheet() const;
    // The colour the pens of `color` paint with.
    [[nodiscard]] engine::Color Paint(PenColor color) const { return colors.GetColorData(color).inSideColor; }

    // Starts `level` the way the game does at scene start: saved under "Level", read by the level manager.
    void StartSaved(int level);
    // Puts pen `pen` on path `path` as a drop does: Ready, over the path's start, then the manager's check.
    void Drop(int pen, int path);
    void RunSeconds(float seconds) { ctx.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Steps frames until FinishDraw arrives or `seconds` of game time pass; true if it arrived.
    bool RunUntilFinished(float seconds = 30.0f);
};

}  // namespace quillory_test
