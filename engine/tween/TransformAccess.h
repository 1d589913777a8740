/*
 * Small stateless-looking adapters that let one tween implementation drive different parts of a
 * transform. A tween calls Get when it begins, to learn its start value, and Set on each write
 * after that. Position and rotation carry the space to work in, while height and scale have it
 * fixed.
 */
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace engine::tween {

enum class Space { World, Local };

// How tweens read and write a transform's placement.
struct PositionAccess {
    Space space = Space::World;
    [[nodiscard]] glm::vec3 Get(const Transform& t) const {
        return space == Space::World ? t.Position() : t.LocalPosition();
    }
    void Set(Transform& t, const glm::vec3& p) const {
        if (space == Space::World)
            t.SetPosition(p);
        else
            t.SetLocalPosition(p);
    }
};

// The world height alone; x and z stay free for other tweens.
struct HeightAccess {
    [[nodiscard]] float Get(const Transform& t) const { return t.Position().y; }
    void Set(Transform& t, float y) const {
        // Reads the position afresh on each write, so x and z set by an earlier tween in the same
        // frame are kept.
        glm::vec3 p = t.Position();
        p.y = y;
        t.SetPosition(p);
    }
};

struct RotationAccess {
    Space space = Space::World;
    [[nodiscard]] glm::quat Get(const Transform& t) const {
        return space == Space::World ? t.Rotation() : t.LocalRotation();
    }
    void Set(Transform& t, const glm::quat& q) const {
        if (space == Space::World)
            t.SetRotation(q);
        else
            t.SetLocalRotation(q);
    }
};

// Has no space to choose: both directions use the local scale.
struct ScaleAccess {
    [[nodiscard]] glm::vec3 Get(const Transform& t) const { return t.LocalScale(); }
    void Set(Transform& t, const glm::vec3& s) const { t.SetLocalScale(s); }
};

}  // namespace engine::tween
