#pragma once
#include <concepts>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

// For the screen-space and lookup members below.
#include "engine/core/Context.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "framework/tools/ChildPath.h"
#include "framework/tools/EnumCount.h"

namespace QUARN::Util::Tools {

// Everyday scene, log and rich-text helpers. Every member works on the current engine context.
// The screen-space and number-format members live in ExtendScreen.cpp.
class Extend {
public:
    Extend() = delete;

    // Copies a template (from the live or the templates scene) into the live scene. The copy bears the
    // template's exact name: the object pool keys on it.
    static engine::GameObject& Instantiate(const engine::GameObject& obj);
    static engine::GameObject& Instantiate(const engine::GameObject& obj, const engine::Transform& trans);
    // A rotation of four zeros reads as no turn.
    static engine::GameObject& Instantiate(const engine::GameObject& obj, const glm::vec3& position,
                                           const glm::quat& rotation);
    // `eulerAngles` in degrees.
    static engine::GameObject& Instantiate(const engine::GameObject& obj, const glm::vec3& position,
                                           const glm::vec3& eulerAngles);

    // Destroys after `time` seconds of scaled time (at the end of the frame at the earliest).
    static void Destory(engine::GameObject& obj, float time = 0);
    // The engine treats destroying a transform as destroying its object.
    static void Destory(engine::Transform& obj, float time = 0);

    // Marks the object to survive scene loads (only a top-level object does).
    static engine::GameObject& DontDestory(engine::GameObject& go);

    // Keeps the child's world placement.
    static engine::GameObject& SetParent(engine::GameObject& child, engine::Transform& parent);
    // Keeps the world placement, or the local one when `isUI`.
    static engine::GameObject& SetParent(engine::GameObject& child, engine::GameObject& parent, bool isUI);

    template <class T>
    static void Log(const T& message) {
        Write(engine::LogLevel::Info, ToText(message));
    }
    template <class T>
    static void Warn(const T& message) {
        Write(engine::LogLevel::Warning, ToText(message));
    }
    template <class T>
    static void Error(const T& message) {
        Write(engine::LogLevel::Error, ToText(message));
    }

    // Rich-text colour tags, as the log console renders them.
    [[nodiscard]] static std::string Colorful(std::string_view str, std::string_view color);
    // "#RRGGBB"; alpha is not written.
    [[nodiscard]] static std::string Colorful(std::string_view str, const engine::Color& color);

    // Times one call of `action` and logs the label (highlighted) with the milliseconds it took.
    // Throws std::invalid_argument when `action` is empty.
    static void CodeCost(const std::function<void()>& action, std::string_view label = "action");

    // ---- Screen space, mesh size, number format and typed lookups (ExtendScreen.cpp) ----

    // The UI rectangle of the object named "Canvas", the main camera, and the camera of the object named
    // "UICamera": looked up on first use, and again once the object is gone. Each context keeps its own.
    // Throw std::runtime_error when the scene lacks them.
    [[nodiscard]] static engine::RectTransform& Canvas();
    [[nodiscard]] static engine::Camera& MainCamera();
    [[nodiscard]] static engine::Camera& UICamera();

    // The bounds of the mesh filter's mesh times the world scale. Throws std::runtime_error without a mesh.
    [[nodiscard]] static glm::vec3 GetSize(const engine::GameObject& obj);
    [[nodiscard]] static glm::vec3 GetSize(const engine::Transform& obj);

    // A screen point as an offset from the canvas centre, in canvas units. The screen halves are whole
    // pixels (an odd width is off by half a pixel) and the canvas is looked up by name on every call.
    [[nodiscard]] static glm::vec2 ScreenToUGUI(const glm::vec3& screenpos);
    // A world point seen by the camera tagged "MainCamera" (looked up every call), in the cached canvas's
    // units.
    [[nodiscard]] static glm::vec2 WorldToUGUI(const glm::vec3& position);
    // A screen point as an offset from the exact screen centre, scaled to `canvasSize`.
    [[nodiscard]] static glm::vec2 ScreenToAnchorPos(const glm::vec3& screenPos, const glm::vec2& canvasSize);

    // The wallet's short form of a decimal digit string: "1234" gives "1.234K", "1000000" gives "1M".
    // Any other character is taken as it is, like a digit.
    [[nodiscard]] static std::string ShortNumStr(std::string_view num);

    // The T on the descendant at `path`, or null when that object has none. Throws std::out_of_range when
    // nothing is at `path`.
    template <class T>
    [[nodiscard]] static T* GetComponent(const engine::Transform& parent, std::string_view path) {
        return RequireChild(parent, path).gameObject().template GetComponent<T>();
    }
    template <class T>
    [[nodiscard]] static T* GetComponent(const engine::GameObject& parent, std::string_view path) {
        return GetComponent<T>(parent.transform(), path);
    }

    // The resource registered at `path`, or null. Throws std::bad_cast when it was registered as another
    // type.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> Load(std::string_view path) {
        return engine::Resources::Current().Load<T>(path);
    }

    // One of the enum's values, each equally likely (the enum declares its count through EnumCount).
    template <CountedEnum T>
    [[nodiscard]] static T RandomEnum() {
        return static_cast<T>(engine::Context::Current().random.Range(0, EnumCount<T>::value));
    }

    // ---- end of the screen-space and lookup members ----

private:
    static void Write(engine::LogLevel level, std::string_view text);

    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::same_as<T, bool>) {
            return value ? "True" : "False";
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }
};

}  // namespace QUARN::Util::Tools
