#pragma once
#include "app/harness/report/StateReport.h"

namespace quillory {

// The report's "item" section: the item in play now, and what the last tear left: its level, the chosen
// item and the sheet as the tear finished it (state, film).
void AddItemSection(StateReport& report, engine::Context& ctx);

}  // namespace quillory
