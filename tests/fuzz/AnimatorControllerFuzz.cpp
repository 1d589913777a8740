// Animator controller files (assets/buyer_anim.json) are outside input. The loader's contract, for any
// bytes: it returns a controller that keeps the promises an animator plays by (at least one clip, unique
// clip names, lengths within AnimatorLimits, keys in time order inside their clip and within the limits,
// every curve finite wherever it is read, transitions between clips that exist with a blend within the
// limits), or it throws an error naming the file and the field. Nothing else escapes, and nothing crashes,
// hangs or trips a sanitizer.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FuzzContract.h"
#include "content/loader/JsonFile.h"
#include "engine/anim/AnimatorControllerJson.h"

namespace {

using L = engine::AnimatorLimits;

void CheckCurve(const engine::AnimationCurve& curve, float length) {
    FUZZ_PROMISE(curve.Keys().size() <= L::MaxKeysPerCurve);
    float last = -1;
    for (const engine::Keyframe& k : curve.Keys()) {
        FUZZ_PROMISE(std::isfinite(k.time) && std::isfinite(k.value) && std::isfinite(k.inTangent) &&
                     std::isfinite(k.outTangent));
        FUZZ_PROMISE(k.time > last && k.time <= length);
        last = k.time;
    }
    // Read where the animator reads it: across the clip, and between every pair of keys.
    for (int i = 0; i <= 16; ++i)
        FUZZ_PROMISE(std::isfinite(curve.Evaluate(length * static_cast<float>(i) / 16)));
    const auto& keys = curve.Keys();
    for (std::size_t i = 1; i < keys.size(); ++i)
        FUZZ_PROMISE(std::isfinite(curve.Evaluate(keys[i - 1].time + (keys[i].time - keys[i - 1].time) / 2)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = "fuzz/buyer_anim.json";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const engine::AnimatorController c = engine::ParseAnimatorController(ParseJsonText(text, file), file);
        FUZZ_PROMISE(!c.clips.empty());
        std::set<std::string> names;
        for (const engine::AnimationClip& clip : c.clips) {
            FUZZ_PROMISE(names.insert(clip.name).second);
            FUZZ_PROMISE(clip.length >= L::MinClipLength && clip.length <= L::MaxClipLength);
            for (const engine::AnimationTrack& track : clip.tracks)
                for (const auto* curve : {&track.x, &track.y, &track.z}) CheckCurve(*curve, clip.length);
        }
        for (const engine::AnimatorTransition& t : c.transitions) {
            FUZZ_PROMISE(c.ClipIndex(t.from) >= 0 && c.ClipIndex(t.to) >= 0);
            FUZZ_PROMISE(t.blend >= 0 && t.blend <= L::MaxBlend);
        }
    } catch (const std::runtime_error& e) {
        FUZZ_PROMISE(std::string_view(e.what()).starts_with(file + ": "));
    }
    return 0;
}
