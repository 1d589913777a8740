#include "app/game/ui/UiSprites.h"

#include "content/loader/ImageFile.h"
#include "content/loader/JsonFile.h"

namespace quillory {

UiSprites UiSprites::Load(const std::filesystem::path& uiDir, engine::Log& log) {
    UiSprites out;
    const std::filesystem::path tableFile = uiDir / "sprites.json";
    nlohmann::json table;
    try {
        table = ReadJsonFile(tableFile);
        JsonReader reader(tableFile.string());
        reader.Object(table, "(top level)");
        for (const auto& [name, entry] : table.items()) {
            const glm::vec4 border = [&] {
                const auto& b = reader.Array(reader.Member(entry, "border", name), name + ".border");
                if (b.size() != 4)
                    reader.Fail(name + ".border", "needs 4 numbers (left, bottom, right, top)");
                return glm::vec4(
                    reader.Float(b[0], name + ".border[0]"), reader.Float(b[1], name + ".border[1]"),
                    reader.Float(b[2], name + ".border[2]"), reader.Float(b[3], name + ".border[3]"));
            }();
            std::string error;
            engine::TexturePtr texture = LoadPng(uiDir / (name + ".png"), &error);
            if (!texture) {
                log.Error(error + " (the interface draws it as a plain colour)");
                continue;
            }
            auto sprite = engine::Sprite::Whole(std::move(texture));
            sprite->border = border;
            out.sprites[name] = std::move(sprite);
        }
    } catch (const std::exception& e) {
        log.Error(std::string(e.what()) + " (the interface draws in plain colours)");
    }
    return out;
}

engine::SpritePtr UiSprites::Get(const std::string& name) const {
    const auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second;
}

}  // namespace quillory
