#pragma once
// The real game in an offscreen window of its own, drawn by the real renderer: for the tests that look at
// what a player would see.
#include <cstdlib>
#include <memory>
#include <string>

#include "app/game/Game.h"
#include "app/harness/Harness.h"
#include "engine/backend/GlRenderer.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/backend/TtfText.h"
#include "engine/core/Context.h"
#include "support/CiSkip.h"
#include "support/PngWriter.h"

namespace quillory_test {

struct OffscreenGame {
    engine::Context ctx;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<engine::GlRenderer> renderer;
    std::string error;  // what the window or the renderer lacked

    // Opens the window (always on the offscreen driver in CI); false where this machine has none.
    [[nodiscard]] bool OpenWindow(const engine::WindowOptions& window) {
        setenv("SDL_VIDEODRIVER", "offscreen", InCi() ? 1 : 0);
        platform = engine::SdlPlatform::Open(window, ctx.Prefs(), error);
        return platform != nullptr;
    }

    // The renderer with the game's font, and the context's screen set to the window's view.
    [[nodiscard]] bool StartRenderer() {
        renderer = engine::GlRenderer::Create(error);
        if (!renderer) return false;
        (void)renderer->SetFont(engine::TtfText::DefaultFontPath(), ctx.log);
        ctx.screen = platform->ViewScreen();
        return true;
    }

    // The game as the executable builds it, with the harness (autoplay, report) it is told to use.
    [[nodiscard]] bool Build(const quillory::Options& options) {
        return quillory::BuildGame(ctx, options, quillory::HarnessHooks(options));
    }

    // Draws the current frame and writes it to test-output/`name`.
    [[nodiscard]] bool Shoot(const std::string& name) {
        renderer->Render(ctx, platform->View(), platform->DrawableSize().x, platform->DrawableSize().y);
        return WritePng(renderer->ReadPixels(platform->View()), TestOutputPath(name));
    }
};

}  // namespace quillory_test
