/*
 * Builds the GameContent bundle from the asset folder in one pass, with problems gathered instead
 * of thrown for content errors. LoadGameContent first links the collections and factories by
 * pointer, then has a short-lived ContentLoader fill them in place. Levels take two stages: the
 * catalogue is parsed into slots that may be empty, then each named file gets a deferred paths
 * reader and a deferred pictures reader, and the order is translated to the numbers left after bad
 * entries are dropped. WhyUnplayable inspects the result afterwards and turns a missing essential
 * into one message.
 */
#include "content/loader/GameContent.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

#include "content/loader/ColorTable.h"
#include "content/loader/ContentError.h"
#include "content/loader/JsonFile.h"
#include "content/loader/LevelFileReading.h"
#include "content/loader/LevelPictures.h"
#include "engine/core/Context.h"

namespace {

// Both lists keep one slot per JSON entry, bad ones included, so an index here is still the
// position in the file. Order numbers and the field names in messages both depend on that.
struct Catalogue {
    std::vector<std::optional<std::string>> levels;  // file names; empty where the entry is not a string
    std::vector<std::optional<std::int64_t>> order;  // empty where the entry is not a whole number
};

// Lives only while LoadGameContent runs. The deferred readers it registers run later, so they must
// capture pieces of `content`, never `this`.
class ContentLoader {
public:
    ContentLoader(GameContent& content_, const std::filesystem::path& assetDir_, engine::Log& log_)
        : content(content_), assetDir(assetDir_), log(log_) {}

    void Report(const std::string& message) {
        log.Error(message);
        content.errors.push_back(message);
    }

    void LoadColors() {
        try {
            // Assigned only if the read returns, so a bad file leaves the table empty, which
            // WhyUnplayable later looks for. Bad single entries arrive through the callback and do
            // not stop the read.
            content.colors.Datas =
                ReadColorTable(assetDir / "colors.json", [this](const std::string& m) { Report(m); });
        } catch (const ContentError& e) {
            Report(e.what());
        }
    }

    void LoadSettings() {
        try {
            // A throw skips the assignment, so the settings keep the defaults from their
            // declaration.
            content.settings = ReadGameSettings(assetDir / "game.json");
        } catch (const ContentError& e) {
            Report(std::string(e.what()) + "; using the default settings");
        }
    }

    void LoadPen(const Quillory::Base::PenTemplateLoader& loadPen) {
        if (!loadPen) return;  // a reader of levels only
        try {
            // The loader runs before anything is appended, so a failure leaves the list empty
            // rather than holding a null pen. The pointer refers to a pen built into the context's
            // templates scene, which has to outlive its use here.
            content.pens.Pen.emplace_back(
                &loadPen(assetDir / "pen.json", engine::Context::Current().templates));
        } catch (const ContentError& e) {
            Report(e.what());
        }
    }

    // Start-up reads the catalogue alone: every file it names becomes a catalogue level, read (points,
    // pictures' headers) when the level is first needed. A file found bad then is reported, naming the file
    // and the field, and the level is left out of the order from there on (see LevelOrder::LeaveOut).
    void LoadLevels(const engine::Transform& paperAnchor) {
        const std::filesystem::path catalogueFile = assetDir / "levels" / "catalogue.json";
        const Catalogue catalogue = ReadCatalogue(catalogueFile);
        // The anchor's pose is taken once, now; moving the anchor later does not move these
        // levels.
        const glm::mat4 sheetToWorld = SheetToWorld(paperAnchor.Position(), paperAnchor.Rotation());

        // The catalogue level (0-based) that each catalogue entry became, if it names a file.
        std::vector<std::optional<int>> loadedAs;
        for (const auto& name : catalogue.levels) {
            if (!name) {
                loadedAs.emplace_back();
                continue;
            }
            // levelFiles grows only together with the name slot AddLevel makes, which keeps the
            // two lists parallel.
            loadedAs.push_back(AddLevel(assetDir / "levels" / *name, sheetToWorld));
            content.levelFiles.push_back(*name);
        }
        content.levelOrder.order = Renumber(catalogue, loadedAs, catalogueFile.string());
        log.Info("Loaded the catalogue: " + std::to_string(content.levelNames.size()) + " of " +
                 std::to_string(catalogue.levels.size()) + " levels listed");
    }

private:
    Catalogue ReadCatalogue(const std::filesystem::path& file) {
        Catalogue catalogue;
        const JsonReader r(file.string());
        nlohmann::json doc;
        try {
            doc = ReadJsonFile(file);
            r.Array(r.Member(doc, "levels", ""), "levels");
            r.Array(r.Member(doc, "order", ""), "order");
        } catch (const ContentError& e) {
            Report(e.what());
            // The empty catalogue adds no levels, so Renumber returns an empty order without a
            // second report.
            return catalogue;
        }
        const nlohmann::json& levels = doc["levels"];
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const std::string field = "levels[" + std::to_string(i) + "]";
            if (!levels[i].is_string()) {
                catalogue.levels.emplace_back();
                Report(ContentError(file.string(), field, "is not a file name").what());
                continue;
            }
            try {
                // If FileName throws, nothing has been appended yet, so the handler's empty slot
                // is the only one for this entry.
                catalogue.levels.emplace_back(r.FileName(levels[i], field, "the levels folder").string());
            } catch (const ContentError& e) {
                catalogue.levels.emplace_back();
                Report(std::string(e.what()) + "; entry left out");
            }
        }
        for (const nlohmann::json& entry : doc["order"]) {
            // Unsigned is tested first because is_number_integer also holds for unsigned values. A
            // number written as 2.0 is neither and gets an empty slot.
            if (entry.is_number_unsigned())  // beyond int64 it is out of range either way
                catalogue.order.emplace_back(static_cast<std::int64_t>(std::min<std::uint64_t>(
                    entry.get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max())));
            else if (entry.is_number_integer())
                catalogue.order.emplace_back(entry.get<std::int64_t>());
            else
                catalogue.order.emplace_back();
        }
        return catalogue;
    }

    int AddLevel(const std::filesystem::path& file, const glm::mat4& sheetToWorld) {
        // The new level's index is the count so far, so skipped entries leave no gap.
        const int level = static_cast<int>(content.levelNames.size());
        content.levelNames.emplace_back();
        // Both readers share this one object, which lives as long as either of them does.
        auto reading = std::make_shared<LevelFileReading>(file, content.colors, sheetToWorld);
        // Captures the vector's address and an index, not the element's address: later AddLevel
        // calls may reallocate the elements, while the vector itself stays put inside the
        // heap-held bundle.
        content.paths.AddDeferred([reading, names = &content.levelNames, level] {
            Quillory::Base::PathData paths = reading->Paths();
            (*names)[static_cast<std::size_t>(level)] = reading->Name();
            return paths;
        });
        content.pictures.AddDeferred([reading, pictures = &content.pictures] {
            // The shown side is asked for when decoding, not when the level is registered.
            return DecodeLevelPictures(reading->Pictures(), pictures->ShownSide());
        });
        return level;
    }

    // Turns 1-based catalogue positions into 1-based numbers of the levels kept. With levels [a,
    // 7, c], loadedAs is {0, empty, 1}, so order [3, 2, 1] gives 2, a dropped entry, then 1: {2,
    // 1}. Repeated entries are kept.
    std::vector<std::int32_t> Renumber(const Catalogue& catalogue,
                                       const std::vector<std::optional<int>>& loadedAs,
                                       const std::string& file) {
        std::vector<std::int32_t> order;
        const auto count = static_cast<std::int64_t>(catalogue.levels.size());
        for (std::size_t i = 0; i < catalogue.order.size(); ++i) {
            const std::string field = "order[" + std::to_string(i) + "]";
            const std::optional<std::int64_t>& entry = catalogue.order[i];
            if (!entry) {
                Report(ContentError(file, field, "is not a whole number; entry dropped").what());
            } else if (*entry < 1 || *entry > count) {
                Report(ContentError(file, field,
                                    std::to_string(*entry) + " is outside 1.." + std::to_string(count) +
                                        "; entry dropped")
                           .what());
            } else if (const auto& loaded = loadedAs[static_cast<std::size_t>(*entry - 1)]; !loaded) {
                Report(ContentError(file, field,
                                    "level " + std::to_string(*entry) + " was left out; entry dropped")
                           .what());
            } else {
                order.push_back(*loaded + 1);
            }
        }
        // With no levels at all the order stays empty, and WhyUnplayable reports that case.
        if (order.empty() && !content.levelNames.empty()) {
            Report(ContentError(file, "order", "has no playable entry; playing the levels in catalogue order")
                       .what());
            for (std::size_t k = 0; k < content.levelNames.size(); ++k)
                order.push_back(static_cast<std::int32_t>(k + 1));
        }
        return order;
    }

    GameContent& content;
    std::filesystem::path assetDir;
    engine::Log& log;
};

}  // namespace

std::unique_ptr<GameContent> LoadGameContent(const std::filesystem::path& assetDir,
                                             const engine::Transform& paperAnchor, engine::Log& log,
                                             const Quillory::Base::PenTemplateLoader& loadPen) {
    auto content = std::make_unique<GameContent>();
    // These pointers can be set before loading because the loader fills the same objects rather
    // than replacing them.
    content->levelFactory.levelPictureCollection = &content->pictures;
    content->levelFactory.levelPathCollection = &content->paths;
    content->levelOrder.factory = &content->levelFactory;
    content->penFactory.colorCollection = &content->colors;
    content->penFactory.penCollection = &content->pens;
    content->symbols.SetFolder(assetDir / "symbols", &log);

    ContentLoader loader(*content, assetDir, log);
    // Colours come before levels, as each level's reading is constructed with the colour table.
    loader.LoadColors();
    loader.LoadSettings();
    loader.LoadPen(loadPen);
    loader.LoadLevels(paperAnchor);
    return content;
}

// Accepts null content. The checks run in sequence and only the first failure is returned, so a
// missing level order hides an empty colour table or a missing pen.
std::string WhyUnplayable(const GameContent* content, const std::filesystem::path& assetDir) {
    if (!content || content->levelOrder.OrderCount() == 0)
        return "No playable level in " + (assetDir / "levels").string();
    // Level files are read as their levels come up, each checked against the colour table then: without
    // one, none of them could be played.
    if (content->colors.Datas.empty())
        return "No playable level in " + (assetDir / "levels").string() + ": " +
               (assetDir / "colors.json").string() + " has no colour";
    if (content->pens.Pen.empty())
        return "No pen to play with: " + (assetDir / "pen.json").string() + " did not load";
    return {};
}
