#include "engine/backend/GlCanvasPass.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/backend/GlResources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/ui/TextGeometry.h"

namespace engine {

namespace {

// Consecutive elements that share a texture go out as one draw: their vertices are placed and tinted here,
// so the draw needs only the projection.
struct CanvasDraw {
    GlResources& gl;
    glm::mat4 projection;
    float scale;  // canvas units to pixels
    std::vector<UiVertex>& geometry;
    std::vector<StreamVertex>& batch;
    TexturePtr batchTexture;

    void Add(const TexturePtr& texture, const glm::mat4& model, const Color& tint) {
        if (!batch.empty() && texture != batchTexture) Flush();
        if (batch.empty()) batchTexture = texture;
        ++gl.stats.canvasElements;
        const glm::vec4 shade(tint.r, tint.g, tint.b, tint.a);
        for (const UiVertex& v : geometry)
            batch.push_back({glm::vec3(model * glm::vec4(v.position, 0.0f, 1.0f)), v.uv,
                             glm::vec4(v.color.r, v.color.g, v.color.b, v.color.a) * shade});
    }

    void Flush() {
        if (batch.empty()) return;
        gl.UseUnlit(projection, Color::White(), batchTexture);
        gl.stream.Draw(batch, gl.stats);
        ++gl.stats.canvasDrawCalls;
        batch.clear();
        batchTexture.reset();
    }

    void DrawImage(const Image& image, const RectTransform& rect) {
        if (!image.DrawsSomething()) return;
        geometry.clear();
        BuildImageGeometry(image, rect.Rect(), geometry);
        if (geometry.empty()) return;
        if (image.sprite) {
            Add(image.sprite->texture, rect.transform().LocalToWorld(), image.DrawColor());
            return;
        }
        // A plain image takes the atlas's solid point, so it shares a draw with the texts around it.
        for (UiVertex& v : geometry) v.uv = gl.glyphs.SolidUv();
        Add(gl.glyphs.Texture(), rect.transform().LocalToWorld(), image.DrawColor());
    }

    void DrawText(const Text& text, const RectTransform& rect) {
        if (text.color.a <= 0.0f || text.text.empty()) return;
        geometry.clear();
        // Laid out at the size it shows on screen, so one atlas texel lands on one pixel.
        if (!BuildTextGeometry(text, rect.Rect(), scale, gl.glyphs, geometry) || geometry.empty()) return;
        glm::mat4 model = rect.transform().LocalToWorld();
        // Lines start on whole pixels of the element; snap the element itself too, or half-pixel offsets
        // would blur the glyphs.
        const glm::vec3 origin(model[3]);
        const glm::vec3 snap = glm::floor(origin + 0.5f) - origin;
        model = glm::translate(glm::mat4(1.0f), glm::vec3(snap.x, snap.y, 0.0f)) * model;
        Add(gl.glyphs.Texture(), model, Color::White());
    }

    void DrawTree(const GameObject& object) {
        // An inactive object hides its whole subtree, whereas one without a RectTransform draws
        // nothing itself but still has its children visited.
        if (!object.ActiveSelf()) return;
        if (const auto* rect = object.GetComponent<RectTransform>()) {
            if (const auto* image = object.GetComponent<Image>(); image && image->Enabled())
                DrawImage(*image, *rect);
            // Text comes after the image of the same object, so a label shows on top of its
            // background.
            if (const auto* text = object.GetComponent<Text>(); text && text->Enabled())
                DrawText(*text, *rect);
        }
        for (const Transform* child : object.transform().Children()) DrawTree(child->gameObject());
    }
};

}  // namespace

void DrawCanvases(const std::vector<Canvas*>& canvases, const Screen& screen, GlResources& gl) {
    if (canvases.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // UI elements may sit at any depth; the whole range stays inside the clip volume.
    const glm::mat4 projection = glm::ortho(0.0f, static_cast<float>(screen.width), 0.0f,
                                            static_cast<float>(screen.height), -1e6f, 1e6f);
    for (Canvas* canvas : canvases) {
        CanvasDraw draw{gl, projection, canvas->LastScaleFactor(), gl.uiGeometry, gl.uiBatch, nullptr};
        draw.DrawTree(canvas->gameObject());
        draw.Flush();
    }
    glDepthMask(GL_TRUE);
}

}  // namespace engine
