/*
 * Builds the game from options and plays text scripts against it at a fixed step of 1/60 second.
 * Play parses the script, then alternates feeding input and ticking the context until the player
 * is done, reports an error or runs out of time. Run ticks on with no script input.
 */
#include "support/harness/ScriptedGame.h"

#include "app/game/Game.h"
#include "app/harness/Harness.h"
#include "app/harness/PlayTargets.h"

namespace quillory_test {

namespace {
constexpr float Step = 1.0f / 60.0f;
}

ScriptedGame::ScriptedGame(int level, const std::string& drawMode) {
    engine::Haptics::Get().SetBackend(std::make_shared<engine::RecordingHapticBackend>());
    ctx.screen = {1080, 1920};
    quillory::Options options;
    options.level = level;
    options.drawMode = drawMode;
    // A fixed seed, so that each run starts from the same one.
    options.seed = 7;
    built = quillory::BuildGame(ctx, options, quillory::HarnessHooks(options));
    ctx.RunFrames(1);
}

bool ScriptedGame::Play(const std::string& script, float after, float limit) {
    std::string parseError;
    auto parsed = quillory::ParseInputScript(script, "test.script", parseError);
    if (!parsed) {
        error = parseError;
        return false;
    }
    quillory::InputScriptPlayer player(ctx, std::move(*parsed));
    // Time passed since the previous Feed: zero before the first tick, one step afterwards.
    float seconds = 0;
    for (float t = 0; !player.Done() && player.Error().empty() && t < limit; t += Step) {
        player.Feed(ctx.input, seconds);
        ctx.Tick(Step);
        seconds = Step;
    }
    error = player.Error();
    // Running out of time also returns false, possibly with error left empty; the extra seconds
    // are played only after a full run.
    if (!player.Done() || !error.empty()) return false;
    Run(after);
    return true;
}

void ScriptedGame::Run(float seconds) {
    for (float t = 0; t < seconds; t += Step) ctx.Tick(Step);
}

Quillory::Mono::Pen& ScriptedGame::PenNo(int index) const {
    return *quillory::PenAt(index);
}

}  // namespace quillory_test
