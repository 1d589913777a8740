#include "engine/backend/GlCanvasPass.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/backend/GlResources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"

namespace engine {

namespace {

struct CanvasDraw {
    GlResources& gl;
    glm::mat4 projection;
    float scale;  // canvas units to pixels
    std::vector<UiVertex> geometry;
    std::vector<StreamVertex> vertices;

    void Stream(const std::vector<UiVertex>& from) {
        vertices.clear();
        for (const UiVertex& v : from) vertices.push_back({{v.position, 0.0f}, v.uv, glm::vec4(1.0f)});
        gl.stream.Draw(vertices, gl.stats);
    }

    void DrawImage(const Image& image, const RectTransform& rect) {
        if (image.color.a <= 0.0f) return;
        geometry.clear();
        BuildImageGeometry(image, rect.Rect(), geometry);
        if (geometry.empty()) return;
        gl.UseUnlit(projection * rect.transform().LocalToWorld(), image.color,
                    image.sprite ? image.sprite->texture : nullptr);
        Stream(geometry);
    }

    void DrawText(const Text& text, const RectTransform& rect) {
        if (text.color.a <= 0.0f || text.text.empty()) return;
        // Rasterised at the size it shows on screen, so one texel lands on one pixel.
        const int pixels = static_cast<int>(std::lround(text.fontSize * scale));
        const TexturePtr texture = gl.text.Get(text.text, pixels);
        if (!texture) return;
        const glm::vec2 size = glm::vec2(texture->Width(), texture->Height()) / scale;
        const UiRect area = rect.Rect();
        glm::vec2 min{0.0f, area.Center().y - size.y * 0.5f};
        switch (text.alignment) {
            case TextAlignment::Left:
                min.x = area.min.x;
                break;
            case TextAlignment::Center:
                min.x = area.Center().x - size.x * 0.5f;
                break;
            case TextAlignment::Right:
                min.x = area.Max().x - size.x;
                break;
        }
        const glm::mat4 model = rect.transform().LocalToWorld();
        // Snapped to whole pixels: half-pixel offsets would blur the glyphs.
        const glm::vec3 corner(model * glm::vec4(min, 0.0f, 1.0f));
        const glm::vec3 snap = glm::floor(corner + 0.5f) - corner;
        gl.UseUnlit(projection * glm::translate(glm::mat4(1.0f), glm::vec3(snap.x, snap.y, 0.0f)) * model,
                    text.color, texture);
        const glm::vec2 max = min + size;
        geometry.assign({{min, {0, 0}},
                         {{min.x, max.y}, {0, 1}},
                         {max, {1, 1}},
                         {min, {0, 0}},
                         {max, {1, 1}},
                         {{max.x, min.y}, {1, 0}}});
        Stream(geometry);
    }

    void DrawTree(const GameObject& object) {
        if (!object.ActiveSelf()) return;
        if (const auto* rect = object.GetComponent<RectTransform>()) {
            if (const auto* image = object.GetComponent<Image>(); image && image->Enabled())
                DrawImage(*image, *rect);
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
        canvas->Apply(screen);
        CanvasDraw draw{gl, projection, canvas->LastScaleFactor(), {}, {}};
        draw.DrawTree(canvas->gameObject());
    }
    glDepthMask(GL_TRUE);
}

}  // namespace engine
