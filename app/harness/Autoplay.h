#pragma once
#include <cstdint>
#include <cstdio>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "app/harness/AutoplaySale.h"
#include "app/harness/AutoplayShop.h"
#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "framework/message/Connection.h"

namespace quillory {

// Plays the game as a player would, through the same pointer input as the mouse: presses a pen in the
// rack, drags it over its path's first point, releases, and presses play; once the finish panel shows its
// next button, presses that. Buttons are pressed at their screen positions once they show and have stopped
// moving. With mistakes, the first pens go onto a wrong path first: the first is displaced by the right pen
// later, the others are left there. A failed drawing's result offers RETRY and SKIP: autoplay presses SKIP,
// or with `retry` RETRY once per level (printing "level N retry") and then plays that level again without
// mistakes. After the next button (or SKIP): presses a random cell of the item bag (its own seeded choice),
// then paste, then holds a press until the film is torn off. Prints "level N score S" for every finished
// drawing, "level N item NAME" for every choice and "press NAME" for every button it presses.
class Autoplay final : public engine::FrameSystem {
public:
    // With `levels` above 0, asks the loop to stop once that many levels are complete (the film torn off and
    // the next level laid), or with `quitOnResult` once the last of them shows its result and next button.
    Autoplay(engine::Context& context, int mistakes, int levels, bool quitOnResult, bool retry,
             std::FILE* out);
    void Step(float dt) override;
    // With a shop, each level starts with a visit to it while the wallet affords something (AutoplayShop).
    void UseShop(std::unique_ptr<AutoplayShop> with) { shop = std::move(with); }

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
    // Taps `button` at its centre once it shows and has held still for a few frames; true when tapped.
    bool PressWhenSettled(const engine::Button* button, const char* name);
    void AwaitNext(float dt);
    // On a failed drawing's result: RETRY (once a level, when asked to) or SKIP. True once pressed.
    bool AnswerFail(const engine::GameObject& fail);

    // After the next button: the bag, the paste button, the held press. True while it has the pointer.
    enum class AfterPhase { None, Bag, Paste, Tear };
    [[nodiscard]] bool StepAfterDraw(float dt);
    [[nodiscard]] bool PressBagCell();

    engine::Context& ctx;
    int mistakes;
    int planMistakes = 0;  // the mistakes of the level being played: none in a level played again
    bool retry = false;
    bool awaitingReplay = false;  // RETRY was pressed: the same level starts again behind the cover
    bool replaying = false;       // the level in play is a retried one
    int levelsLeft;
    bool awaitingNext = false;  // a drawing was scored: the finish panel's next button comes next
    bool quitOnResult = false;
    bool lastLevel = false;  // the drawing just scored is the last to play
    int scored = 0;          // drawings scored so far
    float stopIn = -1;       // seconds until the stop request, once the last level is done
    // What the button being watched looked like last frame, and for how many frames it has held still.
    const engine::Button* watched = nullptr;
    glm::vec2 watchedCentre{0.0f};
    int stillFrames = 0;
    std::FILE* out;
    std::vector<Drop> plan;
    std::size_t next = 0;
    const void* plannedFor = nullptr;  // the level data the plan was made for
    Phase phase = Phase::Idle;
    Drop current{};
    glm::vec2 from{0.0f}, to{0.0f};
    glm::vec3 aim{0.0f};  // the path point the pen is carried over
    float clock = 0;      // seconds in the current phase
    float wait = 1.5f;    // seconds before the next action
    int playPresses = 0;
    bool pendingRelease = false;
    glm::vec2 releaseAt{0.0f};
    AfterPhase after = AfterPhase::None;
    float afterWait = 0;
    std::uint64_t cellSeed = 0x5eed;  // the bag's choices, apart from the game's own random source
    int levelsCompleted = 0;
    bool bagSeen = false;                // the open bag has been looked at
    bool tornOff = false;                // the film of this level is off; the next level completes it
    std::unique_ptr<AutoplaySale> sale;  // the sale after each drawing; made once the scene is there
    QUARN::Message::Connection scoredListener, levelListener;
    std::unique_ptr<AutoplayShop> shop;
    bool shopping = false;  // the level has just started: the shop comes first
};

}  // namespace quillory
