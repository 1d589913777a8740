#include "engine/backend/GlRenderer.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/GlApi.h"
#include "engine/backend/GlCanvasPass.h"
#include "engine/backend/GlResources.h"
#include "engine/backend/plan/Billboards.h"
#include "engine/backend/plan/FramePlan.h"
#include "engine/backend/plan/MeshLook.h"
#include "engine/backend/plan/PictureKey.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiAtlas.h"

namespace engine {

namespace {

// The key light: from above, a little from the left and from the viewer's side.
const glm::vec3 KeyLightDirection = glm::normalize(glm::vec3(0.45f, -0.8f, 0.4f));

}  // namespace

struct GlRenderer::Impl {
    GlResources gl;
    FramePlan plan;  // kept: planning reuses its room
    std::uint64_t lastKey = 0;
    bool batching = true;
    bool drewOnce = false;
    // Scratch room for lines and particles, cleared before each use and kept to save allocations.
    std::vector<glm::vec3> linePoints;
    std::vector<glm::vec2> lineUvs;
    std::vector<StreamVertex> vertices;

    // `clipShift` maps the view's clip space onto a larger viewport (identity when drawing the view itself).
    void DrawCamera(const CameraPass& pass, const Viewport& view,
                    const glm::mat4& clipShift = glm::mat4(1.0f)) {
        const Camera& camera = *pass.camera;
        glDepthMask(GL_TRUE);
        if (camera.clearColorBuffer) {
            const Color& c = camera.clearColor;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        const float aspect = static_cast<float>(view.width) / static_cast<float>(view.height);
        const glm::mat4 viewProjection = clipShift * camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
        const glm::mat4 cameraToWorld = glm::inverse(camera.ViewMatrix());
        const LineStripView eye{camera.transform().Position(), camera.transform().Forward(),
                                camera.orthographic};
        gl.UseLitView(eye.eye, eye.viewForward, camera.orthographic, KeyLightDirection);

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        DrawItems(pass.opaque, viewProjection, cameraToWorld, eye, true);

        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        DrawItems(pass.transparent, viewProjection, cameraToWorld, eye, false);
        glDepthMask(GL_TRUE);
    }

    // Around a view smaller than the drawable (a landscape window), the scene behind the game goes on: the
    // last camera that clears, drawn over the whole drawable with the view's projection carried on past
    // its edges, so the desk meets the view without a seam.
    void DrawBackdrop(const FramePlan& plan, const Viewport& view, int drawableWidth, int drawableHeight) {
        if (view.width >= drawableWidth && view.height >= drawableHeight) return;
        const CameraPass* backdrop = nullptr;
        for (const CameraPass& pass : plan)
            if (!pass.camera->drawsOverCanvas && pass.camera->clearColorBuffer) backdrop = &pass;
        if (!backdrop) return;
        const glm::vec2 drawable(static_cast<float>(drawableWidth), static_cast<float>(drawableHeight));
        const glm::vec2 size(static_cast<float>(view.width), static_cast<float>(view.height));
        const glm::vec2 centre =
            (glm::vec2(static_cast<float>(view.x), static_cast<float>(view.y)) + size * 0.5f) / drawable *
                2.0f -
            1.0f;
        const glm::vec2 shrink = size / drawable;
        const glm::mat4 clipShift = glm::translate(glm::mat4(1.0f), glm::vec3(centre, 0.0f)) *
                                    glm::scale(glm::mat4(1.0f), glm::vec3(shrink, 1.0f));
        DrawCamera(*backdrop, view, clipShift);
    }

    // Whether an item can share a draw with its unlit neighbours of the same texture.
    static bool Batchable(const DrawItem& item) {
        if (item.kind != DrawItem::Kind::Mesh || !GlMeshBatch::Fits(*item.mesh)) return false;
        const Material* material = item.renderer->SharedMaterial().get();
        return !material || material->kind != ShaderKind::Lit;
    }

    // Whether an item is an unlit ball of one colour, evenly scaled: then drawn as the true ball, its
    // centre and radius in world units set.
    static bool Ball(const DrawItem& item, glm::vec3& centre, float& radius) {
        if (item.kind != DrawItem::Kind::Mesh || !item.mesh->colors.empty()) return false;
        const float own = item.mesh->BallRadius();
        const Material* material = item.renderer->SharedMaterial().get();
        if (own <= 0 || (material && material->kind == ShaderKind::Lit) || MainTexture(*item.renderer))
            return false;
        const float x = glm::length(glm::vec3(item.model[0]));
        const float y = glm::length(glm::vec3(item.model[1]));
        const float z = glm::length(glm::vec3(item.model[2]));
        const float tolerance = 1e-4f * x;
        if (std::abs(x - y) > tolerance || std::abs(x - z) > tolerance || item.model[0][3] != 0 ||
            item.model[1][3] != 0 || item.model[2][3] != 0 || item.model[3][3] != 1)
            return false;
        centre = glm::vec3(item.model[3]);
        radius = own * x;
        return true;
    }

    // In the order given: runs of batchable meshes of one texture go out as one draw each (the order
    // within a draw is kept, so blending and depth ties come out as drawn one by one). Balls go out as one
    // draw too: those of an opaque list all at its end (the depth test orders them), those of a
    // transparent list run by run.
    void DrawItems(const std::vector<DrawItem>& items, const glm::mat4& viewProjection,
                   const glm::mat4& cameraToWorld, const LineStripView& eye, bool opaque) {
        glm::vec3 centre;
        float radius = 0;
        const auto flushBalls = [&] {
            if (gl.balls.Empty()) return;
            gl.UseBalls();
            gl.balls.Flush(viewProjection, eye.eye, eye.viewForward, eye.orthographic, gl.stats);
        };
        for (std::size_t i = 0; i < items.size();) {
            if (Ball(items[i], centre, radius)) {
                gl.balls.Add(centre, radius, MainColor(*items[i].renderer));
                ++i;
                continue;
            }
            if (!opaque) flushBalls();
            std::size_t end = i + 1;
            TexturePtr texture;
            if (batching && Batchable(items[i])) {
                texture = MainTexture(*items[i].renderer);
                // An opaque run goes on over balls: they are drawn apart anyway.
                const auto joins = [&](const DrawItem& item) {
                    const bool ball = Ball(item, centre, radius);
                    if (ball) return opaque;
                    return Batchable(item) && MainTexture(*item.renderer) == texture;
                };
                while (end < items.size() && joins(items[end])) ++end;
            }
            if (end - i < 2) {
                DrawItemNow(items[i], viewProjection, cameraToWorld, eye);
                ++i;
                continue;
            }
            gl.UseBatch(texture);
            for (; i < end; ++i) {
                if (opaque && Ball(items[i], centre, radius)) {
                    gl.balls.Add(centre, radius, MainColor(*items[i].renderer));
                    continue;
                }
                if (gl.batch.Full()) gl.batch.Flush(gl.stats);
                gl.batch.Add(*items[i].mesh, viewProjection * items[i].model, MainColor(*items[i].renderer));
            }
            gl.batch.Flush(gl.stats);
        }
        flushBalls();
    }

    void DrawItemNow(const DrawItem& item, const glm::mat4& viewProjection, const glm::mat4& cameraToWorld,
                     const LineStripView& eye) {
        switch (item.kind) {
            case DrawItem::Kind::Mesh:
                // A renderer without a material is drawn unlit. Both branches select program,
                // matrix and texture, which the mesh draw below then uses.
                if (const Material* material = item.renderer->SharedMaterial().get();
                    material && material->kind == ShaderKind::Lit)
                    gl.UseLit(viewProjection * item.model, item.model, MainColor(*item.renderer),
                              MainTexture(*item.renderer));
                else
                    gl.UseUnlit(viewProjection * item.model, MainColor(*item.renderer),
                                MainTexture(*item.renderer));
                gl.meshes.Draw(item.mesh, gl.stats);
                break;
            case DrawItem::Kind::Line:
                DrawLine(*item.line, viewProjection, eye);
                break;
            case DrawItem::Kind::Particles:
                DrawParticles(*item.particles, viewProjection, cameraToWorld);
                break;
        }
    }

    void DrawLine(const LineRenderer& line, const glm::mat4& viewProjection, const LineStripView& eye) {
        linePoints.clear();
        lineUvs.clear();
        // The strip is built in world space to face the eye, so viewProjection is used without a
        // model matrix. A result of zero means there is nothing to draw.
        if (BuildLineStrip(line.Positions(), line.startWidth, line.endWidth, eye, linePoints, lineUvs) == 0)
            return;
        vertices.clear();
        for (std::size_t i = 0; i < linePoints.size(); ++i)
            vertices.push_back({linePoints[i], lineUvs[i], glm::vec4(1)});
        // The property id is looked up on the first call and kept.
        static const int mainTex = PropertyToID("_MainTex");
        const Material* material = line.SharedMaterial().get();
        // The line's colour goes in as the tint, which is why the vertices above are white.
        // Without a material the texture is null, which draws as white.
        gl.UseUnlit(viewProjection, line.DrawColor(), material ? material->GetTexture(mainTex) : nullptr);
        gl.stream.Draw(vertices, gl.stats);
    }

    void DrawParticles(const ParticleEffect& effect, const glm::mat4& viewProjection,
                       const glm::mat4& cameraToWorld) {
        vertices.clear();
        // Camera right and up in world space: the view space axes mapped back.
        const glm::vec3 right = glm::normalize(glm::vec3(cameraToWorld[0]));
        const glm::vec3 up = glm::normalize(glm::vec3(cameraToWorld[1]));
        BuildParticleQuads(effect.Particles(), right, up, vertices);
        gl.UseParticle(viewProjection);
        gl.stream.Draw(vertices, gl.stats);
    }
};

GlRenderer::GlRenderer() = default;
GlRenderer::~GlRenderer() = default;

std::string GlRenderer::Describe() {
    const auto text = [](GLenum name) {
        // glGetString returns null on failure, and building a std::string from null is undefined.
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        return std::string(s ? s : "?");
    };
    // GL ES version strings already begin with "OpenGL ES", whereas desktop ones begin with the
    // number.
    return std::string(gl::IsDesktop() ? "OpenGL " : "") + text(GL_VERSION) + " on " + text(GL_RENDERER);
}

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
    const int version = gl::Version();
    const bool desktop = gl::IsDesktop();
    // The limit depends on the kind of context: 30 is enough for GL ES but too low for desktop GL,
    // which needs 33.
    if ((desktop && version < 33) || (!desktop && version < 30)) {
        error = "OpenGL 3.3 core profile is missing (the context offers " + Describe() + ")";
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    // Impl is made after the version check because its members create GL objects as they are
    // constructed.
    renderer->impl = std::make_unique<Impl>();
    if (!renderer->impl->gl.Build(error)) return nullptr;
    return renderer;
}

bool GlRenderer::SetFont(const std::string& path, Log& log) {
    return impl->gl.text.Open(path, log);
}

void GlRenderer::SetBatching(bool on) {
    impl->batching = on;
}

const RenderStats& GlRenderer::LastFrame() const {
    return impl->gl.stats;
}

bool GlRenderer::Render(Context& context, const Viewport& view, int drawableWidth, int drawableHeight,
                        bool onlyIfChanged) {
    GlResources& gl = impl->gl;
    FramePlan& plan = impl->plan;
    PlanFrame(context.scene, plan);
    // The view's size, with the game's safe area.
    Screen screen = context.screen;
    screen.width = view.width;
    screen.height = view.height;
    // The canvases are laid over this view before their elements are read.
    for (Canvas* canvas : plan.canvases) canvas->Apply(screen);
    const std::uint64_t key = PictureKey(plan, screen) ^ (static_cast<std::uint64_t>(view.x) << 48) ^
                              (static_cast<std::uint64_t>(view.y) << 32) ^
                              (static_cast<std::uint64_t>(drawableWidth) << 16) ^
                              static_cast<std::uint64_t>(drawableHeight);
    if (onlyIfChanged && impl->drewOnce && key == impl->lastKey) return false;
    impl->lastKey = key;
    impl->drewOnce = true;
    gl.stats = {};

    // Clears obey the masks: open them all, whatever the last pass left.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(BarColor.r, BarColor.g, BarColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    impl->DrawBackdrop(plan, view, drawableWidth, drawableHeight);

    // Everything else stays inside the view; clears included.
    glViewport(view.x, view.y, view.width, view.height);
    glScissor(view.x, view.y, view.width, view.height);
    glEnable(GL_SCISSOR_TEST);
    // Double-sided: a peeled film and a bent sheet show their backs.
    glDisable(GL_CULL_FACE);
    for (const CameraPass& pass : plan)
        if (!pass.camera->drawsOverCanvas) impl->DrawCamera(pass, view);
    if (!plan.canvases.empty()) {
        // Glyphs go on the UI atlas's first page, beside the sprites: a canvas's texts and images share
        // draws.
        const UiAtlas& ui = context.Service<UiAtlas>();
        gl.glyphs.UsePage(ui.GlyphPage(), ui.GlyphRegion());
    }
    DrawCanvases(plan.canvases, screen, gl);
    for (const CameraPass& pass : plan)
        if (pass.camera->drawsOverCanvas) impl->DrawCamera(pass, view);
    glDisable(GL_SCISSOR_TEST);

    gl.textures.DropDead();
    gl.meshes.DropDead();
    return true;
}

Texture GlRenderer::ReadPixels(const Viewport& view) const {
    Texture out(std::max(view.width, 1), std::max(view.height, 1));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    const TexelRows rows = out.WriteAll();
    // The rows of a whole-width rectangle are the buffer's, end to end.
    glReadPixels(view.x, view.y, out.Width(), out.Height(), GL_RGBA, GL_UNSIGNED_BYTE, rows.Row(0).data());
    for (int y = 0; y < out.Height(); ++y) {
        const std::span<std::uint8_t> row = rows.Row(y);
        for (std::size_t i = 3; i < row.size(); i += 4) row[i] = 255;
    }
    return out;
}

}  // namespace engine
