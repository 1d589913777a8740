/*
 * Plays keyframed clips on transforms as offsets from a rest pose. Bind resolves each track to an
 * entry in parts and records its rest value; bindings then leads from clip and track to that
 * entry. Advance binds again when the controller has been exchanged, follows at most one
 * transition, moves the clocks on, and lets Apply sum the weighted offsets before it writes the
 * transforms. Binding has to come first, because the later steps dereference bound and index
 * bindings by clip.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

glm::vec3 Read(const Transform& t, AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::LocalPosition:
            return t.LocalPosition();
        case AnimatedProperty::LocalEuler:
            return t.LocalEulerAngles();
        case AnimatedProperty::LocalScale:
            return t.LocalScale();
    }
    return glm::vec3(0.0f);
}

void Write(Transform& t, AnimatedProperty property, glm::vec3 value) {
    switch (property) {
        case AnimatedProperty::LocalPosition:
            t.SetLocalPosition(value);
            break;
        case AnimatedProperty::LocalEuler:
            t.SetLocalEulerAngles(value);
            break;
        case AnimatedProperty::LocalScale:
            t.SetLocalScale(value);
            break;
    }
}

// Scale offsets multiply the rest scale; the other properties add to the rest value.
glm::vec3 Compose(AnimatedProperty property, glm::vec3 rest, glm::vec3 offset) {
    return property == AnimatedProperty::LocalScale ? rest * (glm::vec3(1.0f) + offset) : rest + offset;
}

const std::string& NoState() {
    static const std::string empty;
    return empty;
}

}  // namespace

// The binding state keeps its defaults: parts and bindings refer to the other object's transforms,
// so the copy has to look up its own.
Animator::Animator(const Animator& other)
    : ComponentOf(other), controller(other.controller), parameters(other.parameters) {}

void Animator::OnCreate() {
    Bind();
}

void Animator::SetBool(std::string_view name, bool value) {
    for (Parameter& p : parameters)
        if (p.name == name) {
            p.value = value;
            return;
        }
    parameters.push_back({std::string(name), value});
}

// A parameter that was never set reads as false, so a transition waiting for false can fire
// without any SetBool call.
bool Animator::GetBool(std::string_view name) const {
    for (const Parameter& p : parameters)
        if (p.name == name) return p.value;
    return false;
}

const std::string& Animator::CurrentState() const {
    return bound && current.clip >= 0 ? bound->clips[static_cast<std::size_t>(current.clip)].name : NoState();
}

void Animator::Bind() {
    bound = controller.get();
    bindings.clear();
    parts.clear();
    current = previous = {};
    blendLeft = 0;
    if (!bound || bound->clips.empty()) return;
    // Rest values are read before any clip writes; a part moved by several clips is one entry.
    for (const AnimationClip& clip : bound->clips) {
        auto& list = bindings.emplace_back();
        for (const AnimationTrack& track : clip.tracks) {
            Transform* target = track.path.empty() ? &transform() : transform().Find(track.path);
            int slot = -1;
            for (std::size_t i = 0; target && i < parts.size(); ++i)
                if (parts[i].target.Get() == target && parts[i].property == track.property)
                    slot = static_cast<int>(i);
            // Tracks that share a target and property share one slot. With separate entries, the
            // later write in Apply would overwrite the earlier one instead of blending with it.
            if (target && slot < 0) {
                slot = static_cast<int>(parts.size());
                parts.push_back({target, track.property, Read(*target, track.property), glm::vec3(0.0f)});
            }
            // Unresolved tracks are stored too, as -1, so that list[i] still belongs to
            // clip.tracks[i] in AddPose.
            list.push_back(slot);
        }
    }
    current.clip = 0;
}

void Animator::Enter(int clip, float blend) {
    // Only one outgoing clip is kept: a transition taken in the middle of a blend drops the older
    // clip at once.
    previous = current;
    current = {clip, 0};
    blendTime = blendLeft = std::max(blend, 0.0f);
}

void Animator::FollowTransitions() {
    const std::string& state = CurrentState();
    // Order decides: the first transition that matches wins.
    for (const AnimatorTransition& t : bound->transitions) {
        if (t.from != state || GetBool(t.parameter) != t.value) continue;
        const int to = bound->ClipIndex(t.to);
        // A transition to the clip already playing is passed over; entering it would reset its
        // time on every step while the condition holds.
        if (to < 0 || to == current.clip) continue;
        Enter(to, t.blend);
        return;
    }
}

void Animator::Advance(float dt) {
    if (controller.get() != bound) Bind();
    if (!bound || current.clip < 0) return;
    FollowTransitions();
    current.time += dt;
    previous.time += dt;
    // A blend entered in this step is already shortened by dt: with blend 0.2 and dt 0.05,
    // blendLeft becomes 0.15 and Apply gives the new clip weight 1 - 0.15 / 0.2 = 0.25.
    blendLeft = std::max(0.0f, blendLeft - dt);
    Apply();
}

void Animator::OnUpdate(float dt) {
    Advance(dt);
}

void Animator::AddPose(const Playing& playing, float weight) {
    const AnimationClip& clip = bound->clips[static_cast<std::size_t>(playing.clip)];
    const auto& list = bindings[static_cast<std::size_t>(playing.clip)];
    float t = playing.time;
    // With length 2, a time of 5 reads the curves at 1 when looping and at 2 otherwise, so a
    // finished clip holds its end pose.
    if (clip.length > 0) t = clip.loop ? std::fmod(t, clip.length) : std::min(t, clip.length);
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        if (list[i] < 0) continue;
        const AnimationTrack& track = clip.tracks[i];
        parts[static_cast<std::size_t>(list[i])].offset +=
            weight * glm::vec3(track.x.Evaluate(t), track.y.Evaluate(t), track.z.Evaluate(t));
    }
}

void Animator::Apply() {
    const float w = blendTime > 0 ? 1.0f - blendLeft / blendTime : 1.0f;  // weight of the current clip
    for (Part& p : parts) p.offset = glm::vec3(0.0f);
    if (w < 1.0f && previous.clip >= 0) AddPose(previous, 1.0f - w);
    AddPose(current, w);
    // Every part is written every frame, so a part only the old clip moved settles back at rest.
    for (const Part& p : parts)
        if (Transform* t = p.target.Get()) Write(*t, p.property, Compose(p.property, p.rest, p.offset));
}

}  // namespace engine
