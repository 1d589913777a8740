#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/paint/PaintableMesh.h"
#include "framework/manager/ObjectPool.h"
#include "play/LevelManager.h"
#include "scene/SceneManager.h"
#include "support/play/HandLevel.h"

using QUARN::Manager::ObjectPool;
using quillory_test::HandLevel;
using quillory_test::RowsOfPaths;

namespace {

struct LevelCounts {
    std::size_t peakObjects = 0;  // the scene's object count at its highest during the level
    std::size_t pooledPens = 0;
    std::size_t pooledEffects = 0;
    std::size_t activeEffects = 0;  // after the level
};

// Plays the running level in the draw-together mode with every pen on its own path, until FinishDraw.
LevelCounts PlayLevel(HandLevel& f, const std::string& effectName) {
    LevelCounts counts;
    auto frame = [&] {
        f.ctx.RunFrames(1);
        counts.peakObjects = std::max(counts.peakObjects, f.ctx.scene.ObjectCount());
    };
    for (int i = 0; i < 90; ++i) frame();
    const int n = static_cast<int>(f.Game().CurPens().size());
    for (int k = 0; k < n; ++k) f.Drop(k, k);
    f.Game().DrawTogether();
    const std::size_t before = f.finishScores.size();
    for (int i = 0; i < 60 * 15 && f.finishScores.size() == before; ++i) frame();
    EXPECT_EQ(f.finishScores.size(), before + 1) << "the level finishes";
    counts.pooledPens = ObjectPool::Instance().QueueLength("Pen");
    counts.pooledEffects = ObjectPool::Instance().QueueLength(effectName);
    for (const engine::GameObject* go : f.ctx.scene.Objects())
        if (go->GetComponent<Quillory::Mono::PenFX>() && go->ActiveSelf()) ++counts.activeEffects;
    return counts;
}

TEST(PoolReuse, ThreeLevelsInARowReuseThePensEffectsAndSheetsOfTheFirst) {
    HandLevel f({RowsOfPaths(4)}, DrawMode::DrawTogether, {1}, true);
    const std::string effectName = f.effects->FXes.at(1)->gameObject().name;
    f.StartSaved(1);

    std::vector<LevelCounts> levels;
    for (int level = 1; level <= 3; ++level) {
        levels.push_back(PlayLevel(f, effectName));
        LevelCounts& c = levels.back();
        EXPECT_EQ(c.pooledPens, 4u) << "level " << level << ": every pen is back in the pool";
        EXPECT_GT(c.pooledEffects, 0u);
        EXPECT_EQ(c.activeEffects, 0u) << "level " << level << ": no trail effect is left out";
        for (const auto& pen : f.Game().CurPens()) EXPECT_TRUE(pen->penFXes.empty());
        // After the sale the scene flow clears the sheet, gives it back and, a frame later, completes the
        // level (the first give-back makes the pool's holder for sheets, which belongs to the first level).
        Quillory::Mono::Paper* sheet = f.Sheet();
        sheet->ClearPaper();
        ObjectPool::Instance().Destory<Quillory::Mono::Paper>(sheet);
        f.ctx.RunFrames(1);
        c.peakObjects = std::max(c.peakObjects, f.ctx.scene.ObjectCount());
        Quillory::Manager::LevelManager::Instance().Complete();
        EXPECT_EQ(f.Sheet(), sheet) << "level " << level + 1 << " lays the same sheet again";
        EXPECT_EQ(f.Sheet()->drawPaper->gameObject().GetComponents<engine::PaintableMesh>().size(), 1u)
            << "a reused sheet carries one set of painting components";
    }
    for (std::size_t i = 1; i < levels.size(); ++i) {
        EXPECT_LE(levels[i].peakObjects, levels[0].peakObjects)
            << "level " << i + 1 << " makes no new objects";
        EXPECT_EQ(levels[i].pooledPens, levels[0].pooledPens);
        EXPECT_LE(levels[i].pooledEffects, levels[0].pooledEffects) << "level " << i + 1;
    }
    EXPECT_EQ(f.logs.Count(engine::LogLevel::Error), 0);
}

}  // namespace
