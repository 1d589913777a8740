/*
 * Writes a finished drawing's level and score as one line of text; ReportScores hooks that to the
 * FinishDraw message.
 */
#include "app/harness/ScoreLine.h"

#include "engine/core/Context.h"
#include "framework/message/GameMessage.h"
#include "framework/message/TypedMessage.h"
#include "play/LevelManager.h"

namespace quillory {

void WriteScoreLine(std::FILE* out, float score) {
    std::fprintf(out, "level %d score %.2f\n", Quillory::Manager::LevelManager::Instance().Level(),
                 static_cast<double>(score));
    // Flushed at once, so a reader on a buffered pipe gets the line while the game still runs.
    std::fflush(out);
}

void ReportScores(std::FILE* out) {
    QUARN::Message::Listen<GameMessage::FinishDraw>(engine::Context::Current(),
                                                    [out](float score) { WriteScoreLine(out, score); });
}

}  // namespace quillory
