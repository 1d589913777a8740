/*
 * Ties an input script's player to two users: the loop, which feeds it each frame, and the state
 * report, which reads its progress when built. Both callbacks hold the shared pointer, so the
 * player lives as long as either of them.
 */
#include "app/harness/ScriptFeed.h"

#include <memory>

#include "app/harness/InputScriptPlayer.h"
#include "app/harness/report/StateReport.h"

namespace quillory {

InputFeed PlayInputScript(engine::Context& context, InputScript script) {
    auto player = std::make_shared<InputScriptPlayer>(context, std::move(script));
    StateReport::Of(context).Add("inputScript", [player] {
        return nlohmann::ordered_json{
            {"file", player->Script().file},
            {"line", player->Line()},
            {"done", player->Done()},
            {"error",
             player->Error().empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(player->Error())}};
    });
    return [player](engine::Input& input, float seconds) { player->Feed(input, seconds); };
}

}  // namespace quillory
