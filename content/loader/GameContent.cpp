#include "content/loader/GameContent.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <limits>
#include <optional>
#include <thread>

#include "content/loader/ColorTable.h"
#include "content/loader/ContentError.h"
#include "content/loader/JsonFile.h"
#include "content/loader/LevelFile.h"
#include "content/loader/LevelPictures.h"
#include "content/loader/PathTree.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/TaskLaunch.h"

namespace {

constexpr unsigned MaxReaderThreads = 6;

struct Catalogue {
    std::vector<std::optional<std::string>> levels;  // file names; empty where the entry is not a string
    std::vector<std::optional<std::int64_t>> order;  // empty where the entry is not a whole number
};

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
            content.colors.Datas =
                ReadColorTable(assetDir / "colors.json", [this](const std::string& m) { Report(m); });
        } catch (const ContentError& e) {
            Report(e.what());
        }
    }

    void LoadSettings() {
        try {
            content.settings = ReadGameSettings(assetDir / "game.json");
        } catch (const ContentError& e) {
            Report(std::string(e.what()) + "; using the default settings");
        }
    }

    void LoadPen(const Quillory::Base::PenTemplateLoader& loadPen) {
        if (!loadPen) return;  // a reader of levels only
        try {
            content.pens.Pen.emplace_back(
                &loadPen(assetDir / "pen.json", engine::Context::Current().templates));
        } catch (const ContentError& e) {
            Report(e.what());
        }
    }

    void LoadLevels(const engine::Transform& paperAnchor) {
        const std::filesystem::path catalogueFile = assetDir / "levels" / "catalogue.json";
        const Catalogue catalogue = ReadCatalogue(catalogueFile);

        engine::Scene& scene = engine::Context::Current().scene;
        engine::GameObject& holder = scene.CreateObject("[LevelPaths]");
        holder.SetPersistent(true);  // the catalogues read the trees lazily, maybe after a scene reload
        holder.transform().SetPosition(paperAnchor.Position());
        holder.transform().SetRotation(paperAnchor.Rotation());

        // The files are read and checked side by side; their trees are built, and their problems reported,
        // in catalogue order, as if read one after another.
        std::vector<std::filesystem::path> files;
        for (const auto& name : catalogue.levels)
            if (name) files.push_back(assetDir / "levels" / *name);
        std::vector<ReadLevel> read = ReadLevels(files);

        // The catalogue level (0-based) that each catalogue entry became, if it loaded.
        std::vector<std::optional<int>> loadedAs;
        std::size_t next = 0;
        for (const auto& name : catalogue.levels) {
            if (!name) {
                loadedAs.emplace_back();
                continue;
            }
            loadedAs.push_back(LoadLevel(files[next], read[next], holder.transform()));
            ++next;
        }
        content.levelOrder.order = Renumber(catalogue, loadedAs, catalogueFile.string());
        log.Info("Loaded " + std::to_string(content.levelNames.size()) + " of " +
                 std::to_string(catalogue.levels.size()) + " levels");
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
                catalogue.levels.emplace_back(r.FileName(levels[i], field, "the levels folder").string());
            } catch (const ContentError& e) {
                catalogue.levels.emplace_back();
                Report(std::string(e.what()) + "; entry left out");
            }
        }
        for (const nlohmann::json& entry : doc["order"]) {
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

    void CheckColorsListed(const LevelSource& level, const std::string& file) const {
        const auto& table = content.colors.Datas;
        for (std::size_t k = 0; k < level.paths.size(); ++k) {
            const PenColor color = level.paths[k].color;
            if (std::none_of(table.begin(), table.end(),
                             [color](const auto& d) { return d.penColor == color; }))
                throw ContentError(file, "paths[" + std::to_string(k) + "].color",
                                   "\"" + PenColorName(color) + "\" is not in the colour table");
        }
    }

    // One level file read and checked, or why not.
    struct ReadLevel {
        LevelSource level;
        LevelPictureFiles pictureFiles;
        std::exception_ptr error;
    };

    // Reads and checks every file on a few threads (parsing the files is most of the catalogue's load);
    // touches nothing shared but the colour table, which is only read.
    std::vector<ReadLevel> ReadLevels(const std::vector<std::filesystem::path>& files) const {
        std::vector<ReadLevel> read(files.size());
        std::atomic<std::size_t> next{0};
        const auto work = [&] {
            for (std::size_t i; (i = next.fetch_add(1)) < files.size();) {
                const std::string name = files[i].string();
                try {
                    read[i].level = ReadLevelFile(files[i]);
                    CheckColorsListed(read[i].level, name);
                    read[i].pictureFiles = CheckLevelPictures(read[i].level, name);
                } catch (...) {
                    read[i].error = std::current_exception();
                }
            }
        };
        const unsigned helpers = std::min({std::max(std::thread::hardware_concurrency(), 1u) - 1,
                                           MaxReaderThreads - 1, static_cast<unsigned>(files.size() / 2)});
        std::vector<std::future<void>> running;
        for (unsigned k = 0; k < helpers; ++k) running.push_back(std::async(engine::TaskLaunch, work));
        work();
        for (auto& helper : running) helper.get();
        return read;
    }

    std::optional<int> LoadLevel(const std::filesystem::path& file, ReadLevel& read,
                                 engine::Transform& holder) {
        const std::string name = file.string();
        try {
            if (read.error) std::rethrow_exception(read.error);
            const LevelSource& level = read.level;
            LevelPictureFiles pictureFiles = std::move(read.pictureFiles);

            // Only a level that loaded whole gets a tree.
            engine::Transform& root =
                BuildPathTree(engine::Context::Current().scene, holder, level, level.name);
            std::vector<PenColor> colors;
            for (const PathSource& path : level.paths) colors.push_back(path.color);

            content.pictures.AddDeferred(
                [files = std::move(pictureFiles)] { return DecodeLevelPictures(files); });
            content.paths.PathDatas.emplace_back(&root, level.radius, std::move(colors));
            content.levelNames.push_back(level.name);
            return static_cast<int>(content.levelNames.size()) - 1;
        } catch (const ContentError& e) {
            Report(std::string(e.what()) + "; level left out");
        } catch (const std::exception& e) {
            Report(name + ": " + e.what() + "; level left out");
        }
        return std::nullopt;
    }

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
    content->levelFactory.levelPictureCollection = &content->pictures;
    content->levelFactory.levelPathCollection = &content->paths;
    content->levelOrder.factory = &content->levelFactory;
    content->penFactory.colorCollection = &content->colors;
    content->penFactory.penCollection = &content->pens;
    content->symbols.SetFolder(assetDir / "symbols", &log);

    ContentLoader loader(*content, assetDir, log);
    loader.LoadColors();
    loader.LoadSettings();
    loader.LoadPen(loadPen);
    loader.LoadLevels(paperAnchor);
    return content;
}

std::string WhyUnplayable(const GameContent* content, const std::filesystem::path& assetDir) {
    if (!content || content->levelOrder.OrderCount() == 0)
        return "No playable level in " + (assetDir / "levels").string();
    if (content->pens.Pen.empty())
        return "No pen to play with: " + (assetDir / "pen.json").string() + " did not load";
    return {};
}
