#pragma once
#include <string>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"

namespace quillory_test {

using namespace engine;

// A 1080 × 1920 screen with a canvas at the reference resolution: one canvas unit is one pixel, and the
// canvas centre is the screen point (540, 960).
struct UiTestScene {
    UiTestScene() {
        ctx.screen = {1080, 1920};
        canvas = &ctx.scene.CreateObject("Canvas").AddComponent<Canvas>();
    }
    // An element of `size` centred at `centre` (canvas units from the canvas centre).
    GameObject& Element(const std::string& name, glm::vec2 centre, glm::vec2 size,
                        Transform* parent = nullptr) {
        GameObject& o = ctx.scene.CreateObject(name, parent ? parent : &canvas->transform());
        auto& rect = o.AddComponent<RectTransform>();
        rect.sizeDelta = size;
        rect.SetAnchoredPosition(centre);
        return o;
    }
    static glm::vec2 Screen(glm::vec2 canvasPoint) { return canvasPoint + glm::vec2(540, 960); }

    void Press(glm::vec2 canvasPoint) {
        ctx.input.PointerDown(Screen(canvasPoint));
        ctx.Tick(Dt);
    }
    void Hold(glm::vec2 canvasPoint) {
        ctx.input.PointerMove(Screen(canvasPoint));
        ctx.Tick(Dt);
    }
    void Release(glm::vec2 canvasPoint) {
        ctx.input.PointerUp(Screen(canvasPoint));
        ctx.Tick(Dt);
    }

    static constexpr float Dt = 1.0f / 60.0f;
    Context ctx;
    Canvas* canvas = nullptr;
};

}  // namespace quillory_test
