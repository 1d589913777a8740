// The buyer figure's file (assets/scenes/buyer_figure.json) is outside input. The reader's contract, for
// any bytes: it returns parts that each have a name without '/', hang from the root or an earlier joint,
// wear a known mesh with sizes and detail in range, place, turn and scale within range and shade 0..1; and a
// figure built from them has every part. Or it throws ContentError naming the file. Nothing else escapes,
// and nothing crashes, hangs or trips a sanitizer.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "FuzzContract.h"
#include "app/game/BuyerFigure.h"
#include "app/game/data/FigureDef.h"
#include "content/loader/ContentError.h"
#include "engine/core/Context.h"

namespace {

using R = quillory::FigureRanges;

template <typename Vec>
bool Within(const Vec& v, float min, float max) {
    for (int i = 0; i < Vec::length(); ++i)
        if (!(v[i] >= min && v[i] <= max)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = "fuzz/buyer_figure.json";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const quillory::FigureDef figure = quillory::ParseFigureDef(text, file);
        FUZZ_PROMISE(!figure.parts.empty() && figure.parts.size() <= R::MaxParts);
        std::set<std::string> joints{""};
        std::size_t made = 0;
        for (const quillory::FigurePartDef& part : figure.parts) {
            FUZZ_PROMISE(!part.name.empty() && part.name.find('/') == std::string::npos);
            FUZZ_PROMISE(joints.contains(part.parent));
            FUZZ_PROMISE(Within(part.position, -R::Reach, R::Reach) &&
                         Within(part.euler, -R::Turn, R::Turn) && Within(part.scale, R::MinSize, R::Reach));
            FUZZ_PROMISE(part.shade >= 0 && part.shade <= 1);
            if (part.mesh == quillory::FigureMesh::None) {
                joints.insert(part.parent.empty() ? part.name : part.parent + "/" + part.name);
            } else {
                FUZZ_PROMISE(part.mesh == quillory::FigureMesh::Box ? Within(part.size, R::MinSize, R::Reach)
                                                                    : part.radius >= R::MinSize);
                FUZZ_PROMISE(part.sides >= R::MinSides && part.sides <= R::MaxSides &&
                             part.rings >= R::MinRings && part.rings <= R::MaxRings &&
                             part.segments >= R::MinSides && part.segments <= R::MaxSides);
            }
            made += part.hairStyle.empty() || part.hairStyle == "short" ? 1 : 0;
        }
        // Built for a short-haired buyer: every part for every buyer and the short-haired ones, and the root.
        engine::Context ctx;
        quillory::BuyerLook look;
        look.name = "Buyer";
        engine::GameObject& buyer =
            quillory::BuildBuyerFigure(ctx.scene, figure, look, {0, 1, 0}, nullptr, nullptr);
        std::size_t objects = 0;
        const auto count = [&](const auto& self, const engine::Transform& t) -> void {
            ++objects;
            for (const engine::Transform* child : t.Children()) self(self, *child);
        };
        count(count, buyer.transform());
        FUZZ_PROMISE(objects == made + 1);
    } catch (const ContentError& e) {
        FUZZ_PROMISE(std::string_view(e.what()).starts_with(file + ": "));
    }
    return 0;
}
