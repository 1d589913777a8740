#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// Shader property names become small integer ids once; look them up once and keep the id.
[[nodiscard]] int PropertyToID(std::string_view name);
[[nodiscard]] const std::string& PropertyName(int id);

using PropertyValue = std::variant<Color, float, TexturePtr>;

// A set of named shader properties. Materials and per-renderer blocks share this.
class PropertySheet {
public:
    void SetColor(int id, const Color& c) { values[id] = c; }
    void SetFloat(int id, float f) { values[id] = f; }
    void SetTexture(int id, TexturePtr t) { values[id] = std::move(t); }
    void SetColor(std::string_view name, const Color& c) { SetColor(PropertyToID(name), c); }
    void SetFloat(std::string_view name, float f) { SetFloat(PropertyToID(name), f); }
    void SetTexture(std::string_view name, TexturePtr t) { SetTexture(PropertyToID(name), std::move(t)); }

    [[nodiscard]] bool Has(int id) const { return values.count(id) != 0; }
    [[nodiscard]] Color GetColor(int id) const;         // clear when missing
    [[nodiscard]] float GetFloat(int id) const;         // 0 when missing
    [[nodiscard]] TexturePtr GetTexture(int id) const;  // null when missing
    [[nodiscard]] Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
    [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
    [[nodiscard]] TexturePtr GetTexture(std::string_view name) const {
        return GetTexture(PropertyToID(name));
    }
    [[nodiscard]] bool Empty() const { return values.empty(); }
    void Clear() { values.clear(); }
    // Copies every property of `other` over this one's.
    void Overlay(const PropertySheet& other);
    [[nodiscard]] const std::map<int, PropertyValue>& Values() const { return values; }

private:
    std::map<int, PropertyValue> values;
};

// How a material is drawn. The renderer has one shader program per kind.
enum class ShaderKind {
    Unlit,             // _BaseColor (or _Color) times _MainTex / _BaseMap, opaque
    UnlitTransparent,  // the same, alpha blended, drawn after opaque things back to front
    Line,              // _Color, alpha blended
    Particle,          // vertex colour, alpha blended
    Lit,               // like Unlit, times vertex colour, shaded by the scene's key light and sky; opaque
};

class Material : public PropertySheet {
public:
    Material() = default;
    Material(std::string name_, ShaderKind kind_) : name(std::move(name_)), kind(kind_) {}

    std::string name;
    ShaderKind kind = ShaderKind::Unlit;
    int renderQueue = 0;  // higher draws later within its pass

    [[nodiscard]] bool Transparent() const { return kind != ShaderKind::Unlit && kind != ShaderKind::Lit; }
    // The main colour reads "_Color", else "_BaseColor"; white when neither is set.
    [[nodiscard]] Color MainColor() const;
    void SetMainColor(const Color& c);
};

using MaterialPtr = std::shared_ptr<Material>;

// A per-renderer set of overrides that leaves the material shared.
class MaterialPropertyBlock : public PropertySheet {};

}  // namespace engine
