#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

// Plays the clips of a controller on an object's parts, driven by boolean parameters: a parameter that
// meets a transition's condition moves the animator to that transition's state, blending the poses.
// Parts are looked up once, when the controller is bound; a frame evaluates curves and writes transforms,
// nothing more.
class Animator final : public ComponentOf<Animator> {
public:
    Animator() = default;
    Animator(const Animator& other);  // copies the controller and parameters; binds again on the copy

    std::shared_ptr<const AnimatorController> controller;

    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;

    // The clip playing now, or "" before binding.
    [[nodiscard]] const std::string& CurrentState() const;
    // Seconds into the current state's clip.
    [[nodiscard]] float StateTime() const { return current.time; }

    // Steps the animator by dt seconds now (the per-frame step does it on its own).
    void Advance(float dt);

protected:
    void OnCreate() override;
    // Every frame while active; dt is the frame's scaled seconds.
    void OnUpdate(float dt) override;

private:
    struct Parameter {
        std::string name;
        bool value = false;
    };
    // A part and property that some clip moves: its rest value and this frame's summed offset.
    struct Part {
        Handle<Transform> target;
        AnimatedProperty property = AnimatedProperty::LocalPosition;
        glm::vec3 rest{0.0f};
        glm::vec3 offset{0.0f};
    };
    struct Playing {
        int clip = -1;
        float time = 0;
    };
    void Bind();
    void FollowTransitions();
    void Enter(int clip, float blend);
    void Apply();
    void AddPose(const Playing& playing, float weight);

    std::vector<Parameter> parameters;
    const AnimatorController* bound = nullptr;
    std::vector<Part> parts;
    // Per clip, per track: the index of the part it moves in `parts`, or -1 when the path finds none.
    std::vector<std::vector<int>> bindings;
    Playing current;
    Playing previous;
    float blendTime = 0;
    float blendLeft = 0;
};

}  // namespace engine
