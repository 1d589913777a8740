#pragma once
#include "app/harness/report/StateReport.h"

namespace quillory {

// The "sale" section: where the auction stands (offer k of n, the price on show and over whom, which
// buttons take a press), the coins in the air, and every sale so far as {level, price, wallet}.
void AddSaleSection(StateReport& report, engine::Context& ctx);

}  // namespace quillory
