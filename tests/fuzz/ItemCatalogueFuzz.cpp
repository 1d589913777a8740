// The item catalogue (assets/items.json) is outside input. The loader's contract, for any bytes: it
// returns a catalogue whose bag grid is 1..8 by 1..8 with sane cell sizes and enough distinct templates to
// fill it, each template built whole (its Item, a body of finite triangles as child 0, its stay and paste
// points), or it throws ContentError naming the file and the field and leaves no template behind. Nothing
// else escapes, and nothing crashes, hangs or trips a sanitizer.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "FuzzContract.h"
#include "content/loader/ContentError.h"
#include "content/loader/JsonFile.h"
#include "engine/core/Context.h"
#include "engine/render/MeshRenderer.h"
#include "scene/ItemCatalogue.h"

namespace {

void CheckItem(const Quillory::Mono::Item& item) {
    engine::GameObject& go = item.gameObject();
    FUZZ_PROMISE(!go.name.empty() && go.name.find('(') == std::string::npos);
    FUZZ_PROMISE(go.transform().ChildCount() >= 1);
    const auto* filter = go.transform().GetChild(0)->gameObject().GetComponent<engine::MeshFilter>();
    FUZZ_PROMISE(filter != nullptr && filter->mesh != nullptr);
    const engine::Mesh& mesh = *filter->mesh;
    FUZZ_PROMISE(!mesh.indices.empty() && mesh.indices.size() % 3 == 0);
    for (const std::uint32_t i : mesh.indices) FUZZ_PROMISE(i < mesh.vertices.size());
    for (const glm::vec3& v : mesh.vertices)
        FUZZ_PROMISE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    for (const auto& point : {item.paperStay, item.paperPaste}) {
        FUZZ_PROMISE(point.Get() != nullptr);
        FUZZ_PROMISE(point.Get()->IsChildOf(go.transform()));
        const glm::vec3 p = point.Get()->LocalPosition();
        FUZZ_PROMISE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Context ctx;
    engine::Scene& templates = ctx.templates;
    const std::string file = "fuzz/items.json";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t before = templates.ObjectCount();
    try {
        const auto catalogue = Quillory::Mono::BuildItemCatalogue(ParseJsonText(text, file), file, templates);
        FUZZ_PROMISE(catalogue.columns >= 1 && catalogue.columns <= 8);
        FUZZ_PROMISE(catalogue.rows >= 1 && catalogue.rows <= 8);
        FUZZ_PROMISE(catalogue.cellSize > 0 && catalogue.cellSize <= 1080);
        FUZZ_PROMISE(catalogue.cellGap >= 0 && catalogue.cellGap <= 1080);
        FUZZ_PROMISE(catalogue.factory.Items.size() >= static_cast<std::size_t>(catalogue.Cells()));
        std::set<std::string> names;
        for (const auto& item : catalogue.factory.Items) {
            FUZZ_PROMISE(item.Get() != nullptr);
            CheckItem(*item);
            FUZZ_PROMISE(names.insert(item->gameObject().name).second);
        }
        for (const auto& item : catalogue.factory.Items) templates.Destroy(item->gameObject());
        templates.Flush(0);
    } catch (const ContentError& e) {
        FUZZ_PROMISE(std::string_view(e.what()).starts_with(file + ": "));
    }
    FUZZ_PROMISE(templates.ObjectCount() == before);
    return 0;
}
