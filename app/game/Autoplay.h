#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Context.h"

namespace quillory {

// Plays the game as a player would, through the same pointer input as the mouse: presses a pen in the
// rack, drags it over its path's first point, releases, and presses play. With mistakes, the first pens go
// onto a wrong path first: the first is displaced by the right pen later, the others are left there.
// Prints "level N score S" for every finished drawing. After it: presses a random cell of the item bag
// (its own seeded choice) and prints "level N item NAME", presses paste, and holds a press until the film is
// torn off.
class Autoplay final : public engine::FrameSystem {
public:
    // With `levels` above 0, asks the loop to stop a moment after that many levels were completed.
    Autoplay(engine::Context& context, int mistakes, int levels, std::FILE* out);
    void Step(float dt) override;

private:
    struct Drop {
        int pen;
        int path;
    };
    enum class Phase { Idle, Pressing, Dragging, Settling };

    void PlanLevel();
    [[nodiscard]] bool ChooseNext(Drop& drop) const;
    void Begin(const Drop& drop);
    [[nodiscard]] glm::vec2 FingerFor(const glm::vec3& target) const;  // where to hold so the pen heads there
    [[nodiscard]] bool PressPlayButton();
    // Taps the active UI element of that name at its centre; false when none shows.
    [[nodiscard]] bool TapElement(const char* name);

    // After the drawing: the bag, the paste button, the held press. True while it has the pointer.
    enum class AfterPhase { None, Bag, Paste, Tear };
    [[nodiscard]] bool StepAfterDraw(float dt);
    [[nodiscard]] bool PressBagCell();

    engine::Context& ctx;
    int mistakes;
    int levelsLeft;
    float stopIn = -1;  // seconds until the stop request, counting once the last drawing is scored
    std::FILE* out;
    std::vector<Drop> plan;
    std::size_t next = 0;
    const void* plannedFor = nullptr;  // the level data the plan was made for
    Phase phase = Phase::Idle;
    Drop current{};
    glm::vec2 from{0.0f}, to{0.0f};
    glm::vec3 aim{0.0f};  // the path point the pen is carried over
    float clock = 0;  // seconds in the current phase
    float wait = 1.5f;  // seconds before the next action
    int playPresses = 0;
    bool pendingRelease = false;
    glm::vec2 releaseAt{0.0f};
    AfterPhase after = AfterPhase::None;
    float afterWait = 0;
    std::uint64_t cellSeed = 0x5eed;  // the bag's choices, apart from the game's own random source
    int levelsCompleted = 0;
    bool bagSeen = false;  // the open bag has been looked at
    bool tornOff = false;  // the film of this level is off; the next level completes it
};

}  // namespace quillory
