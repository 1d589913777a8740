#pragma once
#include <filesystem>
#include <map>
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
    // The named sprite, or null when it did not load.
    [[nodiscard]] engine::SpritePtr Get(const std::string& name) const override;

private:
    std::map<std::string, engine::SpritePtr> sprites;
};

}  // namespace quillory
