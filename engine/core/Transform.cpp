/*
 * Placement is stored relative to the parent, and world values are worked out on demand by
 * climbing the parent pointers, so a moved ancestor shows in the next read with nothing to
 * invalidate. World setters run the other way, undoing the parent's placement before storing.
 * SetParent relinks both sides of the tree, the child's parent pointer and the parent's child
 * list, and then tells the scene. The recursion and the loops up the tree end only because that
 * method refuses cycles.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// Brings an angle into [0, 360): fmod keeps the sign of its input, so -30 stays -30 and becomes
// 330, while 725 becomes 5.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;  // fmod of a value just under 0 can round up to 360
    return d;
}
}  // namespace

glm::quat EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;  // Z first, then X, then Y
}

// Undoes EulerToQuat up to an equivalent triple: pitch comes from an arcsine and so lies within 90
// degrees of level. Setting (100, 0, 0) reads back as about (80, 180, 180), the same rotation.
glm::vec3 QuatToEuler(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row]. With R = Ry Rx Rz: R(1,2) = -sin x, R(0,2) = sy cx, R(2,2) = cy cx,
    // R(1,0) = cx sz, R(1,1) = cx cz.
    const float r12 = m[2][1];
    float x, y, z;
    if (std::abs(r12) < 0.9999f) {
        x = std::asin(std::clamp(-r12, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // looking straight up or down: fold the roll into the yaw
        x = r12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        // Here yaw and roll turn about the same axis and only their combination can be recovered:
        // pitch 90, yaw 30, roll 10 comes back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// The parent and children keep their defaults, null and empty; copying the child list would leave
// two transforms claiming the same children.
Transform::Transform(const Transform& other)
    : ComponentOf<Transform>(other),
      localPosition(other.localPosition),
      localRotation(other.localRotation),
      localScale(other.localScale) {}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::LocalToWorld() const {
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    return Rotation() * local;
}

// The object's own rotation and scale don't move its origin, so only the parent's matrix is
// applied.
glm::vec3 Transform::Position() const {
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

glm::quat Transform::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

// Solves parent * local = world for local; normalizing keeps rounding errors from building up in
// the stored quaternion.
void Transform::SetRotation(const glm::quat& world) {
    localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * world : world);
}

glm::vec3 Transform::EulerAngles() const {
    return QuatToEuler(Rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}
glm::vec3 Transform::LocalEulerAngles() const {
    return QuatToEuler(localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation = EulerToQuat(degrees);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 to = target - Position();
    // Closer than about 1e-6 units there is no usable direction, and normalizing a zero vector
    // would give NaN.
    if (glm::dot(to, to) < 1e-12f) return;
    const glm::vec3 forward = glm::normalize(to);
    glm::vec3 right = glm::cross(worldUp, forward);
    // Straight up or down: keep the right-hand direction the transform has now.
    if (glm::dot(right, right) < 1e-10f) right = Right() - forward * glm::dot(Right(), forward);
    // Reached when the current right-hand direction also lies along the view line. With forward
    // (0, 1, 0) this gives (1, 0, 0).
    if (glm::dot(right, right) < 1e-10f) right = glm::cross(forward, glm::vec3(0, 0, 1));
    right = glm::normalize(right);
    const glm::vec3 up = glm::cross(forward, right);
    SetRotation(glm::quat_cast(glm::mat3(right, up, forward)));
}

glm::vec3 Transform::LossyScale() const {
    // The scale a parent chain amounts to along this object's own axes (exact without skew).
    const glm::mat4 m = LocalToWorld();
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // IsChildOf counts the transform itself, so parenting to itself is refused here as well.
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    const bool wasActive = gameObject().ActiveInHierarchy();
    glm::vec3 worldPos{}, worldScale{};
    glm::quat worldRot{};
    // Must be read before relinking, since these values depend on the old parent.
    if (worldPositionStays) {
        worldPos = Position();
        worldRot = Rotation();
        worldScale = LossyScale();
    }
    if (parent) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent = newParent;
    if (parent) parent->children.push_back(this);
    gameObject().ForgetActive();
    gameObject().scene().HierarchyChanged();
    // Only an object that was inactive can have become live through the move; components that stop
    // being live leave the scene's lists in a later pass.
    if (!wasActive) gameObject().scene().EnlistTree(gameObject());
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 stores 3; a zero parent scale keeps the
        // world value instead of dividing by it.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                      safeDiv(worldScale.z, parentScale.z)};
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[static_cast<std::size_t>(index)];
}

// Takes the first live child matching each name and never backtracks: with two children "a", "a/b"
// looks only under the first. A trailing slash is ignored, so "a/" finds "a".
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->children)
            if (!child->gameObject().IsDestroyed() && child->gameObject().name == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // Still at the start only when the path was empty, which counts as not found.
    return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return *t;
}

}  // namespace engine
