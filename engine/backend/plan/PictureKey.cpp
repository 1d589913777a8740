/*
 * Folds everything that affects a planned frame's picture into one 64-bit number. PictureKey feeds
 * a single running hash with the view size, then each camera pass with its items, then each canvas
 * tree. Whatever the drawing code starts to read must be fed in here too, or a change to it would
 * leave the key as it was and the frame would not be redrawn.
 */
#include "engine/backend/plan/PictureKey.h"

#include <cstring>
#include <functional>
#include <string_view>

#include "engine/backend/plan/MeshLook.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace engine {

namespace {

// A running hash in which each word is mixed into the state left by the ones before, so the order
// of the calls matters as much as their values.
class KeyHash {
public:
    void Word(std::uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdull;
    }
    void Float(float f) {
        // Hashes the exact bits, copied with memcpy to respect aliasing rules. 0.0 and -0.0
        // therefore differ, which costs at most a needless redraw.
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Word(bits);
    }
    void Floats(const float* f, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) Float(f[i]);
    }
    void Vec(const glm::vec2& v) { Floats(&v.x, 2); }
    void Vec(const glm::vec3& v) { Floats(&v.x, 3); }
    void Matrix(const glm::mat4& m) { Floats(&m[0][0], 16); }
    void Paint(const Color& c) { Floats(&c.r, 4); }
    void Pointer(const void* p) { Word(reinterpret_cast<std::uintptr_t>(p)); }
    void Picture(const Texture* t) {
        // The pointer tells textures apart; the revision catches new contents in the same texture.
        Pointer(t);
        Word(t ? t->Revision() : 0);
    }
    // std::hash and the pointers hold only within one run of the program, so keys must not be
    // stored or compared across runs.
    void Text(std::string_view s) { Word(std::hash<std::string_view>{}(s)); }
    [[nodiscard]] std::uint64_t Value() const { return h; }

private:
    std::uint64_t h = 0xcbf29ce484222325ull;
};

std::uint64_t freshKeys = 0;  // live particles move every frame: their frames never match

void HashItem(const DrawItem& item, KeyHash& k) {
    // The kind goes first, so the values of a mesh and of a line are not read as the same
    // sequence.
    k.Word(static_cast<std::uint64_t>(item.kind));
    switch (item.kind) {
        case DrawItem::Kind::Mesh:
            k.Matrix(item.model);
            k.Pointer(item.mesh.get());
            k.Word(item.mesh ? item.mesh->Revision() : 0);
            k.Paint(MainColor(*item.renderer));
            k.Picture(MainTexture(*item.renderer).get());
            break;
        case DrawItem::Kind::Line: {
            const LineRenderer& line = *item.line;
            for (const glm::vec3& p : line.Positions()) k.Vec(p);
            k.Float(line.startWidth);
            k.Float(line.endWidth);
            k.Paint(line.DrawColor());
            static const int mainTex = PropertyToID("_MainTex");
            const Material* material = line.SharedMaterial().get();
            k.Picture(material ? material->GetTexture(mainTex).get() : nullptr);
            break;
        }
        case DrawItem::Kind::Particles:
            // Each call takes a new number, so a plan holding even one particle item gets a key
            // unlike the last one.
            k.Word(++freshKeys);
            break;
    }
}

// Culling mask and depth are not fed in: they show in which items the pass holds and in the order
// of the passes.
void HashCamera(const Camera& camera, KeyHash& k) {
    k.Matrix(camera.transform().LocalToWorld());
    k.Floats(&camera.fieldOfView, 1);
    k.Float(camera.nearClip);
    k.Float(camera.farClip);
    k.Word(camera.orthographic);
    k.Float(camera.orthographicSize);
    k.Word(camera.clearColorBuffer);
    k.Paint(camera.clearColor);
}

// What the canvas pass reads, element by element, in its order.
void HashUi(const GameObject& object, KeyHash& k) {
    // An inactive object hides its whole subtree. Testing its own flag is enough because the walk
    // comes down from the canvas and has already stopped at an inactive parent.
    if (!object.ActiveSelf()) return;
    // An object without a RectTransform adds nothing itself, but its children are still visited.
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        k.Matrix(rect->transform().LocalToWorld());
        const UiRect area = rect->Rect();
        k.Vec(area.min);
        k.Vec(area.size);
        if (const auto* image = object.GetComponent<Image>(); image && image->Enabled()) {
            // The tags 1 and 2 mark whether an image or a text follows, so enabling, disabling or
            // swapping one changes the key.
            k.Word(1);
            k.Paint(image->color);
            k.Pointer(image->sprite.get());
            if (image->sprite) {
                k.Picture(image->sprite->texture.get());
                k.Floats(&image->sprite->rect.x, 4);
            }
            k.Word(static_cast<std::uint64_t>(image->fillMethod));
            k.Float(image->fillAmount);
            k.Word(static_cast<std::uint64_t>(image->fillOrigin));
            k.Word(image->fillClockwise);
        }
        if (const auto* text = object.GetComponent<Text>(); text && text->Enabled()) {
            k.Word(2);
            k.Text(text->text);
            k.Float(text->fontSize);
            k.Paint(text->color);
            k.Word(static_cast<std::uint64_t>(text->alignment));
        }
    }
    // Children are hashed in sibling order, so moving one in front of another changes the key.
    for (const Transform* child : object.transform().Children()) HashUi(child->gameObject(), k);
}

}  // namespace

std::uint64_t PictureKey(const FramePlan& plan, const Screen& view) {
    KeyHash k;
    k.Word(static_cast<std::uint64_t>(view.width));
    k.Word(static_cast<std::uint64_t>(view.height));
    for (const CameraPass& pass : plan) {
        HashCamera(*pass.camera, k);
        for (const auto* list : {&pass.opaque, &pass.transparent}) {
            // The length marks where one list ends, so an item that moves from opaque to
            // transparent changes the key even when its own values stay the same.
            k.Word(list->size());
            for (const DrawItem& item : *list) HashItem(item, k);
        }
    }
    for (const Canvas* canvas : plan.canvases) {
        k.Pointer(canvas);
        k.Float(canvas->LastScaleFactor());
        HashUi(canvas->gameObject(), k);
    }
    return k.Value();
}

}  // namespace engine
