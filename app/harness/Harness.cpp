#include "app/harness/Harness.h"

#include <cstdio>

#include "app/harness/Autoplay.h"
#include "app/harness/report/ItemSection.h"
#include "app/harness/report/SaleSection.h"
#include "app/harness/report/SettingsSection.h"
#include "app/harness/report/StateReport.h"
#include "engine/core/Context.h"

namespace quillory {

GameHooks HarnessHooks(const Options& options) {
    GameHooks hooks;
    if (options.autoplay) {
        hooks.addFirstSystems = [options](engine::Context& context) {
            context.AddSystem<Autoplay>(engine::FramePhase::Pointer, context, options.autoplayMistakes,
                                        options.autoplayLevels, options.autoplayQuitOnResult,
                                        options.autoplayRetry, stdout);
        };
    }
    hooks.built = [](engine::Context& context, const BuiltGame& game) {
        StateReport& report = StateReport::Of(context);
        AddGameSections(report, context);
        AddItemSection(report, context);
        if (game.sale) AddSaleSection(report, context);
        AddSettingsSection(report, context);
    };
    return hooks;
}

}  // namespace quillory
