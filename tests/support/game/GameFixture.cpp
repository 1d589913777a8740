/*
 * Builds the desk scene for one saved level and drives it without a player. The constructor saves
 * the level number, builds the scene, subscribes to its messages and runs one frame; Drop then
 * sets pens on paths, and RunUntilFinished steps frames until the finish listener has recorded a
 * score.
 */
#include "support/game/GameFixture.h"

#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "framework/tools/SaveExtend.h"

namespace quillory_test {

GameFixture::GameFixture(int level, DrawMode mode) {
    engine::Haptics::Get().SetBackend(haptics);
    QUARN::Util::Tools::SaveExtend::Save<int>(level, "Level");
    game = quillory::BuildGameScene(ctx, QUILLORY_SOURCE_DIR "/assets");
    // After a failed build game stays null, and no listener is registered and no frame runs.
    if (!game) return;
    Game().drawMode = mode;
    QUARN::Message::Listen<GameMessage::FinishDraw>(ctx,
                                                    [this](float score) { finishScores.push_back(score); });
    QUARN::Message::Listen<GameMessage::DrawTogetherMode>(ctx, [this](bool ready) {
        if (ready) ++drawTogetherTrue;
    });
    ctx.RunFrames(1);  // the level starts with the scene
}

int GameFixture::PathCount() const {
    const auto& paths = Game().CurLevelData().LevelPaths;
    return paths ? static_cast<int>(paths->size()) : 0;
}

void GameFixture::Drop(int pen, int path) {
    Quillory::Mono::Pen* p = Game().CurPens()[static_cast<std::size_t>(pen)].Get();
    // The first point of the path's first stroke; a level must be loaded, with both indices in
    // range.
    const auto& start =
        (*Game().CurLevelData().LevelPaths)[static_cast<std::size_t>(path)].pathPositions.front().front();
    p->penState = PenState::Ready;
    p->transform().SetPosition(start + glm::vec3(0, 0.2f, 0));
    Game().CheckPens(p, path);
}

bool GameFixture::RunUntilFinished(float seconds) {
    // Counting from here keeps an earlier finish from ending the wait; 30 seconds allows at most
    // 1800 frames.
    const std::size_t before = finishScores.size();
    for (int i = 0; i < static_cast<int>(seconds * 60) && finishScores.size() == before; ++i)
        ctx.RunFrames(1);
    return finishScores.size() > before;
}

}  // namespace quillory_test
