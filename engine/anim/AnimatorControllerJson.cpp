/*
 * Turns parsed JSON into an AnimatorController and checks it on the way: the first bad value
 * throws through Fail, so a caller gets a whole controller or none. Clips are read before
 * transitions, because transitions refer to clips by name. Within a clip the length comes before
 * the tracks, since it bounds the key times, and a track's property picks the value range of its
 * curves. The field path grows on the way down, so an error can name an exact spot such as
 * clips[0].tracks[2].x[1][0].
 */
#include "engine/anim/AnimatorControllerJson.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {
namespace {

using L = AnimatorLimits;

// Gives the limit for one side of zero; Curve allows values from minus this to plus this.
float MaxValue(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::LocalPosition:
            return L::MaxPosition;
        case AnimatedProperty::LocalEuler:
            return L::MaxEuler;
        case AnimatedProperty::LocalScale:
            return L::MaxScale;
    }
    return 0.0f;
}

// Callers go on without a return after a failed check, so this must always throw. A message reads
// like "hero.json: clips[0].length: missing".
[[noreturn]] void Fail(const std::string& source, const std::string& field, const std::string& what) {
    throw std::runtime_error(source + ": " + field + ": " + what);
}

// Takes integers as well as fractions; both ends of the range are allowed.
float Number(const nlohmann::json& j, const std::string& source, const std::string& field, float min,
             float max) {
    if (!j.is_number()) Fail(source, field, "expected a number");
    const float v = j.get<float>();
    // A number too large for a float, such as 1e300, typically turns into infinity, which gets
    // this message instead of the range one.
    if (!std::isfinite(v)) Fail(source, field, "expected a finite number");
    if (!(v >= min && v <= max)) {
        char text[96];
        std::snprintf(text, sizeof text, "%g is outside %g..%g", static_cast<double>(v),
                      static_cast<double>(min), static_cast<double>(max));
        Fail(source, field, text);
    }
    return v;
}

std::string Text(const nlohmann::json& j, const char* key, const std::string& source,
                 const std::string& field, bool required = true) {
    // The key is tested first because operator[] on a const json object is undefined for an absent
    // key. An optional key that is absent gives "", but one that is present must still be a
    // string.
    if (!j.contains(key)) {
        if (required) Fail(source, field + "." + key, "missing");
        return {};
    }
    if (!j[key].is_string()) Fail(source, field + "." + key, "expected a string");
    return j[key].get<std::string>();
}

// Keys in time order inside the clip, each value within what the property can show.
AnimationCurve Curve(const nlohmann::json& j, const std::string& source, const std::string& field,
                     float length, float maxValue) {
    if (!j.is_array()) Fail(source, field, "expected an array of keys");
    if (j.size() > L::MaxKeysPerCurve)
        Fail(source, field,
             std::to_string(j.size()) + " keys, over the limit of " + std::to_string(L::MaxKeysPerCurve));
    AnimationCurve curve;
    // Below the smallest allowed time, so a first key at 0 passes the strict order test.
    float last = -1;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string at = field + "[" + std::to_string(i) + "]";
        const nlohmann::json& k = j[i];
        // Tangents come as a pair or not at all; three elements are refused.
        if (!k.is_array() || (k.size() != 2 && k.size() != 4))
            Fail(source, at, "expected [time, value(, in, out)]");
        // In a clip of length 2, a key at time 2 is accepted and one at 2.1 fails with "2.1 is
        // outside 0..2".
        Keyframe key{Number(k[0], source, at + "[0]", 0, length),
                     Number(k[1], source, at + "[1]", -maxValue, maxValue), 0, 0};
        if (k.size() == 4) {
            key.inTangent = Number(k[2], source, at + "[2]", -L::MaxSlope, L::MaxSlope);
            key.outTangent = Number(k[3], source, at + "[3]", -L::MaxSlope, L::MaxSlope);
        }
        // Equal times fail too, including two that differ in the JSON but round to the same float.
        // AddKey therefore always adds at the end.
        if (key.time <= last)
            Fail(source, at, "comes no later than the key before it (keys go in time order)");
        last = key.time;
        curve.AddKey(key);
    }
    return curve;
}

AnimationTrack Track(const nlohmann::json& j, const std::string& source, const std::string& field,
                     float length) {
    if (!j.is_object()) Fail(source, field, "expected an object");
    AnimationTrack track;
    // Without a path the track moves the animator's own object.
    track.path = Text(j, "path", source, field, false);
    const std::string property = Text(j, "property", source, field);
    if (property == "position")
        track.property = AnimatedProperty::LocalPosition;
    else if (property == "euler")
        track.property = AnimatedProperty::LocalEuler;
    else if (property == "scale")
        track.property = AnimatedProperty::LocalScale;
    else
        Fail(source, field + ".property", "'" + property + "' is not position, euler or scale");
    const float maxValue = MaxValue(track.property);
    // An axis left out keeps its empty curve, which reads 0, so the part stays at its rest value
    // on that axis.
    if (j.contains("x")) track.x = Curve(j["x"], source, field + ".x", length, maxValue);
    if (j.contains("y")) track.y = Curve(j["y"], source, field + ".y", length, maxValue);
    if (j.contains("z")) track.z = Curve(j["z"], source, field + ".z", length, maxValue);
    return track;
}

}  // namespace

AnimatorController ParseAnimatorController(const nlohmann::json& j, const std::string& source) {
    if (!j.is_object()) Fail(source, "(root)", "expected an object");
    AnimatorController controller;
    controller.name = Text(j, "name", source, "(root)", false);
    // At least one clip is needed because the first one is the entry state.
    if (!j.contains("clips") || !j["clips"].is_array() || j["clips"].empty())
        Fail(source, "clips", "expected a non-empty array");
    for (std::size_t i = 0; i < j["clips"].size(); ++i) {
        const std::string field = "clips[" + std::to_string(i) + "]";
        const nlohmann::json& c = j["clips"][i];
        if (!c.is_object()) Fail(source, field, "expected an object");
        AnimationClip clip;
        clip.name = Text(c, "name", source, field);
        // Transitions find clips by name, so names must be unique. The clip is not in the list yet
        // and cannot match itself.
        if (controller.ClipIndex(clip.name) >= 0) Fail(source, field + ".name", "'" + clip.name + "' twice");
        if (!c.contains("length")) Fail(source, field + ".length", "missing");
        clip.length = Number(c["length"], source, field + ".length", L::MinClipLength, L::MaxClipLength);
        if (c.contains("loop")) {
            if (!c["loop"].is_boolean()) Fail(source, field + ".loop", "expected true or false");
            clip.loop = c["loop"].get<bool>();
        }
        if (c.contains("tracks")) {
            if (!c["tracks"].is_array()) Fail(source, field + ".tracks", "expected an array");
            for (std::size_t t = 0; t < c["tracks"].size(); ++t)
                clip.tracks.push_back(
                    Track(c["tracks"][t], source, field + ".tracks[" + std::to_string(t) + "]", clip.length));
        }
        controller.clips.push_back(std::move(clip));
    }
    if (j.contains("transitions")) {
        if (!j["transitions"].is_array()) Fail(source, "transitions", "expected an array");
        for (std::size_t i = 0; i < j["transitions"].size(); ++i) {
            const std::string field = "transitions[" + std::to_string(i) + "]";
            const nlohmann::json& t = j["transitions"][i];
            if (!t.is_object()) Fail(source, field, "expected an object");
            AnimatorTransition tr;
            tr.from = Text(t, "from", source, field);
            tr.to = Text(t, "to", source, field);
            // Any string passes, as the format holds no list of parameters to check it against.
            tr.parameter = Text(t, "parameter", source, field);
            // Both ends must name a clip read above; the same clip at both ends is accepted.
            for (const auto* name : {&tr.from, &tr.to})
                if (controller.ClipIndex(*name) < 0) Fail(source, field, "no clip named '" + *name + "'");
            if (t.contains("value")) {
                if (!t["value"].is_boolean()) Fail(source, field + ".value", "expected true or false");
                tr.value = t["value"].get<bool>();
            }
            // Left out, the blend stays at the struct's default of 0.15 seconds; 0 is allowed.
            if (t.contains("blend")) {
                tr.blend = Number(t["blend"], source, field + ".blend", 0, L::MaxBlend);
            }
            controller.transitions.push_back(std::move(tr));
        }
    }
    return controller;
}

}  // namespace engine
