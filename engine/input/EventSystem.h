#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

// A screen rectangle in pixels, origin at the bottom left; `min` is inside, `max` just outside.
struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    [[nodiscard]] bool Contains(const glm::vec2& point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
};

// Which user-interface element is under the pointer, and which was pressed last. UI elements, or the canvas
// that draws them, say where they are: each owner (a component or a scene object) sets a hit rectangle or
// a hit-test function. Setting again replaces the owner's area, so setting it every frame is fine. A
// destroyed owner drops out; a disabled or inactive one is passed over, so a hidden panel blocks nothing.
// Where areas overlap, the higher order wins, then the owner that registered later.
class EventSystem {
public:
    // The element under a screen point, or null when the point is not on this owner's elements.
    using HitTest = std::function<Object*(const glm::vec2& position)>;

    [[nodiscard]] static EventSystem& Get();  // the current context's

    void SetHitRect(const Object& owner, const ScreenRect& rect, int order = 0);
    void SetHitTest(const Object& owner, HitTest test, int order = 0);
    void Remove(const Object& owner);

    // The topmost element at a screen point: a rectangle's owner, or what a hit test answered.
    [[nodiscard]] Object* ElementAt(const glm::vec2& position) const;
    [[nodiscard]] bool IsPointerOverUI(const glm::vec2& position) const {
        return ElementAt(position) != nullptr;
    }
    // The same for the current context's pointer position.
    [[nodiscard]] bool IsPointerOverUI() const;

    // The last pressed element; a press that meets no element clears it (see PointerEvents).
    [[nodiscard]] Object* Selected() const { return selected.Get(); }
    void SetSelected(Object* element) { selected = element; }

private:
    struct Area {
        Handle<Object> owner;
        ScreenRect rect;
        HitTest test;  // used instead of the rectangle when set
        int order = 0;
        std::uint64_t stamp = 0;  // registration order, kept when the area is replaced
    };
    Area& AreaOf(const Object& owner);
    [[nodiscard]] static bool Above(const Area& a, const Area& b);  // a is drawn over b

    std::vector<Area> areas;
    Handle<Object> selected;
    std::uint64_t nextStamp = 0;
};

}  // namespace engine
