#pragma once
#include <memory>
#include <string>

#include "engine/backend/RenderStats.h"
#include "engine/backend/plan/Letterbox.h"
#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class Context;
class Log;

// Draws a context's scene with OpenGL into the current context's default framebuffer: the bars around the
// view in the desk colour, every active camera in ascending depth within the view, then the canvases.
class GlRenderer {
public:
    // The bars around the portrait view: the desk's wood.
    static constexpr Color BarColor{0.36f, 0.25f, 0.17f, 1.0f};

    // Needs a current GL 3.3 core or GL ES 3.0 context. Null with `error` set when that is missing or the
    // shaders do not build.
    [[nodiscard]] static std::unique_ptr<GlRenderer> Create(std::string& error);
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    // The font for UI texts; false (logged) when it cannot be opened: texts are then not drawn.
    bool SetFont(const std::string& path, Log& log);

    // One frame of `context`'s live scene into `view` of a drawable of the given size. With
    // `onlyIfChanged`, a frame that would look exactly like the last one drawn is not drawn: false then,
    // and the caller keeps showing what it presented last.
    bool Render(Context& context, const Viewport& view, int drawableWidth, int drawableHeight,
                bool onlyIfChanged = false);
    // Whether neighbouring unlit meshes of one texture share a draw (on unless turned off); the pixels are
    // the same either way.
    void SetBatching(bool on);
    // What the last Render cost.
    [[nodiscard]] const RenderStats& LastFrame() const;

    // The pixels of `view` as drawn so far, row 0 at the bottom, alpha forced opaque.
    [[nodiscard]] Texture ReadPixels(const Viewport& view) const;

    // "OpenGL 4.5 (Core Profile) Mesa ... on llvmpipe", for the log.
    [[nodiscard]] static std::string Describe();

private:
    GlRenderer();
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
