#pragma once
// The shipped desk with its busiest level drawing and its panels standing, for the frame benchmarks.
#include <memory>
#include <string>
#include <vector>

#include "app/game/GameScene.h"
#include "app/game/ui/DeskPanels.h"
#include "engine/FrameSystems.h"
#include "engine/core/GameObject.h"
#include "engine/haptics/Haptics.h"
#include "framework/manager/ObjectPool.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "framework/tools/SaveExtend.h"
#include "play/GameManager.h"
#include "scene/Paper.h"
#include "scene/SceneManager.h"
#include "support/SilentHaptics.h"

namespace bench {

using benchsupport::SilentHaptics;

// The shipped desk with its busiest level in play, replayed round after round: every pen on its own path,
// play pressed, and the level started afresh once the drawing has been scored.
class BusiestDesk {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    // With `pens` above the level's path count, its paths are repeated (in memory only) up to that many.
    explicit BusiestDesk(int pens = 0) {
        engine::Haptics::Get().SetBackend(std::make_shared<SilentHaptics>());
        engine::AddFrameSystems(ctx);  // as the game's assembly does
        game = quillory::BuildGameScene(ctx, QUILLORY_ASSET_DIR);
        if (!game) return;
        // The panels stand on the desk as in the game: the canvas lays them out and their buttons look at
        // the pointer every frame.
        quillory::BuildDeskPanels(ctx, *game->canvas, QUILLORY_ASSET_DIR, [] {});
        level = BusiestLevel();
        if (level == 0) return;
        if (pens > 0) RepeatPaths(pens);
        QUARN::Util::Tools::SaveExtend::Save<int>(level, "Level");
        QUARN::Message::Listen<GameMessage::FinishDraw>(ctx, [this](float) { ++finished; });
        ctx.RunFrames(1);  // the level manager starts the saved level
        // One whole untimed round fills the pools (pens, effects, sheets) the later rounds reuse.
        StartDrawing();
        FinishRound();
    }

    // The level's pens run their paths.
    [[nodiscard]] bool Ready() const { return game && level != 0 && PenCount() > 0 && Drawing(); }
    [[nodiscard]] int PenCount() const {
        return static_cast<int>(Quillory::Manager::GameManager::Instance().CurPens().size());
    }

    // Places every pen on its path, lets the rack settle and presses play.
    void StartDrawing() {
        ctx.RunFrames(90);
        Quillory::Manager::GameManager& gm = Quillory::Manager::GameManager::Instance();
        const auto& paths = *gm.CurLevelData().LevelPaths;
        for (int k = 0; k < PenCount(); ++k) {
            Quillory::Mono::Pen* pen = gm.CurPens()[static_cast<std::size_t>(k)].Get();
            pen->penState = PenState::Ready;
            pen->transform().SetPosition(paths[static_cast<std::size_t>(k)].pathPositions.front().front() +
                                         glm::vec3(0.0f, 0.2f, 0.0f));
            gm.CheckPens(pen, k);
        }
        ctx.RunFrames(90);
        gm.DrawTogether();
        // The runs take their first step (vibration on, first stroke's tween made) before timing starts.
        ctx.RunFrames(2);
    }

    // Every pen is running its path (drawing a stroke or pausing between two).
    [[nodiscard]] bool Drawing() const {
        for (const auto& pen : Quillory::Manager::GameManager::Instance().CurPens())
            if (!pen || (pen->penState != PenState::Drawing && pen->penState != PenState::MidPausing))
                return false;
        return true;
    }

    // Lets the drawing end and be scored, clears the sheet and gives it back as the scene flow does after a
    // sale, and starts the level again the frame after.
    void FinishRound() {
        const int before = finished;
        for (int i = 0; i < 60 * 20 && finished == before; ++i) ctx.Tick(FrameTime);
        if (Quillory::Mono::Paper* sheet = Quillory::Manager::SceneManager::Instance().CurPaper()) {
            sheet->ClearPaper();
            QUARN::Manager::ObjectPool::Instance().Destory<Quillory::Mono::Paper>(sheet);
        }
        ctx.Tick(FrameTime);
        Quillory::Manager::GameManager::Instance().InitData(level);
        StartDrawing();
    }

    engine::Context ctx;
    std::unique_ptr<quillory::GameScene> game;
    std::string name;  // of the level in play

private:
    void RepeatPaths(int pens) {
        LevelFactory& factory = game->content->levelFactory;
        const Quillory::Base::LevelData data = factory.GetLevelData(catalogueLevel);
        if (!data.LevelPaths || data.LevelPaths->empty()) return;
        std::vector<Quillory::Base::Path> paths = *data.LevelPaths;
        for (std::size_t k = 0; paths.size() < static_cast<std::size_t>(pens); ++k) paths.push_back(paths[k]);
        factory.LevelDataMap[catalogueLevel].LevelPaths =
            std::make_shared<const std::vector<Quillory::Base::Path>>(std::move(paths));
    }

    // The player's level number that plays the catalogue level with the most paths, "Rainbow" among equals.
    [[nodiscard]] int BusiestLevel() {
        GameContent& content = *game->content;
        int best = -1;
        std::size_t most = 0;
        // Every level's paths are read for this: the game itself reads a level's file when it comes up.
        for (int c = 0; c < content.paths.LevelCount(); ++c) {
            const Quillory::Base::PathArray paths = content.paths.GetPath(c);
            const std::size_t n = paths ? paths->size() : 0;
            const std::string& levelName = content.levelNames[static_cast<std::size_t>(c)];
            if (n > most || (n == most && levelName == "Rainbow")) {
                best = c;
                most = n;
            }
        }
        if (best < 0) return 0;
        name = content.levelNames[static_cast<std::size_t>(best)];
        catalogueLevel = best;
        for (std::size_t entry = 0; entry < content.levelOrder.order.size(); ++entry)
            if (content.levelOrder.order[entry] == best + 1) return static_cast<int>(entry) + 1;
        return 0;
    }

    int level = 0;
    int catalogueLevel = 0;
    int finished = 0;
};

}  // namespace bench
