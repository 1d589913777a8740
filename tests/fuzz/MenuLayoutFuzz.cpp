// The level map's and the shop's layout (assets/menus.json) is outside input. The reader's contract, for
// any bytes: it returns sizes within 1..Reach, offsets within ±Reach, colours within 0..1 and column counts
// within their limits, or it throws ContentError naming the file. Nothing else escapes, and nothing
// crashes, hangs or trips a sanitizer.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "FuzzContract.h"
#include "app/game/ui/MenuLayout.h"
#include "content/loader/ContentError.h"

namespace {

using R = quillory::MenuLayoutRanges;

bool Sizes(std::initializer_list<float> sizes) {
    for (const float s : sizes)
        if (!(s >= 1 && s <= R::Reach)) return false;
    return true;
}

bool Extent(glm::vec2 v) {
    return Sizes({v.x, v.y});
}

bool Offset(glm::vec2 v) {
    return v.x >= -R::Reach && v.x <= R::Reach && v.y >= -R::Reach && v.y <= R::Reach;
}

bool Colour(const engine::Color& c) {
    for (const float channel : {c.r, c.g, c.b, c.a})
        if (!(channel >= 0 && channel <= 1)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = "fuzz/menus.json";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const quillory::MenuLayout m = quillory::ParseMenuLayout(text, file);
        FUZZ_PROMISE(Offset(m.buttons.map) && Offset(m.buttons.shop) && Sizes({m.buttons.side}));
        FUZZ_PROMISE(Colour(m.sheet.backdrop) && Colour(m.sheet.headerColor));
        FUZZ_PROMISE(Sizes({m.sheet.header, m.sheet.title}) && Offset(m.sheet.close));
        FUZZ_PROMISE(m.map.columns >= 1 && m.map.columns <= R::MapColumns);
        FUZZ_PROMISE(Extent(m.map.card) && Extent(m.map.step));
        FUZZ_PROMISE(Sizes({m.map.top, m.map.bottom, m.map.number, m.map.star, m.map.starStep, m.map.lock}));
        FUZZ_PROMISE(Colour(m.map.doneFace) && Colour(m.map.currentFace) && Colour(m.map.lockedFace));
        FUZZ_PROMISE(m.shop.columns >= 1 && m.shop.columns <= R::ShopColumns);
        FUZZ_PROMISE(Sizes({m.shop.tabs, m.shop.name}) && Extent(m.shop.tab) && Extent(m.shop.card));
        FUZZ_PROMISE(Extent(m.shop.step) && Extent(m.shop.preview) && Extent(m.shop.action));
        FUZZ_PROMISE(Colour(m.shop.tabOn) && Colour(m.shop.tabOff));
    } catch (const ContentError& e) {
        FUZZ_PROMISE(std::string_view(e.what()).starts_with(file + ": "));
    }
    return 0;
}
