/*
 * Packs the options into two callbacks that run later, while the game is being built. The first
 * adds the autoplay system and notes its address; the second gives that system its shop and fills
 * the state report. Both hold the same shared slot for the address, as well as their own copy of
 * the options.
 */
#include "app/harness/Harness.h"

#include <cstdio>
#include <memory>

#include "app/harness/Autoplay.h"
#include "app/harness/report/ItemSection.h"
#include "app/harness/report/SaleSection.h"
#include "app/harness/report/SettingsSection.h"
#include "app/harness/report/ShopSection.h"
#include "app/harness/report/StateReport.h"
#include "engine/core/Context.h"

namespace quillory {

GameHooks HarnessHooks(const Options& options) {
    GameHooks hooks;
    // The autoplay is a frame system of the context; the built game then hands it the shop.
    auto autoplay = std::make_shared<Autoplay*>(nullptr);
    if (options.autoplay) {
        hooks.addFirstSystems = [options, autoplay](engine::Context& context) {
            *autoplay = &context.AddSystem<Autoplay>(
                engine::FramePhase::Pointer, context, options.autoplayMistakes, options.autoplayLevels,
                options.autoplayQuitOnResult, options.autoplayRetry, stdout);
        };
    }
    hooks.built = [options, autoplay](engine::Context& context, const BuiltGame& game) {
        // The slot is null unless the first callback has run, so addFirstSystems has to come
        // before built for the shop to be used.
        if (*autoplay && game.shop && options.autoplayShop)
            (*autoplay)->UseShop(std::make_unique<AutoplayShop>(stdout, *game.shop));
        StateReport& report = StateReport::Of(context);
        AddGameSections(report, context);
        AddItemSection(report, context);
        if (game.sale) AddSaleSection(report, context);
        if (game.shop) AddShopSections(report, context, *game.shop);
        AddSettingsSection(report, context);
    };
    return hooks;
}

}  // namespace quillory
