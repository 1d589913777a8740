#pragma once
#include <cstdio>
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "app/harness/AutoplayButton.h"
#include "content/ShopCatalogue.h"

namespace quillory {

// The shop as autoplay uses it at a level's start, through taps at the buttons' places: while the wallet
// affords an item not owned yet, opens the shop, picks the cheapest such item's tab and presses its price
// (which buys and uses it), prints "shop bought ID for P wallet W" once the purchase is saved, and closes
// the shop when nothing more is affordable.
class AutoplayShop {
public:
    AutoplayShop(std::FILE* out, const ShopCatalogue& catalogue) : out(out), catalogue(catalogue) {}

    // Where to tap this frame, if anywhere; `busy` stays true while the shop still has autoplay's attention.
    [[nodiscard]] std::optional<glm::vec2> Step(float dt, bool& busy);
    // The cheapest item not owned whose price the stored wallet covers (desks before pens at one price).
    [[nodiscard]] std::optional<std::string> Wanted() const;

private:
    std::FILE* out;
    const ShopCatalogue& catalogue;
    SteadyTap open, tab, buy, close;
    std::string pressed;  // the item whose price was pressed, until its purchase is seen
};

}  // namespace quillory
