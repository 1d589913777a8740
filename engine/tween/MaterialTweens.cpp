/*
 * Tweens a material's colour property, or just its alpha, through accessors that ask a reach
 * function for the material on every read and write. The MeshRenderer overloads forward to the
 * Component ones with a reach that returns the renderer's own material.
 */
#include "engine/tween/MaterialTweens.h"

#include "engine/tween/ValueTween.h"

namespace engine::tween {
namespace {

Material& OwnMaterialOf(Component& renderer) {
    // The cast is unchecked; it holds because only the MeshRenderer overloads pass this function,
    // along with their renderer.
    return static_cast<MeshRenderer&>(renderer).OwnMaterial();
}

struct MaterialColorAccess {
    MaterialReach reach;
    int id;
    [[nodiscard]] Color Get(Component& owner) const { return reach(owner).GetColor(id); }
    void Set(Component& owner, const Color& c) const { reach(owner).SetColor(id, c); }
};

struct MaterialAlphaAccess {
    MaterialReach reach;
    int id;
    [[nodiscard]] float Get(Component& owner) const { return reach(owner).GetColor(id).a; }
    void Set(Component& owner, float alpha) const {
        Material& m = reach(owner);
        // Reads the colour afresh on each write, so red, green and blue set by another tween in
        // the meantime survive.
        Color c = m.GetColor(id);
        c.a = alpha;
        m.SetColor(id, c);
    }
};

}  // namespace

TweenHandle ColorTo(MeshRenderer& renderer, std::string_view property, const Color& color, float duration) {
    return ColorTo(renderer, OwnMaterialOf, property, color, duration);
}

TweenHandle FadeTo(MeshRenderer& renderer, std::string_view property, float alpha, float duration) {
    return FadeTo(renderer, OwnMaterialOf, property, alpha, duration);
}

TweenHandle ColorTo(Component& owner, MaterialReach reach, std::string_view property, const Color& color,
                    float duration) {
    // The name becomes an id once, here, so the steps work without the string.
    return StartValueTween(owner, color, duration,
                           MaterialColorAccess{std::move(reach), PropertyToID(property)});
}

TweenHandle FadeTo(Component& owner, MaterialReach reach, std::string_view property, float alpha,
                   float duration) {
    return StartValueTween(owner, alpha, duration,
                           MaterialAlphaAccess{std::move(reach), PropertyToID(property)});
}

}  // namespace engine::tween
