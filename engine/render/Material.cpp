/*
 * Turns property names into ids through one table shared by the whole program, and reads typed
 * values back by id. A name gets its id on first lookup, even when that lookup only reads.
 * Material builds its main colour on top of these two parts.
 */
#include "engine/render/Material.h"

#include <deque>
#include <unordered_map>

namespace engine {
namespace {
struct PropertyIds {
    std::unordered_map<std::string, int> byName;
    // A deque doesn't move its elements when it grows at the end, so references handed out by
    // PropertyName stay valid.
    std::deque<std::string> names;
};
PropertyIds& Ids() {
    static PropertyIds ids;
    return ids;
}
}  // namespace

int PropertyToID(std::string_view name) {
    auto& ids = Ids();
    auto it = ids.byName.find(std::string(name));
    if (it != ids.byName.end()) return it->second;
    // The id is the name's index in `names`: the first name gets 0, the next 1.
    const int id = static_cast<int>(ids.names.size());
    ids.names.emplace_back(name);
    ids.byName.emplace(std::string(name), id);
    return id;
}

const std::string& PropertyName(int id) {
    static const std::string none;
    auto& ids = Ids();
    return id >= 0 && id < static_cast<int>(ids.names.size()) ? ids.names[static_cast<std::size_t>(id)]
                                                              : none;
}

Color PropertySheet::GetColor(int id) const {
    auto it = values.find(id);
    if (it == values.end()) return Color::Clear();
    // A value stored under this id with another type counts as missing; the float and texture
    // getters do the same.
    if (auto* c = std::get_if<Color>(&it->second)) return *c;
    return Color::Clear();
}

float PropertySheet::GetFloat(int id) const {
    auto it = values.find(id);
    if (it == values.end()) return 0.0f;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return 0.0f;
}

TexturePtr PropertySheet::GetTexture(int id) const {
    auto it = values.find(id);
    if (it == values.end()) return nullptr;
    if (auto* t = std::get_if<TexturePtr>(&it->second)) return *t;
    return nullptr;
}

void PropertySheet::Overlay(const PropertySheet& other) {
    for (const auto& [id, v] : other.values) values[id] = v;
}

Color Material::MainColor() const {
    static const int color = PropertyToID("_Color");
    static const int baseColor = PropertyToID("_BaseColor");
    if (Has(color)) return GetColor(color);
    if (Has(baseColor)) return GetColor(baseColor);
    return Color::White();
}

void Material::SetMainColor(const Color& c) {
    // MainColor checks "_Color" first, so this value wins over a "_BaseColor" that is also set.
    static const int color = PropertyToID("_Color");
    SetColor(color, c);
}

}  // namespace engine
