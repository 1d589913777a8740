/*
 * Converts screen and world points to canvas units and measures meshes, using scene lookups that
 * throw std::runtime_error when they find nothing. Each conversion takes the point relative to the
 * centre of the safe area, divides by the safe size and multiplies by a canvas size. Canvas,
 * MainCamera and UICamera go through handles kept per context, while ScreenToUGUI finds the canvas
 * anew and WorldToUGUI finds its camera anew.
 */
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Context.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "framework/tools/Extend.h"

namespace QUARN::Util::Tools {
namespace {
// The cached lookups, one set per context: a test's fresh context starts with none, and an entry whose
// object was destroyed reads empty and is looked up again.
struct ScreenCaches {
    engine::Handle<engine::RectTransform> canvas;
    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<engine::Camera> uiCamera;
};

ScreenCaches& Caches() {
    return engine::Context::Current().Service<ScreenCaches>();
}

engine::Scene& LiveScene() {
    return engine::Context::Current().scene;
}

template <class T>
T& ComponentOfNamed(std::string_view name) {
    engine::GameObject* go = LiveScene().Find(name);
    if (!go) throw std::runtime_error("no scene object named '" + std::string(name) + "'");
    T* component = go->GetComponent<T>();
    if (!component)
        throw std::runtime_error("scene object '" + std::string(name) + "' lacks the component looked up");
    return *component;
}

// The lookup runs only while the handle reads empty. If it throws, nothing is assigned, so the
// next call tries again.
template <class T>
T& Cached(engine::Handle<T>& cache, T& (*lookUp)()) {
    if (!cache) cache = &lookUp();
    return *cache;
}

engine::RectTransform& CanvasByName() {
    return ComponentOfNamed<engine::RectTransform>("Canvas");
}

engine::Camera& MainCameraNow() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) throw std::runtime_error("no camera tagged 'MainCamera'");
    return *camera;
}

engine::Camera& UICameraByName() {
    return ComponentOfNamed<engine::Camera>("UICamera");
}

engine::Camera& CameraOfTagged(std::string_view tag) {
    engine::GameObject* go = LiveScene().FindWithTag(tag);
    // A missing object and an object without a camera end in the same error below.
    engine::Camera* camera = go ? go->GetComponent<engine::Camera>() : nullptr;
    if (!camera) throw std::runtime_error("no camera on an object tagged '" + std::string(tag) + "'");
    return *camera;
}

// The canvas covers the screen's safe area.
glm::vec2 ScreenSize() {
    return engine::Context::Current().screen.SafeSize();
}

glm::vec2 CanvasCentre() {
    const engine::Screen& screen = engine::Context::Current().screen;
    // The origin counts because the safe area may start away from the screen corner: origin 100
    // and width 800 put the centre at 500.
    return screen.SafeOrigin() + screen.SafeSize() * 0.5f;
}
}  // namespace

engine::RectTransform& Extend::Canvas() {
    return Cached(Caches().canvas, &CanvasByName);
}

engine::Camera& Extend::MainCamera() {
    return Cached(Caches().mainCamera, &MainCameraNow);
}

engine::Camera& Extend::UICamera() {
    return Cached(Caches().uiCamera, &UICameraByName);
}

glm::vec3 Extend::GetSize(const engine::GameObject& obj) {
    const auto* filter = obj.GetComponent<engine::MeshFilter>();
    if (!filter || !filter->mesh) throw std::runtime_error("'" + obj.name + "' has no mesh to measure");
    // Multiplied axis by axis, with rotation left out: bounds of 2 x 1 x 1 at scale (3, 1, 1) give
    // (6, 1, 1).
    return filter->mesh->GetBounds().Size() * obj.transform().LossyScale();
}

glm::vec3 Extend::GetSize(const engine::Transform& obj) {
    return GetSize(obj.gameObject());
}

glm::vec2 Extend::ScreenToUGUI(const glm::vec3& screenpos) {
    const engine::Screen& screen = engine::Context::Current().screen;
    // Whole-pixel halves, as the wallet and sell layouts were tuned with.
    const glm::vec2 origin = screen.SafeOrigin();
    const glm::ivec2 size(ScreenSize());
    // Integer division drops the odd pixel: a width of 1081 gives 540, so the exact centre, 540.5,
    // comes out as 0.5 before scaling.
    const glm::vec2 centred(screenpos.x - origin.x - static_cast<float>(size.x / 2),
                            screenpos.y - origin.y - static_cast<float>(size.y / 2));
    // The divisor is the unrounded size; only the halves above are whole pixels.
    return centred / ScreenSize() * CanvasByName().Size();
}

glm::vec2 Extend::WorldToUGUI(const glm::vec3& position) {
    const glm::vec2 point(CameraOfTagged("MainCamera").WorldToScreenPoint(position));
    // With the safe origin at 0, a safe width of 1000 and a canvas width of 2000, x = 750 gives
    // (750 - 500) / 1000 * 2000 = 500.
    return (point - CanvasCentre()) / ScreenSize() * Canvas().Size();
}

glm::vec2 Extend::ScreenToAnchorPos(const glm::vec3& screenPos, const glm::vec2& canvasSize) {
    return (glm::vec2(screenPos) - CanvasCentre()) / ScreenSize() * canvasSize;
}

}  // namespace QUARN::Util::Tools
