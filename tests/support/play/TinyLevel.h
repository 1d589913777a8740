#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "content/ColorCollection.h"
#include "content/LevelFactory.h"
#include "content/LevelOrder.h"
#include "content/LevelPathCollection.h"
#include "content/PenCollection.h"
#include "content/PenFactory.h"
#include "content/base/Path.h"
#include "engine/core/Context.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Camera.h"
#include "play/DrawMode.h"
#include "play/GameManager.h"
#include "play/LightManager.h"
#include "play/Pen.h"
#include "play/drag/PenDragger.h"
#include "support/SteppedContext.h"

namespace quillory_test {

// A path of the given strokes, radius 0.25, in a colour picked from its index by TinyLevel.
[[nodiscard]] Quillory::Base::Path MakePath(std::vector<Quillory::Base::Stroke> strokes,
                                            float radius = 0.25f);

// One level around hand-made paths on a bare desk: a top-down orthographic camera (192 pixels per world unit
// on a 1080 x 1920 screen, screen up = world +Z), a desk collider at y = 0, a rack at RackPosition, one
// draggable pen per path made through the pool, and the level started with the pens standing in the rack.
class TinyLevel {
public:
    static constexpr glm::vec3 RackPosition{0.0f, 0.35f, -4.0f};

    explicit TinyLevel(std::vector<Quillory::Base::Path> paths, DrawMode mode = DrawMode::DrawTogether);

    quillory_test::SteppedContext ctx;  // stepped as the game steps it
    engine::LogCapture logs{ctx.log};
    std::shared_ptr<engine::RecordingHapticBackend> haptics =
        std::make_shared<engine::RecordingHapticBackend>();
    std::vector<bool> drawTogether;  // DrawTogetherMode payloads, in order
    engine::Camera* camera = nullptr;

    [[nodiscard]] Quillory::Manager::GameManager& Game() const {
        return Quillory::Manager::GameManager::Instance();
    }
    [[nodiscard]] Quillory::Manager::LightManager& Light() const {
        return Quillory::Manager::LightManager::Instance();
    }
    [[nodiscard]] Quillory::Mono::Pen& PenAt(int k) const;
    [[nodiscard]] Quillory::Mono::PenDragger& Dragger(int k) const;

    // Holds pen k with its tip one unit above `spot` on the desk, which is then what its path search sees.
    void Hover(int pen, const glm::vec3& spot) const;
    // The pointer position whose aim point (a tenth of the screen higher) lies over `spot`.
    [[nodiscard]] glm::vec2 PointerAiming(const glm::vec3& spot) const;
    // Runs `seconds` of game time at 60 frames per second: long enough for glides, snaps and turns to end.
    void Settle(float seconds = 2.5f) { ctx.RunFrames(static_cast<int>(seconds * 60.0f)); }

private:
    ColorCollection colors;
    PenCollection penCollection;
    PenFactory penFactory;
    LevelPathCollection pathCollection;
    LevelFactory levelFactory;
    LevelOrder order;
};

}  // namespace quillory_test
