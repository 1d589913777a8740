// A panel's layout (assets/layouts/*.json) is outside input. The reader's contract, for any bytes: it
// returns a tree no deeper and no larger than its limits, every element named without '/', anchors and
// pivots 0..1, places and sizes within reach, no button that also names an image or a text; and the
// builder makes one object for every element. Or it throws ContentError naming the file. Nothing else
// escapes, and nothing crashes, hangs or trips a sanitizer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzContract.h"
#include "app/game/data/UiLayoutFile.h"
#include "content/loader/ContentError.h"
#include "engine/core/Context.h"
#include "engine/ui/UiBuilder.h"

namespace {

using R = quillory::UiLayoutRanges;

bool Within(glm::vec2 v, float min, float max) {
    return v.x >= min && v.x <= max && v.y >= min && v.y <= max;
}

// The elements under and with `node`, checking each.
std::size_t Check(const engine::UiNodeDef& node, int depth) {
    FUZZ_PROMISE(depth <= R::MaxDepth);
    FUZZ_PROMISE(!node.name.empty() && node.name.find('/') == std::string::npos);
    FUZZ_PROMISE(Within(node.anchorMin, 0, 1) && Within(node.anchorMax, 0, 1) && Within(node.pivot, 0, 1));
    FUZZ_PROMISE(Within(node.offset, -R::Reach, R::Reach) && Within(node.size, -R::Reach, R::Reach));
    FUZZ_PROMISE(node.scale >= 0 && node.scale <= R::MaxScale);
    FUZZ_PROMISE(!node.button || (!node.image && !node.text));
    std::size_t n = 1;
    for (const engine::UiNodeDef& child : node.children) n += Check(child, depth + 1);
    return n;
}

std::size_t Count(const engine::Transform& t) {
    std::size_t n = 1;
    for (const engine::Transform* child : t.Children()) n += Count(*child);
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = "fuzz/layout.json";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const engine::UiNodeDef root = quillory::ParseUiLayout(text, file);
        const std::size_t elements = Check(root, 0);
        FUZZ_PROMISE(elements <= R::MaxElements);
        engine::Context ctx;
        engine::GameObject& canvas = ctx.scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::UiBuilder ui(ctx.scene);
        engine::GameObject& built = ui.Build(root, canvas.transform());
        // A button brings its label and, when named, its icon.
        const auto made = [](const auto& self, const engine::UiNodeDef& node) -> std::size_t {
            std::size_t n = 1 + (node.button ? 1 + (node.button->icon.empty() ? 0 : 1) : 0);
            for (const engine::UiNodeDef& child : node.children) n += self(self, child);
            return n;
        };
        FUZZ_PROMISE(Count(built.transform()) == made(made, root));
    } catch (const ContentError& e) {
        FUZZ_PROMISE(std::string_view(e.what()).starts_with(file + ": "));
    }
    return 0;
}
