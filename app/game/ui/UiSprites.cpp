/*
 * Loads a folder's interface sprites in two stages. StartDecoding reads the border table and
 * launches one decode per picture; Finish waits for the results, logs the errors and builds the
 * sprites. Preload runs only the first stage and parks the work in the context's service, where
 * Shared picks it up or starts it itself. Load runs both stages at once and leaves that cache
 * alone, so its caller owns the result.
 */
#include "app/game/ui/UiSprites.h"

#include <future>
#include <optional>
#include <utility>
#include <vector>

#include "content/loader/ImageFile.h"
#include "content/loader/JsonFile.h"
#include "engine/core/TaskLaunch.h"

namespace quillory {

// The table read and its pictures on their way: decoding goes on while the caller does other things (the
// window opens), and what it found is logged when the sprites are taken.
struct UiSprites::Decoding {
    struct Entry {
        std::string name;
        glm::vec4 border;
    };
    struct Picture {
        engine::TexturePtr texture;
        std::string error;
    };
    std::vector<Entry> entries;
    std::optional<std::string> tableError;
    // Runs parallel to entries: picture i belongs to entry i, and Finish pairs them by index.
    std::vector<std::future<Picture>> pictures;

    // Takes no log: a failure travels back inside the Picture, so Finish can report it in order.
    static Picture DecodeFile(const std::filesystem::path& file) {
        Picture out;
        out.texture = LoadPng(file, &out.error);
        if (!out.texture)
            out.error = file.string() + ": " + out.error;  // the decoder's reason leaves the name out
        return out;
    }
};

namespace {

// A folder moves from decoding to byFolder when Shared takes it. The references Shared hands out
// stay valid as other folders are added, because std::map doesn't move its elements.
struct LoadedUiSprites {
    std::map<std::filesystem::path, UiSprites> byFolder;
    std::map<std::filesystem::path, std::shared_ptr<UiSprites::Decoding>> decoding;
};

}  // namespace

void UiSprites::Preload(engine::Context& ctx, const std::filesystem::path& uiDir) {
    auto& loaded = ctx.Service<LoadedUiSprites>();
    if (loaded.byFolder.contains(uiDir) || loaded.decoding.contains(uiDir)) return;
    loaded.decoding.emplace(uiDir, StartDecoding(uiDir));
}

const UiSprites& UiSprites::Shared(engine::Context& ctx, const std::filesystem::path& uiDir) {
    auto& loaded = ctx.Service<LoadedUiSprites>();
    auto it = loaded.byFolder.find(uiDir);
    if (it != loaded.byFolder.end()) return it->second;
    std::shared_ptr<Decoding> started;
    if (auto pending = loaded.decoding.find(uiDir); pending != loaded.decoding.end()) {
        // The local pointer keeps the decoding alive once its map entry is erased.
        started = std::move(pending->second);
        loaded.decoding.erase(pending);
    } else {
        started = StartDecoding(uiDir);
    }
    return loaded.byFolder.emplace(uiDir, Finish(*started, ctx.log)).first->second;
}

UiSprites UiSprites::Load(const std::filesystem::path& uiDir, engine::Log& log) {
    return Finish(*StartDecoding(uiDir), log);
}

std::shared_ptr<UiSprites::Decoding> UiSprites::StartDecoding(const std::filesystem::path& uiDir) {
    auto out = std::make_shared<Decoding>();
    const std::filesystem::path tableFile = uiDir / "sprites.json";
    // The table first, up to its first bad entry; then the pictures decoded side by side (each decode
    // touches only its own file), logged in the table's order.
    try {
        const nlohmann::json table = ReadJsonFile(tableFile);
        JsonReader reader(tableFile.string());
        reader.Object(table, "(top level)");
        // nlohmann's default object iterates in key order, not file order, so a bad entry cuts off
        // the names that sort after it.
        for (const auto& [name, entry] : table.items()) {
            (void)reader.FileName(name + ".png", name, "the interface folder");  // each key names a picture
            const auto& b = reader.Array(reader.Member(entry, "border", name), name + ".border");
            if (b.size() != 4) reader.Fail(name + ".border", "needs 4 numbers (left, bottom, right, top)");
            out->entries.push_back({name, glm::vec4(reader.Float(b[0], name + ".border[0]"),
                                                    reader.Float(b[1], name + ".border[1]"),
                                                    reader.Float(b[2], name + ".border[2]"),
                                                    reader.Float(b[3], name + ".border[3]"))});
        }
    } catch (const std::exception& e) {
        // Entries read before the error stay: if the third of five is bad, the first two are still
        // decoded. An unreadable table leaves none.
        out->tableError = e.what();
    }
    // std::async copies the path it is given, so the temporary may end before the decode runs.
    for (const Decoding::Entry& entry : out->entries)
        out->pictures.push_back(
            std::async(engine::TaskLaunch, Decoding::DecodeFile, uiDir / (entry.name + ".png")));
    return out;
}

// Call it once per Decoding, since get() empties each future and the textures are moved out. It
// blocks until each picture is done. A failed picture is skipped, so Get returns null for its
// name, while the others still load.
UiSprites UiSprites::Finish(Decoding& decoding, engine::Log& log) {
    UiSprites out;
    for (std::size_t i = 0; i < decoding.entries.size(); ++i) {
        Decoding::Picture decoded = decoding.pictures[i].get();
        if (!decoded.texture) {
            log.Error(decoded.error + " (the interface draws it as a plain colour)");
            continue;
        }
        auto sprite = engine::Sprite::Whole(std::move(decoded.texture));
        sprite->border = decoding.entries[i].border;
        out.sprites[decoding.entries[i].name] = std::move(sprite);
    }
    if (decoding.tableError) log.Error(*decoding.tableError + " (the interface draws in plain colours)");
    return out;
}

engine::SpritePtr UiSprites::Get(const std::string& name) const {
    const auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : it->second;
}

}  // namespace quillory
