#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quillory::Mono {

// An object the sheet is pasted on and then sold: its body (the first child), the point where the sheet
// rests after the carry and the point where it is set down for tearing, and the turn it makes to take it.
class Item final : public engine::ComponentOf<Item> {
public:
    glm::quat showRotation{1, 0, 0, 0};      // the world rotation this instance had when it was made
    glm::vec3 rotation{-90.0f, 0.0f, 0.0f};  // world Euler angles, degrees, when the sheet comes
    std::string label;                       // what the bag calls it; the object's name is its pool key
    engine::Handle<engine::Transform> paperPaste;
    engine::Handle<engine::Transform> paperStay;  // its local scale is the sheet's there

    // The body: child 0, found on first use and kept.
    [[nodiscard]] engine::GameObject* PasteItem();

    // The body's layer (that object only): 5 in the bag, 0 on the desk.
    void SetLayer(int layer);
    // Turns the shortest way to `rotation` over `waitTime` seconds.
    void RotatePaste(float waitTime);

    void VisitReferences(engine::ReferenceVisitor& v) override;

protected:
    void OnCreate() override;

private:
    engine::Handle<engine::GameObject> pasteItem;
};

}  // namespace Quillory::Mono
