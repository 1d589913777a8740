#pragma once
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace quillory {

// The "PAUSED" card drawn over the game while it stands still: a dimmed screen, the word, and how to go
// on. Its own canvas above every other; it survives scene loads. Made before the first frame, so showing
// it needs no frame to pass.
class PauseOverlay {
public:
    explicit PauseOverlay(engine::Scene& scene);
    // `byPlayer`: paused with Esc (Esc or a click resumes); otherwise the window is away (coming back
    // resumes).
    void Show(bool show, bool byPlayer);
    [[nodiscard]] bool Showing() const;

private:
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::Text> hint;
};

}  // namespace quillory
