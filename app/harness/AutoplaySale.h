#pragma once
#include <cstdio>
#include <functional>
#include <glm/glm.hpp>
#include <optional>

#include "app/harness/AutoplayButton.h"
#include "engine/core/Context.h"
#include "framework/message/Connection.h"

namespace quillory {

// The sale as autoplay plays it, through taps at the buttons' places: the sell button once it shows, then
// for each offer accept or decline by a fixed policy, the first offer of at least `acceptAt`, else the
// last. Prints "level N price P wallet W" once the coins have landed and the wallet has counted up.
class AutoplaySale {
public:
    AutoplaySale(engine::Context& context, std::FILE* out, std::function<void()> onSold);

    // Where to tap this frame, if anywhere.
    [[nodiscard]] std::optional<glm::vec2> Step(float dt);
    // Whether a sale is in the game's scene (otherwise levels move on without one).
    [[nodiscard]] static bool SaleInScene();

    int acceptAt = 150;

private:
    void Report();

    engine::Context& ctx;
    std::FILE* out;
    std::function<void()> onSold;
    SteadyTap sell, accept, decline;
    int pendingPrice = -1;  // the accepted price, until its report is printed
    int pendingLevel = 0;
    QUARN::Message::Connection priced;  // the accepted price, heard as it goes to the wallet
};

}  // namespace quillory
