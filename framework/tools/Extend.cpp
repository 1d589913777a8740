/*
 * Wraps the current engine context's scene and log in short static helpers. The Instantiate
 * overloads all end in the one-argument version, which gives the copy its template's name, and the
 * placed ones go through the quaternion overload. Text to be logged passes through Write, with
 * colour tags added by Colorful where wanted.
 */
#include "framework/tools/Extend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Context.h"
#include "framework/tools/SafeRotation.h"

namespace QUARN::Util::Tools {
namespace {
engine::Scene& LiveScene() {
    return engine::Context::Current().scene;
}

int Channel255(float value) {
    // NaN would pass through clamp unchanged, and lround has no defined result for it, so it
    // becomes 0. Other values are clamped before rounding: 0.5 gives 127.5 and then 128, while 2.0
    // gives 255.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::lround(std::clamp(value * 255.0f, 0.0f, 255.0f)));
}
}  // namespace

engine::GameObject& Extend::Instantiate(const engine::GameObject& obj) {
    engine::GameObject& copy = LiveScene().Instantiate(obj);
    copy.name = obj.name;
    return copy;
}

engine::GameObject& Extend::Instantiate(const engine::GameObject& obj, const engine::Transform& trans) {
    return Instantiate(obj, trans.Position(), trans.Rotation());
}

engine::GameObject& Extend::Instantiate(const engine::GameObject& obj, const glm::vec3& position,
                                        const glm::quat& rotation) {
    engine::GameObject& copy = Instantiate(obj);
    copy.transform().SetPosition(position);
    copy.transform().SetRotation(SafeRotation(rotation));
    return copy;
}

engine::GameObject& Extend::Instantiate(const engine::GameObject& obj, const glm::vec3& position,
                                        const glm::vec3& eulerAngles) {
    return Instantiate(obj, position, engine::EulerToQuat(eulerAngles));
}

void Extend::Destory(engine::GameObject& obj, float time) {
    // Goes through the object's own scene, not the context's live one.
    obj.scene().Destroy(obj, time);
}

void Extend::Destory(engine::Transform& obj, float time) {
    Destory(obj.gameObject(), time);
}

engine::GameObject& Extend::DontDestory(engine::GameObject& go) {
    go.SetPersistent(true);
    return go;
}

engine::GameObject& Extend::SetParent(engine::GameObject& child, engine::Transform& parent) {
    child.transform().SetParent(&parent, true);
    return child;
}

engine::GameObject& Extend::SetParent(engine::GameObject& child, engine::GameObject& parent, bool isUI) {
    // The transform's flag asks to keep the world placement, hence the negation.
    child.transform().SetParent(&parent.transform(), !isUI);
    return child;
}

std::string Extend::Colorful(std::string_view str, std::string_view color) {
    std::string out = "<color=";
    out += color;
    out += '>';
    out += str;
    out += "</color>";
    return out;
}

std::string Extend::Colorful(std::string_view str, const engine::Color& color) {
    // Room for '#', six hex digits and the terminating zero; Channel255 keeps each channel within
    // two digits.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", Channel255(color.r), Channel255(color.g),
                  Channel255(color.b));
    return Colorful(str, hex);
}

void Extend::CodeCost(const std::function<void()>& action, std::string_view label) {
    if (!action) throw std::invalid_argument("CodeCost needs an action");
    const auto start = std::chrono::steady_clock::now();
    // An exception from the action passes straight to the caller, and no time is logged.
    action();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.4f", elapsed.count());
    Log(Colorful(label, engine::Color::Yellow()) + " => " + ms);
}

void Extend::Write(engine::LogLevel level, std::string_view text) {
    engine::Context::Current().log.Write(level, text);
}

}  // namespace QUARN::Util::Tools
