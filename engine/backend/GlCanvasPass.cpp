/*
 * Paints the UI over whatever the framebuffer already holds. DrawCanvases sets blending and depth
 * state once, then gives each canvas its own CanvasDraw, which walks the object tree from parent
 * to child. Each visible image or text becomes triangles in element space, gets its matrix, tint
 * and texture through GlResources, and goes out through the shared stream buffer. With depth
 * testing off, the order of the walk alone decides what covers what.
 */
#include "engine/backend/GlCanvasPass.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/backend/GlResources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/ui/TextGeometry.h"

namespace engine {

namespace {

struct CanvasDraw {
    GlResources& gl;
    glm::mat4 projection;
    float scale;  // canvas units to pixels
    // Both vectors are cleared and refilled for each element, so their memory is reused across the
    // whole canvas.
    std::vector<UiVertex> geometry;
    std::vector<StreamVertex> vertices;

    void Stream(const std::vector<UiVertex>& from) {
        vertices.clear();
        for (const UiVertex& v : from)
            vertices.push_back(
                {{v.position, 0.0f}, v.uv, glm::vec4(v.color.r, v.color.g, v.color.b, v.color.a)});
        gl.stream.Draw(vertices, gl.stats);
    }

    void DrawImage(const Image& image, const RectTransform& rect) {
        if (!image.DrawsSomething()) return;
        geometry.clear();
        BuildImageGeometry(image, rect.Rect(), geometry);
        if (geometry.empty()) return;
        // The matrix and texture must be selected before Stream, which draws at once with the
        // current program.
        gl.UseUnlit(projection * rect.transform().LocalToWorld(), image.DrawColor(),
                    image.sprite ? image.sprite->texture : nullptr);
        Stream(geometry);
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
        // The distance to the nearest whole pixel: an origin at 10.3 gives floor(10.8) - 10.3 =
        // -0.3 and lands on 10. This works because the projection maps one unit to one pixel of
        // the view.
        const glm::vec3 snap = glm::floor(origin + 0.5f) - origin;
        model = glm::translate(glm::mat4(1.0f), glm::vec3(snap.x, snap.y, 0.0f)) * model;
        gl.UseUnlit(projection * model, Color::White(), gl.glyphs.Texture());
        Stream(geometry);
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
    // Alpha has its own factors so an opaque target stays opaque: source alpha 0.5 over 1 gives
    // 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // UI elements may sit at any depth; the whole range stays inside the clip volume.
    const glm::mat4 projection = glm::ortho(0.0f, static_cast<float>(screen.width), 0.0f,
                                            static_cast<float>(screen.height), -1e6f, 1e6f);
    for (Canvas* canvas : canvases) {
        canvas->Apply(screen);
        CanvasDraw draw{gl, projection, canvas->LastScaleFactor(), {}, {}};
        draw.DrawTree(canvas->gameObject());
    }
    glDepthMask(GL_TRUE);
}

}  // namespace engine
