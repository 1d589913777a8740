#pragma once
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace quillory {

// The cards drawn over the game while it stands still, on their own canvas above every other; they survive
// scene loads. Made before the first frame, so showing one needs no frame to pass.
// - The "PAUSED" card: a dimmed screen, the word, and how to go on.
// - The frozen card: a small note at the bottom while the screenshot key holds the game still, saying that
//   O lets it run again. It stays out of the captures: it hides while one is waiting to be taken.
class PauseOverlay {
public:
    explicit PauseOverlay(engine::Scene& scene);
    // `byPlayer`: paused with Esc (Esc or a click resumes); otherwise the window is away (coming back
    // resumes).
    void Show(bool show, bool byPlayer);
    [[nodiscard]] bool Showing() const;
    // Shows the frozen card while game time stands still (time scale 0) and no capture is waiting. Called
    // after the frame's steps, before it is drawn.
    void ShowFrozen(bool timeStopped, bool capturePending);
    [[nodiscard]] bool ShowingFrozen() const;

private:
    engine::Handle<engine::GameObject> paused;
    engine::Handle<engine::GameObject> frozen;
    engine::Handle<engine::Text> hint;
};

}  // namespace quillory
