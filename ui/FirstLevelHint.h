#pragma once
#include <vector>

#include "content/base/LevelData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Canvas.h"
#include "play/PenState.h"

namespace Quillory::UI {

// On a fresh install's first level, a hand shows the one gesture of the game: it presses the first pen in
// the rack and drags it to where its path lies, over and over, until the player lifts a pen. If then no pen
// is placed on a path for `returnAfter` seconds, it comes back. The path lights up as the hand arrives. The
// first level's finished drawing saves "HintSeen"; once that is saved it never shows. It only shows: it takes
// no press and blocks nothing.
class FirstLevelHint final : public engine::ComponentOf<FirstLevelHint> {
public:
    static constexpr const char* SeenKey = "HintSeen";

    engine::Handle<engine::RectTransform> hand;  // the glove, its fingertip at its pivot
    engine::Handle<engine::RectTransform> tap;   // the ring where the finger presses and lets go
    float firstDelay = 1.2f;                     // seconds at the level's start: the rack lines up first
    float returnAfter = 8.0f;                    // seconds without a placement before it shows again
    float loopSeconds = 3.0f;                    // one press, drag and release
    int pictureRate = 30;                        // pictures a second while the hand alone moves

    // Where one loop stands at `t` seconds (0..loopSeconds): how far from the pen to the path (0..1), the
    // hand's opacity and scale (smaller while pressed), the ring's opacity and whether it is at the path.
    struct Pose {
        float along = 0, alpha = 0, scale = 1, ring = 0;
        bool ringAtPath = false;
    };
    [[nodiscard]] static Pose PoseAt(float t);

    // Whether the hand shows this frame.
    [[nodiscard]] bool Showing() const;
    // Whether this level teaches (the first level, not yet seen); for tests.
    [[nodiscard]] bool Armed() const { return armed; }

    void VisitReferences(engine::ReferenceVisitor& v) override;

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    void OnEnterLevel(const Base::LevelData& level);
    void OnFinishDraw(float score);
    void Hide();
    // Lights path `path` as the hint's own, or with -1 switches the hint's light off.
    void Light(int path);
    // Shows loop time `loop` of the drag of pen `pen` to its path.
    void ShowDrag(int pen);

    bool armed = false;      // the running level is the first and the hint is not yet seen
    bool dismissed = false;  // a pen was lifted: hidden until `returnAfter` passes without a placement
    float sinceStart = 0;    // seconds since the level started
    float idle = 0;          // seconds since the last lift or placement
    float loop = 0;          // seconds into the current loop
    bool lit = false;        // the lit path is the hint's
    std::vector<PenState> lastStates;  // each pen's state last frame, to see a lift end on a path
};

}  // namespace Quillory::UI
