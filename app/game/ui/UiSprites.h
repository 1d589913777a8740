#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiBuilder.h"

namespace quillory {

// The user interface's sprites from assets/ui: each PNG with its nine-slice border from sprites.json.
// A missing or broken file is logged (naming it) and its sprite is left out: what would show it draws as
// a plain colour, and the game goes on.
class UiSprites final : public engine::SpriteSource {
public:
    static UiSprites Load(const std::filesystem::path& uiDir, engine::Log& log);
    // The folder's sprites loaded once for the context: the menus and the desk's panels share them, so
    // start-up decodes each picture once.
    static const UiSprites& Shared(engine::Context& ctx, const std::filesystem::path& uiDir);
    // Starts decoding the folder's pictures for Shared to take later (a start-up does it before its
    // window opens); errors are logged by Shared, as if it had loaded them itself.
    static void Preload(engine::Context& ctx, const std::filesystem::path& uiDir);
    // The named sprite, or null when it did not load.
    [[nodiscard]] engine::SpritePtr Get(const std::string& name) const override;

    struct Decoding;

private:
    static std::shared_ptr<Decoding> StartDecoding(const std::filesystem::path& uiDir);
    static UiSprites Finish(Decoding& decoding, engine::Log& log);
    std::map<std::string, engine::SpritePtr> sprites;
};

}  // namespace quillory
