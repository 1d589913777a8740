#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace engine {

// A pressable user-interface element: on an object with a RectTransform (and usually an Image). It claims
// its rectangle from the event system, so a press on it never reaches the 3D scene, and clicks when a
// press that began on it is released on it.
class Button final : public ComponentOf<Button> {
public:
    std::function<void()> onClick;
    bool interactable = true;

protected:
    void OnUpdate(float dt) override;
    void OnDestroy() override;

private:
    bool pressedOnMe = false;
};

}  // namespace engine
