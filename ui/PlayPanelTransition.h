#pragma once
#include <cstdint>

#include "anim/CoinTweenPanel.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Canvas.h"

namespace Quillory::UI {

// What the level transition works on: the play panel's wallet, its cover and its coins.
struct TransitionParts {
    engine::Handle<engine::Image> transitionImg;  // the cover: fill 0 open, 1 closed
    engine::Handle<engine::Text> moneyTxt;
    engine::Handle<engine::Transform> moneyImg;  // the coins fly to it
    engine::Handle<CoinTweenPanel> coinTweenPanel;
};

// The count-up's next amount: 20 more while 100 or more short of the total, 10 more while 10 to 99 short,
// then 1 at a time.
[[nodiscard]] std::int32_t CountUpStep(std::int32_t money, std::int32_t total);

// The level transition, run on the play panel (`panel`, which owns the routine and the scene flow's routine
// after it). With money earned (get > 0): stores the new total at once, before any animation, flies the
// coins home and counts `money` up, then waits 2 s. Then, and at once for 0 or -1, closes the cover and
// switches the scenery (to the sell scene for a negative amount), opening the cover again afterwards.
engine::Routine Transition(engine::Component& panel, TransitionParts& parts, std::int32_t& money,
                           std::int32_t get);

}  // namespace Quillory::UI
