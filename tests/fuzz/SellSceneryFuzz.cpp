// The sell stage (assets/sell.json) is outside input. The loader's contract, for any bytes: it builds an
// inactive stage with its camera tagged "SellCamera", the desk, hammer and every buyer under the stage's
// root, every buyer animated by the one controller, both effects coloured, every placement finite, and the
// animator file it names inside the asset folder; or it throws ContentError naming the file and the field.
// Nothing else escapes, and nothing crashes, hangs or trips a sanitizer.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "FuzzContract.h"
#include "app/game/SellScenery.h"
#include "content/loader/ContentError.h"
#include "content/loader/JsonFile.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace {

// A private asset folder: the input becomes its sell.json, next to the shipped buyer animation and figure.
const std::filesystem::path& AssetDir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("quillory-fuzz-sell-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        std::filesystem::copy_file(QUILLORY_SOURCE_DIR "/assets/buyer_anim.json", d / "buyer_anim.json",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::create_directories(d / "scenes");
        std::filesystem::copy_file(QUILLORY_SOURCE_DIR "/assets/scenes/buyer_figure.json",
                                   d / "scenes" / "buyer_figure.json",
                                   std::filesystem::copy_options::overwrite_existing);
        return d;
    }();
    return dir;
}

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& dir = AssetDir();
    const std::string file = (dir / "sell.json").string();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Context ctx;
    try {
        const quillory::SellScenery s = quillory::BuildSellScenery(ctx, dir);
        FUZZ_PROMISE(s.root != nullptr && !s.root->ActiveSelf());
        const engine::Transform& root = s.root->transform();
        FUZZ_PROMISE(s.camera != nullptr && s.camera->gameObject().tag == "SellCamera");
        FUZZ_PROMISE(std::isfinite(s.camera->fieldOfView));
        for (const engine::Transform* t : {s.desk, s.hammer, &s.camera->gameObject().transform()}) {
            FUZZ_PROMISE(t != nullptr && t->IsChildOf(root));
            FUZZ_PROMISE(Finite(t->Position()));
        }
        FUZZ_PROMISE(s.hammerFX != nullptr && !s.hammerFX->colors.empty());
        FUZZ_PROMISE(s.uiFX != nullptr && !s.uiFX->colors.empty());
        FUZZ_PROMISE(s.buyerAnimator != nullptr && !s.buyerAnimator->clips.empty());
        FUZZ_PROMISE(!s.people.empty());
        for (const engine::Transform* person : s.people) {
            FUZZ_PROMISE(person->IsChildOf(root) && Finite(person->Position()));
            const auto* animator = person->gameObject().GetComponent<engine::Animator>();
            FUZZ_PROMISE(animator != nullptr && animator->controller == s.buyerAnimator);
        }
        // What it loaded, it loaded from the asset folder.
        const std::filesystem::path named = ReadJsonFile(file)["animator"].get<std::string>();
        FUZZ_PROMISE(named.is_relative());
        for (const auto& part : named) FUZZ_PROMISE(part != "..");
    } catch (const ContentError& e) {
        FUZZ_PROMISE(std::string_view(e.what()).starts_with(dir.string() + "/"));
    }
    return 0;
}
