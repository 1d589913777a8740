// Loading levels: the three PNGs of the shipped level with the most picture bytes, decoded the way the game
// does when the level first comes up; the paint layer's look for line work in its grey picture, which every
// sheet does when it is laid; and reading the whole catalogue at start-up. Prints the largest level and its
// decode time, which should stay under 60 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/loader/GameContent.h"
#include "content/loader/ImageFile.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

namespace fs = std::filesystem;

const char* const kPictures[] = {"colorful.png", "grey.png", "film.png"};

// The level folder whose three pictures weigh the most: the slowest to decode.
fs::path LargestLevel() {
    fs::path best;
    std::uintmax_t bestBytes = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(QUILLORY_SOURCE_DIR) / "assets" / "levels")) {
        if (!entry.is_directory()) continue;
        std::uintmax_t bytes = 0;
        for (const char* picture : kPictures)
            if (fs::exists(entry.path() / picture)) bytes += fs::file_size(entry.path() / picture);
        if (bytes > bestBytes) {
            bestBytes = bytes;
            best = entry.path();
        }
    }
    return best;
}

void DecodeAll(const fs::path& level) {
    for (const char* picture : kPictures) {
        std::string error;
        engine::TexturePtr texture = LoadPng(level / picture, &error);
        if (!texture) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
        benchmark::DoNotOptimize(texture->Data());
    }
}

void BM_DecodeLargestLevel(benchmark::State& state) {
    const fs::path level = LargestLevel();
    for (auto _ : state) DecodeAll(level);
    state.SetLabel(level.filename().string());
}
BENCHMARK(BM_DecodeLargestLevel)->Unit(benchmark::kMillisecond);

// Making the sheet paintable over the largest level's grey picture: the copy, the paint layer and the map
// of its line work.
void BM_PaintableSheetOverLargestLevel(benchmark::State& state) {
    engine::Context ctx;
    auto grey = LoadPng(LargestLevel() / "grey.png");
    auto material = std::make_shared<engine::Material>("paint", engine::ShaderKind::Unlit);
    material->SetTexture("_MainTex", grey);
    engine::GameObject& sheet = ctx.scene.CreateObject("sheet");
    sheet.AddComponent<engine::MeshFilter>().mesh = engine::Mesh::Plane(6, 6);
    sheet.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    for (auto _ : state) {
        auto& paintable = sheet.AddComponent<engine::PaintableTexture>();
        benchmark::DoNotOptimize(paintable.Current()->Data());
        state.PauseTiming();
        ctx.scene.Destroy(paintable);
        ctx.RunFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PaintableSheetOverLargestLevel)->Unit(benchmark::kMillisecond);

// Reading every shipped level at start-up: the catalogue, each level file and its path tree, and the
// pictures' headers (their pixels wait until a level first needs them).
void BM_LoadShippedContent(benchmark::State& state) {
    for (auto _ : state) {
        engine::Context ctx;
        engine::Transform& anchor = ctx.scene.CreateObject("paperTrans").transform();
        auto content = LoadGameContent(fs::path(QUILLORY_SOURCE_DIR) / "assets", anchor, ctx.log);
        benchmark::DoNotOptimize(content.get());
    }
}
BENCHMARK(BM_LoadShippedContent)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // One summary line: the best of a few cold decodes.
    const fs::path level = LargestLevel();
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        DecodeAll(level);
        best = std::min(
            best,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("largest level: %s, pictures decoded in %.1f ms (goal: under 60 ms)\n",
                level.filename().string().c_str(), best);
    return 0;
}
