#include "app/harness/ScoreLine.h"

#include "framework/message/GameMessage.h"
#include "framework/message/MessageManager.h"
#include "play/LevelManager.h"

namespace quillory {

void WriteScoreLine(std::FILE* out, float score) {
    std::fprintf(out, "level %d score %.2f\n", Quillory::Manager::LevelManager::Instance().Level(),
                 static_cast<double>(score));
    std::fflush(out);
}

void ReportScores(std::FILE* out) {
    QUARN::Message::MessageManager::Instance().RegisterListener(
        static_cast<int>(GameMessage::FinishDraw),
        [out](const QUARN::Message::Msg& msg) { WriteScoreLine(out, msg.DataAs<float>()); });
}

}  // namespace quillory
