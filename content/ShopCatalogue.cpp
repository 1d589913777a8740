/*
 * Reads the shop's desks and pens from a JSON document and checks them as it goes, reporting the
 * path of the field that breaks a rule. Both lists go through one template, which handles the id,
 * name and price that the two kinds share, while a callback reads what is particular to each. Ids
 * are checked within each list first and across the two at the end. Loading from disk only adds
 * the file reading in front of the same checks.
 */
#include "content/ShopCatalogue.h"

#include <set>

#include "content/loader/JsonFile.h"

namespace {

constexpr std::size_t MostEntries = 32;
constexpr std::size_t LongestId = 24, LongestName = 16;
constexpr std::int64_t HighestPrice = 1000000;

std::string Id(const JsonReader& r, const nlohmann::json& entry, const std::string& field) {
    std::string id = r.String(r.Member(entry, "id", field), field + ".id");
    if (id.empty() || id.size() > LongestId)
        r.Fail(field + ".id", "is not 1.." + std::to_string(LongestId) + " long");
    // The ranges are spelled out so that the result does not depend on the locale, as std::isalnum
    // would.
    for (const char c : id)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            r.Fail(field + ".id", "holds a character other than letters and digits");
    return id;
}

std::string Name(const JsonReader& r, const nlohmann::json& entry, const std::string& field) {
    std::string name = r.String(r.Member(entry, "name", field), field + ".name");
    if (name.empty() || name.size() > LongestName)
        r.Fail(field + ".name", "is not 1.." + std::to_string(LongestName) + " characters");
    // Bytes of a multi-byte UTF-8 character fail here whether char is signed (they are negative)
    // or unsigned (they lie above '~'), so in an accepted name the byte count is also the
    // character count.
    for (const char c : name)
        if (c < ' ' || c > '~') r.Fail(field + ".name", "holds a character outside printable ASCII");
    return name;
}

// Free for the first entry, then rising (or level) down the list.
int Price(const JsonReader& r, const nlohmann::json& entry, const std::string& field, std::size_t index,
          int before) {
    // Held in 64 bits until the range check has passed, so a huge number is refused rather than
    // wrapped by the cast to int at the end.
    const std::int64_t price = r.Integer(r.Member(entry, "price", field), field + ".price");
    if (index == 0) {
        if (price != 0)
            r.Fail(field + ".price", "is not 0: the first entry is the default, owned from the start");
    } else if (price < 1 || price > HighestPrice) {
        r.Fail(field + ".price", "is outside 1.." + std::to_string(HighestPrice));
    } else if (price < before) {
        r.Fail(field + ".price", "is below the price before it (" + std::to_string(before) + ")");
    }
    return static_cast<int>(price);
}

DeskPattern Pattern(const JsonReader& r, const std::string& name, const std::string& field) {
    // The match is exact and case-sensitive. A new pattern needs a row here and its name in the
    // message below, which is written out by hand.
    static const std::pair<const char*, DeskPattern> names[] = {
        {"Grain", DeskPattern::Grain}, {"Planks", DeskPattern::Planks}, {"Linen", DeskPattern::Linen},
        {"Dots", DeskPattern::Dots},   {"Marble", DeskPattern::Marble}, {"Tiles", DeskPattern::Tiles}};
    for (const auto& [text, pattern] : names)
        if (name == text) return pattern;
    // Fail must not return: there is no pattern to give back after it.
    r.Fail(field, "unknown pattern \"" + name + "\" (Grain, Planks, Linen, Dots, Marble or Tiles)");
}

PenPart Part(const JsonReader& r, const nlohmann::json& value, const std::string& field) {
    r.Object(value, field);
    PenPart part;
    const std::string shape = r.String(r.Member(value, "shape", field), field + ".shape");
    if (shape == "Cylinder")
        part.shape = PenShape::Cylinder;
    else if (shape == "Cone")
        part.shape = PenShape::Cone;
    else
        r.Fail(field + ".shape", "unknown shape \"" + shape + "\" (Cylinder or Cone)");
    const std::int64_t sides = r.Integer(r.Member(value, "sides", field), field + ".sides");
    if (sides < 3 || sides > 64) r.Fail(field + ".sides", "is outside 3..64");
    // The range check comes before this cast, so the value fits an int.
    part.sides = static_cast<int>(sides);
    // Pens stand in a rack of about 0.5 units a pen, and a pen reaches about 1.5 units above its tip.
    part.radius = r.Float(r.Member(value, "radius", field), field + ".radius", 0.04f, 0.22f);
    part.height = r.Float(r.Member(value, "height", field), field + ".height", 0.05f, 1.6f);
    return part;
}

// Reads the array under `key` in document order, which matters because each price is compared with
// the one before it. `readOne` returns an entry with its own fields set; the shared ones are
// filled in afterwards, so anything it put there would be overwritten.
template <class Entry, class ReadOne>
std::vector<Entry> List(const JsonReader& r, const nlohmann::json& doc, const std::string& key,
                        ReadOne readOne) {
    const nlohmann::json& list = r.Array(r.Member(doc, key, ""), key);
    if (list.empty() || list.size() > MostEntries)
        r.Fail(key, "does not hold 1.." + std::to_string(MostEntries) + " entries");
    std::vector<Entry> out;
    std::set<std::string> ids;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Builds the path used in error messages: the third pen's fields are reported under
        // "pens[2]", counting from 0.
        const std::string field = key + "[" + std::to_string(i) + "]";
        r.Object(list[i], field);
        Entry e = readOne(list[i], field);
        e.id = Id(r, list[i], field);
        e.name = Name(r, list[i], field);
        // Entry i is not in `out` yet, so back() is the entry before it; the 0 for an empty list
        // goes unused, as the first price is only compared with 0.
        e.price = Price(r, list[i], field, i, out.empty() ? 0 : out.back().price);
        // insert gives false in `second` when the id is already in the set.
        if (!ids.insert(e.id).second) r.Fail(field + ".id", "\"" + e.id + "\" is used twice");
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace

// The pointer leads into `desks`, so it holds only while that vector is neither changed nor
// destroyed. An unknown id gives null, which callers have to check.
const DeskTheme* ShopCatalogue::FindDesk(const std::string& id) const {
    for (const DeskTheme& d : desks)
        if (d.id == id) return &d;
    return nullptr;
}

// Points into `pens`, under the same conditions as FindDesk.
const PenStyle* ShopCatalogue::FindPen(const std::string& id) const {
    for (const PenStyle& p : pens)
        if (p.id == id) return &p;
    return nullptr;
}

// Takes a parsed document; `file` only goes to the reader that reports the errors.
ShopCatalogue ReadShopCatalogue(const nlohmann::json& doc, const std::string& file) {
    const JsonReader r(file);
    r.Object(doc, "(document)");
    ShopCatalogue shop;
    shop.desks = List<DeskTheme>(r, doc, "desks", [&](const nlohmann::json& e, const std::string& field) {
        DeskTheme d;
        d.desk = r.Color(r.Member(e, "desk", field), field + ".desk");
        d.grain = r.Color(r.Member(e, "grain", field), field + ".grain");
        d.pattern =
            Pattern(r, r.String(r.Member(e, "pattern", field), field + ".pattern"), field + ".pattern");
        d.tray = r.Color(r.Member(e, "tray", field), field + ".tray");
        d.background = r.Color(r.Member(e, "background", field), field + ".background");
        return d;
    });
    shop.pens = List<PenStyle>(r, doc, "pens", [&](const nlohmann::json& e, const std::string& field) {
        PenStyle p;
        p.body = Part(r, r.Member(e, "body", field), field + ".body");
        p.cap = Part(r, r.Member(e, "cap", field), field + ".cap");
        p.capColor = r.Color(r.Member(e, "capColor", field), field + ".capColor");
        p.capLift = r.Float(r.Member(e, "capLift", field), field + ".capLift", -0.5f, 0.5f);
        return p;
    });
    // Both kinds are saved in one list of ids.
    for (std::size_t i = 0; i < shop.pens.size(); ++i)
        if (shop.FindDesk(shop.pens[i].id))
            r.Fail("pens[" + std::to_string(i) + "].id", "\"" + shop.pens[i].id + "\" is a desk's id too");
    return shop;
}

ShopCatalogue LoadShopCatalogue(const std::filesystem::path& file) {
    return ReadShopCatalogue(ReadJsonFile(file, 256u << 10), file.string());
}
