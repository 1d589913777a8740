#include "app/game/ui/MenuLayout.h"

#include "content/loader/JsonFile.h"

namespace quillory {
namespace {

constexpr float Reach = MenuLayoutRanges::Reach;

struct Reader {
    const JsonReader& r;
    const nlohmann::json& object;
    std::string field;

    [[nodiscard]] const nlohmann::json& At(const char* key) const { return r.Member(object, key, field); }
    [[nodiscard]] std::string Name(const char* key) const { return field + "." + key; }
    [[nodiscard]] float Size(const char* key) const { return r.Float(At(key), Name(key), 1.0f, Reach); }
    [[nodiscard]] glm::vec2 Extent(const char* key) const { return r.Vec2(At(key), Name(key), 1.0f, Reach); }
    [[nodiscard]] glm::vec2 Offset(const char* key) const {
        return r.Vec2(At(key), Name(key), -Reach, Reach);
    }
    [[nodiscard]] engine::Color Color(const char* key) const { return r.Color(At(key), Name(key)); }
    [[nodiscard]] int Count(const char* key, int most) const {
        const std::int64_t n = r.Integer(At(key), Name(key));
        if (n < 1 || n > most) r.Fail(Name(key), "is outside 1.." + std::to_string(most));
        return static_cast<int>(n);
    }
    [[nodiscard]] Reader Part(const char* key) const { return {r, r.Object(At(key), Name(key)), Name(key)}; }
};

}  // namespace

MenuLayout ReadMenuLayout(const nlohmann::json& doc, const std::string& file) {
    const JsonReader r(file);
    const Reader top{r, r.Object(doc, "(document)"), ""};
    const auto part = [&](const char* key) { return Reader{r, r.Object(r.Member(doc, key, ""), key), key}; };
    MenuLayout out;
    const Reader buttons = part("buttons");
    out.buttons = {buttons.Offset("map"), buttons.Offset("shop"), buttons.Size("side")};
    if (r.String(buttons.At("anchor"), "buttons.anchor") != "top right")
        r.Fail("buttons.anchor", "is not \"top right\", the only corner clear of the gear and the goal");
    const Reader sheet = part("sheet");
    out.sheet = {sheet.Color("backdrop"), sheet.Color("headerColor"), sheet.Size("header"),
                 sheet.Size("title"), sheet.Offset("close")};
    const Reader map = part("map");
    out.map.columns = map.Count("columns", MenuLayoutRanges::MapColumns);
    out.map.card = map.Extent("card");
    out.map.step = map.Extent("step");
    out.map.top = map.Size("top");
    out.map.bottom = map.Size("bottom");
    out.map.number = map.Size("number");
    out.map.star = map.Size("star");
    out.map.starStep = map.Size("starStep");
    out.map.lock = map.Size("lock");
    out.map.doneFace = map.Color("doneFace");
    out.map.currentFace = map.Color("currentFace");
    out.map.lockedFace = map.Color("lockedFace");
    const Reader shop = part("shop");
    out.shop.tabs = shop.Size("tabs");
    out.shop.tab = shop.Extent("tab");
    out.shop.tabOn = shop.Color("tabOn");
    out.shop.tabOff = shop.Color("tabOff");
    out.shop.columns = shop.Count("columns", MenuLayoutRanges::ShopColumns);
    out.shop.card = shop.Extent("card");
    out.shop.step = shop.Extent("step");
    out.shop.preview = shop.Extent("preview");
    out.shop.action = shop.Extent("action");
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
