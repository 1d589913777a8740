/*
 * Turns a JSON document into a MenuLayout, checking each value as it is read. The overloads taking
 * text or a path parse first and then hand over to the one taking a document, passing the file's
 * name along for the error messages. That one goes section by section (buttons, sheet, map, shop),
 * each through a Reader that knows its section's name. The first bad value ends the reading with
 * an exception, so a caller never gets a half-filled layout.
 */
#include "app/game/ui/MenuLayout.h"

#include "content/loader/JsonFile.h"

namespace quillory {
namespace {

constexpr float Reach = MenuLayoutRanges::Reach;

// One JSON object together with its name in the document, so that an error can say "map.card" and
// not just "card". It keeps references to the JsonReader and the object, and both must outlive it.
struct Reader {
    const JsonReader& r;
    const nlohmann::json& object;
    std::string field;

    [[nodiscard]] const nlohmann::json& At(const char* key) const { return r.Member(object, key, field); }
    [[nodiscard]] std::string Name(const char* key) const { return field + "." + key; }
    // Sizes and extents start at 1, so a zero or negative size is refused; only offsets may be
    // negative.
    [[nodiscard]] float Size(const char* key) const { return r.Float(At(key), Name(key), 1.0f, Reach); }
    [[nodiscard]] glm::vec2 Extent(const char* key) const { return r.Vec2(At(key), Name(key), 1.0f, Reach); }
    [[nodiscard]] glm::vec2 Offset(const char* key) const {
        return r.Vec2(At(key), Name(key), -Reach, Reach);
    }
    [[nodiscard]] engine::Color Color(const char* key) const { return r.Color(At(key), Name(key)); }
    [[nodiscard]] int Count(const char* key, int most) const {
        // The range is checked on the 64-bit value before it is narrowed, so a huge number cannot
        // wrap round into an accepted count. The lower bound of 1 also keeps later divisions by
        // the column count valid.
        const std::int64_t n = r.Integer(At(key), Name(key));
        if (n < 1 || n > most) r.Fail(Name(key), "is outside 1.." + std::to_string(most));
        return static_cast<int>(n);
    }
    [[nodiscard]] Reader Part(const char* key) const { return {r, r.Object(At(key), Name(key)), Name(key)}; }
    // Reads each key into its member with `read` (Size, Extent, Offset or Color), in the order given.
    template <typename P, typename T>
    void Each(T (Reader::*read)(const char*) const, P& into,
              std::initializer_list<std::pair<const char*, T P::*>> fields) const {
        // With Extent and {"card", &Map::card}, this reads "map.card" and stores it in
        // out.map.card. The type of the member has to match what `read` returns, or the call does
        // not compile.
        for (const auto& [key, member] : fields) into.*member = (this->*read)(key);
    }
};

}  // namespace

MenuLayout ReadMenuLayout(const nlohmann::json& doc, const std::string& file) {
    const JsonReader r(file);
    // Runs r.Object on the document itself before any section is looked up; nothing is read
    // through `top`.
    const Reader top{r, r.Object(doc, "(document)"), ""};
    const auto part = [&](const char* key) { return Reader{r, r.Object(r.Member(doc, key, ""), key), key}; };
    MenuLayout out;
    const Reader buttons = part("buttons");
    out.buttons = {buttons.Offset("map"), buttons.Offset("shop"), buttons.Size("side")};
    // The anchor is checked but not stored, since LayDeskButton fixes the buttons to the top right
    // corner itself. Another corner would need a change there too.
    if (r.String(buttons.At("anchor"), "buttons.anchor") != "top right")
        r.Fail("buttons.anchor", "is not \"top right\", the only corner clear of the gear and the goal");
    const Reader sheet = part("sheet");
    // The values follow the order in which Sheet declares its members. `header` and `title` are
    // both floats, so swapping them would compile and go unnoticed.
    out.sheet = {sheet.Color("backdrop"), sheet.Color("headerColor"), sheet.Size("header"),
                 sheet.Size("title"), sheet.Offset("close")};
    const Reader map = part("map");
    using Map = MenuLayout::Map;
    out.map.columns = map.Count("columns", MenuLayoutRanges::MapColumns);
    map.Each(&Reader::Extent, out.map, {{"card", &Map::card}, {"step", &Map::step}});
    map.Each(&Reader::Size, out.map,
             {{"top", &Map::top},
              {"bottom", &Map::bottom},
              {"number", &Map::number},
              {"star", &Map::star},
              {"starStep", &Map::starStep},
              {"lock", &Map::lock}});
    map.Each(
        &Reader::Color, out.map,
        {{"doneFace", &Map::doneFace}, {"currentFace", &Map::currentFace}, {"lockedFace", &Map::lockedFace}});
    const Reader shop = part("shop");
    using Shop = MenuLayout::Shop;
    out.shop.tabs = shop.Size("tabs");
    out.shop.tab = shop.Extent("tab");
    shop.Each(&Reader::Color, out.shop, {{"tabOn", &Shop::tabOn}, {"tabOff", &Shop::tabOff}});
    out.shop.columns = shop.Count("columns", MenuLayoutRanges::ShopColumns);
    shop.Each(&Reader::Extent, out.shop,
              {{"card", &Shop::card},
               {"step", &Shop::step},
               {"preview", &Shop::preview},
               {"action", &Shop::action}});
    out.shop.name = shop.Size("name");
    out.shop.wallet = shop.Offset("wallet");
    out.shop.walletSize = shop.Extent("walletSize");
    (void)top;
    return out;
}

MenuLayout ParseMenuLayout(std::string_view text, const std::string& file) {
    return ReadMenuLayout(ParseJsonText(text, file), file);
}

MenuLayout ReadMenuLayout(const std::filesystem::path& file) {
    return ReadMenuLayout(ReadJsonFile(file, 64u << 10), file.string());
}

}  // namespace quillory
