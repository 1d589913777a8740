#pragma once
#include "app/harness/report/StateReport.h"
#include "content/ShopCatalogue.h"

namespace quillory {

// The sections of the level map and the shop: "stars", the best stars of each entry of the level order as
// saved; "owned", the ids owned, desks then pens; "chosen", {"desk": id, "pen": id}; and "menus", whether
// the map or the shop is open now.
void AddShopSections(StateReport& report, engine::Context& ctx, const ShopCatalogue& catalogue);

}  // namespace quillory
