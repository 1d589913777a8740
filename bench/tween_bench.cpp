// The tween runner on a busy frame: 20 to 100 live tweens of every kind the game uses, stepped frame after
// frame. Reports the time per frame and the heap allocations per frame, which must be zero once the tweens
// exist (the benchmark fails otherwise).
//
//   tween_bench                       runner step alone, then whole frames
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/FrameSystems.h"
#include "engine/core/Context.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "support/CountingAllocator.h"

namespace {

using namespace engine;
using namespace engine::tween;

// Objects with five endless tweens each (so the set stays the same from frame to frame) and, on every
// tenth object, a camera zoom.
void Populate(Context& ctx, int tweens) {
    auto material = std::make_shared<Material>("m", ShaderKind::UnlitTransparent);
    material->SetColor("_Color", Color::White());
    for (int made = 0, i = 0; made < tweens; ++i) {
        GameObject& go = ctx.scene.CreateObject("pen");
        Transform& t = go.transform();
        MeshRenderer& r = go.AddComponent<MeshRenderer>();
        r.SetSharedMaterial(material);
        const float f = static_cast<float>(i);
        const TweenHandle kinds[] = {
            MoveTo(t, {f, 1, 0}, 1.0f + 0.01f * f).SetLoops(-1, LoopType::Yoyo),
            RotateTo(t, {-90, f, 0}, 0.7f).SetLoops(-1, LoopType::Yoyo),
            ScaleTo(t, 1.1f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo),
            FadeTo(r, "_Color", 0.5f, 1.0f).SetLoops(-1, LoopType::Yoyo),
            PathTo(t, {{f, 0, 1}, {f, 1, 1}, {0, 1, 0}}, 2.0f).SetLoops(-1),
        };
        made += static_cast<int>(std::size(kinds));
        if (i % 10 == 0 && made < tweens) {
            FieldOfViewTo(go.AddComponent<Camera>(), 30.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
            ++made;
        }
    }
    ctx.RunFrames(3);  // first steps: start values read, own materials made
}

template <bool WholeFrame>
void BM_Tweens(benchmark::State& state) {
    const long start = benchsupport::Allocations();
    Context ctx;
    AddFrameSystems(ctx);
    Populate(ctx, static_cast<int>(state.range(0)));
    TweenRunner& runner = TweenRunner::Current();
    const long before = benchsupport::Allocations();
    if (before == start) state.SkipWithError("allocations are not being counted");
    for (auto _ : state) {
        if constexpr (WholeFrame)
            ctx.Tick(1.0f / 60.0f);
        else
            runner.Step(1.0f / 60.0f);
    }
    const long made = benchsupport::Allocations() - before;
    state.counters["tweens"] = static_cast<double>(runner.ActiveCount());
    state.counters["allocs_per_frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    if (made != 0) state.SkipWithError("the tween step allocated");
}

BENCHMARK(BM_Tweens<false>)->Name("RunnerStep")->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tweens<true>)->Name("WholeFrame")->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
