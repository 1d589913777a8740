#include "app/game/ui/UiSprites.h"

#include <future>
#include <optional>
#include <utility>
#include <vector>

#include "content/loader/ImageFile.h"
#include "content/loader/JsonFile.h"
#include "engine/core/TaskLaunch.h"

namespace quillory {
namespace {

struct SpriteEntry {
    std::string name;
    glm::vec4 border;
};

struct Decoded {
    engine::TexturePtr texture;
    std::string error;
};

Decoded DecodeFile(const std::filesystem::path& file) {
    Decoded out;
    out.texture = LoadPng(file, &out.error);
    if (!out.texture)
        out.error = file.string() + ": " + out.error;  // the decoder's reason leaves the name out
    return out;
}

struct LoadedUiSprites {
    std::map<std::filesystem::path, UiSprites> byFolder;
};

}  // namespace

const UiSprites& UiSprites::Shared(engine::Context& ctx, const std::filesystem::path& uiDir) {
    auto& loaded = ctx.Service<LoadedUiSprites>().byFolder;
    auto it = loaded.find(uiDir);
    if (it == loaded.end()) it = loaded.emplace(uiDir, Load(uiDir, ctx.log)).first;
    return it->second;
}

UiSprites UiSprites::Load(const std::filesystem::path& uiDir, engine::Log& log) {
    UiSprites out;
    const std::filesystem::path tableFile = uiDir / "sprites.json";
    // The table first, up to its first bad entry; then the pictures decoded side by side (each decode
    // touches only its own file), logged in the table's order.
    std::vector<SpriteEntry> entries;
    std::optional<std::string> tableError;
    try {
        const nlohmann::json table = ReadJsonFile(tableFile);
        JsonReader reader(tableFile.string());
        reader.Object(table, "(top level)");
        for (const auto& [name, entry] : table.items()) {
            (void)reader.FileName(name + ".png", name, "the interface folder");  // each key names a picture
            const auto& b = reader.Array(reader.Member(entry, "border", name), name + ".border");
            if (b.size() != 4) reader.Fail(name + ".border", "needs 4 numbers (left, bottom, right, top)");
            entries.push_back({name, glm::vec4(reader.Float(b[0], name + ".border[0]"),
                                               reader.Float(b[1], name + ".border[1]"),
                                               reader.Float(b[2], name + ".border[2]"),
                                               reader.Float(b[3], name + ".border[3]"))});
        }
    } catch (const std::exception& e) {
        tableError = e.what();
    }

    std::vector<std::future<Decoded>> decoding;
    for (const SpriteEntry& entry : entries)
        decoding.push_back(std::async(engine::TaskLaunch, DecodeFile, uiDir / (entry.name + ".png")));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Decoded decoded = decoding[i].get();
        if (!decoded.texture) {
            log.Error(decoded.error + " (the interface draws it as a plain colour)");
            continue;
        }
        auto sprite = engine::Sprite::Whole(std::move(decoded.texture));
        sprite->border = entries[i].border;
        out.sprites[entries[i].name] = std::move(sprite);
    }
    if (tableError) log.Error(*tableError + " (the interface draws in plain colours)");
    return out;
}

engine::SpritePtr UiSprites::Get(const std::string& name) const {
    const auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second;
}

}  // namespace quillory
