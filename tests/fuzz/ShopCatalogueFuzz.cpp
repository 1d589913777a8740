// The shop's catalogue (assets/shop.json) is outside input. The loader's contract, for any bytes: it returns
// one to 32 desks and pens each, the first of each free and every later price from 1 to 1,000,000 and no
// lower than the one before it, ids of letters and digits that no two items share (both kinds are saved in
// one comma-separated list), short printable names, colours 0..1 and pen parts a rack can hold; or it throws
// ContentError naming the file. Nothing else escapes, and nothing crashes, hangs or trips a sanitizer.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "FuzzContract.h"
#include "content/ShopCatalogue.h"
#include "content/loader/ContentError.h"
#include "content/loader/JsonFile.h"

namespace {

bool Colour(const engine::Color& c) {
    for (const float v : {c.r, c.g, c.b, c.a})
        if (!(v >= 0 && v <= 1)) return false;
    return true;
}

bool Part(const PenPart& p) {
    return p.sides >= 3 && p.sides <= 64 && p.radius >= 0.04f && p.radius <= 0.22f && p.height >= 0.05f &&
           p.height <= 1.6f;
}

template <class Entry>
void CheckList(const std::vector<Entry>& list, std::set<std::string>& ids) {
    FUZZ_PROMISE(!list.empty() && list.size() <= 32);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Entry& e = list[i];
        FUZZ_PROMISE(i == 0 ? e.price == 0
                            : e.price >= 1 && e.price <= 1000000 && e.price >= list[i - 1].price);
        FUZZ_PROMISE(!e.id.empty() && e.id.size() <= 24 && ids.insert(e.id).second);
        for (const char c : e.id) FUZZ_PROMISE(std::isalnum(static_cast<unsigned char>(c)));
        FUZZ_PROMISE(!e.name.empty() && e.name.size() <= 16);
        for (const char c : e.name) FUZZ_PROMISE(c >= ' ' && c <= '~');
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = "fuzz/shop.json";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const ShopCatalogue shop = ReadShopCatalogue(ParseJsonText(text, file), file);
        std::set<std::string> ids;
        CheckList(shop.desks, ids);
        CheckList(shop.pens, ids);
        for (const DeskTheme& d : shop.desks)
            FUZZ_PROMISE(Colour(d.desk) && Colour(d.grain) && Colour(d.tray) && Colour(d.background));
        for (const PenStyle& p : shop.pens)
            FUZZ_PROMISE(Part(p.body) && Part(p.cap) && Colour(p.capColor) && p.capLift >= -0.5f &&
                         p.capLift <= 0.5f);
    } catch (const ContentError& e) {
        FUZZ_PROMISE(std::string_view(e.what()).starts_with(file + ": "));
    }
    return 0;
}
