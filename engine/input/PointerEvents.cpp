/*
 * Turns each frame's pointer input into press, drag and release calls on the components of one
 * object. A press that meets no interface element casts a ray from the main camera, and the object
 * found is held by handle until the release, so later events reach it wherever the pointer goes.
 * The press also stores the positions from which every later event's data is built.
 */
#include "engine/input/PointerEvents.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

template <class Handler>
Handler* UsableHandler(Component& component) {
    // A cross-cast: it finds the interface on the component's dynamic type, and gives null when it
    // isn't there.
    auto* handler = dynamic_cast<Handler*>(&component);
    return handler && component.IsActiveAndEnabled() ? handler : nullptr;
}

bool HasHandler(const GameObject& object) {
    // One kind of handler is enough to claim the press, so a child that only handles drags keeps
    // its parent's OnPointerDown from being called.
    for (const auto& c : object.Components())
        if (UsableHandler<IPointerDownHandler>(*c) || UsableHandler<IDragHandler>(*c) ||
            UsableHandler<IPointerUpHandler>(*c))
            return true;
    return false;
}

// The object itself, else its nearest parent, that has a pointer handler.
GameObject* HandlerObject(GameObject& hit) {
    for (Transform* t = &hit.transform(); t; t = t->Parent())
        if (HasHandler(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Components added by a handler wait for the next event; the list only grows within a frame, so the
// indices stay good while handlers run.
template <class Handler>
void Send(GameObject& target, void (Handler::*call)(const PointerEventData&), const PointerEventData& data) {
    const std::size_t count = target.Components().size();
    for (std::size_t i = 0; i < count; ++i)
        if (auto* handler = UsableHandler<Handler>(*target.Components()[i])) (handler->*call)(data);
}

}  // namespace

PointerEvents::PointerEvents() = default;

PointerEvents& PointerEvents::Get() {
    return Context::Current().Service<PointerEvents>();
}

GameObject* PointerEvents::PressedObject() const {
    return pressed.Get();
}

void PointerEvents::Step(float) {
    const Input& input = Context::Current().input;
    const glm::vec2 position = input.pointerPosition;
    // Must come before Press, which forgets the old target without sending it OnPointerUp.
    if (input.pointerReleased && input.pointerHeld)
        Release(position);  // lifted and pressed again in one frame
    if (input.pointerPressed)
        Press(input.pressPosition);  // where it went down, though it may have moved on since
    else if (input.pointerHeld)
        Drag(position);
    // Also ends a tap that began and finished within this frame, right after its Press. On idle
    // frames nothing is pressed and this does nothing.
    if (!input.pointerHeld) Release(position);
}

void PointerEvents::Press(const glm::vec2& position) {
    // Cleared first, so every early return below leaves no press in progress.
    pressed.Reset();
    EventSystem& ui = EventSystem::Get();
    Object* element = ui.ElementAt(position);
    ui.SetSelected(element);
    if (element) return;

    Camera* camera = Camera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(position, Context::Current().screen);
    RaycastHit hit;
    const int layers = Physics::DefaultRaycastLayers & camera->cullingMask;
    if (!Physics::Raycast(ray, hit, camera->farClip - camera->nearClip, layers)) return;
    GameObject* target = HandlerObject(*hit.gameObject);
    if (!target) return;

    pressed = target;
    // EventAt reads these, so they are set before Send; equal positions make the press's delta
    // zero.
    pressPosition = lastPosition = position;
    pressWorldPosition = hit.point;
    Send(*target, &IPointerDownHandler::OnPointerDown, EventAt(position));
}

void PointerEvents::Drag(const glm::vec2& position) {
    if (GameObject* target = StillPressed()) Send(*target, &IDragHandler::OnDrag, EventAt(position));
}

void PointerEvents::Release(const glm::vec2& position) {
    GameObject* target = StillPressed();
    if (!target) return;
    const PointerEventData data = EventAt(position);
    // Reset after EventAt has read the handle but before the handlers run: they see
    // PressedObject() as null, while data still names the target.
    pressed.Reset();
    Send(*target, &IPointerUpHandler::OnPointerUp, data);
}

GameObject* PointerEvents::StillPressed() {
    GameObject* target = pressed.Get();
    if (target && !target->IsDestroyed() && target->ActiveInHierarchy()) return target;
    pressed.Reset();
    return nullptr;
}

PointerEventData PointerEvents::EventAt(const glm::vec2& position) {
    PointerEventData data;
    data.position = position;
    data.delta = position - lastPosition;
    data.pressPosition = pressPosition;
    data.pressWorldPosition = pressWorldPosition;
    data.pressedObject = pressed.Get();
    // Each call moves the reference point, so call once per event: pressed at x 100, drags at 104
    // and 104 get delta 4, then 0.
    lastPosition = position;
    return data;
}

}  // namespace engine
