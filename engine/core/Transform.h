#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// Position, rotation and scale of an object relative to its parent.
// Left-handed world, Y up, Z forward. Euler angles in degrees, applied Z, then X, then Y.
class Transform final : public ComponentOf<Transform> {
public:
    Transform() = default;
    Transform(const Transform& other);  // copies the local placement, not the hierarchy

    // World space.
    [[nodiscard]] glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    [[nodiscard]] glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    [[nodiscard]] glm::vec3 EulerAngles() const;  // each in [0, 360)
    void SetEulerAngles(const glm::vec3& degrees);
    [[nodiscard]] glm::vec3 LossyScale() const;
    // Turns so that Forward points at `target`, keeping `worldUp` as near to Up as it can. A target at the
    // transform's own position leaves it as it is; looking straight along `worldUp` keeps the current
    // heading.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

    // Parent space.
    [[nodiscard]] const glm::vec3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const glm::vec3& p) { localPosition = p; }
    [[nodiscard]] const glm::quat& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const glm::quat& q) { localRotation = glm::normalize(q); }
    [[nodiscard]] glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    [[nodiscard]] const glm::vec3& LocalScale() const { return localScale; }
    void SetLocalScale(const glm::vec3& s) { localScale = s; }

    [[nodiscard]] glm::mat4 LocalMatrix() const;
    [[nodiscard]] glm::mat4 LocalToWorld() const;
    [[nodiscard]] glm::mat4 WorldToLocal() const;
    [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& local) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    [[nodiscard]] glm::vec3 TransformDirection(const glm::vec3& local) const;
    [[nodiscard]] glm::vec3 Forward() const { return TransformDirection({0, 0, 1}); }
    [[nodiscard]] glm::vec3 Up() const { return TransformDirection({0, 1, 0}); }
    [[nodiscard]] glm::vec3 Right() const { return TransformDirection({1, 0, 0}); }

    // Hierarchy.
    [[nodiscard]] Transform* Parent() const { return parent; }
    // Keeps the world placement when worldPositionStays, else keeps the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    [[nodiscard]] int ChildCount() const { return static_cast<int>(children.size()); }
    [[nodiscard]] Transform* GetChild(int index) const;
    [[nodiscard]] const std::vector<Transform*>& Children() const { return children; }
    // A child by name, or a path of names "a/b/c"; null when there is none.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;  // true for itself too
    [[nodiscard]] Transform& Root();

private:
    friend class Scene;
    friend class GameObject;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 localScale{1.0f};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
};

// Euler conversions in the engine's convention.
[[nodiscard]] glm::quat EulerToQuat(const glm::vec3& degrees);
[[nodiscard]] glm::vec3 QuatToEuler(const glm::quat& q);  // each in [0, 360)

}  // namespace engine
